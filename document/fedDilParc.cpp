/*
 * Edits one part of a parcel: its links to the existing parcel, the new parcel and the parcel
 * group, two area determinations and the BPEJ shares. Editace() fills the controls through
 * Napln(), runs the dialog and writes the controls back through Zapis(). Kontrola() rehearses the
 * same Zapis() on a copy, so input can be refused while the row is still untouched. The parcel
 * lists hold no row pointers: an index is turned back into a row by the order of the global
 * tables, so Napln() and Zapis() must agree on that order. SectiBPEJ() keeps the sums under the
 * grid current during typing.
 */
#include "document/fedDilParc.h"

#include "document/Tabulky.h"
#include "platform/MessageBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

TedDilParc* edDilParc = nullptr;

namespace {

// The position is the stored value: Napln() and Zapis() exchange it with zpu107 and zpu207 without
// conversion.
QStringList PolozkyZpusobuDilu()
{
    return {QStringLiteral("0 graficky"), QStringLiteral("1 oměrné, místní"), QStringLiteral("2 S-JTSK")};
}

} // namespace

TedDilParc::TedDilParc(QWidget* parent) : TDialogRadku(parent)
{
    setObjectName(QStringLiteral("edDilParc"));
    setWindowTitle(QStringLiteral("Díl parcel katastru nemovitostí"));
    const int znak = fontMetrics().averageCharWidth();

    PuvParc = new QComboBox(this);
    NovParc = new QComboBox(this);
    SouParc = new QComboBox(this);
    for (QComboBox* c : {PuvParc, NovParc, SouParc})
        c->setMinimumWidth(znak * 14);
    Dil = new QLineEdit(this);
    Dil->setMaxLength(10);
    CisloLM = new QLineEdit(this);
    CisloLM->setMaxLength(5);

    // Builds the group of one determination. The controls come back through references to the
    // class's pointers, so the two calls below fill separate sets of members; the titles differ in
    // their shortcut letters because both groups share one window.
    const auto vypocet = [&](const QString& Titulek, const QString& TitulekZpusobu, const QString& TextZarn,
                             const QString& TextKodu, QLineEdit*& Vymera, QPushButton*& Zarn,
                             TRadioGroup*& Zpusob, QComboBox*& Kod) {
        auto* skupina = new QGroupBox(Titulek, this);
        Vymera = new QLineEdit(skupina);
        Zpusob = new TRadioGroup(TitulekZpusobu, PolozkyZpusobuDilu(), skupina);
        // The list starts at code 3, which is why Napln() subtracts 3 from the stored code to get
        // the index.
        Kod = KodKvality(3, 8, skupina);
        Zarn = TlacitkoZarn(TextZarn, Vymera, Zpusob->Tlacitka(), Kod, skupina);
        auto* mrizka = new QGridLayout;
        TRadkyPoli radky(mrizka, skupina);
        radky.Pridej(QStringLiteral("Výměra:"), Vymera, Zarn);
        radky.Pridej(TextKodu, Kod);
        auto* rozvrzeni = new QVBoxLayout(skupina);
        rozvrzeni->addLayout(mrizka);
        rozvrzeni->addWidget(Zpusob);
        return skupina;
    };
    QGroupBox* prvni =
        vypocet(QStringLiteral("&1. výpočet"), QStringLiteral("&Způsob určení"), QStringLiteral("Z&1"),
                QStringLiteral("&Kód 1:"), Vymera1, ButtonZarn1, Zpusob1, Kod1);
    QGroupBox* druhy =
        vypocet(QStringLiteral("&2. výpočet"), QStringLiteral("Způsob &určení"), QStringLiteral("Z&2"),
                QStringLiteral("Kód 2:"), Vymera2, ButtonZarn2, Zpusob2, Kod2);

    BPEJ = new TBPEJGrid(this);
    PridatDil = new QPushButton(QStringLiteral("&Přidat díl"), this);
    SmazatDil = new QPushButton(QStringLiteral("S&mazat díl"), this);
    for (QPushButton* b : {PridatDil, SmazatDil})
        b->setAutoDefault(false);
    SoucetBPEJ = new QLabel(this);
    RozdilBPEJ = new QLabel(this);
    for (QLabel* l : {SoucetBPEJ, RozdilBPEJ})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The tags are the field numbers of the row: Dil has 3 here and goes through PrevodZRecord(3)
    // and PrevodNaRecord(3). A changed number has to change in Napln() and Zapis() too.
    NastavTag(PuvParc, 1);
    NastavTag(NovParc, 2);
    NastavTag(Dil, 3);
    NastavTag(Vymera1, 4);
    NastavTag(Zpusob1, 5);
    NastavTag(Kod1, 6);
    NastavTag(Vymera2, 7);
    NastavTag(Zpusob2, 8);
    NastavTag(Kod2, 9);
    NastavTag(CisloLM, 10);
    NastavTag(BPEJ, 11);
    NastavTag(SouParc, 12);

    auto* vazby = new QGridLayout;
    TRadkyPoli radky(vazby, this);
    radky.Pridej(QStringLiteral("&Dosavadní parcela:"), PuvParc);
    radky.Pridej(QStringLiteral("&Nová parcela:"), NovParc);
    radky.Pridej(QStringLiteral("NDí&l:"), Dil);
    radky.Pridej(QStringLiteral("&Soubor parcel:"), SouParc);
    radky.Pridej(QStringLiteral("Čí&slo l.mapy:"), CisloLM);

    auto* vypocty = new QHBoxLayout;
    vypocty->addWidget(prvni);
    vypocty->addWidget(druhy);
    auto* vlevo = new QVBoxLayout;
    vlevo->addLayout(vazby);
    vlevo->addLayout(vypocty);
    vlevo->addStretch(1);

    auto* tlacitkaBPEJ = new QHBoxLayout;
    tlacitkaBPEJ->addWidget(PridatDil);
    tlacitkaBPEJ->addWidget(SmazatDil);
    auto* soucty = new QGridLayout;
    soucty->addWidget(new QLabel(QStringLiteral("Součet výměr BPEJ:"), this), 0, 0);
    soucty->addWidget(SoucetBPEJ, 0, 1);
    soucty->addWidget(new QLabel(QStringLiteral("Rozdíl proti výměře dílu:"), this), 1, 0);
    soucty->addWidget(RozdilBPEJ, 1, 1);
    auto* vpravo = new QVBoxLayout;
    vpravo->addWidget(BPEJ, 1);
    vpravo->addLayout(tlacitkaBPEJ);
    vpravo->addLayout(soucty);

    auto* obsah = new QHBoxLayout;
    obsah->addLayout(vlevo);
    obsah->addSpacing(znak * 2);
    obsah->addLayout(vpravo);

    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addLayout(obsah);
    rozvrzeni->addWidget(VytvorTlacitka());
    rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);

    connect(PridatDil, &QPushButton::clicked, BPEJ, &TBPEJGrid::PridejDil);
    connect(SmazatDil, &QPushButton::clicked, BPEJ, &TBPEJGrid::SmazDil);
    // Key_Return is the main Enter key and Key_Enter the one on the keypad.
    for (const auto klavesa : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(Qt::CTRL | klavesa), this), &QShortcut::activated, BPEJ,
                &TBPEJGrid::PridejDil);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), this), &QShortcut::activated, BPEJ,
            &TBPEJGrid::SmazDil);
    connect(BPEJ, &TBPEJGrid::Zmena, this, &TedDilParc::SectiBPEJ);
    // The difference depends on the areas as well as on the grid, so typing in either area field
    // recounts it.
    connect(Vymera1, &QLineEdit::textChanged, this, &TedDilParc::SectiBPEJ);
    connect(Vymera2, &QLineEdit::textChanged, this, &TedDilParc::SectiBPEJ);
    edDilParc = this;
}

