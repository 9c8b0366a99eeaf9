// The new version's installer: downloaded over https from a server of the test, its detached
// signature verified with a key pair made by the test, started when the main window is freed,
// and never started when anything about it does not hold.

#include "app/fAktualizace.h"
#include "app/fKvz.h"
#include "document/Sdilene.h"
#include "platform/BusyBox.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/PrivateFolder.h"
#include "platform/SettingsStore.h"

#include "TestHttps.h"
#include "TestPodpis.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSslConfiguration>

#include <functional>
#include <sys/stat.h>

using platform::MessageButton;

namespace {

// Serves both as the body of the downloaded file and as the signed data, so a signature made for
// this text matches what the server sends.
const QByteArray Skript = "#!/bin/sh\necho instalace\n";
// The version in the text is the one SetUp writes into LabelNovaVerze, so the two must be changed
// together.
const QString Otazka = QStringLiteral("Instalační soubor verze 22.0.10 (1.2.2027) byl stažen.\r\r"
                                      "Program bude ukončen a spuštěna instalace nové verze.\r\r"
                                      "Pokračovat?");
const QString Nepodarilo = QStringLiteral("Nepodařilo se stáhnout instalační soubor nové verze.");

// What the busy box did and what was asked, in one order.
class Zaznam final : public platform::BusyBox, public platform::ScriptedResponder
{
public:
    // Registers itself as the busy box for as long as it lives. The tests that go through several
    // cases make a new one in each, so every case starts with an empty record.
    Zaznam() { platform::setBusyBox(this); }
    ~Zaznam() override { platform::setBusyBox(nullptr); }
    void showBusy(const QString& text) override { udalosti << text; }
    void hideBusy() override { udalosti << QStringLiteral("-"); }
    MessageButton answer(const platform::Message& message) override
    {
        // Recorded before the scripted answer is fetched. Messages share one list with the busy
        // box, which lets a test check that the box was hidden before the question appeared.
        udalosti << QStringLiteral("? ") + message.caption + QStringLiteral(": ") + message.text;
        return ScriptedResponder::answer(message);
    }
    QStringList udalosti;
};

// Counts the close events a window receives.
class PocitadloZavreni : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* udalost) override
    {
        if (udalost->type() == QEvent::Close) ++pocet;
        // False lets the event go on to the window, so counting does not change how it closes.
        return false;
    }
    int pocet = 0;
};

void NastavKlic(const QString& text)
{
    platform::RegistryStore registr(QStringLiteral("Software\\Katimor"));
    registr.writeString(QStringLiteral("Aktualizace"), QStringLiteral("KlicPodpisu"), text);
}

