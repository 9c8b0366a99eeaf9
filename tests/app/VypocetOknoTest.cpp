// The compute command from end to end: a job opened as from the command line is computed into
// the results window, whose three tables must match the listings kept beside this test; the
// results' save question, the stop on a limit question, what the run leaves behind, and the
// tables exported to DXF.

#include "app/VolbaSouboru.h"
#include "app/fKvz.h"
#include "app/fVstData.h"
#include "document/DilParc.h"
#include "document/DilPozParc.h"
#include "document/NastaveniProgramu.h"
#include "document/NovParc.h"
#include "document/PozParc.h"
#include "document/PuvParc.h"
#include "document/RamecZakazky.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "document/VypisTabulky.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"
#include "results/CteniDXF.h"
#include "results/KresbaDXF.h"
#include "results/PDFDokument.h"
#include "results/ParametryVysledku.h"
#include "results/TiskTabulky.h"
#include "results/ui/ExpDXF.h"
#include "results/ui/MujGrid.h"
#include "results/ui/fVysledky.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include <cmath>
#include <functional>
#include <set>

using platform::MessageButton;

namespace {

QString data(const QString& jmeno)
{
    return QStringLiteral(KVZ_TEST_SOURCE_DIR "/app/data/") + jmeno;
}

// Answers every question with one button and records, at the moment of asking, what the
// program looked like.
class TOdpovedSeZaznamem : public platform::MessageResponder
{
public:
    TOdpovedSeZaznamem(MessageButton Odpoved, std::function<void()> Zaznam)
        : m_odpoved(Odpoved), m_zaznam(std::move(Zaznam)), m_predchozi(platform::messageResponder())
    {
        platform::setMessageResponder(this);
    }
    ~TOdpovedSeZaznamem() override { platform::setMessageResponder(m_predchozi); }
    TOdpovedSeZaznamem(const TOdpovedSeZaznamem&) = delete;
    TOdpovedSeZaznamem& operator=(const TOdpovedSeZaznamem&) = delete;
    MessageButton answer(const platform::Message& Zprava) override
    {
        Otazky << Zprava.text;
        m_zaznam();
        return m_odpoved;
    }
    QStringList Otazky;

private:
    MessageButton m_odpoved;
    std::function<void()> m_zaznam;
    platform::MessageResponder* m_predchozi;
};

class VypocetOkno : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(slozka.isValid());
        QApplication::setQuitOnLastWindowClosed(false);
        InicializujSdilene();
        NastaveniProgramu() = TNastaveniProgramu();
        ParametryVysledku() = TParametryVysledku();
        VysledkyZmeneny = false;
        platform::UserRegistry::instance().eraseKey(QString());
        platform::UserRegistry::instance().flush();
        hlavni = std::make_unique<TMainForm>();
        // The tables print on their forms, read from the program folder.
        cestaProgramu = CestaProgramu;
        CestaProgramu = QStringLiteral(KVZ_PROGRAM_DIR "/");
        vysledky = std::make_unique<TVysledky>();
        vstup = std::make_unique<TVstData>();
        hlavni->show();
    }
    void TearDown() override
    {
        VysledkyZmeneny = false;
        vstup.reset();
        vysledky.reset();
        hlavni.reset();
        ParametryVysledku() = TParametryVysledku();
        NastaveniProgramu() = TNastaveniProgramu();
        InicializujSdilene();
        CestaProgramu = cestaProgramu;
    }

    // The job of this test, in a folder of its own, opened as the command line opens it.
    void otevri(const QString& zdroj = QStringLiteral("vypocet.kvz"))
    {
        const QString cil = slozka.filePath(QStringLiteral("vypocet.kvz"));
        ASSERT_TRUE(QFile::copy(data(zdroj), cil));
        QFile::setPermissions(cil, QFile::ReadOwner | QFile::WriteOwner);
        platform::ScriptedResponder odpovedi;
        hlavni->PrikazovaRadka().Zpracuj({cil});
        ASSERT_TRUE(odpovedi.asked().isEmpty()) << odpovedi.asked()[0].text.toStdString();
        ASSERT_EQ(GlobSoubor->ColPuvParc->Count(), 3);
    }
    QString tabulky() const
    {
        return VypisTabulky(vysledky->GridVypocet->Tabulka(), QStringLiteral("Vyp")) +
               VypisTabulky(vysledky->GridVykaz->Tabulka(), QStringLiteral("Vyk")) +
               VypisTabulky(vysledky->GridBPEJ->Tabulka(), QStringLiteral("BPEJ"));
    }
    QList<RecPuvParc> puvodni() const
    {
        QList<RecPuvParc> z;
        for (const TAbstractRadka* r : GlobSoubor->ColPuvParc->Radky())
            z << static_cast<const TPuvParc*>(r)->Data;
        return z;
    }

    QTemporaryDir slozka;
    QString cestaProgramu;
    std::unique_ptr<TMainForm> hlavni;
    std::unique_ptr<TVysledky> vysledky;
    std::unique_ptr<TVstData> vstup;
};

} // namespace

