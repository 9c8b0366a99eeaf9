// Parts made by dragging rows between the input window's grids, with real mouse events on the
// grids, and the command "Dosavadní stav -> Nový" with its dialog.
//
// The offscreen platform runs no drag loop of its own: the grid hands its drag to a runner,
// which here plays the desktop's part and delivers the drag's enter, move and drop events to
// the target grid under the mouse, as the desktop does while QDrag::exec runs.

#include "app/Formulare.h"
#include "app/fKvz.h"
#include "app/fPuvNovDotaz.h"
#include "app/fVstData.h"
#include "document/DilParc.h"
#include "document/DilPozParc.h"
#include "document/HledaniParcel.h"
#include "document/Nastaveni.h"
#include "document/NovParc.h"
#include "document/PozParc.h"
#include "document/PuvParc.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "document/Tabulky.h"
#include "document/ui/BrowseGrid.h"
#include "document/ui/DialogRadku.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using platform::MessageButton;

namespace {

// What one drag did: whether it started, the memos shown while it ran, whether the target
// took the drop.
struct TPrubehTazeni
{
    // Set inside the runner that Tahni installs, so it stays false when the grid never hands over
    // a drag.
    bool Zacalo = false;
    // The answer of Dorucit. When the drag is not dropped, this is whether the target accepted the
    // move over the row; otherwise it is whether it accepted the drop.
    bool Prijato = false;
    // Visibility of Memo1, Memo2 and Memo3 in that order, read before the drag reaches the target.
    // All three stay false when no drag starts, so check Zacalo before reading anything into them.
    std::array<bool, 3> MemaBehem{};
};

// The document, the flag DataZmenena, the stored settings and the two static runners are shared by
// the whole process. Each test therefore starts from data set up anew and must leave no runner
// behind.
class PretahovaniTest : public ::testing::Test
{
protected:
    // The order matters: shared data first, then stored settings, then the main window, the input
    // window and the dialog. The windows are shown because the tests need real row positions and
    // because a widget inside a hidden window is never visible, which would spoil the checks of
    // the memos.
    void SetUp() override
    {
        QApplication::setQuitOnLastWindowClosed(false);
        InicializujSdilene();
        // Done before the dialog is made, because a new TPuvNovDotaz starts with the choices that
        // the last one stored.
        platform::UserRegistry::instance().eraseKey(QString());
        platform::UserRegistry::instance().flush();
        hlavni = std::make_unique<TMainForm>();
        okno = std::make_unique<TVstData>();
        dotaz = std::make_unique<TPuvNovDotaz>();
        hlavni->resize(1400, 1000);
        hlavni->show();
        QApplication::setActiveWindow(hlavni.get());
        okno->UkazOkno();
        okno->UkazStranu(TVstData::StranaParcely);
        // Delivers the pending layout and show events, so that the grids have their final geometry
        // before a test asks where a row lies.
        QCoreApplication::sendPostedEvents();
    }
    // The runners go first, since they may hold references to locals of a finished test. The
    // windows are then freed in the reverse order of their making, and the shared data is reset
    // once no window is left to use it.
    void TearDown() override
    {
        TBrowseGrid::NastavSpusteniTazeni({});
        TPuvNovDotaz::NastavSpusteni({});
        dotaz.reset();
        okno.reset();
        hlavni.reset();
        InicializujSdilene();
    }

    // Rows of the window's document, in no order until Obnov.
    static TPuvParc* puv(const QString& Cislo)
    {
        return NajdiNeboZaloz<TPuvParc>(GlobSoubor->ColPuvParc, Cislo);
    }
    static TNovParc* nov(const QString& Cislo)
    {
        return NajdiNeboZaloz<TNovParc>(GlobSoubor->ColNovParc, Cislo);
    }
    static TSouParc* sou(const QString& Cislo)
    {
        return NajdiNeboZaloz<TSouParc>(GlobSoubor->ColSouParc, Cislo);
    }
    static TPozParc* poz(const QString& Cislo)
    {
        return NajdiNeboZaloz<TPozParc>(GlobSoubor->ColPozParc, Cislo);
    }
    // Makes a KN part between two parcels given by number, not by pointer. Each caller creates
    // both parcels first and calls Obnov afterwards, so that the part appears in the grid.
    static TDilParc* dil(const QString& PuvCislo, const QString& NovCislo, const QString& Oznaceni = {})
    {
        auto* d = new TDilParc;
        d->Data.npd = Oznaceni;
        d->NastavPointry(PuvCislo, NovCislo, false, NeniSoubor);
        // The row is handed to the table and not deleted here; the returned pointer serves for
        // comparing identity and reading the row while the document holds it.
        GlobSoubor->ColDilParc->Append(d);
        return d;
    }

    // One row in each table that drags or takes a drag.
    void RadekVKazde()
    {
        puv(QStringLiteral("5"));
        nov(QStringLiteral("5/1"));
        dil(QStringLiteral("5"), QStringLiteral("5/1"));
        sou(QStringLiteral("S1"));
        poz(QStringLiteral("100"));
        Obnov();
    }
    // The tables sorted and shown, the job unchanged.
    void Obnov()
    {
        for (TAbstractCol* t : GlobSoubor->Tabulky())
            t->Modifikace();
        okno->Aktualizace();
        QCoreApplication::sendPostedEvents();
        // Cleared last, so whatever the refresh did to the flag is forgotten and a later true
        // comes from the action under test.
        DataZmenena = false;
    }

