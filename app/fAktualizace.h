#pragma once
// The update check: compares the installed version with the one the maker publishes, and
// downloads the installer of a new version for the end of the program.

#include <QDateTime>
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

class TAktualizace : public QDialog
{
    Q_OBJECT
public:
    explicit TAktualizace(QWidget* Parent = nullptr);
    ~TAktualizace() override;
    TAktualizace(const TAktualizace&) = delete;
    TAktualizace& operator=(const TAktualizace&) = delete;

    // Runs the check; AutoKontrola for the automatic one at start-up.
    void KontrolujVerzi(bool AutoKontrola);

    // "Nainstalovat novou verzi": downloads URLstazeni, checks its signature and asks.
    void NainstalovatNovouVerzi();

    int Novaverzekvz = 0;
    int Ignoverzekvz = 0;
    int updateod = 0;
    QString URLstazeni;
    QString URLodkaz;
    QDateTime PosledniKontrola;

    // "Nová verze:" and the install button.
    QLabel* LabelNovaVerze = nullptr;
    QPushButton* ButNainstalovat = nullptr;
};

// The update check while it exists.
extern TAktualizace* Aktualizace;

// Starts the installer left for the end of the program (SpustitPriKonci), when its signature
// still holds; called when the main window is destroyed.
void SpustInstalatorPriKonci();
