#pragma once
// The dialog of the text export of the job's tables: which tables, and whether the text goes
// to the printer or to a text file.

#include "document/Soubor.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QGroupBox;
class QRadioButton;

class TExportdlg : public QDialog
{
    Q_OBJECT
public:
    explicit TExportdlg(QWidget* parent = nullptr);
    ~TExportdlg() override;
    TExportdlg(const TExportdlg&) = delete;
    TExportdlg& operator=(const TExportdlg&) = delete;

    // Shows the dialog modally; true on OK.
    bool Proved();
    // The tables checked (valid after OK).
    TTabulkyExportu Vyber() const;
    // The text goes to the printer rather than to a file.
    bool NaTiskarnu() const;

    // Test hook: shows the dialog in place of the modal loop (it accepts or rejects it).
    std::function<void(TExportdlg&)> PriZobrazeni;

    QCheckBox* cbPuv = nullptr;
    QCheckBox* cbNov = nullptr;
    QCheckBox* cbPoz = nullptr;
    QCheckBox* cbDil = nullptr;
    QCheckBox* cbDilPoz = nullptr;
    QCheckBox* cbSoub = nullptr;
    QCheckBox* cbNab = nullptr; // hidden: the acquirers are always listed
    QGroupBox* Zarizeni = nullptr;
    QRadioButton* rbTiskarna = nullptr;
    QRadioButton* rbSoubor = nullptr;
};

// The export dialog made at start-up, while it exists.
extern TExportdlg* Exportdlg;
