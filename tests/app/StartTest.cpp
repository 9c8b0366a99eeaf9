// Start-up: the creation list of the forms, the exception hook, the command line and the help.

#include "app/Aplikace.h"
#include "app/Formulare.h"
#include "app/PrikazovaRadka.h"
#include "app/SlozkaDialogu.h"
#include "app/fKvz.h"
#include "document/HromadnaEditace.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "document/StahniSoubor.h"
#include "lookups/dmKU.h"
#include "lookups/ui/fISKN3.h"
#include "lookups/ui/fNastaveniObecne.h"
#include "lookups/ui/fVyber.h"
#include "platform/BusyBox.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/Napoveda.h"
#include "results/ui/fSezOver.h"

#include "QtTisk.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <stdexcept>

using platform::MessageButton;
using platform::MessageIcon;

// ---------------------------------------------------------------- creation list

TEST(Formulare, TheListHoldsTheFortyFiveFormsInTheirOrder)
{
    // The order is part of the contract, because the forms are created from first to last and
    // freed the other way round. A form added to the program's list must be entered here at the
    // same position.
    const QStringList ocekavane = {"TMainForm",
                                   "TNastavPRG",
                                   "TFormNastaveniObecne",
                                   "TInfOkno",
                                   "TOdchyl",
                                   "TPruvod",
                                   "TParVysl",
                                   "TFormKN_CUZK",
                                   "TDataModule1",
                                   "TDM3",
                                   "TVysledky",
                                   "TVstData",
                                   "TedPuvParc",
                                   "TedNovParc",
                                   "TedSouParc",
                                   "TedDilParc",
                                   "TedPozParc",
                                   "TedDilPozParc",
                                   "TedNabyvatel",
                                   "TNahled",
                                   "TExportdlg",
                                   "TPametTextu",
                                   "TfParam",
                                   "THlaseni",
                                   "TZadPar",
                                   "TOprTXT",
                                   "TPuvNovDotaz",
                                   "TPlanimetr",
                                   "TTypStavby",
                                   "TDruhy",
                                   "TdmCiselnik",
                                   "TedNovParcVyber",
                                   "TedPuvParcVyber",
                                   "TedDilParcVyber",
                                   "TExpDXF",
                                   "TVytRazPar",
                                   "TFormInformace",
                                   "TAktualizace",
                                   "TDMctiVFK",
                                   "TFormTeplomerImportVFK",
                                   "TAboutBox",
                                   "TSezOver",
                                   "TFormISKN3",
                                   "TNastavZobrazeni",
                                   "TVyberKu"};
    QStringList nazvy;
    // Reads the names from the list without creating a form, so entries with no factory are
    // counted too.
    for (const TPolozkaFormulare& p : PoradiFormularu())
        nazvy.append(QString::fromLatin1(p.Nazev));
    EXPECT_EQ(nazvy, ocekavane);
}

namespace {

// Log of the forms' lives: "+A" when A is created, "-A" when it is destroyed. It is global because
// the factories take no arguments through which a test could hand them its own list.
QStringList g_zaznam;
// Pointers for finding an object by name; they own nothing, and an entry stays behind after its
// object has been deleted.
QHash<QString, QObject*> g_objekty;

// Makes a factory of the kind the creation list expects, one function for each name. The name is a
// template argument, which must be an array with static storage; a string literal is not allowed
// there, hence the arrays below.
template <const char* Nazev> std::unique_ptr<QObject> Zaznamenavajici()
{
    auto objekt = std::make_unique<QObject>();
    objekt->setObjectName(QLatin1String(Nazev));
    g_zaznam.append(QStringLiteral("+") + QLatin1String(Nazev));
    g_objekty.insert(QLatin1String(Nazev), objekt.get());
    // Qt emits destroyed from the object's destructor, so the log catches both a deletion by the
    // test and one by the list of forms.
    QObject::connect(objekt.get(), &QObject::destroyed,
                     [] { g_zaznam.append(QStringLiteral("-") + QLatin1String(Nazev)); });
    return objekt;
}

constexpr char A[] = "A";
constexpr char C[] = "C";
constexpr char D[] = "D";

} // namespace

