/*
 * Turns three result tables and a descriptive field into INI-style text and back, and writes or
 * hands over the exchange file for a sibling program. Saving builds the whole text in memory
 * through ZapisTabulku and ZapisSeznam and then replaces the file in one step. Loading parses the
 * text, checks version, completeness and the header of each table, and touches the caller's tables
 * after these checks have passed. Writer and reader share the key list from KlicePopPol and the
 * section names, so a change to a name or to the numbering has to be made on both sides.
 */
#include "results/SouborVysledku.h"

#include "document/KVXVymena.h"
#include "document/Systemove.h"
#include "platform/AnsiCodePage.h"
#include "platform/AtomicFile.h"
#include "platform/IniDocument.h"
#include "platform/Peer.h"
#include "platform/RegularFile.h"
#include "results/TabulkaVysledku.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <utility>

namespace {

const QString Hlavicka = QStringLiteral("Hlavicka");
// Holds the three lists and the fifteen single texts; its last key also serves as the end mark of
// the file.
const QString SekcePopPol = QStringLiteral("PopPol");

// An empty Text gives a bare CR LF, which is how the blank line between sections is made.
void Radek(QByteArray& Ven, QStringView Text)
{
    Ven += platform::toAnsi(Text);
    Ven += "\r\n";
}

// The table is walked twice because PocPol stands in the header, ahead of the cells it counts.
// Both walks use the same test, so the number always matches the sections that follow.
void ZapisTabulku(QByteArray& Ven, const TTabulkaVysledku& Tab, const QString& Idf)
{
    // The cells worth a section; their number goes into the table's header.
    const auto oznacena = [&Tab](int c, int r) {
        // Colx, Barva and KonecStrA play no part here and get no key below, so they are not kept
        // in the file. A manual page break earns a section of its own just in column 0, where it
        // has a meaning.
        const TBunka b{Tab.Text(c, r), Tab.Opt(c, r)};
        return !b.Text.isEmpty() || b.Opt.Podtrzeni || b.Opt.Typ != TTypSloupce::typNic || b.Opt.Skrtnout ||
               (c == 0 && b.Opt.KonecStrM);
    };
    int pocet = 0;
    for (int r = 0; r < Tab.RowCount(); ++r)
        for (int c = 0; c < Tab.ColCount(); ++c)
            if (oznacena(c, r)) ++pocet;

    Radek(Ven, QStringLiteral("[Hlavicka") + Idf + QLatin1Char(']'));
    Radek(Ven, QStringLiteral("PocRad=") + QString::number(Tab.RowCount()));
    Radek(Ven, QStringLiteral("KonecForm=") + QString::number(Tab.KonecForm));
    Radek(Ven, QStringLiteral("PocPol=") + QString::number(pocet));
    Radek(Ven, {});
    // Sections are numbered from 1 without gaps, row by row. With a text in column 2 of row 0 and
    // another in column 0 of row 1, Vyp gets PocPol=2, then [Vyp1] with R=0, S=2 and [Vyp2] with
    // R=1, S=0.
    int n = 0;
    for (int r = 0; r < Tab.RowCount(); ++r)
        for (int c = 0; c < Tab.ColCount(); ++c) {
            if (!oznacena(c, r)) continue;
            const QString& text = Tab.Text(c, r);
            const TGridOpt& o = Tab.Opt(c, r);
            Radek(Ven, QLatin1Char('[') + Idf + QString::number(++n) + QLatin1Char(']'));
            Radek(Ven, QStringLiteral("R=") + QString::number(r));
            Radek(Ven, QStringLiteral("S=") + QString::number(c));
            // From here on a key is written just for a value that differs from the default.
            // CtiTabulku reads a missing key as empty text, typNic or false, so leaving it out
            // loses nothing.
            if (!text.isEmpty()) Radek(Ven, QStringLiteral("O=") + text);
            if (o.Podtrzeni) Radek(Ven, QStringLiteral("P=1"));
            if (o.Typ != TTypSloupce::typNic)
                Radek(Ven, QStringLiteral("T=") + QString::number(static_cast<int>(o.Typ)));
            if (o.Skrtnout) Radek(Ven, QStringLiteral("X=1"));
            if (o.KonecStrM) Radek(Ven, QStringLiteral("K=1"));
            Radek(Ven, {});
        }
}

// Two items under the prefix "pro" become proPoc=2, pro0 and pro1; CtiSeznam relies on the count
// and on numbering from 0.
void ZapisSeznam(platform::IniDocument& Ini, const QString& Prefix, const QStringList& Polozky)
{
    Ini.setValue(SekcePopPol, Prefix + QStringLiteral("Poc"), QString::number(Polozky.size()));
    for (qsizetype i = 0; i < Polozky.size(); ++i)
        Ini.setValue(SekcePopPol, Prefix + QString::number(i), Polozky[i]);
}

// The keys of the descriptive field, in the order they are written.
std::array<std::pair<const char*, QString TPopPol::*>, 15> KlicePopPol()
{
    // Member pointers let one loop write the fields and another read them back. CisloKU has to
    // stay last: CtiTextVysledku takes the last entry as proof that the file is complete.
    return {{{"cGP", &TPopPol::cGP},
             {"okres", &TPopPol::okres},
             {"obec", &TPopPol::obec},
             {"KU", &TPopPol::KU},
             {"ML", &TPopPol::ML},
             {"hranice", &TPopPol::hranice},
             {"over", &TPopPol::over},
             {"overpol", &TPopPol::overpol},
             {"overdne", &TPopPol::overdne},
             {"overc", &TPopPol::overc},
             {"potvr", &TPopPol::potvr},
             {"potvrpol", &TPopPol::potvrpol},
             {"potvrdne", &TPopPol::potvrdne},
             {"potvrc", &TPopPol::potvrc},
             {"CisloKU", &TPopPol::CisloKU}}};
}

// An integer key; Vychozi when it is missing or not a number.
long long CtiCislo(const platform::IniDocument& Ini, const QString& Sekce, const QString& Klic,
                   long long Vychozi)
{
    const std::optional<QString> v = Ini.value(Sekce, Klic);
    if (!v) return Vychozi;
    bool ok = false;
    // Spaces around the number are accepted, but text after it makes the whole value invalid:
    // "12x" gives Vychozi, not 12.
    const long long n = v->trimmed().toLongLong(&ok);
    return ok ? n : Vychozi;
}

// Any number other than 0 counts as true; a missing key or a text that is no number counts as
// false.
bool CtiBool(const platform::IniDocument& Ini, const QString& Sekce, const QString& Klic)
{
    return CtiCislo(Ini, Sekce, Klic, 0) != 0;
}

void CtiSeznam(const platform::IniDocument& Ini, const QString& Prefix, QStringList& Polozky)
{
    // Never more items than the section has keys besides its fixed fields.
    qsizetype klicu = Ini.keys(SekcePopPol).size();
    // Fixed keys are subtracted just when present, so the bound also holds for a section that
    // lacks some of them.
    for (const auto& klic : KlicePopPol())
        if (Ini.hasKey(SekcePopPol, QLatin1String(klic.first))) --klicu;
    // The cap stops a damaged count from filling memory with empty items. With 15 fixed keys, 3
    // counts and 2 items the section has 20 keys, so a count of 1000000 is cut to 5. The bound is
    // loose, as the count keys themselves are included. A negative count gives no items.
    const long long pocet =
        std::min<long long>(CtiCislo(Ini, SekcePopPol, Prefix + QStringLiteral("Poc"), 0), klicu);
    // A missing number in the middle becomes an empty item, so the later ones keep their
    // positions.
    for (long long i = 0; i < pocet; ++i)
        Polozky.append(Ini.value(SekcePopPol, Prefix + QString::number(i)).value_or(QString()));
}

// Header values of one table, held apart from the table so that all three can be checked before
// the first table is emptied.
struct TTabulkaZeSouboru
{
    int PocRad = 0;
    int KonecForm = 0;
    QList<std::pair<int, int>> Sekce; // numbers of the cell sections present: (n, 0)
    // The highest section number to look for, since the cell sections are numbered from 1.
    long long PocPol = 0;
};

// The header of one table, with the counts checked against what the file holds.
bool CtiHlavicku(const platform::IniDocument& Ini, const QString& Idf, TTabulkaZeSouboru& T, QString& Chyba)
{
    const QString sekce = QStringLiteral("Hlavicka") + Idf;
    // A missing header reads as zeros and is accepted as an empty table. The range check comes
    // before the conversion to int below, so the value cannot overflow.
    const long long radku = CtiCislo(Ini, sekce, QStringLiteral("PocRad"), 0);
    if (radku < 0 || radku > MaxRadkuSouboruVysledku) {
        Chyba = QStringLiteral("Tabulka %1 má neplatný počet řádků %2.").arg(Idf).arg(radku);
        return false;
    }
    T.PocRad = int(radku);
    // An odd form end is not a reason to refuse the file: it is pulled into range, so -3 becomes
    // 0. It is not compared with PocRad.
    T.KonecForm = int(std::clamp<long long>(CtiCislo(Ini, sekce, QStringLiteral("KonecForm"), 0), 0,
                                            MaxRadkuSouboruVysledku));
    T.PocPol = CtiCislo(Ini, sekce, QStringLiteral("PocPol"), 0);
    // Each cell has its own section, so a count above the number of all sections cannot be true. A
    // file with 10 cells and 5 other sections has 15, and PocPol=16 is refused. This also bounds
    // the loop in CtiTabulku.
    if (T.PocPol < 0 || T.PocPol > Ini.sections().size()) {
        Chyba = QStringLiteral("Tabulka %1 má neplatný počet buněk %2.").arg(Idf).arg(T.PocPol);
        return false;
    }
    return true;
}

void CtiTabulku(const platform::IniDocument& Ini, const QString& Idf, const TTabulkaZeSouboru& T,
                TTabulkaVysledku& Tab)
{
    // Emptying and adding rows both go through zmenenyRadky, so a successful read leaves
    // VysledkyZmeneny set and runs the table's PoZmeneRadku.
    Tab.Cisti();
    // Row 0 keeps its options when a table is emptied; a file read gives only its own.
    for (int c = 0; c < Tab.ColCount(); ++c)
        Tab.Opt(c, 0) = TGridOpt();
    // Cisti has left one row, so PocRad=5 adds four. For 0 or 1 the difference is not positive,
    // PridejRadky does nothing and the single row stays.
    Tab.PridejRadky(T.PocRad - Tab.RowCount());
    // Set after Cisti, which recomputes KonecForm from the rows it deletes and would overwrite a
    // value set earlier.
    Tab.KonecForm = T.KonecForm;
    for (long long n = 1; n <= T.PocPol; ++n) {
        const QString sekce = Idf + QString::number(n);
        // A missing section names no cell.
        if (!Ini.hasSection(sekce)) continue;
        // A missing R or S reads as 0, so such a section lands in the first row or column. The
        // values stay long long until the range check, as a cast to int could turn a huge number
        // into a valid index.
        const long long r = CtiCislo(Ini, sekce, QStringLiteral("R"), 0);
        const long long c = CtiCislo(Ini, sekce, QStringLiteral("S"), 0);
        // A cell outside the table was never written by the program: left out.
        if (r < 0 || r >= Tab.RowCount() || c < 0 || c >= Tab.ColCount()) continue;
        Tab.NastavText(int(c), int(r), Ini.value(sekce, QStringLiteral("O")).value_or(QString()));
        TGridOpt& o = Tab.Opt(int(c), int(r));
        o.Podtrzeni = CtiBool(Ini, sekce, QStringLiteral("P"));
        const long long typ = CtiCislo(Ini, sekce, QStringLiteral("T"), 0);
        // A number outside the known kinds, such as T=-1, falls back to typNic instead of being
        // cast to a value the enum does not name.
        o.Typ = typ >= 0 && typ <= static_cast<int>(TTypSloupce::typVymeraNov) ? static_cast<TTypSloupce>(typ)
                                                                               : TTypSloupce::typNic;
        o.Skrtnout = CtiBool(Ini, sekce, QStringLiteral("X"));
        o.KonecStrM = CtiBool(Ini, sekce, QStringLiteral("K"));
    }
}

TCteniVysledku Vysledek(TStavCteniVysledku Stav, const QString& Zprava)
{
    TCteniVysledku v;
    v.Stav = Stav;
    v.Zprava = Zprava;
    return v;
}

QString ZpravaNelzeUlozit(const QString& Jmeno, const QString& Duvod)
{
    return QStringLiteral("Soubor ") + Jmeno + QStringLiteral(" nelze uložit.\n") + Duvod;
}

} // namespace

