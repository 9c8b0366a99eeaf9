// The ISKN viewer in the real browser engine under a display: opened by the main program's
// command, queries, links followed, the history, a second window, the outside map and printing.

#include "RodoDuze/DMRODODuze.h"
#include "RodoDuze/ISKNKonfigurace.h"
#include "RodoDuze/ui/DlgParInfo.h"
#include "RodoDuze/ui/ISKNWBContainer.h"
#include "RodoDuze/ui/ISKNWndManager.h"
#include "RodoDuze/ui/RODODuzeMain.h"
#include "VfkTestSupport.h"
#include "app/ProhlizecISKN.h"
#include "app/fKvz.h"
#include "document/Sdilene.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/PrivateFolder.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// In milliseconds. Long, because it is just an upper limit: a wait ends as soon as its condition
// holds.
constexpr int Trpelivost = 60000;

// Runs the event loop in steps of 20 ms until the condition holds, and returns false once the time
// is over. The condition is tried before the clock is read, so one that already holds succeeds
// without waiting. A condition may itself wait, in which case the total can exceed Ms.
bool Cekej(const std::function<bool()>& Podminka, int Ms = Trpelivost)
{
    QElapsedTimer Cas;
    Cas.start();
    while (!Podminka()) {
        if (Cas.elapsed() > Ms) return false;
        QTest::qWait(20);
    }
    return true;
}

// Makes the engine's asynchronous script call look synchronous: the callback stores the value and
// raises a flag, and the event loop runs until then. When the wait times out, the result is an
// invalid QVariant, which reads as an empty text or list.
QVariant Js(TRODODuzeMainForm& Okno, const QString& Skript)
{
    QVariant Vysledek;
    bool Hotovo = false;
    Okno.WebBrowser1()->page()->runJavaScript(Skript, [&](const QVariant& V) {
        Vysledek = V;
        Hotovo = true;
    });
    Cekej([&] { return Hotovo; });
    return Vysledek;
}

// The window shows the current page of its history, loaded whole (the document, not only the
// address, is the page's).
bool CekejNaStranku(TRODODuzeMainForm& Okno, int PocetStranek)
{
    // The order matters: the count, the null check and the address come first, so the script runs
    // just when they already agree and loading has ended. The address alone is not enough, since
    // the view can report the new one while the old document is still there. document.URL is
    // percent-encoded, hence FullyEncoded on the other side.
    return Cekej([&] {
        const THistoryItem* Aktualni = Okno.History().GetCurrentItem();
        return Okno.History().GetCount() == PocetStranek && Aktualni &&
               Okno.WebBrowser1()->url() == QUrl::fromLocalFile(Aktualni->FileName()) &&
               !Okno.WebBrowser1()->page()->isLoading() &&
               Js(Okno, QStringLiteral("document.readyState + ' ' + document.URL")).toString() ==
                   QStringLiteral("complete ") +
                       QUrl::fromLocalFile(Aktualni->FileName()).toString(QUrl::FullyEncoded);
    });
}

// A document may have no body yet; it then gives an empty text instead of a script error.
QString Text(TRODODuzeMainForm& Okno)
{
    return Js(Okno, QStringLiteral("document.body ? document.body.innerText : ''")).toString();
}

// The first link whose address begins so, as the page wrote it.
QString Odkaz(TRODODuzeMainForm& Okno, const QString& Zacatek)
{
    return Js(Okno, QStringLiteral("(function(){var a=document.querySelector('a[href^=\"%1\"]');"
                                   "return a ? a.getAttribute('href') : '';})()")
                        .arg(Zacatek))
        .toString();
}

// Href must be exactly what the page wrote, such as "lv,77", because the selector compares the
// attribute and not the resolved address. A missing link is not reported here; the caller's wait
// for the next page fails instead.
void Klikni(TRODODuzeMainForm& Okno, const QString& Href)
{
    Js(Okno, QStringLiteral("document.querySelector('a[href=\"%1\"]').click(); true").arg(Href));
}