TEST(Formulare, MissingFormsAreSkippedAndTheRestFreedInReverseOrder)
{
    // The log outlives a test, so it is emptied for the case that the tests are repeated in one
    // process.
    g_zaznam.clear();
    // An entry without a factory stands for a form that the program does not have; it must be left
    // out without disturbing its neighbours.
    const TPolozkaFormulare poradi[] = {
        {"A", &Zaznamenavajici<A>}, {"B", nullptr}, {"C", &Zaznamenavajici<C>}, {"D", &Zaznamenavajici<D>}};
    {
        TFormulareAplikace formulare;
        formulare.Vytvor(poradi);
        EXPECT_EQ(formulare.Vytvorene(), QStringList({"A", "C", "D"}));
        // A form that Qt frees by itself is not freed again.
        delete g_objekty.value(QStringLiteral("C"));
    }
    // The trace: A, C and D are created and B is skipped; the explicit delete removes C; the end
    // of the block then frees D and A, from last to first, without touching C again.
    EXPECT_EQ(g_zaznam, QStringList({"+A", "+C", "+D", "-C", "-D", "-A"}));
}

// Builds the real forms and checks the connections between them, then checks that those
// connections are gone once the forms are. The main window is first in the list and, with freeing
// in reverse order, goes last.
TEST(Formulare, TheProgramCreatesItsMainWindowAndFreesItLast)
{
    InicializujSdilene();
    platform::RecordingLauncher launcher;
    {
        TFormulareAplikace formulare;
        formulare.Vytvor(PoradiFormularu());
        // Three names fewer than in the full list: TFormInformace, TDMctiVFK and
        // TFormTeplomerImportVFK are not created. When one of them gets a factory, it has to be
        // added here at its place in the order.
        EXPECT_EQ(formulare.Vytvorene(), QStringList({"TMainForm",
                                                      "TNastavPRG",
                                                      "TFormNastaveniObecne",
                                                      "TInfOkno",
                                                      "TOdchyl",
                                                      "TPruvod",
                                                      "TParVysl",
                                                      "TFormKN_CUZK",
                                                      "TDataModule1",
                                                      "TDM3",
                                                      "TVysledky",
                                                      "TVstData",
                                                      "TedPuvParc",
                                                      "TedNovParc",
                                                      "TedSouParc",
                                                      "TedDilParc",
                                                      "TedPozParc",
                                                      "TedDilPozParc",
                                                      "TedNabyvatel",
                                                      "TNahled",
                                                      "TExportdlg",
                                                      "TPametTextu",
                                                      "TfParam",
                                                      "THlaseni",
                                                      "TZadPar",
                                                      "TOprTXT",
                                                      "TPuvNovDotaz",
                                                      "TPlanimetr",
                                                      "TTypStavby",
                                                      "TDruhy",
                                                      "TdmCiselnik",
                                                      "TedNovParcVyber",
                                                      "TedPuvParcVyber",
                                                      "TedDilParcVyber",
                                                      "TExpDXF",
                                                      "TVytRazPar",
                                                      "TAktualizace",
                                                      "TAboutBox",
                                                      "TSezOver",
                                                      "TFormISKN3",
                                                      "TNastavZobrazeni",
                                                      "TVyberKu"}));
        ASSERT_NE(MainForm, nullptr);
        EXPECT_NE(GlobSoubor, nullptr);
        // The busy box is the program's own window, which the logic reaches through its interface.
        auto* hlaseni = dynamic_cast<QWidget*>(platform::busyBox());
        ASSERT_NE(hlaseni, nullptr);
        EXPECT_EQ(hlaseni->metaObject()->className(), QByteArray("THlaseni"));
        EXPECT_TRUE(hlaseni->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        {
            // The guard shows the box with its text as the title and hides it at the end of this
            // block, which is why the two visibility checks lie on either side of the brace.
            const platform::BusyGuard zprava(QStringLiteral("Probíhá otevírání databáze..."));
            EXPECT_TRUE(hlaseni->isVisible());
            EXPECT_EQ(hlaseni->windowTitle(), QStringLiteral("Probíhá otevírání databáze..."));
        }
        EXPECT_FALSE(hlaseni->isVisible());
        // The downloads take their proxy from the connection settings.
        ASSERT_NE(FormNastaveniObecne, nullptr);
        // Compares addresses: the source of the connection settings must be this very form, not
        // another object with equal values.
        EXPECT_EQ(ZdrojPripojeni(), FormNastaveniObecne);
        // The owners data module asks for files with the program's dialog; "ISKN..." shows the
        // parcel database window.
        ASSERT_NE(DM3, nullptr);
        // True when a callback has been set; the dialog itself is not opened here.
        EXPECT_TRUE(DM3->VyberSouboru);
        ASSERT_NE(FormISKN3, nullptr);
        EXPECT_TRUE(MainForm->ActionListKVZ.SpustISKN->isEnabled());
        EXPECT_TRUE(FormISKN3->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // The cadastral-area chooser on the code list, shown by the main window's tool.
        ASSERT_NE(dmCiselnik, nullptr);
        ASSERT_NE(VyberKu, nullptr);
        // The chooser must work on the shared code list module and not on one of its own.
        EXPECT_EQ(&VyberKu->Data(), dmCiselnik);
        EXPECT_TRUE(MainForm->ActionListKVZ.SeznamKU->isEnabled());
        // The verifiers' list that the input window picks from.
        ASSERT_NE(SezOver, nullptr);
        // The tables' bulk edit shows the program's bulk dialogs.
        EXPECT_TRUE(DialogyHromadneEditace().PuvParc);
        EXPECT_TRUE(DialogyHromadneEditace().NovParc);
        EXPECT_TRUE(DialogyHromadneEditace().DilParc);
    }
    // The block has ended and the forms are freed. Callbacks and global pointers that were still
    // set would lead the next test into destroyed objects, so each one is checked to be empty.
    EXPECT_FALSE(DialogyHromadneEditace().PuvParc);
    EXPECT_FALSE(DialogyHromadneEditace().NovParc);
    EXPECT_FALSE(DialogyHromadneEditace().DilParc);
    EXPECT_EQ(SezOver, nullptr);
    EXPECT_EQ(DM3, nullptr);
    EXPECT_EQ(FormISKN3, nullptr);
    EXPECT_EQ(VyberKu, nullptr);
    EXPECT_EQ(dmCiselnik, nullptr);
    EXPECT_EQ(platform::busyBox(), nullptr);
    EXPECT_EQ(MainForm, nullptr);
    EXPECT_EQ(GlobSoubor, nullptr);
    EXPECT_EQ(ZdrojPripojeni(), nullptr);
}

// ---------------------------------------------------------------- exception hook

namespace {

// Throws for one event type and accepts the next one, so a test can tell a failed delivery from a
// successful one on the same object.
class Vadny : public QObject
{
protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User) throw std::runtime_error("Soubor dat je poškozen.");
        // Returning true for this type makes sendEvent return true. QObject::event would not
        // recognise it and would return false, the same result as a failed delivery.
        return e->type() == QEvent::Type(QEvent::User + 1) || QObject::event(e);
    }
};

} // namespace

