#include "core/platform/secret_store.h"

#include <qt6keychain/keychain.h>
#include <QEventLoop>

namespace {

// Runs one job to its end. The store answers over the session bus; the loop keeps the
// caller's window painted meanwhile, as the program's other blocking calls do.
SecretStatus Run(QKeychain::Job& job) {
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    switch (job.error()) {
    case QKeychain::NoError: return SecretStatus::Ok;
    case QKeychain::EntryNotFound: return SecretStatus::NotFound;
    default: return SecretStatus::Unavailable;
    }
}

}  // namespace

SecretRead ReadSecret(const QString& service, const QString& key) {
    QKeychain::ReadPasswordJob job(service);
    job.setKey(key);
    SecretRead read;
    read.status = Run(job);
    if (read.status == SecretStatus::Ok) read.value = job.textData();
    return read;
}

SecretStatus WriteSecret(const QString& service, const QString& key, const QString& value) {
    QKeychain::WritePasswordJob job(service);
    job.setKey(key);
    job.setTextData(value);
    return Run(job);
}

SecretStatus DeleteSecret(const QString& service, const QString& key) {
    QKeychain::DeletePasswordJob job(service);
    job.setKey(key);
    const SecretStatus status = Run(job);
    return status == SecretStatus::NotFound ? SecretStatus::Ok : status;
}