// Names in the order of the history, which differs from the order of creation once a page has been
// inserted in the middle.
QStringList JmenaSouboru(const THistory& H)
{
    QStringList Jmena;
    for (int i = 0; i < H.GetCount(); ++i)
        Jmena << QFileInfo(H.Items(i)->FileName()).fileName();
    return Jmena;
}

// Separators are left out, so the texts can be compared with a plain list.
QStringList PolozkyOkna(const TRODODuzeMainForm& Okno)
{
    QStringList Texty;
    for (QAction* A : Okno.MenuOkno()->actions())
        if (!A->isSeparator()) Texty << A->text();
    return Texty;
}

// Saves a picture of the window for a person to look at. It does nothing unless KVZ_SNIMKY names a
// folder, so ordinary runs do not spend the extra time.
void Snimek(QWidget& Okno, const QString& Jmeno)
{
    const QString Slozka = qEnvironmentVariable("KVZ_SNIMKY");
    if (Slozka.isEmpty()) return;
    // Gives the engine time to paint what has been loaded.
    QTest::qWait(300);
    if (QScreen* Obrazovka = Okno.screen())
        Obrazovka->grabWindow(Okno.winId()).save(Slozka + QLatin1Char('/') + Jmeno + QStringLiteral(".png"));
}

// The import is done once and shared by the tests, while the module, the window manager and the
// windows belong to each test. SetUp resets the global variables and the stored configuration,
// which would otherwise carry over from one test to the next.
class Prohlizec : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // When the file is absent, s_import stays null; SetUp asks for the same file before it
        // touches the import.
        const QString Zdroj = vfktest::SkutecnySoubor(QStringLiteral("spi_789160.vfk"));
        if (!QFileInfo::exists(Zdroj)) return;
        const platform::ScriptedResponder Odpovedi;
        s_import = std::make_unique<vfktest::TImportSouboru>();
        // The database lies beside its file, where the viewer's data module looks for it.
        s_vfk = s_import->Cesta(QStringLiteral("spi_789160.vfk"));
        ASSERT_TRUE(QFile::copy(Zdroj, s_vfk));
        // An empty result means that nothing was imported; the importer's own message then
        // explains the failure.
        ASSERT_FALSE(s_import->Importuj(s_vfk).isEmpty()) << s_import->importer.Zprava().toStdString();
    }
    // Ends the import with the suite instead of leaving it to the destruction of statics at
    // program exit.
    static void TearDownTestSuite() { s_import.reset(); }

    void SetUp() override
    {
        KVZ_POTREBUJE_SOUBOR(vfktest::SkutecnySoubor(QStringLiteral("spi_789160.vfk")));
        ASSERT_NE(s_import, nullptr);
        // Globals shared with the main program. The first test sets AktKUKod, so it is cleared
        // here for the others.
        VFKFileName = s_vfk;
        AktKUKod.clear();
        // The templates lie with the built program.
        TISKNKonfigurace Konfigurace;
        // Saved rather than passed on: OtevriOkno loads the configuration into its manager from
        // the store, so an unsaved change would not reach the windows.
        Konfigurace.SetHTMLPath(vfktest::SlozkaHtml());
        Konfigurace.StayOnTop = false;
        ASSERT_TRUE(Konfigurace.SaveConfiguration());
    }

    // The data module imports as the tests' import does.
    static void NastavModul(TDMRODODuze& Modul)
    {
        // The importer needs the tests' template here as well, and must accept a file without
        // personal data.
        Modul.Importer().Sablona = vfktest::Sablona();
        Modul.Importer().OdmitatBezOsobnichUdaju = false;
    }

    // A viewer window of its own manager on the imported database, set to the file's area.
    static void OtevriOkno(TDMRODODuze& Modul, TISKNWndManager& Spravce, TRODODuzeMainForm*& Okno)
    {
        // Comes before Otevri, so that the importer is already set up when the module opens its
        // data.
        NastavModul(Modul);
        ASSERT_TRUE(Modul.Otevri());
        ASSERT_TRUE(Spravce.Konfigurace().LoadConfiguration());
        // Follows LoadConfiguration, because the folders involved come from the configuration.
        Spravce.CopyTmpFiles();
        // Handed out through the reference, as the ASSERT macros require a function returning
        // void. Callers wrap the call in ASSERT_NO_FATAL_FAILURE and so do not go on with a null
        // window.
        Okno = Spravce.NoveOkno();
        ASSERT_TRUE(Okno->SetDatabase(Modul.LiteConnection1().path()));
        ASSERT_TRUE(Okno->SetKatuzeKod(789160));
        Okno->show();
    }

    // A parcel standing under a building on a sheet: its number and numbering.
    struct ParcelaSBudovou
    {
        QString id;
        // The form typed into the dialog, with a slash before the subdivision.
        QString cislo;
        bool stavebni = false;
    };
    static ParcelaSBudovou NajdiParceluSBudovou()
    {
        // Opened for reading, so the search cannot change the database the viewer is showing.
        platform::SqliteDb Db(s_import->Cesta(QStringLiteral("spi_789160.db3")),
                              platform::SqliteDb::Mode::ReadOnly);
        // Both ids must be present, so that the path from parcel to sheet to building has links to
        // follow. ORDER BY makes the choice the same on each run.
        platform::SqliteStatement Dotaz(
            Db,
            QStringLiteral("SELECT id, kmenove_cislo_par, poddeleni_cisla_par, druh_cislovani_par FROM par "
                           "WHERE bud_id IS NOT NULL AND tel_id IS NOT NULL ORDER BY id LIMIT 1"));
        ParcelaSBudovou P;
        // An empty id tells the caller that there is no such parcel; an ASSERT is not possible in
        // a function with a result.
        if (!Dotaz.step()) return P;
        P.id = Dotaz.columnText(0);
        P.cislo = Dotaz.columnText(1);
        // Number 123 with subdivision 4 becomes "123/4"; without a subdivision it stays "123".
        if (!Dotaz.columnText(2).isEmpty()) P.cislo += QLatin1Char('/') + Dotaz.columnText(2);
        // Numbering 1 selects the building parcels in the dialog, other values the land parcels.
        P.stavebni = Dotaz.columnText(3) == QLatin1String("1");
        return P;
    }

    // Answers the parcel dialog with the number once it shows.
    static void ZadejParcelu(TRODODuzeMainForm& Okno, const ParcelaSBudovou& P)
    {
        // Must be called before the action is triggered: the timer then fires from the event loop
        // that runs while the dialog is open. P is captured by value, so the callback does not
        // depend on the caller's variable.
        QTimer::singleShot(0, &Okno, [&Okno, P] {
            TParInfoDlg& D = *Okno.ParInfoDlg();
            D.rbCislem()->setChecked(true);
            D.RadioButtonParcelaKN()->setChecked(true);
            (P.stavebni ? D.rbStavebni() : D.rbPozemkova())->setChecked(true);
            // The number goes in after the radio buttons are set and before OK is pressed.
            D.edCisloParcely()->setText(P.cislo);
            D.btnOK()->click();
        });
    }

    static inline std::unique_ptr<vfktest::TImportSouboru> s_import;
    static inline QString s_vfk;
};

