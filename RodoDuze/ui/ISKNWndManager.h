#pragma once
// The ISKN viewer's windows and the one configuration they all read.

#include "RodoDuze/ISKNKonfigurace.h"
#include "RodoDuze/ui/WndManager.h"

#include <memory>

class TRODODuzeMainForm;

enum class TISKNWndManagerRezim
{
    // Hosted by the main program: a closed window hides; the manager frees the windows.
    rZARN,
    // A closed window frees itself.
    rStandalone
};

class TISKNWndManager : public TWndManager
{
public:
    TISKNWndManager();
    ~TISKNWndManager() override;

    // A new viewer window, listed; the caller shows it.
    QWidget* NewForm() override;
    TRODODuzeMainForm* NoveOkno();
    TRODODuzeMainForm* Okno(int Index) const;

    QString Version() const { return FVersion; }
    bool SingleExe() const { return FSingleExe; }
    // Raises while any window is listed.
    void SetSingleExe(bool Hodnota);
    TISKNKonfigurace& Konfigurace() { return *FKonfigurace; }
    TISKNWndManagerRezim Rezim() const { return FRezim; }
    void SetRezim(TISKNWndManagerRezim Hodnota) { FRezim = Hodnota; }

    // The page files of earlier runs leave the work folder.
    void DeleteTmpFiles() const;
    // The templates' pictures come into the work folder.
    void CopyTmpFiles() const;

private:
    QString FVersion;
    bool FSingleExe = false;
    std::unique_ptr<TISKNKonfigurace> FKonfigurace;
    TISKNWndManagerRezim FRezim = TISKNWndManagerRezim::rZARN;
};