TedDilParc::~TedDilParc()
{
    if (edDilParc == this) edDilParc = nullptr;
}

// Compares the shares with the part's area. With the first area blank, the second 500 and shares
// of 300 and 150, the sum is 450 and the difference -50; a negative difference means that the
// shares do not cover the part.
void TedDilParc::SectiBPEJ()
{
    // The part's area is typed with "," or "." as the grid takes it.
    const auto plocha = [](const QLineEdit* Pole) {
        return VymeraBPEJ(QString(Pole->text()).replace(QLatin1Char(','), QLatin1Char('.'))).value_or(0);
    };
    std::int64_t vymera = plocha(Vymera1);
    // The second determination stands in when the first is blank, unreadable or zero.
    if (vymera == 0) vymera = plocha(Vymera2);
    const std::int64_t soucet = SoucetVymerBPEJ(BPEJ->Radky());
    SoucetBPEJ->setText(QString::number(soucet));
    RozdilBPEJ->setText(QString::number(soucet - vymera));
}

void TedDilParc::Napln(const TDilParc& Radka, bool JeNovyRadek)
{
    // Fills one list from several tables in turn and selects the linked row, found by its address
    // because parcel numbers may repeat. A missing table is skipped. A row that is not found
    // selects the first entry, and an empty list has no selection.
    const auto naplnSeznam = [](QComboBox* Seznam, const QList<const TAbstractCol*>& Tabulky,
                                const TAbstractRadka* Vybrana, const QStringList& Dalsi) {
        Seznam->clear();
        int vybrana = 0;
        for (const TAbstractCol* tabulka : Tabulky) {
            if (!tabulka) continue;
            for (const TAbstractRadka* r : tabulka->Radky()) {
                if (r == Vybrana) vybrana = Seznam->count();
                Seznam->addItem(r->VratParcCis());
            }
        }
        Seznam->addItems(Dalsi);
        Seznam->setCurrentIndex(Seznam->count() > 0 ? vybrana : -1);
    };
    // Rows of GlobColNxParc follow those of GlobColPuvParc; Zapis() relies on this order.
    naplnSeznam(PuvParc, {GlobColPuvParc, GlobColNxParc}, Radka.PuvParc, {});
    naplnSeznam(NovParc, {GlobColNovParc}, Radka.NovParc, {});
    naplnSeznam(SouParc, {GlobColSouParc}, Radka.SouParc, {NeniSoubor});
    // The "no group" entry is added after all groups, so it is the last one; a row without a link
    // gets it too, not the first group.
    if (Radka.SouParc == NeniSouParc || !Radka.SouParc) SouParc->setCurrentIndex(SouParc->count() - 1);

    Dil->setText(Radka.PrevodZRecord(3));
    Vymera1->setText(Radka.PrevodZRecord(4).trimmed());
    Zpusob1->SetItemIndex(Radka.Data.zpu107);
    // Code 3 gives index 0 and code 8 gives index 5.
    Kod1->setCurrentIndex(Radka.Data.kodK1 - 3);
    Vymera2->setText(Radka.PrevodZRecord(7).trimmed());
    Zpusob2->SetItemIndex(Radka.Data.zpu207);
    Kod2->setCurrentIndex(Radka.Data.kodK2 - 3);
    CisloLM->setText(Radka.PrevodZRecord(10));
    QList<TBPEJRadek> radky;
    // A new row opens with an empty grid, whatever shares the passed row already holds.
    if (!JeNovyRadek)
        for (int i = 0; i < Radka.BPEJPocet(); ++i)
            radky.append({Radka.BPEJCislo(i), QString::number(Radka.BPEJVym(i))});
    BPEJ->NastavRadky(radky);
}

