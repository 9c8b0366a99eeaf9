/*
 * Saves a job file and loads it again: first the tables, which TSoubor handles, then the fields
 * and texts of TRamecZakazky. Each path-based function opens a TDisk, hands it to the stream-based
 * function of the same name and turns its state into a status and a message for the user. Keys are
 * read in the order they are written, which matters because "vyhot" occurs twice. Loading also
 * sets the shared data version, the order of building parcels and the current cadastral area
 * number, and clears the flag for changed data.
 */
#include "document/RamecZakazky.h"

#include "document/Disk.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"

#include <QDir>

namespace {

// The key of the first line: the bytes 83 04 0B 00. No reader asks for it.
const QString IdfPrvniRadky = QString::fromUtf16(u"\u0083\u0004\u000B\u0000", 4);

// The first version that keeps the order of building parcels.
constexpr std::uint16_t VerzeStavebniPrvni = 19;

QString Nazev(const QString& Cesta)
{
    return QDir::toNativeSeparators(Cesta);
}

} // namespace

void UlozZakazku(TDisk& D, const TSoubor& Soubor, const TRamecZakazky& Ramec)
{
    D.Pis(IdfPrvniRadky, QStringLiteral("pomverze"));
    Soubor.Uloz(D);
    D.PisInt(QStringLiteral("MerKN"), Ramec.MerKN);
    D.Pis(QStringLiteral("GlobLM"), Ramec.GlobCisloLM);
    D.Pis(QStringLiteral("GlobLMPoz"), Ramec.GlobCisloLMPoz);
    D.PisInt(QStringLiteral("MerPK"), Ramec.MerPK);
    D.PisInt(QStringLiteral("RezimKMD"), Ramec.RezimKMD ? 1 : 0);
    D.PisInt(QStringLiteral("VyrDily"), 1);
    D.PisMemo(QStringLiteral("VypZac"), Ramec.VypocetZac);
    D.PisMemo(QStringLiteral("VypKon"), Ramec.VypocetKon);
    D.PisMemo(QStringLiteral("VykKonFrm"), Ramec.VykazKonForm);
    D.PisMemo(QStringLiteral("VykPredPP"), Ramec.VykazPredPopPol);
    D.PisInt(QStringLiteral("PopPol"), 1);
    D.PisMemo(QStringLiteral("pro"), Ramec.Pro);
    D.PisMemo(QStringLiteral("vyhot"), Ramec.Vyhotovitel);
    D.Pis(QStringLiteral("cGP"), Ramec.CisloPlanu);
    D.Pis(QStringLiteral("okres"), Ramec.Okres);
    D.Pis(QStringLiteral("obec"), Ramec.Obec);
    D.Pis(QStringLiteral("KU"), Ramec.KatUzemi);
    D.Pis(QStringLiteral("ML"), Ramec.MapList);
    D.Pis(QStringLiteral("hranice"), Ramec.Hranice);
    D.Pis(QStringLiteral("over"), Ramec.Overil);
    D.Pis(QStringLiteral("overdne"), Ramec.OverilDne);
    D.Pis(QStringLiteral("overc"), Ramec.OverilCislo);
    D.Pis(QStringLiteral("potvr"), Ramec.Potvrdil);
    D.Pis(QStringLiteral("potvrdne"), Ramec.PotvrdilDne);
    D.Pis(QStringLiteral("potvrc"), Ramec.PotvrdilCislo);
    // The cadastral area number stands under the second "vyhot".
    D.Pis(QStringLiteral("vyhot"), Ramec.CisloKU);
    D.Pis(QStringLiteral("vyhotdne"), QStringLiteral(" "));
    D.Pis(QStringLiteral("overpol"), Ramec.OverilPol);
    D.Pis(QStringLiteral("potvrpol"), Ramec.PotvrdilPol);
    D.PisInt(QStringLiteral("EndPopPol"), 1);
    D.PisInt(QStringLiteral("StavebniPrvni"), Ramec.StavebniPrvni ? 1 : 0);
}

