#pragma once
// A named pipe in place of a file, as a user may pick one in an open dialog by mistake. Nobody
// writes into it, so a reader that opens it waits there for ever. The test releases such a
// reader: one that has not returned by the deadline counts as blocked, and the test then opens
// and closes the writing end until the reader has returned, so it fails instead of hanging.

#include <QFile>
#include <QString>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

class Roura
{
public:
    explicit Roura(const QString& cesta) : m_cesta(cesta), m_jmeno(QFile::encodeName(cesta))
    {
        m_platna = ::mkfifo(m_jmeno.constData(), 0600) == 0;
    }
    Roura(const Roura&) = delete;
    Roura& operator=(const Roura&) = delete;

    bool platna() const { return m_platna; }
    const QString& cesta() const { return m_cesta; }

    // Runs cteni in a thread of its own; true when it returned within the deadline.
    bool VratiSeVcas(const std::function<void()>& cteni,
                     std::chrono::milliseconds lhuta = std::chrono::seconds(5))
    {
        auto beh = std::async(std::launch::async, cteni);
        const bool vcas = beh.wait_for(lhuta) == std::future_status::ready;
        // A reader waiting in the open gets a writer that leaves at once: it reads the end.
        while (beh.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
            const int fd = ::open(m_jmeno.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) ::close(fd);
        }
        beh.get();
        return vcas;
    }

private:
    QString m_cesta;
    QByteArray m_jmeno;
    bool m_platna = false;
};