TEST_F(VypocetOkno, TheCommandSitsOnBothToolBarsWithItsCaptionAndHint)
{
    QAction* a = hlavni->ActionListKVZ.Vypocti;
    EXPECT_EQ(a->text(), QStringLiteral("&Vypočti"));
    EXPECT_EQ(a->toolTip(), QStringLiteral("Vypočti výsledky"));
    EXPECT_EQ(a->statusTip(), QStringLiteral("Spuštění výpočtu výsledků"));
    EXPECT_TRUE(a->isEnabled());
    EXPECT_FALSE(a->icon().isNull());
    EXPECT_TRUE(hlavni->ToolBar(TBary::VstData)->actions().contains(a));
    EXPECT_TRUE(hlavni->ToolBar(TBary::Vysl)->actions().contains(a));
}

TEST_F(VypocetOkno, AJobOpenedFromTheCommandLineComputesToTheKeptTables)
{
    otevri();
    platform::ScriptedResponder odpovedi;
    hlavni->ActionListKVZ.Vypocti->trigger();
    EXPECT_TRUE(odpovedi.asked().isEmpty()) << odpovedi.asked()[0].text.toStdString();

    const QString skutecne = tabulky();
    const QByteArray ocekavane = testsupport::readAll(data(QStringLiteral("vypocet.txt")));
    EXPECT_EQ(skutecne.toUtf8(), ocekavane) << "computed:\n" << skutecne.toStdString();

    // Named after the job, in its folder; the descriptive field came along.
    EXPECT_EQ(vysledky->JmenoVysl, QStringLiteral("vypocet.vsl"));
    EXPECT_EQ(vysledky->DirVysl, GlobSoubor->Dir);
    EXPECT_EQ(vysledky->CisloPlanu->text(), QStringLiteral("15-2025"));
    EXPECT_EQ(vysledky->Pro->toPlainText(), QStringLiteral("Obec Lhota"));
    EXPECT_EQ(vysledky->KatUzemi->currentText(), QStringLiteral("Lhota"));
    EXPECT_EQ(vysledky->CisloKU->text(), QStringLiteral("600001"));
    EXPECT_EQ(vysledky->VykazPredPopPol->toPlainText(), QStringLiteral("Text nad popisovým polem"));
    // The verification date lies in the past: the descriptive field is shown to be completed.
    EXPECT_EQ(vysledky->AktualniStrana(), TVysledky::StranaPopPol);
    EXPECT_TRUE(vysledky->KVXVypocteno);
    EXPECT_EQ(vysledky->KVXPocetKN, 3);
    EXPECT_TRUE(VysledkyZmeneny);

    // After the run: the parcels merged into "1N" are back, nothing of the run is left.
    EXPECT_EQ(GlobSoubor->ColPuvParc->Count(), 3);
    EXPECT_EQ(GlobSoubor->ColN1PuvParc->Count(), 0);
    EXPECT_FALSE(GlobSoubor->ColUHDP);
    EXPECT_FALSE(FiltrDilu);
    EXPECT_FALSE(vstup->BeziVypocet());
}

