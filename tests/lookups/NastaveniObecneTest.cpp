// The internet connection settings: the keys they keep (never a password), the shared values
// they set, Cancel, the passwords in the keyring and the connection test.

#include "document/Nastaveni.h"
#include "document/Sdilene.h"
#include "document/StahniSoubor.h"
#include "lookups/ui/fNastaveniObecne.h"
#include "platform/AnsiCodePage.h"
#include "platform/MessageBox.h"
#include "platform/Passwords.h"
#include "platform/SettingsStore.h"

#include "FalesnaKlicenka.h"
#include "TestHttps.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using platform::MessageButton;

namespace {

// Drives the dialog TFormNastaveniObecne through its controls and checks where the values end up:
// an export file, the per-user store, shared globals such as ProxyServer, and a keyring replaced
// by klicenka. Vypln gives the controls known values, then a test saves, applies, accepts or
// rejects them and reads the destination back. Constructing a dialog already loads the store and
// the keyring, so a second dialog after InicializujSdilene plays the next program start. The
// connection tests add a local HTTPS server and proxy. Globals and the store outlive a test, so
// SetUp clears them before each one.
const QStringList KliceVPoradi = {QStringLiteral("PouzijProxy"), QStringLiteral("ProxyServer"),
                                  QStringLiteral("ProxyPort"),   QStringLiteral("BasicAuth"),
                                  QStringLiteral("UserName"),    QStringLiteral("PouzivatDP1"),
                                  QStringLiteral("JmenoDP"),     QStringLiteral("OtevritBrowser")};

class NastaveniObecneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests open and close the dialog as the only window. By default Qt would then ask the
        // application to quit, which would disturb the tests that follow.
        QApplication::setQuitOnLastWindowClosed(false);
        InicializujSdilene();
        // A dialog reads the store when it is constructed, so keys left by an earlier test would
        // show up in its controls. The flush carries the erasure to the file, which some tests
        // read directly.
        platform::UserRegistry::instance().eraseKey(QString());
        platform::UserRegistry::instance().flush();
        ASSERT_TRUE(slozka.isValid());
    }
    void TearDown() override
    {
        // The address belongs to the class, not to a dialog, and would go on pointing to a local
        // server that ends with its test.
        TFormNastaveniObecne::NastavAdresuTestu(QStringLiteral("https://nahlizenidokn.cuzk.gov.cz/"));
        // A test may have registered a dialog that lived in its own body. That dialog is gone by
        // now, so the pointer must not stay behind for a later download.
        NastavZdrojPripojeni(nullptr);
        InicializujSdilene();
    }

    // Fills every control with a value of its own.
    static void Vypln(TFormNastaveniObecne& okno)
    {
        okno.CheckBoxProxy->setChecked(true);
        // The blank at the end is deliberate: the control and the files keep it, while the shared
        // ProxyServer gets the trimmed name.
        okno.EditProxyServer->setText(QStringLiteral("proxy.firma.cz "));
        okno.EditPort->setText(QStringLiteral("3128"));
        okno.CheckBoxBasicAuth->setChecked(true);
        okno.EditUserName->setText(QStringLiteral("jana"));
        // Both passwords contain the lower-case "heslo", so one search finds either. The search is
        // case-sensitive and does not hit key names such as HesloDP.
        okno.EditHeslo->setText(QStringLiteral("heslo-proxy"));
        okno.CheckBoxDP->setChecked(true);
        okno.EditJmenoDP->setText(QStringLiteral("geodet"));
        okno.EditHesloDP->setText(QStringLiteral("heslo-dp"));
        okno.CheckBoxBrowser->setChecked(true);
    }

    // Being a member, the replacement keyring exists before SetUp and before any dialog of the
    // test, whose constructor may already ask for passwords.
    FalesnaKlicenka klicenka;
    QTemporaryDir slozka;
};

