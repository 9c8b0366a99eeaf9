// The input window's imports of the sibling program's ".zgp" and ".zpx" files: the question
// before the parcels, a file that cannot be read, the descriptive field, the command and the
// button with their dialogs, the command line, and the import server reached through a real
// local socket. Questions are answered by a script, file names by a scripted chooser.

#include "app/AutCBox.h"
#include "app/Formulare.h"
#include "app/PapiroveFormulare.h"
#include "app/VolbaSouboru.h"
#include "app/fKvz.h"
#include "app/fVstData.h"
#include "document/ImportZGP.h"
#include "document/NovParc.h"
#include "document/PuvParc.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "document/Tabulky.h"
#include "document/ZarnGP.h"
#include "document/ui/BrowseGrid.h"
#include "document/ui/VolbaKU.h"
#include "platform/AnsiCodePage.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/Peer.h"
#include "platform/SettingsStore.h"
#include "results/ui/fZadost11.h"

#include "../document/GeneratorZarn.h"
#include "TestOkna.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <limits>

using platform::MessageButton;
using testsupport::writeAll;

namespace {

// The tests drive the real input window and then compare what it shows with the shared document
// behind it, GlobSoubor and the flag DataZmenena. Generated files are written to a temporary
// folder and reach the window by a direct call, a menu command, a button, the command line or a
// macro over a socket. The fixture resets the shared document before and after each test, because
// it outlives the windows. A test that expects a question or a dialog creates its scripted
// responder or chooser before it starts the import. The socket tests must also run the event loop
// themselves before they can see a result.
const QString OtazkaVymazat = QStringLiteral("Vymazat stávající údaje před načtením nových?");

// Lets the program run until the condition holds; false when it did not within a few seconds.
bool Dockej(const std::function<bool()>& Podminka)
{
    const QDeadlineTimer konec(5000);
    // The condition is tested before the clock, so one that already holds returns true without
    // running any events.
    while (!Podminka()) {
        if (konec.hasExpired()) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents returns at once when nothing is pending, so the pause keeps the loop from
        // spinning while the socket delivers.
        QThread::msleep(5);
    }
    return true;
}

TGParcela Parcela(std::int32_t Kmen, std::int32_t Vymera)
{
    TGParcela p;
    p.ParcelaKN = true;
    p.Kmenove_Cislo_Par = Kmen;
    p.Vymera_Parcely = Vymera;
    return p;
}

// A ".zpx" of the job 2024 in proceeding "PM-77/2024", with the reserved ZPMZ numbers given.
QByteArray Rizeni(const std::vector<TRezervovaneZPMZ>& Zpmz)
{
    generator::TTextyPM texty;
    texty.CisloRizeni = "PM-77/2024";
    // With {610372, 123} reserved, the tests expect the area 610372 and the plan number
    // "123-2024"; with an empty list the plan number ends up empty.
    texty.CisloZakazky = "2024";
    return generator::zpx("RPM001", texty, "ZPX002", {}, Zpmz, {}, {}).data;
}

class VstDataImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT here makes the framework skip the test body, but TearDown still runs.
        ASSERT_TRUE(slozka.isValid());
        // Otherwise closing the last window in one test could ask the application, which all tests
        // share, to quit.
        QApplication::setQuitOnLastWindowClosed(false);
        // The shared document is reset before Vytvor builds the windows, so that they start
        // without rows from an earlier test.
        InicializujSdilene();
        platform::UserRegistry::instance().eraseKey(QString());
        Formulare.Vytvor(PoradiFormularu());
        ASSERT_NE(MainForm, nullptr);
        ASSERT_NE(VstData, nullptr);
        MainForm->show();
        Vyrid();
        // The chooser of cadastral areas takes the number and names the area.
        NastavVolbuKU({{},
                       [this](TAutComboBox*, TAutComboBox* AOkres, TAutComboBox* AObec, TAutComboBox* AKU,
                              TAutComboBox*, QLineEdit* AcKU, bool Automaticky) {
                           // The list shows whether the chooser was asked, how often and with
                           // which number. A null number field is recorded as an empty text.
                           VolbyKU.append(AcKU ? AcKU->text() : QString());
                           EXPECT_TRUE(Automaticky);
                           AOkres->setEditText(QStringLiteral("Brno-město"));
                           AObec->setEditText(QStringLiteral("Brno"));
                           AKU->setEditText(QStringLiteral("Veveří"));
                           return true;
                       }});
    }
    void TearDown() override
    {
        // The installed function captures this fixture, so it must be removed before the fixture
        // is destroyed.
        NastavVolbuKU({});
        platform::UserRegistry::instance().eraseKey(QString());
        InicializujSdilene();
    }

    QString Soubor(const QString& Jmeno, const QByteArray& Data) const
    {
        // The name may contain a subfolder, which the caller has to create first.
        const QString cesta = slozka.filePath(Jmeno);
        // An EXPECT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(writeAll(cesta, Data));
        return cesta;
    }
    // Two existing parcels and a new one.
    QString ZGP(const QString& Jmeno = QStringLiteral("plan.zgp")) const
    {
        // The areas balance: the existing parcels 500 + 300 give the new parcel's 800.
        return Soubor(
            Jmeno, generator::zgp(5, 997, {Parcela(45, 500), Parcela(46, 300)}, {Parcela(45, 800)}, {}, {}));
    }
    void Radky(int Pocet)
    {
        for (int i = 0; i < Pocet; ++i) {
            auto* r = new TPuvParc;
            // The numbers run 900, 901 and so on, so these rows cannot be confused with 45 and 46
            // from the generated file.
            r->Data.pc = QString::number(900 + i);
            GlobSoubor->ColPuvParc->PridejDisp(r);
        }
        GlobSoubor->ColPuvParc->Modifikace();
    }
    static QStringList Puvodni()
    {
        // The list keeps the order of the rows, so comparing it also checks where imported rows
        // were placed.
        QStringList c;
        for (const TAbstractRadka* r : GlobSoubor->ColPuvParc->Radky())
            c << r->VratParcCis();
        return c;
    }
    // The tests wait on this as the sign that a ".zpx" import took place, which works as long as
    // the plan number was empty beforehand.
    static bool Vyplneno() { return !VstData->CisloPlanu->text().isEmpty(); }

    // Members are destroyed in reverse order, so the folder and the launcher outlive Formulare.
    QTemporaryDir slozka;
    platform::RecordingLauncher Launcher; // nothing reaches the desktop
    TFormulareAplikace Formulare;
    QStringList VolbyKU;
};

} // namespace

