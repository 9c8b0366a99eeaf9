/*
 * Edits one part of cadastral parcels in a modal dialog. Editace checks that there are parcels to
 * choose from, Napln fills the controls from the row and Uprav runs the editing; Zapis carries the
 * controls back into the row. The parcel lists hold no pointers that Zapis could read: it turns an
 * item's position back into a row of the global tables. Those tables must therefore keep their
 * rows and order between filling and writing.
 */
#include "document/ui/fedDilParc.h"

#include "document/Tabulky.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TedDilParc* edDilParc = nullptr;

namespace {

// Used both when the computation groups are built and when they are filled, so that the two agree
// on where the quality codes start.
constexpr int PrvniKod = 3;

} // namespace

TedDilParc::TedDilParc(QWidget* parent) : TDialogRadkuPro(parent)
{
    setObjectName(QStringLiteral("edDilParc"));
    setWindowTitle(QStringLiteral("Díl parcel katastru nemovitostí"));
    const int znak = fontMetrics().averageCharWidth();

    PuvParc = new QComboBox(this);
    NovParc = new QComboBox(this);
    SouParc = new QComboBox(this);
    for (QComboBox* c : {PuvParc, NovParc, SouParc})
        c->setMinimumWidth(znak * 14);
    PoleDilu(*this);

    const TDruhVypoctu druh{
        {QStringLiteral("0 graficky"), QStringLiteral("1 oměrné, místní"), QStringLiteral("2 S-JTSK")},
        PrvniKod,
        true};
    QHBoxLayout* vypocty = VypoctyDilu(*this, druh,
                                       {QStringLiteral("&1. výpočet"), QStringLiteral("&Způsob určení"),
                                        QStringLiteral("Z&1"), QStringLiteral("&Kód 1:")},
                                       {QStringLiteral("&2. výpočet"), QStringLiteral("Způsob &určení"),
                                        QStringLiteral("Z&2"), QStringLiteral("Kód 2:")});
    // The part's area is typed with "," or "." as the grid takes it.
    QVBoxLayout* vpravo = BPEJDilu(*this, true);

    NastavTag(PuvParc, 1);
    NastavTag(NovParc, 2);
    NastavTag(BPEJ, 11);
    NastavTag(SouParc, 12);

    auto* vazby = new QGridLayout;
    TRadkyPoli radky(vazby, this);
    radky.Pridej(QStringLiteral("&Dosavadní parcela:"), PuvParc);
    radky.Pridej(QStringLiteral("&Nová parcela:"), NovParc);
    radky.Pridej(QStringLiteral("NDí&l:"), Dil);
    radky.Pridej(QStringLiteral("&Soubor parcel:"), SouParc);
    radky.Pridej(QStringLiteral("Čí&slo l.mapy:"), CisloLM);

    auto* vlevo = new QVBoxLayout;
    vlevo->addLayout(vazby);
    vlevo->addLayout(vypocty);
    vlevo->addStretch(1);

    RozvrhniSloupce({vlevo, vpravo});
    edDilParc = this;
}

TedDilParc::~TedDilParc()
{
    // A dialog created later may have taken over the pointer, which must then stay.
    if (edDilParc == this) edDilParc = nullptr;
}

void TedDilParc::Napln(const TDilParc& Radka, bool JeNovyRadek)
{
    // The order of the two tables matters: Zapis counts through GlobColPuvParc first and continues
    // in GlobColNxParc.
    NaplnSeznamParcel(PuvParc, {GlobColPuvParc, GlobColNxParc}, Radka.PuvParc);
    NaplnSeznamParcel(NovParc, {GlobColNovParc}, Radka.NovParc);
    NaplnSeznamParcel(SouParc, {GlobColSouParc}, Radka.SouParc, {NeniSoubor});
    // Both the NeniSouParc marker and a null pointer select the last item, the added NeniSoubor
    // entry. Its position lies past the rows of the table, which is how Zapis recognises it.
    if (Radka.SouParc == NeniSouParc || !Radka.SouParc) SouParc->setCurrentIndex(SouParc->count() - 1);

    NaplnPoleDilu(*this, Radka, JeNovyRadek, PrvniKod);
}

void TedDilParc::Zapis(TDilParc& Radka) const
{
    // With 5 rows in GlobColPuvParc, item 3 is its row 3 and item 6 is row 6 - 5 = 1 of
    // GlobColNxParc. A missing first table counts as 0 rows, and an index of -1 leaves the row's
    // parcel as it was.
    const qsizetype puvodnich = GlobColPuvParc ? GlobColPuvParc->Count() : 0;
    const int puv = PuvParc->currentIndex();
    if (puv >= 0 && puv < puvodnich)
        Radka.PuvParc = GlobColPuvParc->Radek(puv);
    else if (GlobColNxParc && puv >= puvodnich && puv - puvodnich < GlobColNxParc->Count())
        Radka.PuvParc = GlobColNxParc->Radek(puv - puvodnich);
    // Without a valid choice the row keeps its present new parcel.
    const int nov = NovParc->currentIndex();
    if (GlobColNovParc && nov >= 0 && nov < GlobColNovParc->Count())
        Radka.NovParc = GlobColNovParc->Radek(nov);
    // Unlike the two parcels above, an index outside the table is a value of its own here: it
    // writes NeniSouParc, also when nothing is selected.
    const int sou = SouParc->currentIndex();
    if (GlobColSouParc && sou >= 0 && sou < GlobColSouParc->Count())
        Radka.SouParc = GlobColSouParc->Radek(sou);
    else
        Radka.SouParc = NeniSouParc;

    ZapisPoleDilu(*this, Radka);
    // An index of -1 means that no method is chosen; the stored one then stays, and the cast to
    // one unsigned byte never sees a negative number.
    if (Zpusob1->ItemIndex() >= 0) Radka.Data.zpu107 = static_cast<std::uint8_t>(Zpusob1->ItemIndex());
    if (Zpusob2->ItemIndex() >= 0) Radka.Data.zpu207 = static_cast<std::uint8_t>(Zpusob2->ItemIndex());
    ZapisBPEJ(BPEJ->Radky(), Radka);
}

bool TedDilParc::Editace(TDilParc& Radka, int AktPolozka, bool JeNovyRadek)
{
    // The null tests stand before the counts because either table may not exist. Only the existing
    // and the new parcels are required; the other tables may be missing.
    if (!GlobColPuvParc || !GlobColNovParc || GlobColPuvParc->Count() == 0 || GlobColNovParc->Count() == 0) {
        Varuj(QStringLiteral("Nejdříve je nutno zadat dosavadní a nový stav!!!"));
        return false;
    }
    Napln(Radka, JeNovyRadek);
    // The parcels are tested after the editing, so a confirmed dialog still gives false when the
    // row lacks one of them.
    return Uprav(Radka, AktPolozka) && Radka.PuvParc && Radka.NovParc;
}
