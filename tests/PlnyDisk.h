#pragma once
// A folder on a full disk: once filled, every write there that needs space fails as it does on
// a full disk. Where the test may mount file systems (as root), the folder is a small tmpfs of
// its own, filled by a file; elsewhere, while it is "full", the process may write no byte
// into any file (its file size limit is 0), which fails every write the same way.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

class PlnyDisk
{
public:
    PlnyDisk()
    {
        // A mount namespace of this process alone: the file system goes with the test.
        if (::unshare(CLONE_NEWNS) == 0) ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        m_pripojeno = ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs",
                              MS_NOSUID | MS_NODEV, "size=1m,mode=0700") == 0;
    }
    ~PlnyDisk()
    {
        uvolni();
        if (m_pripojeno) ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    PlnyDisk(const PlnyDisk&) = delete;
    PlnyDisk& operator=(const PlnyDisk&) = delete;

    QString cesta(const QString& jmeno) const { return m_dir.filePath(jmeno); }
    QString slozka() const { return m_dir.path(); }
    // The files in the folder besides the filler.
    QStringList soubory() const
    {
        QStringList s = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        s.removeAll(QString::fromLatin1(Vypln));
        return s;
    }

    // No write finds space from now on.
    void zaplnit()
    {
        if (!m_pripojeno) {
            omezitSoubory(0);
            return;
        }
        const int fd = ::open(QFile::encodeName(cesta(QString::fromLatin1(Vypln))).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return;
        const QByteArray blok(64 * 1024, 'x');
        for (qsizetype kus = blok.size(); kus > 0; kus /= 2)
            while (::write(fd, blok.constData(), std::size_t(kus)) == kus) {
            }
        ::close(fd);
    }
    // From now on no file of the process grows beyond Nejvic bytes: a disk that fills up while
    // a file is being written.
    void omezitSoubory(rlim_t nejvic)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_limit);
        m_predchoziSignal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{nejvic, m_limit.rlim_max};
        m_omezeno = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // Space again.
    void uvolni()
    {
        if (m_omezeno) {
            ::setrlimit(RLIMIT_FSIZE, &m_limit);
            std::signal(SIGXFSZ, m_predchoziSignal);
            m_omezeno = false;
        }
        if (m_pripojeno) QFile::remove(cesta(QString::fromLatin1(Vypln)));
    }

private:
    static constexpr char Vypln[] = "vypln";
    QTemporaryDir m_dir;
    bool m_pripojeno = false;
    bool m_omezeno = false;
    rlimit m_limit{};
    void (*m_predchoziSignal)(int) = SIG_DFL;
};