// ---------------------------------------------------------------- ".zgp"

TEST_F(VstDataImport, ParcelFileAsksBeforeAddingToRowsAndYesReplacesThem)
{
    const QString soubor = ZGP();
    struct
    {
        MessageButton odpoved;
        // The order matters: after No, the rows of the file stand before the row 900 that was
        // already there.
        QStringList puvodni;
        // The expected number of new parcels. They start at none, so Cancel must leave 0.
        int novych;
    } const pripady[] = {
        {MessageButton::Yes, {"45", "46"}, 1},
        {MessageButton::No, {"45", "46", "900"}, 1},
        {MessageButton::Cancel, {"900"}, 0},
    };
    for (const auto& c : pripady) {
        // The cases share one window and one document, so each starts by clearing what the
        // previous one imported. A single row is enough to bring up the question.
        GlobSoubor->VymazUdaje();
        Radky(1);
        // Cleared after the row is added, so that a set flag at the end can come only from the
        // import.
        DataZmenena = false;
        platform::ScriptedResponder odpovedi({c.odpoved});
        VstData->ImportZGP(soubor);
        // An ASSERT, because front() must not be called on an empty list.
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked().front().caption, QStringLiteral("Dotaz"));
        EXPECT_EQ(odpovedi.asked().front().text, OtazkaVymazat);
        EXPECT_EQ(odpovedi.asked().front().icon, platform::MessageIcon::Question);
        EXPECT_EQ(odpovedi.asked().front().buttons,
                  MessageButton::Yes | MessageButton::No | MessageButton::Cancel);
        EXPECT_EQ(Puvodni(), c.puvodni);
        EXPECT_EQ(GlobSoubor->ColNovParc->Count(), c.novych);
        // Yes and No both change the document; Cancel must not mark it as modified.
        EXPECT_EQ(DataZmenena, c.odpoved != MessageButton::Cancel);
        // The rows show in the grids of the parcel page, below the heading row.
        EXPECT_EQ(VstData->AktualniStrana(), TVstData::StranaParcely);
        // After No, for example, three parcels and the heading make 4 rows.
        EXPECT_EQ(VstData->GridPuvParc->model()->rowCount(), c.puvodni.size() + 1);
    }
}

