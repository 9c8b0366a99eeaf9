#pragma once
// The main program's side of the ISKN viewer: its command "Písemný operát ISKN..." opens the
// viewer on the current VFK database, in the area that the lookups resolved last.

#include <memory>

class TDMRODODuze;
class TISKNWndManager;
class TRODODuzeMainForm;

class TProhlizecISKN
{
public:
    TProhlizecISKN();
    ~TProhlizecISKN();
    TProhlizecISKN(const TProhlizecISKN&) = delete;
    TProhlizecISKN& operator=(const TProhlizecISKN&) = delete;

    // The command: opens the database (asking for a VFK file when the remembered one is gone),
    // binds the viewer window to it and shows it. Failures are told to the user; errors of the
    // work folder raise.
    void PisemnyOperat();

    // The first viewer window, made with the manager and its configuration on first use.
    TRODODuzeMainForm* DejOknoProhlizece();
    TISKNWndManager* WndManager() const { return FWndManager.get(); }

private:
    // The data module made here when the program has none yet.
    std::unique_ptr<TDMRODODuze> m_dataModul;
    std::unique_ptr<TISKNWndManager> FWndManager;
};
