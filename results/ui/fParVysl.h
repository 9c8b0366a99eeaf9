#pragma once
// The result layout settings: margins, heights, line widths, fonts and what to draw on the
// three result forms, and the options that change what the computation writes into them.
// The controls edit the options in force (ParametryVysledku()) directly; anything but OK
// puts back what was in force when the dialog was shown.

#include "results/ParametryVysledku.h"

#include <QDialog>
#include <QFont>
#include <QList>

#include <functional>
#include <optional>

class QBoxLayout;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TParVysl : public QDialog
{
    Q_OBJECT
public:
    explicit TParVysl(QWidget* parent = nullptr);
    ~TParVysl() override;
    TParVysl(const TParVysl&) = delete;
    TParVysl& operator=(const TParVysl&) = delete;

    // The options in the store of that name ("Software\Katimor" or an INI file); reading
    // also shows them in the controls.
    void UlozINI(const QString& Jmeno);
    void CtiINI(const QString& Jmeno);

    // Turns to the page of the result table with that tag (1 computation, 2 statement, 3 BPEJ).
    void NastavStranku(int Tag);

    // Shows the dialog modally; true when it closed with OK.
    bool Zobraz();

    void accept() override;
    void done(int Vysledek) override;

    // Chooses a font starting from the given one; nothing when the user cancels. The font
    // dialog by default; tests answer in its place.
    std::function<std::optional<QFont>(const QFont&, QWidget*)> VyberPisma;

    QTabWidget* Stranky = nullptr;
    QPushButton* ButtonVychozi = nullptr;

protected:
    void showEvent(QShowEvent* Udalost) override;

private:
    struct TKontrola
    {
        int Stranka;
        QLineEdit* Pole;
    };

    void VytvorVypocet(TParametryVysledku& P);
    void VytvorVykaz(TParametryVysledku& P);
    void VytvorBPEJ(TParametryVysledku& P);
    // A page of two columns, the dimensions on top of the left one.
    QWidget* NovaStranka(QBoxLayout*& Levy, QBoxLayout*& Pravy, QFormLayout*& Rozmery);
    void PridejStranku(QWidget* Stranka, QBoxLayout* Levy, QBoxLayout* Pravy, const QString& Popis);
    // Controls bound to an option of ParametryVysledku(), which outlives the dialog.
    void PridejPole(QFormLayout* Kam, const QString& Popis, const char* Jmeno, int Tag, QString& Hodnota);
    void PridejVolbu(QBoxLayout* Kam, const QString& Popis, const char* Jmeno, bool& Hodnota);
    void PridejPismo(QBoxLayout* Kam, const QString& Popis, const char* Jmeno, TPismo& Hodnota);
    void PridejVyber(QBoxLayout* Kam, const QString& Popis, const char* Jmeno, const QStringList& Polozky,
                     int& Hodnota);
    // Every control shows its option's value.
    void NactiHodnoty();
    // The first control whose value is not allowed gets its page shown, the focus and the message.
    bool Zkontroluj();
    void UlozVychozi();

    QList<std::function<void()>> m_nacteni;
    QList<TKontrola> m_kontroly;
    // The options when shown: Cancel restores from here those that no settings file keeps,
    // and all of them when the snapshot file could not be written.
    TParametryVysledku m_puvodni;
    bool m_snimek = false;
};

// The result layout settings while they exist.
extern TParVysl* ParVysl;