    // Grid rows count from 1, with 0 for the heading, while model rows count from 0: grid row 3 is
    // model row 2. The point is the middle of the first column's cell, in viewport coordinates,
    // which is what the mouse and drag events below expect.
    static QPoint StredRadku(const TBrowseGrid* Grid, int Row)
    {
        return Grid->visualRect(Grid->model()->index(Row - 1, 0)).center();
    }
    // The whole table, whether or not the part filter is on; FiltrCol gives the visible parts.
    QList<TAbstractRadka*> Dily() const { return GlobSoubor->ColDilParc->Radky(); }

    // Presses the left button on the source's row, moves the mouse and releases it; a drag
    // that starts goes over the target's row (0: below the rows) and drops there unless
    // Pustit is false.
    TPrubehTazeni Tahni(TBrowseGrid* Zdroj, int Row, TBrowseGrid* Cil, int CilRow, bool Pustit = true,
                        Qt::KeyboardModifiers Klavesy = {})
    {
        // The runner below writes here by reference. That works because the drag runs inside Mys,
        // and the runner is removed before this function returns.
        TPrubehTazeni prubeh;
        TBrowseGrid::NastavSpusteniTazeni([&](QDrag& Tazeni) {
            prubeh.Zacalo = true;
            // Read before the events are delivered, since the memos are expected to be hidden
            // again once the drag is over.
            prubeh.MemaBehem = {okno->Memo1->isVisible(), okno->Memo2->isVisible(), okno->Memo3->isVisible()};
            prubeh.Prijato = Dorucit(Tazeni.mimeData(), Cil, CilRow, Pustit);
            // Stands for the result of QDrag::exec: the copy action when the target accepted, the
            // ignore action when it did not.
            return prubeh.Prijato ? Qt::CopyAction : Qt::IgnoreAction;
        });
        Mys(Zdroj, Row, Klavesy);
        TBrowseGrid::NastavSpusteniTazeni({});
        // Lets updates posted by the drop run, so the caller sees the grids and memos in their
        // final state.
        QCoreApplication::sendPostedEvents();
        return prubeh;
    }
    // Press on the row (0: below the rows), a move beyond the drag distance, release.
    static void Mys(TBrowseGrid* Zdroj, int Row, Qt::KeyboardModifiers Klavesy = {})
    {
        // For row 0 the point lies 3 pixels above the bottom edge of the viewport. That is below
        // the rows only while they do not fill the grid, so tests using it keep their tables
        // short.
        const QPoint misto = Row > 0 ? StredRadku(Zdroj, Row) : QPoint(5, Zdroj->viewport()->height() - 3);
        // Beyond the distance at which Qt takes a press for a drag: with Qt's usual 10 pixels the
        // mouse goes 15 to the right and 2 down.
        const QPoint kam = misto + QPoint(QApplication::startDragDistance() + 5, 2);
        QTest::mousePress(Zdroj->viewport(), Qt::LeftButton, Klavesy, misto);
        // QTest::mouseMove takes no modifier keys, so Klavesy reaches the grid with the press and
        // the release.
        QTest::mouseMove(Zdroj->viewport(), kam);
        QTest::mouseRelease(Zdroj->viewport(), Qt::LeftButton, Klavesy, kam);
    }

    // The events the desktop sends while a drag goes over the grid and is dropped there.
    static bool Dorucit(const QMimeData* Data, TBrowseGrid* Cil, int CilRow, bool Pustit = true)
    {
        // Item views get their drag and mouse events through the viewport, and the points are in
        // its coordinates.
        QWidget* vp = Cil->viewport();
        const QPoint bod = CilRow > 0 ? StredRadku(Cil, CilRow) : QPoint(5, vp->height() - 3);
        QDragEnterEvent vstup(bod, Qt::CopyAction, Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &vstup);
        // A widget that refuses the enter event gets no move or drop from the desktop, so delivery
        // ends here.
        if (!vstup.isAccepted()) return false;
        QDragMoveEvent pohyb(bod, Qt::CopyAction, Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &pohyb);
        // Both a refused move and a drag that is not to be dropped end with a leave event, so the
        // grid can finish the drag as it would on the desktop. The result is still the answer to
        // the move, which lets a test ask what a grid would take without changing the document.
        if (!pohyb.isAccepted() || !Pustit) {
            QDragLeaveEvent odchod;
            QApplication::sendEvent(vp, &odchod);
            return pohyb.isAccepted();
        }
        QDropEvent pusteni(bod, Qt::CopyAction, Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &pusteni);
        // sendEvent returns after the grid has handled the drop, so the document can be checked at
        // once.
        return pusteni.isAccepted();
    }

    platform::RecordingLauncher launcher; // nothing reaches the desktop
    // Held by pointers, not as plain members, so that SetUp can prepare the shared data before
    // they are made and TearDown can choose the order in which they go.
    std::unique_ptr<TMainForm> hlavni;
    std::unique_ptr<TVstData> okno;
    // The command does not get this object from the test: the dialog registers itself in the
    // global PuvNovDotaz, which is null again once the dialog is freed.
    std::unique_ptr<TPuvNovDotaz> dotaz;
};

} // namespace

