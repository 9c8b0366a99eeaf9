#pragma once
// Conversations with peer programs (the print program, the sibling surveying program, our own
// import server): a local socket named after service and topic in the user's meeting folder, so
// only the same user can connect. Each macro travels as one frame: a 4-byte big-endian length
// and the macro's bytes (already in the code page the peer expects).

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLocalSocket;

namespace platform {

// The socket path of a service and topic; empty when there is no safe meeting folder.
QString peerSocketPath(const QString& service, const QString& topic);

class PeerLink
{
public:
    PeerLink();
    ~PeerLink();
    PeerLink(const PeerLink&) = delete;
    PeerLink& operator=(const PeerLink&) = delete;

    // Links to the server of service/topic. When none answers and serverProgram is the absolute
    // path of an existing file, starts it through launcher() (no shell) and retries a few seconds.
    // false when no link; errorString() says why.
    bool connect(const QString& service, const QString& topic, const QString& serverProgram = {});
    // Sends one macro without waiting for the peer to act on it.
    bool execute(const QByteArray& macro);
    void close();
    bool isLinked() const;
    QString errorString() const { return m_error; }

private:
    bool tryConnect(const QString& path);

    std::unique_ptr<QLocalSocket> m_socket;
    QString m_error;
};

// The server side. Accepts only macros that begin with one of allowedMacros (exact letter
// case); anything else, or a frame beyond the size limit, closes that connection.
class PeerServer : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxMacro = 64 * 1024;

    PeerServer(const QString& service, const QString& topic, QStringList allowedMacros,
               QObject* parent = nullptr);
    ~PeerServer() override;

    bool listen();
    QString errorString() const { return m_error; }
    const QList<QByteArray>& received() const { return m_received; }

signals:
    void macroReceived(const QByteArray& macro);

private:
    void readFrames(QLocalSocket* socket);
    bool allowed(const QByteArray& macro) const;

    QString m_path;
    QStringList m_allowed;
    QLocalServer* m_server = nullptr;
    QList<QByteArray> m_received;
    QString m_error;
};

} // namespace platform