TEST_F(VstDataImport, ParcelFileIntoEmptyTablesAsksNothing)
{
    // No answer is scripted; the responder is here to record a question that should not come.
    platform::ScriptedResponder odpovedi;
    VstData->ImportZGP(ZGP());
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    EXPECT_EQ(Puvodni(), (QStringList{"45", "46"}));
}

TEST_F(VstDataImport, UnreadableParcelFileAfterYesKeepsTheTables)
{
    // A later version of the format, a file that is none at all, and a part whose area is no number.
    QByteArray novejsi = generator::zgp(5, 997, {Parcela(45, 500)}, {}, {}, {});
    // The new mark is as long as the six bytes it replaces, so the rest of the file keeps its
    // place.
    novejsi.replace(0, 6, "ZGP006");
    generator::TDilSOznacenim nan;
    nan.dil.Vymera_Dilu = std::numeric_limits<double>::quiet_NaN();
    nan.oznaceni = "a";
    const QByteArray poskozeny = generator::zgp(5, 997, {Parcela(45, 500)}, {Parcela(45, 500)}, {}, {nan});
    for (const QString& soubor :
         {Soubor(QStringLiteral("novejsi.zgp"), novejsi), Soubor(QStringLiteral("jiny.zgp"), "nic"),
          Soubor(QStringLiteral("nan.zgp"), poskozeny)}) {
        // The expected message comes from reading the same file directly, so the test checks that
        // the window passes it on without repeating its wording.
        TZarnGP zkouska;
        TCteniZarn cteni = zkouska.LoadFromFile(soubor);
        // A file can load and still be refused by the content check, which is run only after a
        // successful load.
        if (cteni.Uspech()) cteni = KontrolaZGP(zkouska, soubor);
        const QString zprava = cteni.Zprava;
        ASSERT_FALSE(zprava.isEmpty());
        GlobSoubor->VymazUdaje();
        Radky(2);
        // The single answer is for the question about the rows; the error message that follows
        // needs none of its own.
        platform::ScriptedResponder odpovedi({MessageButton::Yes});
        VstData->ImportZGP(soubor);
        ASSERT_EQ(odpovedi.asked().size(), 2);
        EXPECT_EQ(odpovedi.asked().at(1).caption, QStringLiteral("Chyba"));
        EXPECT_EQ(odpovedi.asked().at(1).text, zprava);
        // The user agreed to clear the tables, yet both rows survive: a refused file must not cost
        // the user the existing data.
        EXPECT_EQ(Puvodni(), (QStringList{"900", "901"}));
    }
}

TEST_F(VstDataImport, ParcelCommandOpensTheDialogOnTheParcelFilterInTheJobsFolder)
{
    QAction* akce = VstData->Akce.ImportZarnZGP;
    EXPECT_TRUE(akce->isEnabled());
    EXPECT_EQ(akce->text(), QStringLiteral("Zarn &ISKN *.zgp"));
    GlobSoubor->Dir = slozka.path() + QLatin1Char('/');
    // The answers are used in order: the empty name acts as a cancelled dialog, the second one
    // chooses the file.
    TSkriptovanaVolbaSouboru volba({QString(), ZGP()});
    akce->trigger();
    // The cancelled dialog must not import anything. The second trigger then shows that the
    // command still works.
    EXPECT_EQ(GlobSoubor->ColPuvParc->Count(), 0);
    akce->trigger();
    ASSERT_EQ(volba.Dotazy().size(), 2);
    const TDotazNaSoubor& d = volba.Dotazy().front();
    EXPECT_EQ(d.Druh, TDotazNaSoubor::TDruh::Otevrit);
    EXPECT_EQ(d.Titulek, QStringLiteral("Otevření souboru s daty"));
    ASSERT_EQ(d.Filtry.size(), 3);
    // IndexFiltru counts from 1, the list from 0.
    EXPECT_EQ(d.Filtry.at(d.IndexFiltru - 1), QStringLiteral("Soubory Zarn ISKN (*.zgp)"));
    EXPECT_EQ(d.Slozka, GlobSoubor->Dir);
    EXPECT_EQ(Puvodni(), (QStringList{"45", "46"}));
}