// Goes the whole way from the main window's command through the dialog to the pages, and then
// checks how the history grows when a link is followed from its middle.
TEST_F(Prohlizec, TheMainProgramOpensTheViewerWhosePagesFollowTheirLinks)
{
    platform::ScriptedResponder Odpovedi;
    // Set before the command, since the viewer is expected to open on this area.
    AktKUKod = QStringLiteral("789160");
    TDMRODODuze Modul;
    NastavModul(Modul);
    TMainForm Hlavni;
    // The viewer's page is enlarged with the program's display zoom.
    Hlavni.NastavZvetseni(125000);
    Hlavni.ActionListKVZ.PisemnyOperat->trigger();
    Hlavni.NastavZvetseni(100000);
    TISKNWndManager* Spravce = Hlavni.ProhlizecISKN().WndManager();
    ASSERT_NE(Spravce, nullptr);
    ASSERT_EQ(Spravce->WndList().size(), 1);
    TRODODuzeMainForm& Okno = *Spravce->Okno(0);
    // 125000 against the normal 100000 gives 1.25. The main window is back at 100000 by now, so
    // the viewer keeps the zoom it was opened with.
    EXPECT_DOUBLE_EQ(Okno.WebBrowser1()->zoomFactor(), 1.25);
    EXPECT_TRUE(Okno.isVisible());
    EXPECT_EQ(Okno.GetKatuzeKod(), 789160);
    EXPECT_TRUE(Okno.windowTitle().startsWith(QStringLiteral("RODODuze  - ")));
    EXPECT_TRUE(Odpovedi.asked().isEmpty());

    // The parcel query shows the parcel.
    const ParcelaSBudovou P = NajdiParceluSBudovou();
    ASSERT_FALSE(P.id.isEmpty());
    // Arms the answer first; the next line opens the dialog.
    ZadejParcelu(Okno, P);
    Okno.acParcely->trigger();
    ASSERT_TRUE(CekejNaStranku(Okno, 1));
    const QString Tmp = Spravce->Konfigurace().TmpPath();
    EXPECT_EQ(Okno.History().Items(0)->FileName(), Tmp + QStringLiteral("tmp0_0.html"));
    EXPECT_TRUE(Text(Okno).contains(QStringLiteral("Parcela KN"), Qt::CaseInsensitive));
    Snimek(Okno, QStringLiteral("parcela"));

    // Parcel -> LV -> building, each a page of its own.
    const QString LV = Odkaz(Okno, QStringLiteral("lv,"));
    ASSERT_FALSE(LV.isEmpty());
    Klikni(Okno, LV);
    ASSERT_TRUE(CekejNaStranku(Okno, 2));
    EXPECT_TRUE(Text(Okno).contains(QStringLiteral("Výpis z listu vlastnictví"), Qt::CaseInsensitive));
    Snimek(Okno, QStringLiteral("lv"));
    const QString Budova = Odkaz(Okno, QStringLiteral("budova,"));
    ASSERT_FALSE(Budova.isEmpty());
    Klikni(Okno, Budova);
    ASSERT_TRUE(CekejNaStranku(Okno, 3));
    Snimek(Okno, QStringLiteral("budova"));

    // Back twice and a new link: the page goes right after the current one.
    Okno.acZpet->trigger();
    Okno.acZpet->trigger();
    // The position changes at once, while the page itself loads later, which is why the address is
    // waited for below.
    EXPECT_EQ(Okno.History().Pos(), 0);
    EXPECT_FALSE(Okno.acZpet->isEnabled());
    Cekej([&] {
        return Okno.WebBrowser1()->url() == QUrl::fromLocalFile(Tmp + QStringLiteral("tmp0_0.html"));
    });
    // Still three pages: going back adds none.
    ASSERT_TRUE(CekejNaStranku(Okno, 3));
    Klikni(Okno, LV);
    ASSERT_TRUE(CekejNaStranku(Okno, 4));
    // The fourth page gets the next free count, 3, but is placed at index 1, right behind the
    // current page. The two later pages move back and are kept, so going forward remains possible.
    EXPECT_EQ(JmenaSouboru(Okno.History()),
              (QStringList{"tmp0_0.html", "tmp0_3.html", "tmp0_1.html", "tmp0_2.html"}));
    EXPECT_EQ(Okno.History().Pos(), 1);
    EXPECT_TRUE(Okno.acVpred->isEnabled());
    // The back menu lists the pages in the same order, the current one checked.
    const QList<QAction*> Zpet = Okno.PopupMenuBack()->actions();
    // The menu holds the pages ahead as well as those behind, four in all.
    ASSERT_EQ(Zpet.size(), 4);
    EXPECT_TRUE(Zpet.at(1)->isChecked());
    EXPECT_TRUE(Zpet.at(1)->text().startsWith(QStringLiteral("Výpis LV ")));
    for (const QString& Jmeno : JmenaSouboru(Okno.History()))
        EXPECT_TRUE(QFileInfo::exists(Tmp + Jmeno)) << Jmeno.toStdString();
    EXPECT_TRUE(Odpovedi.asked().isEmpty());
}