// ---------------------------------------------------------------- the drops

TEST_F(PretahovaniTest, ExistingParcelOntoANewParcelMakesItsPartWithSetNeniAndBPEJWithoutAreas)
{
    TPuvParc* p5 = puv(QStringLiteral("5"));
    p5->Data.zpu = 2;
    p5->Data.KodK = 3;
    // The areas 100 and 50 are there to be left out: a drop must copy the two numbers and set both
    // areas to 0.
    p5->PridejDilBPEJ(QStringLiteral("12345"), QStringLiteral("100"));
    p5->PridejDilBPEJ(QStringLiteral("23456"), QStringLiteral("50"));
    // The parcels "9" and "4" keep the dragged row and the target from being the sole rows, so a
    // wrong choice of row would show.
    puv(QStringLiteral("9"));
    nov(QStringLiteral("4"));
    TNovParc* n51 = nov(QStringLiteral("5/1"));
    Obnov();
    okno->GridNovParc->NastavRow(1); // "4": the mouse chooses the row, not the cursor

    const TPrubehTazeni prubeh = Tahni(okno->GridPuvParc, okno->GridPuvParc->RowRadku(p5), okno->GridNovParc,
                                       okno->GridNovParc->RowRadku(n51));
    EXPECT_TRUE(prubeh.Zacalo);
    EXPECT_TRUE(prubeh.Prijato);
    // A drag from the existing parcels shows Memo1 alone; one from the new parcels shows Memo2,
    // and one from the KN parts Memo3.
    EXPECT_EQ(prubeh.MemaBehem, (std::array<bool, 3>{true, false, false}));
    EXPECT_TRUE(okno->Memo1->isHidden());

    ASSERT_EQ(Dily().size(), 1);
    const auto* d = static_cast<const TDilParc*>(Dily().first());
    EXPECT_EQ(d->PuvParc, p5);
    EXPECT_EQ(d->NovParc, n51);
    // A part without a set points to the shared NeniSouParc, not to null; the grid writes it as
    // "není" in column 11.
    EXPECT_EQ(d->SouParc, NeniSouParc);
    EXPECT_EQ(d->Data.zpu107, 2); // the method of the existing parcel
    EXPECT_EQ(d->Data.kodK1, 3);
    ASSERT_EQ(d->ColBPEJ.Count(), 2);
    EXPECT_EQ(d->ColBPEJ.Items(0).Cislo.str(), QStringLiteral("12345"));
    EXPECT_EQ(d->ColBPEJ.Items(1).Cislo.str(), QStringLiteral("23456"));
    // The numbers came over in their order, but the areas 100 and 50 did not.
    EXPECT_EQ(d->ColBPEJ.Items(0).Vym, 0);
    EXPECT_EQ(d->ColBPEJ.Items(1).Vym, 0);
    // A row number above 0 means that the grid already shows the new part without a call of Obnov.
    EXPECT_GT(okno->GridDilParc->RowRadku(d), 0);
    EXPECT_EQ(okno->GridDilParc->TextBunky(okno->GridDilParc->RowRadku(d), 11), QStringLiteral("není"));
    EXPECT_TRUE(DataZmenena);
}

TEST_F(PretahovaniTest, NewParcelOntoTheKNGridMakesAPartOfTheSingleAcquirer)
{
    nov(QStringLiteral("3"));
    TNovParc* n8 = nov(QStringLiteral("8"));
    Obnov();

    // The KN table is empty and the drop lands below the rows, yet it is taken. The grids of sets
    // and ZE parcels need a row under the mouse, while this one makes a new row.
    const TPrubehTazeni prubeh =
        Tahni(okno->GridNovParc, okno->GridNovParc->RowRadku(n8), okno->GridDilParc, 0);
    EXPECT_TRUE(prubeh.Prijato);
    EXPECT_EQ(prubeh.MemaBehem, (std::array<bool, 3>{false, true, false}));
    EXPECT_TRUE(okno->Memo2->isHidden());
    ASSERT_EQ(Dily().size(), 1);
    const auto* d = static_cast<const TDilParc*>(Dily().first());
    ASSERT_NE(d->PuvParc, nullptr);
    // With no existing parcel given, the part gets the placeholder numbered "1N" instead of a null
    // pointer.
    EXPECT_EQ(d->PuvParc->Data.pc.str(), QStringLiteral("1N"));
    EXPECT_EQ(d->NovParc, n8);
    EXPECT_EQ(GlobSoubor->ColPuvParc->Count(), 0); // the placeholder is no existing parcel
    EXPECT_TRUE(DataZmenena);
}

