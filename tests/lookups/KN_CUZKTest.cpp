// The cadastral lookup window: the web lookup against a fake library (each result, the typed
// numbers, the links of a ZE page), the VFK lookup and the proceeding file on the database of a
// real VFK file, the list (order, commands, storage, printing) and the import into the input data.

#include "lookups/ui/fKN_CUZK.h"

#include "FalesnaKnihovna.h"
#include "RodoDuze/VfkTestSupport.h"
#include "TestSupport.h"
#include "app/VolbaSouboru.h"
#include "document/GeneratorZarn.h"
#include "document/Nastaveni.h"
#include "document/PuvParc.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "lookups/DM3.h"
#include "lookups/OknoNahlizeni.h"
#include "lookups/RozborParcelnihoCisla.h"
#include "lookups/StavNahlizeni.h"
#include "platform/AnsiCodePage.h"
#include "platform/BusyBox.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

using platform::ScriptedResponder;

// Records what the busy box was asked to do.
class ZaznamBusyBox final : public platform::BusyBox
{
public:
    // Installs itself as the process-wide busy box for its lifetime, and the destructor sets the
    // pointer back to null, so nothing keeps pointing at a destroyed recorder. Copying is disabled
    // because a copy's destructor would uninstall the original.
    ZaznamBusyBox() { platform::setBusyBox(this); }
    ~ZaznamBusyBox() override { platform::setBusyBox(nullptr); }
    ZaznamBusyBox(const ZaznamBusyBox&) = delete;
    ZaznamBusyBox& operator=(const ZaznamBusyBox&) = delete;
    void showBusy(const QString& text) override
    {
        zaznam << text;
        zobrazen = true;
    }
    // Records a dash, so one lookup leaves the pair of its text and "-" in zaznam. Comparing the
    // whole list therefore proves that the box was shown once, with that text, and then hidden,
    // which the flag alone could not show.
    void hideBusy() override
    {
        zaznam << QStringLiteral("-");
        zobrazen = false;
    }
    QStringList zaznam;
    bool zobrazen = false;
};

// A page of the service as the reader relies on it: one table row per line.
QByteArray Stranka(const QList<std::pair<QString, QString>>& Radky, const QString& Navic = {})
{
    QString html = QStringLiteral("<html><head><title>Informace o parcele</title></head><body><table>");
    // Both values go into one arg() call, which substitutes them in a single pass. With two
    // chained calls, a "%2" inside a label would be taken for a placeholder.
    for (const auto& [popis, hodnota] : Radky)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(popis, hodnota);
    html += QStringLiteral("</table>") + Navic + QStringLiteral("</body></html>");
    return html.toUtf8();
}

// A page of a land registry (KN) parcel. The area carries its code in brackets, and that whole
// text reappears in the list entry: PC "12/3" gives "Kunratice [728047]  PKN 12/3". The default
// area of 523 is what the registry test expects to read back.
QByteArray StrankaKN(const QString& PC, const QString& Vymera = QStringLiteral("523"))
{
    return Stranka({{QStringLiteral("Parcelní číslo:"), PC},
                    {QStringLiteral("Výměra [m2]:"), Vymera},
                    {QStringLiteral("Katastrální území:"), QStringLiteral("Kunratice [728047]")},
                    {QStringLiteral("Typ parcely:"), QStringLiteral("Parcela katastru nemovitostí")},
                    {QStringLiteral("Číslo LV:"), QStringLiteral("456")}});
}

// A page of a ZE parcel: it has a source row where the KN page has the parcel type and the LV
// number. Odkazy is raw HTML placed after the table, so a test can add links without disturbing
// the rows.
QByteArray StrankaZE(const QString& PC, const QString& Odkazy = {})
{
    return Stranka({{QStringLiteral("Parcelní číslo:"), PC},
                    {QStringLiteral("Výměra [m2]:"), QStringLiteral("100")},
                    {QStringLiteral("Katastrální území:"), QStringLiteral("Kunratice [728047]")},
                    {QStringLiteral("Zdroj parcely ZE:"), QStringLiteral("Pozemkový katastr")}},
                   Odkazy);
}

class KN_CUZKTest : public ::testing::Test
{
protected:
    // Brings the process-wide state to a known start before a window exists. The window reads its
    // settings from the registry when it is built and writes them when it is destroyed, so without
    // the erase one test's list would turn up in the next.
    void SetUp() override
    {
        InicializujSdilene();
        platform::UserRegistry::instance().eraseKey(QString());
        AktParcelaZE = false;
        soubor = std::make_unique<TSoubor>();
        GlobSoubor = soubor.get();
        kn.ku = TKUrec{QStringLiteral("728047"), QStringLiteral("Kunratice")};
    }
    void TearDown() override
    {
        // The window goes first because its destructor still uses the current job to decide
        // whether to write the list beside it. GlobSoubor is cleared before the job is freed, so
        // the global never points at a dead object.
        okno.reset();
        GlobSoubor = nullptr;
        soubor.reset();
        InicializujSdilene();
    }

    // Builds the window on first use, not in SetUp, so a test can prepare globals and the registry
    // beforehand. After okno.reset() the next call builds a fresh window, which is how the tests
    // imitate closing and restarting the program.
    TFormKN_CUZK& Okno()
    {
        if (!okno) okno = std::make_unique<TFormKN_CUZK>();
        return *okno;
    }

    // Types the area and the number and presses "Zobrazit".
    void Hledej(const QString& KU, const QString& Cislo)
    {
        Okno().ComboBoxKU->setEditText(KU);
        Okno().EditParcCislo->setText(Cislo);
        // The click runs the whole lookup before it returns, fake library included, so callers can
        // check labels, list and messages straight afterwards without an event loop.
        Okno().ButtonZobrazit->click();
    }

    QStringList Polozky()
    {
        QStringList t;
        for (int i = 0; i < Okno().CheckListBox->count(); ++i)
            t << Okno().CheckListBox->item(i)->text();
        return t;
    }

    // Joins caption and text as "Chyba: text", so one string comparison covers both. The list
    // holds the messages since the start of the test; a test with several passes must skip the
    // earlier ones itself.
    QStringList Zpravy() const
    {
        QStringList t;
        for (const platform::Message& m : odpovedi.asked())
            t << m.caption + QStringLiteral(": ") + m.text;
        return t;
    }

    // The parcel queries: area, kind byte, numbering byte, stem and subdivision.
    QStringList DotazyParcel() const
    {
        QStringList t;
        // The prefix with its space is 11 characters long, and the first five fields are kept.
        // Number 12/3 in area 728047 gives "728047|0|0|12|3"; without a subdivision the text ends
        // in a bare separator, "728047|0|0|12|".
        for (const QString& d : kn.Dotazy())
            if (d.startsWith(QLatin1String("knQueryPar "))) t << d.mid(11).section(QLatin1Char('|'), 0, 4);
        return t;
    }

    ScriptedResponder odpovedi;
    ZaznamBusyBox busy;
    TFalesnaKnihovna kn;
    std::unique_ptr<TSoubor> soubor;
    std::unique_ptr<TFormKN_CUZK> okno;
};

// ---------------------------------------------------------------- web lookup

