// The stake-out sketch's window offscreen: its parameter dialog, its file written byte for byte
// and read back, the defaults of new sketches, the imports, the proposed names, the printed page
// as PDF and DXF over its template, a missing template, and the window among the main window's
// children.

#include "CteniDXF.h"
#include "PopiskyOkna.h"
#include "TestSupport.h"
#include "VytRazZaznam.h"

#include "app/AutCBox.h"
#include "app/Formulare.h"
#include "app/PapiroveFormulare.h"
#include "app/VolbaSouboru.h"
#include "app/fKvz.h"
#include "app/fVstData.h"
#include "document/Nastaveni.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "document/ui/VolbaKU.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"
#include "results/Formular.h"
#include "results/KresbaDXF.h"
#include "results/PDFDokument.h"
#include "results/ui/VytRazGrafika.h"
#include "results/ui/fVytRaz.h"
#include "results/ui/fVytRazPar.h"
#include "results/ui/fZPMZ.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>

using platform::MessageButton;

namespace {

// Each test gets its own temporary folder as the working directory, so relative names such as
// NoName.vyt resolve there. The program path is set to the KVZ_PROGRAM_DIR folder, from which the
// form templates are loaded.
class VytRazOkno : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Slozka.isValid());
        InicializujSdilene();
        platform::UserRegistry::instance().eraseKey(QString());
        platform::UserRegistry::instance().flush();
        // The old program path and, below, the old working directory are remembered before they
        // are replaced, because TearDown puts both back for the tests that follow in the same
        // process.
        puvodniProgram = CestaProgramu;
        CestaProgramu = QStringLiteral(KVZ_PROGRAM_DIR "/");
        puvodniSlozka = QDir::currentPath();
        QDir::setCurrent(Slozka.path());
        // The PDF document and its file name are process-wide state; they are dropped here and
        // again in TearDown, so that one test's output cannot carry over into the next.
        ZrusPDF();
        PDFJmenoSouboru.clear();
    }
    // The members are destroyed after this method, so the working directory has already left the
    // temporary folder when QTemporaryDir removes it.
    void TearDown() override
    {
        ZrusPDF();
        PDFJmenoSouboru.clear();
        CestaProgramu = puvodniProgram;
        QDir::setCurrent(puvodniSlozka);
        InicializujSdilene();
    }
    // Decodes the name as UTF-8, which file names with diacritics such as "náčrt.vyt" need, and
    // places it in the temporary folder without creating anything.
    QString Soubor(const char* Jmeno) const { return Slozka.filePath(QString::fromUtf8(Jmeno)); }

    QTemporaryDir Slozka;
    QString puvodniProgram;
    QString puvodniSlozka;
};

// The filled sketch that several tests share. ZlatySoubor, the texts looked for in the PDF and DXF
// and the proposed PDF name all repeat its values, so a change of the record has to be carried
// into them.
TUdajeVytRaz Vyplnene()
{
    return ZaznamVytRaz();
}

// The sketch above as its file holds it: windows-1250, CR LF, the keys in their order.
const QByteArray ZlatySoubor = "[VytRaz]\r\n"
                               "Verze=1\r\n"
                               "ZpracovatelPoc=2\r\n"
                               "Zpracovatel0=GEO Brno s.r.o.\r\n"
                               "Zpracovatel1=K\xF8\xED\x9Eov\xE1 12\r\n"
                               "Okres=Brno-m\xECsto\r\n"
                               "Obec=Brno\r\n"
                               "KatUzemi=Veve\xF8\xED\r\n"
                               "Zakazka=45-7/2024\r\n"
                               "ListMapy=Brno 5-3/21\r\n"
                               "Vyhotovil=Jan Nov\xE1k\r\n"
                               "VyhotovilDne=3.4.2024\r\n"
                               "Overil=Ing. Petra Dvo\xF8\xE1kov\xE1\r\n"
                               "OverilDne=5.4.2024\r\n"
                               "HraniceOznaceny=kameny\r\n"
                               "OverilCislo=112/2024\r\n"
                               "CisloKU=610372\r\n"
                               "ZpracovatelLogo=\r\n"
                               "\r\n";

// Opens the settings anew on each call, so a test sees what was really stored. The fallback "?"
// tells a key that is missing from one stored with an empty value.
QString Ulozeno(const QString& Sekce, const QString& Klic)
{
    return OtevriNastaveni(QLatin1String(KlicNastaveni))->readString(Sekce, Klic, QStringLiteral("?"));
}

// The controls of the ZPMZ window that the sketch reads.
struct TPoleZPMZ
{
    // The order of these members matters: the import test fills the structure by position, and
    // swapping two strings would still compile.
    QString Zpracovatel, Obec, KatUzemi, Zakazka, ListMapy, Zameril, OverilDne, Overil, OverilCislo, CisloKU;
};

// Puts the values into the window's controls directly, the way a user's entries would stand there,
// since the import reads the ZPMZ window and not a file.
void Vypln(TZPMZ& Z, const TPoleZPMZ& P)
{
    Z.Zpracovatel->setPlainText(P.Zpracovatel);
    Z.Obec->setEditText(P.Obec);
    Z.KatUzemi->setEditText(P.KatUzemi);
    Z.Zakazka->setText(P.Zakazka);
    Z.ListMapy->setText(P.ListMapy);
    Z.Zameril->setEditText(P.Zameril);
    Z.OverilDne->setText(P.OverilDne);
    Z.Overil->setEditText(P.Overil);
    Z.OverilCislo->setText(P.OverilCislo);
    Z.CisloKU->setText(P.CisloKU);
}

} // namespace

// ---------------------------------------------------------------- parameters