void TedDilParc::Zapis(TDilParc& Radka) const
{
    // With 5 rows in GlobColPuvParc, index 7 is past them and means row 7 - 5 = 2 of
    // GlobColNxParc. With nothing selected the index is -1, neither branch applies and the link
    // stays as it was.
    const qsizetype puvodnich = GlobColPuvParc ? GlobColPuvParc->Count() : 0;
    const int puv = PuvParc->currentIndex();
    if (puv >= 0 && puv < puvodnich)
        Radka.PuvParc = GlobColPuvParc->Radek(puv);
    else if (GlobColNxParc && puv >= puvodnich && puv - puvodnich < GlobColNxParc->Count())
        Radka.PuvParc = GlobColNxParc->Radek(puv - puvodnich);
    const int nov = NovParc->currentIndex();
    if (GlobColNovParc && nov >= 0 && nov < GlobColNovParc->Count())
        Radka.NovParc = GlobColNovParc->Radek(nov);
    // The entry behind the last group has an index equal to the table's count, so it falls to the
    // else branch, as does an empty selection.
    const int sou = SouParc->currentIndex();
    if (GlobColSouParc && sou >= 0 && sou < GlobColSouParc->Count())
        Radka.SouParc = GlobColSouParc->Radek(sou);
    else
        Radka.SouParc = NeniSouParc;

    Radka.PrevodNaRecord(3, Dil->text());
    Radka.PrevodNaRecord(4, Vymera1->text());
    Radka.PrevodNaRecord(6, Kod1->currentText());
    Radka.PrevodNaRecord(7, Vymera2->text());
    Radka.PrevodNaRecord(9, Kod2->currentText());
    Radka.PrevodNaRecord(10, CisloLM->text());
    // With no method chosen the index is negative and the cast would store 255, so the old value
    // is kept.
    if (Zpusob1->ItemIndex() >= 0) Radka.Data.zpu107 = static_cast<std::uint8_t>(Zpusob1->ItemIndex());
    if (Zpusob2->ItemIndex() >= 0) Radka.Data.zpu207 = static_cast<std::uint8_t>(Zpusob2->ItemIndex());
    // The grid holds the complete list, so the old shares go first; otherwise each write would add
    // them again.
    Radka.ColBPEJ.Vymaz();
    for (const TBPEJRadek& b : BPEJ->Radky()) {
        const QString cislo = b.Cislo.trimmed();
        // A grid row without a number is not a share and is dropped, even if it has an area.
        if (cislo.isEmpty()) continue;
        TBPEJ bpej;
        bpej.Cislo = cislo;
        // An area that cannot be read is stored as 0.
        bpej.Vym = VymeraBPEJ(b.Vymera).value_or(0);
        Radka.ColBPEJ.Pridej(bpej);
    }
    Radka.BPEJKontrola();
}

