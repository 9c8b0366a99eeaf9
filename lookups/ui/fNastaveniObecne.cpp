/*
 * Lets the user edit the proxy, remote access and browser settings, and keeps the accepted values
 * in plain fields beside the controls. Loading runs from the settings store into the controls,
 * then passwords from the keyring, then from the controls into the fields. Acceptance sends the
 * controls' values to the fields, the keyring and the store; any other ending puts the previous
 * values back into the controls. Passwords travel apart from the other settings: they go through
 * the keyring and are absent from both the store and the snapshot used for cancelling. The
 * connection test works with what is typed at that moment, accepted or not.
 */
#include "lookups/ui/fNastaveniObecne.h"

#include "document/Nastaveni.h"
#include "document/Sdilene.h"
#include "document/ui/DeseTextu.h"
#include "platform/MessageBox.h"
#include "platform/Passwords.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

// Points to the dialog constructed last; the destructor clears it only if it still points to the
// dialog being destroyed.
TFormNastaveniObecne* FormNastaveniObecne = nullptr;

namespace {

const QString Sekce = QStringLiteral("Internet");
constexpr QChar CR = QLatin1Char('\r');

// What the connection test downloads and with which parameters; NastavAdresuTestu replaces both
// together.
struct TCilTestu
{
    QString Adresa = QStringLiteral("https://nahlizenidokn.cuzk.gov.cz/");
    TParametryStahovani Parametry;
};

TCilTestu& CilTestu()
{
    // One target shared by every dialog, built at the first call, so it does not depend on the
    // initialisation order of other static objects.
    static TCilTestu cil;
    return cil;
}

// A port that is not a number counts as 0.
int Port(const QString& Text)
{
    // Blanks around the number are dropped, so " 3128 " gives 3128, while an empty text, "80a" or
    // a number too big for an int gives 0.
    bool Cislo = false;
    const int Hodnota = Text.trimmed().toInt(&Cislo);
    return Cislo ? Hodnota : 0;
}

QLineEdit* Heslo(QWidget* Rodic, const QString& Jmeno)
{
    auto* Edit = new QLineEdit(Rodic);
    Edit->setObjectName(Jmeno);
    Edit->setEchoMode(QLineEdit::Password);
    return Edit;
}

QLineEdit* Edit(QWidget* Rodic, const QString& Jmeno)
{
    auto* Edit = new QLineEdit(Rodic);
    Edit->setObjectName(Jmeno);
    return Edit;
}

QCheckBox* Zaskrtavatko(const QString& Text, QWidget* Rodic, const QString& Jmeno)
{
    auto* Box = new QCheckBox(Text, Rodic);
    Box->setObjectName(Jmeno);
    return Box;
}

// The password of the keyring; empty when there is none or no keyring answers.
QString NactiHeslo(const char* Klic)
{
    const platform::KeyringResult Vysledek = platform::keyring().read(QLatin1String(Klic));
    // A failed read looks the same to the caller as a missing password, and no message is shown.
    return Vysledek.ok ? Vysledek.password : QString();
}

} // namespace

