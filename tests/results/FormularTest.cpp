// Form templates: the two binary files, their reader on good and damaged input, the drawing of
// a template, the shipped templates built from their sources, and the printed pages that
// carry them.

#include "results/Formular.h"
#include "results/DefTab.h"
#include "results/TiskTabulky.h"
#include "results/ZdrojFormulare.h"

#include "TestSupport.h"
#include "ZaznamKresby.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <limits>

namespace {

const QString SlozkaZdroju = QStringLiteral(KVZ_TEST_SOURCE_DIR "/../data/formulare");
const QString SlozkaProgramu = QStringLiteral(KVZ_PROGRAM_DIR);

// The order is a rule of the binary files, which hold templates one after another without names.
// The tests below take templates by index: 0 to 2 belong to the three tables and 3 to the
// descriptive field.
const QStringList Zdroje = {
    QStringLiteral("1-vykaz.txt"),        QStringLiteral("2-vypocet.txt"),   QStringLiteral("3-bpej.txt"),
    QStringLiteral("4-popisne-pole.txt"), QStringLiteral("5-nepouzity.txt"), QStringLiteral("6-vytyceni.txt"),
};

// The shipped templates as their sources describe them, in file order.
std::vector<std::unique_ptr<TFormular>> ZeZdroju()
{
    std::vector<std::unique_ptr<TFormular>> F;
    for (const QString& z : Zdroje) {
        F.push_back(std::make_unique<TFormular>());
        // A source that fails to read is reported but keeps its place in the vector, so the
        // indices of the later templates stay right. ASSERT_TRUE cannot be used here because the
        // function returns a value.
        const TVysledekSouboru Cteni =
            CtiZdrojFormulare(QString::fromUtf8(testsupport::readAll(SlozkaZdroju + u'/' + z)), z, *F.back());
        EXPECT_TRUE(Cteni.Uspech()) << qPrintable(Cteni.Zprava);
    }
    return F;
}

// Fixes the byte order independently of the machine: 1 becomes 01 00 00 00 and -1 becomes FF FF FF
// FF.
QByteArray Cislo32(qint32 N)
{
    char d[4];
    qToLittleEndian<qint32>(N, d);
    return QByteArray(d, 4);
}

// A block is eight bytes of header, four of filler and four of count, and then the records. N is
// not checked against Zaznamy, which lets the damaged cases promise more records than they supply.
QByteArray Blok(qint32 N, const QByteArray& Zaznamy = {})
{
    return QByteArray(4, 'x') + Cislo32(N) + Zaznamy;
}

// A buffer that stands for a named file.
struct TSoubor
{
    // Buffer points at the member Data and not at Obsah, so the bytes live as long as the object,
    // even when a temporary is passed in. The object name stands in for the file name that the
    // error messages are expected to carry.
    explicit TSoubor(const QByteArray& Obsah, const char* Jmeno) : Data(Obsah)
    {
        Buffer.setBuffer(&Data);
        Buffer.setObjectName(QLatin1String(Jmeno));
        Buffer.open(QIODevice::ReadOnly);
    }
    QByteArray Data;
    QBuffer Buffer;
};

// Coordinates are narrowed to 16 bits, so a test has to stay within -32768 to 32767. Height and
// width are fixed at 20, which is 2 mm in tenths of a millimetre.
TDXFText Text(int X, int Y, const QString& Hodnota, std::uint8_t Zarovnani = 0, double Stoceni = 0)
{
    TDXFText T;
    T.X = std::int16_t(X);
    T.Y = std::int16_t(Y);
    T.Vys = 20;
    T.Sir = 20;
    T.Stoceni = Stoceni;
    T.Zarovnani = Zarovnani;
    T.Hodnota = Hodnota;
    return T;
}

} // namespace

// ---------------------------------------------------------------- the records on file