TEST_F(VypocetOkno, ACompleteFieldShowsTheComputation)
{
    otevri();
    vstup->OverilDne->setText(QDate::currentDate().toString(QStringLiteral("d.M.yyyy")));
    vstup->OverilCislo->setText(QStringLiteral("12/") + QString::number(QDate::currentDate().year()));
    platform::ScriptedResponder odpovedi;
    hlavni->VypoctiExecute();
    EXPECT_EQ(vysledky->AktualniStrana(), TVysledky::StranaVypocet);
}

TEST_F(VypocetOkno, CancelAtTheResultsSaveQuestionChangesNothing)
{
    otevri();
    vysledky->GridVypocet->Tabulka().NastavText(0, 0, QStringLiteral("staré"));
    vysledky->JmenoVysl = QStringLiteral("stare.vsl");
    VysledkyZmeneny = true;
    const QList<RecPuvParc> pred = puvodni();

    platform::ScriptedResponder odpovedi({MessageButton::Cancel});
    hlavni->VypoctiExecute();
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked()[0].text, QStringLiteral("Mám soubor výsledků stare.vsl uložit?"));
    EXPECT_EQ(vysledky->GridVypocet->Tabulka().Text(0, 0), QStringLiteral("staré"));
    EXPECT_EQ(vysledky->JmenoVysl, QStringLiteral("stare.vsl"));
    EXPECT_TRUE(VysledkyZmeneny);
    EXPECT_FALSE(vysledky->KVXVypocteno);
    EXPECT_EQ(puvodni(), pred);
}

TEST_F(VypocetOkno, NoToALimitQuestionLeavesTheJobWholeForTheNextSave)
{
    otevri();
    // The part of "1N" gets two computations far apart: its question comes after the merge.
    for (TAbstractRadka* r : GlobSoubor->ColDilParc->Radky()) {
        auto* d = static_cast<TDilParc*>(r);
        if (d->Data.npd.str() == QStringLiteral("c")) d->Data.vym2 = 905;
    }
    const QList<RecPuvParc> pred = puvodni();
    const QList<TAbstractRadka*> radky = GlobSoubor->ColPuvParc->Radky();
    bool beziBehemOtazky = false;
    int puvodnichBehemOtazky = 0;
    NastaveniProgramu().PrepinacAUTO = true;
    TOdpovedSeZaznamem odpoved(MessageButton::No, [&] {
        beziBehemOtazky = vstup->BeziVypocet();
        puvodnichBehemOtazky = int(GlobSoubor->ColPuvParc->Count());
        // The command does not start a second run meanwhile.
        hlavni->ActionListKVZ.Vypocti->trigger();
        // A message box runs the event loop: the autosave ticks, the grids refresh.
        vstup->Timer1->start(0);
        QCoreApplication::processEvents();
        vstup->Aktualizace();
    });
    hlavni->VypoctiExecute();
    ASSERT_EQ(odpoved.Otazky.size(), 1);
    EXPECT_TRUE(odpoved.Otazky[0].startsWith(QStringLiteral("Překročena mezní odchylka pro dvojí výpočet")));
    // While asking, the run was marked (no autosave) and 13 and 14 stood merged in "1N".
    EXPECT_TRUE(beziBehemOtazky);
    EXPECT_EQ(puvodnichBehemOtazky, 2);

    EXPECT_FALSE(QFileInfo::exists(slozka.filePath(QStringLiteral("AutoUlozeni.kvz"))));
    EXPECT_FALSE(vstup->BeziVypocet());
    EXPECT_EQ(GlobSoubor->ColN1PuvParc->Count(), 0);
    EXPECT_FALSE(GlobSoubor->ColUHDP);
    EXPECT_FALSE(FiltrDilu);
    vstup->Aktualizace();
    EXPECT_EQ(GlobSoubor->ColPuvParc->Radky(), radky);
    EXPECT_EQ(puvodni(), pred);
    EXPECT_EQ(vysledky->GridVykaz->Tabulka().RowCount(), 1);
    EXPECT_EQ(vysledky->GridBPEJ->Tabulka().RowCount(), 1);
    EXPECT_FALSE(vysledky->KVXVypocteno);

    // A save now keeps all three existing parcels.
    const QString ulozeno = slozka.filePath(QStringLiteral("po.kvz"));
    ASSERT_TRUE(vstup->ZapisData(ulozeno).Uspech());
    const QList<QByteArray> radkySouboru = testsupport::readAll(ulozeno).split('\n');
    QStringList cisla;
    for (qsizetype i = 0; i + 1 < radkySouboru.size(); ++i)
        if (radkySouboru[i].trimmed() == "PuvParc=1")
            cisla << QString::fromLatin1(radkySouboru[i + 1].trimmed().mid(3));
    EXPECT_EQ(cisla, (QStringList{"12", "13", "14"}));
}