// Windows share one folder for their pages, so the window's number in the file name keeps them
// apart. The test opens windows by the menu and by a page's script, and compares the window lists
// of the first two.
TEST_F(Prohlizec, ASecondWindowWritesItsOwnPagesAndBothListBoth)
{
    platform::ScriptedResponder Odpovedi;
    TDMRODODuze Modul;
    TISKNWndManager Spravce;
    TRODODuzeMainForm* Otevrene = nullptr;
    ASSERT_NO_FATAL_FAILURE(OtevriOkno(Modul, Spravce, Otevrene));
    TRODODuzeMainForm& Prvni = *Otevrene;
    const ParcelaSBudovou P = NajdiParceluSBudovou();
    ZadejParcelu(Prvni, P);
    Prvni.acParcely->trigger();
    ASSERT_TRUE(CekejNaStranku(Prvni, 1))
        << Prvni.History().GetCount() << " " << Odpovedi.asked().size() << " "
        << (Odpovedi.asked().isEmpty() ? std::string() : Odpovedi.asked().constLast().text.toStdString())
        << Prvni.WebBrowser1()->url().toString().toStdString();

    // "Otevřít v novém okně" on the sheet link of the page.
    const QString LV = Odkaz(Prvni, QStringLiteral("lv,"));
    // The menu is given an absolute address, as the engine would supply it, and Link must give
    // back the relative form from the page.
    Prvni.NastavOdkazMenu(Prvni.WebBrowser1()->url().resolved(QUrl(LV)));
    EXPECT_EQ(Prvni.Link(), LV);
    Prvni.acOtevritVNovemOkne->trigger();
    ASSERT_EQ(Spravce.WndList().size(), 2);
    TRODODuzeMainForm& Druhe = *Spravce.Okno(1);
    ASSERT_TRUE(CekejNaStranku(Druhe, 1));
    // Window 1 starts its own count at 0, so nothing of window 0 is overwritten.
    EXPECT_EQ(Druhe.History().Items(0)->FileName(),
              Spravce.Konfigurace().TmpPath() + QStringLiteral("tmp1_0.html"));
    EXPECT_EQ(Druhe.GetKatuzeKod(), Prvni.GetKatuzeKod());
    const QStringList Oba{"&Nový", "&Zavřít", "RODODuze 1", "RODODuze 2"};
    // Waited for, as the menus of both windows have to catch up with the new one.
    ASSERT_TRUE(Cekej([&] { return PolozkyOkna(Prvni) == Oba && PolozkyOkna(Druhe) == Oba; }))
        << PolozkyOkna(Prvni).join(QLatin1Char(',')).toStdString();
    // The last entry is "RODODuze 2". It is checked just in the second window's menu, because each
    // menu marks its own window.
    EXPECT_TRUE(Prvni.MenuOkno()->actions().last()->isChecked() == false);
    EXPECT_TRUE(Druhe.MenuOkno()->actions().last()->isChecked());

    // A page's own request for a new window opens one too, and an http address goes outside.
    platform::RecordingLauncher Spoustec;
    Js(Prvni, QStringLiteral("window.open('%1'); true").arg(LV));
    ASSERT_TRUE(Cekej([&] { return Spravce.WndList().size() == 3; }));
    ASSERT_TRUE(CekejNaStranku(*Spravce.Okno(2), 1));
    // The third window has index 2, hence the prefix tmp2.
    EXPECT_EQ(QFileInfo(Spravce.Okno(2)->History().Items(0)->FileName()).fileName(),
              QStringLiteral("tmp2_0.html"));
    Js(Prvni, QStringLiteral("window.open('https://example.org/x'); true"));
    // The request passes through the engine, so the launcher sees it some time after the script
    // has returned.
    ASSERT_TRUE(Cekej([&] { return !Spoustec.opened.isEmpty(); }));
    EXPECT_EQ(Spoustec.opened.value(0), QUrl(QStringLiteral("https://example.org/x")));
    // The outside address went to the launcher without opening a viewer window.
    EXPECT_EQ(Spravce.WndList().size(), 3);

    // A closed window only hides while the main program hosts the viewer.
    Druhe.close();
    EXPECT_FALSE(Druhe.isVisible());
    // The hidden window still counts, so the numbers of the others do not shift.
    EXPECT_EQ(Spravce.WndList().size(), 3);
    EXPECT_TRUE(Odpovedi.asked().isEmpty());
}

