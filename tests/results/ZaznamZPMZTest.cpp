// What the ZPMZ record takes over without its window: the year of a date, the reason's wording,
// the descriptive fields of job files of version 10 (the fixed record near the file's end) and
// of the current keyed files, refused files, the affected parcels and the proposed names.

#include "document/DokumentFixture.h"

#include "ZPMZZaznam.h"

#include "document/Disk.h"
#include "document/KodovaStranka.h"
#include "document/PozParc.h"
#include "document/PuvParc.h"
#include "document/RamecZakazky.h"
#include "document/Tabulky.h"
#include "results/ZaznamZPMZ.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A job file of version 10: the version at byte 2, the fixed record of the descriptive fields
// 1683 bytes before the end, other bytes filler that must not be read.
class StaryKVZ
{
public:
    // The record starts at m_pred and lies OdKonce bytes before the end, whatever precedes it.
    // PredZaznamem = 0 gives the shortest file that still holds it.
    explicit StaryKVZ(qsizetype PredZaznamem = 40) : m_pred(PredZaznamem)
    {
        m_data = QByteArray(PredZaznamem + UdajeKVZ::OdKonce, '\x55');
        // Every length byte of the record's strings says zero until a text is put there.
        for (const int od : {242, 269, 297, 321, 342, 365, 692, 713, 755, 766, 777})
            m_data[m_pred + od] = 0;
        std::memset(m_data.data() + m_pred + 2, 0, 120);
        std::memset(m_data.data() + m_pred + 381, 0, 150);
        // The version is written after the fills: with PredZaznamem = 0 the maker's field covers
        // bytes 2 to 121 and zeroing it would wipe the version.
        m_data[2] = 10;
        m_data[3] = 0;
    }
    // Stores a length byte and then the characters in the Kamenicky code page. Nothing checks the
    // room, so a text must end before the next field: "Plzeň-město" at 242 takes 11 bytes after
    // its length, up to 253, and the next string starts at 269.
    StaryKVZ& Text(int Od, const QString& Text)
    {
        const QByteArray b = TextNaKamenicky(Text);
        m_data[m_pred + Od] = char(b.size());
        std::memcpy(m_data.data() + m_pred + Od + 1, b.constData(), size_t(b.size()));
        return *this;
    }
    // Writes no closing zero; the zeros laid down by the constructor end the text. A text longer
    // than its field runs on into the filler, which the case of 130 characters uses.
    StaryKVZ& PoNulu(int Od, const QString& Text)
    {
        const QByteArray b = TextNaKamenicky(Text);
        std::memcpy(m_data.data() + m_pred + Od, b.constData(), size_t(b.size()));
        return *this;
    }
    StaryKVZ& Bajt(int Od, char Hodnota)
    {
        m_data[m_pred + Od] = Hodnota;
        return *this;
    }
    const QByteArray& data() const { return m_data; }

private:
    qsizetype m_pred;
    QByteArray m_data;
};

} // namespace

// Up to two parts ending with a dot are cut from the front: "12.3.2025" loses two, "3.2025" one,
// "2025" none. A lone blank has no dot and stays a blank.
TEST(ZaznamZPMZ, JenRokKeepsWhatFollowsTheSecondDot)
{
    const std::pair<const char*, const char*> pripady[] = {
        {"12.3.2025", "2025"}, {"1.1.1999", "1999"}, {"", ""},   {" ", " "},
        {"2025", "2025"},      {"3.2025", "2025"},   {"..", ""},
    };
    for (const auto& [text, rok] : pripady)
        EXPECT_EQ(JenRok(QString::fromUtf8(text)), QString::fromUtf8(rok)) << text;
}

// The four accusatives of the sample take the nominative ending, "změnu" to "změna" and "opravu"
// to "oprava", while other words such as "pozemku" stay as they are.
TEST(ZaznamZPMZ, TheReasonTakesTheRecordsWording)
{
    EXPECT_EQ(UpravDuvodZmeny(QStringLiteral("Rozdělení pozemku a změnu hranice, opravu a úpravu měnu")),
              QStringLiteral("Rozdělení pozemku a změna hranice, oprava a úprava měna"));
    // Letter case counts.
    EXPECT_EQ(UpravDuvodZmeny(QStringLiteral("ZMĚNU Pravu")), QStringLiteral("ZMĚNU Pravu"));
}

