/*
 * Edits one part of a former-evidence parcel: the user picks a kind of cadastral link, a row from
 * that kind's table, and the parcel the part belongs to. Editace loads the row through Napln, runs
 * the inherited Uprav and then checks the choice, while Zapis resolves the same choice through
 * VybranaKN. ZmenaTypu swaps the list whenever the kind changes and remembers the position for
 * each kind. List positions serve directly as table positions, so the global tables must not be
 * reordered or shortened while the dialog is open.
 */
#include "document/ui/fedDilPozParc.h"

#include "document/Tabulky.h"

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
#include <QVBoxLayout>

TedDilPozParc* edDilPozParc = nullptr;

namespace {

// Used both to build the code fields in the constructor and to fill them in Napln, so the two
// always count from the same code.
constexpr int PrvniKod = 5;

struct TTypVazby
{
    const char16_t* Hlavicka;
    QColor Barva;
};

// Indexed by the radio group's item, so its order must match the captions in the constructor and
// the cases of TabulkaTypu.
const TTypVazby TypyVazby[TedDilPozParc::PocetTypu] = {
    {u"DČíslo", QColor(0, 0, 255)},
    {u"NČíslo", QColor(255, 0, 0)},
    {u"DČíslo     NČíslo   NDíl", QColor(128, 0, 128)},
    {u"", QColor(0, 0, 0)},
};

// The table whose rows the kind of link offers; null for none.
const TAbstractCol* TabulkaTypu(int Typ)
{
    // The globals are read at each call, so a table that is null at that moment counts as having
    // no rows: Napln skips it and VybranaKN returns nothing.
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

} // namespace

TedDilPozParc::TedDilPozParc(QWidget* parent) : TDialogRadkuPro(parent)
{
    setObjectName(QStringLiteral("edDilPozParc"));
    setWindowTitle(QStringLiteral("Díl parcely dřívější pozemkové evidence"));
    const int znak = fontMetrics().averageCharWidth();
    const QFont pevne = QFontDatabase::systemFont(QFontDatabase::FixedFont);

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
    // Dil, CisloLM and BPEJ are laid out or tagged below but not assigned in this constructor, so
    // keep the helpers that take *this ahead of those uses.
    PoleDilu(*this);
    Nevyrovnavat = new QCheckBox(QStringLiteral("Nevy&rovnávat při výpočtu"), this);

    // The former evidence knows no method: the area and the code only.
    QHBoxLayout* vypocty = VypoctyDilu(*this, {{QStringLiteral("0 graficky")}, PrvniKod, false},
                                       {QStringLiteral("1. výpočet"), QStringLiteral("Způsob určení"),
                                        QStringLiteral("Z&1"), QStringLiteral("&Kód 1:")},
                                       {QStringLiteral("2. výpočet"), QStringLiteral("Způsob určení"),
                                        QStringLiteral("Z&2"), QStringLiteral("Kód 2:")});
    QVBoxLayout* vpravo = BPEJDilu(*this, false);

    NastavTag(ParcelaKN, 1);
    NastavTag(PozParc, 2);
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
    auto* stred = new QVBoxLayout;
    stred->addLayout(udaje);
    stred->addLayout(vypocty);
    stred->addWidget(Nevyrovnavat);
    stred->addStretch(1);

    RozvrhniSloupce({kn, stred, vpravo});

    // Connected only after ParcelaKN and HlavickaKN exist, because ZmenaTypu uses both without a
    // null check.
    connect(KNTyp, &TRadioGroup::Zmena, this, &TedDilPozParc::ZmenaTypu);
    edDilPozParc = this;
}

TedDilPozParc::~TedDilPozParc()
{
    // A dialog created later may have taken over the pointer; only the registered one may clear
    // it.
    if (edDilPozParc == this) edDilPozParc = nullptr;
}

void TedDilPozParc::ZmenaTypu(int Typ)
{
    // Must run before clear(), which resets the current row to -1. For example, leaving kind 0 on
    // row 3 stores SelParc[0] = 3, and coming back to kind 0 selects row 3 again. With m_Typ at -1
    // there is nothing to save.
    if (m_Typ >= 0 && m_Typ < PocetTypu) SelParc[m_Typ] = ParcelaKN->currentRow();
    m_Typ = Typ;
    ParcelaKN->clear();
    // With no valid kind the list stays empty, and the next change skips saving because m_Typ is
    // out of range.
    if (Typ < 0 || Typ >= PocetTypu) return;
    const TTypVazby& typ = TypyVazby[Typ];
    ParcelaKN->addItems(ListParc[Typ]);
    ParcelaKN->setCurrentRow(SelParc[Typ]);
    // A list can have a current row without a selected one, so the selection is dropped
    // explicitly; VybranaKN demands both.
    if (SelParc[Typ] < 0) ParcelaKN->clearSelection();
    HlavickaKN->setText(QString::fromUtf16(typ.Hlavicka));
    for (QWidget* w : {static_cast<QWidget*>(ParcelaKN), static_cast<QWidget*>(HlavickaKN)}) {
        QPalette p = w->palette();
        // The list draws its items with Text and the label with WindowText; setting both roles
        // lets one loop serve the two widgets.
        p.setColor(QPalette::Text, typ.Barva);
        p.setColor(QPalette::WindowText, typ.Barva);
        w->setPalette(p);
    }
}

// Rebuilds the lists of all the kinds, not just the row's own, so that ZmenaTypu can switch
// between them without going back to the tables. Only the row's own kind starts with a chosen
// position.
void TedDilPozParc::Napln(const TDilPozParc& Radka, bool JeNovyRadek)
{
    const int typ = static_cast<int>(Radka.KNTyp);
    for (int t = 0; t < PocetTypu; ++t) {
        ListParc[t].clear();
        SelParc[t] = -1;
        const TAbstractCol* tabulka = TabulkaTypu(t);
        if (!tabulka) continue;
        for (const TAbstractRadka* r : tabulka->Radky()) {
            // The size before the append is the position the number is about to get: with two
            // numbers already in the list, the third gets 2. Every row is appended, so list and
            // table positions stay equal.
            if (t == typ && r == Radka.KNParc) SelParc[t] = static_cast<int>(ListParc[t].size());
            ListParc[t].append(r->VratParcCisPos().trimmed());
        }
    }
    // Forgets the kind shown in an earlier edit; otherwise ZmenaTypu would save the old list's
    // current row over a position just set in SelParc. The explicit call fills the list even if
    // SetItemIndex does not report a change, and a repeated call for the same kind merely saves
    // and restores the same row.
    m_Typ = -1;
    KNTyp->SetItemIndex(typ);
    ZmenaTypu(typ);

    // Zapis uses the combo position as an index into GlobColPozParc, so this must remain the only
    // table in the list.
    NaplnSeznamParcel(PozParc, {GlobColPozParc}, Radka.PozParc);

    NaplnPoleDilu(*this, Radka, JeNovyRadek, PrvniKod);
    Nevyrovnavat->setChecked(Radka.Data.Prepinac == 1);
}

std::optional<TAbstractRadka*> TedDilPozParc::VybranaKN() const
{
    const int typ = KNTyp->ItemIndex();
    if (typ < 0 || typ >= PocetTypu) return std::nullopt;
    // Decided before the table lookup: TabulkaTypu returns null for this kind, which would turn a
    // valid choice into "nothing chosen".
    if (typ == static_cast<int>(TKNTyp::Neni)) return PrazdnaNovParc;
    const TAbstractCol* tabulka = TabulkaTypu(typ);
    const int vybrana = ParcelaKN->currentRow();
    if (!tabulka || vybrana < 0 || vybrana >= tabulka->Count() || ParcelaKN->selectedItems().isEmpty())
        return std::nullopt;
    return tabulka->Items(vybrana);
}

void TedDilPozParc::Zapis(TDilPozParc& Radka) const
{
    const std::optional<TAbstractRadka*> kn = VybranaKN();
    // Without its cadastral row the part stays as it was: Editace refuses it once the dialog
    // has closed, and OK does not check the texts first.
    if (!kn) return;
    Radka.KNParc = *kn;
    Radka.KNTyp = static_cast<TKNTyp>(KNTyp->ItemIndex());
    const int poz = PozParc->currentIndex();
    // Without a valid position the part keeps the parcel it had; Editace then tests that the link
    // is not null.
    if (GlobColPozParc && poz >= 0 && poz < GlobColPozParc->Count())
        Radka.PozParc = GlobColPozParc->Radek(poz);

    ZapisPoleDilu(*this, Radka);
    // The only method offered here is 0, so both calculations are set to it whatever the row held
    // before.
    Radka.Data.zpu107 = 0;
    Radka.Data.zpu207 = 0;
    Radka.Data.Prepinac = Nevyrovnavat->isChecked() ? 1 : 0;
    ZapisBPEJ(BPEJ->Radky(), Radka);
}

bool TedDilPozParc::Editace(TDilPozParc& Radka, int AktPolozka, bool JeNovyRadek)
{
    // Checked before Napln, since a part cannot be completed without a parcel to belong to.
    if (!GlobColPozParc || GlobColPozParc->Count() == 0) {
        Varuj(QStringLiteral("Nejdříve je nutno zadat parcely PZE !!!"));
        return false;
    }
    Napln(Radka, JeNovyRadek);
    if (!Uprav(Radka, AktPolozka)) return false;
    // Asked again after OK, because Zapis returns silently when no row is chosen and Uprav's
    // result does not tell.
    if (!VybranaKN()) {
        Varuj(QStringLiteral("Nebyla vybrána příslušná parcela KN!"));
        return false;
    }
    return Radka.KNParc && Radka.PozParc;
}
