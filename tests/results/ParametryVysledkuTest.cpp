// The options of the three result forms in the settings, the numbers they hold, and which new
// parcels the BPEJ statement lists by them.

#include "results/ParametryVysledku.h"
#include "document/NovParc.h"
#include "document/Sdilene.h"
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// VypsatBPEJ reads the shared options, so they are set to the defaults before and after each test.
// The other tests work on objects of their own.
class ParametryVysledkuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(slozka.isValid());
        ParametryVysledku() = TParametryVysledku{};
    }
    void TearDown() override { ParametryVysledku() = TParametryVysledku{}; }
    QString Soubor(const char* Jmeno) const { return slozka.filePath(QLatin1String(Jmeno)); }

    QTemporaryDir slozka;
};

// Builds the six keys under which one font is stored, in the order of writing: FForm gives
// FFormName, FFormColor, FFormBold and so on to FFormStrike.
QStringList Pismo(const QString& Prefix)
{
    QStringList Klice;
    for (const char* Klic : {"Name", "Color", "Bold", "Ital", "Underl", "Strike"})
        Klice << Prefix + QLatin1String(Klic);
    return Klice;
}

} // namespace

TEST_F(ParametryVysledkuTest, SavingWritesEverySectionsKeysInTheirOrder)
{
    const QString ini = Soubor("zakazka.ini");
    TParametryVysledku P;
    P.Vyk.TypOpr = 1;
    P.BPEJ.VypisNezem = true;
    P.UlozINI(ini);

    const platform::IniFileStore Ulozene(ini);
    // The lists are compared with their order, so a key that is added, renamed or moved in UlozINI
    // fails here. Renaming one would also make existing settings files lose that value.
    EXPECT_EQ(Ulozene.sections(), QStringList({"Vyp", "Vyk", "BPEJ"}));
    EXPECT_EQ(Ulozene.keys("Vyp"), QStringList({"PosX", "PosY", "VysRad", "VysPis", "KrForm", "KrLinky"}) +
                                       Pismo("FForm") + Pismo("FUdaje") + Pismo("FNUdaje") +
                                       QStringList({"SirNorm", "SirTlus", "Stavebni", "TypOpr",
                                                    "ZnacitNovParc", "ZahrnVyrovnaniPK"}));
    // The key for TypOpr is TypOprx in this section but plain TypOpr in Vyp. The same name in the
    // code does not mean the same key in the file.
    EXPECT_EQ(Ulozene.keys("Vyk"),
              QStringList({"PosX", "PosY", "VysRad", "VysPis", "VysPisPP", "KrForm"}) + Pismo("FForm") +
                  Pismo("FPP") + Pismo("FUdaje") + Pismo("FUdajePP") +
                  QStringList({"SirNorm", "SirTlus", "Stavebni", "TypOprx", "VypsatvKN", "VykZanLV"}));
    EXPECT_EQ(Ulozene.keys("BPEJ"), QStringList({"PosX", "PosY", "VysRad", "VysPis", "KrForm"}) +
                                        Pismo("FForm") + Pismo("FUdaje") +
                                        QStringList({"SirNorm", "SirTlus", "Stavebni", "UkonciLinky",
                                                     "VypisStavebni", "VypisNezem", "Rozdelit"}));

    struct Hodnota
    {
        const char* Sekce;
        const char* Klic;
        const char* Text;
    };
    // Numbers are stored as the text the user typed, with a decimal point, switches as 1 or 0, and
    // a colour as a number. Apart from TypOprx and VypisNezem, which were set above, the rows show
    // defaults.
    const Hodnota hodnoty[] = {
        {"Vyp", "PosX", "10"},          {"Vyp", "VysRad", "9.783"},    {"Vyp", "KrLinky", "1"},
        {"Vyp", "Stavebni", "1"},       {"Vyp", "ZnacitNovParc", "0"}, {"Vyk", "PosX", "8.5"},
        {"Vyk", "VysPisPP", "2"},       {"Vyk", "TypOprx", "1"},       {"Vyk", "VykZanLV", "1"},
        {"BPEJ", "PosX", "15"},         {"BPEJ", "SirTlus", "0.5"},    {"BPEJ", "VypisNezem", "1"},
        {"BPEJ", "VypisStavebni", "0"}, {"Vyp", "FUdajeColor", "0"},
    };
    for (const Hodnota& h : hodnoty)
        EXPECT_EQ(Ulozene.readString(h.Sekce, h.Klic), QLatin1String(h.Text)) << h.Sekce << "/" << h.Klic;
}

