/*
 * Runs an export in the order open, fill, commit; the first step that fails skips the rest and
 * brings the error box.
 */
#include "results/ExportSouboru.h"

#include "document/HlaseniVypoctu.h"
#include "platform/AtomicFile.h"

QString TextNelzeVytvorit(const QString& Jmeno)
{
    return QStringLiteral("Soubor ") + Jmeno + QStringLiteral(" nelze vytvořit!");
}

bool ZapisExport(const QString& Jmeno, const std::function<bool(QIODevice&)>& Zapis)
{
    platform::AtomicFile Soubor(Jmeno);
    if (Soubor.open() && Zapis(Soubor) && Soubor.commit()) return true;
    ZobrazChybu(TextNelzeVytvorit(Jmeno));
    return false;
}