TEST(Formular, LineRecordIsStoredYFirstAndDrawnFromItsTwoPoints)
{
    // Nine bytes: the identifier 00, then four little-endian 16-bit numbers, where 10 00 is 16, 20
    // 00 is 32, 30 00 is 48 and 40 00 is 64. They stand in the order Y1, X1, Y2, X2.
    const QByteArray Zaznam = QByteArray::fromHex("001000200030004000");
    // One template takes two blocks from each file, first the normal records and then the bold
    // ones. The empty second block is needed even when there is nothing bold.
    TSoubor Linie(Blok(1, Zaznam) + Blok(0), "Linie.RSC");
    TSoubor Texty(Blok(0) + Blok(0), "Texty.RSC");
    TFormular F;
    F.NactiDXF(Linie.Buffer, Texty.Buffer);
    ASSERT_EQ(F.Linie.size(), 1);
    EXPECT_EQ(F.Linie[0], (TDXFLinie{0, 16, 32, 48, 64}));
    EXPECT_EQ(BajtyLinie(F.Linie[0]), Zaznam);

    TZaznamKresby K;
    // The margin moves x alone here, so swapped coordinates would show at once: x 32 and 64 become
    // 132 and 164, while y stays 16 and 48.
    K.OkrajX = 100;
    F.VykresliForm(K);
    ASSERT_EQ(K.Cary.size(), 1);
    EXPECT_EQ(K.Cary[0].X1, 132);
    EXPECT_EQ(K.Cary[0].Y1, 16);
    EXPECT_EQ(K.Cary[0].X2, 164);
    EXPECT_EQ(K.Cary[0].Y2, 48);
}

// Two templates lie in the same pair of buffers. The reading position is what links them, so an
// empty block has to consume exactly its eight-byte header. One byte more or less would shift the
// bold record after it and the whole second template.
TEST(Formular, EmptyBlockAddsNothingAndTheNextBlockFollowsAtOnce)
{
    const TDXFText Tucny = Text(10, 20, QStringLiteral("Žluťoučký kůň"), TKresba::ZarVpravo, 90.0);
    const TDXFLinie Tlusta{7, 1, 2, 3, 4};
    TSoubor Texty(Blok(0) + Blok(1, BajtyTextu(Tucny)) + Blok(0) + Blok(0), "Texty.RSC");
    TSoubor Linie(Blok(0) + Blok(1, BajtyLinie(Tlusta)) + Blok(0) + Blok(0), "Linie.RSC");
    TFormular Prvni, Druhy;
    Prvni.NactiDXF(Linie.Buffer, Texty.Buffer);
    EXPECT_TRUE(Prvni.Texty.isEmpty());
    EXPECT_EQ(Prvni.TextyTl, QList<TDXFText>{Tucny});
    EXPECT_TRUE(Prvni.Linie.isEmpty());
    EXPECT_EQ(Prvni.LinieTl, QList<TDXFLinie>{Tlusta});
    // Both files are left at the next template.
    Druhy.NactiDXF(Linie.Buffer, Texty.Buffer);
    EXPECT_TRUE(Druhy.Prazdny());
    EXPECT_TRUE(Linie.Buffer.atEnd());
    EXPECT_TRUE(Texty.Buffer.atEnd());
}

// The text field has room for 255 bytes and a length byte before it. The 300 letters take one byte
// each in the file, so 255 letters survive, and the negative position and rotation show that the
// signs are kept.
TEST(Formular, TextRecordKeepsItsFieldsAndCutsTheTextTo255Bytes)
{
    const QByteArray Zaznam = BajtyTextu(Text(-5, 300, QString(300, QChar(u'ř')), 6, -12.5));
    ASSERT_EQ(Zaznam.size(), TDXFText::Delka);
    // The length byte is read as unsigned, since 255 held in a signed char would compare as -1.
    EXPECT_EQ(quint8(Zaznam[18]), 255);
    // Texty.RSC begins with a four-byte file header that NactiDXF does not skip, hence the seek
    // below. Without it the filler xxxx would be taken for the count, which is 2021161080.
    TSoubor Texty(QByteArray(4, '\0') + Blok(1, Zaznam) + Blok(0), "Texty.RSC");
    TSoubor Linie(Blok(0) + Blok(0), "Linie.RSC");
    Texty.Buffer.seek(4);
    TFormular F;
    F.NactiDXF(Linie.Buffer, Texty.Buffer);
    ASSERT_EQ(F.Texty.size(), 1);
    EXPECT_EQ(F.Texty[0].X, -5);
    EXPECT_EQ(F.Texty[0].Y, 300);
    EXPECT_EQ(F.Texty[0].Stoceni, -12.5);
    EXPECT_EQ(F.Texty[0].Zarovnani, 6);
    EXPECT_EQ(F.Texty[0].Hodnota, QString(255, QChar(u'ř')));
}

// ---------------------------------------------------------------- damaged files