TEST_F(ParametryVysledkuTest, ReadingTakesStoredKeysAndKeepsTheRest)
{
    const QString ini = Soubor("plan.ini");
    {
        platform::IniFileStore Zapis(ini);
        Zapis.writeString("Vyk", "PosX", "20");
        Zapis.writeString("vyp", "vysrad", "5"); // letter case of the file does not matter
        Zapis.writeBool("BPEJ", "Rozdelit", false);
        Zapis.writeString("Vyp", "FUdajeName", "Courier");
        Zapis.writeBool("Vyp", "FUdajeBold", true);
        // Choices outside their lists are damage, not values.
        Zapis.writeInteger("Vyp", "Stavebni", 7);
        Zapis.writeInteger("Vyk", "TypOprx", -1);
        Zapis.writeInteger("BPEJ", "Stavebni", 0);
        Zapis.flush();
    }
    TParametryVysledku P;
    P.Vyp.ZpuOznacCisly = false; // not stored: stays as it is
    // The value is neither the default nor in the file, so finding it afterwards proves that
    // reading leaves a missing key alone instead of resetting it.
    P.Vyk.VysRad = QStringLiteral("7");
    P.CtiINI(ini);

    EXPECT_EQ(P.Vyk.PosX, QStringLiteral("20"));
    EXPECT_EQ(P.Vyp.VysRad, QStringLiteral("5"));
    EXPECT_FALSE(P.BPEJ.Rozdelit);
    EXPECT_EQ(P.Vyp.PisUdaje.Font.family(), QStringLiteral("Courier"));
    EXPECT_TRUE(P.Vyp.PisUdaje.Font.bold());
    // The damaged 7 and -1 leave the values from before the reading, 1 here and 2 in the next
    // line, and are not pulled to the nearest valid choice.
    EXPECT_EQ(P.Vyp.Stavebni, 1);
    EXPECT_EQ(P.Vyk.TypOpr, 2);
    EXPECT_EQ(P.BPEJ.Stavebni, 0);
    // Missing keys keep what was there.
    EXPECT_EQ(P.Vyk.VysRad, QStringLiteral("7"));
    EXPECT_EQ(P.Vyp.PosX, QStringLiteral("10"));
    EXPECT_FALSE(P.Vyp.ZpuOznacCisly);
}

TEST_F(ParametryVysledkuTest, EveryStoredOptionComesBackFromTheProgramsStore)
{
    TParametryVysledku P;
    P.Vyp.PosY = QStringLiteral("-3.5");
    P.Vyp.KrForm = false;
    P.Vyp.TypOpr = 1;
    P.Vyp.PisNUdaje.Font.setFamily(QStringLiteral("Serif"));
    P.Vyp.PisNUdaje.Font.setItalic(true);
    P.Vyp.PisNUdaje.Barva = QColor(255, 0, 0);
    P.Vyk.SirTlus = QStringLiteral("0.7");
    P.Vyk.ZanikLV = false;
    P.Vyk.PisUdajePP.Font.setStrikeOut(true);
    P.BPEJ.UkonciLinky = false;
    P.BPEJ.VypisStavebni = true;
    P.Vyp.DilnadPC = false; // not stored
    // The same pair of methods serves files and the program's store; this key selects the store,
    // which is opened as a RegistryStore below.
    P.UlozINI(QLatin1String(KlicNastaveni));

    // A new object starts from the defaults, so whatever differs from them after CtiINI can have
    // come from the store alone.
    TParametryVysledku Zpet;
    Zpet.CtiINI(QLatin1String(KlicNastaveni));
    EXPECT_EQ(Zpet.Vyp.PosY, QStringLiteral("-3.5"));
    EXPECT_FALSE(Zpet.Vyp.KrForm);
    EXPECT_EQ(Zpet.Vyp.TypOpr, 1);
    EXPECT_EQ(Zpet.Vyp.PisNUdaje.Font.family(), QStringLiteral("Serif"));
    EXPECT_TRUE(Zpet.Vyp.PisNUdaje.Font.italic());
    EXPECT_EQ(Zpet.Vyp.PisNUdaje.Barva, QColor(255, 0, 0));
    EXPECT_EQ(Zpet.Vyk.SirTlus, QStringLiteral("0.7"));
    EXPECT_FALSE(Zpet.Vyk.ZanikLV);
    EXPECT_TRUE(Zpet.Vyk.PisUdajePP.Font.strikeOut());
    EXPECT_FALSE(Zpet.BPEJ.UkonciLinky);
    EXPECT_TRUE(Zpet.BPEJ.VypisStavebni);
    // DilnadPC was false when saving and is true here, the default of the new object, because this
    // option is not written at all. The last two checks confirm that the store has no key for it
    // or for ZpuOznacCisly.
    EXPECT_TRUE(Zpet.Vyp.DilnadPC);
    const platform::RegistryStore Registr{QLatin1String(KlicNastaveni)};
    EXPECT_FALSE(Registr.valueExists("Vyp", "DilnadPC"));
    EXPECT_FALSE(Registr.valueExists("Vyp", "ZpuOznacCisly"));
}

