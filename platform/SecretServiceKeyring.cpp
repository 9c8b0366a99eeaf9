/*
 * Turns QtKeychain's asynchronous jobs into blocking calls: read() and write() build a job on the
 * stack, and run() starts it and spins an event loop until it finishes. Other events are handled
 * meanwhile, so the caller can be entered again before its call returns.
 */
#include "platform/SecretServiceKeyring.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace platform {

namespace {

// Runs the job to its end; a missing entry counts as success.
KeyringResult run(QKeychain::Job& job)
{
    // A job deletes itself after finishing by default, which must not happen to these stack
    // objects.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    KeyringResult result;
    result.ok = job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
    if (!result.ok) result.error = job.errorString();
    return result;
}

} // namespace

SecretServiceKeyring::SecretServiceKeyring(QString service) : m_service(std::move(service)) {}

KeyringResult SecretServiceKeyring::read(const QString& key)
{
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(key);
    KeyringResult result = run(job);
    // run() reports ok for a missing entry too; the password then stays empty.
    if (result.ok && job.error() == QKeychain::NoError) result.password = job.textData();
    return result;
}

KeyringResult SecretServiceKeyring::write(const QString& key, const QString& password)
{
    if (password.isEmpty()) {
        QKeychain::DeletePasswordJob job(m_service);
        job.setKey(key);
        return run(job);
    }
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(key);
    job.setTextData(password);
    return run(job);
}

} // namespace platform