TEST_F(NastaveniObecneTest, StartsWithEveryBoxUncheckedAndEveryEditEmpty)
{
    TFormNastaveniObecne okno;
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Nastavení připojení internetu"));
    for (QCheckBox* box : {okno.CheckBoxProxy, okno.CheckBoxBasicAuth, okno.CheckBoxDP, okno.CheckBoxBrowser})
        EXPECT_FALSE(box->isChecked()) << qPrintable(box->objectName());
    for (QLineEdit* edit : {okno.EditProxyServer, okno.EditPort, okno.EditUserName, okno.EditHeslo,
                            okno.EditJmenoDP, okno.EditHesloDP})
        EXPECT_TRUE(edit->text().isEmpty()) << qPrintable(edit->objectName());
    EXPECT_EQ(okno.EditHeslo->echoMode(), QLineEdit::Password);
    EXPECT_EQ(okno.EditHesloDP->echoMode(), QLineEdit::Password);
    EXPECT_EQ(okno.CheckBoxBasicAuth->toolTip(), QStringLiteral("Základní autentifikace pro ověření"));
    // Without a user name no password is looked for.
    EXPECT_TRUE(klicenka.cteni.isEmpty());
}

// The export file and the per-user store hold every key in order, and never a password.
TEST_F(NastaveniObecneTest, TheSettingsHoldEveryKeyInOrderButNoPassword)
{
    const QString export_ = slozka.filePath(QStringLiteral("nastaveni.kvn"));
    // A file of an older version kept the passwords beside the other keys.
    ASSERT_TRUE(testsupport::writeAll(export_, "[Internet]\r\nProxyHeslo=0A1B\r\nHesloDP=2C3D\r\n"));
    {
        TFormNastaveniObecne okno;
        Vypln(okno);
        okno.UlozINI(export_);
        // The same method writes to a file or to the per-user store, depending on the name it is
        // given. Both results have to pass the same checks below.
        okno.UlozINI(QLatin1String(KlicNastaveni));
    }
    const QByteArray soubor = testsupport::readAll(export_);
    const QByteArray registr = testsupport::readAll(platform::UserRegistry::filePath());
    for (const QByteArray& obsah : {soubor, registr}) {
        EXPECT_FALSE(obsah.contains("heslo-proxy"));
        EXPECT_FALSE(obsah.contains("heslo-dp"));
        EXPECT_FALSE(obsah.contains("ProxyHeslo"));
        EXPECT_FALSE(obsah.contains("HesloDP"));
    }
    // The comparison is exact: CRLF line ends, the blank after the server, ticked boxes as 1 and
    // an empty line after the section. It also proves that the two old password keys were removed
    // and not just left unchanged.
    EXPECT_EQ(soubor.toStdString(),
              std::string("[Internet]\r\nPouzijProxy=1\r\nProxyServer=proxy.firma.cz \r\nProxyPort=3128\r\n"
                          "BasicAuth=1\r\nUserName=jana\r\nPouzivatDP1=1\r\nJmenoDP=geodet\r\n"
                          "OtevritBrowser=1\r\n\r\n"));
    const auto store = OtevriNastaveni(QLatin1String(KlicNastaveni));
    // keys() returns the keys in stored order, so a key that is added or moved in the dialog has
    // to be changed in KliceVPoradi too.
    EXPECT_EQ(store->keys(QStringLiteral("Internet")), KliceVPoradi);
}

TEST_F(NastaveniObecneTest, ReadingTakesTheStoredValuesAndKeepsTheControlsForMissingKeys)
{
    const QString soubor = slozka.filePath(QStringLiteral("nastaveni.kvn"));
    ASSERT_TRUE(testsupport::writeAll(soubor, "[Internet]\r\nProxyServer=jiny.cz\r\nPouzivatDP1=0\r\n"));
    TFormNastaveniObecne okno;
    // The controls are filled before reading, so that a key absent from the file can be told from
    // one read as empty. Only ProxyServer and PouzivatDP1 are in the file; the port, the names and
    // the password must survive.
    Vypln(okno);
    okno.CtiINI(soubor);
    EXPECT_EQ(okno.EditProxyServer->text(), QStringLiteral("jiny.cz"));
    EXPECT_FALSE(okno.CheckBoxDP->isChecked());
    EXPECT_EQ(okno.EditPort->text(), QStringLiteral("3128"));
    EXPECT_EQ(okno.EditJmenoDP->text(), QStringLiteral("geodet"));
    EXPECT_EQ(okno.EditHeslo->text(), QStringLiteral("heslo-proxy"));
}