TEST(ZaznamZPMZ, TheFixedRecordOfVersion10)
{
    // The blanks and line ends are there to be removed: the two fields ended by zero are split
    // into trimmed lines without an empty last one, and " 45 " becomes "45". Of the date at 713
    // only the year is kept, while the one at 755 stays whole.
    const StaryKVZ kvz = StaryKVZ()
                             .PoNulu(2, QStringLiteral("  GEO Plzeň s.r.o.  \r\nKřížová 5\r\n"))
                             .Text(242, QStringLiteral("Plzeň-město"))
                             .Text(269, QStringLiteral("Plzeň"))
                             .Text(297, QStringLiteral("Doubravka"))
                             .Text(321, QStringLiteral("45-7/2004"))
                             .Text(342, QStringLiteral("Plzeň 7-4/12"))
                             .Text(365, QStringLiteral(" 45 "))
                             .PoNulu(381, QStringLiteral("rozdělení pozemku\r\n oprava výměry "))
                             .Text(692, QStringLiteral("Ing. Šťastný"))
                             .Text(713, QStringLiteral("14.6.2004"))
                             .Text(755, QStringLiteral("20.6.2004"))
                             .Text(766, QStringLiteral("112/04"))
                             .Text(777, QStringLiteral("Ing. Říha"));
    const std::optional<TUdajeKVZ> u = CtiUdajeKVZ(kvz.data());
    ASSERT_TRUE(u);
    TUdajeKVZ ocekavane;
    ocekavane.Zpracovatel = {QStringLiteral("GEO Plzeň s.r.o."), QStringLiteral("Křížová 5")};
    ocekavane.KatUrad = QStringLiteral("Plzeň-město");
    ocekavane.Obec = QStringLiteral("Plzeň");
    ocekavane.KatUzemi = QStringLiteral("Doubravka");
    ocekavane.Zakazka = QStringLiteral("45-7/2004");
    ocekavane.ListMapy = QStringLiteral("Plzeň 7-4/12");
    ocekavane.CisloZPMZ = QStringLiteral("45");
    ocekavane.DuvodZmeny = {QStringLiteral("rozdělení pozemku"), QStringLiteral("oprava výměry")};
    ocekavane.Zameril = QStringLiteral("Ing. Šťastný");
    ocekavane.Rok = QStringLiteral("2004");
    ocekavane.OverilDne = QStringLiteral("20.6.2004");
    ocekavane.OverilCislo = QStringLiteral("112/04");
    ocekavane.Overil = QStringLiteral("Ing. Říha");
    EXPECT_EQ(*u, ocekavane);

    // The maker's 120 characters without a zero byte end with the field.
    const StaryKVZ plny = StaryKVZ().PoNulu(2, QString(130, QLatin1Char('x')));
    const std::optional<TUdajeKVZ> p = CtiUdajeKVZ(plny.data());
    ASSERT_TRUE(p);
    // The field ends at byte 121 of the record; the ten characters written past it must not be
    // read.
    EXPECT_EQ(p->Zpracovatel, QStringList{QString(120, QLatin1Char('x'))});
}

TEST(ZaznamZPMZ, FilesThatCannotBeImported)
{
    // Longer than the 1683 bytes the fixed record needs, so the refusal comes from the version and
    // not from the size.
    QByteArray verze13(2000, '\0');
    verze13[2] = 13;
    // Exactly one byte too short: the record's start would fall before the start of the file.
    QByteArray kratky = StaryKVZ(0).data();
    kratky.chop(1);
    // The version takes bytes 2 and 3, so three bytes are too few even with a known number at byte
    // 2. For the string at 777 the limit is 777 + 1 + length <= 911: a length of 134 gives 912 and
    // is refused, while 133 gives 911 and is accepted below.
    const std::pair<const char*, QByteArray> pripady[] = {
        {"empty", QByteArray()},
        {"three bytes", QByteArray("\x83\x04\x0B", 3)},
        {"version 13", verze13},
        {"version 10 shorter than its record's place", kratky},
        // 777 + 1 + 200 runs past the record of 911 bytes.
        {"a string past the record", StaryKVZ().Bajt(777, char(200)).data()},
        {"the last string one byte too long", StaryKVZ().Bajt(777, char(911 - 777)).data()},
        {"a text file", QByteArray("[Polozky]\r\nZakazka=1\r\n")},
    };
    for (const auto& [nazev, data] : pripady)
        EXPECT_FALSE(CtiUdajeKVZ(data)) << nazev;
    // The last string may end exactly with the record.
    EXPECT_TRUE(CtiUdajeKVZ(StaryKVZ().Bajt(777, char(911 - 778)).data()));
}

