// The input window's import of an old ".zds" record file.

#include "app/fVstData.h"

#include "app/SlozkaDialogu.h"
#include "app/VolbaSouboru.h"
#include "document/HlaseniVypoctu.h"
#include "document/Soubor.h"

#include <QAction>
#include <QScopeGuard>

void TVstData::PripojImportZds()
{
    Akce.ImportZarn->setEnabled(true);
    connect(Akce.ImportZarn, &QAction::triggered, this, [this] { ImportZds(); });
}

void TVstData::ImportZds()
{
    if (!GlobSoubor) return;
    TDotazNaSoubor dotaz = DotazOtevrit(2);
    dotaz.Slozka = SlozkaDokumentu();
    const QString soubor = VolbaSouboru().Vyber(this, dotaz);
    if (soubor.isEmpty()) return;
    // The autosave waits while the import may ask whether a row is to be replaced.
    ++m_BeziPrikaz;
    const auto konec = qScopeGuard([this] { --m_BeziPrikaz; });
    const TVysledekSouboru vysledek = GlobSoubor->ImportZarn(soubor);
    if (!vysledek.Uspech()) ZobrazChybu(vysledek.Zprava);
    Aktualizace();
}