// The reader finds sections by name, so the order of the tables is free, but PopPol has to come
// last. Its final key and line end are what CtiTextVysledku checks to tell a whole file from a cut
// one.
QByteArray TextSouboruVysledku(const TTabulkySouboru& Tabulky, const TPopPol& PopPol)
{
    QByteArray ven;
    Radek(ven, QStringLiteral("[Hlavicka]"));
    Radek(ven, QStringLiteral("Verze=") + QString::number(VerzeSouboruVysledku));
    Radek(ven, {});
    ZapisTabulku(ven, *Tabulky.Vyp, QStringLiteral("Vyp"));
    ZapisTabulku(ven, *Tabulky.Vyk, QStringLiteral("Vyk"));
    ZapisTabulku(ven, *Tabulky.BPEJ, QStringLiteral("Bpej"));

    platform::IniDocument pop;
    ZapisSeznam(pop, QStringLiteral("TextPred"), PopPol.TextPred);
    ZapisSeznam(pop, QStringLiteral("pro"), PopPol.Pro);
    ZapisSeznam(pop, QStringLiteral("vyhot"), PopPol.Vyhot);
    for (const auto& [klic, pole] : KlicePopPol())
        pop.setValue(SekcePopPol, QLatin1String(klic), PopPol.*pole);
    ven += pop.serialize(platform::TextEncoding::Ansi);
    return ven;
}