// ---------------------------------------------------------------- ".zpx"

TEST_F(VstDataImport, ProceedingFileFillsThePlanAndTheAreaFromItsReservedNumber)
{
    // The proceeding number goes into the request window, so that window has to exist before the
    // import.
    SpustZadost();
    ASSERT_NE(Zadost11, nullptr);
    // The import starts from another page and from foreign values, so that the change of page and
    // the overwriting can be seen.
    VstData->UkazStranu(TVstData::StranaParcely);
    VstData->Okres->setEditText(QStringLiteral("Jiný"));
    VstData->CisloPlanu->setText(QStringLiteral("1-2000"));
    VstData->ImportZPX(Soubor(QStringLiteral("rizeni.zpx"), Rizeni({{610372, 123}})));
    EXPECT_EQ(VstData->AktualniStrana(), TVstData::StranaPopPol);
    // The chooser is asked exactly once, with the area number of the reserved ZPMZ.
    EXPECT_EQ(VolbyKU, QStringList{"610372"});
    EXPECT_EQ(VstData->CisloKU->text(), QStringLiteral("610372"));
    EXPECT_EQ(VstData->Okres->currentText(), QStringLiteral("Brno-město"));
    EXPECT_EQ(VstData->Obec->currentText(), QStringLiteral("Brno"));
    EXPECT_EQ(VstData->KatUzemi->currentText(), QStringLiteral("Veveří"));
    EXPECT_EQ(VstData->CisloPlanu->text(), QStringLiteral("123-2024"));
    // The prefix is dropped: "PM-77/2024" in the file becomes "77/2024" in the field.
    EXPECT_EQ(Zadost11->CisloPM->text(), QStringLiteral("77/2024"));
    Zadost11->Modifikovano = false;
}

TEST_F(VstDataImport, ProceedingFileWithoutReservedNumbersEmptiesTheAreaAndKeepsItsNumber)
{
    // All fields get old values first, so that the test can tell a cleared field from one that was
    // never filled.
    VstData->CisloKU->setText(QStringLiteral("600001"));
    VstData->Okres->setEditText(QStringLiteral("Jiný"));
    VstData->Obec->setEditText(QStringLiteral("Jiná"));
    VstData->KatUzemi->setEditText(QStringLiteral("Jiné"));
    VstData->CisloPlanu->setText(QStringLiteral("1-2000"));
    VstData->ImportZPX(Soubor(QStringLiteral("bez.zpx"), Rizeni({})));
    // Without a reserved number there is nothing to look up, so the chooser is not called and the
    // names are emptied by the import itself.
    EXPECT_TRUE(VolbyKU.isEmpty());
    EXPECT_EQ(VstData->CisloKU->text(), QStringLiteral("600001"));
    for (TAutComboBox* c : {VstData->Okres, VstData->Obec, VstData->KatUzemi})
        EXPECT_TRUE(c->currentText().isEmpty()) << qPrintable(c->objectName());
    EXPECT_TRUE(VstData->CisloPlanu->text().isEmpty());
}

TEST_F(VstDataImport, ProceedingButtonOpensItsDialogInTheJobsFolder)
{
    QPushButton* tlacitko = VstData->btImportZPX;
    EXPECT_TRUE(tlacitko->isEnabled());
    GlobSoubor->Dir = slozka.path() + QLatin1Char('/');
    TSkriptovanaVolbaSouboru volba({Soubor(QStringLiteral("rizeni.zpx"), Rizeni({{610372, 123}}))});
    tlacitko->click();
    ASSERT_EQ(volba.Dotazy().size(), 1);
    // The blank at the end belongs to the expected title.
    EXPECT_EQ(volba.Dotazy().front().Titulek, QStringLiteral("Import údajů ze souboru "));
    EXPECT_EQ(volba.Dotazy().front().Filtry, QStringList{QStringLiteral("*.zpx (*.zpx)")});
    EXPECT_EQ(volba.Dotazy().front().Slozka, GlobSoubor->Dir);
    EXPECT_EQ(VstData->CisloPlanu->text(), QStringLiteral("123-2024"));
}