// A false result does not mean that nothing was loaded: Soubor and Ramec may already hold what
// could be read.
bool CtiZakazku(TDisk& D, TSoubor& Soubor, TRamecZakazky& Ramec)
{
    VerzeCtenychDat = AktualniVerzeDat;
    // The file's own order stands at its very end, after the tables. The order in force while they
    // are read is kept here, to tell later whether they have to be sorted again.
    const bool stavebniPrvni = JeStavebniPrvni;
    const bool tabulky = Soubor.Cti(D);
    // Taken after Soubor.Cti, as the version tests below need the version of this file and not the
    // value preset above.
    const std::uint16_t v = VerzeCtenychDat;
    Ramec.MerKN = D.CtiInt(QStringLiteral("MerKN"));
    Ramec.GlobCisloLM = D.Cti(QStringLiteral("GlobLM"));
    Ramec.GlobCisloLMPoz = D.Cti(QStringLiteral("GlobLMPoz"));
    Ramec.MerPK = D.CtiInt(QStringLiteral("MerPK"));
    // The oldest version that is read is not asked for the two keys below, so the mode stays off
    // for it.
    Ramec.RezimKMD = false;
    if (v > TSoubor::NejstarsiCtenaVerze) {
        Ramec.RezimKMD = D.CtiInt(QStringLiteral("RezimKMD")) != 0;
        D.Cti(QStringLiteral("VyrDily"));
    }
    D.CtiMemo(QStringLiteral("VypZac"), Ramec.VypocetZac);
    D.CtiMemo(QStringLiteral("VypKon"), Ramec.VypocetKon);
    D.CtiMemo(QStringLiteral("VykKonFrm"), Ramec.VykazKonForm);
    D.CtiMemo(QStringLiteral("VykPredPP"), Ramec.VykazPredPopPol);
    D.Cti(QStringLiteral("PopPol"));
    D.CtiMemo(QStringLiteral("pro"), Ramec.Pro);
    D.CtiMemo(QStringLiteral("vyhot"), Ramec.Vyhotovitel);
    Ramec.CisloPlanu = D.Cti(QStringLiteral("cGP"));
    Ramec.Okres = D.Cti(QStringLiteral("okres"));
    Ramec.Obec = D.Cti(QStringLiteral("obec"));
    Ramec.KatUzemi = D.Cti(QStringLiteral("KU"));
    Ramec.MapList = D.Cti(QStringLiteral("ML"));
    Ramec.Hranice = D.Cti(QStringLiteral("hranice"));
    Ramec.Overil = D.Cti(QStringLiteral("over"));
    Ramec.OverilDne = D.Cti(QStringLiteral("overdne"));
    Ramec.OverilCislo = D.Cti(QStringLiteral("overc"));
    Ramec.Potvrdil = D.Cti(QStringLiteral("potvr"));
    Ramec.PotvrdilDne = D.Cti(QStringLiteral("potvrdne"));
    Ramec.PotvrdilCislo = D.Cti(QStringLiteral("potvrc"));
    // This must stay after the memo read under the same key; moved ahead of it, it would take the
    // memo's entry for the cadastral area number.
    Ramec.CisloKU = D.Cti(QStringLiteral("vyhot")).trimmed();
    D.Cti(QStringLiteral("vyhotdne"));
    Ramec.OverilPol = D.Cti(QStringLiteral("overpol"));
    Ramec.PotvrdilPol = D.Cti(QStringLiteral("potvrpol"));
    D.Cti(QStringLiteral("EndPopPol"));
    // The version is tested first, so a file before 19 is not asked for the key and cannot be
    // taken as incomplete for lacking it.
    Ramec.StavebniPrvni = v >= VerzeStavebniPrvni && D.CtiInt(QStringLiteral("StavebniPrvni")) != 0;

    // The global has to change before the sort below, which runs when CteTabulky refuses the
    // version or the order differs: true in force before and false in the file means sorting
    // again.
    JeStavebniPrvni = Ramec.StavebniPrvni;
    // The tables read were sorted by the order in force before; the same order again
    // would change nothing.
    if (!TSoubor::CteTabulky(v) || JeStavebniPrvni != stavebniPrvni) Soubor.Serad();
    AktCisloKU = Ramec.CisloKU;
    // Set after the reading and sorting, so that nothing done while loading leaves the job marked
    // as changed.
    DataZmenena = false;
    return tabulky && !D.Neuplny() && D.ChybnyPocet().isEmpty();
}

