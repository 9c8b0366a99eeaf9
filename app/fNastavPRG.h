#pragma once
// The program settings: the folders of the outside print program, of shared files and of the
// area exchange with the sibling program, the backup and autosave switches with the autosave
// interval, and the visual style. The dialog owns these settings: it reads them at start,
// puts them in force (NastaveniProgramu()) and stores them on OK; Cancel puts them back.

#include "document/NastaveniProgramu.h"

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class TNastavPRG : public QDialog
{
    Q_OBJECT
public:
    // Reads the settings and switches to the stored visual style.
    explicit TNastavPRG(QWidget* parent = nullptr);
    ~TNastavPRG() override;
    TNastavPRG(const TNastavPRG&) = delete;
    TNastavPRG& operator=(const TNastavPRG&) = delete;

    // Section "PRG" of the store of that name. Reading also puts the values in force.
    void UlozINI(const QString& Jmeno);
    void CtiINI(const QString& Jmeno);
    // The input-data window's autosave period from delkaAuto; a text that is no period
    // becomes "5".
    void NastavDelkuAUTO();

    // The values the controls hold, and putting values into them.
    TNastaveniProgramu Hodnoty() const;
    void NastavHodnoty(const TNastaveniProgramu& Hodnoty);

    // Shows the dialog modally; true when it closed with OK.
    bool Zobraz();

    // Runs the dialog in place of exec(), and chooses a folder in place of the folder dialog
    // (given the folder to start in, returns the chosen one or empty): tests answer here.
    using TSpusteni = std::function<int(TNastavPRG&)>;
    static void NastavSpusteni(TSpusteni Spusteni);
    using TVyberSlozky = std::function<QString(const QString& Zacatek)>;
    static void NastavVyberSlozky(TVyberSlozky Vyber);

    QLineEdit* CestaZarnPRINT = nullptr;
    QLineEdit* CestaDefinice = nullptr;
    QLineEdit* CestaZARNvym = nullptr;
    QCheckBox* PrepinacZaloha = nullptr;
    QCheckBox* PrepinacAUTO = nullptr;
    QLineEdit* delkaAuto = nullptr;
    QComboBox* cbxVclStyles = nullptr;
    QPushButton* ButtonZarnPRINT = nullptr;
    QPushButton* ButtonDefinice = nullptr;
    QPushButton* ButtonZARNvym = nullptr;
    QPushButton* ButtonDleWindows = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonStorno = nullptr;

    // OK takes the values only when every folder given is a full path.
    void done(int Vysledek) override;

protected:
    void showEvent(QShowEvent* Udalost) override;

private:
    void VyberSlozku(QLineEdit* Edit);
    bool PrevezmiSlozky();
    void VyberVzhled(const QString& Jmeno);

    QString m_VychoziVzhled; // the desktop's style, in force before any stored one
};

// The program settings while they exist.
extern TNastavPRG* NastavPRG;