TFormNastaveniObecne::TFormNastaveniObecne(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormNastaveniObecne"));
    setWindowTitle(QStringLiteral("Nastavení připojení internetu"));

    auto* SkupinaProxy = new QGroupBox(QStringLiteral(" Nastavení proxy "), this);
    CheckBoxProxy =
        Zaskrtavatko(QStringLiteral("Používat proxy server"), SkupinaProxy, QStringLiteral("CheckBoxProxy"));
    EditProxyServer = Edit(SkupinaProxy, QStringLiteral("EditProxyServer"));
    EditPort = Edit(SkupinaProxy, QStringLiteral("EditPort"));
    // The box has no text of its own because its form row below supplies the label.
    CheckBoxBasicAuth = Zaskrtavatko(QString(), SkupinaProxy, QStringLiteral("CheckBoxBasicAuth"));
    CheckBoxBasicAuth->setToolTip(QStringLiteral("Základní autentifikace pro ověření"));
    EditUserName = Edit(SkupinaProxy, QStringLiteral("EditUserName"));
    EditHeslo = Heslo(SkupinaProxy, QStringLiteral("EditHeslo"));
    ButtonTest = new QPushButton(QStringLiteral("Test spojení"), SkupinaProxy);
    ButtonTest->setObjectName(QStringLiteral("ButtonTest"));
    auto* RozvrzeniProxy = new QFormLayout(SkupinaProxy);
    RozvrzeniProxy->addRow(CheckBoxProxy);
    RozvrzeniProxy->addRow(QStringLiteral("Proxy server:"), EditProxyServer);
    RozvrzeniProxy->addRow(QStringLiteral("Port:"), EditPort);
    RozvrzeniProxy->addRow(QStringLiteral("Základní autentifikace:"), CheckBoxBasicAuth);
    RozvrzeniProxy->addRow(QStringLiteral("Jméno uživatele:"), EditUserName);
    RozvrzeniProxy->addRow(QStringLiteral("Heslo:"), EditHeslo);
    RozvrzeniProxy->addRow(ButtonTest);

    auto* SkupinaDP = new QGroupBox(QStringLiteral(" Nastavení dálkového přístupu do KN "), this);
    CheckBoxDP = Zaskrtavatko(QStringLiteral("Přihlašovat se přes dálkový přístup"), SkupinaDP,
                              QStringLiteral("CheckBoxDP"));
    EditJmenoDP = Edit(SkupinaDP, QStringLiteral("EditJmenoDP"));
    EditHesloDP = Heslo(SkupinaDP, QStringLiteral("EditHesloDP"));
    auto* RozvrzeniDP = new QFormLayout(SkupinaDP);
    RozvrzeniDP->addRow(CheckBoxDP);
    RozvrzeniDP->addRow(QStringLiteral("Jméno uživatele:"), EditJmenoDP);
    RozvrzeniDP->addRow(QStringLiteral("Heslo:"), EditHesloDP);

    CheckBoxBrowser = Zaskrtavatko(QStringLiteral("Otevřít informace o parcele v prohlížeči"), this,
                                   QStringLiteral("CheckBoxBrowser"));

    auto* Rozvrzeni = new QVBoxLayout(this);
    Rozvrzeni->addWidget(SkupinaProxy);
    Rozvrzeni->addWidget(SkupinaDP);
    Rozvrzeni->addWidget(CheckBoxBrowser);
    Rozvrzeni->addWidget(TlacitkaOKStorno(this));
    // The dialog keeps the size its layout asks for and the user cannot resize it.
    Rozvrzeni->setSizeConstraint(QLayout::SetFixedSize);

    connect(ButtonTest, &QPushButton::clicked, this, &TFormNastaveniObecne::TestSpojeni);

    // The order of these three steps matters: NactiHesla looks at the user names that CtiINI puts
    // into the controls, and NastavParam copies the controls, passwords included, into the fields.
    // When the store cannot be read, the error is shown and construction goes on with the controls
    // as they were created.
    try {
        CtiINI(RegistrNastaveni());
    } catch (const platform::SettingsError& Chyba) {
        platform::ask({QStringLiteral("Chyba"), QString::fromUtf8(Chyba.what()), platform::MessageIcon::Error,
                       platform::MessageButton::Ok});
    }
    NactiHesla();
    NastavParam();
    FormNastaveniObecne = this;
}

TFormNastaveniObecne::~TFormNastaveniObecne()
{
    if (FormNastaveniObecne == this) FormNastaveniObecne = nullptr;
    // Deregisters this dialog as the connection source, so that no pointer to a destroyed object
    // stays behind.
    if (ZdrojPripojeni() == this) NastavZdrojPripojeni(nullptr);
    // The controls are still alive here, since the base class deletes child widgets only after
    // this body. An exception leaving a destructor would end the program, hence the catch.
    try {
        UlozINI(RegistrNastaveni());
    } catch (const platform::SettingsError&) {
        // The program is ending; the settings were written when the dialog was last accepted.
    }
}

TNastaveniInternetu TFormNastaveniObecne::Hodnoty() const
{
    // The values are matched by position, so their order must follow the members of
    // TNastaveniInternetu; two swapped texts or two swapped flags would still compile. Passwords
    // are left out.
    return {CheckBoxProxy->isChecked(), EditProxyServer->text(),
            EditPort->text(),           CheckBoxBasicAuth->isChecked(),
            EditUserName->text(),       CheckBoxDP->isChecked(),
            EditJmenoDP->text(),        CheckBoxBrowser->isChecked()};
}

void TFormNastaveniObecne::NastavHodnoty(const TNastaveniInternetu& Hodnoty)
{
    CheckBoxProxy->setChecked(Hodnoty.PouzijProxy);
    EditProxyServer->setText(Hodnoty.ProxyServer);
    EditPort->setText(Hodnoty.ProxyPort);
    CheckBoxBasicAuth->setChecked(Hodnoty.BasicAuth);
    EditUserName->setText(Hodnoty.UserName);
    CheckBoxDP->setChecked(Hodnoty.PouzivatDP);
    EditJmenoDP->setText(Hodnoty.JmenoDP);
    CheckBoxBrowser->setChecked(Hodnoty.OtevritBrowser);
}