TEST(Formular, DamagedFilesGiveAMessageNamingTheFile)
{
    const QByteArray Zaznam = BajtyTextu(Text(1, 2, QStringLiteral("a")));
    QByteArray NaN = Zaznam;
    // Overwrites the eight bytes of the rotation, which start at offset 9 of the record, with the
    // bit pattern of a quiet NaN. The rest of the record stays valid, so the rotation is the sole
    // cause of the error.
    qToLittleEndian<quint64>(0x7ff8000000000000ULL, NaN.data() + 9);
    const QByteArray Dobre = Blok(0) + Blok(0);
    struct Pripad
    {
        const char* nazev;
        QByteArray linie, texty;
        const char* soubor;
        const char* co;
    };
    // In each case one file is damaged and the other holds two empty blocks, so the expected
    // message does not depend on which file is read first. The largest count matters because
    // 2147483647 records of nine bytes do not fit a 32-bit product. In the case one beyond, the
    // first block is whole and the second promises a record at the end of the file.
    const Pripad Pripady[] = {
        {"empty lines file", {}, Dobre, "Linie.RSC", "neúplná hlavička bloku"},
        {"block header cut", Dobre, Blok(0).left(6), "Texty.RSC", "neúplná hlavička bloku"},
        {"negative count", Dobre, Blok(-1), "Texty.RSC", "záporný počet záznamů (-1)"},
        {"count the file cannot hold", Blok(std::numeric_limits<qint32>::max()), Dobre, "Linie.RSC",
         "počet záznamů 2147483647 přesahuje délku souboru"},
        {"count one beyond", Blok(2, BajtyLinie({}) + BajtyLinie({})) + Blok(1), Dobre, "Linie.RSC",
         "počet záznamů 1 přesahuje délku souboru"},
        {"short text record", Dobre, Blok(1, Zaznam.left(273)), "Texty.RSC",
         "počet záznamů 1 přesahuje délku souboru"},
        {"rotation no number", Dobre, Blok(1, NaN) + Blok(0), "Texty.RSC", "neplatné stočení textu"},
    };
    for (const Pripad& p : Pripady) {
        SCOPED_TRACE(p.nazev);
        TSoubor Linie(p.linie, "Linie.RSC");
        TSoubor Texty(p.texty, "Texty.RSC");
        TFormular F;
        const TVysledekSouboru Cteni = F.NactiDXF(Linie.Buffer, Texty.Buffer);
        EXPECT_FALSE(Cteni.Uspech()) << "no error";
        EXPECT_EQ(Cteni.Zprava, QStringLiteral("Soubor formulářů %1 je poškozený: %2.")
                                    .arg(QLatin1String(p.soubor), QString::fromUtf8(p.co)));
    }
}

// The steps share one folder and each adds the next piece, so their order matters. A file that
// cannot be opened is named with its full path, a damaged one by its bare name.
TEST(Formular, MissingOrShortTemplateFilesInTheFolder)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    // Besides returning the message, this checks that reading is all or nothing: the list holds
    // Pocet templates on success and is empty on failure, even when the first template was read
    // before a later one failed.
    const auto Chyba = [&d](int Pocet) {
        QList<std::shared_ptr<TFormular>> Formulare;
        const TVysledekSouboru Cteni = NactiFormulare(d.path(), Pocet, Formulare);
        EXPECT_EQ(Formulare.size(), Cteni.Uspech() ? Pocet : 0);
        return Cteni.Zprava;
    };
    EXPECT_EQ(
        Chyba(4),
        QStringLiteral("Soubor formulářů %1 nelze otevřít.").arg(d.filePath(QStringLiteral("Linie.RSC"))));
    // Linie.RSC starts directly with its blocks. The four-byte file header belongs to Texty.RSC
    // alone, which is why three bytes there give the message about a missing header.
    ASSERT_TRUE(testsupport::writeAll(d.filePath(QStringLiteral("Linie.RSC")), Blok(0) + Blok(0)));
    EXPECT_EQ(
        Chyba(1),
        QStringLiteral("Soubor formulářů %1 nelze otevřít.").arg(d.filePath(QStringLiteral("Texty.RSC"))));
    ASSERT_TRUE(testsupport::writeAll(d.filePath(QStringLiteral("Texty.RSC")), QByteArray(3, '\0')));
    EXPECT_EQ(Chyba(1), QStringLiteral("Soubor formulářů Texty.RSC je poškozený: chybí hlavička souboru."));
    ASSERT_TRUE(testsupport::writeAll(d.filePath(QStringLiteral("Texty.RSC")),
                                      QByteArray(4, '\0') + Blok(0) + Blok(0)));
    // Both files now hold one template. The read of four below then finds both at their end and
    // names Texty.RSC, so the texts of a template are read before its lines.
    EXPECT_EQ(Chyba(1), QString());
    // One template where four are read.
    EXPECT_EQ(Chyba(4), QStringLiteral("Soubor formulářů Texty.RSC je poškozený: neúplná hlavička bloku."));
}