TEST(Aplikace, AnExceptionInAnEventIsShownAsChybaAndTheProgramGoesOn)
{
    // Catches the message boxes from here on, so the error message is recorded and does not wait
    // for a click.
    platform::ScriptedResponder odpovedi;
    Vadny objekt;
    QEvent chybna(QEvent::User);
    // Qt does not support exceptions passing through its event loop, so the wrapper has to stop
    // them here. It reports the event as not handled and shows the text of the exception.
    EXPECT_FALSE(DorucSOsetrenimVyjimek([&] { return QCoreApplication::sendEvent(&objekt, &chybna); }));
    ASSERT_EQ(odpovedi.asked().size(), 1);
    const platform::Message& zprava = odpovedi.asked().at(0);
    EXPECT_EQ(zprava.caption, QStringLiteral("Chyba"));
    EXPECT_EQ(zprava.icon, MessageIcon::Error);
    EXPECT_EQ(zprava.text, QStringLiteral("Soubor dat je poškozen."));
    EXPECT_EQ(zprava.buttons, platform::MessageButtons(MessageButton::Ok));

    // The next event is delivered as usual.
    QEvent dalsi(QEvent::Type(QEvent::User + 1));
    EXPECT_TRUE(DorucSOsetrenimVyjimek([&] { return QCoreApplication::sendEvent(&objekt, &dalsi); }));
    // Still the one message from before: the second delivery added none.
    EXPECT_EQ(odpovedi.asked().size(), 1);
}

// ---------------------------------------------------------------- command line

namespace {

// One command line with the handler calls it must cause, in order, and whether it moves the
// folders.
struct PripadRadky
{
    const char* popis;
    QStringList argumenty; // relative to the folder the program starts in; "%1" is the data folder
    QStringList ocekavane; // handler calls; "%1" stands for the data folder
    bool slozkaZmenena;    // the dialogs' folder and the current folder move to the data folder
};

} // namespace