TEST_F(VstDataImport, CommandLineImportsParcelAndProceedingFiles)
{
    // Both files come in one list and each must reach its own import. The parcel tables are still
    // empty, so no question interrupts the processing.
    MainForm->PrikazovaRadka().Zpracuj(
        {ZGP(), Soubor(QStringLiteral("rizeni.zpx"), Rizeni({{610372, 123}}))});
    EXPECT_EQ(Puvodni(), (QStringList{"45", "46"}));
    EXPECT_EQ(VstData->CisloPlanu->text(), QStringLiteral("123-2024"));
}

// ---------------------------------------------------------------- the import server

class ServerImportu : public VstDataImport
{
protected:
    void SetUp() override
    {
        // The windows must exist before the link is opened, because the import server is a child
        // of VstData.
        VstDataImport::SetUp();
        ASSERT_TRUE(Spojeni.connect(QCoreApplication::applicationName(), QStringLiteral("DdeServerConv1")))
            << qPrintable(Spojeni.errorString());
    }
    // Sends the macro and lets the program take it (or close the link on it).
    // Nothing to send only lets the program run.
    void Posli(const QByteArray& Makro)
    {
        if (!Makro.isEmpty()) {
            ASSERT_TRUE(Spojeni.execute(Makro)) << qPrintable(Spojeni.errorString());
        }
        // A fixed number of passes, at least 100 ms in all, serves the tests where nothing is
        // expected to happen and so no condition can be awaited.
        for (int i = 0; i < 20; ++i) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
    }
    // As a member of the derived class it is destroyed before the windows' owner in the base
    // class.
    platform::PeerLink Spojeni;
};

