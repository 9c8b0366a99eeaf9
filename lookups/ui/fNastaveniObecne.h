#pragma once
// "Nastavení připojení internetu": how the program reaches the internet (an optional proxy
// with its login, the login of the remote access to the cadastre, and whether a looked-up
// parcel also opens in the browser). The settings keep everything but the two passwords,
// which live in the desktop's keyring; the dialog copies its values into the shared
// connection values that the downloads and the lookups read.

#include "document/HttpStahovani.h"
#include "document/StahniSoubor.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The dialog's values as the settings keep them (no password).
struct TNastaveniInternetu
{
    bool PouzijProxy = false;
    QString ProxyServer;
    QString ProxyPort;
    bool BasicAuth = false;
    QString UserName;
    bool PouzivatDP = false;
    QString JmenoDP;
    bool OtevritBrowser = false;
};

class TFormNastaveniObecne : public QDialog, public TZdrojPripojeni
{
    Q_OBJECT
public:
    // Keys of the two passwords in the keyring.
    static constexpr char KlicHeslaProxy[] = "ProxyHeslo";
    static constexpr char KlicHeslaDP[] = "HesloDP";

    // Reads the settings of the per-user store and the passwords of the keyring, then sets the
    // shared values.
    explicit TFormNastaveniObecne(QWidget* parent = nullptr);
    // Writes the settings into the per-user store.
    ~TFormNastaveniObecne() override;
    TFormNastaveniObecne(const TFormNastaveniObecne&) = delete;
    TFormNastaveniObecne& operator=(const TFormNastaveniObecne&) = delete;

    // Section "Internet" of the store of that name; the passwords are never part of it.
    void UlozINI(const QString& Jmeno);
    void CtiINI(const QString& Jmeno);
    // Copies the controls into the shared connection values.
    void NastavParam();
    // The same for the proxy values only.
    void NastavParamWSDP() override;
    void PrevezmiHesloProxy(const QString& Heslo) override;

    TNastaveniInternetu Hodnoty() const;
    void NastavHodnoty(const TNastaveniInternetu& Hodnoty);

    // "Test spojení": requests the cadastral web service's base address through the proxy
    // of the controls and tells the result.
    void TestSpojeni();
    // Where the connection test goes and whom it trusts (tests point it at a server of their own).
    static void NastavAdresuTestu(const QString& Adresa, const TParametryStahovani& Parametry = {});

    QCheckBox* CheckBoxProxy = nullptr;
    QLineEdit* EditProxyServer = nullptr;
    QLineEdit* EditPort = nullptr;
    QCheckBox* CheckBoxBasicAuth = nullptr;
    QLineEdit* EditUserName = nullptr;
    QLineEdit* EditHeslo = nullptr;
    QPushButton* ButtonTest = nullptr;
    QCheckBox* CheckBoxDP = nullptr;
    QLineEdit* EditJmenoDP = nullptr;
    QLineEdit* EditHesloDP = nullptr;
    // Read directly by the lookup window.
    QCheckBox* CheckBoxBrowser = nullptr;

    void done(int Vysledek) override;

protected:
    void showEvent(QShowEvent* Udalost) override;

private:
    void NactiHesla();
    void UlozHesla();

    TNastaveniInternetu m_Snimek;
    // The passwords as the keyring holds them, so that only a change is written.
    QString m_UlozeneHesloProxy, m_UlozeneHesloDP;
};

// The dialog while it exists.
extern TFormNastaveniObecne* FormNastaveniObecne;