TEST_F(VytRazOkno, TheParametersStartAtTheirDefaultsAndKeepWhatWasChanged)
{
    {
        // The inner block ends the life of this dialog. The second dialog below therefore has to
        // get its values from the settings store and not from the first object.
        TVytRazPar d;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Vytyčovací náčrt - parametry"));
        // The constructor publishes the dialog through the global VytRazPar, and the check after
        // the block shows that its destruction sets the pointer back to null.
        EXPECT_EQ(VytRazPar, &d);
        const QStringList p = Popisky(d);
        for (const char* t :
             {" Okraje ", " Druh písma ", "&Horní [mm]:", "&Levý [mm]:", "&Tloušťka čar [mm]: ",
              "Velikost &písma [mm]: ", "&Vykreslovat formulář", "&Formulář...", "&Data...", "&OK", "Storno"})
            EXPECT_TRUE(p.contains(QString::fromUtf8(t))) << t;
        const TParametryVytRaz P = d.Parametry();
        EXPECT_EQ(P.OkrajHorni, QStringLiteral("222"));
        EXPECT_EQ(P.OkrajLevy, QStringLiteral("11"));
        EXPECT_EQ(P.SirNorm, QStringLiteral("0.2"));
        EXPECT_EQ(P.VelPisma, QStringLiteral("2.5"));
        EXPECT_TRUE(P.VykrForm);
        EXPECT_EQ(d.OkrajHorni->maxLength(), 10);

        // Stands in for the font chooser. It changes the family alone and returns the rest of the
        // font it was given, which is why the font read back below must still be italic.
        d.VyberPisma = [](const QFont& f, QWidget*) {
            QFont Jiny = f;
            Jiny.setFamily(QStringLiteral("Liberation Mono"));
            return std::optional<QFont>(Jiny);
        };
        d.show();
        d.OkrajHorni->setText(QStringLiteral("200.5"));
        d.VelPisma->setText(QStringLiteral("3"));
        d.VykrForm->setChecked(false);
        // The button calls the replaced chooser for the data font; the font of the form is not
        // touched and stays Arial to the end of the test.
        d.ButtonData->click();
        d.reject(); // "Storno" keeps what was changed
        EXPECT_EQ(Ulozeno(QStringLiteral("VytRazPar"), QStringLiteral("OkrajHorni25")),
                  QStringLiteral("200.5"));
        // The left margin was not edited, yet it is stored as well: the dialog writes its
        // unchanged values too.
        EXPECT_EQ(Ulozeno(QStringLiteral("VytRazPar"), QStringLiteral("OkrajLevy25")), QStringLiteral("11"));
        EXPECT_EQ(Ulozeno(QStringLiteral("VytRazPar"), QStringLiteral("VelPisma")), QStringLiteral("3"));
        EXPECT_EQ(Ulozeno(QStringLiteral("VytRazPar"), QStringLiteral("VykrForm")), QStringLiteral("0"));
        EXPECT_EQ(Ulozeno(QStringLiteral("VytRazPar"), QStringLiteral("FUdajeName")),
                  QStringLiteral("Liberation Mono"));
    }
    EXPECT_EQ(VytRazPar, nullptr);
    TVytRazPar d;
    const TParametryVytRaz P = d.Parametry();
    EXPECT_EQ(P.OkrajHorni, QStringLiteral("200.5"));
    EXPECT_EQ(P.VelPisma, QStringLiteral("3"));
    EXPECT_FALSE(P.VykrForm);
    EXPECT_EQ(P.FontUdaje.Font.family(), QStringLiteral("Liberation Mono"));
    EXPECT_TRUE(P.FontUdaje.Font.italic());
    EXPECT_EQ(P.FontForm.Font.family(), QStringLiteral("Arial"));
}

// ---------------------------------------------------------------- the file

TEST_F(VytRazOkno, TheSketchFileIsWrittenByteForByteAndReadBack)
{
    TVytRaz Okno;
    EXPECT_EQ(Okno.windowTitle(), QStringLiteral("Vytyčovací náčrt"));
    EXPECT_FALSE(Okno.Modifikovano);
    // Setting the data from code counts as a change, so tests that need an unmodified window have
    // to clear Modifikovano themselves afterwards.
    Okno.NastavUdaje(Vyplnene());
    EXPECT_TRUE(Okno.Modifikovano);
    const QString Cesta = Soubor("náčrt.vyt");
    // An older file of that name had more lines of the maker: they do not stay behind.
    ASSERT_TRUE(testsupport::writeAll(Cesta, "[VytRaz]\r\nZpracovatelPoc=3\r\nZpracovatel2=star\xE9\r\n"));
    // Answers message boxes from a queue and records them. It spans both windows, so the single
    // question counted at the end also shows that the save asked nothing.
    platform::ScriptedResponder Odpovedi;
    ASSERT_TRUE(Okno.Uloz(Cesta));
    EXPECT_FALSE(Okno.Modifikovano);
    // The comparison of bytes covers what reading back would hide: the encoding, the line ends,
    // the order of keys, the empty logo key and the final blank line. The maker's two lines become
    // a count of 2 and the keys Zpracovatel0 and Zpracovatel1.
    EXPECT_EQ(testsupport::readAll(Cesta), ZlatySoubor);
    EXPECT_EQ(PosledniSoubor, Cesta);

    // Opened in a window that held another sketch.
    TVytRaz Druhe;
    TUdajeVytRaz Jine;
    Jine.Okres = QStringLiteral("Praha");
    Jine.Zpracovatel = QStringLiteral("jiný");
    Druhe.NastavUdaje(Jine);
    // Takes the place of the file dialog, hands out the given paths in turn and records each
    // request, so its title and filter can be checked.
    TSkriptovanaVolbaSouboru Volba({Cesta});
    Odpovedi.queue(MessageButton::No); // the other sketch is not saved
    Druhe.Otevri();
    // The whole record is compared, so nothing of the previous sketch, such as the district
    // "Praha", may remain after opening.
    EXPECT_EQ(Druhe.Udaje(), Vyplnene());
    EXPECT_EQ(Druhe.JmenoSouboru, Cesta);
    EXPECT_FALSE(Druhe.Modifikovano);
    ASSERT_EQ(Volba.Dotazy().size(), 1);
    EXPECT_EQ(Volba.Dotazy()[0].Titulek, QStringLiteral("Otevření souboru s daty"));
    EXPECT_EQ(Volba.Dotazy()[0].Filtry, QStringList{QStringLiteral("Soubory Vytyčovací náčrt (*.vyt)")});
    ASSERT_EQ(Odpovedi.asked().size(), 1);
    // The question names NoName.vyt because the second window had not been given a file name
    // before it was asked to open one.
    EXPECT_EQ(Odpovedi.asked()[0].text, QStringLiteral("Mám soubor vytyčení NoName.vyt uložit?"));
}