// Gives each test an https server, a fresh key pair, a main window and its update dialog, with a
// correctly signed installer already published. A test then changes just the part it is about.
class AktualizaceInstalace : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testhttps::certifikaty().chyba.isEmpty()) << qPrintable(testhttps::certifikaty().chyba);
        ASSERT_TRUE(server.bezi());
        ASSERT_TRUE(par.platny());
        QApplication::setQuitOnLastWindowClosed(false);
        InicializujSdilene();
        platform::UserRegistry::instance().eraseKey(QString());
        // The test's authority is trusted by the downloads of this test only.
        QSslConfiguration tls = m_puvodniTls;
        tls.addCaCertificates(testhttps::certifikaty().ca);
        // The default configuration holds for the whole process, so TearDown has to put the
        // original back.
        QSslConfiguration::setDefaultConfiguration(tls);
        // Must come after the store is emptied, which would remove the key as well.
        NastavKlic(par.text());
        SmazStazene();

        okno = std::make_unique<TMainForm>();
        okno->installEventFilter(&zavreni);
        // The main window is the parent and frees the dialog with itself, so this pointer must not
        // be used after okno.reset().
        dialog = new TAktualizace(okno.get());
        dialog->LabelNovaVerze->setText(QStringLiteral("22.0.10 (1.2.2027)"));
        dialog->URLstazeni = server.adresa(QStringLiteral("/kvz2210.exe"));
        Zverejni(server, "/kvz2210.exe", Skript, par.podepis(Skript));
    }
    void TearDown() override
    {
        // Freed first, because freeing the main window is what may start or delete the installer.
        // The launcher and the files must still be there for it.
        okno.reset();
        QSslConfiguration::setDefaultConfiguration(m_puvodniTls);
        SmazStazene();
        InicializujSdilene();
    }

    static void Zverejni(testhttps::Server& server, const QByteArray& cesta, const QByteArray& data,
                         const QByteArray& podpis)
    {
        server.nastav(cesta, {testhttps::odpoved200(data), true});
        // The signature is published at the installer's own address with ".sig" added.
        server.nastav(cesta + ".sig", {testhttps::odpoved200(podpis), true});
    }

    static QString Instalator() { return platform::privateFile(QStringLiteral("kvz_inst.exe")); }
    static void SmazStazene()
    {
        QFile::remove(Instalator());
        QFile::remove(Instalator() + QStringLiteral(".sig"));
    }
    // What the download left in the private folder under the installer's name.
    static QStringList Stazene()
    {
        // The pattern also takes in the ".sig" file and leftovers with other endings, hidden ones
        // included, so an empty list means that nothing under this name stayed behind.
        return QDir(platform::privateFolder())
            .entryList({QStringLiteral("kvz_inst*")}, QDir::Files | QDir::Hidden);
    }

    testhttps::Server server;
    testpodpis::KlicovyPar par;
    platform::RecordingLauncher launcher;
    PocitadloZavreni zavreni;
    std::unique_ptr<TMainForm> okno;
    TAktualizace* dialog = nullptr;

private:
    // Initialised when the fixture is constructed, which is before SetUp replaces the default, so
    // it holds the original configuration.
    const QSslConfiguration m_puvodniTls = QSslConfiguration::defaultConfiguration();
};

TEST_F(AktualizaceInstalace, ASignedInstallerIsAskedForAndStartedWhenTheMainWindowIsFreed)
{
    Zaznam zaznam;
    // The answer has to be queued beforehand, because the question is asked inside the call on the
    // next line.
    zaznam.queue(MessageButton::Yes);
    dialog->NainstalovatNovouVerzi();

    EXPECT_EQ(zaznam.udalosti, (QStringList{QStringLiteral("Stahuji novou verzi..."), QStringLiteral("-"),
                                            QStringLiteral("? Dotaz: ") + Otazka}));
    ASSERT_EQ(zaznam.asked().size(), 1);
    EXPECT_EQ(zaznam.asked().at(0).buttons, MessageButton::Yes | MessageButton::No);
    EXPECT_EQ(zaznam.asked().at(0).defaultButton, MessageButton::Yes);
    EXPECT_EQ(zaznam.asked().at(0).icon, platform::MessageIcon::Question);
    EXPECT_EQ(testsupport::readAll(Instalator()), Skript);
    struct stat st
    {};
    ASSERT_EQ(::stat(QFile::encodeName(Instalator()).constData(), &st), 0);
    // The mask keeps the set-user, set-group and sticky bits along with the permissions, so the
    // mode must be exactly 0700: the owner may read, write and run the file and nobody else may do
    // anything with it.
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(SpustitPriKonci, Instalator());
    EXPECT_TRUE(QFileInfo(SpustitPriKonci).isAbsolute());
    // Answering Yes only remembers the path and sends the main window one close event. The start
    // itself waits until the window is freed below.
    EXPECT_EQ(zavreni.pocet, 1);
    EXPECT_TRUE(launcher.started.isEmpty());

    okno.reset();
    ASSERT_EQ(launcher.started.size(), 1);
    EXPECT_EQ(launcher.started.at(0).program, Instalator());
    EXPECT_TRUE(launcher.started.at(0).arguments.isEmpty());
    EXPECT_EQ(QDir(launcher.started.at(0).folder), QDir(platform::privateFolder()));
    EXPECT_EQ(zaznam.asked().size(), 1);
}

