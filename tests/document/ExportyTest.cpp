// The text listing of the job's tables and the list of affected parcels for the cadastre
// office: golden files of a job, the edge cases of both, and a device that cannot be written.

#include "DokumentFixture.h"
#include "TestSupport.h"

#include "document/RamecZakazky.h"
#include "platform/AnsiCodePage.h"

#include <QBuffer>

namespace {

// The literal ends in a slash, so jmeno is given without one. The directory is compiled in, which
// lets the golden files be found from whatever folder the tests run in.
QString data(const QString& jmeno)
{
    return QStringLiteral(KVZ_TEST_SOURCE_DIR "/document/data/") + jmeno;
}

// Both helpers export the fixture's document into a fresh memory buffer and hand back the raw
// bytes, so line ends and code page can be compared too. Their expectation does not stop the test:
// after a failed export the caller still gets what had been written.
class Exporty : public DokumentTest
{
protected:
    QByteArray exportTXT(const TTabulkyExportu& vyber)
    {
        QBuffer f;
        f.open(QIODevice::WriteOnly);
        EXPECT_TRUE(doc->ExportTXT(f, vyber));
        return f.data();
    }
    QByteArray exportCSV()
    {
        QBuffer f;
        f.open(QIODevice::WriteOnly);
        EXPECT_TRUE(doc->ExportCSV(f));
        return f.data();
    }
    // Spells out false for the seven flags instead of using the defaults that {} gives, so that a
    // case switches on only the table it names.
    static TTabulkyExportu zadna() { return {false, false, false, false, false, false, false}; }
};

// A device whose writes fail after the first few bytes.
class PlneZarizeni : public QIODevice
{
public:
    // Opens itself, so a refusal by an export comes from a failed write and not from a closed
    // device. mista is the number of bytes it takes in total.
    explicit PlneZarizeni(qint64 mista) : m_mista(mista) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 len) override
    {
        // A block larger than the remaining room is refused whole and uses up none of it. With 10
        // bytes left, a write of 12 fails but a following write of 8 succeeds, so an export has to
        // remember an earlier failure and not just look at its last write.
        if (len > m_mista) return -1;
        m_mista -= len;
        return len;
    }

private:
    qint64 m_mista;
};

} // namespace

TEST_F(Exporty, TextAndCsvOfAJobEqualTheGoldenFiles)
{
    TRamecZakazky ramec;
    ASSERT_TRUE(CtiZakazku(data(QStringLiteral("zakazka22.kvz")), *doc, ramec).Uspech());
    // The listing prints Jmeno in its first line. The bare name keeps the compared bytes
    // independent of the folder the job was read from.
    doc->Jmeno = QStringLiteral("zakazka22.kvz");
    EXPECT_EQ(exportTXT({}), testsupport::readAll(data(QStringLiteral("zakazka22.txt"))));
    EXPECT_EQ(exportCSV(), testsupport::readAll(data(QStringLiteral("zakazka22.csv"))));
}