TVysledekSouboru UlozSouborVysledku(const QString& Jmeno, const TTabulkySouboru& Tabulky,
                                    const TPopPol& PopPol)
{
    // Has to run before the write, which replaces the content the backup is meant to keep.
    ZalohujSoubor(Jmeno);
    const QString chyba = platform::writeFileAtomically(Jmeno, TextSouboruVysledku(Tabulky, PopPol));
    // An empty text from the writer means success; the result then carries no message.
    if (chyba.isEmpty()) return {};
    return {ZpravaNelzeUlozit(Jmeno, chyba)};
}

TCteniVysledku CtiTextVysledku(QByteArrayView Data, const TTabulkySouboru& Tabulky, TPopPol& PopPol)
{
    const platform::IniDocument ini = platform::IniDocument::parse(Data, platform::TextEncoding::Ansi);
    const long long verze = CtiCislo(ini, Hlavicka, QStringLiteral("Verze"), 0);
    // 0 stands for a missing key as well as for a value that is no number. This test comes before
    // the completeness checks, so a foreign file is reported as foreign and not as damaged.
    if (verze == 0)
        return Vysledek(TStavCteniVysledku::NeniVysledky,
                        QStringLiteral("Toto není soubor s výsledky pro program Katimor (WIN9.x)!"));
    if (verze >= 2)
        return Vysledek(TStavCteniVysledku::NovejsiVerze,
                        QStringLiteral("Pokus o načtení výsledků z novější verze programu Katimor!"));
    // The writer ends every file with the descriptive field's last key and a line end: a file
    // without them was cut short, and what it lacks would read as empty tables.
    if (!Data.endsWith('\n') && !Data.endsWith('\r'))
        return Vysledek(TStavCteniVysledku::Poskozeno,
                        QStringLiteral("Soubor je neúplný: jeho poslední řádek je useknutý."));
    // The two tests catch different cuts. If CisloKU=1234 is cut to CisloKU=12, the key is there
    // and just the missing line end shows the loss. If the cut falls exactly after an earlier
    // line, the line end is there and the key is missing.
    if (!ini.hasKey(SekcePopPol, QLatin1String(KlicePopPol().back().first)))
        return Vysledek(TStavCteniVysledku::Poskozeno,
                        QStringLiteral("Soubor je neúplný: chybí jeho konec (oddíl %1).").arg(SekcePopPol));

    // Every header first, so that a damaged one leaves the tables as they are.
    const std::array<std::pair<QString, TTabulkaVysledku*>, 3> tabulky{
        {{QStringLiteral("Bpej"), Tabulky.BPEJ},
         {QStringLiteral("Vyk"), Tabulky.Vyk},
         {QStringLiteral("Vyp"), Tabulky.Vyp}}};
    std::array<TTabulkaZeSouboru, 3> hlavicky;
    for (std::size_t i = 0; i < tabulky.size(); ++i) {
        QString chyba;
        if (!CtiHlavicku(ini, tabulky[i].first, hlavicky[i], chyba))
            return Vysledek(TStavCteniVysledku::Poskozeno, chyba);
    }
    for (std::size_t i = 0; i < tabulky.size(); ++i)
        CtiTabulku(ini, tabulky[i].first, hlavicky[i], *tabulky[i].second);

    // Lists are appended to, so the caller passes empty ones to get just the file's items. The
    // single texts below are overwritten, with an empty text when the key is missing.
    CtiSeznam(ini, QStringLiteral("TextPred"), PopPol.TextPred);
    CtiSeznam(ini, QStringLiteral("pro"), PopPol.Pro);
    CtiSeznam(ini, QStringLiteral("vyhot"), PopPol.Vyhot);
    for (const auto& [klic, pole] : KlicePopPol())
        PopPol.*pole = ini.value(SekcePopPol, QLatin1String(klic)).value_or(QString());
    return {};
}