TEST(ZdrojFormulare, WrongLinesGiveAMessageNamingTheLine)
{
    struct Pripad
    {
        const char* nazev;
        const char* zdroj;
        const char* co;
    };
    const Pripad Pripady[] = {
        {"identifier beyond a byte", "# x\nidf 300 1\n",
         "řádek 2: identifikátor 300 není v rozsahu 0 až 255"},
        {"negative identifier", "idf 1 -1", "řádek 1: identifikátor -1 není v rozsahu 0 až 255"},
        {"number beyond 16 bits", "car 0 0 40000 0", "řádek 1: \"40000\" není číslo"},
        {"too few numbers", "vod 1 2", "řádek 1: očekáváno 3 čísel"},
        {"text without content", "text 1 2 30 L", "řádek 1: text bez polohy, výšky, zarovnání nebo obsahu"},
        {"unknown record", "kruh 1 2 3", "řádek 1: neznámý záznam \"kruh\""},
    };
    for (const Pripad& p : Pripady) {
        SCOPED_TRACE(p.nazev);
        TFormular F;
        const TVysledekSouboru Cteni =
            CtiZdrojFormulare(QString::fromUtf8(p.zdroj), QStringLiteral("z.txt"), F);
        EXPECT_FALSE(Cteni.Uspech()) << "no error";
        EXPECT_EQ(Cteni.Zprava, QStringLiteral("z.txt, ") + QString::fromUtf8(p.co));
    }
    auto F = std::make_unique<TFormular>();
    // The idf record applies to the lines after it: its first number goes to normal lines and its
    // second to bold ones. The values 255 and 0 are the two ends of the accepted range.
    ASSERT_TRUE(
        CtiZdrojFormulare(QStringLiteral("idf 255 0\ncar 1 2 3 4\ntcar 5 6 7 8"), QStringLiteral("z.txt"), *F)
            .Uspech());
    ASSERT_EQ(F->Linie.size(), 1);
    ASSERT_EQ(F->LinieTl.size(), 1);
    EXPECT_EQ(F->Linie[0].Idf, 255);
    EXPECT_EQ(F->LinieTl[0].Idf, 0);
}

// ---------------------------------------------------------------- drawing

TEST(Formular, DrawsNormalPartsThenBoldPartsAndLeavesAlignmentAndRotationAsBefore)
{
    // Alignment 0, 6 and 2 in the records stand for left, centre and right. Line values run Y1,
    // X1, Y2, X2, so both lines are horizontal and 1000 units long, the normal one at y 10 and the
    // bold one at y 0.
    TFormular F;
    F.Texty = {Text(100, 200, QStringLiteral("vlevo")), Text(300, 200, QStringLiteral("střed"), 6)};
    F.TextyTl = {Text(500, 50, QStringLiteral("tučně"), 2, 90.0)};
    F.Linie = {{0, 10, 0, 10, 1000}};
    F.LinieTl = {{0, 0, 0, 0, 1000}};
    TZaznamKresby K;
    // Pen widths are in millimetres and are recorded in tenths, so 0.2 is expected as 2 and 0.6 as
    // 6. Their order in the record proves that normal lines are drawn before bold ones.
    K.SirNorm = 0.2;
    K.SirTlus = 0.6;
    K.FontForm.setFamily(QStringLiteral("Nimbus Sans"));
    F.VykresliForm(K);

    ASSERT_EQ(K.Texty.size(), 3);
    EXPECT_EQ(K.Texty[0].Zarovnani, TKresba::ZarVlevo | TKresba::ZarUcara);
    // Centred on its x, standing on its base line.
    EXPECT_EQ(K.Texty[1].X, 300);
    EXPECT_EQ(K.Texty[1].Y, 200);
    EXPECT_EQ(K.Texty[1].Zarovnani, TKresba::ZarStred | TKresba::ZarUcara);
    EXPECT_EQ(K.Texty[2].Zarovnani, TKresba::ZarVpravo | TKresba::ZarUcara);
    EXPECT_FALSE(K.Texty[0].Tucne);
    EXPECT_TRUE(K.Texty[2].Tucne);
    EXPECT_EQ(K.Texty[0].Pismo, QStringLiteral("Nimbus Sans"));
    EXPECT_EQ(K.Texty[0].Vyska, -28); // 2 mm characters at 254 units per inch
    ASSERT_EQ(K.Cary.size(), 2);
    EXPECT_EQ(K.Cary[0].Sirka, 2);
    EXPECT_EQ(K.Cary[1].Sirka, 6);
    // The last text drawn was right-aligned and turned by 90 degrees. If the template left that
    // setting behind, whatever is drawn next on the same surface would inherit it.
    EXPECT_EQ(K.Zarovnani(), TKresba::ZarVlevo | TKresba::ZarNahore);
    EXPECT_EQ(K.Stoceni(), 0.0);
}