TEST_F(Exporty, TextListsEachChosenTableWithItsTitleAndHeading)
{
    doc->Jmeno = QStringLiteral("plán.kvz");
    const QString zacatek = QStringLiteral("********* Soubor plán.kvz *********\r\n\r\n");
    struct Pripad
    {
        const char* nazev;
        // A pointer to the flag to switch on; null leaves the whole selection off, and then only
        // the file-name lines are expected.
        bool TTabulkyExportu::*tabulka;
        QString ocekavano; // after the file-name lines
    };
    const Pripad pripady[] = {
        {"none", nullptr, {}},
        {"existing", &TTabulkyExportu::Puv,
         QStringLiteral(
             "********* Dosavadní stav *********\r\n DČíslo, Výměra, Kva, Kód, Druh pozemku, č.LV, "
             "Opr, BPEJ, Txt, VB, Nab\r\n\r\n")},
        {"new", &TTabulkyExportu::Nov,
         QStringLiteral(
             "********* Nový stav *********\r\n NČíslo, Výměra, Způ, Kód, Druh pozemku, Typ stavby, "
             "Vyp.díly, Jen LV\r\n\r\n")},
        {"KN parts", &TTabulkyExportu::Dil,
         QStringLiteral("********* Díly parcel KN*********\r\n DČíslo, NČíslo, NDíl, Výměra1, Způ1, Kód1, "
                        "Výměra2, Způ2, Kód2, č.LM, BPEJ, Soubor č.\r\n\r\n")},
        {"ZE parcels", &TTabulkyExportu::Poz,
         QStringLiteral("********* Parcely DPE *********\r\n PČíslo, Výměra, Kód, č.LV, Podkl., BPEJ, Opr, "
                        "Txt\r\n\r\n")},
        {"ZE parts", &TTabulkyExportu::DilPoz,
         QStringLiteral(
             "********* Díly parcel DPE *********\r\n  DČíslo   NČíslo  NDíl, PČíslo, PDíl, Výměra1, "
             "Způ1, Kód1, Výměra2, Zpu2, Kód2, č.LM, Nev, BPEJ\r\n\r\n")},
        {"acquirers, without an empty line", &TTabulkyExportu::Nab,
         QStringLiteral("********* Nabyvatelé *********\r\n Číslo, Jméno a adresa\r\n")},
        {"sets", &TTabulkyExportu::Soub,
         QStringLiteral("********* Soubory parcel *********\r\n Soubor č., Výměra, Způ, Kód\r\n\r\n")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Starts from an empty selection in each round; otherwise the tables of earlier cases
        // would stay switched on and be listed as well.
        TTabulkyExportu vyber = zadna();
        if (p.tabulka) vyber.*p.tabulka = true;
        EXPECT_EQ(platform::fromAnsi(exportTXT(vyber)), zacatek + p.ocekavano);
    }
}

TEST_F(Exporty, TextRowsJoinTheColumnsInTableOrderInTheAnsiCodePage)
{
    doc->Jmeno = QStringLiteral("a.kvz");
    TPuvParc* p = puv(QStringLiteral("12"), 1520);
    p->Data.Druh = QStringLiteral("orná půda");
    p->Data.KodK = 4;
    // This row leaves Druh empty: the column still gets its comma, so the later columns keep their
    // places.
    puv(QStringLiteral("13"), 5)->Data.KodK = 8;
    TTabulkyExportu vyber = zadna();
    vyber.Puv = true;
    const QByteArray text = exportTXT(vyber);
    // Looks for the rows inside the text, since the file name, title and heading come first. The
    // leading CR LF ties the first row to a line start and the final empty line shows that no
    // third row follows. Areas are right-aligned: 1520 and 5 both end ten characters after the
    // comma.
    EXPECT_TRUE(text.contains(platform::toAnsi(QStringLiteral(
        "\r\n 12,      1520, 0, 4, orná půda, , N, N, A, N, \r\n 13,         5, 0, 8, , , N, N, A, N, "
        "\r\n\r\n"))))
        << text.toStdString();
    // Every line ends with CR LF and no lone LF is left.
    EXPECT_EQ(text.count("\n"), text.count("\r\n"));
}

TEST_F(Exporty, CsvLinesOfExistingAndZEParcels)
{
    struct Pripad
    {
        const char* nazev;
        QString pc;
        QString ku;    // the row's own area number
        QString aktKu; // the job's
        int zdroj;     // -1: an existing parcel, else the ZE parcel's evidence source
        QString radek;
    };
    // The expected columns are area number, 1 for a building parcel or 2 otherwise, stem,
    // subdivision, part and source code. "8/1d2" from source 2 gives 2;8;1;2;3, while an existing
    // "12/3d1" loses its part and has no source. A leading minus turns into the 1 and is not
    // printed: "-45" gives 1;45.
    const Pripad pripady[] = {
        {"existing 123/4", "123/4", "600001", "620009", -1, "600001;2;123;4;;"},
        {"existing without own area takes the job's", "123/4", "", "620009", -1, "620009;2;123;4;;"},
        {"a blank own area counts as none", "123/4", "   ", "620009", -1, "620009;2;123;4;;"},
        {"both areas empty", "77", "", "", -1, ";2;77;;;"},
        {"existing building parcel", "-45", "600001", "", -1, "600001;1;45;;;"},
        {"existing part mark cut off", "12/3d1", "600001", "", -1, "600001;2;12;3;;"},
        {"ZE building parcel from PK", "-56", "600001", "", 0, "600001;1;56;;;4"},
        {"ZE parcel from GP", "7/2", "", "620009", 1, "620009;2;7;2;;6"},
        {"ZE parcel from EN with a part mark", "8/1d2", "600001", "", 2, "600001;2;8;1;2;3"},
        {"ZE parcel of an unknown source", "9", "600001", "", 7, "600001;2;9;;;"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Removes the parcel of the previous case, which would otherwise add a line of its own.
        doc->Cisti();
        AktCisloKU = p.aktKu;
        if (p.zdroj < 0) {
            puv(p.pc)->Data.CisloKU = p.ku;
        } else {
            TPozParc* z = poz(p.pc, static_cast<std::uint16_t>(p.zdroj));
            z->Data.CisloKU = p.ku;
        }
        EXPECT_EQ(exportCSV(), p.radek.toLatin1() + "\r\n");
    }
}

TEST_F(Exporty, CsvListsExistingParcelsBeforeZEParcels)
{
    AktCisloKU = QStringLiteral("600001");
    // The ZE parcel is made first, so its place at the end comes from the order of the tables and
    // not of creation. Parcels 5 and 3 show that rows are not sorted by number either.
    poz(QStringLiteral("1"), 0);
    puv(QStringLiteral("5"));
    puv(QStringLiteral("3"));
    EXPECT_EQ(exportCSV(), QByteArray("600001;2;5;;;\r\n600001;2;3;;;\r\n600001;2;1;;;4\r\n"));
}

TEST_F(Exporty, ADeviceThatIsNotOpenOrFailsIsReported)
{
    // Gives the CSV a line to write; it has no heading that could fail in place of a row.
    puv(QStringLiteral("1"));
    QBuffer zavreny;
    EXPECT_FALSE(doc->ExportTXT(zavreny, {}));
    EXPECT_FALSE(doc->ExportCSV(zavreny));
    EXPECT_TRUE(zavreny.data().isEmpty());
    QBuffer jenCteni;
    jenCteni.open(QIODevice::ReadOnly);
    EXPECT_FALSE(doc->ExportTXT(jenCteni, {}));
    EXPECT_FALSE(doc->ExportCSV(jenCteni));
    // The first line, or one after it, does not fit.
    for (const qint64 mista : {0, 10, 40}) {
        // Without the name the first line already takes 29 bytes, so 0 and 10 cannot hold it. 40
        // has room for it with a name of up to 11 characters, and the failure then comes later.
        SCOPED_TRACE(mista);
        PlneZarizeni plne(mista);
        EXPECT_FALSE(doc->ExportTXT(plne, {}));
    }
    for (const qint64 mista : {0, 5}) {
        // The shortest line for parcel 1 is ;2;1;;; with CR LF, nine bytes, so five are too few.
        SCOPED_TRACE(mista);
        PlneZarizeni plne(mista);
        EXPECT_FALSE(doc->ExportCSV(plne));
    }
}