TEST_F(VytRazOkno, OpeningAFileTakesWhatItHoldsAndLeavesTheRestEmpty)
{
    const QString Logo = Soubor("logo.png");
    QImage Obrazek(120, 60, QImage::Format_RGB32);
    Obrazek.fill(Qt::darkGreen);
    ASSERT_TRUE(Obrazek.save(Logo));
    // Each case gives the bytes of a file and the record expected from them. The expected records
    // start from an empty TUdajeVytRaz, so a key that the file lacks must come out empty.
    const struct
    {
        const char* Nazev;
        QByteArray Obsah;
        TUdajeVytRaz Ocekavane;
        bool SLogem;
    } Pripady[] = {
        {"keys missing", "[VytRaz]\r\nObec=Brno\r\nZakazka=12-3/2024\r\n",
         [] {
             TUdajeVytRaz u;
             u.Obec = QStringLiteral("Brno");
             u.Zakazka = QStringLiteral("12-3/2024");
             return u;
         }(),
         false},
        {"another version is read as well", "[VytRaz]\r\nVerze=7\r\nZpracovatelPoc=1\r\nZpracovatel0=GEO\r\n",
         [] {
             TUdajeVytRaz u;
             u.Zpracovatel = QStringLiteral("GEO");
             return u;
         }(),
         false},
        {"the logo replaces the maker's lines",
         "[VytRaz]\r\nZpracovatelPoc=1\r\nZpracovatel0=GEO\r\nZpracovatelLogo=" + Logo.toUtf8() + "\r\n",
         [&Logo] {
             // The file holds both a maker's line "GEO" and a logo path; the path wins and becomes
             // the whole content of the maker's field.
             TUdajeVytRaz u;
             u.Zpracovatel = Logo;
             return u;
         }(),
         true},
        {"no section", "", TUdajeVytRaz(), false},
    };
    for (const auto& p : Pripady) {
        SCOPED_TRACE(p.Nazev);
        platform::ScriptedResponder Odpovedi;
        const QString Cesta = Soubor("cteni.vyt");
        ASSERT_TRUE(testsupport::writeAll(Cesta, p.Obsah));
        TVytRaz Okno;
        // The window is filled beforehand so that a field the file does not mention would show up
        // as a leftover if opening failed to empty it.
        Okno.NastavUdaje(Vyplnene());
        // NastavUdaje has marked the window as changed. Without this line Otevri would ask about
        // saving, and the check for no questions at the end of the loop would fail.
        Okno.Modifikovano = false;
        TSkriptovanaVolbaSouboru Volba({Cesta});
        Okno.Otevri();
        EXPECT_EQ(Okno.Udaje(), p.Ocekavane);
        // The picture is shown just in the case with a logo; in the others the label must hold no
        // pixmap.
        EXPECT_EQ(!Okno.LogoImage->pixmap().isNull(), p.SLogem);
        EXPECT_FALSE(Okno.Modifikovano);
        EXPECT_TRUE(Odpovedi.asked().isEmpty());
    }
}

TEST_F(VytRazOkno, ALogoIsSavedAsTheMakersOnlyLineAndAsTheLogoKey)
{
    const QString Logo = Soubor("logo.png");
    QImage Obrazek(120, 60, QImage::Format_RGB32);
    Obrazek.fill(Qt::darkGreen);
    ASSERT_TRUE(Obrazek.save(Logo));
    TVytRaz Okno;
    // The path of an existing image turns the maker's field into a logo. The trailing line break
    // is dropped on the way, so the field holds the bare path and the file gets a count of 1.
    Okno.Zpracovatel->setPlainText(Logo + QStringLiteral("\n"));
    EXPECT_EQ(Okno.Zpracovatel->toPlainText(), Logo);
    EXPECT_FALSE(Okno.LogoImage->pixmap().isNull());
    platform::ScriptedResponder Odpovedi;
    ASSERT_TRUE(Okno.Uloz(Soubor("logo.vyt")));
    const QByteArray Obsah = testsupport::readAll(Soubor("logo.vyt"));
    // The path is written twice, as an ordinary maker's line and under ZpracovatelLogo, and both
    // places are checked.
    EXPECT_TRUE(Obsah.contains("ZpracovatelPoc=1\r\nZpracovatel0=" + Logo.toUtf8() + "\r\n"))
        << Obsah.constData();
    EXPECT_TRUE(Obsah.contains("ZpracovatelLogo=" + Logo.toUtf8() + "\r\n")) << Obsah.constData();
}

// ---------------------------------------------------------------- defaults of new sketches

