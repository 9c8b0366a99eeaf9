// The parcel number as the lookup windows read it.

#include "lookups/RozborParcelnihoCisla.h"

#include <gtest/gtest.h>

// Runs a table of texts through RozeberParcelniCislo and compares all four fields of each result,
// for refused texts too. A refused text leaves both number parts empty, yet a lone "-" still
// reports Stavebni.
TEST(RozeberParcelniCislo, TheNumberCases)
{
    struct Pripad
    {
        const char* text;
        bool platne;
        bool stavebni;
        const char* citatel;
        const char* jmenovatel;
    };
    // A closing slash is dropped after "12", while "1/" is refused. The middle dot's literal is
    // split, since \xB7 would take the 5 as a further hex digit.
    const Pripad pripady[] = {
        {"12", true, false, "12", ""},
        {"-12/3", true, true, "12", "3"},
        {"12/", true, false, "12", ""},
        {"/", false, false, "", ""},
        {"1/", false, false, "", ""},
        {"12a", false, false, "", ""},
        {"-", false, true, "", ""},
        {"", false, false, "", ""},
        {"\xC2\xB7"
         "5",
         true, true, "5", ""},
        {"12 3", false, false, "", ""},
        {"\xD9\xA3", false, false, "", ""}, // an Arabic-Indic digit is no digit of a parcel number
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text);
        const TRozborParcelnihoCisla r = RozeberParcelniCislo(QString::fromUtf8(p.text));
        EXPECT_EQ(r.Platne, p.platne);
        EXPECT_EQ(r.Stavebni, p.stavebni);
        EXPECT_EQ(r.Citatel, QString::fromUtf8(p.citatel));
        EXPECT_EQ(r.Jmenovatel, QString::fromUtf8(p.jmenovatel));
    }
}
