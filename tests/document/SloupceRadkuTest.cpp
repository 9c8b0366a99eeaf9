/*
 * Checks how the columns of each kind of row turn typed text into stored data and back. The
 * fixture creates the rows, PrevodNaRecord stores a text and PrevodZRecord returns what the column
 * then shows. Text that cannot be used is handled per column: it becomes a default, leaves the
 * earlier value or, for a number out of range, throws EChybnaHodnota.
 */
#include "DokumentFixture.h"

#include "document/PrevodTextu.h"

namespace {

struct Pripad {
    int sloupec;
    const char16_t* napsano;
    const char16_t* zobrazeno;  // what the column shows afterwards
};

// Types each text into a fresh row's column and checks what the column shows then.
template <class T>
void over(T& radek, std::initializer_list<Pripad> pripady)
{
    // One row serves the whole list, so a case can depend on the one before it. When a column
    // refuses a text, the expected value is what an earlier case left there, and reordering the
    // cases changes the results.
    for (const Pripad& p : pripady) {
        radek.PrevodNaRecord(p.sloupec, QString::fromUtf16(p.napsano));
        EXPECT_EQ(radek.PrevodZRecord(p.sloupec), QString::fromUtf16(p.zobrazeno))
            << "column " << p.sloupec << " typed '" << QString::fromUtf16(p.napsano).toStdString() << "'";
    }
}

} // namespace

using Sloupce = DokumentTest;

TEST_F(Sloupce, ExistingParcel)
{
    TPuvParc* p = puv(QStringLiteral("1"));
    // The area in column 2 is rounded to a whole number with halves going up: 12.5 gives 13 and
    // -12.5 gives -12. A decimal comma is not accepted there and gives 0. The result is
    // right-aligned to nine characters.
    over(*p, {
                 {1, u"  123/45  ", u"123/45"},
                 {1, u"1234567890", u"123456789"},
                 {2, u"12.5", u"       13"},
                 {2, u"-12.5", u"      -12"},
                 {2, u"12,5", u"        0"},
                 {2, u"abc", u"        0"},
                 {3, u"2", u"2"},
                 {4, u"2", u"8"},
                 {4, u"6", u"6"},
                 {4, u"7xyz", u"7"},
                 {5, u" orná půda ", u" orná půda "},
                 {6, u"12345678", u"123456"},
                 {7, u"n", u"N"},
                 {7, u"a", u"A"},
                 {7, u"", u"N"},
                 {9, u"d", u"D"},
                 {9, u"x", u"A"},
                 {10, u"Ano", u"A"},
                 {11, u"1n", u"1N"},
                 {11, u"10N", u""},
                 {12, u"x", u""},
             });
    // The last parcel typed into column 11 was 10N. The placeholders go from 1N to 9N, so there
    // was nothing to link to.
    EXPECT_EQ(p->NxParc, nullptr);
}

TEST_F(Sloupce, NewParcelAndSet)
{
    TNovParc* n = nov(QStringLiteral("1"));
    // Here halves are rounded away from zero, so -12.5 gives -13 where an existing parcel gives
    // -12. The two kinds of row must not share one rounding.
    over(*n, {
                 {2, u"12.5", u"       13"},
                 {2, u"-12.5", u"      -13"},
                 {2, u"12,5", u"        0"},
                 {3, u"x", u"0"},
                 {3, u"3", u"0"},
                 {3, u" 2 ", u"2"},
                 {4, u"9", u"8"},
                 {6, u"garáž", u"garáž"},
                 {7, u"n", u"N"},
                 {8, u"A", u"A"},
             });
    TSouParc* s = sou(QStringLiteral("S1"));
    over(*s, {{1, u" S2 ", u"S2"}, {3, u"1", u"1"}, {4, u"4", u"4"}});
}