TCteniVysledku CtiSouborVysledku(const QString& Jmeno, const TTabulkySouboru& Tabulky, TPopPol& PopPol)
{
    const auto nelzeNacist = [&Jmeno](TStavCteniVysledku Stav, const QString& Duvod) {
        return Vysledek(Stav, QStringLiteral("Soubor ") + Jmeno + QStringLiteral(" nelze načíst.\n") + Duvod);
    };
    QByteArray data;
    if (const QString chyba = platform::readRegularFile(Jmeno, MaxVelikostSouboruVysledku, data);
        !chyba.isEmpty())
        return nelzeNacist(TStavCteniVysledku::NelzeOtevrit, chyba);
    TCteniVysledku cteni = CtiTextVysledku(data, Tabulky, PopPol);
    // Messages about a damaged text do not name the file, so the name is put in front here. Those
    // for a foreign or newer file are complete sentences and pass unchanged.
    if (cteni.Stav == TStavCteniVysledku::Poskozeno) return nelzeNacist(cteni.Stav, cteni.Zprava);
    return cteni;
}

TVysledekSouboru UlozSouborKVX(TKVXDokument& KVX, const QString& Temp, const QString& Jmeno)
{
    // The counters have to be in the document before it is serialized. The text is then built
    // once, so both targets get the same bytes.
    KVX.ZapisPocty();
    const QByteArray text = KVX.Ini.serialize(platform::TextEncoding::Ansi);
    for (const QString& cil : {Temp, Jmeno}) {
        if (cil.isEmpty()) continue;
        // Skips the second target when it is another spelling of the same path. The first
        // comparison lets Temp itself through, as its path would otherwise match itself and it
        // would not be written.
        if (cil != Temp && QFileInfo(cil).absoluteFilePath() == QFileInfo(Temp).absoluteFilePath()) continue;
        // The first failure ends the loop: if Temp cannot be written, Jmeno is left untouched.
        if (const QString chyba = platform::writeFileAtomically(cil, text); !chyba.isEmpty())
            return {ZpravaNelzeUlozit(cil, chyba)};
    }
    return {};
}