// ---------------------------------------------------------------- the shipped templates

TEST(FormularDodany, BuildStepWroteWhatTheSourcesDescribe)
{
    // F owns the templates and Ukazatele borrows them, so F has to outlive the writing and the
    // comparisons below.
    const auto F = ZeZdroju();
    QList<const TFormular*> Ukazatele;
    for (const auto& f : F)
        Ukazatele.append(f.get());
    const TSouboryFormularu S = ZapisFormulare(Ukazatele);
    EXPECT_EQ(testsupport::readAll(SlozkaProgramu + QStringLiteral("/Linie.RSC")), S.Linie);
    EXPECT_EQ(testsupport::readAll(SlozkaProgramu + QStringLiteral("/Texty.RSC")), S.Texty);

    // Read back as the program reads them: all six, each as its source says.
    QList<std::shared_ptr<TFormular>> Nactene;
    ASSERT_TRUE(NactiFormulare(SlozkaProgramu, 6, Nactene).Uspech());
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(Zdroje[i].toStdString());
        EXPECT_EQ(Nactene[i]->Linie, F[i]->Linie);
        EXPECT_EQ(Nactene[i]->LinieTl, F[i]->LinieTl);
        EXPECT_EQ(Nactene[i]->Texty, F[i]->Texty);
        EXPECT_EQ(Nactene[i]->TextyTl, F[i]->TextyTl);
        // The fifth template is empty but still takes its place in both files. Dropping it would
        // move the sixth template to index 4.
        EXPECT_EQ(Nactene[i]->Prazdny(), i == 4);
    }
}

// The header of each table stands on the table's columns: a line runs down every column edge
// to where the rows start, the header is closed there, and every caption lies inside it.
TEST(FormularDodany, TableHeadersStandOnTheColumnsOfTheirTables)
{
    const auto F = ZeZdroju();
    struct Pripad
    {
        const TFormular* formular;
        const TDefTab* def;
        int polovin;
    };
    // The third template carries its header twice side by side, so its checks run for two halves.
    // The pointers refer to templates owned by F.
    const Pripad Pripady[] = {
        {F[0].get(), &DefTabVyk(), 1}, {F[1].get(), &DefTabVyp(), 1}, {F[2].get(), &DefTabBPEJ(), 2}};
    for (const Pripad& p : Pripady) {
        SCOPED_TRACE(p.def->FormIDF.toStdString());
        const TDefTab& d = *p.def;
        QList<TDXFLinie> Vse = p.formular->Linie + p.formular->LinieTl;
        // Looks for a single line at exactly x that starts above the header's bottom and reaches
        // it or goes below. The ends may come in either order, hence min and max; y grows
        // downwards.
        const auto Svisla = [&Vse, &d](int x) {
            for (const TDXFLinie& l : Vse)
                if (l.X1 == x && l.X2 == x && std::max(l.Y1, l.Y2) >= d.VyskaZahlavi &&
                    std::min(l.Y1, l.Y2) < d.VyskaZahlavi)
                    return true;
            return false;
        };
        // One line has to cover the whole span at the header's bottom. Several shorter lines
        // joined end to end would not be accepted.
        const auto Vodorovna = [&Vse, &d](int x1, int x2) {
            for (const TDXFLinie& l : Vse)
                if (l.Y1 == d.VyskaZahlavi && l.Y2 == d.VyskaZahlavi && std::min(l.X1, l.X2) <= x1 &&
                    std::max(l.X1, l.X2) >= x2)
                    return true;
            return false;
        };
        for (int h = 0; h < p.polovin; ++h) {
            const int posun = h * d.SirkaForm;
            // The loop includes PocSloupcu itself, since n columns have n + 1 edges. In the second
            // half every edge is shifted by SirkaForm.
            for (int e = 0; e <= d.PocSloupcu; ++e)
                EXPECT_TRUE(Svisla(d.XPlt[e] + posun)) << "edge " << e;
            EXPECT_TRUE(Vodorovna(posun, posun + d.XPlt[d.PocSloupcu]));
        }
        for (const TDXFText& t : p.formular->Texty + p.formular->TextyTl) {
            // Y is the base line and the characters rise from it, so Y - Vys is their top. A text
            // of height 20 needs a base line of at least 21.
            EXPECT_GT(t.Y - t.Vys, 0) << t.Hodnota.toStdString();
            EXPECT_LT(t.Y, d.VyskaZahlavi) << t.Hodnota.toStdString();
            EXPECT_GE(t.X, 0);
            EXPECT_LE(t.X, p.polovin * d.XPlt[d.PocSloupcu]);
        }
    }
}

