/*
 * Holds a fixed table of text cells for each kind of person and keeps the per-user store in step
 * with it. Aktualni hands every caller the same object while someone holds it, and reads the store
 * again once the last holder has let go. A changed cell or an import goes into memory first, then
 * into the store, and only then is Zmeneno emitted, so listeners find both up to date. The
 * headings in Popis set the width of the rows.
 */
#include "results/SeznamOsob.h"

#include "document/Nastaveni.h"

#include <QtGlobal>

#include <array>

namespace {

// PrvniPriznak is a column index from 0, and the second flag must follow directly: 14 and 15 of 16
// columns, or 12 and 13 of 14. A heading added before the flags means raising it, and it shifts
// the meaning of cells already stored.
struct TPopisDruhu
{
    const char* Sekce;
    QStringList Hlavicky;
    // The two flag columns ("je IDDS", "je email").
    int PrvniPriznak;
};

const TPopisDruhu& Popis(TSeznamOsob::TDruh Druh)
{
    static const TPopisDruhu Overovatele{
        "SezOver15",
        {QStringLiteral("příjmení"), QStringLiteral("jméno"), QStringLiteral("titul1"),
         QStringLiteral("titul2"), QStringLiteral("dat.nar."), QStringLiteral("ulice"),
         QStringLiteral("č.p./č.e."), QStringLiteral("č.orient."), QStringLiteral("část obce"),
         QStringLiteral("obec"), QStringLiteral("PSČ"), QStringLiteral("č.oprávnění"),
         QStringLiteral("kontakt"), QStringLiteral("IDDS/email"), QStringLiteral("je IDDS"),
         QStringLiteral("je email")},
        14};
    static const TPopisDruhu Zmocnenci{
        "SezZmoc15",
        {QStringLiteral("příjmení/název"), QStringLiteral("jméno"), QStringLiteral("titul1"),
         QStringLiteral("titul2"), QStringLiteral("dat.nar./IČO"), QStringLiteral("ulice"),
         QStringLiteral("č.p./č.e."), QStringLiteral("č.orient."), QStringLiteral("část obce"),
         QStringLiteral("obec"), QStringLiteral("PSČ"), QStringLiteral("IDDS/email"),
         QStringLiteral("je IDDS"), QStringLiteral("je email")},
        12};
    return Druh == TSeznamOsob::TDruh::Overovatele ? Overovatele : Zmocnenci;
}

QString Prefix(int Cislo)
{
    return QStringLiteral("P%1x").arg(Cislo);
}

// Returned by reference so that Aktualni can put a new list in. The weak pointers alone keep no
// list alive.
std::weak_ptr<TSeznamOsob>& Drzitel(TSeznamOsob::TDruh Druh)
{
    static std::array<std::weak_ptr<TSeznamOsob>, 2> Seznamy;
    return Seznamy[Druh == TSeznamOsob::TDruh::Overovatele ? 0 : 1];
}

} // namespace

std::shared_ptr<TSeznamOsob> TSeznamOsob::Aktualni(TDruh Druh)
{
    std::weak_ptr<TSeznamOsob>& Slabe = Drzitel(Druh);
    if (std::shared_ptr<TSeznamOsob> Seznam = Slabe.lock()) return Seznam;
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<TSeznamOsob> Seznam(new TSeznamOsob(Druh));
    // Nacti rather than Cti, so taking the list for the first time writes nothing back and emits
    // nothing.
    Seznam->Nacti(*OtevriNastaveni(QLatin1String(KlicNastaveni)));
    Slabe = Seznam;
    return Seznam;
}

TSeznamOsob::TSeznamOsob(TDruh Druh) : m_Druh(Druh)
{
    // The rows get their full width at once, so cells can be indexed even before anything is read.
    for (int i = 0; i < PocetOsob; ++i)
        m_Osoby.append(QStringList(PocetSloupcu()));
}

TSeznamOsob::~TSeznamOsob() = default;

QString TSeznamOsob::Sekce() const
{
    return QLatin1String(Popis(m_Druh).Sekce);
}

const QStringList& TSeznamOsob::Hlavicky() const
{
    return Popis(m_Druh).Hlavicky;
}

const QStringList& TSeznamOsob::Osoba(int Cislo) const
{
    // The check is gone in release builds, so callers have to keep to the range. NastavBunku
    // instead ignores a wrong position.
    Q_ASSERT(Cislo >= 1 && Cislo <= PocetOsob);
    return m_Osoby.at(Cislo - 1);
}

void TSeznamOsob::NastavBunku(int Cislo, int Sloupec, const QString& Text)
{
    if (Cislo < 1 || Cislo > PocetOsob || Sloupec < 0 || Sloupec >= PocetSloupcu()) return;
    QString& Bunka = m_Osoby[Cislo - 1][Sloupec];
    // An unchanged text neither writes nor signals, so a view that sets the same text again while
    // handling Zmeneno starts no loop.
    if (Bunka == Text) return;
    Bunka = Text;
    // Writes the whole list, so a current person moved earlier by NastavCislo is saved along with
    // the cell.
    UlozDoRegistru();
    emit Zmeneno();
}

void TSeznamOsob::NastavCislo(int Cislo)
{
    // Out-of-range numbers go to the nearest end: 0 becomes 1 and 12 becomes 9.
    m_Cislo = qBound(1, Cislo, PocetOsob);
}

void TSeznamOsob::Nacti(const platform::SettingsStore& Store)
{
    const QString Sekce = this->Sekce();
    NastavCislo(Store.readInteger(Sekce, QStringLiteral("Cislo"), 1));
    const int Priznak = Popis(m_Druh).PrvniPriznak;
    for (int Cislo = 1; Cislo <= PocetOsob; ++Cislo) {
        QStringList Bunky;
        CtiSeznam(Store, Sekce, Prefix(Cislo), Bunky);
        // Short rows are padded with empty cells and longer ones cut. It has to come before the
        // flags, which are indexed without a check.
        Bunky.resize(PocetSloupcu());
        for (int Sloupec : {Priznak, Priznak + 1})
            if (Bunky[Sloupec].trimmed().isEmpty()) Bunky[Sloupec] = QStringLiteral("Ano");
        m_Osoby[Cislo - 1] = Bunky;
    }
}

void TSeznamOsob::Cti(const platform::SettingsStore& Store)
{
    // The rows are replaced together and signalled once, not cell by cell. The filled-in flags
    // reach the per-user store with the write that follows.
    Nacti(Store);
    UlozDoRegistru();
    emit Zmeneno();
}

void TSeznamOsob::Uloz(platform::SettingsStore& Store) const
{
    const QString Sekce = this->Sekce();
    Store.writeInteger(Sekce, QStringLiteral("Cislo"), m_Cislo);
    for (int Cislo = 1; Cislo <= PocetOsob; ++Cislo)
        UlozSeznam(Store, Sekce, Prefix(Cislo), Osoba(Cislo));
}

void TSeznamOsob::UlozDoRegistru() const
{
    Uloz(*OtevriNastaveni(QLatin1String(KlicNastaveni)));
}
