/*
 * Exercises the link between two programs: a PeerServer listens under a service and a topic, and a
 * PeerLink connects to it and sends macros as bytes. Both ends live in this one process, so the
 * server's side advances only while events are processed, which CekejNa does after the sends. When
 * no server answers, connect can start a program through the current launcher, and
 * SpousteciLauncher then creates the server instead.
 */
#include "platform/Peer.h"
#include "platform/Launcher.h"
#include "platform/PrivateFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

using namespace platform;

namespace {

const QString Sluzba = QStringLiteral("ZarnPrint");
const QString Tema = QStringLiteral("DdeServerConv1");

// Lets the server's side of the socket run until it has Pocet macros or time runs out.
bool CekejNa(const PeerServer& Server, qsizetype Pocet)
{
    // A macro that never arrives makes the check fail after three seconds instead of hanging the
    // test.
    const QDeadlineTimer Konec(3000);
    while (Server.received().size() < Pocet && !Konec.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Judged by the count and not by the clock, so a macro that came in during the last pass still
    // counts.
    return Server.received().size() >= Pocet;
}

// A launcher whose "program" is a server that starts listening when asked to start.
class SpousteciLauncher : public RecordingLauncher
{
public:
    bool startProgram(const QString& Cesta, const QStringList& Argumenty, const QString& Slozka) override
    {
        // The base class adds the call to started, which the test reads. The server listens before
        // true is returned, so the link can connect right afterwards.
        RecordingLauncher::startProgram(Cesta, Argumenty, Slozka);
        Server = std::make_unique<PeerServer>(Sluzba, Tema, QStringList{QStringLiteral("ACTIVATE")});
        return Server->listen();
    }
    std::unique_ptr<PeerServer> Server;
};

} // namespace

TEST(Peer, KnownMacrosArriveInOrderAndUnknownOnesCloseTheLink)
{
    PeerServer Server(Sluzba, Tema, {QStringLiteral("ADDEMF"), QStringLiteral("ACTIVATE")});
    ASSERT_TRUE(Server.listen()) << Server.errorString().toStdString();

    PeerLink Link;
    ASSERT_TRUE(Link.connect(Sluzba, Tema));
    // The byte \xe9 followed by a dot is not valid UTF-8, so the macro compares equal only if it
    // travels as raw bytes.
    const QByteArray Pridej = "ADDEMF\"/tmp/k\xe9.emf\" 19.5 14.5 \"Kvz 1\"";
    EXPECT_TRUE(Link.execute(Pridej));
    EXPECT_TRUE(Link.execute("ACTIVATE"));
    ASSERT_TRUE(CekejNa(Server, 2));
    EXPECT_EQ(Server.received(), (QList<QByteArray>{Pridej, "ACTIVATE"}));

    // Letter case counts, and whatever the peer does not know ends the conversation.
    EXPECT_TRUE(Link.execute("activate"));
    // A true result does not mean that the server accepted the macro. The refusal shows in the
    // count, which stays at 2 for the whole wait.
    EXPECT_TRUE(Link.execute("ACTIVATE"));
    EXPECT_FALSE(CekejNa(Server, 3));
    EXPECT_EQ(Server.received().size(), 2);
}

TEST(Peer, PeerThatHangsUpWhileItsMacroIsHandledLeavesTheServerWorking)
{
    PeerServer Server(Sluzba, Tema, {QStringLiteral("ACTIVATE")});
    ASSERT_TRUE(Server.listen()) << Server.errorString().toStdString();
    auto Link = std::make_unique<PeerLink>();
    // The handler waits in an event loop (as a question would) while the peer goes away.
    int Prijato = 0;
    // Only the first macro destroys the link and waits; the second one, sent by Dalsi, returns at
    // once. The 300 ms of event processing let the server notice the hang-up while it is still
    // inside its own signal.
    QObject::connect(&Server, &PeerServer::macroReceived, [&Link, &Prijato] {
        if (++Prijato > 1) return;
        Link.reset();
        const QDeadlineTimer Konec(300);
        while (!Konec.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    });
    ASSERT_TRUE(Link->connect(Sluzba, Tema));
    ASSERT_TRUE(Link->execute("ACTIVATE"));
    ASSERT_TRUE(CekejNa(Server, 1));

    PeerLink Dalsi;
    ASSERT_TRUE(Dalsi.connect(Sluzba, Tema));
    EXPECT_TRUE(Dalsi.execute("ACTIVATE"));
    EXPECT_TRUE(CekejNa(Server, 2));
}

TEST(Peer, WithoutServerOnlyAnAbsoluteExistingProgramIsStarted)
{
    QTemporaryDir Slozka;
    const QString Program = Slozka.filePath(QStringLiteral("ZarnPrint"));
    QFile Soubor(Program);
    ASSERT_TRUE(Soubor.open(QIODevice::WriteOnly));
    // An empty file is enough to count as an existing program, because the launcher in this test
    // does not run it.
    Soubor.close();

    struct Pripad
    {
        QString program;
        bool spusten;
    };
    const Pripad Pripady[] = {
        {QString(), false},
        {QStringLiteral("ZarnPrint"), false},
        {Slozka.filePath(QStringLiteral("chybi")), false},
        {Program, true},
    };
    for (const Pripad& P : Pripady) {
        // Constructing the launcher is what puts it in place. A fresh one for each case starts
        // with an empty record and without a server from the case before.
        SpousteciLauncher Launcher;
        PeerLink Link;
        EXPECT_EQ(Link.connect(Sluzba, Tema, P.program), P.spusten) << P.program.toStdString();
        EXPECT_EQ(Launcher.started.size(), P.spusten ? 1 : 0);
        if (P.spusten) {
            EXPECT_EQ(Launcher.started.first().program, Program);
            EXPECT_TRUE(Link.execute("ACTIVATE"));
            EXPECT_TRUE(CekejNa(*Launcher.Server, 1));
        } else {
            EXPECT_FALSE(Link.errorString().isEmpty());
            EXPECT_FALSE(Link.execute("ACTIVATE"));
        }
    }
}

TEST(Peer, SocketNamesStayInsideTheFolder)
{
    const QString Cesta = peerSocketPath(QStringLiteral("../../etc/x"), QStringLiteral("a/b"));
    ASSERT_FALSE(Cesta.isEmpty());
    // Both names hold slashes and the first climbs with "..", yet the socket must lie directly in
    // the meeting folder. absolutePath() gives no trailing slash, so one is added before the
    // comparison.
    EXPECT_EQ(QFileInfo(Cesta).absolutePath() + u'/', userMeetingFolder());
    EXPECT_FALSE(QFileInfo(Cesta).fileName().contains(u'/'));
}