TEST(CtiCislo, TakesNumbersWithADecimalPointOnly)
{
    struct Pripad
    {
        const char16_t* Text;
        // Empty means that the text is no number. The fractions used, 2.5 and 0.5, are exact in
        // binary, so comparing for equality is sound.
        std::optional<long double> Cislo;
    };
    // Spaces around the number, a plus sign and an exponent are allowed. The rest must be refused
    // even where the C library would read it: inf, nan and 0x10 are valid for strtold. 1e5000 does
    // not fit the type, and U+2013 is a dash that looks like a minus.
    const Pripad pripady[] = {
        {u"10", 10},     {u" 2.5 ", 2.5L}, {u"+3", 3},    {u"-5", -5},   {u"1e3", 1000},
        {u".5", 0.5L},   {u"1,5", {}},     {u"", {}},     {u"   ", {}},  {u"abc", {}},
        {u"1.2.3", {}},  {u"+-1", {}},     {u"--1", {}},  {u"inf", {}},  {u"nan", {}},
        {u"1e5000", {}}, {u"\u20135", {}}, {u"12 m", {}}, {u"0x10", {}},
    };
    for (const Pripad& p : pripady) {
        const QString text = QString::fromUtf16(p.Text);
        EXPECT_EQ(CtiCislo(text), p.Cislo) << qPrintable(text);
    }
}

