// Parts of parcels made by dragging rows between the input window's grids, and the copy of the
// existing state into the new state.

#include "app/fPuvNovDotaz.h"
#include "app/fVstData.h"
#include "document/DilParc.h"
#include "document/DilPozParc.h"
#include "document/HlaseniVypoctu.h"
#include "document/NovParc.h"
#include "document/PrevodTextu.h"
#include "document/PuvParc.h"
#include "document/Soubor.h"
#include "document/Tabulky.h"
#include "document/ui/BrowseGrid.h"
#include "document/ui/DialogRadku.h"

#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <memory>

namespace {

// The number of the grid's current row; empty on the heading and the empty row.
QString AktCislo(const TBrowseGrid& Grid)
{
    const TAbstractRadka* r = Grid.AktRadek();
    return r ? r->VratParcCis() : QString();
}

// Counts what the filter lets through, not the whole table. A table whose rows are all filtered
// out counts as empty here, and drops on its grid are refused.
bool MaRadky(const TBrowseGrid& Grid)
{
    return Grid.AbstrCol() && !Grid.AbstrCol()->FiltrCol().isEmpty();
}

// The row under the mouse becomes current (first column), so that the drop takes it.
void SledujMys(TBrowseGrid& Grid, int Row)
{
    // Runs repeatedly while the mouse moves during a drag, so a row that is already current is not
    // repainted. Row 0 and below keep the current row as it was. Moving from row 3 to row 5 sets
    // the cell (5, 0) and repaints once.
    if (Row <= 0 || Row == Grid.Row()) return;
    Grid.NastavBunku(Row, 0);
    Grid.Aktualizace();
}

// Tables that links by number made rows in are sorted and announce the change.
class TRostouciTabulky
{
public:
    // The counts are taken at construction, so the object has to be created before the call that
    // may add rows. Created after it, it would see no difference and announce nothing.
    explicit TRostouciTabulky(std::initializer_list<TAbstractCol*> Tabulky)
    {
        for (TAbstractCol* t : Tabulky)
            m_Tabulky.append({t, t->Count()});
    }
    // Compares each table with its remembered count. If a table held 12 rows and now holds 13, it
    // is announced; one still at 12 stays silent. The counts are not renewed, so one object serves
    // one operation.
    void Oznam() const
    {
        for (const auto& [t, pocet] : m_Tabulky)
            if (t->Count() != pocet) t->Modifikace();
    }

private:
    // Plain pointers that are not owned, each with the row count at construction.
    QList<std::pair<TAbstractCol*, qsizetype>> m_Tabulky;
};

} // namespace

void TVstData::PripojPretahovani()
{
    // The parcel page has to be built first: the grids are used here, and the hints go into the
    // layouts of their panels.
    const QString hint = QStringLiteral("Při stisknutém levém tlačítku táhněte pro vytvoření dílu");
    const auto memo = [](QWidget* Panel, const char* Jmeno, const QStringList& Radky) {
        auto* m = new QPlainTextEdit(Radky.join(QLatin1Char('\n')), Panel);
        m->setObjectName(QLatin1String(Jmeno));
        m->setReadOnly(true);
        m->setFocusPolicy(Qt::NoFocus);
        // One line more than the text holds, so that no scrolling is needed: the two lines of
        // Memo1 give a height of three line spacings, the four of Memo2 give five.
        m->setFixedHeight(m->fontMetrics().lineSpacing() * (static_cast<int>(Radky.size()) + 1));
        m->hide();
        // The cast relies on every panel having a vertical layout, as the panel helper in
        // VytvorStranuParcely makes it. A panel with another kind of layout would break this line.
        static_cast<QVBoxLayout*>(Panel->layout())->addWidget(m);
        return m;
    };
    Memo1 = memo(PanelPuvParc, "Memo1",
                 {QStringLiteral("Přetáhněte dosavadní parcelu na "),
                  QStringLiteral("novou nebo DPE pro vytvoření dílu")});
    Memo2 =
        memo(PanelNovParc, "Memo2",
             {QStringLiteral("Přetáhněte novou parcelu na "), QStringLiteral("parcelu ZE pro vytvoření dílu"),
              QStringLiteral("nebo do Dílů KN pro jednoho "), QStringLiteral("nabyvatele")});
    Memo3 = memo(PanelDilParc, "Memo3",
                 {QStringLiteral("Přetáhněte díl KN"), QStringLiteral("na parcelu ZE pro vytvoření dílu ZE"),
                  QStringLiteral("nebo na Soubor dílů pro přiřazení")});
    for (const auto& [grid, m] :
         {std::pair{GridPuvParc, Memo1}, std::pair{GridNovParc, Memo2}, std::pair{GridDilParc, Memo3}}) {
        grid->setToolTip(hint);
        grid->NastavTazeni(true);
        QPlainTextEdit* const hintMemo = m;
        connect(grid, &TBrowseGrid::TazeniZacina, hintMemo, &QWidget::show);
        connect(grid, &TBrowseGrid::TazeniSkoncilo, hintMemo, &QWidget::hide);
    }
    GridSouParc->NastavTazeni(true);
    PripojCileTazeni();

    Akce.PuvNov->setToolTip(QStringLiteral("Kopírovat všechny parcely dosavadního stavu do nového stavu"));
    Akce.PuvNov->setStatusTip(Akce.PuvNov->toolTip());
    Akce.PuvNov->setEnabled(true);
    connect(Akce.PuvNov, &QAction::triggered, this, &TVstData::PuvNov);
}

