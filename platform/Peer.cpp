/*
 * Carries macros from one process to another over a local socket. Both sides compute the same path
 * from service and topic, so they meet without any other arrangement. The link connects, starting
 * the server program if nobody answers, and then writes frames without reading a reply. The server
 * gathers bytes until a frame is whole, checks its size and beginning, and then records and
 * announces the macro.
 */
#include "platform/Peer.h"

#include "platform/Launcher.h"
#include "platform/PrivateFolder.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <QtEndian>

namespace platform {
namespace {

constexpr int ConnectTimeoutMs = 1000;
constexpr int StartWaitMs = 5000;
constexpr int RetryPauseMs = 100;

// Service and topic become one file name; anything but letters, digits, '.', '_' and '-' would
// let a name reach outside the folder.
QString safePart(const QString& text)
{
    QString part;
    // A dot is replaced too, so the one that peerSocketPath() puts between the parts is the only
    // one in the file name: "a.b" and "c" give "peer-a_b.c". Names that differ only in replaced
    // characters share a path.
    for (const QChar c : text)
        part += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'_' || c == u'-' ? c : u'_';
    return part;
}

} // namespace

QString peerSocketPath(const QString& service, const QString& topic)
{
    const QString folder = userMeetingFolder();
    if (folder.isEmpty()) return {};
    return folder + QStringLiteral("peer-") + safePart(service) + u'.' + safePart(topic);
}

PeerLink::PeerLink() = default;

PeerLink::~PeerLink()
{
    close();
}

bool PeerLink::tryConnect(const QString& path)
{
    m_socket = std::make_unique<QLocalSocket>();
    m_socket->connectToServer(path);
    if (m_socket->waitForConnected(ConnectTimeoutMs)) return true;
    // The text is copied before the reset destroys the socket that holds it.
    m_error = m_socket->errorString();
    m_socket.reset();
    return false;
}

bool PeerLink::connect(const QString& service, const QString& topic, const QString& serverProgram)
{
    close();
    m_error.clear();
    const QString path = peerSocketPath(service, topic);
    if (path.isEmpty()) {
        m_error = QStringLiteral("no private folder for the link");
        return false;
    }
    if (tryConnect(path)) return true;

    const QFileInfo program(serverProgram);
    // With nothing to start, m_error keeps the text of the failed attempt above.
    if (serverProgram.isEmpty() || !program.isAbsolute() || !program.isFile()) return false;
    if (!launcher().startProgram(serverProgram, {}, program.absolutePath())) {
        m_error = QStringLiteral("cannot start ") + serverProgram;
        return false;
    }
    // The deadline is tested only between attempts, so one begun just before it can prolong the
    // wait by up to ConnectTimeoutMs.
    const QDeadlineTimer deadline(StartWaitMs);
    while (!deadline.hasExpired()) {
        if (tryConnect(path)) return true;
        QThread::msleep(RetryPauseMs);
    }
    return false;
}

bool PeerLink::execute(const QByteArray& macro)
{
    if (!isLinked()) {
        m_error = QStringLiteral("not linked");
        return false;
    }
    if (macro.size() > PeerServer::MaxMacro) {
        m_error = QStringLiteral("macro too long");
        return false;
    }
    // A macro of 300 bytes gets the head 00 00 01 2C and makes a frame of 304 bytes.
    QByteArray frame(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(macro.size()), frame.data());
    frame += macro;
    if (m_socket->write(frame) != frame.size() || !m_socket->waitForBytesWritten(ConnectTimeoutMs)) {
        m_error = m_socket->errorString();
        return false;
    }
    return true;
}

void PeerLink::close()
{
    if (!m_socket) return;
    if (m_socket->state() == QLocalSocket::ConnectedState) {
        m_socket->flush();
        m_socket->disconnectFromServer();
    }
    m_socket.reset();
}

bool PeerLink::isLinked() const
{
    return m_socket && m_socket->state() == QLocalSocket::ConnectedState;
}

PeerServer::PeerServer(const QString& service, const QString& topic, QStringList allowedMacros,
                       QObject* parent)
    : QObject(parent), m_path(peerSocketPath(service, topic)), m_allowed(std::move(allowedMacros)),
      m_server(new QLocalServer(this))
{
    // The option takes effect only when set before listen().
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(m_server, &QLocalServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrames(socket); });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            // Bytes that came before readyRead was connected may not be signalled again, so they
            // are read at once.
            readFrames(socket);
        }
    });
}

PeerServer::~PeerServer()
{
    m_server->close();
}

bool PeerServer::listen()
{
    if (m_path.isEmpty()) {
        m_error = QStringLiteral("no private folder for the link");
        return false;
    }
    // A socket left behind by a server that died would refuse the new one.
    QLocalServer::removeServer(m_path);
    if (m_server->listen(m_path)) return true;
    m_error = m_server->errorString();
    return false;
}

bool PeerServer::allowed(const QByteArray& macro) const
{
    for (const QString& name : m_allowed)
        if (macro.startsWith(name.toLatin1())) return true;
    return false;
}

void PeerServer::readFrames(QLocalSocket* socket)
{
    while (socket->bytesAvailable() >= 4) {
        // The head is only peeked at, so an incomplete frame stays whole in the buffer for the
        // next readyRead. With 104 bytes of a 304-byte frame there, the function returns and later
        // starts again from the same head. The loop takes further frames that arrived together.
        QByteArray head = socket->peek(4);
        const quint32 size = qFromBigEndian<quint32>(head.constData());
        // An oversized frame is refused on its head alone, without waiting for its body.
        if (size > static_cast<quint32>(MaxMacro)) {
            socket->abort();
            return;
        }
        if (socket->bytesAvailable() < 4 + static_cast<qint64>(size)) return;
        socket->skip(4);
        const QByteArray macro = socket->read(size);
        if (!allowed(macro)) {
            socket->abort();
            return;
        }
        // Recorded before the signal, so that a slot already finds the macro in received().
        m_received.append(macro);
        // Whoever takes the macro may run an event loop in which the peer hangs up and the
        // socket is freed.
        const QPointer<QLocalSocket> zije(socket);
        emit macroReceived(macro);
        if (!zije) return;
    }
}

} // namespace platform