// Sends a real mouse click through the engine for the menu, then sets the link directly for the
// two outside addresses.
TEST_F(Prohlizec, TheContextMenuIsTheViewersAndOpensTheMapOutside)
{
    platform::ScriptedResponder Odpovedi;
    platform::RecordingLauncher Spoustec;
    TDMRODODuze Modul;
    TISKNWndManager Spravce;
    TRODODuzeMainForm* Otevrene = nullptr;
    ASSERT_NO_FATAL_FAILURE(OtevriOkno(Modul, Spravce, Otevrene));
    TRODODuzeMainForm& Okno = *Otevrene;
    const ParcelaSBudovou P = NajdiParceluSBudovou();
    // Opens the page straight from the link, without the dialog.
    ASSERT_TRUE(Okno.ZpracujOdkaz(QStringLiteral("parcela,") + P.id));
    ASSERT_TRUE(CekejNaStranku(Okno, 1));
    EXPECT_TRUE(Okno.History().Items(0)->ObjektyNaVypisu().Count() >= 1);

    // A right click on the LV link shows the viewer's menu for that link.
    const QString LV = Odkaz(Okno, QStringLiteral("lv,"));
    // Gives a point two pixels inside the left edge and halfway down the link, relative to the
    // visible page, which is what the mouse event needs.
    const QVariantList Misto =
        Js(Okno, QStringLiteral(
                     "(function(){var r=document.querySelector('a[href=\"%1\"]').getBoundingClientRect();"
                     "return [r.left + 2, r.top + r.height / 2];})()")
                     .arg(LV))
            .toList();
    // A script that fails gives no list, and the test stops here instead of clicking at a wrong
    // place.
    ASSERT_EQ(Misto.size(), 2);
    // The engine draws and takes input in a child widget, which the view exposes as its focus
    // proxy; a click sent to the view itself would not reach the page.
    QWidget* Plocha = Okno.WebBrowser1()->focusProxy();
    ASSERT_NE(Plocha, nullptr);
    const QPoint Bod(qRound(Misto.at(0).toDouble()), qRound(Misto.at(1).toDouble()));
    QTest::mouseClick(Plocha, Qt::RightButton, {}, Bod);
    // The click goes to the engine and comes back as a menu request, so the menu does not appear
    // at once.
    ASSERT_TRUE(Cekej([&] { return Okno.PopupMenuBrowser()->isVisible(); }, 20000));
    EXPECT_EQ(Okno.Link(), LV);
    EXPECT_TRUE(Okno.acOtevrit->isEnabled());
    // A sheet has no place on the map, so the action is off for it and on for the parcel below.
    EXPECT_FALSE(Okno.acZobrazitMapuCUZK->isEnabled());
    Okno.PopupMenuBrowser()->hide();

    // The map of the parcel, in the desktop's browser.
    Okno.NastavOdkazMenu(Okno.WebBrowser1()->url().resolved(QUrl(QStringLiteral("parcela,") + P.id)));
    ASSERT_TRUE(Okno.acZobrazitMapuCUZK->isEnabled());
    Okno.acZobrazitMapuCUZK->trigger();
    ASSERT_EQ(Spoustec.opened.size(), 1);
    EXPECT_EQ(Spoustec.opened.at(0).toString(QUrl::FullyEncoded),
              QStringLiteral(
                  "https://sgi.nahlizenidokn.cuzk.cz/marushka/default.aspx?themeid=3&&MarQueryId=2EDA9E08"
                  "&MarQParam0=%1&MarQParamCount=1&MarWindowName=Marushka")
                  .arg(P.id));
    Okno.acZobrazitInfoCUZK->trigger();
    ASSERT_EQ(Spoustec.opened.size(), 2);
    EXPECT_EQ(Spoustec.opened.at(1).toString(QUrl::FullyEncoded),
              QStringLiteral("https://nahlizenidokn.cuzk.cz/ZobrazObjekt.aspx?typ=parcela&id=%1").arg(P.id));
    // Both addresses were opened through the desktop and no browser program was started directly.
    EXPECT_TRUE(Spoustec.started.isEmpty());
    EXPECT_TRUE(Odpovedi.asked().isEmpty());
}

