/*
 * Runs the dialog that edits one part of a ZE parcel and ties it to a ZE parcel and a cadastral
 * row. Editace drives it: Napln copies the row into the widgets, Spust shows them, Kontrola tries
 * the texts on a copy, and Zapis writes the real row after OK. One index, the kind of link,
 * selects the radio button, the heading and colour, the source table and the slots of ListParc and
 * SelParc. The lists hold only texts, so a choice goes back as a position, and the tables must
 * keep their order while the dialog is open.
 */
#include "document/fedDilPozParc.h"

#include "document/Tabulky.h"
#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

TedDilPozParc* edDilPozParc = nullptr;

namespace {

struct TTypVazby
{
    const char16_t* Hlavicka;
    QColor Barva;
};

// Indexed by the kind of link, so the entries must stay in the order of the radio buttons and of
// the cases in TabulkaTypu.
const TTypVazby TypyVazby[TedDilPozParc::PocetTypu] = {
    {u"DČíslo", QColor(0, 0, 255)},
    {u"NČíslo", QColor(255, 0, 0)},
    {u"DČíslo     NČíslo   NDíl", QColor(128, 0, 128)},
    {u"", QColor(0, 0, 0)},
};

// The table whose rows the kind of link offers; null for none.
const TAbstractCol* TabulkaTypu(int Typ)
{
    // The globals are read anew on each call and may themselves be null, so callers test the
    // result for every kind, not just for the last one.
    switch (Typ) {
    case 0:
        return GlobColPuvParc;
    case 1:
        return GlobColNovParc;
    case 2:
        return GlobColDilParc;
    default:
        return nullptr;
    }
}

void Varuj(const QString& Text)
{
    platform::ask(
        {QStringLiteral("Varování"), Text, platform::MessageIcon::Warning, platform::MessageButton::Ok});
}

} // namespace

