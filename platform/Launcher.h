#pragma once
// Starting outside programs and handing addresses to the desktop.
// A program is started by its absolute path with an argument list, never through a
// shell or the search path; only http, https, file and mailto addresses are opened.

#include <QString>
#include <QStringList>
#include <QUrl>

namespace platform {

class Launcher
{
public:
    virtual ~Launcher() = default;
    // Starts the program detached; false when it could not be started.
    virtual bool startProgram(const QString& absolutePath, const QStringList& arguments,
                              const QString& workingFolder) = 0;
    // Hands the address to the desktop (browser, mail program, the program for a file type).
    virtual bool openAddress(const QUrl& address) = 0;
};

// The launcher in use (the desktop one unless a test installed its own).
Launcher& launcher();
// Installs a launcher (not owned); nullptr restores the desktop one.
void setLauncher(Launcher* replacement);

// Hands the address to the desktop; when nothing could open it, tells the user which file or
// address that was. False when it was not opened.
bool openAddressOrTell(const QUrl& address);

// True for the schemes the desktop may be handed.
bool isAllowedAddress(const QUrl& address);

// A launcher for tests: records what it was asked and starts nothing.
// Installs itself for its lifetime.
class RecordingLauncher : public Launcher
{
public:
    struct Start
    {
        QString program;
        QStringList arguments;
        QString folder;
    };
    RecordingLauncher();
    ~RecordingLauncher() override;
    RecordingLauncher(const RecordingLauncher&) = delete;
    RecordingLauncher& operator=(const RecordingLauncher&) = delete;

    bool startProgram(const QString& absolutePath, const QStringList& arguments,
                      const QString& workingFolder) override;
    bool openAddress(const QUrl& address) override;

    QList<Start> started;
    QList<QUrl> opened;
    bool succeed = true;

private:
    Launcher* m_previous;
};

} // namespace platform