TEST_F(VytRazOkno, NewSketchesStartFromTheStoredDefaults)
{
    TVytRaz Okno;
    platform::ScriptedResponder Odpovedi;
    Okno.NastavUdaje(Vyplnene());
    Odpovedi.queue(MessageButton::No); // not saved
    Okno.Novy();
    // No defaults have been stored yet, so a new sketch comes out empty. Further down the same
    // command yields the stored values.
    EXPECT_EQ(Okno.Udaje(), TUdajeVytRaz());
    EXPECT_FALSE(Okno.Modifikovano);
    // An unnamed sketch still has a full path, made from the current directory, which SetUp has
    // moved to the temporary folder.
    EXPECT_EQ(Okno.JmenoSouboru, QDir::current().absoluteFilePath(QStringLiteral("NoName.vyt")));

    TUdajeVytRaz Vychozi;
    Vychozi.Zpracovatel = QStringLiteral("GEO Brno s.r.o.\nKřížová 12");
    Vychozi.Okres = QStringLiteral("Brno-město");
    Vychozi.HraniceOznaceny = QStringLiteral("kolíky");
    Okno.NastavUdaje(Vychozi);
    const QString Otazka =
        QStringLiteral("Opravdu uložit tyto údaje jako výchozí pro všechny nově vytvořené soubory?");
    // The first answer refuses. Nothing may reach the settings, which the "?" from Ulozeno shows,
    // and the window stays marked as changed.
    Odpovedi.queue(MessageButton::No);
    Okno.ButtonVychozi->click();
    EXPECT_EQ(Odpovedi.asked().last().text, Otazka);
    EXPECT_EQ(Ulozeno(QStringLiteral("VytRaz"), QStringLiteral("Okres")), QStringLiteral("?"));
    EXPECT_TRUE(Okno.Modifikovano);
    // Storing the defaults also clears the changed mark, although the sketch has not been saved to
    // a file.
    Odpovedi.queue(MessageButton::Yes);
    Okno.ButtonVychozi->click();
    EXPECT_EQ(Ulozeno(QStringLiteral("VytRaz"), QStringLiteral("Okres")), QStringLiteral("Brno-město"));
    EXPECT_FALSE(Okno.Modifikovano);

    // Editing a field marks the sketch as changed again, so the command for a new sketch asks
    // first; the answer No discards the edit and lets it go on.
    Okno.Zakazka->setText(QStringLiteral("1-1/2024"));
    Odpovedi.queue(MessageButton::No);
    Okno.Akce().VytRazNovy->trigger();
    EXPECT_EQ(Okno.Udaje(), Vychozi);

    // "Vyčistit" asks first.
    Odpovedi.queue(MessageButton::No);
    Okno.ButtonVycistit->click();
    EXPECT_EQ(Odpovedi.asked().last().text, QStringLiteral("Opravdu vymazat všechny údaje?"));
    EXPECT_EQ(Okno.Udaje(), Vychozi);
    Odpovedi.queue(MessageButton::Yes);
    Okno.ButtonVycistit->click();
    // Clearing gives an empty record even though defaults are stored, unlike the command for a new
    // sketch, which brings them back.
    EXPECT_EQ(Okno.Udaje(), TUdajeVytRaz());
    // Each prepared answer has been used, so none of the expected questions was left out.
    EXPECT_EQ(Odpovedi.pending(), 0);

    // A new window starts from the defaults too, and its settings keep the boundaries' history
    // and take the ZPMZ window's surveyors.
    Okno.HraniceOznaceny->NastavPolozky({QStringLiteral("kameny"), QStringLiteral("kolíky")});
    {
        // The block releases this handle to the settings before the window opens them for its own
        // writing.
        const auto Store = OtevriNastaveni(QLatin1String(KlicNastaveni));
        UlozSeznam(*Store, QStringLiteral("Okno ZPMZ"), QStringLiteral("Zameril"),
                   {QStringLiteral("Ing. Jan Novák"), QStringLiteral("Eva Malá")});
    }
    // Writes the window's own settings, among them the history of boundary marks. The surveyors'
    // names come from the ZPMZ window's section stored just above.
    Okno.UlozINI(QLatin1String(KlicNastaveni));
    TVytRaz Nove;
    EXPECT_EQ(Nove.Udaje(), Vychozi);
    EXPECT_EQ(Nove.HraniceOznaceny->Polozky(),
              QStringList({QStringLiteral("kameny"), QStringLiteral("kolíky")}));
    EXPECT_EQ(Nove.Vyhotovil->Polozky(),
              QStringList({QStringLiteral("Ing. Jan Novák"), QStringLiteral("Eva Malá")}));
    // The window's settings and the defaults share the section without overwriting each other.
    EXPECT_EQ(Ulozeno(QStringLiteral("VytRaz"), QStringLiteral("HranicePoc")), QStringLiteral("2"));
    // The history holds two entries while the default is the single value "kolíky"; the two use
    // different keys, HranicePoc and HraniceOznaceny, within one section.
    EXPECT_EQ(Ulozeno(QStringLiteral("VytRaz"), QStringLiteral("HraniceOznaceny")), QStringLiteral("kolíky"));
}

// ---------------------------------------------------------------- imports and names