QString ZmenPriponu(const QString& Jmeno, const QString& Pripona)
{
    const QFileInfo info(Jmeno);
    const QString nazev = info.fileName();
    // The dot is sought in the file name alone, so one in a folder name does no harm: "a.b/plan"
    // with ".ini" gives "a.b/plan.ini". Just the last dot counts: "plan.v2.kvx" becomes
    // "plan.v2.ini".
    const qsizetype tecka = nazev.lastIndexOf(QLatin1Char('.'));
    const QString zaklad = tecka < 0 ? nazev : nazev.left(tecka);
    const qsizetype lomitko = Jmeno.lastIndexOf(QLatin1Char('/'));
    // Without a slash lomitko is -1 and left(0) gives an empty folder part, so a bare name stays
    // bare.
    return Jmeno.left(lomitko + 1) + zaklad + Pripona;
}

bool PredejKVXProgramuZarnW(const QString& Soubor, QString& Chyba)
{
    // No path of the sibling program is configured: only a running one is linked.
    platform::PeerLink spojeni;
    if (!spojeni.connect(QStringLiteral("ZarnW"), QStringLiteral("DdeServerConv1"))) {
        Chyba = spojeni.errorString();
        return false;
    }
    // The path follows the macro name directly, with no separator between them.
    const bool odeslano = spojeni.execute(QByteArrayLiteral("ImportKVX") + platform::toAnsi(Soubor));
    // The reason is fetched before close(), while the link still belongs to the failed call. Chyba
    // is left alone on success.
    if (!odeslano) Chyba = spojeni.errorString();
    spojeni.close();
    return odeslano;
}