TEST_F(VypocetOkno, ARunGoesOnWhenTheGridsSortTheTablesDuringAQuestion)
{
    otevri();
    for (TAbstractRadka* r : GlobSoubor->ColDilParc->Radky()) {
        auto* d = static_cast<TDilParc*>(r);
        if (d->Data.npd.str() == QStringLiteral("c")) d->Data.vym2 = 905;
    }
    // While the question is open the grids refresh and put "1N" among the existing parcels.
    TOdpovedSeZaznamem odpoved(MessageButton::Yes, [this] { vstup->Aktualizace(); });
    hlavni->VypoctiExecute();
    ASSERT_FALSE(odpoved.Otazky.isEmpty());
    EXPECT_TRUE(odpoved.Otazky[0].startsWith(QStringLiteral("Překročena mezní odchylka pro dvojí výpočet")));
    const TTabulkaVysledku& vyk = vysledky->GridVykaz->Tabulka();
    const QString vypis = VypisTabulky(vyk, QStringLiteral("Vyk"));
    // Each existing parcel has its one block in the statement, the placeholder its group.
    for (const char* pc : {"12", "13", "14", "1N"}) {
        int pocet = 0;
        for (int r = 0; r < vyk.RowCount(); ++r)
            if (vyk.Text(0, r) == QLatin1String(pc)) ++pocet;
        EXPECT_EQ(pocet, 1) << pc << "\n" << vypis.toStdString();
    }
    EXPECT_EQ(GlobSoubor->ColPuvParc->Count(), 3);
    EXPECT_EQ(GlobSoubor->ColN1PuvParc->Count(), 0);
    for (const TAbstractRadka* r : GlobSoubor->ColPuvParc->Radky())
        EXPECT_FALSE(static_cast<const TPuvParc*>(r)->JeNxParc);
}