TEST_F(VytRazOkno, TheZPMZWindowFillsTheSketchWhenItExists)
{
    // The import finds its source through this global, so the case without a ZPMZ window is valid
    // only if no earlier test has left one behind.
    ASSERT_EQ(ZPMZ, nullptr);
    const TPoleZPMZ Zdroj{QStringLiteral("Geodezie Plzeň\nHlavní 1"),
                          QStringLiteral("Plzeň"),
                          QStringLiteral("Bolevec"),
                          QStringLiteral("123-4/2024"),
                          QStringLiteral("Plzeň 8-1/12"),
                          QStringLiteral("Ing. Jan Novák"),
                          QStringLiteral("2.5.2024"),
                          QStringLiteral("Ing. Eva Malá"),
                          QStringLiteral("77/2024"),
                          QStringLiteral("721981")};
    // The maker is the one field where the sketch's own value takes precedence. Blanks and line
    // breaks alone count as empty, so "  \n" is replaced by the window's maker.
    const struct
    {
        const char* Nazev;
        bool Okno;
        QString Zpracovatel;
        QString OcekavanyZpracovatel;
    } Pripady[] = {
        {"no ZPMZ window", false, QString(), QString()},
        {"an empty maker takes the window's", true, QStringLiteral("  \n"), Zdroj.Zpracovatel},
        {"an own maker stays", true, QStringLiteral("Vlastní firma"), QStringLiteral("Vlastní firma")},
    };
    for (const auto& p : Pripady) {
        SCOPED_TRACE(p.Nazev);
        // Owns the ZPMZ window for the length of one case. Constructing it sets the global ZPMZ,
        // and the import reads the controls while the window is alive.
        std::unique_ptr<TZPMZ> Z;
        if (p.Okno) {
            Z = std::make_unique<TZPMZ>();
            ASSERT_EQ(ZPMZ, Z.get());
            Vypln(*Z, Zdroj);
        }
        TVytRaz Okno;
        TUdajeVytRaz Pred;
        Pred.Zpracovatel = p.Zpracovatel;
        // The district and the boundary marks have no counterpart in the ZPMZ data. They are
        // filled here to show that the import leaves them as they were.
        Pred.Okres = QStringLiteral("Plzeň-město");
        Pred.HraniceOznaceny = QStringLiteral("hřeby");
        Okno.NastavUdaje(Pred);
        Okno.Modifikovano = false;
        Okno.Akce().VytRazImportZPMZ->trigger();
        // Without the source window the import changes nothing and does not mark the sketch as
        // changed.
        if (!p.Okno) {
            EXPECT_EQ(Okno.Udaje(), Pred);
            EXPECT_FALSE(Okno.Modifikovano);
            continue;
        }
        TUdajeVytRaz Ocekavane = Pred;
        Ocekavane.Zpracovatel = p.OcekavanyZpracovatel;
        Ocekavane.Obec = Zdroj.Obec;
        Ocekavane.KatUzemi = Zdroj.KatUzemi;
        Ocekavane.Zakazka = Zdroj.Zakazka;
        Ocekavane.ListMapy = Zdroj.ListMapy;
        // The surveyor of the ZPMZ window becomes the sketch's author. His date is taken from the
        // verification date, so both dates of the sketch end up as 2.5.2024.
        Ocekavane.Vyhotovil = Zdroj.Zameril;
        Ocekavane.VyhotovilDne = Zdroj.OverilDne;
        Ocekavane.Overil = Zdroj.Overil;
        Ocekavane.OverilDne = Zdroj.OverilDne;
        Ocekavane.OverilCislo = Zdroj.OverilCislo;
        Ocekavane.CisloKU = Zdroj.CisloKU;
        EXPECT_EQ(Okno.Udaje(), Ocekavane);
        EXPECT_TRUE(Okno.Modifikovano);
        // Destroying the window sets the global back to null, so the next case starts without one.
        Z.reset();
        EXPECT_EQ(ZPMZ, nullptr);
    }
}

TEST_F(VytRazOkno, SaveAsProposesTheFirstNameThatApplies)
{
    TSoubor Zakazka;
    // The job's name and folder are read through this global, which points to the local object
    // while the cases change it.
    GlobSoubor = &Zakazka;
    // The cases follow the order of precedence. The upper ones also fill the sources that rank
    // below them, so a wrong order would give a different name. A job called NoName.kvz counts as
    // unnamed and is passed over.
    const struct
    {
        const char* Nazev;
        QString Vlastni;
        QString Uloha;
        QString Posledni;
        QString CisloZakazky;
        QString Navrh;
    } Pripady[] = {
        {"its own name", Soubor("a.vyt"), QStringLiteral("uloha.kvz"), Soubor("b.zpm"),
         QStringLiteral("1-2/3"), Soubor("a.vyt")},
        {"the job's name", QString(), QStringLiteral("uloha.2024.kvz"), Soubor("b.zpm"),
         QStringLiteral("1-2/3"), Slozka.path() + QStringLiteral("/uloha.vyt")},
        {"the last document saved", QString(), QStringLiteral("NoName.kvz"), Soubor("b.zpm"),
         QStringLiteral("1-2/3"), Soubor("b.vyt")},
        {"the job number", QString(), QStringLiteral("NoName.kvz"), QString(), QStringLiteral(" 12-3/2024 "),
         QStringLiteral("12_3_2024")},
        {"the job number cannot name a folder", QString(), QStringLiteral("NoName.kvz"), QString(),
         QStringLiteral("..\\x:y"), QStringLiteral(".._x_y")},
        {"nothing", QString(), QStringLiteral("NoName.kvz"), QString(), QString(),
         QStringLiteral("NoName.vyt")},
    };
    for (const auto& p : Pripady) {
        SCOPED_TRACE(p.Nazev);
        Zakazka.Jmeno = p.Uloha;
        // The folder of a job ends with a slash, since the name is appended to it directly:
        // "uloha.2024.kvz" is cut at its first dot and gives "uloha.vyt" in that folder.
        Zakazka.Dir = Slozka.path() + QLatin1Char('/');
        PosledniSoubor = p.Posledni;
        TVytRaz Okno;
        if (!p.Vlastni.isEmpty()) Okno.NastavJmeno(p.Vlastni);
        // This is the window's field for the job number, not the local TSoubor of the same name.
        // When used as a file name it is trimmed and its separators are replaced, so " 12-3/2024 "
        // becomes "12_3_2024".
        Okno.Zakazka->setText(p.CisloZakazky);
        // The empty path stands for a cancelled dialog: UlozJako returns false and nothing is
        // saved, while the proposed name has already been recorded.
        TSkriptovanaVolbaSouboru Volba({QString()});
        EXPECT_FALSE(Okno.UlozJako());
        ASSERT_EQ(Volba.Dotazy().size(), 1);
        EXPECT_EQ(Volba.Dotazy()[0].Jmeno, p.Navrh);
        EXPECT_EQ(Volba.Dotazy()[0].Titulek, QStringLiteral("Uložit jako"));
        EXPECT_EQ(Volba.Dotazy()[0].VychoziPripona, QStringLiteral("vyt"));
    }
    GlobSoubor = nullptr;
}