TedDilPozParc::TedDilPozParc(QWidget* parent) : TDialogRadku(parent)
{
    setObjectName(QStringLiteral("edDilPozParc"));
    setWindowTitle(QStringLiteral("Díl parcely dřívější pozemkové evidence"));
    const int znak = fontMetrics().averageCharWidth();
    const QFont pevne = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    // The position of a button is the numeric value of TKNTyp: Napln casts the enum to an index
    // and Zapis casts it back, so reordering the texts would change the stored kind.
    KNTyp = new TRadioGroup(QStringLiteral("Identifikace na parcelu KN:"),
                            {QStringLiteral("Dos&avadní KN (věcné břemeno)"), QStringLiteral("&Nová KN"),
                             QStringLiteral("&Díl KN"), QStringLiteral("Není (z&bytek PK)")},
                            this);
    ParcelaKN = new QListWidget(this);
    ParcelaKN->setFont(pevne);
    ParcelaKN->setMinimumWidth(QFontMetrics(pevne).horizontalAdvance(QLatin1Char('0')) * 30);
    ParcelaKN->setMinimumHeight(fontMetrics().height() * 8);
    HlavickaKN = new QLabel(this);
    HlavickaKN->setFont(pevne);
    // The heading lines up with the list's text.
    HlavickaKN->setIndent(ParcelaKN->frameWidth() + 2);
    PozParc = new QComboBox(this);
    PozParc->setMinimumWidth(znak * 14);
    Dil = new QLineEdit(this);
    Dil->setMaxLength(10);
    CisloLM = new QLineEdit(this);
    CisloLM->setMaxLength(5);
    Nevyrovnavat = new QCheckBox(QStringLiteral("Nevy&rovnávat při výpočtu"), this);

    // Builds one calculation group and hands its widgets back through the reference parameters,
    // which are the dialog's own members; both calculations thus get the same layout.
    const auto vypocet = [&](const QString& Titulek, const QString& TextZarn, const QString& TextKodu,
                             QLineEdit*& Vymera, QPushButton*& Zarn, TRadioGroup*& Zpusob, QComboBox*& Kod) {
        auto* skupina = new QGroupBox(Titulek, this);
        Vymera = new QLineEdit(skupina);
        Zpusob = new TRadioGroup(QStringLiteral("Způsob určení"), {QStringLiteral("0 graficky")}, skupina);
        // The codes start at 5, and Napln relies on it when it turns a code into an item index.
        Kod = KodKvality(5, 8, skupina);
        // The former evidence knows no method: the area and the code only.
        Zarn = TlacitkoZarn(TextZarn, Vymera, nullptr, Kod, skupina);
        auto* mrizka = new QGridLayout;
        TRadkyPoli radky(mrizka, skupina);
        radky.Pridej(QStringLiteral("Výměra:"), Vymera, Zarn);
        radky.Pridej(TextKodu, Kod);
        auto* rozvrzeni = new QVBoxLayout(skupina);
        rozvrzeni->addLayout(mrizka);
        rozvrzeni->addWidget(Zpusob);
        return skupina;
    };
    QGroupBox* prvni = vypocet(QStringLiteral("1. výpočet"), QStringLiteral("Z&1"), QStringLiteral("&Kód 1:"),
                               Vymera1, ButtonZarn1, Zpusob1, Kod1);
    QGroupBox* druhy = vypocet(QStringLiteral("2. výpočet"), QStringLiteral("Z&2"), QStringLiteral("Kód 2:"),
                               Vymera2, ButtonZarn2, Zpusob2, Kod2);

    BPEJ = new TBPEJGrid(this);
    PridatDil = new QPushButton(QStringLiteral("&Přidat díl"), this);
    SmazatDil = new QPushButton(QStringLiteral("S&mazat díl"), this);
    // In a QDialog an auto-default button with the focus answers Enter, which would add or delete
    // a BPEJ row instead of confirming the dialog.
    for (QPushButton* b : {PridatDil, SmazatDil})
        b->setAutoDefault(false);
    SoucetBPEJ = new QLabel(this);
    RozdilBPEJ = new QLabel(this);
    for (QLabel* l : {SoucetBPEJ, RozdilBPEJ})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The tags of the text fields and code boxes equal the column numbers that Zapis passes to
    // PrevodNaRecord, for example 4 for Vymera1 and 10 for CisloLM; keep the two in step.
    NastavTag(ParcelaKN, 1);
    NastavTag(PozParc, 2);
    NastavTag(Dil, 3);
    NastavTag(Vymera1, 4);
    NastavTag(Zpusob1, 5);
    NastavTag(Kod1, 6);
    NastavTag(Vymera2, 7);
    NastavTag(Zpusob2, 8);
    NastavTag(Kod2, 9);
    NastavTag(CisloLM, 10);
    NastavTag(Nevyrovnavat, 11);
    NastavTag(BPEJ, 12);

    auto* kn = new QVBoxLayout;
    kn->addWidget(KNTyp);
    kn->addWidget(Popisek(QStringLiteral("Parcela &KN:"), ParcelaKN, this));
    kn->addWidget(HlavickaKN);
    kn->addWidget(ParcelaKN, 1);

    auto* udaje = new QGridLayout;
    TRadkyPoli radky(udaje, this);
    radky.Pridej(QStringLiteral("Parcela DP&E:"), PozParc);
    radky.Pridej(QStringLiteral("PDí&l:"), Dil);
    radky.Pridej(QStringLiteral("Čí&slo l.mapy:"), CisloLM);
    auto* vypocty = new QHBoxLayout;
    vypocty->addWidget(prvni);
    vypocty->addWidget(druhy);
    auto* stred = new QVBoxLayout;
    stred->addLayout(udaje);
    stred->addLayout(vypocty);
    stred->addWidget(Nevyrovnavat);
    stred->addStretch(1);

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
    obsah->addLayout(kn);
    obsah->addSpacing(znak * 2);
    obsah->addLayout(stred);
    obsah->addSpacing(znak * 2);
    obsah->addLayout(vpravo);

    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addLayout(obsah);
    rozvrzeni->addWidget(VytvorTlacitka());
    // Keeps the dialog at the layout's size hint, so the user cannot resize it and it follows its
    // contents.
    rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);

    connect(KNTyp, &TRadioGroup::Zmena, this, &TedDilPozParc::ZmenaTypu);
    connect(PridatDil, &QPushButton::clicked, BPEJ, &TBPEJGrid::PridejDil);
    connect(SmazatDil, &QPushButton::clicked, BPEJ, &TBPEJGrid::SmazDil);
    // Qt reports the main Enter key and the keypad one as different keys, so each needs its own
    // shortcut.
    for (const auto klavesa : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(Qt::CTRL | klavesa), this), &QShortcut::activated, BPEJ,
                &TBPEJGrid::PridejDil);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), this), &QShortcut::activated, BPEJ,
            &TBPEJGrid::SmazDil);
    connect(BPEJ, &TBPEJGrid::Zmena, this, &TedDilPozParc::SectiBPEJ);
    connect(Vymera1, &QLineEdit::textChanged, this, &TedDilPozParc::SectiBPEJ);
    connect(Vymera2, &QLineEdit::textChanged, this, &TedDilPozParc::SectiBPEJ);
    edDilPozParc = this;
}

