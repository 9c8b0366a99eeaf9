/*
 * Creates and lists the viewer windows and owns the configuration that they share.
 */
#include "RodoDuze/ui/ISKNWndManager.h"

#include "RodoDuze/ISKNChyba.h"
#include "RodoDuze/PracovniSoubory.h"
#include "RodoDuze/ui/RODODuzeMain.h"

TISKNWndManager::TISKNWndManager()
    : TWndManager([this] { return new TRODODuzeMainForm(*this); }),
      FKonfigurace(std::make_unique<TISKNKonfigurace>())
{}

TISKNWndManager::~TISKNWndManager()
{
    // Standalone windows delete themselves when closed, so just the hosted mode deletes them here.
    if (FRezim != TISKNWndManagerRezim::rZARN) return;
    // Each window leaves the list as it goes.
    while (!WndList().isEmpty())
        delete WndList().constLast();
}

QWidget* TISKNWndManager::NewForm()
{
    return NoveOkno();
}

TRODODuzeMainForm* TISKNWndManager::NoveOkno()
{
    auto* Okno = new TRODODuzeMainForm(*this);
    AddForm(Okno);
    return Okno;
}

TRODODuzeMainForm* TISKNWndManager::Okno(int Index) const
{
    // The cast relies on the list holding nothing but TRODODuzeMainForm; the index must be in
    // range.
    return static_cast<TRODODuzeMainForm*>(WndList().at(Index));
}

void TISKNWndManager::SetSingleExe(bool Hodnota)
{
    if (!WndList().isEmpty())
        throw EISKNChyba(
            QStringLiteral("CHYBA: nelze nastavovat SingleExe pokud jsou již otevřena nějaká okna."));
    FSingleExe = Hodnota;
}

void TISKNWndManager::DeleteTmpFiles() const
{
    SmazPracovniSoubory(FKonfigurace->TmpPath());
}

void TISKNWndManager::CopyTmpFiles() const
{
    ZkopirujPracovniSoubory(FKonfigurace->HTMLPath(), FKonfigurace->TmpPath());
}