// What a surveyor hands over: the computed table as an archival PDF whose pages carry the
// printed form and the computed values.
TEST_F(VypocetOkno, TheComputedTableExportsToAnArchivalPDF)
{
    if (!testsupport::hasPoppler()) GTEST_SKIP() << "poppler-utils missing";
    otevri();
    {
        platform::ScriptedResponder odpovedi;
        hlavni->VypoctiExecute();
    }
    vysledky->UkazStranu(TVysledky::StranaVypocet);
    const QString pdf = slozka.filePath(QStringLiteral("vypocet.pdf"));
    TSkriptovanaVolbaSouboru volba({pdf});
    platform::RecordingLauncher prohlizec; // the written document is not shown
    platform::ScriptedResponder odpovedi;
    vysledky->TiskDoPDF();
    ZrusPDF();

    const QString info = testsupport::poppler(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_FALSE(info.isEmpty()) << "no document written";
    EXPECT_EQ(testsupport::pdfInfoValue(info, QStringLiteral("Pages")).toInt(),
              vysledky->GridVypocet->DoStrany);
    EXPECT_EQ(testsupport::pdfInfoValue(info, QStringLiteral("Creator")), QStringLiteral("Katimor 22.0.06"));
    EXPECT_FALSE(testsupport::pdfInfoValue(info, QStringLiteral("Title")).isEmpty());
    const QStringList fonty =
        testsupport::poppler(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GT(fonty.size(), 2);
    for (const QString& font : fonty.mid(2))
        EXPECT_TRUE(font.simplified().split(u' ').contains(QStringLiteral("yes"))) << font.toStdString();

    const QString text = testsupport::poppler(QStringLiteral("pdftotext"),
                                              {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const QString& hledane : {QStringLiteral("č.zakázky: 15-2025"), QStringLiteral("12/1"),
                                   QStringLiteral("dosavadní stav"), QStringLiteral("nový stav")})
        EXPECT_TRUE(text.contains(hledane)) << hledane.toStdString() << " missing in:\n"
                                            << text.toStdString();
}

namespace {

// The row of a table of the job whose number is pc.
template <class TRadka, class TTabulka> TRadka* radekCisla(const TTabulka& tabulka, const QString& pc)
{
    for (TAbstractRadka* r : tabulka.Radky())
        if (static_cast<TRadka*>(r)->Data.pc == pc) return static_cast<TRadka*>(r);
    return nullptr;
}

// The words that the printed cells of a table show: a land type or building type in the short
// form of its column, on two lines when a use follows it; a part designation above its parcel
// number; and of an area what stands before the number (the number itself is split into its
// hectare, are and square-metre groups).
QStringList zobrazenaSlova(const TTabulkaVysledku& t)
{
    QStringList slova;
    const TDefTab& d = t.DefTab();
    for (int r = 0; r < t.RowCount(); ++r) {
        for (int c = 0; c < std::min<int>(d.PocSloupcu, t.ColCount()); ++c) {
            QString text = t.Text(c, r);
            const TTypSloupce sloupec = d.TypSloupce[static_cast<std::size_t>(c)];
            const TTypSloupce typ = t.Opt(c, r).Typ != TTypSloupce::typNic ? t.Opt(c, r).Typ : sloupec;
            QStringList casti;
            const qsizetype dvojite = text.indexOf(QLatin1String("//"));
            if (dvojite >= 0) {
                casti << text.left(dvojite);
                text = text.mid(dvojite + 2);
            }
            if (sloupec == TTypSloupce::typDruh) {
                casti << ZobrazenyDruh(text).split(u'/');
            } else if (typ == TTypSloupce::typVymeraVyp || typ == TTypSloupce::typVymeraVyk ||
                       typ == TTypSloupce::typVymeraNov) {
                const qsizetype mezera = text.lastIndexOf(u' ');
                QString cislo = text.mid(mezera + 1);
                if (cislo.endsWith(u')')) cislo.chop(1);
                if (cislo.startsWith(u'(')) cislo.remove(0, 1);
                casti << (CtiCislo(cislo) ? text.left(std::max<qsizetype>(mezera, 0)) : text);
            } else {
                casti << text;
            }
            for (const QString& cast : casti)
                slova << cast.split(u' ', Qt::SkipEmptyParts);
        }
    }
    return slova;
}

} // namespace

// What goes to the cadastral office: every table of a computed job as PDF pages on A4, where
// nothing runs off the paper or over a neighbour, every word of every cell stands whole, and the
// texts are set in the Arial-metric font, embedded. The job carries what overflows a narrow
// column: land types and a building type by their full names, a use after a land type, a land
// type of no code list beside a parcel number, and a former-evidence parcel of a nine-digit
// number from another evidence than the prevailing one, with its footnote mark.
TEST_F(VypocetOkno, EveryTablePrintsWhollyInsideItsPaper)
{
    if (!testsupport::hasPoppler()) GTEST_SKIP() << "poppler-utils missing";
    otevri();
    const auto& s = *GlobSoubor;
    radekCisla<TPuvParc>(*s.ColPuvParc, QStringLiteral("12"))->Data.Druh =
        QStringLiteral("orná půda s mezí a strání");
    radekCisla<TPuvParc>(*s.ColPuvParc, QStringLiteral("13"))->Data.Druh =
        QStringLiteral("zastavěná plocha a nádvoří");
    radekCisla<TPuvParc>(*s.ColPuvParc, QStringLiteral("14"))->Data.Druh =
        QStringLiteral("trvalý travní porost");
    radekCisla<TNovParc>(*s.ColNovParc, QStringLiteral("12/2"))->Data.Druh =
        QStringLiteral("2/skleník, pařeniště");
    TNovParc* budova = radekCisla<TNovParc>(*s.ColNovParc, QStringLiteral("13/1"));
    budova->Data.Druh = QStringLiteral("zastavěná plocha a nádvoří");
    budova->Data.TypStav = QStringLiteral("rozestavěná budova/rodinný dům");
    TPozParc* ze = radekCisla<TPozParc>(*s.ColPozParc, QStringLiteral("501"));
    ze->Data.pc = QStringLiteral("987654321");
    ze->Data.DruhPodkl = 2;
    const auto pridejZE = [&s](const char* pc, std::uint16_t zdroj, std::int32_t vym, const char* lv) {
        auto* z = new TPozParc;
        z->Data.pc = QLatin1String(pc);
        z->Data.DruhPodkl = zdroj;
        z->Data.vym = vym;
        z->Data.CisloLV = QLatin1String(lv);
        s.ColPozParc->Append(z);
    };
    // Two parcels of the pozemkový katastr keep it the prevailing evidence.
    pridejZE("502", 0, 120, "201");
    pridejZE("503", 0, 120, "201");
    // A former-evidence parcel that stays outside the cadastre, with its soil-quality units.
    pridejZE("987654322", 2, 300, "202");
    auto* dilMimo = new TDilPozParc;
    dilMimo->Data.Dil = QStringLiteral("1");
    dilMimo->Data.vym1 = 300;
    dilMimo->NastavPointry(QStringLiteral("987654322"), QString(), QString(), QString());
    dilMimo->ColBPEJ.Pridej({QStringLiteral("5.01.10"), 200});
    dilMimo->ColBPEJ.Pridej({QStringLiteral("5.01.11"), 100});
    s.ColDilPozParc->Append(dilMimo);
    {
        platform::ScriptedResponder odpovedi;
        hlavni->VypoctiExecute();
    }
    ASSERT_GT(vysledky->GridBPEJ->Tabulka().RowCount(), 1);

    TKresba papir;
    papir.DejVelPapiruTiskarny();
    const TPapir& P = papir.Papir;
    struct Pripad
    {
        int Strana;
        TMujGrid* Grid;
        QStringList Vytistene; // printed as whole words among the others
        QStringList Nevytistene;
    };
    const Pripad pripady[] = {
        {TVysledky::StranaVypocet,
         vysledky->GridVypocet,
         {"(987654321EN)", "(987654322EN)", "kat.vyhl.)"},
         {}},
        {TVysledky::StranaVykaz,
         vysledky->GridVykaz,
         {"987654321EN", "*3)", "zast.", "rozestav.", "rod.dům", "skleník-pařeniš.", "kat.vyhl.)"},
         {"nádvoří", "rodinný"}},
        {TVysledky::StranaBPEJ, vysledky->GridBPEJ, {"987654322EN", "5.01.10"}, {}},
    };
    for (const Pripad& p : pripady) {
        const TTabulkaVysledku& tabulka = p.Grid->Tabulka();
        SCOPED_TRACE(tabulka.DefTab().FormIDF.toStdString());
        vysledky->UkazStranu(p.Strana);
        const QString pdf = slozka.filePath(tabulka.DefTab().FormIDF + QStringLiteral(".pdf"));
        {
            TSkriptovanaVolbaSouboru volba({pdf});
            platform::RecordingLauncher prohlizec;
            platform::ScriptedResponder odpovedi;
            vysledky->TiskDoPDF();
            ZrusPDF();
        }

        // The texts are in the Arial-metric font, embedded.
        const QStringList fonty =
            testsupport::poppler(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_GT(fonty.size(), 2) << "no document or no fonts";
        for (const QString& font : fonty.mid(2)) {
            EXPECT_TRUE(font.startsWith(QStringLiteral("LiberationSans"))) << font.toStdString();
            EXPECT_TRUE(font.simplified().split(u' ').contains(QStringLiteral("yes"))) << font.toStdString();
        }

        // Nothing is drawn where no printer prints: in the band of the page outside its
        // printable area.
        const QList<QImage> stranky = testsupport::pdfPages(pdf, 72);
        ASSERT_EQ(stranky.size(), p.Grid->DoStrany);
        for (qsizetype i = 0; i < stranky.size(); ++i) {
            const QImage& obraz = stranky[i];
            const int okrajX = int(std::ceil(P.PosunX * 72 / 254.0));
            const int okrajY = int(std::ceil(P.PosunY * 72 / 254.0));
            int tmavych = 0;
            for (int y = 0; y < obraz.height(); ++y)
                for (int x = 0; x < obraz.width(); ++x)
                    if ((x < okrajX || x >= obraz.width() - okrajX || y < okrajY ||
                         y >= obraz.height() - okrajY) &&
                        qGray(obraz.pixel(x, y)) < 250)
                        ++tmavych;
            EXPECT_EQ(tmavych, 0) << "page " << i + 1;
        }

        // Every word lies on the printable area, and none is printed over another.
        const double naBody = 72.0 / 254.0;
        const QRectF tisknutelna(P.PosunX * naBody, P.PosunY * naBody, P.KresSirka * naBody,
                                 P.KresVyska * naBody);
        const QList<testsupport::PdfWord> slova = testsupport::pdfWords(pdf);
        ASSERT_FALSE(slova.isEmpty());
        for (qsizetype i = 0; i < slova.size(); ++i) {
            const testsupport::PdfWord& a = slova[i];
            EXPECT_TRUE(tisknutelna.contains(a.box)) << a.text.toStdString();
            for (qsizetype j = i + 1; j < slova.size() && slova[j].page == a.page; ++j) {
                // Boxes of neighbouring lines and of a superscript touch; a word over a word covers.
                const QRectF spolecne = a.box.intersected(slova[j].box);
                EXPECT_FALSE(spolecne.width() > 1.0 && spolecne.height() > 1.0)
                    << a.text.toStdString() << " over " << slova[j].text.toStdString();
            }
        }

        // Every word of every cell is printed whole.
        const QString text = testsupport::poppler(QStringLiteral("pdftotext"),
                                                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        const QStringList tokeny = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        const std::set<QString> vytistene(tokeny.begin(), tokeny.end());
        for (const QString& slovo : zobrazenaSlova(tabulka) + p.Vytistene)
            EXPECT_TRUE(vytistene.count(slovo)) << slovo.toStdString() << " not whole in:\n"
                                                << text.toStdString();
        // The narrow columns show short names, not the full ones that the job holds.
        for (const QString& slovo : p.Nevytistene)
            EXPECT_FALSE(text.contains(slovo)) << slovo.toStdString();
    }
}

// ---------------------------------------------------------------- DXF export

TEST_F(VypocetOkno, TheThreeTablesExportToDXFDrawingsThatTwoReadersRead)
{
    otevri();
    {
        platform::ScriptedResponder odpovedi;
        hlavni->VypoctiExecute();
    }
    struct Pripad
    {
        TVysledky::TStrana Strana;
        const char* Idf;
        QStringList Texty;
    };
    const Pripad Pripady[] = {
        {TVysledky::StranaVypocet, "Vyp", {"dosavadní stav", "nový stav", "12/1"}},
        {TVysledky::StranaVykaz, "Vyk", {"12/1"}},
        {TVysledky::StranaBPEJ, "BPEJ", {}},
    };
    EXPECT_TRUE(vysledky->Akce.ExportDXF->isEnabled());
    for (const Pripad& p : Pripady) {
        SCOPED_TRACE(p.Idf);
        vysledky->UkazStranu(p.Strana);
        TExpDXF dialog;
        QString navrh;
        dialog.PriZobrazeni = [&navrh](TExpDXF& d) {
            navrh = d.JmenoSoub->text();
            d.accept();
        };
        platform::ScriptedResponder odpovedi;
        vysledky->Akce.ExportDXF->trigger();
        EXPECT_TRUE(odpovedi.asked().isEmpty()) << odpovedi.asked()[0].text.toStdString();
        // The table's identifier in the folder of the results.
        EXPECT_EQ(navrh, slozka.filePath(QLatin1String(p.Idf) + QStringLiteral(".dxf")));
        const int stran = vysledky->AktGrid->DoStrany;
        QStringList ogrTexty, ezTexty;
        for (int strana = 1; strana <= stran; ++strana) {
            // Vyp1.dxf, Vyp2.dxf… for more pages, else the name itself.
            const QString soubor = JmenoStranyDXF(navrh, strana, stran);
            EXPECT_EQ(QFileInfo(soubor).fileName(),
                      stran == 1 ? QLatin1String(p.Idf) + QStringLiteral(".dxf")
                                 : QLatin1String(p.Idf) + QString::number(strana) + QStringLiteral(".dxf"));
            const QByteArray obsah = testsupport::readAll(soubor);
            ASSERT_FALSE(obsah.isEmpty());
            const QString zlaty =
                QStringLiteral(KVZ_TEST_SOURCE_DIR "/app/data/") + QFileInfo(soubor).fileName();
            if (qEnvironmentVariableIsSet("KVZ_PREPIS_ZLATE")) testsupport::writeAll(zlaty, obsah);
            EXPECT_EQ(obsah, testsupport::readAll(zlaty)) << zlaty.toStdString();

            const QMap<QString, int> pocty = dxftest::PoctyEntit(obsah);
            EXPECT_GT(pocty.value(QStringLiteral("1:LINE")), 10);
            EXPECT_GT(pocty.value(QStringLiteral("3:TEXT")), 5);
            const dxftest::TOgr ogr = dxftest::Ogrinfo(soubor);
            ASSERT_TRUE(ogr.Precteno) << ogr.Vystup.toStdString();
            EXPECT_EQ(ogr.Pocty, pocty);
            const dxftest::TEzdxf ez = dxftest::Ezdxf(soubor);
            ASSERT_TRUE(ez.Precteno) << ez.Vystup.toStdString();
            EXPECT_EQ(ez.ChybAuditu, 0) << ez.Vystup.toStdString();
            EXPECT_EQ(ez.Pocty, pocty);
            ogrTexty += ogr.Texty;
            ezTexty += ez.Texty;
        }
        for (const QString& t : p.Texty) {
            EXPECT_TRUE(ogrTexty.contains(t)) << t.toStdString();
            EXPECT_TRUE(ezTexty.contains(t)) << t.toStdString();
        }
    }
}

TEST_F(VypocetOkno, AMissingDXFHeaderExportsNothing)
{
    otevri();
    {
        platform::ScriptedResponder odpovedi;
        hlavni->VypoctiExecute();
    }
    const QString jinde = slozka.filePath(QStringLiteral("program/"));
    QDir().mkpath(jinde);
    CestaProgramu = jinde;
    vysledky->UkazStranu(TVysledky::StranaVykaz);
    TExpDXF dialog;
    dialog.PriZobrazeni = [](TExpDXF& d) { d.accept(); };
    platform::ScriptedResponder odpovedi;
    vysledky->ExportDXFExecute();
    ASSERT_EQ(odpovedi.asked().size(), 1);
    const QString soubor = slozka.filePath(QStringLiteral("Vyk.dxf"));
    EXPECT_TRUE(odpovedi.asked()[0].text.startsWith(QStringLiteral("Soubor ") + soubor +
                                                    QStringLiteral(" nelze vytvořit!\nHlavičku DXF ") +
                                                    jinde + QStringLiteral("dxf.rsc nelze načíst")))
        << odpovedi.asked()[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(soubor));
}

TEST_F(VypocetOkno, CancellingTheDXFExportWritesNothing)
{
    otevri();
    TExpDXF dialog;
    dialog.PriZobrazeni = [](TExpDXF& d) { d.reject(); };
    platform::ScriptedResponder odpovedi;
    vysledky->ExportDXFExecute();
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    EXPECT_TRUE(QDir(slozka.path()).entryList({QStringLiteral("*.dxf")}, QDir::Files).isEmpty());
}