TEST_F(NastaveniObecneTest, NastavParamCopiesTheControlsWithTheServerTrimmedAndABadPortAsZero)
{
    TFormNastaveniObecne okno;
    Vypln(okno);
    // The text is no number as a whole, so the shared port becomes 0 and not the leading 31.
    okno.EditPort->setText(QStringLiteral("31x8"));
    okno.NastavParam();
    EXPECT_TRUE(PouzijProxy);
    EXPECT_EQ(ProxyServer, QStringLiteral("proxy.firma.cz"));
    EXPECT_EQ(ProxyPort, 0);
    EXPECT_TRUE(BasicAuth);
    EXPECT_EQ(ProxyUserName, QStringLiteral("jana"));
    EXPECT_EQ(ProxyHeslo, QStringLiteral("heslo-proxy"));
    EXPECT_TRUE(PouzivatDP);
    EXPECT_EQ(JmenoDP, QStringLiteral("geodet"));
    EXPECT_EQ(HesloDP, QStringLiteral("heslo-dp"));
    // The port stays as typed in the settings.
    okno.UlozINI(QLatin1String(KlicNastaveni));
    EXPECT_EQ(OtevriNastaveni(QLatin1String(KlicNastaveni))
                  ->readString(QStringLiteral("Internet"), QStringLiteral("ProxyPort")),
              QStringLiteral("31x8"));
}

TEST_F(NastaveniObecneTest, NastavParamWSDPTakesTheProxyValuesOnlyWithTheServerTrimmed)
{
    TFormNastaveniObecne okno;
    Vypln(okno);
    okno.NastavParamWSDP();
    EXPECT_TRUE(PouzijProxy);
    EXPECT_EQ(ProxyServer, QStringLiteral("proxy.firma.cz"));
    EXPECT_EQ(ProxyPort, 3128);
    EXPECT_EQ(ProxyHeslo, QStringLiteral("heslo-proxy"));
    // The DP controls were filled as well, so these three values would differ if NastavParamWSDP
    // copied more than the proxy part.
    EXPECT_FALSE(PouzivatDP);
    EXPECT_TRUE(JmenoDP.isEmpty());
    EXPECT_TRUE(HesloDP.isEmpty());
}

TEST_F(NastaveniObecneTest, CancelRestoresTheControlsAndLeavesTheSharedValues)
{
    TFormNastaveniObecne okno;
    Vypln(okno);
    okno.show();
    // OK applies the controls to the shared values. This gives the test a known state that the
    // later Cancel must leave alone.
    okno.accept();
    const QString server = ProxyServer;

    // Opening the dialog again sets the state that Cancel returns to: the values just accepted,
    // not those from construction.
    okno.show();
    okno.EditProxyServer->setText(QStringLiteral("jiny.proxy.cz"));
    okno.CheckBoxBrowser->setChecked(false);
    okno.EditHeslo->setText(QStringLiteral("nove"));
    okno.EditHesloDP->clear();
    okno.reject();

    // The blank is back too, so the text comes from the saved controls and not from the shared
    // ProxyServer, which was trimmed.
    EXPECT_EQ(okno.EditProxyServer->text(), QStringLiteral("proxy.firma.cz "));
    EXPECT_TRUE(okno.CheckBoxBrowser->isChecked());
    EXPECT_EQ(okno.EditHeslo->text(), QStringLiteral("heslo-proxy"));
    // An emptied password must return just like a changed one.
    EXPECT_EQ(okno.EditHesloDP->text(), QStringLiteral("heslo-dp"));
    EXPECT_EQ(ProxyServer, server);
    EXPECT_EQ(ProxyHeslo, QStringLiteral("heslo-proxy"));
    // The snapshot is no file: the private folder and the store hold no password.
    for (const QString& soubor : {PomocnyINI, platform::UserRegistry::filePath()})
        EXPECT_FALSE(testsupport::readAll(soubor).contains("heslo")) << qPrintable(soubor);
}

