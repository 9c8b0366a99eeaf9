#pragma once
// The update check: compares the installed version with the one the maker publishes, and
// downloads the installer of a new version for the end of the program.

#include <QDateTime>
#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
struct TInformaceOVerzi;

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

    // Section "Aktualizace" of the store of that name; a missing key keeps the current value.
    // The hosts and the signing key of that section are never read or written here.
    void UlozINI(const QString& Jmeno) const;
    void CtiINI(const QString& Jmeno);

    // Shows the dialog modally; true when it closed with OK.
    bool Zobraz();
    // Runs the dialog in place of exec(): tests answer it here instead of a user.
    using TSpusteni = std::function<int(TAktualizace&)>;
    static void NastavSpusteni(TSpusteni Spusteni);

    int Novaverzekvz = 0;
    int Ignoverzekvz = 0;
    int updateod = 0;
    QString URLstazeni;
    QString URLodkaz;
    QDateTime PosledniKontrola;

    QLabel* LabelStavajiciVerze = nullptr;
    // "Nová verze:" and the install button.
    QLabel* LabelNovaVerze = nullptr;
    // The blue status line.
    QLabel* LabelStav = nullptr;
    QPushButton* ButPopisZmen = nullptr;
    QPushButton* ButNainstalovat = nullptr;
    QPushButton* ButKontakt = nullptr;
    QPushButton* ButNeupozornovat = nullptr;
    QCheckBox* CheckAutoKontrola = nullptr;
    // "vždy při spuštění", "denně", "týdně", "měsíčně".
    QComboBox* ComboInterval = nullptr;

    void done(int Vysledek) override;

protected:
    void showEvent(QShowEvent* Udalost) override;

private:
    void PrevezmiInformace(const TInformaceOVerzi& Info);
    void ZobrazPopisZmen();
    void ZobrazKontakt();
    void Neupozornovat();
};

// The update check while it exists.
extern TAktualizace* Aktualizace;

// Starts the installer left for the end of the program (SpustitPriKonci), when its signature
// still holds; called when the main window is destroyed.
void SpustInstalatorPriKonci();