void TFormNastaveniObecne::UlozINI(const QString& Jmeno)
{
    // Writes what the controls show, not the accepted fields.
    const TNastaveniInternetu n = Hodnoty();
    const auto Store = OtevriNastaveni(Jmeno);
    Store->writeBool(Sekce, QStringLiteral("PouzijProxy"), n.PouzijProxy);
    Store->writeString(Sekce, QStringLiteral("ProxyServer"), n.ProxyServer);
    Store->writeString(Sekce, QStringLiteral("ProxyPort"), n.ProxyPort);
    Store->writeBool(Sekce, QStringLiteral("BasicAuth"), n.BasicAuth);
    Store->writeString(Sekce, QStringLiteral("UserName"), n.UserName);
    // The key ends in 1, unlike the member's name; CtiINI must read the same key.
    Store->writeBool(Sekce, QStringLiteral("PouzivatDP1"), n.PouzivatDP);
    Store->writeString(Sekce, QStringLiteral("JmenoDP"), n.JmenoDP);
    Store->writeBool(Sekce, QStringLiteral("OtevritBrowser"), n.OtevritBrowser);
    // Passwords stored by an older version do not stay beside the others.
    Store->deleteKey(Sekce, QLatin1String(KlicHeslaProxy));
    Store->deleteKey(Sekce, QLatin1String(KlicHeslaDP));
    Store->flush();
}

void TFormNastaveniObecne::CtiINI(const QString& Jmeno)
{
    // The current control values serve as the defaults, so a key missing from the store leaves its
    // control unchanged. The controls are set only after all the reads, so an exception on the way
    // changes none of them.
    TNastaveniInternetu n = Hodnoty();
    {
        const auto Store = OtevriNastaveni(Jmeno);
        n.PouzijProxy = Store->readBool(Sekce, QStringLiteral("PouzijProxy"), n.PouzijProxy);
        n.ProxyServer = Store->readString(Sekce, QStringLiteral("ProxyServer"), n.ProxyServer);
        n.ProxyPort = Store->readString(Sekce, QStringLiteral("ProxyPort"), n.ProxyPort);
        n.BasicAuth = Store->readBool(Sekce, QStringLiteral("BasicAuth"), n.BasicAuth);
        n.UserName = Store->readString(Sekce, QStringLiteral("UserName"), n.UserName);
        n.PouzivatDP = Store->readBool(Sekce, QStringLiteral("PouzivatDP1"), n.PouzivatDP);
        n.JmenoDP = Store->readString(Sekce, QStringLiteral("JmenoDP"), n.JmenoDP);
        n.OtevritBrowser = Store->readBool(Sekce, QStringLiteral("OtevritBrowser"), n.OtevritBrowser);
    }
    NastavHodnoty(n);
}

// Remembers the passwords as read, so that UlozHesla can tell whether the user has changed them.
// The user names must already be in the controls.
void TFormNastaveniObecne::NactiHesla()
{
    // Without a user name there is no password to look for.
    m_UlozeneHesloProxy = EditUserName->text().isEmpty() ? QString() : NactiHeslo(KlicHeslaProxy);
    m_UlozeneHesloDP = EditJmenoDP->text().isEmpty() ? QString() : NactiHeslo(KlicHeslaDP);
    EditHeslo->setText(m_UlozeneHesloProxy);
    EditHesloDP->setText(m_UlozeneHesloDP);
}

// Writes only a password that differs from the one last read or written. The remembered copy
// changes only after a successful write, so a failed one is tried again at the next acceptance. A
// cleared field counts as a change and is written as an empty password.
void TFormNastaveniObecne::UlozHesla()
{
    // Without a keyring the password lasts for the session only.
    if (EditHeslo->text() != m_UlozeneHesloProxy &&
        platform::keyring().write(QLatin1String(KlicHeslaProxy), EditHeslo->text()).ok)
        m_UlozeneHesloProxy = EditHeslo->text();
    if (EditHesloDP->text() != m_UlozeneHesloDP &&
        platform::keyring().write(QLatin1String(KlicHeslaDP), EditHesloDP->text()).ok)
        m_UlozeneHesloDP = EditHesloDP->text();
}

// Makes the typed values the accepted ones; the proxy half is separate so that it can be taken
// over alone.
void TFormNastaveniObecne::NastavParam()
{
    NastavParamWSDP();
    PouzivatDP = CheckBoxDP->isChecked();
    JmenoDP = EditJmenoDP->text();
    HesloDP = EditHesloDP->text();
}