// OK keeps the passwords in the keyring; the next start reads them from there.
TEST_F(NastaveniObecneTest, OKKeepsThePasswordsInTheKeyringAndTheNextStartReadsThem)
{
    {
        // The block ends the first dialog before the next one is made, as closing the program
        // would.
        TFormNastaveniObecne okno;
        Vypln(okno);
        okno.show();
        okno.accept();
    }
    EXPECT_EQ(klicenka.hesla.value(QStringLiteral("ProxyHeslo")), QStringLiteral("heslo-proxy"));
    EXPECT_EQ(klicenka.hesla.value(QStringLiteral("HesloDP")), QStringLiteral("heslo-dp"));
    EXPECT_FALSE(testsupport::readAll(platform::UserRegistry::filePath()).contains("heslo"));

    // Clears the shared passwords, so the values checked below can only have come from the keyring
    // by way of the new dialog.
    InicializujSdilene();
    TFormNastaveniObecne dalsi;
    EXPECT_EQ(dalsi.EditHeslo->text(), QStringLiteral("heslo-proxy"));
    EXPECT_EQ(dalsi.EditHesloDP->text(), QStringLiteral("heslo-dp"));
    // NastavParam is not called here: constructing the dialog is enough to fill the shared values
    // as well.
    EXPECT_EQ(ProxyHeslo, QStringLiteral("heslo-proxy"));
    EXPECT_EQ(HesloDP, QStringLiteral("heslo-dp"));

    // An emptied password leaves the keyring.
    dalsi.show();
    // An empty password is removed from the keyring, not stored as an empty entry.
    dalsi.EditHesloDP->clear();
    dalsi.accept();
    EXPECT_FALSE(klicenka.hesla.contains(QStringLiteral("HesloDP")));
}

// Without a keyring the passwords last for the session and are written nowhere.
TEST_F(NastaveniObecneTest, WithoutAKeyringThePasswordsLastForTheSessionOnly)
{
    // From here on the replacement refuses its work, but it still records what is asked of it.
    klicenka.bezi = false;
    const QString export_ = slozka.filePath(QStringLiteral("nastaveni.kvn"));
    {
        TFormNastaveniObecne okno;
        Vypln(okno);
        okno.show();
        okno.accept();
        // The shared values are set although storing failed, so downloads in this session can
        // still use the passwords.
        EXPECT_EQ(ProxyHeslo, QStringLiteral("heslo-proxy"));
        EXPECT_EQ(HesloDP, QStringLiteral("heslo-dp"));
        // The export is made while the keyring is missing, to prove that the passwords do not fall
        // back to a file.
        okno.UlozINI(export_);
    }
    // Both passwords were offered to the keyring and neither was kept.
    EXPECT_EQ(klicenka.zapisy.size(), 2);
    EXPECT_TRUE(klicenka.hesla.isEmpty());
    for (const QString& soubor : {export_, platform::UserRegistry::filePath()})
        EXPECT_FALSE(testsupport::readAll(soubor).contains("heslo")) << qPrintable(soubor);

    InicializujSdilene();
    TFormNastaveniObecne dalsi;
    EXPECT_TRUE(dalsi.EditHeslo->text().isEmpty());
    // The user name comes from the per-user store, which works without the keyring. Only the
    // passwords are lost.
    EXPECT_EQ(dalsi.EditUserName->text(), QStringLiteral("jana"));
}

class TestSpojeniTest : public NastaveniObecneTest
{
protected:
    void SetUp() override
    {
        NastaveniObecneTest::SetUp();
        // The certificates are made by the test helper. If that failed, the message holds the
        // reason, and no connection below could succeed.
        ASSERT_TRUE(testhttps::certifikaty().chyba.isEmpty()) << qPrintable(testhttps::certifikaty().chyba);
        server.nastav("/", {testhttps::odpoved200("<html></html>"), true});
        // The local server's certificate is signed by the test's own authority, which no system
        // knows. Without this entry even the success case would fail.
        parametry.DuveryhodneCA = testhttps::certifikaty().ca;
    }

    // Presses the test button and returns the text of the one box it shows. A function with a
    // return value cannot use ASSERT macros, hence the EXPECT followed by an early return when no
    // box came.
    QString Text(TFormNastaveniObecne& okno)
    {
        // The answer has to be ready before the click: click() runs the whole test and returns
        // only after the box has been answered.
        platform::ScriptedResponder odpovedi({MessageButton::Ok});
        okno.ButtonTest->click();
        EXPECT_EQ(odpovedi.asked().size(), 1);
        if (odpovedi.asked().isEmpty()) return {};
        const platform::Message& m = odpovedi.asked().first();
        EXPECT_EQ(m.caption, QStringLiteral("Výsledek testu proxy"));
        EXPECT_EQ(m.buttons, MessageButton::Ok | MessageButton::Cancel);
        return m.text;
    }