// A printed page of each table carries its template's captions: in the header for the
// tables, and 195 mm lower for the statement's descriptive field.
TEST(FormularDodany, PrintedPagesCarryTheCaptions)
{
    QList<std::shared_ptr<TFormular>> F;
    ASSERT_TRUE(NactiFormulare(SlozkaProgramu, 4, F).Uspech());
    struct Pripad
    {
        const TDefTab* def;
        std::shared_ptr<const TSablonaFormulare> formular, pole;
        QStringList titulky;
        int yTitulku; // where a caption of the list lies at the most
    };
    // The statement is listed twice with the same templates, once for the captions of its header
    // and once for those of the descriptive field, because the two groups lie at different
    // heights.
    const Pripad Pripady[] = {
        {&DefTabVyk(),
         F[0],
         F[3],
         {QStringLiteral("Dosavadní stav"), QStringLiteral("Nový stav"),
          QStringLiteral("Porovnání se stavem evidence právních vztahů"), QStringLiteral("číslem"),
          QStringLiteral("vlastnictví"), QStringLiteral("Díl přechází z pozemku")},
         240},
        {&DefTabVyk(),
         F[0],
         F[3],
         {QStringLiteral("GEOMETRICKÝ PLÁN"), QStringLiteral("Vyhotovitel:"), QStringLiteral("Číslo plánu:"),
          QStringLiteral("Okres:"), QStringLiteral("Obec:"), QStringLiteral("Mapový list:"),
          QStringLiteral("Jméno, příjmení:"), QStringLiteral("Dne:"), QStringLiteral("Číslo:"),
          QStringLiteral("Potvrzení katastrálního úřadu:"),
          QStringLiteral("Nové hranice byly v terénu vyznačeny:")},
         1950 + 850},
        {&DefTabVyp(),
         F[1],
         nullptr,
         {QStringLiteral("VÝPOČET VÝMĚR"), QStringLiteral("1. výpočet"), QStringLiteral("2. výpočet"),
          QStringLiteral("vyrovnaná"), QStringLiteral("skupiny")},
         420},
        {&DefTabBPEJ(), F[2], nullptr, {QStringLiteral("BPEJ"), QStringLiteral("Výměra")}, 220},
    };
    for (const Pripad& p : Pripady) {
        SCOPED_TRACE(p.titulky.first().toStdString());
        TTiskTabulky T;
        T.Tabulka().NastavDefTab(*p.def);
        T.Tabulka().PridejRadky(3);
        T.Tabulka().NastavText(0, 0, QStringLiteral("12/1"));
        T.Tabulka().KonecForm = 3;
        T.VysRad = 40;
        T.VysPis = 20;
        T.VykrForm = true;
        // Whole division: a row that would not fit entirely into DelkaForm is left for the next
        // page.
        T.RadekNaStr = p.def->DelkaForm / T.VysRad;
        T.Formular = p.formular;
        T.PopPolForm = p.pole;
        // Called after the rows, the form's end and the rows per page have been set.
        T.NastavKonceStr();
        TZaznamKresby K;
        T.Vykresli(nullptr, K, {}, {}, true, true);
        for (const QString& t : p.titulky) {
            const QList<TZaznamTextu> Nalezene = K.Najdi(t);
            // This has to be fatal, because first() below requires a list that is not empty.
            ASSERT_FALSE(Nalezene.isEmpty()) << t.toStdString();
            EXPECT_LT(Nalezene.first().Y, p.yTitulku) << t.toStdString();
            // The lower bound follows from the upper one. For the descriptive field 2800 - 850
            // gives 1950, so a caption lies between 195 and 280 mm; for a header, such as 240 -
            // 240, the bound is 0.
            EXPECT_GT(Nalezene.first().Y, p.yTitulku - (p.yTitulku > 1950 ? 850 : p.yTitulku))
                << t.toStdString();
        }
    }
}