void TVstData::PripojCileTazeni()
{
    // Each grid takes drags from this window's grids only; a drag from elsewhere never
    // reaches these decisions.
    GridNovParc->NastavCilTazeni(
        {[this](TBrowseGrid& Zdroj, int Row) {
             // Without a visible row there is no new parcel to link to, so the drop is refused.
             // Otherwise the row under the mouse becomes current, and the drop function reads its
             // number from there.
             if (&Zdroj != GridPuvParc || !MaRadky(*GridNovParc)) return false;
             SledujMys(*GridNovParc, Row);
             return true;
         },
         [this](TBrowseGrid&) { VytvorDil(AktCislo(*GridPuvParc), AktCislo(*GridNovParc), false); }});
    // The row under the mouse does not matter, since the drop adds a new part instead of changing
    // one. For the same reason an empty grid accepts it too. The dragged new parcel is paired with
    // the fixed number 1N on the existing side.
    GridDilParc->NastavCilTazeni(
        {[this](TBrowseGrid& Zdroj, int) { return &Zdroj == GridNovParc; },
         [this](TBrowseGrid&) { VytvorDil(QStringLiteral("1N"), AktCislo(*GridNovParc), false); }});
    GridSouParc->NastavCilTazeni({[this](TBrowseGrid& Zdroj, int Row) {
                                      if (&Zdroj != GridDilParc || !MaRadky(*GridSouParc)) return false;
                                      SledujMys(*GridSouParc, Row);
                                      return true;
                                  },
                                  [this](TBrowseGrid&) { PustNaSouParc(); }});
    GridPozParc->NastavCilTazeni({[this](TBrowseGrid& Zdroj, int Row) {
                                      // These three sources are the ones PustNaPozParc tells
                                      // apart. It treats whatever is not one of the two parcel
                                      // grids as the KN parts, so a fourth source added here needs
                                      // its own branch there.
                                      const bool zdroj = &Zdroj == GridPuvParc || &Zdroj == GridNovParc ||
                                                         &Zdroj == GridDilParc;
                                      if (!zdroj || !MaRadky(*GridPozParc)) return false;
                                      SledujMys(*GridPozParc, Row);
                                      return true;
                                  },
                                  [this](TBrowseGrid& Zdroj) { PustNaPozParc(Zdroj); }});
    // The existing parcels take nothing; a cell being edited there is closed.
    GridPuvParc->NastavCilTazeni({[this](TBrowseGrid&, int) {
                                      GridPuvParc->UkonciEditaci();
                                      return false;
                                  },
                                  {}});
}

void TVstData::PustNaSouParc()
{
    const QString soubor = AktCislo(*GridSouParc);
    // The part under the cursor of the KN grid: a row of what its filter shows.
    TAbstractRadka* dil = GridDilParc->AktRadek();
    if (soubor.isEmpty() || !dil || !GlobSoubor) return;
    try {
        // A value the row rejects is reported as an exception. The handler shows its text and
        // leaves before the table is announced as changed.
        dil->PrevodNaRecord(12, soubor);
    } catch (const EChybnaHodnota& Chyba) {
        ZobrazChybu(Chyba.Zprava());
        return;
    }
    GlobSoubor->ColDilParc->Modifikace();
    Aktualizace();
}

void TVstData::PustNaPozParc(const TBrowseGrid& Zdroj)
{
    const QString poz = AktCislo(*GridPozParc);
    if (poz.isEmpty() || !GlobSoubor) return;
    QString puv, nov, oznaceni;
    // A dragged parcel fills its own side of the ZE part and puts NemaParcela on the other. A
    // dragged KN part supplies both sides and its designation, and a side with no linked parcel
    // stays an empty string.
    if (&Zdroj == GridPuvParc) {
        puv = AktCislo(*GridPuvParc);
        nov = NemaParcela;
    } else if (&Zdroj == GridNovParc) {
        puv = NemaParcela;
        nov = AktCislo(*GridNovParc);
    } else {
        const auto* dil = static_cast<const TDilParc*>(GridDilParc->AktRadek());
        if (!dil) return;
        puv = dil->PuvParc ? dil->PuvParc->Data.pc.str() : QString();
        nov = dil->NovParc ? dil->NovParc->Data.pc.str() : QString();
        oznaceni = dil->Data.npd;
    }
    TColDilPozParc& dilyZE = *GlobSoubor->ColDilPozParc;
    // Counted before NastavPointry, because linking by number may add a ZE parcel. The
    // announcement then comes before PridejDisp, so a parcel added this way is announced even if
    // the part itself is refused.
    const TRostouciTabulky pozParc({GlobSoubor->ColPozParc});
    auto dilZE = std::unique_ptr<TDilPozParc>(dilyZE.NovyRadek());
    dilZE->NastavPointry(poz, puv, oznaceni, nov);
    pozParc.Oznam();
    // Ownership leaves the unique_ptr with this call, so the row must not be used afterwards,
    // whatever the answer.
    if (!dilyZE.PridejDisp(dilZE.release())) return;
    dilyZE.Modifikace();
    Aktualizace();
}

