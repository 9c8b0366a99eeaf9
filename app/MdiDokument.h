#pragma once
// What the main window asks of an MDI child that holds a document (the input data, the
// results, the paper forms) while the program is idle.

#include <QString>

class TMdiDokument
{
public:
    virtual ~TMdiDokument() = default;

    // File name of the document, as the status bar shows it.
    virtual QString JmenoDokumentu() const = 0;
    // The document changed since it was last opened, created or saved.
    virtual bool DokumentZmenen() const = 0;
    // The child's own idle work while it is the active one (the information window's
    // page, the results' zoom label).
    virtual void PriNecinnosti() {}
};