// ---------------------------------------------------------------- the printed sketch

TEST_F(VytRazOkno, TheSketchPrintsToAOnePagePDFOverItsTemplate)
{
    if (!testsupport::hasPoppler()) GTEST_SKIP() << "poppler-utils missing";
    // Not used by name below, but its constructor sets the global VytRazPar, and its defaults of
    // 222 and 11 mm are the margins measured at the end of the test.
    TVytRazPar Parametry;
    TVytRaz Okno;
    Okno.NastavUdaje(Vyplnene());
    const QString Pdf = Soubor("vytyc.pdf");
    TSkriptovanaVolbaSouboru Volba({Pdf});
    // Records what would be opened, so printing to PDF does not start a viewer on the machine that
    // runs the test.
    platform::RecordingLauncher Prohlizec;
    platform::ScriptedResponder Odpovedi;
    Okno.Akce().VytRazPdfTisk->trigger();
    EXPECT_TRUE(Odpovedi.asked().isEmpty());
    ASSERT_EQ(Volba.Dotazy().size(), 1);
    // The job number 45-7/2024 gives 00045.
    EXPECT_EQ(QFileInfo(Volba.Dotazy()[0].Jmeno).fileName(), QStringLiteral("610372_ZPMZ_00045_vytyc.pdf"));

    const QString Info = testsupport::poppler(QStringLiteral("pdfinfo"), {Pdf});
    EXPECT_EQ(testsupport::pdfInfoValue(Info, QStringLiteral("Pages")), QStringLiteral("1"));
    // The title of the document comes from the proposed name and not from the chosen file, which
    // is called vytyc.pdf.
    EXPECT_EQ(testsupport::pdfInfoValue(Info, QStringLiteral("Title")),
              QStringLiteral("610372_ZPMZ_00045_vytyc"));
    const QString Text = testsupport::poppler(QStringLiteral("pdftotext"),
                                              {QStringLiteral("-layout"), Pdf, QStringLiteral("-")});
    for (const char* t :
         {"VYTYČOVACÍ NÁČRT", "Číslo zakázky:", "Razítko a podpis:", "45-7/2024", "Brno-město", "Veveří",
          "Brno 5-3/21", "kameny", "GEO Brno s.r.o.", "Křížová 12", "Jan Novák", "3.4.2024",
          "Ing. Petra Dvořáková", "5.4.2024", "112/2024", "Nové hranice v terénu označeny:"})
        EXPECT_TRUE(Text.contains(QString::fromUtf8(t))) << t << " missing in:\n" << Text.toStdString();

    const QList<QImage> Stranky = testsupport::pdfPages(Pdf, 100);
    ASSERT_EQ(Stranky.size(), 1);
    const QImage& s = Stranky[0];
    if (qEnvironmentVariableIsSet("KVZ_SNIMEK")) s.save(qEnvironmentVariable("KVZ_SNIMEK"));
    // Grows into the rectangle around the dark pixels of the page. The limit of 128 leaves out
    // light pixels at the smoothed edges of lines and letters.
    QRect Kresba;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (qGray(s.pixel(x, y)) < 128) Kresba |= QRect(x, y, 1, 1);
    // The block of 190 × 65 mm at the margins of 11 and 222 mm, whole on the sheet.
    const double mm = 100 / 25.4;
    EXPECT_NEAR(Kresba.left(), 11 * mm, 1.5 * mm);
    EXPECT_NEAR(Kresba.top(), 222 * mm, 1.5 * mm);
    EXPECT_NEAR(Kresba.width(), 190 * mm, 1 * mm);
    EXPECT_NEAR(Kresba.height(), 65 * mm, 1 * mm);
    // The block should end near 222 + 65 = 287 mm; at least 5 mm of the sheet must remain below
    // it, so a drawing cut off at the edge does not pass.
    EXPECT_LE(Kresba.bottom(), s.height() - int(5 * mm));
}

TEST_F(VytRazOkno, TheSketchIsADXFDrawingThatTwoReadersRead)
{
    // The test keeps the loaded template itself, because the expected numbers of texts and lines
    // are taken from its lists further down.
    std::shared_ptr<TFormular> F;
    ASSERT_TRUE(NactiFormularVytRaz(CestaProgramu, F).Uspech());
    TVytRazGrafika Grafika(Vyplnene(), {}, F);
    const QString Dxf = Soubor("vytyc.dxf");
    // The export returns the text of an error, so an empty string means success.
    ASSERT_EQ(ExportujDXF(Grafika, 1, 1, Dxf, TVrstvyDXF{}, HlavickaDXF()), QString());
    const QByteArray Obsah = testsupport::readAll(Dxf);
    const QMap<QString, int> Pocty = dxftest::PoctyEntit(Obsah);
    // Every value and every caption of the template is a text, the template's lines are lines.
    int Textu = 0;
    int Car = 0;
    // A key ending in ":TEXT" counts as text and any other kind of entity as a line, so an
    // unexpected kind would spoil the count of lines.
    for (auto i = Pocty.cbegin(); i != Pocty.cend(); ++i)
        (i.key().endsWith(QLatin1String(":TEXT")) ? Textu : Car) += i.value();
    // The 13 depends on the filled record, where the maker alone takes two lines. The template's
    // share is counted from the loaded lists, so a changed template does not break the test.
    EXPECT_EQ(Textu, 13 + int(F->Texty.size() + F->TextyTl.size()));
    EXPECT_EQ(Car, int(F->Linie.size() + F->LinieTl.size()));

    const dxftest::TOgr Ogr = dxftest::Ogrinfo(Dxf);
    ASSERT_TRUE(Ogr.Precteno) << Ogr.Vystup.toStdString();
    // Each outside reader must find the same numbers of entities as the direct count from the
    // file's bytes; the second one must also report no errors in its audit.
    EXPECT_EQ(Ogr.Pocty, Pocty) << Ogr.Vystup.left(2000).toStdString();
    for (const char* t : {"VYTYČOVACÍ NÁČRT", "Veveří", "Ing. Petra Dvořáková", "Křížová 12"})
        EXPECT_TRUE(Ogr.Texty.contains(QString::fromUtf8(t))) << t;
    const dxftest::TEzdxf Ez = dxftest::Ezdxf(Dxf);
    ASSERT_TRUE(Ez.Precteno) << Ez.Vystup.toStdString();
    EXPECT_EQ(Ez.ChybAuditu, 0) << Ez.Vystup.toStdString();
    EXPECT_EQ(Ez.Pocty, Pocty);
}