TedDilPozParc::~TedDilPozParc()
{
    // A dialog created later may have taken over the pointer; only the one it still names may
    // clear it.
    if (edDilPozParc == this) edDilPozParc = nullptr;
}

void TedDilPozParc::ZmenaTypu(int Typ)
{
    // The row must be saved before clear(), which drops the current row. Going from kind 0 with
    // row 3 to kind 1 and back therefore shows row 3 again.
    if (m_Typ >= 0 && m_Typ < PocetTypu) SelParc[m_Typ] = ParcelaKN->currentRow();
    m_Typ = Typ;
    ParcelaKN->clear();
    if (Typ < 0 || Typ >= PocetTypu) return;
    const TTypVazby& typ = TypyVazby[Typ];
    ParcelaKN->addItems(ListParc[Typ]);
    ParcelaKN->setCurrentRow(SelParc[Typ]);
    if (SelParc[Typ] < 0) ParcelaKN->clearSelection();
    HlavickaKN->setText(QString::fromUtf16(typ.Hlavicka));
    // The list draws its text with the Text role and the label with WindowText; setting both roles
    // lets one loop serve both widgets.
    for (QWidget* w : {static_cast<QWidget*>(ParcelaKN), static_cast<QWidget*>(HlavickaKN)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Text, typ.Barva);
        p.setColor(QPalette::WindowText, typ.Barva);
        w->setPalette(p);
    }
}

void TedDilPozParc::SectiBPEJ()
{
    // The second area counts only when the first is zero or gives no value. With the first empty,
    // the second 500 and BPEJ areas adding up to 480, the difference shown is -20; a negative
    // number means BPEJ area is lacking.
    std::int64_t vymera = VymeraBPEJ(Vymera1->text()).value_or(0);
    if (vymera == 0) vymera = VymeraBPEJ(Vymera2->text()).value_or(0);
    const std::int64_t soucet = SoucetVymerBPEJ(BPEJ->Radky());
    SoucetBPEJ->setText(QString::number(soucet));
    RozdilBPEJ->setText(QString::number(soucet - vymera));
}

void TedDilPozParc::Napln(const TDilPozParc& Radka, bool JeNovyRadek)
{
    const int typ = static_cast<int>(Radka.KNTyp);
    for (int t = 0; t < PocetTypu; ++t) {
        // All kinds are refilled, not just the row's own, because ZmenaTypu later shows them from
        // ListParc without going back to the tables.
        ListParc[t].clear();
        SelParc[t] = -1;
        const TAbstractCol* tabulka = TabulkaTypu(t);
        if (!tabulka) continue;
        for (const TAbstractRadka* r : tabulka->Radky()) {
            // The size before the append is the position this row is about to get. Only the row's
            // own kind can have a preselection; the others stay at -1.
            if (t == typ && r == Radka.KNParc) SelParc[t] = static_cast<int>(ListParc[t].size());
            ListParc[t].append(r->VratParcCisPos().trimmed());
        }
    }
    // With no kind shown, ZmenaTypu skips saving the list's current row, which is left from an
    // earlier edit and would overwrite the position just found.
    m_Typ = -1;
    KNTyp->SetItemIndex(typ);
    // Called directly so that the list is refilled even if the radio group already stood on this
    // kind and has no change to report.
    ZmenaTypu(typ);

    PozParc->clear();
    // A part without a matching ZE parcel starts on the first one offered.
    int vybrana = 0;
    if (GlobColPozParc)
        for (const TAbstractRadka* r : GlobColPozParc->Radky()) {
            if (r == Radka.PozParc) vybrana = PozParc->count();
            PozParc->addItem(r->VratParcCis());
        }
    PozParc->setCurrentIndex(PozParc->count() > 0 ? vybrana : -1);

    Dil->setText(Radka.PrevodZRecord(3));
    Vymera1->setText(Radka.PrevodZRecord(4).trimmed());
    Zpusob1->SetItemIndex(Radka.Data.zpu107);
    // The code becomes an item index: 5 gives item 0 and 7 gives item 2. A code below 5 gives a
    // negative index, which leaves the box without a selection.
    Kod1->setCurrentIndex(Radka.Data.kodK1 - 5);
    Vymera2->setText(Radka.PrevodZRecord(7).trimmed());
    Zpusob2->SetItemIndex(Radka.Data.zpu207);
    Kod2->setCurrentIndex(Radka.Data.kodK2 - 5);
    CisloLM->setText(Radka.PrevodZRecord(10));
    Nevyrovnavat->setChecked(Radka.Data.Prepinac == 1);
    QList<TBPEJRadek> radky;
    // A new row starts with an empty grid, whatever BPEJ parts the passed row holds.
    if (!JeNovyRadek)
        for (int i = 0; i < Radka.BPEJPocet(); ++i)
            radky.append({Radka.BPEJCislo(i), QString::number(Radka.BPEJVym(i))});
    BPEJ->NastavRadky(radky);
}