TEST_F(Sloupce, CadastralPart)
{
    nov(QStringLiteral("20"));
    sou(QStringLiteral("S1"));
    TDilParc* d = dil(QStringLiteral("10"), QStringLiteral("11"));
    AktCisloLM = QStringLiteral("5-7");
    // Columns 1, 2 and 12 accept a parcel that exists and otherwise keep the old one: "nic" leaves
    // 2N and "99" leaves 20. Column 4 takes a comma as well as a point and rounds to two decimals.
    // 1.005 shows as 1 because the nearest binary number lies just below it, while 0.125 in column
    // 7 is exact and goes up to 0.13.
    over(*d, {
                 {1, u" 2n ", u"2N"},
                 {1, u"nic", u"2N"},
                 {1, u"10", u"10"},
                 {2, u"20", u"20"},
                 {2, u"99", u"20"},
                 {3, u" a ", u"a"},
                 {4, u"100", u"100"},
                 {4, u"100.25", u"100.25"},
                 {4, u"12,5", u"12.50"},
                 {4, u"1.005", u"1"},
                 {5, u"7", u"0"},
                 {6, u"2", u"8"},
                 {7, u"0,125", u"0.13"},
                 {9, u"4", u"4"},
                 {10, u"", u"5-7"},
                 {10, u" 5-7 ", u"5-7"},
                 {10, u"123456", u"12345"},
                 {12, u"S1", u"S1"},
                 {12, u"S9", u"S1"},
                 {12, u"není", u"není"},
             });
    // The current sheet is stored empty, so the part follows a later change of it.
    d->PrevodNaRecord(10, QStringLiteral("5-7"));
    AktCisloLM = QStringLiteral("8");
    EXPECT_EQ(d->PrevodZRecord(10), QStringLiteral("8"));
}

TEST_F(Sloupce, ZeParcelAndPart)
{
    TPozParc* p = poz(QStringLiteral("1"), 1);
    over(*p, {
                 {3, u"4", u"8"},
                 {3, u"5", u"5"},
                 {5, u"pk", u"PK"},
                 {5, u"X", u"PK"},
                 {5, u" En ", u"EN"},
                 {6, u" 3.50.11 ", u"3.50.11"},
             });
    puv(QStringLiteral("12"));
    TDilPozParc* z = dilPoz(QStringLiteral("1"), QStringLiteral("12"), {}, NemaParcela);
    // Columns 1 and 2 ignore what is typed. Column 1 is put together from the two parcels, each in
    // a field of ten characters, so the second one starts at the same place whatever the length of
    // the first.
    over(*z, {
                 {1, u"cokoli", u" 12       nemá      "},
                 {2, u"cokoli", u"1"},
                 {5, u"2", u"0"},
                 {8, u"1", u"0"},
                 {6, u"3", u"8"},
                 {7, u"99.5", u"      100"},
                 {11, u"a", u"A"},
             });
    // No parcel 77 has been created, so the first field shows the same word as a part that has
    // none.
    TDilPozParc* bez = dilPoz(QStringLiteral("1"), QStringLiteral("77"), {}, NemaParcela);
    EXPECT_EQ(bez->PrevodZRecord(1), QStringLiteral(" nemá     nemá      "));
}

TEST_F(Sloupce, AcquirerAndColumnsOutsideTheTable)
{
    auto* n = new TNabyvatel;
    doc->ColNabyvatel->Append(n);
    // Column 1 takes the leading digits and right-aligns them to three characters: "12ab" gives "
    // 12".
    over(*n, {{1, u"7", u"  7"}, {1, u"12ab", u" 12"}, {2, u"  Jan Novák, Praha  ", u"Jan Novák, Praha"}});
    // Writing to a column number outside the table does nothing, and reading one gives an empty
    // text.
    n->PrevodNaRecord(3, QStringLiteral("x"));
    EXPECT_TRUE(n->PrevodZRecord(0).isEmpty());
    EXPECT_TRUE(n->PrevodZRecord(3).isEmpty());
}

// A number too large for its field throws and is not wrapped. 3000000000 is above the 32-bit limit
// of 2147483647, and 260 cut to one byte would become 4, which looks like a valid code. The old
// values checked at the end show that the conversion fails before anything is stored.
TEST_F(Sloupce, ValuesThatDoNotFitAreRefused)
{
    TPuvParc* p = puv(QStringLiteral("1"), 55);
    TNovParc* n = nov(QStringLiteral("2"), 66);
    EXPECT_THROW(p->PrevodNaRecord(2, QStringLiteral("3000000000")), EChybnaHodnota);
    EXPECT_THROW(n->PrevodNaRecord(2, QStringLiteral("-3e9")), EChybnaHodnota);
    EXPECT_THROW(p->PrevodNaRecord(4, QStringLiteral("260")), EChybnaHodnota);
    EXPECT_THROW(p->PrevodNaRecord(3, QStringLiteral("99999999999")), EChybnaHodnota);
    EXPECT_EQ(p->Data.vym, 55);
    EXPECT_EQ(n->Data.vym, 66);
    EXPECT_EQ(p->Data.KodK, VychKodKN);
}
