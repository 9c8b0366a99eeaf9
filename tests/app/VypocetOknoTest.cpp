// The compute command from end to end: a job opened as from the command line is computed into
// the results window, whose three tables must match the listings kept beside this test; the
// results' save question, the stop on a limit question, and what the run leaves behind.

#include "app/VolbaSouboru.h"
#include "app/fKvz.h"
#include "app/fVstData.h"
#include "document/DilParc.h"
#include "document/NastaveniProgramu.h"
#include "document/PuvParc.h"
#include "document/RamecZakazky.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "document/VypisTabulky.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"
#include "results/ui/MujGrid.h"
#include "results/PDFDokument.h"
#include "results/ParametryVysledku.h"
#include "results/ui/fVysledky.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include <functional>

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