TEST_F(AktualizaceInstalace, AnsweringNoLeavesNothingToStart)
{
    Zaznam zaznam;
    zaznam.queue(MessageButton::No);
    dialog->NainstalovatNovouVerzi();
    ASSERT_EQ(zaznam.asked().size(), 1);
    EXPECT_EQ(zaznam.asked().at(0).text, Otazka);
    EXPECT_TRUE(SpustitPriKonci.isEmpty());
    EXPECT_EQ(zavreni.pocet, 0);
    okno.reset();
    EXPECT_TRUE(launcher.started.isEmpty());
}

// One way for the download to fail. The field stahuje is false where the address alone is enough
// to refuse, before any request goes out.
struct Selhani
{
    const char* nazev;
    QByteArray podpis; // what the server gives as the signature; empty: none (404)
    QString adresa;    // the installer's address
    bool stahuje;      // whether the https server is asked at all
};

TEST_F(AktualizaceInstalace, AnInstallerThatDoesNotVerifyIsDeletedToldAndNeverStarted)
{
    // The same signed installer over plain http: never fetched from there.
    testhttps::Server http(testhttps::Server::Protokol::Http);
    ASSERT_TRUE(http.bezi());
    // The plain http server offers a valid installer with a valid signature, so the protocol is
    // the only thing left to refuse it for.
    Zverejni(http, "/kvz2210.exe", Skript, par.podepis(Skript));
    server.nastav("/presmeruj", {"HTTP/1.1 302 Found\r\nLocation: " +
                                     http.adresa(QStringLiteral("/kvz2210.exe")).toLatin1() +
                                     "\r\nContent-Length: 0\r\n\r\n",
                                 true});
    const QString https = server.adresa(QStringLiteral("/kvz2210.exe"));
    // The tampered case signs a longer script than the one served, so the signature does not match
    // the file. An Ed25519 signature has 64 bytes, so the two length cases have 65 and 63.
    const Selhani pripady[] = {
        {"tampered", par.podepis(Skript + "rm -rf ~\n"), https, true},
        {"unsigned", {}, https, true},
        {"signed with another key", testpodpis::KlicovyPar().podepis(Skript), https, true},
        {"signature too long", par.podepis(Skript) + '\0', https, true},
        {"signature too short", par.podepis(Skript).left(63), https, true},
        {"http only", par.podepis(Skript), http.adresa(QStringLiteral("/kvz2210.exe")), false},
        {"redirected to http", par.podepis(Skript), server.adresa(QStringLiteral("/presmeruj")), true},
    };
    for (const Selhani& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        if (pripad.podpis.isEmpty())
            server.nastav("/kvz2210.exe.sig", {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", true});
        else
            server.nastav("/kvz2210.exe.sig", {testhttps::odpoved200(pripad.podpis), true});
        // A verified installer of an earlier download is gone too.
        ASSERT_TRUE(testsupport::writeAll(Instalator(), Skript));
        // Together with the file written above this imitates an earlier successful download. The
        // checks for an empty folder and an empty path then show that the failed attempt cleared
        // both.
        SpustitPriKonci = Instalator();
        dialog->URLstazeni = pripad.adresa;
        // The counters go on growing from case to case, so each case compares them with their
        // state just before its own call.
        const int pozadavky = server.pozadavky();
        const int pozadavkyHttp = http.pozadavky();

        Zaznam zaznam;
        dialog->NainstalovatNovouVerzi();
        // Guards the indexing below. Only the first event and the last two are fixed, so further
        // events may lie between them.
        ASSERT_GE(zaznam.udalosti.size(), 3);
        EXPECT_EQ(zaznam.udalosti.first(), QStringLiteral("Stahuji novou verzi..."));
        EXPECT_EQ(zaznam.udalosti.mid(zaznam.udalosti.size() - 2),
                  (QStringList{QStringLiteral("-"), QStringLiteral("? Informace: ") + Nepodarilo}));
        EXPECT_EQ(zaznam.asked().last().icon, platform::MessageIcon::Information);
        EXPECT_EQ(server.pozadavky() > pozadavky, pripad.stahuje);
        EXPECT_EQ(http.pozadavky(), pozadavkyHttp);
        EXPECT_TRUE(Stazene().isEmpty()) << Stazene().join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(SpustitPriKonci.isEmpty());
        EXPECT_EQ(zavreni.pocet, 0);
    }
    okno.reset();
    EXPECT_TRUE(launcher.started.isEmpty());
}

TEST_F(AktualizaceInstalace, WithoutAKeyNothingIsDownloadedAndTheUserIsToldWhy)
{
    // No key at all, a text that is not a key, and well-formed base64 of 31 bytes where an Ed25519
    // public key has 32. All three must end the same way.
    for (const QString& klic : {QString(), QStringLiteral("neni-to-klic"),
                                QString::fromLatin1(par.verejny().left(31).toBase64())}) {
        SCOPED_TRACE(klic.toStdString());
        NastavKlic(klic);
        Zaznam zaznam;
        dialog->NainstalovatNovouVerzi();
        // The message is the only event: the busy box was not even shown, so the key is checked
        // before the download begins.
        ASSERT_EQ(zaznam.udalosti.size(), 1);
        EXPECT_EQ(zaznam.asked().at(0).caption, QStringLiteral("Informace"));
        EXPECT_EQ(zaznam.asked().at(0).text,
                  QStringLiteral("Novou verzi nelze stáhnout: v nastavení chybí veřejný klíč, kterým se "
                                 "ověřuje podpis instalačního souboru (KlicPodpisu v oddílu Aktualizace)."));
        EXPECT_EQ(server.pozadavky(), 0);
        EXPECT_TRUE(Stazene().isEmpty());
    }
    okno.reset();
    EXPECT_TRUE(launcher.started.isEmpty());
}

// The installer is verified a second time when the main window is freed. Each case lets the
// download succeed and then spoils the file, the signature or the key, so only that later check
// can catch it.
TEST_F(AktualizaceInstalace, AnInstallerThatNoLongerVerifiesAtTheEndIsDeletedAndNotStarted)
{
    const struct
    {
        const char* nazev;
        // The changes run as separate functions, so a failed ASSERT inside one leaves just that
        // function and the case goes on.
        std::function<void()> zmena;
    } pripady[] = {
        {"the file changed", [] { ASSERT_TRUE(testsupport::writeAll(Instalator(), Skript + "rm -rf ~\n")); }},
        {"the signature changed",
         [] {
             ASSERT_TRUE(testsupport::writeAll(Instalator() + QStringLiteral(".sig"),
                                               testpodpis::KlicovyPar().podepis(Skript)));
         }},
        {"the signature removed", [] { QFile::remove(Instalator() + QStringLiteral(".sig")); }},
        {"another key set", [] { NastavKlic(testpodpis::KlicovyPar().text()); }},
        {"the key removed", [] { NastavKlic(QString()); }},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        // The last two cases change the stored key, so the right one is set again before each
        // download.
        NastavKlic(par.text());
        // Each case ends by freeing its window, and the dialog goes with it, so both are made
        // anew. The close counter is not attached to this window and the version label is not
        // filled in, so neither is checked here.
        okno = std::make_unique<TMainForm>();
        dialog = new TAktualizace(okno.get());
        dialog->URLstazeni = server.adresa(QStringLiteral("/kvz2210.exe"));
        Zaznam zaznam;
        zaznam.queue(MessageButton::Yes);
        dialog->NainstalovatNovouVerzi();
        // The path must be set before the change is made. Otherwise an empty launcher at the end
        // would prove nothing about the second check.
        ASSERT_EQ(SpustitPriKonci, Instalator());

        pripad.zmena();
        okno.reset();
        EXPECT_TRUE(launcher.started.isEmpty());
        EXPECT_TRUE(Stazene().isEmpty());
        // Exactly two messages: the question after the download and the notice given while the
        // window was being freed.
        ASSERT_EQ(zaznam.asked().size(), 2);
        EXPECT_EQ(zaznam.asked().at(1).caption, QStringLiteral("Informace"));
        EXPECT_EQ(zaznam.asked().at(1).text,
                  QStringLiteral("Instalační soubor nové verze se od stažení změnil nebo jeho podpis již "
                                 "neplatí, proto nebyl spuštěn a byl smazán."));
    }
}

} // namespace