TVysledekZakazky UlozZakazku(const QString& Cesta, const TSoubor& Soubor, const TRamecZakazky& Ramec)
{
    TVysledekZakazky vysledek;
    vysledek.Verze = AktualniVerzeDat;
    TDisk D(Cesta, false);
    UlozZakazku(D, Soubor, Ramec);
    // A write error is noticed only here, at closing, because the function above returns nothing.
    if (!D.Zavri()) {
        vysledek.Stav = TVysledekZakazky::TStav::NelzeZapsat;
        vysledek.Zprava = QStringLiteral("Soubor %1 nelze uložit: %2\r\nPůvodní soubor zůstal beze změny.")
                              .arg(Nazev(Cesta), D.ChybaText());
    }
    return vysledek;
}

TVysledekZakazky CtiZakazku(const QString& Cesta, TSoubor& Soubor, TRamecZakazky& Ramec)
{
    using TStav = TVysledekZakazky::TStav;
    TVysledekZakazky vysledek;
    TDisk D(Cesta, true);
    // On this path Soubor, Ramec and the shared version keep what they held.
    if (D.Status() != 0) {
        vysledek.Stav = TStav::NelzeOtevrit;
        vysledek.Zprava = QStringLiteral("Soubor %1 nelze otevřít: %2").arg(Nazev(Cesta), D.ChybaText());
        return vysledek;
    }
    const bool uplna = CtiZakazku(D, Soubor, Ramec);
    vysledek.Verze = VerzeCtenychDat;
    // The version cases come before the test for completeness: a file whose tables were not read
    // because of its version would otherwise be reported as damaged.
    if (vysledek.Verze > AktualniVerzeDat) {
        vysledek.Stav = TStav::NovejsiVerze;
        vysledek.Zprava = QStringLiteral("Soubor %1 je novější verze dat (%2), než jakou umí tento program "
                                         "načíst (%3); jeho tabulky nebyly načteny.")
                              .arg(Nazev(Cesta))
                              .arg(vysledek.Verze)
                              .arg(AktualniVerzeDat);
    } else if (vysledek.Verze == 0) {
        // Zero has a branch of its own ahead of the next test, which it would also meet, and so
        // gets a message without a version number.
        vysledek.Stav = TStav::StarsiVerze;
        vysledek.Zprava =
            QStringLiteral("Soubor %1 neudává verzi dat; jeho tabulky nebyly načteny.").arg(Nazev(Cesta));
    } else if (vysledek.Verze < TSoubor::NejstarsiCtenaVerze) {
        vysledek.Stav = TStav::StarsiVerze;
        vysledek.Zprava = QStringLiteral("Soubor %1 je starší verze dat (%2); jeho tabulky nebyly načteny.")
                              .arg(Nazev(Cesta))
                              .arg(vysledek.Verze);
    } else if (!uplna && D.Neuplny()) {
        vysledek.Stav = TStav::Neuplna;
        vysledek.Zprava = QStringLiteral("Soubor %1 je neúplný nebo poškozený: chybí v něm položka „%2“. "
                                         "Co měla obsahovat a co za ní následuje, nebylo načteno.")
                              .arg(Nazev(Cesta), D.ChybejiciIdf());
    } else if (!uplna) {
        // Reached when no key was missing; the message then names the count returned by
        // ChybnyPocet.
        vysledek.Stav = TStav::Neuplna;
        vysledek.Zprava = QStringLiteral("Soubor %1 je poškozený: počet „%2“ neodpovídá řádkům, které za ním "
                                         "následují. Načteny byly všechny řádky, které v souboru jsou.")
                              .arg(Nazev(Cesta), D.ChybnyPocet());
    }
    return vysledek;
}