TEST(PrikazovaRadka, EachArgumentInOrder)
{
    QTemporaryDir start;
    ASSERT_TRUE(start.isValid());
    // A folder with the name of a job file: the extension alone must not be enough to open
    // something.
    ASSERT_TRUE(QDir(start.path()).mkpath(QStringLiteral("data/slozka.kvz")));
    // The content does not matter, since the handlers in this test just note the path they are
    // given.
    for (const char* jmeno : {"zakazka.kvz", "ZADOST.ZAD", "poznamky.txt", "vysledky.vsl", "bez_pripony"})
        ASSERT_TRUE(
            testsupport::writeAll(start.filePath(QStringLiteral("data/") + QLatin1String(jmeno)), "x"));
    // Temporary folders may lie behind a symbolic link, so both sides of the comparisons use the
    // resolved path. It is taken after the folder was created, because a path that does not exist
    // resolves to an empty string.
    const QString data = QFileInfo(start.filePath(QStringLiteral("data"))).canonicalFilePath();

    // An existing file moves the folders even if no handler takes its extension, while a file that
    // does not exist, a folder or the open command leaves them alone. The two files in the last
    // case are given by full paths: after the first one the current folder is data, and a relative
    // data/zakazka.kvz would be looked for in data/data.
    const PripadRadky pripady[] = {
        {"job file", {"data/zakazka.kvz"}, {"kvz %1/zakazka.kvz"}, true},
        {"extension in capitals", {"data/ZADOST.ZAD"}, {"zad %1/ZADOST.ZAD"}, true},
        {"other extension: folder only", {"data/poznamky.txt"}, {}, true},
        {"extension nobody handles yet", {"data/vysledky.vsl"}, {}, true},
        {"no extension", {"data/bez_pripony"}, {}, true},
        {"missing file", {"data/chybi.kvz"}, {}, false},
        {"a folder is no file", {"data/slozka.kvz"}, {}, false},
        {"open command", {"/O"}, {"otevri"}, false},
        {"open command in small letters", {"/o"}, {"otevri"}, false},
        {"file then open command", {"data/zakazka.kvz", "/O"}, {"kvz %1/zakazka.kvz", "otevri"}, true},
        {"two files", {"%1/ZADOST.ZAD", "%1/zakazka.kvz"}, {"zad %1/ZADOST.ZAD", "kvz %1/zakazka.kvz"}, true},
    };

    const QString puvodni = QDir::currentPath();
    for (const PripadRadky& pripad : pripady) {
        SCOPED_TRACE(pripad.popis);
        // The previous case may have moved the current folder into data, so each case starts again
        // from the same place.
        ASSERT_TRUE(QDir::setCurrent(start.path()));
        NastavPocatecniSlozkuDialogu(QString());
        QStringList volani;
        TPrikazovaRadka radka;
        // Registered in small letters, yet ZADOST.ZAD has to reach the handler for .zad:
        // extensions are compared without regard to case.
        radka.RegistrujPriponu(QStringLiteral(".kvz"), [&](const QString& s) { volani << "kvz " + s; });
        radka.RegistrujPriponu(QStringLiteral(".zad"), [&](const QString& s) { volani << "zad " + s; });
        radka.RegistrujOtevreni([&] { volani << QStringLiteral("otevri"); });

        QStringList argumenty;
        for (const QString& a : pripad.argumenty)
            argumenty << QString(a).replace(QStringLiteral("%1"), data);
        radka.Zpracuj(argumenty);

        QStringList ocekavane;
        for (const QString& o : pripad.ocekavane)
            ocekavane << QString(o).replace(QStringLiteral("%1"), data);
        EXPECT_EQ(volani, ocekavane);
        // An empty folder resolves to an empty string, so cases that change nothing are compared
        // with an empty QString.
        EXPECT_EQ(QFileInfo(PocatecniSlozkaDialogu()).canonicalFilePath(),
                  pripad.slozkaZmenena ? data : QString());
        EXPECT_EQ(QDir::current().canonicalPath(),
                  pripad.slozkaZmenena ? data : QFileInfo(start.path()).canonicalFilePath());
    }
    // The current folder belongs to the whole process. It is moved back before the temporary
    // folder is removed, which on Windows fails for a folder still in use as the current one.
    QDir::setCurrent(puvodni);
    NastavPocatecniSlozkuDialogu(QString());
}