TEST_F(PretahovaniTest, WithThePartFilterOnTheVisiblePartUnderTheCursorJoinsTheSet)
{
    puv(QStringLiteral("1"));
    puv(QStringLiteral("2"));
    nov(QStringLiteral("10"));
    TNovParc* n11 = nov(QStringLiteral("11"));
    // Belongs to the new parcel "10", so the filter set on "11" hides it and shifts the visible
    // rows against the whole table.
    TDilParc* mimo = dil(QStringLiteral("1"), QStringLiteral("10"));
    TDilParc* prvni = dil(QStringLiteral("1"), QStringLiteral("11"));
    TDilParc* druhy = dil(QStringLiteral("2"), QStringLiteral("11"));
    sou(QStringLiteral("S1"));
    TSouParc* s2 = sou(QStringLiteral("S2"));
    Obnov();
    FiltrDilu = true;
    n11->AktivaceFiltru();
    okno->Aktualizace();
    ASSERT_EQ(GlobSoubor->ColDilParc->FiltrCol(), (QList<TAbstractRadka*>{prvni, druhy}));
    // The second row of the whole table is another part than the second visible one.
    ASSERT_EQ(Dily().at(1), prvni);
    // The cursor stands on S1 while the drop goes to S2, so a set taken from the cursor would be
    // noticed.
    okno->GridSouParc->NastavRow(1);
    DataZmenena = false;

    // Visible row 2 is druhy. The whole table holds mimo, prvni, druhy, so reading the same number
    // there would give prvni, which the checks below rule out.
    const TPrubehTazeni prubeh =
        Tahni(okno->GridDilParc, 2, okno->GridSouParc, okno->GridSouParc->RowRadku(s2));
    EXPECT_TRUE(prubeh.Prijato);
    EXPECT_EQ(prubeh.MemaBehem, (std::array<bool, 3>{false, false, true}));
    EXPECT_EQ(druhy->SouParc, s2);
    EXPECT_EQ(prvni->SouParc, NeniSouParc);
    EXPECT_EQ(mimo->SouParc, NeniSouParc);
    // The KN grid still shows the filtered parts, with the new set.
    EXPECT_EQ(GlobSoubor->ColDilParc->FiltrCol(), (QList<TAbstractRadka*>{prvni, druhy}));
    EXPECT_EQ(okno->GridDilParc->TextBunky(okno->GridDilParc->RowRadku(druhy), 11), QStringLiteral("S2"));
    EXPECT_TRUE(DataZmenena);
}

TEST_F(PretahovaniTest, ExistingNewAndKNRowsOntoAZEParcelMakeItsLinkedZEPart)
{
    struct Pripad
    {
        const char* nazev;
        // A pointer to a member names the grid without a window; it is applied to the fixture's
        // window inside the loop.
        TBrowseGrid* TVstData::*zdroj;
        TKNTyp typ;
    };
    const Pripad pripady[] = {{"existing parcel", &TVstData::GridPuvParc, TKNTyp::Puv},
                              {"new parcel", &TVstData::GridNovParc, TKNTyp::Nov},
                              {"KN part", &TVstData::GridDilParc, TKNTyp::DilKN}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Each case starts from an empty document, so the count of one linked part below belongs
        // to that case alone. Row pointers from the round before must not be used after this.
        GlobSoubor->Cisti();
        TPuvParc* p5 = puv(QStringLiteral("5"));
        puv(QStringLiteral("6"));
        TNovParc* n51 = nov(QStringLiteral("5/1"));
        nov(QStringLiteral("5/2"));
        dil(QStringLiteral("6"), QStringLiteral("5/2"));
        TDilParc* dilKN = dil(QStringLiteral("5"), QStringLiteral("5/1"), QStringLiteral("a"));
        poz(QStringLiteral("100"));
        TPozParc* z200 = poz(QStringLiteral("200"));
        Obnov();
        // Puts the cursor on the first ZE parcel while the drop goes to "200"; the mouse must
        // decide.
        okno->GridPozParc->NastavRow(1);
        TBrowseGrid* zdroj = okno.get()->*p.zdroj;
        // The branches have different row types, so the first two are cast to the common base and
        // the third converts to it.
        const TAbstractRadka* radek = p.typ == TKNTyp::Puv   ? static_cast<TAbstractRadka*>(p5)
                                      : p.typ == TKNTyp::Nov ? static_cast<TAbstractRadka*>(n51)
                                                             : dilKN;

        const TPrubehTazeni prubeh =
            Tahni(zdroj, zdroj->RowRadku(radek), okno->GridPozParc, okno->GridPozParc->RowRadku(z200));
        EXPECT_TRUE(prubeh.Prijato);
        ASSERT_EQ(GlobSoubor->ColDilPozParc->Count(), 1);
        const auto* ze = static_cast<const TDilPozParc*>(GlobSoubor->ColDilPozParc->Items(0));
        EXPECT_EQ(ze->PozParc, z200);
        // KNTyp says which of the three tables KNParc points into, so the two must always agree.
        EXPECT_EQ(ze->KNTyp, p.typ);
        EXPECT_EQ(ze->KNParc, radek);
        EXPECT_GT(okno->GridDilPoz->RowRadku(ze), 0);
        EXPECT_EQ(GlobSoubor->ColPozParc->Count(), 2);
        EXPECT_TRUE(DataZmenena);
    }
}

// ---------------------------------------------------------------- what starts a drag, what takes it