TEST_F(VytRazOkno, AMissingTemplateIsToldAndNothingIsPrintedOrExported)
{
    // An empty folder set as the program path makes the template file missing. TearDown restores
    // the path afterwards.
    QTemporaryDir BezSablon;
    CestaProgramu = BezSablon.path() + QLatin1Char('/');
    TVytRaz Okno;
    Okno.NastavUdaje(Vyplnene());
    const QString Zprava = QStringLiteral("Soubor formulářů ") +
                           BezSablon.filePath(QStringLiteral("Linie.RSC")) +
                           QStringLiteral(" nelze otevřít.");
    const QString Pdf = Soubor("nic.pdf");
    // Paths are prepared although none should be used: if an action went on to the file dialog, it
    // would be recorded here instead of opening a real one.
    TSkriptovanaVolbaSouboru Volba({Pdf, Pdf, Pdf});
    platform::RecordingLauncher Prohlizec;
    bool Tiskne = false;
    // Accepts the print dialog and notes that it was reached, so the check after the loop shows
    // that the template is tried before any printer is offered.
    Okno.DialogTisku = [&Tiskne](QPrinter&) {
        Tiskne = true;
        return true;
    };
    for (QAction* a : {Okno.Akce().VytRazPdfTisk, Okno.Akce().VytRazTisk, Okno.Akce().VytRazZarnPrint,
                       Okno.Akce().VytRazNahled}) {
        SCOPED_TRACE(a->objectName().toStdString());
        // A new responder for each action makes the count of one message hold for that action
        // alone.
        platform::ScriptedResponder Odpovedi;
        a->trigger();
        ASSERT_EQ(Odpovedi.asked().size(), 1);
        EXPECT_EQ(Odpovedi.asked()[0].caption, QStringLiteral("Chyba"));
        EXPECT_EQ(Odpovedi.asked()[0].text, Zprava);
    }
    EXPECT_FALSE(Tiskne);
    EXPECT_TRUE(Volba.Dotazy().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Pdf));
    EXPECT_TRUE(Prohlizec.opened.isEmpty());
}

// ---------------------------------------------------------------- among the main window's children

