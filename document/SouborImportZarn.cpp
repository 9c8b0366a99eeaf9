// The import of the sibling program's old fixed-record file into the plan document.

#include "document/Soubor.h"

#include "document/ZarnRec.h"

#include <QDir>
#include <QHash>

#include <array>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

// The cultures of one existing parcel add their areas into one row, which may already hold an
// area. Every sum the import can reach must fit the area field: the bound adds the sizes of
// all areas of the number. Empty when they fit, else what does not.
QString KontrolaKultur(const std::vector<TZarnRec>& Zaznamy, const TColPuvParc& Tabulka)
{
    QHash<QString, std::int64_t> soucty;
    for (std::size_t i = 0; i < Zaznamy.size(); ++i) {
        const TZarnRec& z = Zaznamy[i];
        if (z.Druh() != QLatin1Char('D')) continue;
        const QString cislo = ParcCisZarn(z.PCisP);
        if (cislo.isEmpty()) continue;
        auto soucet = soucty.find(cislo);
        if (soucet == soucty.end()) {
            const TAbstractRadka* radek = Tabulka.HledejParcelu(cislo);
            soucet = soucty.insert(cislo, radek ? std::abs(std::int64_t(radek->VratVymInf())) : 0);
        }
        *soucet += std::abs(std::int64_t(VymeraZarn(z.Vym1).value_or(0)));
        if (*soucet > std::numeric_limits<std::int32_t>::max())
            return QStringLiteral("záznam č. %1: součet výměr parcely %2 se nevejde do pole výměry")
                .arg(QString::number(i + 1), cislo);
    }
    return {};
}

} // namespace

TVysledekSouboru TSoubor::ImportZarn(const QString& AFileName)
{
    TSouborZds soubor;
    if (const TCteniZarn v = soubor.LoadFromFile(AFileName); !v.Uspech()) return {v.Zprava};
    if (const QString chyba = KontrolaKultur(soubor.Zaznamy, *ColPuvParc); !chyba.isEmpty())
        return {QStringLiteral("Soubor %1 nelze načíst: %2. Nebylo z něj načteno nic.")
                    .arg(QDir::toNativeSeparators(AFileName), chyba)};

    // Existing parcels first, so that the parts find them; parts of KN parcels before the parts
    // of ZE parcels, which may belong to them.
    const std::array<std::pair<QChar, TAbstractCol*>, 3> pruchody{
        {{QLatin1Char('D'), ColPuvParc}, {QLatin1Char('N'), ColDilParc}, {QLatin1Char('P'), ColDilPozParc}}};
    bool predano = false;
    for (const auto& [druh, tabulka] : pruchody)
        for (TZarnRec& z : soubor.Zaznamy)
            if (z.Druh() == druh) {
                tabulka->ImportZarn(z);
                predano = true;
            }
    // The links made parcels and sets that were appended unsorted.
    if (predano)
        for (TAbstractCol* t : Tabulky().first(6)) // all but the acquirers
            t->Modifikace();
    return {};
}