TEST(Start, QtsOwnDialogsSpeakCzech)
{
    ASSERT_TRUE(NactiCeskePrekladyQt());
    // translate returns the source text when it finds no translation, so the context and the
    // English text must match Qt's own exactly, including the ampersand.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Zrušit"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("Název &souboru:"));
}

// ---------------------------------------------------------------- help

TEST(Napoveda, OpensOnlyExistingTopicPagesInTheBrowser)
{
    QTemporaryDir slozka;
    // The folder holds just this one topic and no index.html, so asking for the contents must fail
    // as well.
    ASSERT_TRUE(testsupport::writeAll(slozka.filePath(QStringLiteral("Historievvojeverz.html")), "<p>x</p>"));
    const QString puvodni = platform::SlozkaNapovedy();
    platform::NastavSlozkuNapovedy(slozka.path());
    platform::RecordingLauncher launcher;

    EXPECT_TRUE(platform::ZobrazTemaNapovedy(QStringLiteral("Historievvojeverz")));
    EXPECT_FALSE(platform::ZobrazTemaNapovedy(QStringLiteral("NeniTakove")));
    EXPECT_FALSE(platform::ZobrazObsahNapovedy());
    // A name with a path in it gives false too, and the count below confirms that nothing was
    // opened for it.
    EXPECT_FALSE(platform::ZobrazTemaNapovedy(QStringLiteral("../Historievvojeverz")));
    // Of the four calls the first one alone reached the launcher.
    ASSERT_EQ(launcher.opened.size(), 1);
    EXPECT_EQ(launcher.opened.at(0),
              QUrl::fromLocalFile(
                  QFileInfo(slozka.filePath(QStringLiteral("Historievvojeverz.html"))).absoluteFilePath()));
    platform::NastavSlozkuNapovedy(puvodni);
}

TEST(Napoveda, WhenNothingOpensAPageOrAPdfTheUserHearsWhichFile)
{
    QTemporaryDir slozka;
    const QString stranka = slozka.filePath(QStringLiteral("index.html"));
    // The page exists, so the failure below comes from the launcher and not from the check for the
    // file.
    ASSERT_TRUE(testsupport::writeAll(stranka, "<p>x</p>"));
    const QString puvodni = platform::SlozkaNapovedy();
    platform::NastavSlozkuNapovedy(slozka.path());
    platform::RecordingLauncher launcher;
    launcher.succeed = false; // a desktop without an opener
    platform::ScriptedResponder odpovedi;

    EXPECT_FALSE(platform::ZobrazObsahNapovedy());
    // The PDF is not created. Opening fails in any case here, and the message must still name its
    // path.
    const QString pdf = slozka.filePath(QStringLiteral("Výpočet.pdf"));
    EXPECT_FALSE(platform::openAddressOrTell(QUrl::fromLocalFile(pdf)));
    ASSERT_EQ(odpovedi.asked().size(), 2);
    EXPECT_EQ(odpovedi.asked().at(0).caption, QStringLiteral("Varování"));
    // The message must give the full path, so that the user can open the file by hand.
    EXPECT_TRUE(odpovedi.asked().at(0).text.contains(QFileInfo(stranka).absoluteFilePath()));
    EXPECT_TRUE(odpovedi.asked().at(1).text.startsWith(QStringLiteral("Soubor ") + pdf));
    platform::NastavSlozkuNapovedy(puvodni);
}

TEST(Napoveda, TheShippedHelpHasItsContentsAndWhatIsNew)
{
    const QString puvodni = platform::SlozkaNapovedy();
    // The adjacent literals join into one path, which leads from the tests' source folder to the
    // help in the source tree, not to an installed copy.
    platform::NastavSlozkuNapovedy(QStringLiteral(KVZ_TEST_SOURCE_DIR "/../data/help"));
    platform::RecordingLauncher launcher;
    EXPECT_TRUE(platform::ZobrazObsahNapovedy());
    EXPECT_TRUE(platform::ZobrazTemaNapovedy(QStringLiteral("Historievvojeverz")));
    const QString novinky = QString::fromUtf8(
        testsupport::readAll(platform::StrankaNapovedy(QStringLiteral("Historievvojeverz"))));
    // The news page must mention the program's current version, so raising VerzeProgramu without
    // an entry in that page makes this test fail.
    EXPECT_TRUE(novinky.contains(QLatin1String(VerzeProgramu)));
    platform::NastavSlozkuNapovedy(puvodni);
}