TEST_F(KN_CUZKTest, EachResultOfTheServiceTakesItsPathAndText)
{
    struct Pripad
    {
        const char* nazev;
        std::uint8_t kod;
        QString stitek;
        QStringList zpravy;
        QStringList polozky;
    };
    const QString chybaSpojeni =
        QStringLiteral("Chyba: ") + ZpravaNelzePripojit(TKNQueryZarnEdge().ServerName());
    const Pripad pripady[] = {
        {"found", KNTypes::qrOk, {}, {}, {QStringLiteral("Kunratice [728047]  PKN 12/3")}},
        {"bad check code", KNTypes::qrSpatnyKontrolniKod, QStringLiteral("Špatný kontrolní kód"), {}, {}},
        {"parcel not found", KNTypes::qrParcelaNenalezena, QStringLiteral("Parcela nenalezena"), {}, {}},
        {"area not found", KNTypes::qrKUnenalezeno, QStringLiteral("Katastrální území nenalezeno"), {}, {}},
        {"connection", KNTypes::qrHttpError, {}, {chybaSpojeni}, {}},
        {"saving",
         KNTypes::qrSaveError,
         {},
         {QStringLiteral("Chyba: Nepodařilo se uložit pracovní soubor.")},
         {}},
        {"cancelled", KNTypes::qrCancel, {}, {}, {}},
        {"unknown", KNTypes::qrNeznamaChyba, {}, {QStringLiteral("Chyba: Neznámá chyba !!")}, {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // The order matters: destroying the old window writes its list and area to the registry,
        // so the erase has to come after it. The other way round, the next window would start with
        // the parcel found in the "found" case.
        okno.reset();
        platform::UserRegistry::instance().eraseKey(QString());
        // Messages pile up over the passes, so the count before the lookup marks where this case's
        // own messages begin; mid(zprav) below then compares just those. The busy record is simply
        // emptied instead.
        const qsizetype zprav = odpovedi.asked().size();
        busy.zaznam.clear();
        kn.kod = p.kod;
        kn.stranka = StrankaKN(QStringLiteral("12/3"));
        AktKUKod.clear();
        // The area is typed shortened on purpose. If the service resolves it, the box changes from
        // "Kunr" to "Kunratice"; if not, the typed text must stay. Typing the full name would hide
        // the difference.
        Hledej(QStringLiteral("Kunr"), QStringLiteral("12/3"));
        EXPECT_EQ(Okno().LabelChyba->text(), p.stitek);
        EXPECT_EQ(Zpravy().mid(zprav), p.zpravy);
        EXPECT_EQ(Polozky(), p.polozky);
        EXPECT_EQ(busy.zaznam,
                  QStringList({QStringLiteral("Probíhá načtení dat z internetu..."), QStringLiteral("-")}));
        EXPECT_FALSE(busy.zobrazen);
        // Found or not, the area the service resolved becomes the current one.
        const bool vyreseno = p.kod == KNTypes::qrOk || p.kod == KNTypes::qrParcelaNenalezena;
        EXPECT_EQ(Okno().ComboBoxKU->currentText(),
                  vyreseno ? QStringLiteral("Kunratice") : QStringLiteral("Kunr"));
        EXPECT_EQ(AktKUKod, vyreseno ? QStringLiteral("728047") : QString());
    }
}

// When an area name is ambiguous, the candidates fill the area box and the first one becomes
// current at once. The user is told through the label, not a message box, hence the empty message
// list at the end.
TEST_F(KN_CUZKTest, SeveralAreasAreOfferedInTheAreaBox)
{
    kn.kod = KNTypes::qrKUmoznosti;
    kn.kandidati = {TKUrec{QStringLiteral("728047"), QStringLiteral("Kunratice")},
                    TKUrec{QStringLiteral("674320"), QStringLiteral("Kunratice u Cvikova")}};
    Okno().show();
    Hledej(QStringLiteral("Kunratice"), QStringLiteral("12"));
    EXPECT_EQ(Okno().LabelChyba->text(), QStringLiteral("Vyberte si požadované k.ú."));
    ASSERT_EQ(Okno().ComboBoxKU->count(), 2);
    EXPECT_EQ(Okno().ComboBoxKU->itemText(1), QStringLiteral("Kunratice u Cvikova"));
    EXPECT_EQ(AktKUKod, QStringLiteral("728047"));
    // Choosing another candidate makes it the current area; closing the list clears the label.
    Okno().ComboBoxKU->activated(1);
    EXPECT_EQ(AktKUKod, QStringLiteral("674320"));
    EXPECT_EQ(AktKUNazev, QStringLiteral("Kunratice u Cvikova"));
    Okno().ComboBoxKU->hidePopup();
    EXPECT_EQ(Okno().LabelChyba->text(), QString());
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

// Covers how the typed text becomes a query. A leading "-" or middle dot gives numbering byte 0
// even with the other radio button chosen, and plain "12" gives 0 when "Stavební" is chosen. "12/"
// is accepted as stem 12 with an empty subdivision. Rejected input must never reach the library,
// so its expected query is empty.
TEST_F(KN_CUZKTest, TheTypedNumberDecidesWhatIsAskedFor)
{
    struct Pripad
    {
        const char* cislo;
        QString kodKU;    // the current area code before the lookup
        bool stavebni;    // "Stavební" chosen
        std::uint8_t kod; // the service's answer
        QString dotaz;    // the parcel query, empty for none
        QString stitek;
    };
    const QString kod = QStringLiteral("728047");
    const Pripad pripady[] = {
        {"-12/3", kod, false, KNTypes::qrParcelaNenalezena, QStringLiteral("728047|0|0|12|3"),
         QStringLiteral("Parcela nenalezena")},
        {"\u00B712", kod, false, KNTypes::qrParcelaNenalezena, QStringLiteral("728047|0|0|12|"),
         QStringLiteral("Parcela nenalezena")},
        {"12/", kod, false, KNTypes::qrParcelaNenalezena, QStringLiteral("728047|0|1|12|"),
         QStringLiteral("Parcela nenalezena")},
        {"12", kod, true, KNTypes::qrParcelaNenalezena, QStringLiteral("728047|0|0|12|"),
         QStringLiteral("Parcela nenalezena")},
        {"/", kod, false, KNTypes::qrOk, {}, QStringLiteral("Chyba v zadání parcelního čísla")},
        {"1/", kod, false, KNTypes::qrOk, {}, QStringLiteral("Chyba v zadání parcelního čísla")},
        {"12a", kod, false, KNTypes::qrOk, {}, QStringLiteral("Chyba v zadání parcelního čísla")},
        {"-", kod, false, KNTypes::qrOk, {}, QStringLiteral("Chyba v zadání parcelního čísla")},
        {"  ", kod, false, KNTypes::qrOk, {}, QStringLiteral("Parcelní číslo musí být zadáno")},
        // Without an area code the query resolves the area typed, even without a number.
        {"",
         {},
         false,
         KNTypes::qrParcelaNenalezena,
         QStringLiteral("Kunratice|0|1||"),
         QStringLiteral("Parcelní číslo musí být zadáno")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.cislo);
        okno.reset();
        kn.volani.clear();
        kn.kod = p.kod;
        Okno().RadioStavebni->setChecked(p.stavebni);
        Okno().RadioPozemkova->setChecked(!p.stavebni);
        // Set only after the radio buttons were touched, because that access builds the window and
        // building it restores the area code from the registry. Assigned earlier, the value of
        // this case would be overwritten by the one the previous window saved.
        AktKUKod = p.kodKU;
        // The texts are decoded as UTF-8 because one of them holds the middle dot, which is not
        // ASCII.
        Hledej(QStringLiteral("Kunratice"), QString::fromUtf8(p.cislo));
        EXPECT_EQ(DotazyParcel(), p.dotaz.isEmpty() ? QStringList() : QStringList{p.dotaz});
        EXPECT_EQ(Okno().LabelChyba->text(), p.stitek);
    }
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

// The length of the area is checked before the library is asked: no parcel query is recorded and
// the reason appears in the label. The busy box must not be left on screen after such an early
// exit.
TEST_F(KN_CUZKTest, AnAreaOfOneCharacterIsNotLookedUp)
{
    Hledej(QStringLiteral("K"), QStringLiteral("12"));
    EXPECT_EQ(DotazyParcel(), QStringList());
    EXPECT_EQ(Okno().LabelChyba->text(), QStringLiteral("Zadání k.ú. musí mít min. 2 znaky"));
    EXPECT_FALSE(busy.zobrazen);
}

// The chosen source travels in the kind byte: index 2 of the source box goes out as 3, while the
// KN queries in the other tests send 0. AktZdrojZE keeps the index itself, 2, so the two numbers
// must not be mixed up.
TEST_F(KN_CUZKTest, TheKindAndSourceOfAZeParcelGoToTheQuery)
{
    kn.kod = KNTypes::qrParcelaNenalezena;
    Okno().RadioZE->setChecked(true);
    Okno().ComboZdrojZE->setCurrentIndex(2);
    AktKUKod = QStringLiteral("728047");
    Hledej(QStringLiteral("Kunratice"), QStringLiteral("5"));
    EXPECT_EQ(DotazyParcel(), QStringList({QStringLiteral("728047|3|1|5|")}));
    EXPECT_TRUE(AktParcelaZE);
    EXPECT_EQ(AktZdrojZE, 2);
}

// Of the three links just the first is followed: the second leads to another host and the third to
// a different page. The linked KN page 5/2 joins the list beside the ZE parcel 5 and stands before
// it.
TEST_F(KN_CUZKTest, AZePageHasItsLinksOnTheServiceFollowed)
{
    const QString server = TKNQueryZarnEdge().ServerName();
    kn.stranka =
        StrankaZE(QStringLiteral("5"),
                  QStringLiteral("<a href=\"ZobrazObjekt.aspx?id=77\">díl</a>"
                                 "<a href=\"https://jinde.example/ZobrazObjekt.aspx?id=78\">jinde</a>"
                                 "<a href=\"Mapa.aspx?id=79\">mapa</a>"));
    // The fake library returns this page for that address alone, so the entry 5/2 in the list
    // proves that the link was requested and its page was read as well.
    kn.strankyAdres.insert(QStringLiteral("ZobrazObjekt.aspx?id=77"), StrankaKN(QStringLiteral("5/2")));
    Hledej(QStringLiteral("Kunratice"), QStringLiteral("5"));
    QStringList adresy;
    for (const QString& d : kn.Dotazy())
        if (d.startsWith(QLatin1String("knQueryAdr "))) adresy << d.mid(11).section(QLatin1Char('|'), 0, 0);
    EXPECT_EQ(adresy, QStringList({QStringLiteral("ZobrazObjekt.aspx?id=77")})) << server.toStdString();
    EXPECT_EQ(Polozky(), QStringList({QStringLiteral("Kunratice [728047]  PKN 5/2"),
                                      QStringLiteral("Kunratice [728047] PK 5")}));
    // Every page stays in the private folder.
    for (const QString& d : kn.Dotazy()) {
        // The last field of a query is the file the page is saved to. Both the parcel query and
        // the query by address are checked, since each writes a page of its own.
        if (!d.startsWith(QLatin1String("knQuery"))) continue;
        EXPECT_TRUE(d.section(QLatin1Char('|'), -1).startsWith(Okno().Knq().TmpPath())) << d.toStdString();
    }
}

// Uses the same link that is followed on a ZE page. On a KN page it must be left alone, so
// following depends on the kind of parcel found and not just on the address.
TEST_F(KN_CUZKTest, AKnPageHasNoLinksFollowed)
{
    kn.stranka = StrankaKN(QStringLiteral("12"), QStringLiteral("50"))
                     .replace("</table>", "</table><a href=\"ZobrazObjekt.aspx?id=77\">x</a>");
    Hledej(QStringLiteral("Kunratice"), QStringLiteral("12"));
    for (const QString& d : kn.Dotazy())
        EXPECT_FALSE(d.startsWith(QLatin1String("knQueryAdr"))) << d.toStdString();
    EXPECT_TRUE(Okno().BylaPKN());
}

// The lookups run in an order that differs from the expected one, so the list has to sort. Stems
// compare as numbers: 9/10 stands before 12, though as text "12" would come first. A stem without
// a subdivision precedes 12/3, and the ZE parcel 12 comes last although it was found second.
TEST_F(KN_CUZKTest, KnParcelsComeFirstAndNumbersInTheirOrder)
{
    for (const auto& [cislo, stranka] :
         {std::pair{QStringLiteral("12/3"), StrankaKN(QStringLiteral("12/3"))},
          std::pair{QStringLiteral("12"), StrankaZE(QStringLiteral("12"))},
          std::pair{QStringLiteral("12"), StrankaKN(QStringLiteral("12"))},
          std::pair{QStringLiteral("9/10"), StrankaKN(QStringLiteral("9/10"))}}) {
        kn.stranka = stranka;
        Hledej(QStringLiteral("Kunratice"), cislo);
        // The parcel just found is the one selected, its details in the memo.
        const QString vybrana = Okno().CheckListBox->currentItem()->text();
        // The space in front of the number makes the match exact: "PKN 12/3" does not end in "
        // 12", nor would a number such as 9/12. The selection must follow the new parcel even when
        // sorting places it above older entries.
        EXPECT_TRUE(vybrana.endsWith(QLatin1Char(' ') + cislo)) << vybrana.toStdString();
        EXPECT_TRUE(Okno().Memo->toPlainText().contains(cislo));
    }
    EXPECT_EQ(Polozky(), QStringList({QStringLiteral("Kunratice [728047]  PKN 9/10"),
                                      QStringLiteral("Kunratice [728047]  PKN 12"),
                                      QStringLiteral("Kunratice [728047]  PKN 12/3"),
                                      QStringLiteral("Kunratice [728047] PK 12")}));
}

TEST_F(KN_CUZKTest, EnterLooksUpAndEscapeCloses)
{
    kn.stranka = StrankaKN(QStringLiteral("7"));
    // The window has to be visible first; otherwise the check after Escape would pass without the
    // key having done anything.
    Okno().show();
    Okno().ComboBoxKU->setEditText(QStringLiteral("Kunratice"));
    Okno().EditParcCislo->setText(QStringLiteral("7"));
    QTest::keyClick(Okno().EditParcCislo, Qt::Key_Return);
    EXPECT_EQ(Polozky(), QStringList({QStringLiteral("Kunratice [728047]  PKN 7")}));
    QTest::keyClick(Okno().EditParcCislo, Qt::Key_Escape);
    EXPECT_FALSE(Okno().isVisible());
    // Hiding keeps the area typed.
    EXPECT_EQ(AktKUNazev, QStringLiteral("Kunratice"));
}

// ---------------------------------------------------------------- the list

TEST_F(KN_CUZKTest, ListCommandsCheckRemoveAndClear)
{
    for (const char* c : {"1", "2", "3"}) {
        kn.stranka = StrankaKN(QString::fromLatin1(c));
        Hledej(QStringLiteral("Kunratice"), QString::fromLatin1(c));
    }
    QListWidget& seznam = *Okno().CheckListBox;
    Okno().ButtonNic->click();
    for (qsizetype i = 0; i < Okno().Seznam().Pocet(); ++i)
        EXPECT_FALSE(Okno().Seznam().Vybrano(i));
    Okno().ButtonVse->click();
    for (int i = 0; i < seznam.count(); ++i) {
        EXPECT_TRUE(Okno().Seznam().Vybrano(i));
        EXPECT_EQ(seznam.item(i)->checkState(), Qt::Checked);
    }
    seznam.item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(Okno().Seznam().Vybrano(0));

    // "X" removes the selected item and selects the one now at its place, or the last.
    seznam.setCurrentRow(1);
    Okno().ButtonOdeber->click();
    EXPECT_EQ(Polozky(), QStringList({QStringLiteral("Kunratice [728047]  PKN 1"),
                                      QStringLiteral("Kunratice [728047]  PKN 3")}));
    EXPECT_EQ(seznam.currentRow(), 1);
    Okno().show();
    seznam.setFocus();
    QTest::keyClick(&seznam, Qt::Key_Delete);
    EXPECT_EQ(Polozky(), QStringList({QStringLiteral("Kunratice [728047]  PKN 1")}));
    EXPECT_EQ(seznam.currentRow(), 0);
    // Parcel 1 was unchecked before the two removals and must still be unchecked. Removing from
    // the widget and from the parcel list at different positions would shift the marks to the
    // wrong parcel.
    EXPECT_FALSE(Okno().Seznam().Vybrano(0));
    Okno().ButtonSmazatVse->click();
    EXPECT_EQ(seznam.count(), 0);
    EXPECT_EQ(Okno().Seznam().Pocet(), 0);
}

// Imitates a restart of the program: the first window saves on destruction and a second one, built
// by the Polozky() call, reads everything back, including an unchecked mark.
TEST_F(KN_CUZKTest, SettingsAndListGoToTheRegistryAndComeBack)
{
    kn.stranka = StrankaKN(QStringLiteral("12/3"));
    Hledej(QStringLiteral("Kunratice"), QStringLiteral("12/3"));
    Okno().CheckListBox->item(0)->setCheckState(Qt::Unchecked);
    VFKFileName = QStringLiteral("/data/spi.vfk");
    okno.reset(); // writes the registry

    // The globals outlive the window, so they are emptied here. Otherwise the checks below would
    // pass on leftover values even if nothing had been read from the registry.
    AktKUKod.clear();
    AktKUNazev.clear();
    VFKFileName.clear();
    EXPECT_EQ(Polozky(), QStringList({QStringLiteral("Kunratice [728047]  PKN 12/3")}));
    EXPECT_FALSE(Okno().Seznam().Vybrano(0));
    EXPECT_EQ(Okno().Seznam().Parcela(0).vym, QStringLiteral("523"));
    EXPECT_EQ(Okno().ComboBoxKU->currentText(), QStringLiteral("Kunratice"));
    EXPECT_EQ(AktKUNazev, QStringLiteral("Kunratice"));
    EXPECT_EQ(AktKUKod, QStringLiteral("728047"));
    EXPECT_EQ(VFKFileName, QStringLiteral("/data/spi.vfk"));
    EXPECT_TRUE(platform::RegistryStore(QLatin1String(KlicNastaveni), QStringLiteral("NKN"))
                    .sectionExists(QStringLiteral("P0")));
}

TEST_F(KN_CUZKTest, AJobKeepsItsListBesideItAndOpeningItReadsTheList)
{
    QTemporaryDir slozka;
    // The folder name contains ".ini" as well. The list's name must be derived from the end of the
    // path only: "x.ini/job.ini" becomes "x.ini/job_NKN.ini". A plain search and replace would
    // change the folder too and point to a place that does not exist.
    ASSERT_TRUE(QDir(slozka.path()).mkdir(QStringLiteral("x.ini")));
    const QString ini = slozka.filePath(QStringLiteral("x.ini/job.ini"));
    kn.stranka = StrankaKN(QStringLiteral("12/3"));
    Hledej(QStringLiteral("Kunratice"), QStringLiteral("12/3"));
    // The results window hands the job's ".ini" name to the window's hooks.
    UlozINIOknaNahlizeni(ini);
    EXPECT_TRUE(QFileInfo::exists(slozka.filePath(QStringLiteral("x.ini/job_NKN.ini"))));
    EXPECT_EQ(OtevriNastaveni(ini)->readString(QStringLiteral("NahlizID"), QStringLiteral("KU")),
              QStringLiteral("728047"));

    // Emptied first, so that the entry found after reading can only have come from the file beside
    // the job.
    Okno().ButtonSmazatVse->click();
    CtiINIOknaNahlizeni(ini);
    EXPECT_EQ(Polozky(), QStringList({QStringLiteral("Kunratice [728047]  PKN 12/3")}));
    EXPECT_EQ(Okno().Seznam().Parcela(0).KK, QString());

    // A job without a list beside it empties the list.
    CtiINIOknaNahlizeni(slozka.filePath(QStringLiteral("jiny.ini")));
    EXPECT_EQ(Polozky(), QStringList());
}

TEST_F(KN_CUZKTest, ASettingsFileThatCannotBeWrittenIsReported)
{
    QTemporaryDir slozka;
    // A folder that is a file.
    ASSERT_TRUE(testsupport::writeAll(slozka.filePath(QStringLiteral("soubor")), "x"));
    const QString ini = slozka.filePath(QStringLiteral("soubor/job.ini"));
    // The results window hands the name on; a failure is told, never thrown back at it.
    Okno();
    EXPECT_NO_THROW(UlozINIOknaNahlizeni(ini));
    // One failed save gives one message, even though the job's settings and the parcel list are
    // two separate files.
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked().front().caption, QStringLiteral("Chyba"));
}

TEST_F(KN_CUZKTest, DestructionWritesTheListBesideANamedJob)
{
    QTemporaryDir slozka;
    kn.stranka = StrankaKN(QStringLiteral("8"));
    Hledej(QStringLiteral("Kunratice"), QStringLiteral("8"));
    // Dir ends in a slash because the job's file name is joined straight to it. Both are set after
    // the lookup, so the destructor is what meets the named job; "zakazka.kvz" leads to
    // "zakazka.ini" and to the list file next to it.
    soubor->Dir = slozka.path() + QLatin1Char('/');
    soubor->Jmeno = QStringLiteral("zakazka.kvz");
    okno.reset();
    EXPECT_EQ(OtevriNastaveni(slozka.filePath(QStringLiteral("zakazka.ini")))
                  ->readString(QStringLiteral("Nahliz"), QStringLiteral("KU")),
              QStringLiteral("Kunratice"));
    // A separate list object reads the file back, so the check does not depend on a window. It is
    // given the ".ini" name and finds the list file from that.
    TSeznamNahlizeni seznam;
    seznam.Cti(slozka.filePath(QStringLiteral("zakazka.ini")));
    ASSERT_EQ(seznam.Pocet(), 1);
    EXPECT_EQ(seznam.Parcela(0).PC, QStringLiteral("8"));

    // An unnamed job gets nothing written.
    soubor->Jmeno = NoNameKvz;
    // The folder does not exist, and it must still not exist afterwards. That rules out both a
    // written file and a folder created on the way to writing one.
    soubor->Dir = slozka.filePath(QStringLiteral("nic/"));
    Okno();
    okno.reset();
    EXPECT_FALSE(QFileInfo::exists(slozka.filePath(QStringLiteral("nic"))));
}

// Writes a list of parcels beside a job and reads it into the window.
void NactiSeznam(TFormKN_CUZK& Okno, const QString& Ini, const QByteArray& Obsah)
{
    // The file name comes from the same function as in the program, so the helper follows any
    // change of naming. A failed ASSERT leaves only this function, not the calling test, which
    // would then go on with the old list.
    ASSERT_TRUE(testsupport::writeAll(JmenoSeznamuNKN(Ini), Obsah));
    Okno.CtiINI(Ini);
}

// An import with nothing checked gives a warning and changes nothing. Otherwise parcels are taken
// in list order, and those imported before a failure stay in the job.
TEST_F(KN_CUZKTest, ImportTakesTheCheckedParcelsAndStopsAtTheFirstFailure)
{
    QTemporaryDir slozka;
    const QString ini = slozka.filePath(QStringLiteral("job.ini"));
    Okno().ButtonImport->click();
    EXPECT_EQ(Zpravy(), QStringList({QStringLiteral("Varování: Nejsou označeny žádné parcely!")}));
    EXPECT_EQ(odpovedi.asked().back().icon, platform::MessageIcon::Warning);

    NactiSeznam(Okno(), ini,
                "[Info]\r\nVerze=1\r\nPocet=4\r\n"
                "[P0]\r\nvyber=1\r\nPC=1\r\nvym=10\r\nku=A [728047]\r\ntyp=PKN\r\n"
                "[P1]\r\nvyber=0\r\nPC=2\r\nvym=20\r\nku=A [728047]\r\ntyp=PKN\r\n"
                "[P2]\r\nvyber=1\r\nPC=3\r\nvym=x\r\nku=A [728047]\r\ntyp=PKN\r\n"
                "[P3]\r\nvyber=1\r\nPC=4\r\nvym=40\r\nku=A [728047]\r\ntyp=PKN\r\n");
    // Traced through the four parcels: P0 is imported, P1 is unchecked and skipped, P2 fails
    // because its area "x" is not a number, and P3 is never reached although it is valid. That
    // leaves one imported parcel and one more message, two in total.
    Okno().ButtonImport->click();
    ASSERT_EQ(soubor->ColPuvParc->Count(), 1);
    EXPECT_EQ(static_cast<const TPuvParc*>(soubor->ColPuvParc->Items(0))->Data.pc.str(), QStringLiteral("1"));
    ASSERT_EQ(odpovedi.asked().size(), 2);
    EXPECT_EQ(odpovedi.asked().back().caption, QStringLiteral("Chyba"));
}

// Prints to PDF and reads the text back. The first pass prints everything, the second just the
// checked parcels, so the unchecked parcel 77 appears in the first one only.
TEST_F(KN_CUZKTest, PrintingPutsTheDetailsOnThePage)
{
    if (!testsupport::hasPoppler()) GTEST_SKIP() << "poppler-utils missing";
    QTemporaryDir slozka;
    const QString ini = slozka.filePath(QStringLiteral("job.ini"));
    // Forty W's make the owner's name too wide for a narrow column, so the printout has to wrap
    // it. The word at the end shows whether the tail was kept or cut off.
    const QString dlouhy = QStringLiteral("Velmi dlouhý název vlastníka ") + QString(40, QLatin1Char('W')) +
                           QStringLiteral(" konec");
    NactiSeznam(
        Okno(), ini,
        platform::toAnsi(
            QStringLiteral("[Info]\r\nPocet=2\r\n"
                           "[P0]\r\nvyber=1\r\nPC=12/3\r\nvym=523\r\nku=Kunratice [728047]\r\ntyp=PKN\r\n"
                           "kva=2\r\ndruh=2\r\nLV=456\r\nVlaPoc=1\r\nVla0=") +
            dlouhy +
            QStringLiteral("\r\n[P1]\r\nvyber=0\r\nPC=77\r\nvym=5\r\nku=Kunratice [728047]\r\ntyp=PKN\r\n")));
    for (const QPrinter::PrintRange rozsah : {QPrinter::AllPages, QPrinter::Selection}) {
        const QString pdf = slozka.filePath(rozsah == QPrinter::AllPages ? QStringLiteral("vse.pdf")
                                                                         : QStringLiteral("vyber.pdf"));
        // Stands in for the print dialog; returning true means that the user confirmed. The lambda
        // refers to locals of this pass, so it is set anew in each pass and must not be called
        // once the loop is over.
        Okno().DialogTisku = [&](QPrinter& Tiskarna) {
            Tiskarna.setOutputFormat(QPrinter::PdfFormat);
            Tiskarna.setOutputFileName(pdf);
            Tiskarna.setPrintRange(rozsah);
            return true;
        };
        Okno().ButtonTisk->click();
        const QString text = testsupport::poppler(QStringLiteral("pdftotext"),
                                                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(text.contains(QStringLiteral("12/3"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Vlastník:"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Velmi dlouhý název vlastníka"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Velmi dlouhý název vlastníka"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("konec"))) << text.toStdString();
        // The space before 77 keeps the search from matching the end of a longer number.
        EXPECT_EQ(text.contains(QStringLiteral(" 77")), rozsah == QPrinter::AllPages) << text.toStdString();
        // Nothing runs off the paper.
        const QList<testsupport::PdfWord> slova = testsupport::pdfWords(pdf);
        ASSERT_FALSE(slova.isEmpty());
        // A4 measures about 595 by 842 points. Each word's left and right edges are compared with
        // the width, which is where an unwrapped name would stick out; the vertical position is
        // not checked.
        const QSizeF strana = QPageSize(QPageSize::A4).size(QPageSize::Point);
        for (const testsupport::PdfWord& s : slova) {
            EXPECT_GE(s.box.left(), 0.0) << s.text.toStdString();
            EXPECT_LE(s.box.right(), strana.width()) << s.text.toStdString();
        }
    }
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

// ---------------------------------------------------------------- source switch

TEST_F(KN_CUZKTest, TheSourceSwitchShowsItsControlsAndCaption)
{
    Okno().show();
    AktKUKod = QStringLiteral("728047");
    VFKFileName.clear();
    Okno().RadioVFK->setChecked(true);
    EXPECT_EQ(Okno().windowTitle(), QStringLiteral("Nahlížení VFK: databáze neotevřena"));
    EXPECT_TRUE(Okno().ButtonNastaveni->isHidden());
    EXPECT_FALSE(Okno().GroupNactiSeznam->isHidden());
    EXPECT_FALSE(Okno().ButtonOtevriVFK->isHidden());
    EXPECT_EQ(AktKUKod, QString());
    // With no database open the lookup has to stop with a message before it searches for anything.
    Okno().ButtonZobrazit->click();
    EXPECT_EQ(Zpravy(), QStringList({QStringLiteral("Chyba: Nejprve otevřete soubor VFK")}));

    Okno().RadioNahlizeni->setChecked(true);
    EXPECT_EQ(Okno().windowTitle(), QStringLiteral("Nahlížení do KN ČUZK"));
    EXPECT_FALSE(Okno().ButtonNastaveni->isHidden());
    EXPECT_TRUE(Okno().GroupNactiSeznam->isHidden());
    EXPECT_TRUE(Okno().ButtonOtevriVFK->isHidden());
}

// The globals are changed directly, as another window would do it, and the window learns of them
// only through the refresh hook. Numbering 0 selects "Stavební", the same value the parcel query
// uses, and an old error text is cleared.
TEST_F(KN_CUZKTest, TheAreaChooserRefreshesTheInputs)
{
    Okno().show();
    AktKUNazev = QStringLiteral("Chodov");
    AktParcelaZE = true;
    AktZdrojZE = 0;
    AktDruhCislovani = 0;
    Okno().LabelChyba->setText(QStringLiteral("x"));
    ObnovOknoNahlizeni();
    EXPECT_EQ(Okno().ComboBoxKU->currentText(), QStringLiteral("Chodov"));
    EXPECT_TRUE(Okno().RadioZE->isChecked());
    EXPECT_TRUE(Okno().ComboZdrojZE->isEnabled());
    EXPECT_EQ(Okno().ComboZdrojZE->currentIndex(), 0);
    EXPECT_TRUE(Okno().RadioStavebni->isChecked());
    EXPECT_EQ(Okno().LabelChyba->text(), QString());
    SkryjOknoNahlizeni();
    EXPECT_FALSE(Okno().isVisible());
}

// ---------------------------------------------------------------- the VFK database

namespace vfk {

// One table of a VFK file: each row as column name → value (quotes removed).
using TRadek = QHash<QString, QString>;

// Splits the data part of a row into fields. A semicolon inside quotes belongs to the text, and a
// doubled quote there stands for one quote: 5;"a;b";"c""d" gives 5, a;b and c"d. Quotes are
// dropped, so an empty quoted text and a missing value both come out as an empty string.
QStringList Hodnoty(const QString& Radek)
{
    QStringList hodnoty;
    QString h;
    bool uvozovky = false;
    for (qsizetype i = 0; i < Radek.size(); ++i) {
        const QChar c = Radek[i];
        if (c == QLatin1Char('"')) {
            if (uvozovky && i + 1 < Radek.size() && Radek[i + 1] == QLatin1Char('"')) {
                h += c;
                ++i;
            } else {
                uvozovky = !uvozovky;
            }
        } else if (c == QLatin1Char(';') && !uvozovky) {
            hodnoty << h;
            h.clear();
        } else {
            h += c;
        }
    }
    // The last field has no separator after it and is added here; a row that ends in a semicolon
    // therefore gets a final empty field.
    hodnoty << h;
    return hodnoty;
}

// Reads one table with a parser of the test's own, so the expected values do not come from the
// import they are meant to check. The "&B" row naming the columns has to precede the "&D" rows;
// without it the rows would be stored with no columns.
QList<TRadek> Tabulka(const QString& Soubor, const QString& Nazev)
{
    const QStringList radky = QString::fromUtf8(testsupport::readAll(Soubor)).split(QLatin1Char('\n'));
    QStringList sloupce;
    QList<TRadek> tabulka;
    // The closing semicolon makes the table name match as a whole, so a longer name that starts
    // with the same letters is not read as this table.
    const QString hlavicka = QStringLiteral("&B") + Nazev + QLatin1Char(';');
    const QString data = QStringLiteral("&D") + Nazev + QLatin1Char(';');
    for (QString r : radky) {
        r.remove(QLatin1Char('\r'));
        if (r.startsWith(hlavicka)) {
            // A column is given as a name and a type separated by a space, and only the name is
            // kept as the key.
            for (const QString& s : r.mid(hlavicka.size()).split(QLatin1Char(';')))
                sloupce << s.section(QLatin1Char(' '), 0, 0);
        } else if (r.startsWith(data)) {
            const QStringList h = Hodnoty(r.mid(data.size()));
            TRadek radek;
            for (qsizetype i = 0; i < sloupce.size() && i < h.size(); ++i)
                radek.insert(sloupce[i], h[i]);
            tabulka << radek;
        }
    }
    return tabulka;
}

// Returns the first match, or an empty row when there is none. Calling value() on an empty row
// gives an empty string, so callers can chain the two without checking in between.
TRadek Najdi(const QList<TRadek>& Tabulka, const QString& Sloupec, const QString& Hodnota)
{
    for (const TRadek& r : Tabulka)
        if (r.value(Sloupec) == Hodnota) return r;
    return {};
}

} // namespace vfk

class KN_CUZKVFKTest : public KN_CUZKTest
{
protected:
    // Copying and parsing happen once for the whole suite, since the tests only read the tables.
    // Without the data file the tables stay empty, and SetUp deals with the missing file for each
    // test.
    static void SetUpTestSuite()
    {
        slozka = new QTemporaryDir;
        const QString zdroj = testsupport::sharedTestData(QStringLiteral("vfk/spi_789160.vfk"));
        if (!QFileInfo::exists(zdroj)) return;
        // The import writes its database beside the file: the copy lies in a folder of the test.
        vfkSoubor = slozka->filePath(QStringLiteral("spi_789160.vfk"));
        QFile::copy(zdroj, vfkSoubor);
        for (const char* t : {"PAR", "BDP", "TEL", "KATUZE", "ZPVYPO"})
            tabulky.insert(QLatin1String(t), vfk::Tabulka(vfkSoubor, QLatin1String(t)));
    }
    static void TearDownTestSuite()
    {
        delete slozka;
        slozka = nullptr;
        tabulky.clear();
    }
    void SetUp() override
    {
        KN_CUZKTest::SetUp();
        KVZ_POTREBUJE_SOUBOR(testsupport::sharedTestData(QStringLiteral("vfk/spi_789160.vfk")));
        // Set after the base SetUp, which resets the shared state, and before Otevri(), which
        // takes no file name. The database must be open before the window is switched to VFK
        // below, because the switch shows its state in the title and fills the area box.
        VFKFileName = vfkSoubor;
        modul = std::make_unique<TDM3>();
        modul->Importer().Sablona = vfktest::Sablona();
        modul->Importer().OdmitatBezOsobnichUdaju = false;
        DM3 = modul.get();
        ASSERT_TRUE(DM3->Otevri());
        nazevKU = vfk::Najdi(tabulky.value(QStringLiteral("KATUZE")), QStringLiteral("KOD"),
                             QStringLiteral("789160"))
                      .value(QStringLiteral("NAZEV"));
        Okno().show();
        Okno().RadioVFK->setChecked(true);
    }
    // The window is destroyed while the database module is still alive, then the global pointer is
    // cleared and the module freed. The base TearDown resets the window again, which does nothing
    // on an empty pointer.
    void TearDown() override
    {
        okno.reset();
        DM3 = nullptr;
        modul.reset();
        KN_CUZKTest::TearDown();
    }

    // The number of a parcel as the user types it.
    static QString Cislo(const vfk::TRadek& Par)
    {
        QString c = Par.value(QStringLiteral("KMENOVE_CISLO_PAR"));
        if (!Par.value(QStringLiteral("PODDELENI_CISLA_PAR")).isEmpty())
            c += QLatin1Char('/') + Par.value(QStringLiteral("PODDELENI_CISLA_PAR"));
        if (Par.value(QStringLiteral("DRUH_CISLOVANI_PAR")) == QLatin1String("1"))
            c.prepend(QLatin1Char('-'));
        return c;
    }

    // The BPEJ parts of the parcel in its present state.
    static QList<vfk::TRadek> BPEJ(const vfk::TRadek& Par)
    {
        QList<vfk::TRadek> d;
        for (const vfk::TRadek& b : tabulky.value(QStringLiteral("BDP")))
            if (b.value(QStringLiteral("PAR_ID")) == Par.value(QStringLiteral("ID")) &&
                b.value(QStringLiteral("STAV_DAT")) == QLatin1String("0"))
                d << b;
        return d;
    }

    // The first parcel of the present state that the condition picks.
    static vfk::TRadek Prvni(const std::function<bool(const vfk::TRadek&)>& Podminka)
    {
        for (const vfk::TRadek& p : tabulky.value(QStringLiteral("PAR")))
            if (p.value(QStringLiteral("STAV_DAT")) == QLatin1String("0") && Podminka(p)) return p;
        return {};
    }

    // Hides the two-argument version of the base class. The area is always the one from the data
    // file, typed by its name.
    void Hledej(const QString& Cislo)
    {
        Okno().ComboBoxKU->setEditText(nazevKU);
        Okno().EditParcCislo->setText(Cislo);
        Okno().ButtonZobrazit->click();
    }

    static inline QTemporaryDir* slozka = nullptr;
    static inline QString vfkSoubor;
    static inline QHash<QString, QList<vfk::TRadek>> tabulky;
    std::unique_ptr<TDM3> modul;
    QString nazevKU;
};

TEST_F(KN_CUZKVFKTest, TheAreaBoxOffersTheAreasOfTheDatabase)
{
    EXPECT_EQ(Okno().windowTitle().left(15), QStringLiteral("Nahlížení VFK: "));
    EXPECT_NE(Okno().windowTitle(), QStringLiteral("Nahlížení VFK: databáze neotevřena"));
    QStringList nazvy;
    for (int i = 0; i < Okno().ComboBoxKU->count(); ++i)
        nazvy << Okno().ComboBoxKU->itemText(i);
    EXPECT_EQ(nazvy, DM3->NazvyKU());
    EXPECT_TRUE(nazvy.contains(nazevKU));
    EXPECT_TRUE(Okno().ButtonNastaveni->isHidden());
}

// Compares the count the window reports with one taken from the file's rows. Land and building
// parcels share stems, so the numbering has to be part of the match.
TEST_F(KN_CUZKVFKTest, TheLookupCountsTheParcelsFound)
{
    const QList<vfk::TRadek> par = tabulky.value(QStringLiteral("PAR"));
    ASSERT_FALSE(par.isEmpty());
    // A stem typed without a subdivision finds only the parcel without one.
    const vfk::TRadek pozemkova = Prvni([](const vfk::TRadek& p) {
        return p.value(QStringLiteral("DRUH_CISLOVANI_PAR")) == QLatin1String("2");
    });
    const vfk::TRadek stavebni = Prvni([](const vfk::TRadek& p) {
        return !p.value(QStringLiteral("PODDELENI_CISLA_PAR")).isEmpty() &&
               p.value(QStringLiteral("DRUH_CISLOVANI_PAR")) == QLatin1String("1");
    });
    ASSERT_FALSE(pozemkova.isEmpty());
    ASSERT_FALSE(stavebni.isEmpty());
    // The numbers cover a land parcel, the same with "/1" added, a building parcel with a
    // subdivision and its stem alone: "-12/3" also gives "-12". The number 99999 is added as one
    // expected to find nothing.
    QStringList cisla = {Cislo(pozemkova), Cislo(pozemkova) + QStringLiteral("/1"), Cislo(stavebni),
                         Cislo(stavebni).section(QLatin1Char('/'), 0, 0)};
    cisla << QStringLiteral("99999");
    int nalezeno = 0;
    for (const QString& c : cisla) {
        SCOPED_TRACE(c.toStdString());
        const TRozborParcelnihoCisla r = RozeberParcelniCislo(c);
        int ocekavano = 0;
        for (const vfk::TRadek& p : par)
            if (p.value(QStringLiteral("KATUZE_KOD")) == QLatin1String("789160") &&
                p.value(QStringLiteral("PAR_TYPE")) == QLatin1String("PKN") &&
                p.value(QStringLiteral("STAV_DAT")) == QLatin1String("0") &&
                p.value(QStringLiteral("DRUH_CISLOVANI_PAR")) ==
                    (r.Stavebni ? QLatin1String("1") : QLatin1String("2")) &&
                p.value(QStringLiteral("KMENOVE_CISLO_PAR")) == r.Citatel &&
                p.value(QStringLiteral("PODDELENI_CISLA_PAR")) == r.Jmenovatel)
                ++ocekavano;
        // The list keeps growing over the passes, so the growth is checked and not the total.
        const qsizetype pred = Okno().Seznam().Pocet();
        busy.zaznam.clear();
        Hledej(c);
        EXPECT_EQ(Okno().LabelChyba->text(), QStringLiteral("Nalezeno parcel:") + QString::number(ocekavano));
        EXPECT_EQ(Okno().Seznam().Pocet(), pred + ocekavano);
        nalezeno += ocekavano;
        EXPECT_EQ(busy.zaznam, QStringList({QStringLiteral("Probíhá načtení dat..."), QStringLiteral("-")}));
    }
    // Guards against an empty success: if every expected count were zero, the comparisons in the
    // loop would hold without a single parcel having been found.
    EXPECT_GE(nalezeno, 2);
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

// Follows a parcel from the database through the window's list into the job and compares each
// field with the file. The new entry is imported without being checked by hand, so a found parcel
// must arrive checked.
TEST_F(KN_CUZKVFKTest, AParcelFromTheDatabaseIsImportedWithTheFilesValues)
{
    const std::pair<const char*, std::function<bool(const vfk::TRadek&)>> pripady[] = {
        {"several BPEJ parts", [](const vfk::TRadek& p) { return BPEJ(p).size() > 1; }},
        {"a land use", [](const vfk::TRadek& p) { return !p.value(QStringLiteral("ZPVYPA_KOD")).isEmpty(); }},
        {"a building parcel",
         [](const vfk::TRadek& p) {
             return p.value(QStringLiteral("DRUH_CISLOVANI_PAR")) == QLatin1String("1");
         }},
    };
    for (const auto& [nazev, podminka] : pripady) {
        SCOPED_TRACE(nazev);
        const vfk::TRadek p = Prvni(podminka);
        ASSERT_FALSE(p.isEmpty());
        Okno().ButtonSmazatVse->click();
        Hledej(Cislo(p));
        ASSERT_EQ(Okno().Seznam().Pocet(), 1);
        EXPECT_EQ(Okno().Seznam().Parcela(0).typ, QStringLiteral("PKN"));
        // Both lists are emptied in every pass, so the single parcel at index 0 is this case's
        // own.
        soubor->ColPuvParc->Vymaz();
        Okno().ButtonImport->click();
        ASSERT_EQ(soubor->ColPuvParc->Count(), 1);
        const auto& r = static_cast<const TPuvParc&>(*soubor->ColPuvParc->Items(0));
        EXPECT_EQ(r.Data.pc.str(), Cislo(p));
        EXPECT_EQ(r.Data.CisloKU.str(), p.value(QStringLiteral("KATUZE_KOD")));
        EXPECT_EQ(r.Data.vym, p.value(QStringLiteral("VYMERA_PARCELY")).toInt());
        // An empty code in the file turns into 0 by toInt(), so 0 is what the import must store
        // for a missing value.
        EXPECT_EQ(r.Data.zpu, p.value(QStringLiteral("ZPURVY_KOD")).toInt());
        // No boundary points in this file: the accuracy code is 3.
        EXPECT_EQ(r.Data.KodK, 3);
        QString druh = p.value(QStringLiteral("DRUPOZ_KOD"));
        const QString vyuziti = vfk::Najdi(tabulky.value(QStringLiteral("ZPVYPO")), QStringLiteral("KOD"),
                                           p.value(QStringLiteral("ZPVYPA_KOD")))
                                    .value(QStringLiteral("ZKRATKA"));
        // A building parcel's use goes with its land type only for a ruin or a common yard.
        if ((!vyuziti.isEmpty() && druh != QLatin1String("13")) || vyuziti == QStringLiteral("zbořeniště") ||
            vyuziti == QStringLiteral("společný dvůr"))
            druh += QLatin1Char('/') + vyuziti;
        // The stored text has room for 30 characters, so the expected value is cut in the same
        // way.
        EXPECT_EQ(r.Data.Druh.str(), druh.left(30));
        EXPECT_EQ(r.Data.CisloLV.str(), vfk::Najdi(tabulky.value(QStringLiteral("TEL")), QStringLiteral("ID"),
                                                   p.value(QStringLiteral("TEL_ID")))
                                            .value(QStringLiteral("CISLO_TEL")));
        const QList<vfk::TRadek> bpej = BPEJ(p);
        ASSERT_EQ(r.ColBPEJ.Count(), bpej.size());
        for (qsizetype i = 0; i < bpej.size(); ++i) {
            EXPECT_EQ(r.ColBPEJ.Items(i).Cislo.str(), bpej[i].value(QStringLiteral("BPEJ_KOD")));
            EXPECT_EQ(r.ColBPEJ.Items(i).Vym, bpej[i].value(QStringLiteral("VYMERA")).toInt());
        }
    }
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

// Of the four parcels in the file two must be found. One has an id the database lacks and one a
// valid id with the wrong area, so both the id and the area have to agree.
TEST_F(KN_CUZKVFKTest, TheProceedingFilesParcelsAreFoundByTheirIds)
{
    const QList<vfk::TRadek> par = tabulky.value(QStringLiteral("PAR"));
    ASSERT_GE(par.size(), 2);
    std::vector<TParcelaPM> parcely;
    for (const vfk::TRadek& p : {par[0], par[1]}) {
        TParcelaPM pm;
        pm.ParcelaKN = true;
        pm.Katuze_Kod = 789160;
        pm.Kmenove_Cislo_Par = p.value(QStringLiteral("KMENOVE_CISLO_PAR")).toInt();
        pm.ID = p.value(QStringLiteral("ID")).toLongLong();
        parcely.push_back(pm);
    }
    TParcelaPM jina;
    jina.Katuze_Kod = 789160;
    jina.ID = 1; // no such parcel
    parcely.push_back(jina);
    TParcelaPM jinde = parcely.front();
    jinde.Katuze_Kod = 600001; // the parcel's id in an area it does not lie in
    parcely.push_back(jinde);

    QTemporaryDir slozkaZpx;
    const QString zpx = slozkaZpx.filePath(QStringLiteral("rizeni.zpx"));
    generator::TZapis z =
        generator::zpx("RPM001", {"popis", "1", "2", "3", "4"}, "ZPX002", parcely, {}, {}, {});
    z.text("uzivatel");
    ASSERT_TRUE(testsupport::writeAll(zpx, z.data));
    soubor->Dir = slozkaZpx.path() + QLatin1Char('/');
    // Answers the file dialog with the prepared path and records the request, so the title and the
    // starting folder, which is the job's own, can be checked.
    TSkriptovanaVolbaSouboru volba({zpx});
    Okno().ButtonZPX->click();
    ASSERT_EQ(volba.Dotazy().size(), 1);
    EXPECT_EQ(volba.Dotazy().front().Titulek, QStringLiteral("Import údajů ze souboru "));
    EXPECT_EQ(volba.Dotazy().front().Slozka, soubor->Dir);
    EXPECT_EQ(Okno().LabelChyba->text(), QStringLiteral("Načteno parcel: 2"));
    QStringList cisla;
    for (qsizetype i = 0; i < Okno().Seznam().Pocet(); ++i)
        cisla << Okno().Seznam().Parcela(i).PC;
    // The window keeps its list in its own order, so both sides are sorted before comparing.
    cisla.sort();
    QStringList ocekavane = {Cislo(par[0]), Cislo(par[1])};
    ocekavane.sort();
    EXPECT_EQ(cisla, ocekavane);
    EXPECT_FALSE(busy.zobrazen);
    EXPECT_TRUE(odpovedi.asked().isEmpty());

    // A damaged file adds nothing and says so; the label still shows the count.
    ASSERT_TRUE(testsupport::writeAll(zpx, z.data.left(40)));
    volba.Pridej(zpx);
    Okno().ButtonZPX->click();
    EXPECT_EQ(Okno().LabelChyba->text(), QStringLiteral("Načteno parcel: 0"));
    EXPECT_EQ(odpovedi.asked().size(), 1);
    EXPECT_FALSE(busy.zobrazen);
}

} // namespace