TEST_F(ServerImportu, ProceedingMacroFillsTheDescriptiveField)
{
    // The sibling program sends its code page; the folder's name needs it.
    QDir(slozka.path()).mkdir(QStringLiteral("měření"));
    const QString soubor = Soubor(QStringLiteral("měření/rizeni.zpx"), Rizeni({{610372, 123}}));
    platform::ScriptedResponder odpovedi;
    // The path follows the macro's name without a separator, and the line end must not become part
    // of it.
    Posli("ImportZPX" + platform::toAnsi(soubor) + "\r\n");
    // The macro arrives through the event loop, so the result has to be awaited.
    ASSERT_TRUE(Dockej(&Vyplneno));
    EXPECT_EQ(VstData->CisloPlanu->text(), QStringLiteral("123-2024"));
    EXPECT_EQ(VstData->AktualniStrana(), TVstData::StranaPopPol);
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

TEST_F(ServerImportu, ParcelMacroImportsTheParcels)
{
    platform::ScriptedResponder odpovedi;
    Posli("ImportZGP" + platform::toAnsi(ZGP()));
    // The count starts at 0 and the file holds two existing parcels, so 2 means that they have
    // arrived.
    ASSERT_TRUE(Dockej([] { return GlobSoubor->ColPuvParc->Count() == 2; }));
    EXPECT_EQ(Puvodni(), (QStringList{"45", "46"}));
}

TEST_F(ServerImportu, OtherLetterCaseMissingFileAndForeignMacroChangeNothing)
{
    // This file exists and is valid, so a macro name accepted too loosely would show up as a
    // filled plan number.
    const QByteArray soubor = platform::toAnsi(Soubor(QStringLiteral("rizeni.zpx"), Rizeni({{610372, 123}})));
    const QString chybi = slozka.filePath(QStringLiteral("chybi.zpx"));
    struct
    {
        QByteArray makro;
        // The messages expected, none for an unknown name. In the last case the blank after the
        // name stays with the path, which gives two blanks after "Soubor".
        QStringList zpravy;
    } const pripady[] = {
        {"importzpx" + soubor, {}},
        {"IMPORTZPX" + soubor, {}},
        {"Otevri" + soubor, {}},
        {"ImportZPX" + platform::toAnsi(chybi),
         {QStringLiteral("Soubor ") + chybi + QStringLiteral(" nenalezen.")}},
        // A folder is no file, and the rest is taken as it stands, blanks included.
        {"ImportZPX" + platform::toAnsi(slozka.path()),
         {QStringLiteral("Soubor ") + slozka.path() + QStringLiteral(" nenalezen.")}},
        {"ImportZPX " + soubor,
         {QStringLiteral("Soubor  ") + QString::fromLatin1(soubor) + QStringLiteral(" nenalezen.")}},
    };
    for (const auto& c : pripady) {
        // A new responder for each case, so that messages do not carry over.
        platform::ScriptedResponder odpovedi;
        // The server closes a link that sent a foreign macro.
        if (!Spojeni.isLinked()) {
            ASSERT_TRUE(
                Spojeni.connect(QCoreApplication::applicationName(), QStringLiteral("DdeServerConv1")));
        }
        Posli(c.makro);
        QStringList zpravy;
        for (const platform::Message& m : odpovedi.asked()) {
            zpravy << m.text;
            EXPECT_EQ(m.caption, QStringLiteral("KATIMOR"));
            EXPECT_EQ(m.icon, platform::MessageIcon::None);
        }
        EXPECT_EQ(zpravy, c.zpravy) << c.makro.constData();
        // The window is shared by all cases, so a plan number filled by any of them would stay
        // visible here.
        EXPECT_TRUE(VstData->CisloPlanu->text().isEmpty()) << c.makro.constData();
    }
}

// Answers once, after letting the program run until the import server has taken a macro.
class TOdpovedPoMakru : public platform::MessageResponder
{
public:
    TOdpovedPoMakru(std::function<void()> BehemOtazky) : m_BehemOtazky(std::move(BehemOtazky))
    {
        // The previous responder is saved before this one takes its place, and the destructor puts
        // it back. Such objects must therefore be destroyed in the reverse order of their
        // creation.
        m_Predchozi = platform::messageResponder();
        platform::setMessageResponder(this);
    }
    ~TOdpovedPoMakru() override { platform::setMessageResponder(m_Predchozi); }
    // A copy would put the previous responder back a second time, while the registered pointer
    // still led to the first object.
    TOdpovedPoMakru(const TOdpovedPoMakru&) = delete;
    TOdpovedPoMakru& operator=(const TOdpovedPoMakru&) = delete;

    MessageButton answer(const platform::Message& Zprava) override
    {
        // The text is recorded before events run, so a question opened meanwhile would come after
        // it in the list.
        Otazky.append(Zprava.text);
        m_BehemOtazky();
        return MessageButton::Ok;
    }
    QStringList Otazky;

private:
    std::function<void()> m_BehemOtazky;
    platform::MessageResponder* m_Predchozi = nullptr;
};

TEST_F(ServerImportu, MacroSentWhileAQuestionIsOpenRunsOnlyAfterItsAnswer)
{
    const QByteArray soubor = platform::toAnsi(Soubor(QStringLiteral("rizeni.zpx"), Rizeni({{610372, 123}})));
    // Starts as true, so that the check below also fails if the question is never answered through
    // the callback.
    bool vyplnenoBehemOtazky = true;
    // The server's list of received macros tells a macro that is waiting from one that has not
    // arrived yet.
    const auto* server = VstData->findChild<platform::PeerServer*>();
    ASSERT_NE(server, nullptr);
    TOdpovedPoMakru odpoved([&] {
        Posli("ImportZPX" + soubor);
        // The macro has arrived and had many chances to run.
        EXPECT_TRUE(Dockej([server] { return server->received().size() == 1; }));
        // Arrival alone proves little, so the loop runs once more to give the macro time to start
        // too early.
        Posli({});
        vyplnenoBehemOtazky = Vyplneno();
    });
    // The call returns after the callback has finished, so the macro is sent and received entirely
    // within the open question.
    platform::ask({QStringLiteral("Dotaz"), QStringLiteral("Otázka"), platform::MessageIcon::Question,
                   MessageButton::Ok});
    EXPECT_FALSE(vyplnenoBehemOtazky);
    // With the question answered, the macro that was held back must run without being sent again.
    EXPECT_TRUE(Dockej(&Vyplneno));
    EXPECT_EQ(VstData->CisloPlanu->text(), QStringLiteral("123-2024"));
    EXPECT_EQ(odpoved.Otazky, QStringList{"Otázka"});
}