TEST(PripustnaHodnota, MarginsMayBeAnyNumberSizesMustBeAboveZero)
{
    struct Pripad
    {
        const char* Text;
        TDruhHodnoty Druh;
        bool Pripustna;
    };
    // Zero and negative numbers divide the two kinds: a margin may be 0 or -5, a size may not be 0
    // or -0.1. Text that is no number fails for both, and so does 1e9, so there is an upper limit
    // as well.
    const Pripad pripady[] = {
        {"-5", TDruhHodnoty::Okraj, true},    {"0", TDruhHodnoty::Okraj, true},
        {"0", TDruhHodnoty::Rozmer, false},   {"-0.1", TDruhHodnoty::Rozmer, false},
        {"0.1", TDruhHodnoty::Rozmer, true},  {"9.783", TDruhHodnoty::Rozmer, true},
        {"abc", TDruhHodnoty::Okraj, false},  {"", TDruhHodnoty::Okraj, false},
        {"1e9", TDruhHodnoty::Okraj, false},  {"1e9", TDruhHodnoty::Rozmer, false},
        {"2,5", TDruhHodnoty::Rozmer, false},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(PripustnaHodnota(QLatin1String(p.Text), p.Druh), p.Pripustna) << p.Text;
}

TEST(VyskyTabulky, ADamagedOrZeroHeightFallsBackToTheDefault)
{
    struct Pripad
    {
        TTypForm Typ;
        const char* VysRad;
        const char* VysPis;
        // Expected heights are whole tenths of a millimetre.
        int OcekRad, OcekPis;
    };
    // The value is multiplied by ten and rounded, halves upwards: 9.783 gives 98, 4.25 gives 43
    // and 1.25 gives 13. 0.01 is above zero but would round to 0, so it falls back as well. The
    // fallback is 98 and 25 for typVypocet and 40 and 20 for the other two.
    const Pripad pripady[] = {
        {TTypForm::typVypocet, "9.783", "2.5", 98, 25}, {TTypForm::typVypocet, "0", "x", 98, 25},
        {TTypForm::typVypocet, "-3", "0.01", 98, 25},   {TTypForm::typVykaz, "5", "3", 50, 30},
        {TTypForm::typVykaz, "", "0", 40, 20},          {TTypForm::typBPEJ, "1e9", "2", 40, 20},
        {TTypForm::typBPEJ, "4.25", "1.25", 43, 13},
    };
    for (const Pripad& p : pripady) {
        TParametryVysledku P;
        // The same text goes into all three forms, so where a fallback is expected, its value can
        // depend on the type asked for and not on some other form's setting.
        for (QString* Rad : {&P.Vyp.VysRad, &P.Vyk.VysRad, &P.BPEJ.VysRad})
            *Rad = QLatin1String(p.VysRad);
        for (QString* Pis : {&P.Vyp.VysPis, &P.Vyk.VysPis, &P.BPEJ.VysPis})
            *Pis = QLatin1String(p.VysPis);
        const TVyskyTabulky V = VyskyTabulky(P, p.Typ);
        EXPECT_EQ(V.VysRad, p.OcekRad) << p.VysRad;
        EXPECT_EQ(V.VysPis, p.OcekPis) << p.VysPis;
    }
}

TEST_F(ParametryVysledkuTest, TheBpejStatementLeavesOutBuildingAndNonAgriculturalParcels)
{
    struct Pripad
    {
        const char16_t* Cislo;
        const char16_t* Druh;
        bool Stavebni, Nezem; // the two options
        bool Vypsat;
    };
    // A minus before the number, the kind 13 or its full name marks a building parcel; 10, 11, 14
    // or their kin in words mark a non-agricultural one. Each group has its own option, and one
    // does not stand in for the other: the forest parcel 47 stays out when just Stavebni is on.
    // Leading spaces are skipped, so " 13" counts as 13, while 2/13 begins with 2 and is listed.
    const Pripad pripady[] = {
        {u"12/3", u"orná půda", false, false, true},
        {u"12/3", u"2", false, false, true},
        {u" -45", u"orná půda", false, false, false},
        {u" -45", u"orná půda", true, false, true},
        {u"46", u"zastavěná plocha a nádvoří", false, false, false},
        {u"46", u" 13", false, false, false},
        {u"46", u"zastavěná plocha a nádvoří", true, false, true},
        {u"47", u"lesní pozemek", false, false, false},
        {u"47", u"lesní pozemek", false, true, true},
        {u"47", u"lesní pozemek", true, false, false},
        {u"48", u"vodní plocha", false, false, false},
        {u"48", u"10", false, false, false},
        {u"48", u"11/6", false, false, false},
        {u"48", u"14", false, false, false},
        {u"48", u"ostatní plocha", false, true, true},
        // Only the beginning counts, in its letter case.
        {u"49", u"trvalý travní porost", false, false, true},
        {u"49", u"Zastavěná plocha", false, false, true},
        {u"49", u"2/13", false, false, true},
    };
    for (const Pripad& p : pripady) {
        // The parcel takes no options as arguments and reads the shared ones when asked, so both
        // have to be set before VypsatBPEJ is called.
        ParametryVysledku().BPEJ.VypisStavebni = p.Stavebni;
        ParametryVysledku().BPEJ.VypisNezem = p.Nezem;
        TNovParc Parcela;
        Parcela.Data.pc = QString::fromUtf16(p.Cislo);
        Parcela.Data.Druh = QString::fromUtf16(p.Druh);
        EXPECT_EQ(Parcela.VypsatBPEJ(), p.Vypsat)
            << qPrintable(Parcela.Data.pc.str()) << " " << qPrintable(Parcela.Data.Druh.str()) << " "
            << p.Stavebni << p.Nezem;
    }
}