// Prints to a PDF and reads the text back, which shows that the page's content was printed and not
// just that a file exists.
TEST_F(Prohlizec, PrintingGivesThePageOnPaper)
{
    platform::ScriptedResponder Odpovedi;
    TDMRODODuze Modul;
    TISKNWndManager Spravce;
    TRODODuzeMainForm* Otevrene = nullptr;
    ASSERT_NO_FATAL_FAILURE(OtevriOkno(Modul, Spravce, Otevrene));
    TRODODuzeMainForm& Okno = *Otevrene;
    const ParcelaSBudovou P = NajdiParceluSBudovou();
    ASSERT_TRUE(Okno.ZpracujOdkaz(QStringLiteral("parcela,") + P.id));
    ASSERT_TRUE(CekejNaStranku(Okno, 1));

    QTemporaryDir Slozka;
    const QString Pdf = Slozka.filePath(QStringLiteral("tisk.pdf"));
    // Takes the place of the print dialog: it directs the printer to a file and returns true, as
    // if the user had confirmed.
    Okno.DialogTisku = [&](QPrinter& Tiskarna) {
        Tiskarna.setOutputFormat(QPrinter::PdfFormat);
        Tiskarna.setOutputFileName(Pdf);
        return true;
    };
    // Two flags, so that a print that ended badly is told apart from one that did not end.
    bool Hotovo = false;
    bool Uspech = false;
    // Connected before the action is triggered, so the signal cannot be missed.
    QObject::connect(&Okno, &TRODODuzeMainForm::TiskDokoncen, [&](bool U) {
        Hotovo = true;
        Uspech = U;
    });
    Okno.acTisk->trigger();
    ASSERT_TRUE(Cekej([&] { return Hotovo; }));
    EXPECT_TRUE(Uspech) << QFileInfo(Pdf).size();
    QProcess Text;
    Text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Pdf, QStringLiteral("-")});
    // Also fails when pdftotext cannot be started, so the tool must be installed where the test
    // runs.
    ASSERT_TRUE(Text.waitForFinished(30000));
    // Read after the process has ended, so the text is complete.
    const QString Obsah = QString::fromUtf8(Text.readAllStandardOutput());
    EXPECT_TRUE(Obsah.contains(QStringLiteral("Parcela KN"), Qt::CaseInsensitive))
        << Obsah.left(500).toStdString();
    EXPECT_TRUE(Obsah.contains(QStringLiteral("List vlastnictví"))) << Obsah.left(500).toStdString();
    EXPECT_TRUE(Odpovedi.asked().isEmpty());
}

} // namespace