TEST_F(VytRazOkno, TheWindowOpensFromItsCommandAmongTheMainWindowsChildren)
{
    // Qt by default ends the application when the last window closes, which would disturb the
    // hiding of windows in this test.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::RecordingLauncher Prohlizec;
    // The results window may tell that it has no templates beside the test program.
    std::optional<platform::ScriptedResponder> Start(std::in_place);
    TFormulareAplikace Formulare;
    Formulare.Vytvor(PoradiFormularu());
    Start.reset();
    ASSERT_NE(MainForm, nullptr);
    ASSERT_NE(VstData, nullptr);
    ASSERT_NE(VytRazPar, nullptr);
    MainForm->resize(1100, 800);
    MainForm->show();
    VstData->UkazOkno();

    // The input data that the sketch takes.
    VstData->Vyhotovitel->setPlainText(QStringLiteral("GEO Brno s.r.o.\nKřížová 12"));
    VstData->Obec->setEditText(QStringLiteral("Brno"));
    VstData->KatUzemi->setEditText(QStringLiteral("Veveří"));
    VstData->CisloPlanu->setText(QStringLiteral("45-7/2024"));
    VstData->MapList->setText(QStringLiteral("Brno 5-3/21"));
    VstData->Overil->setEditText(QStringLiteral("Ing. Petra Dvořáková"));
    VstData->OverilDne->setText(QStringLiteral("5.4.2024"));
    VstData->OverilCislo->setText(QStringLiteral("112/2024"));
    VstData->CisloKU->setText(QStringLiteral("610372"));
    VstData->Hranice->setEditText(QStringLiteral("kameny"));

    // The command goes through the main window as a user's click would, and the global VytRaz must
    // point to the sketch afterwards.
    MainForm->ActionListKVZ.SpustVytRaz->trigger();
    ASSERT_NE(VytRaz, nullptr);
    TVytRaz& Okno = *VytRaz;
    ASSERT_NE(Okno.Okno(), nullptr);
    EXPECT_EQ(MainForm->MdiArea()->activeSubWindow(), Okno.Okno());
    EXPECT_TRUE(Okno.Okno()->isMaximized());
    // The menu and toolbar belong to the active child window: those of the sketch appear and the
    // menu of the input window disappears.
    EXPECT_TRUE(MainForm->ActionMainMenuBar(TBary::Vyt)->isVisible());
    EXPECT_TRUE(MainForm->ToolBar(TBary::Vyt)->isVisible());
    EXPECT_FALSE(MainForm->ActionMainMenuBar(TBary::VstData)->isVisible());
    QStringList Menu;
    for (QAction* a : MainForm->ActionMainMenuBar(TBary::Vyt)->actions())
        Menu << a->text();
    EXPECT_EQ(Menu,
              QStringList({QStringLiteral("&Soubor"), QStringLiteral("&Nastavení"), QStringLiteral("&Okno"),
                           QStringLiteral("Nástro&je"), QStringLiteral("Nápo&věda")}));

    const TVytRaz::TAkce& A = Okno.Akce();
    // Pairs each command with its caption and shortcut. An empty key sequence states that the
    // command must have no shortcut.
    const struct
    {
        QAction* Akce;
        const char* Titulek;
        QKeySequence Klavesa;
    } Prikazy[] = {{A.VytRazNovy, "&Nový", QKeySequence(Qt::CTRL | Qt::Key_N)},
                   {A.VytRazOtevri, "&Otevřít...", QKeySequence(Qt::CTRL | Qt::Key_O)},
                   {A.VytRazUloz, "&Uložit", QKeySequence(Qt::CTRL | Qt::Key_S)},
                   {A.VytRazUlozJAko, "Uložit j&ako...", {}},
                   {A.VytRazImportKVZ, "Ze vstupních dat...", {}},
                   {A.VytRazImportZPMZ, "Ze &vstupních dat ZPMZ", {}},
                   {A.VytRazTisk, "&Tisk ...", QKeySequence(Qt::CTRL | Qt::Key_P)},
                   {A.VytRazNahled, "Ná&hled", QKeySequence(Qt::CTRL | Qt::Key_F9)},
                   {A.VytRazNastavTisk, "&Tiskárna ...", {}},
                   {A.VyRazNastav, "&Parametry...", {}},
                   {A.VytRazExportDXF, "E&xport do DXF...", {}},
                   {A.VytRazZarnPrint, "&ZarnPrint", {}},
                   {A.VytRazZavriOkno, "Zavři vytyčovací náčrt", {}},
                   {A.VytRazPdfTisk, "Tisk do PDF...", {}}};
    for (const auto& p : Prikazy) {
        EXPECT_EQ(p.Akce->text(), QString::fromUtf8(p.Titulek));
        EXPECT_EQ(p.Akce->shortcut(), p.Klavesa) << p.Titulek;
    }

    // From the input data; the cadastral-area chooser then runs on the sketch's own fields.
    int Vyberu = 0;
    // Replaces the chooser of cadastral areas and checks which fields it is handed. The sketch
    // passes null for the region and the cadastral office, and its own fields for the rest.
    // Returning false without touching the fields leaves the imported values as they are.
    const TVyberKU Vyber = [&Vyberu, &Okno](TAutComboBox* Kraj, TAutComboBox* Okres, TAutComboBox* Obec,
                                            TAutComboBox* KU, TAutComboBox* Katurad, QLineEdit* cKU,
                                            bool Automaticky) {
        ++Vyberu;
        EXPECT_EQ(Kraj, nullptr);
        EXPECT_EQ(Okres, Okno.Okres);
        EXPECT_EQ(Obec, Okno.Obec);
        EXPECT_EQ(KU, Okno.KatUzemi);
        EXPECT_EQ(Katurad, nullptr);
        EXPECT_EQ(cKU, Okno.CisloKU);
        EXPECT_FALSE(Automaticky);
        return false;
    };
    // The same function fills both places, so the counter rises whichever of the two is called.
    NastavVolbuKU({Vyber, Vyber});
    // The import runs the chooser once by itself, and the button below runs it a second time.
    A.VytRazImportKVZ->trigger();
    EXPECT_EQ(Vyberu, 1);
    Okno.ButtonKU2->click();
    EXPECT_EQ(Vyberu, 2);
    // The district and the author stay empty, since neither was entered in the input window. As
    // with the ZPMZ import, the author's date is the verification date.
    TUdajeVytRaz Ocekavane;
    Ocekavane.Zpracovatel = QStringLiteral("GEO Brno s.r.o.\nKřížová 12");
    Ocekavane.Obec = QStringLiteral("Brno");
    Ocekavane.KatUzemi = QStringLiteral("Veveří");
    Ocekavane.Zakazka = QStringLiteral("45-7/2024");
    Ocekavane.ListMapy = QStringLiteral("Brno 5-3/21");
    Ocekavane.VyhotovilDne = QStringLiteral("5.4.2024");
    Ocekavane.Overil = QStringLiteral("Ing. Petra Dvořáková");
    Ocekavane.OverilDne = QStringLiteral("5.4.2024");
    Ocekavane.OverilCislo = QStringLiteral("112/2024");
    Ocekavane.CisloKU = QStringLiteral("610372");
    Ocekavane.HraniceOznaceny = QStringLiteral("kameny");
    EXPECT_EQ(Okno.Udaje(), Ocekavane);
    EXPECT_TRUE(Okno.Modifikovano);
    Okno.Vyhotovil->setEditText(QStringLiteral("Jan Novák"));
    QApplication::processEvents();
    // When the variable is set, a picture of the main window is saved to the path it holds; the
    // test's result does not depend on it.
    if (qEnvironmentVariableIsSet("KVZ_SNIMEK_OKNA"))
        MainForm->grab().save(qEnvironmentVariable("KVZ_SNIMEK_OKNA"));

    // Closing asks, empties and hides the sketch; the input window and its bars come back.
    platform::ScriptedResponder Odpovedi({MessageButton::No});
    A.VytRazZavriOkno->trigger();
    EXPECT_EQ(Odpovedi.asked().size(), 1);
    // The window is hidden and emptied but not destroyed, so the reference Okno stays valid for
    // the checks that follow.
    EXPECT_TRUE(Okno.Okno()->isHidden());
    EXPECT_EQ(Okno.Udaje(), TUdajeVytRaz());
    EXPECT_TRUE(MainForm->ActionMainMenuBar(TBary::VstData)->isVisible());
    EXPECT_FALSE(MainForm->ActionMainMenuBar(TBary::Vyt)->isVisible());

    // The command shows the same window again.
    TVytRaz* Predtim = VytRaz;
    MainForm->ActionListKVZ.SpustVytRaz->trigger();
    EXPECT_EQ(VytRaz, Predtim);
    EXPECT_FALSE(Okno.Okno()->isHidden());
    EXPECT_TRUE(MainForm->ActionMainMenuBar(TBary::Vyt)->isVisible());
}