bool TedDilParc::Kontrola()
{
    // m_Radka is set just while Editace() runs the dialog; outside that there is no row to check
    // against.
    if (!m_Radka) return true;
    return ZkusZapis([this] {
        TDilParc kopie;
        // The copy starts from the row's present content, because Zapis() leaves some values alone
        // when nothing is selected.
        kopie.PrevezmiObsah(*m_Radka);
        Zapis(kopie);
    });
}

bool TedDilParc::Editace(TDilParc& Radka, int AktPolozka, bool JeNovyRadek)
{
    // A part joins an existing parcel with a new one, so both tables need at least one row before
    // the dialog makes sense.
    if (!GlobColPuvParc || !GlobColNovParc || GlobColPuvParc->Count() == 0 || GlobColNovParc->Count() == 0) {
        platform::ask({QStringLiteral("Varování"),
                       QStringLiteral("Nejdříve je nutno zadat dosavadní a nový stav!!!"),
                       platform::MessageIcon::Warning, platform::MessageButton::Ok});
        return false;
    }
    Napln(Radka, JeNovyRadek);
    m_Radka = &Radka;
    const bool ok = Spust(AktPolozka);
    // The row belongs to the caller and may be gone after the return, so the pointer is not kept.
    m_Radka = nullptr;
    // After Storno the row is not written at all; after OK this is the write that reaches it.
    if (!ok || !ZkusZapis([&] { Zapis(Radka); })) return false;
    // Success needs both links, as a part without one of its parcels is incomplete.
    return Radka.PuvParc && Radka.NovParc;
}