bool TedDilPozParc::Zapis(TDilPozParc& Radka) const
{
    const int typ = KNTyp->ItemIndex();
    // Both refusals come before the first write, so a false result leaves Radka untouched.
    if (typ < 0 || typ >= PocetTypu) return false;
    if (typ == static_cast<int>(TKNTyp::Neni)) {
        Radka.KNParc = PrazdnaNovParc;
    } else {
        const TAbstractCol* tabulka = TabulkaTypu(typ);
        const int vybrana = ParcelaKN->currentRow();
        // A Qt item view can have a current row with nothing selected, for instance after merely
        // gaining the focus, so a current row alone is not taken as a choice.
        if (!tabulka || vybrana < 0 || vybrana >= tabulka->Count() || ParcelaKN->selectedItems().isEmpty())
            return false;
        Radka.KNParc = tabulka->Items(vybrana);
    }
    Radka.KNTyp = static_cast<TKNTyp>(typ);
    const int poz = PozParc->currentIndex();
    // Without a valid choice the part keeps the ZE parcel it had, and the final test in Editace
    // decides whether that is enough.
    if (GlobColPozParc && poz >= 0 && poz < GlobColPozParc->Count())
        Radka.PozParc = GlobColPozParc->Radek(poz);

    Radka.PrevodNaRecord(3, Dil->text());
    Radka.PrevodNaRecord(4, Vymera1->text());
    Radka.PrevodNaRecord(6, Kod1->currentText());
    Radka.PrevodNaRecord(7, Vymera2->text());
    Radka.PrevodNaRecord(9, Kod2->currentText());
    Radka.PrevodNaRecord(10, CisloLM->text());
    // The only method on offer is 0, so any other value loaded from the row is replaced on OK.
    Radka.Data.zpu107 = 0;
    Radka.Data.zpu207 = 0;
    Radka.Data.Prepinac = Nevyrovnavat->isChecked() ? 1 : 0;
    // The grid holds the complete set, so the old parts go first; otherwise each OK would append
    // them again.
    Radka.ColBPEJ.Vymaz();
    for (const TBPEJRadek& b : BPEJ->Radky()) {
        const QString cislo = b.Cislo.trimmed();
        // Lines without a number are dropped even if they have an area, while a numbered line
        // whose area gives no value is kept with 0.
        if (cislo.isEmpty()) continue;
        TBPEJ bpej;
        bpej.Cislo = cislo;
        bpej.Vym = VymeraBPEJ(b.Vymera).value_or(0);
        Radka.ColBPEJ.Pridej(bpej);
    }
    Radka.BPEJKontrola();
    return true;
}

bool TedDilPozParc::Kontrola()
{
    if (!m_Radka) return true;
    // Only the texts are checked here; a missing cadastral row is refused once the dialog closes.
    return ZkusZapis([this] {
        // PrevodNaRecord can throw on a bad text after earlier fields have been written, so the
        // trial runs on a copy and the edited row stays whole.
        TDilPozParc kopie;
        kopie.PrevezmiObsah(*m_Radka);
        Zapis(kopie);
    });
}

bool TedDilPozParc::Editace(TDilPozParc& Radka, int AktPolozka, bool JeNovyRadek)
{
    if (!GlobColPozParc || GlobColPozParc->Count() == 0) {
        Varuj(QStringLiteral("Nejdříve je nutno zadat parcely PZE !!!"));
        return false;
    }
    Napln(Radka, JeNovyRadek);
    // Kontrola needs the row only while the dialog runs; the pointer is borrowed from the caller
    // and is cleared as soon as Spust returns.
    m_Radka = &Radka;
    const bool ok = Spust(AktPolozka);
    m_Radka = nullptr;
    if (!ok) return false;
    // Two separate outcomes: ZkusZapis tells whether the texts could be written, zapsano whether a
    // cadastral row was chosen.
    bool zapsano = false;
    if (!ZkusZapis([&] { zapsano = Zapis(Radka); })) return false;
    if (!zapsano) {
        Varuj(QStringLiteral("Nebyla vybrána příslušná parcela KN!"));
        return false;
    }
    return Radka.KNParc && Radka.PozParc;
}