    testhttps::Server server;
    TParametryStahovani parametry;
};

TEST_F(TestSpojeniTest, ShowsSuccessWhenTheServerAnswers)
{
    TFormNastaveniObecne::NastavAdresuTestu(server.adresa(QStringLiteral("/")), parametry);
    TFormNastaveniObecne okno;
    EXPECT_EQ(Text(okno), QStringLiteral("Nastavení proxy pracuje správně."));
}

TEST_F(TestSpojeniTest, ShowsTheFailureWithTheErrorsOwnText)
{
    // The server's certificate is signed by an authority the test does not trust.
    parametry.DuveryhodneCA = testhttps::cizi().ca;
    TFormNastaveniObecne::NastavAdresuTestu(server.adresa(QStringLiteral("/")), parametry);
    TFormNastaveniObecne okno;
    const QString text = Text(okno);
    // Only the fixed part is compared. The error's own words follow it and depend on the network
    // library, so it is enough that some text is there.
    const QString zacatek = QStringLiteral(
        "Nepodařilo se navázat spojení. Nastavení proxy je pravděpodobně chybné.\r\r"
        "Další možné důvody: počítač není připojen do Internetu, nebo testovací server neodpovídá.\r\r"
        "Chyba: ");
    EXPECT_TRUE(text.startsWith(zacatek)) << qPrintable(text);
    EXPECT_GT(text.size(), zacatek.size());
}

TEST_F(TestSpojeniTest, GoesThroughTheProxyOfTheControlsAndDirectWhenItIsUnchecked)
{
    TFormNastaveniObecne::NastavAdresuTestu(server.adresa(QStringLiteral("/")), parametry);
    // The proxy demands the same name and password that Vypln types into the controls, so only the
    // address and port need changing below.
    testhttps::Proxy proxy(QStringLiteral("jana"), QStringLiteral("heslo-proxy"));
    TFormNastaveniObecne okno;
    Vypln(okno);
    okno.EditProxyServer->setText(QStringLiteral("127.0.0.1"));
    okno.EditPort->setText(QString::number(proxy.port()));
    EXPECT_EQ(Text(okno), QStringLiteral("Nastavení proxy pracuje správně."));
    // The success text would also appear for a direct connection; the tunnel count proves that the
    // proxy was used.
    EXPECT_EQ(proxy.tunely(), 1);

    okno.EditHeslo->setText(QStringLiteral("spatne"));
    EXPECT_TRUE(Text(okno).startsWith(QStringLiteral("Nepodařilo se navázat spojení.")));

    okno.CheckBoxProxy->setChecked(false);
    EXPECT_EQ(Text(okno), QStringLiteral("Nastavení proxy pracuje správně."));
    // Still 1: the attempt with the wrong password opened no tunnel, and the last connection went
    // straight to the server.
    EXPECT_EQ(proxy.tunely(), 1);
    // The test changes no shared value.
    EXPECT_FALSE(PouzijProxy);
}

// The download takes the proxy from the dialog before every download; a blank typed after
// the server's name does not break it.
TEST_F(TestSpojeniTest, DownloadsTakeTheProxyFromTheDialogEvenWithABlankAfterTheServer)
{
    testhttps::Proxy proxy(QStringLiteral("jana"), QStringLiteral("heslo-proxy"));
    TFormNastaveniObecne okno;
    // Registered before the controls are filled. That works because their values are read when the
    // download starts, not when the dialog is registered.
    NastavZdrojPripojeni(&okno);
    Vypln(okno);
    okno.EditProxyServer->setText(QStringLiteral("127.0.0.1 "));
    okno.EditPort->setText(QString::number(proxy.port()));
    const QString cil = slozka.filePath(QStringLiteral("stazeno.html"));
    // No answers are prepared, since a successful download must not show any box.
    platform::ScriptedResponder odpovedi;
    EXPECT_TRUE(StahniSoubor(server.adresa(QStringLiteral("/")), cil, parametry));
    EXPECT_EQ(testsupport::readAll(cil), QByteArray("<html></html>"));
    // The file alone would not show the way it came; one tunnel proves that the name with the
    // blank still led to the proxy.
    EXPECT_EQ(proxy.tunely(), 1);
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

} // namespace