TEST(ZaznamZPMZ, TheKeyedJobFileOfTheCurrentVersion)
{
    TSoubor soubor;
    const TRamecZakazky ramec = ZakazkaProZPMZ();
    TDisk d;
    UlozZakazku(d, soubor, ramec);
    // Makes sure that the saved file says version 11, so that the reader takes the way of the
    // keyed files and not that of the fixed record.
    ASSERT_EQ(d.Obsah().mid(2, 2), QByteArray("\x0B\x00", 2));

    const std::optional<TUdajeKVZ> u = CtiUdajeKVZ(d.Obsah());
    ASSERT_TRUE(u);
    EXPECT_EQ(u->DuvodZmeny, ramec.Pro);
    EXPECT_EQ(u->Zpracovatel, ramec.Vyhotovitel);
    EXPECT_EQ(u->Zakazka, ramec.CisloPlanu);
    EXPECT_EQ(u->KatUrad, ramec.Okres);
    EXPECT_EQ(u->Obec, ramec.Obec);
    EXPECT_EQ(u->KatUzemi, ramec.KatUzemi);
    EXPECT_EQ(u->ListMapy, ramec.MapList);
    EXPECT_EQ(u->Overil, ramec.Overil);
    EXPECT_EQ(u->OverilDne, ramec.OverilDne);
    EXPECT_EQ(u->OverilCislo, ramec.OverilCislo);
    // The current files keep a single blank as the date of making.
    EXPECT_EQ(u->Rok, QStringLiteral(" "));
    EXPECT_EQ(u->Zameril, QString());
    EXPECT_EQ(u->CisloZPMZ, QStringLiteral("45"));

    // A plan number without "-" gives no record number; version 12 reads the same way.
    QByteArray jinak = d.Obsah();
    // Works on a copy and shortens the value by one byte, which a reader going by keys does not
    // mind. With "45-7/2024" the record number was the part before the dash; now there is none,
    // and it stays empty.
    jinak.replace(QByteArray("cGP=45-7/2024"), QByteArray("cGP=457/2024"));
    jinak[2] = 12;
    const std::optional<TUdajeKVZ> v = CtiUdajeKVZ(jinak);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Zakazka, QStringLiteral("457/2024"));
    EXPECT_EQ(v->CisloZPMZ, QString());
}

class DotceneParcelyZPMZ : public DokumentTest
{};

// The list grows step by step. A leading minus turns into "st." in style 1 and is left alone in
// style 0. Parcels added by puv come first and bare; those added by poz follow with "GP" for 1 and
// "PK" for 0, so "-9" with 0 reads "st.9PK" or "-9PK".
TEST_F(DotceneParcelyZPMZ, ExistingParcelsThenTheFormerEvidenceInEitherStyle)
{
    EXPECT_EQ(DotceneParcely(*doc->ColPuvParc, *doc->ColPozParc, 1), QString());
    puv(QStringLiteral("-1234/123"));
    EXPECT_EQ(DotceneParcely(*doc->ColPuvParc, *doc->ColPozParc, 1), QStringLiteral("st.1234/123"));
    puv(QStringLiteral("56/2"));
    poz(QStringLiteral("77"), 1);
    poz(QStringLiteral("-9"), 0);
    EXPECT_EQ(DotceneParcely(*doc->ColPuvParc, *doc->ColPozParc, 1),
              QStringLiteral("st.1234/123, 56/2, 77GP, st.9PK"));
    EXPECT_EQ(DotceneParcely(*doc->ColPuvParc, *doc->ColPozParc, 0),
              QStringLiteral("-1234/123, 56/2, 77GP, -9PK"));
}

// The sources are tried in the order of the fields, and a file called NoName, in either letter
// case, counts as having no name. A path keeps its folder and only its last extension changes:
// job.v1.kvz gives job.v1.zpm. The plan number gets "_" for "-" and "/", keeps its leading blank
// and gains no extension; a blank one gives an empty proposal.
TEST(ZaznamZPMZ, TheNameProposedForSavingByTheFirstRuleThatApplies)
{
    struct Pripad
    {
        const char* nazev;
        TNavrhJmenaZPMZ udaje;
        const char* navrh;
    };
    const Pripad pripady[] = {
        {"the record's own name",
         {"/d/zaznam.zpm", "/d/posledni.kvz", "/d/job.kvz", "45-7/2025"},
         "/d/zaznam.zpm"},
        {"the document saved last",
         {"/d/NONAME.ZPM", "/e/posledni.vsl", "/d/job.kvz", "45-7"},
         "/e/posledni.zpm"},
        {"the job's file", {"/d/NoName.zpm", "", "/f/job.v1.kvz", "45-7"}, "/f/job.v1.zpm"},
        {"the plan number", {"/d/NoName.zpm", "", "/f/NoName.kvz", " 45-7/2025"}, " 45_7_2025"},
        {"nothing", {"/d/NoName.zpm", "", "/f/NoName.kvz", "  "}, ""},
        {"a last document without extension", {"/d/NoName.zpm", "/e/posledni", "", ""}, "/e/posledni.zpm"},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(NavrhJmenaZPMZ(p.udaje), QString::fromUtf8(p.navrh)) << p.nazev;
}

// The number comes in ready, not cut from a plan number as in TitulZadosti. An empty one is padded
// to 00000, and an empty area leaves the title starting with "_".
TEST(ZaznamZPMZ, TheTitlePadsTheRecordNumberToFive)
{
    EXPECT_EQ(TitulZPMZ(QStringLiteral("610372"), QStringLiteral("123")),
              QStringLiteral("610372_ZPMZ_00123_popispole"));
    EXPECT_EQ(TitulZPMZ(QString(), QString()), QStringLiteral("_ZPMZ_00000_popispole"));
    EXPECT_EQ(TitulZPMZ(QStringLiteral("1"), QStringLiteral("12345")),
              QStringLiteral("1_ZPMZ_12345_popispole"));
}