TEST_F(PretahovaniTest, EachGridTakesOnlyTheDragsItsRoleAllows)
{
    RadekVKazde();
    TVstData& o = *okno;
    struct Pripad
    {
        TBrowseGrid* zdroj;
        TBrowseGrid* cil;
        bool prijme;
    };
    // Six of the sixteen pairs are accepted. Rows of GridSouParc do start a drag, but none of the
    // three targets tried with them takes it. A new role for a grid needs its pairs changed here.
    const Pripad pripady[] = {
        {o.GridPuvParc, o.GridNovParc, true},  {o.GridPuvParc, o.GridPozParc, true},
        {o.GridPuvParc, o.GridDilParc, false}, {o.GridPuvParc, o.GridSouParc, false},
        {o.GridPuvParc, o.GridPuvParc, false}, {o.GridNovParc, o.GridDilParc, true},
        {o.GridNovParc, o.GridPozParc, true},  {o.GridNovParc, o.GridNovParc, false},
        {o.GridNovParc, o.GridSouParc, false}, {o.GridDilParc, o.GridSouParc, true},
        {o.GridDilParc, o.GridPozParc, true},  {o.GridDilParc, o.GridNovParc, false},
        {o.GridDilParc, o.GridDilPoz, false},  {o.GridSouParc, o.GridNovParc, false},
        {o.GridSouParc, o.GridPozParc, false}, {o.GridSouParc, o.GridDilParc, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.zdroj->objectName().toStdString() + " -> " + p.cil->objectName().toStdString());
        // Row 1 on both sides, and no drop: the drag is only held over the target. This keeps the
        // document the same for every pair, as the counts after the loop confirm.
        const TPrubehTazeni prubeh = Tahni(p.zdroj, 1, p.cil, 1, false);
        EXPECT_TRUE(prubeh.Zacalo);
        EXPECT_EQ(prubeh.Prijato, p.prijme);
    }
    EXPECT_EQ(Dily().size(), 1);
    EXPECT_FALSE(DataZmenena);

    // A target whose table is empty takes nothing: there is no row to drop on.
    for (TAbstractCol* t : {static_cast<TAbstractCol*>(GlobSoubor->ColSouParc),
                            static_cast<TAbstractCol*>(GlobSoubor->ColPozParc)})
        t->Vymaz();
    Obnov();
    // Here the drag would be dropped if it were accepted, so the count of linked parts below also
    // shows that nothing was written.
    EXPECT_FALSE(Tahni(o.GridDilParc, 1, o.GridSouParc, 0).Prijato);
    EXPECT_FALSE(Tahni(o.GridPuvParc, 1, o.GridPozParc, 0).Prijato);
    EXPECT_EQ(GlobSoubor->ColDilPozParc->Count(), 0);
}