void TFormNastaveniObecne::NastavParamWSDP()
{
    PouzijProxy = CheckBoxProxy->isChecked();
    // The field gets the number while the settings keep the text as typed: "8080 " is stored with
    // its blank but gives port 8080.
    ProxyPort = Port(EditPort->text());
    // Trimmed: a blank typed after the name must not break the downloads.
    ProxyServer = EditProxyServer->text().trimmed();
    BasicAuth = CheckBoxBasicAuth->isChecked();
    ProxyUserName = EditUserName->text();
    ProxyHeslo = EditHeslo->text();
}

// Sets the control and the accepted field together, so a later cancel, which refills the control
// from ProxyHeslo, keeps this password. It reaches the keyring only when UlozHesla next runs.
void TFormNastaveniObecne::PrevezmiHesloProxy(const QString& Heslo)
{
    EditHeslo->setText(Heslo);
    ProxyHeslo = Heslo;
}

void TFormNastaveniObecne::NastavAdresuTestu(const QString& Adresa, const TParametryStahovani& Parametry)
{
    CilTestu() = {Adresa, Parametry};
}

void TFormNastaveniObecne::TestSpojeni()
{
    TProxyPripojeni Proxy;
    Proxy.Pouzit = CheckBoxProxy->isChecked();
    // With the proxy box unticked the other members keep their defaults, whatever is typed in the
    // proxy controls.
    if (Proxy.Pouzit)
        Proxy = {true,
                 EditProxyServer->text(),
                 Port(EditPort->text()),
                 CheckBoxBasicAuth->isChecked(),
                 EditUserName->text(),
                 EditHeslo->text()};
    // The downloaded page goes to memory and is thrown away; only the error text decides the
    // result, and an empty one means success.
    QBuffer Pamet;
    Pamet.open(QIODevice::WriteOnly);
    // A password handed over during the test goes into the control only, so cancelling the dialog
    // discards it, unlike one taken by PrevezmiHesloProxy.
    const QString Chyba = StahniDo(QUrl(CilTestu().Adresa), Pamet, Proxy, CilTestu().Parametry,
                                   [this](const QString& Heslo) { EditHeslo->setText(Heslo); });
    const QString Text =
        Chyba.isEmpty() ? QStringLiteral("Nastavení proxy pracuje správně.")
                        : QStringLiteral("Nepodařilo se navázat spojení. Nastavení proxy je pravděpodobně "
                                         "chybné.") +
                              CR + CR +
                              QStringLiteral("Další možné důvody: počítač není připojen do Internetu, "
                                             "nebo testovací server neodpovídá.") +
                              CR + CR + QStringLiteral("Chyba: ") + Chyba;
    platform::ask({QStringLiteral("Výsledek testu proxy"), Text, platform::MessageIcon::None,
                   platform::MessageButton::Ok | platform::MessageButton::Cancel});
}

void TFormNastaveniObecne::showEvent(QShowEvent* Udalost)
{
    QDialog::showEvent(Udalost);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. A snapshot taken then would hold half-edited values, and cancelling would return
    // to those.
    if (Udalost->spontaneous()) return;
    // Centres the dialog on its screen: with a free area of 1920 × 1040 at 0,0 and a dialog of 400
    // × 300, the centres are 959,519 and 199,149, so it moves to 760,370.
    if (const QScreen* Obrazovka = screen()) move(Obrazovka->availableGeometry().center() - rect().center());
    // The snapshot stays in memory and holds no password.
    m_Snimek = Hodnoty();
}

// OK, Cancel, Escape and closing the window all end here, so this is the one place that accepts or
// reverts. It relies on the snapshot taken when the dialog was shown.
void TFormNastaveniObecne::done(int Vysledek)
{
    if (Vysledek == QDialog::Accepted) {
        // The fields and the keyring come before the store, so a failed write to the store shows a
        // message but the new values still apply for this session and the dialog closes.
        NastavParam();
        UlozHesla();
        try {
            UlozINI(RegistrNastaveni());
        } catch (const platform::SettingsError& Chyba) {
            platform::ask({QStringLiteral("Chyba"), QString::fromUtf8(Chyba.what()),
                           platform::MessageIcon::Error, platform::MessageButton::Ok});
        }
    } else {
        NastavHodnoty(m_Snimek);
        // The snapshot has no passwords, so these come from the fields, which hold the last
        // accepted ones.
        EditHeslo->setText(ProxyHeslo);
        EditHesloDP->setText(HesloDP);
    }
    // Comes last because it hides the dialog and reports the result; whoever waits for that then
    // finds the values already settled.
    QDialog::done(Vysledek);
}