void TVstData::VytvorDil(const QString& PuvCislo, const QString& NovCislo, bool BPEJSVymerami)
{
    // An empty number means that a grid stood on its heading or empty row, and then no part is
    // made.
    if (PuvCislo.isEmpty() || NovCislo.isEmpty() || !GlobSoubor) return;
    TColDilParc& dily = *GlobSoubor->ColDilParc;
    const TRostouciTabulky parcely({GlobSoubor->ColPuvParc, GlobSoubor->ColNovParc});
    auto dil = std::unique_ptr<TDilParc>(dily.NovyRadek());
    dil->NastavPointry(PuvCislo, NovCislo, true, NeniSoubor);
    // The link can still be missing after NastavPointry, and then there is no parcel to copy the
    // BPEJ data from.
    if (dil->PuvParc) dil->KopirujBPEJ(*dil->PuvParc, BPEJSVymerami);
    parcely.Oznam();
    if (dily.PridejDisp(dil.release())) dily.Modifikace();
    // Runs even when the part was refused, because the linking may have added parcels that the
    // grids have yet to show.
    Aktualizace();
}

void TVstData::KopirujPuvNaNov(TPuvParc& Puv, bool TvoritDily, bool BPEJSVymerami)
{
    if (!GlobSoubor) return;
    const QString cislo = Puv.Data.pc;
    TColNovParc& nove = *GlobSoubor->ColNovParc;
    // Without the dialog the cautious choice applies: an existing new parcel is kept. With it
    // kept, the parcel is not copied again, but a part joining the two equal numbers is still made
    // if parts were asked for.
    const bool neprepisovat = !PuvNovDotaz || PuvNovDotaz->Neprepisovat->isChecked();
    if (neprepisovat && nove.HledejParcelu(cislo)) {
        if (TvoritDily) VytvorDil(cislo, cislo, BPEJSVymerami);
        return;
    }
    auto nova = std::unique_ptr<TNovParc>(nove.NovyRadek());
    nova->Data.pc = cislo;
    nova->Data.Druh = Puv.Data.Druh.str();
    nova->Data.zpu07 = Puv.Data.zpu;
    nova->Data.kodK = Puv.Data.KodK;
    nova->Data.TypStav = Puv.Data.TypStav.str();
    // An empty number is not copied, so the new row keeps the value that NovyRadek gave it.
    if (!Puv.Data.CisloKU.isEmpty()) nova->Data.CisloKU = Puv.Data.CisloKU.str();
    // Refused (the user kept the new parcel of that number): nothing more for this one.
    if (!nove.PridejDisp(nova.release())) return;
    nove.Modifikace();
    GlobSoubor->ColDilParc->Modifikace();
    if (TvoritDily) VytvorDil(cislo, cislo, BPEJSVymerami);
}

void TVstData::PuvNov()
{
    // Cancelling the dialog ends the command before anything is changed.
    if (!GlobSoubor || !PuvNovDotaz || !PuvNovDotaz->Zobraz()) return;
    const bool dily = PuvNovDotaz->TvoritDily->isChecked();
    const bool bpej = PuvNovDotaz->BPEJVymery->isChecked();
    if (PuvNovDotaz->Kopirovat->ItemIndex() == TPuvNovDotaz::JenVybranou) {
        // The heading and the empty row end the command.
        if (auto* puv = static_cast<TPuvParc*>(GridPuvParc->AktRadek())) KopirujPuvNaNov(*puv, dily, bpej);
    } else {
        // A copy of the list: the copying sorts the tables as it goes.
        const QList<TAbstractRadka*> vsechny = GlobSoubor->ColPuvParc->Radky();
        // Copying one parcel may change the tables, so each pointer in the list is looked up again
        // before use, and a row that has left the table is skipped.
        for (TAbstractRadka* r : vsechny)
            if (GlobSoubor->ColPuvParc->IndexOf(r) >= 0)
                KopirujPuvNaNov(*static_cast<TPuvParc*>(r), dily, bpej);
    }
    Aktualizace();
}