TEST_F(PretahovaniTest, NoDragStartsFromTheHeadingTheEmptyRowOrAPressThatSelects)
{
    puv(QStringLiteral("5"));
    puv(QStringLiteral("6"));
    nov(QStringLiteral("5/1"));
    Obnov();
    // Not reset between the steps, so every step that must not drag has to come before the last
    // one, which must.
    bool zacalo = false;
    TBrowseGrid::NastavSpusteniTazeni([&](QDrag&) {
        zacalo = true;
        return Qt::IgnoreAction;
    });
    TBrowseGrid* g = okno->GridPuvParc;
    // Takes the widget as a parameter because the heading is a separate widget with its own
    // viewport and coordinates. The 30 pixels are well above Qt's usual drag distance of 10.
    const auto tahni = [](QWidget* Kde, QPoint Misto, Qt::KeyboardModifiers Klavesy) {
        QTest::mousePress(Kde, Qt::LeftButton, Klavesy, Misto);
        QTest::mouseMove(Kde, Misto + QPoint(30, 3));
        QTest::mouseRelease(Kde, Qt::LeftButton, Klavesy, Misto + QPoint(30, 3));
    };

    tahni(g->horizontalHeader()->viewport(), QPoint(10, g->horizontalHeader()->height() / 2), {});
    EXPECT_FALSE(zacalo) << "heading";
    // With the parcels "5" and "6" in rows 1 and 2, row 3 is the empty row. The press must still
    // move the cursor there.
    tahni(g->viewport(), StredRadku(g, 3), {});
    EXPECT_FALSE(zacalo) << "empty row";
    EXPECT_EQ(g->Row(), 3);

    // With whole rows, Shift and Ctrl presses select rows for the bulk edit.
    okno->Akce.CeleRadky->setChecked(true);
    // Sets where the selection starts: from row 1, a Shift press on row 2 selects two rows.
    g->NastavRow(1);
    tahni(g->viewport(), StredRadku(g, 2), Qt::ShiftModifier);
    EXPECT_FALSE(zacalo) << "Shift";
    EXPECT_EQ(g->selectionModel()->selectedRows().size(), 2);
    g->NastavRow(1);
    tahni(g->viewport(), StredRadku(g, 2), Qt::ControlModifier);
    EXPECT_FALSE(zacalo) << "Ctrl";
    EXPECT_TRUE(Dily().isEmpty());

    // The keyboard extends the selection as well.
    g->setFocus();
    g->NastavRow(1);
    // Selects row 1 explicitly, so that Shift and Down have a selection to extend to row 2.
    g->selectionModel()->select(g->currentIndex(),
                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QTest::keyClick(g, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(g->selectionModel()->selectedRows().size(), 2);

    // A plain press on a data row drags, whole rows or not.
    tahni(g->viewport(), StredRadku(g, 1), {});
    EXPECT_TRUE(zacalo);
}

TEST_F(PretahovaniTest, WhatIsDroppedFromOutsideTheProgramIsRefusedAndNeverOpened)
{
    RadekVKazde();
    QTemporaryDir slozka;
    // Only the path goes into the drag data; no such file is made.
    const QString zakazka = slozka.filePath(QStringLiteral("jina.kvz"));

    struct Pripad
    {
        const char* nazev;
        // A function fills the data because QMimeData cannot be copied and every delivery gets a
        // fresh object.
        std::function<void(QMimeData&)> napln;
    };
    const Pripad pripady[] = {
        {"file", [&](QMimeData& d) { d.setUrls({QUrl::fromLocalFile(zakazka)}); }},
        {"text", [](QMimeData& d) { d.setText(QStringLiteral("5")); }},
        // Another copy of the program drags with the same type but not this drag's mark.
        {"row of another program", [](QMimeData& d) { d.setData(TBrowseGrid::MimeRadku, "{cizi}"); }},
    };
    for (const Pripad& p : pripady) {
        for (TBrowseGrid* cil : {okno->GridPuvParc, okno->GridNovParc, okno->GridDilParc, okno->GridSouParc,
                                 okno->GridDilPoz, okno->GridPozParc}) {
            SCOPED_TRACE(std::string(p.nazev) + " onto " + cil->objectName().toStdString());
            QMimeData data;
            p.napln(data);
            EXPECT_FALSE(Dorucit(&data, cil, 1));
            // Nor while a drag of this window is under way.
            bool prijato = true;
            TBrowseGrid::NastavSpusteniTazeni([&](QDrag&) {
                prijato = Dorucit(&data, cil, 1);
                return Qt::IgnoreAction;
            });
            // Mys is used instead of Tahni, which would install its own runner and deliver the
            // grid's own data in place of the foreign data.
            Mys(okno->GridPuvParc, 1);
            TBrowseGrid::NastavSpusteniTazeni({});
            EXPECT_FALSE(prijato);
        }
    }
    EXPECT_EQ(Dily().size(), 1);
    EXPECT_EQ(GlobSoubor->ColDilPozParc->Count(), 0);
    EXPECT_FALSE(DataZmenena);
    EXPECT_TRUE(launcher.opened.isEmpty());
    EXPECT_TRUE(launcher.started.isEmpty());
}

// ---------------------------------------------------------------- "Dosavadní stav -> Nový"

namespace {

// The three switches start as the dialog itself does. With designated initialisers a test names
// just the choices in which it differs.
struct TVolby
{
    int Kopirovat = TPuvNovDotaz::Vsechny;
    bool Neprepisovat = true;
    bool TvoritDily = true;
    bool BPEJVymery = false;
    int Vysledek = QDialog::Accepted;
};

// Answers the dialog as a user would: sets its controls and closes it.
void Odpovez(const TVolby& Volby)
{
    // The choices are captured by value because the runner outlives this call. It stays until
    // TearDown or the next Odpovez, and answers every opening of the dialog the same way.
    TPuvNovDotaz::NastavSpusteni([Volby](TPuvNovDotaz& D) {
        // Shown first so that done() really hides it, because the dialog stores its choices when
        // it is hidden.
        D.show();
        D.Kopirovat->SetItemIndex(Volby.Kopirovat);
        D.Neprepisovat->setChecked(Volby.Neprepisovat);
        D.TvoritDily->setChecked(Volby.TvoritDily);
        D.BPEJVymery->setChecked(Volby.BPEJVymery);
        D.done(Volby.Vysledek);
        return D.result();
    });
}

} // namespace

TEST_F(PretahovaniTest, CopyingAllExistingParcelsMakesTheirNewParcelsAndParts)
{
    TPuvParc* p5 = puv(QStringLiteral("5"));
    p5->Data.Druh = QStringLiteral("orná půda");
    p5->Data.zpu = 2;
    p5->Data.KodK = 3;
    p5->Data.TypStav = QStringLiteral("rodinný dům");
    p5->Data.CisloKU = QStringLiteral("600001");
    p5->Data.vym = 1234;
    p5->PridejDilBPEJ(QStringLiteral("12345"), QStringLiteral("100"));
    p5->PridejDilBPEJ(QStringLiteral("23456"), QStringLiteral("50"));
    puv(QStringLiteral("7"));
    Obnov();
    ASSERT_TRUE(okno->Akce.PuvNov->isEnabled());
    EXPECT_EQ(okno->Akce.PuvNov->toolTip(),
              QStringLiteral("Kopírovat všechny parcely dosavadního stavu do nového stavu"));
    // Changes one default: all parcels are copied and their parts are made, this time with the
    // areas.
    Odpovez({.BPEJVymery = true});

    okno->Akce.PuvNov->trigger();
    ASSERT_EQ(GlobSoubor->ColNovParc->Count(), 2);
    const auto* n5 = static_cast<const TNovParc*>(GlobSoubor->ColNovParc->HledejParcelu(QStringLiteral("5")));
    ASSERT_NE(n5, nullptr);
    EXPECT_EQ(n5->Data.Druh.str(), QStringLiteral("orná půda"));
    EXPECT_EQ(n5->Data.zpu07, 2);
    EXPECT_EQ(n5->Data.kodK, 3);
    EXPECT_EQ(n5->Data.TypStav.str(), QStringLiteral("rodinný dům"));
    EXPECT_EQ(n5->Data.CisloKU.str(), QStringLiteral("600001"));
    // The area 1234 is not copied; the other values set above are, with zpu arriving in zpu07 and
    // KodK in kodK.
    EXPECT_EQ(n5->Data.vym, 0);
    EXPECT_NE(GlobSoubor->ColNovParc->HledejParcelu(QStringLiteral("7")), nullptr);
    ASSERT_EQ(Dily().size(), 2);
    for (const TAbstractRadka* r : Dily()) {
        const auto* d = static_cast<const TDilParc*>(r);
        // Parts are matched by parcel number, so the check does not depend on the order in which
        // they were made.
        EXPECT_EQ(d->PuvParc->Data.pc.str(), d->NovParc->Data.pc.str());
        if (d->PuvParc == p5) {
            ASSERT_EQ(d->ColBPEJ.Count(), 2);
            EXPECT_EQ(d->ColBPEJ.Items(0).Vym, 100); // with areas, as chosen
            EXPECT_EQ(d->ColBPEJ.Items(1).Vym, 50);
        }
    }
    // Four rows: the heading, the two new parcels and the empty row at the end.
    EXPECT_EQ(okno->GridNovParc->RowCount(), 4);
    EXPECT_TRUE(DataZmenena);
}

TEST_F(PretahovaniTest, CopyingOnlyTheSelectedParcelTakesTheCurrentRowAndNothingOnTheHeadingOrEmptyRow)
{
    puv(QStringLiteral("5"));
    TPuvParc* p7 = puv(QStringLiteral("7"));
    Obnov();
    // This one answer serves all three triggers below; without the choice of parts no KN part may
    // appear.
    Odpovez({.Kopirovat = TPuvNovDotaz::JenVybranou, .TvoritDily = false});

    // The heading row: no current cell.
    okno->GridPuvParc->setCurrentIndex({});
    ASSERT_EQ(okno->GridPuvParc->Row(), 0);
    okno->Akce.PuvNov->trigger();
    EXPECT_EQ(GlobSoubor->ColNovParc->Count(), 0) << "heading";
    // The last row is the empty one: two parcels give a RowCount of 4, so this is row 3.
    okno->GridPuvParc->NastavRow(okno->GridPuvParc->RowCount() - 1);
    okno->Akce.PuvNov->trigger();
    EXPECT_EQ(GlobSoubor->ColNovParc->Count(), 0) << "empty row";
    EXPECT_FALSE(DataZmenena);

    okno->GridPuvParc->NastavRow(okno->GridPuvParc->RowRadku(p7));
    okno->Akce.PuvNov->trigger();
    ASSERT_EQ(GlobSoubor->ColNovParc->Count(), 1);
    EXPECT_EQ(GlobSoubor->ColNovParc->Items(0)->VratParcCis(), QStringLiteral("7"));
    EXPECT_TRUE(Dily().isEmpty());
}

TEST_F(PretahovaniTest, AnExistingNewParcelIsKeptAndGetsOnlyItsPart)
{
    TPuvParc* p5 = puv(QStringLiteral("5"));
    p5->Data.Druh = QStringLiteral("orná půda");
    TNovParc* n5 = nov(QStringLiteral("5"));
    n5->Data.Druh = QStringLiteral("zahrada");
    Obnov();
    // Has no answers prepared; it is here to record any question, and none may come.
    platform::ScriptedResponder zadnaOtazka;
    Odpovez({});

    okno->Akce.PuvNov->trigger();
    ASSERT_EQ(GlobSoubor->ColNovParc->Count(), 1);
    // The same object, not an equal copy: parts hold pointers to new parcels, so the row must not
    // be replaced.
    EXPECT_EQ(GlobSoubor->ColNovParc->Items(0), n5);
    EXPECT_EQ(n5->Data.Druh.str(), QStringLiteral("zahrada"));
    ASSERT_EQ(Dily().size(), 1);
    EXPECT_EQ(static_cast<const TDilParc*>(Dily().first())->PuvParc, p5);
    EXPECT_EQ(static_cast<const TDilParc*>(Dily().first())->NovParc, n5);
    EXPECT_TRUE(zadnaOtazka.asked().isEmpty());
}

TEST_F(PretahovaniTest, ACopyTheUserRefusesOverAnExistingNewParcelStopsThere)
{
    puv(QStringLiteral("5"));
    TNovParc* n5 = nov(QStringLiteral("5"));
    n5->Data.Druh = QStringLiteral("zahrada");
    Obnov();
    platform::ScriptedResponder ne({MessageButton::No});
    Odpovez({.Neprepisovat = false});

    okno->Akce.PuvNov->trigger();
    ASSERT_EQ(ne.asked().size(), 1);
    EXPECT_EQ(ne.asked().first().caption, QStringLiteral("Varování"));
    EXPECT_TRUE(
        ne.asked().first().text.startsWith(QStringLiteral("!!! Parcela s tímto číslem již existuje !!!")));
    ASSERT_EQ(GlobSoubor->ColNovParc->Count(), 1);
    EXPECT_EQ(GlobSoubor->ColNovParc->Items(0), n5);
    // A refusal also stops the part. This differs from the choice that keeps existing parcels
    // without asking, where the part is still made.
    EXPECT_TRUE(Dily().isEmpty());
}

TEST_F(PretahovaniTest, CancellingTheDialogCopiesNothing)
{
    puv(QStringLiteral("5"));
    Obnov();
    // The controls are set before the dialog is closed, so it is the result, not the choices, that
    // stops the copying.
    Odpovez({.Vysledek = QDialog::Rejected});
    okno->Akce.PuvNov->trigger();
    EXPECT_EQ(GlobSoubor->ColNovParc->Count(), 0);
    EXPECT_FALSE(DataZmenena);
}

// ---------------------------------------------------------------- the dialog

TEST_F(PretahovaniTest, TheDialogHasItsControlsAndKeepsItsChoicesInTheSettings)
{
    EXPECT_EQ(PuvNovDotaz, dotaz.get());
    EXPECT_EQ(dotaz->objectName(), QStringLiteral("PuvNovDotaz"));
    EXPECT_EQ(dotaz->windowTitle(), QStringLiteral("Dosavadní stav --> Nový stav"));
    EXPECT_EQ(dotaz->Kopirovat->title(), QStringLiteral(" Kopírovat :"));
    EXPECT_EQ(dotaz->Kopirovat->Tlacitko(0)->text(), QStringLiteral("&Pouze vybranou dosavadní parcelu"));
    EXPECT_EQ(dotaz->Kopirovat->Tlacitko(1)->text(), QStringLiteral("&Všechny dosavadní parcely"));
    EXPECT_EQ(dotaz->Neprepisovat->text(), QStringLiteral("&Kopírovat jen když nová neexistuje"));
    EXPECT_EQ(dotaz->TvoritDily->text(), QStringLiteral("V&ytvořit příslušné díly KN"));
    EXPECT_EQ(dotaz->BPEJVymery->text(), QStringLiteral("U dílů KN tvořit BPEJ včetně výměr"));
    EXPECT_EQ(dotaz->Kopirovat->ItemIndex(), 1);
    EXPECT_TRUE(dotaz->Neprepisovat->isChecked());
    EXPECT_TRUE(dotaz->TvoritDily->isChecked());
    EXPECT_FALSE(dotaz->BPEJVymery->isChecked());

    // Hidden, it writes its choices; a new dialog starts with them.
    Odpovez({.Kopirovat = 0, .Neprepisovat = false, .TvoritDily = false, .BPEJVymery = true});
    EXPECT_TRUE(dotaz->Zobraz());
    // Freed before the new one is made. Assigning straight away would build the second dialog
    // while the first still exists, and both use the global pointer and the stored settings.
    dotaz.reset();
    dotaz = std::make_unique<TPuvNovDotaz>();
    EXPECT_EQ(dotaz->Kopirovat->ItemIndex(), 0);
    EXPECT_FALSE(dotaz->Neprepisovat->isChecked());
    EXPECT_FALSE(dotaz->TvoritDily->isChecked());
    EXPECT_TRUE(dotaz->BPEJVymery->isChecked());

    // A settings file by name: the exported settings carry the same keys.
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("nastaveni.ini"));
    dotaz->UlozINI(soubor);
    const auto store = OtevriNastaveni(soubor);
    // The default given to each read differs from the expected value, so a missing key fails the
    // check.
    EXPECT_EQ(store->readInteger(QStringLiteral("PuvNovDotaz"), QStringLiteral("Kopirovat"), -1), 0);
    EXPECT_FALSE(store->readBool(QStringLiteral("PuvNovDotaz"), QStringLiteral("Neprepisovat"), true));
    EXPECT_TRUE(store->readBool(QStringLiteral("PuvNovDotaz"), QStringLiteral("BPEJVymery"), false));
    TPuvNovDotaz jiny;
    jiny.CtiINI(soubor);
    EXPECT_EQ(jiny.Kopirovat->ItemIndex(), 0);
    EXPECT_FALSE(jiny.Neprepisovat->isChecked());
    EXPECT_FALSE(jiny.TvoritDily->isChecked());
    EXPECT_TRUE(jiny.BPEJVymery->isChecked());

    // An item number that names no item keeps a choice.
    store->writeInteger(QStringLiteral("PuvNovDotaz"), QStringLiteral("Kopirovat"), 7);
    store->flush();
    jiny.CtiINI(soubor);
    EXPECT_EQ(jiny.Kopirovat->ItemIndex(), 0);
}

TEST_F(PretahovaniTest, TheCreationListMakesTheDialog)
{
    // The fixture's dialog goes first, so that the global pointer can only come from the one made
    // by the list.
    dotaz.reset();
    for (const TPolozkaFormulare& p : PoradiFormularu()) {
        if (QLatin1String(p.Nazev) != QLatin1String("TPuvNovDotaz")) continue;
        ASSERT_NE(p.Vytvor, nullptr);
        // Owned inside the loop body, so the dialog is freed at the end of that round and the
        // global pointer is null at the last check.
        const std::unique_ptr<QObject> vytvoreny = p.Vytvor();
        EXPECT_EQ(vytvoreny.get(), PuvNovDotaz);
        EXPECT_NE(qobject_cast<TPuvNovDotaz*>(vytvoreny.get()), nullptr);
    }
    EXPECT_EQ(PuvNovDotaz, nullptr);
}
