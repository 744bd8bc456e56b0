/*
 * Keeps secrets in the desktop's keychain through QtKeychain jobs and hands out the one store the
 * app uses. Each operation builds a job, connects the completion and only then starts it; the
 * finished signal turns the job's error code into the caller's answer. The keychain store's only
 * state is its service name.
 */
#include "platform/CredentialStore.h"

#include <qt6keychain/keychain.h>

#include "platform/Log.h"
#include "platform/StaticValue.h"

namespace platform {

namespace {

std::unique_ptr<CredentialStore>& installed() {
    static StaticValue<std::unique_ptr<CredentialStore>> value;
    return value.value;
}

template <class Job>
Job* MakeJob(const QString& service, const QString& key) {
    auto* job = new Job(service);
    // The job deletes itself after finished, so its pointer must not be kept beyond the
    // completion.
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

void Failed(const char* what, const QKeychain::Job& job) {
    // The error text names the service, never the secret.
    Log::warning(lcPlatform(), QStringLiteral("credential store: %1 failed: %2")
                                   .arg(QLatin1String(what), job.errorString()));
}

}  // namespace

CredentialStore& CredentialStore::instance() {
    // Checked on every call, so setInstance(nullptr) makes the next call build a fresh keychain
    // store.
    if (!installed())
        installed() = std::make_unique<KeychainCredentialStore>();
    return *installed();
}

void CredentialStore::setInstance(std::unique_ptr<CredentialStore> store) {
    // This destroys the previous store, so references taken from instance() before dangle.
    // Keychain jobs already started still answer, as their handlers capture only the completion.
    installed() = std::move(store);
}

KeychainCredentialStore::KeychainCredentialStore(QString service) : service_(std::move(service)) {}

void KeychainCredentialStore::Write(const QString& key, const QString& secret,
                                    std::function<void(bool)> done) {
    auto* job = MakeJob<QKeychain::WritePasswordJob>(service_, key);
    job->setTextData(secret);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [done = std::move(done)](QKeychain::Job* j) {
                         const bool ok = j->error() == QKeychain::NoError;
                         if (!ok)
                             Failed("write", *j);
                         if (done)
                             done(ok);
                     });
    job->start();
}

void KeychainCredentialStore::Read(const QString& key,
                                   std::function<void(std::optional<QString>)> done) {
    auto* job = MakeJob<QKeychain::ReadPasswordJob>(service_, key);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [done = std::move(done)](QKeychain::Job* j) {
                         std::optional<QString> secret;
                         // A missing entry is a normal answer and gives none without a log line;
                         // other errors also give none but are logged. The caller cannot tell the
                         // two apart.
                         if (j->error() == QKeychain::NoError)
                             secret = static_cast<QKeychain::ReadPasswordJob*>(j)->textData();
                         else if (j->error() != QKeychain::EntryNotFound)
                             Failed("read", *j);
                         if (done)
                             done(std::move(secret));
                     });
    job->start();
}

void KeychainCredentialStore::Remove(const QString& key, std::function<void(bool)> done) {
    auto* job = MakeJob<QKeychain::DeletePasswordJob>(service_, key);
    QObject::connect(
        job, &QKeychain::Job::finished, job, [done = std::move(done)](QKeychain::Job* j) {
            // An absent entry is already the wanted end state, so it counts as success.
            const bool ok =
                j->error() == QKeychain::NoError || j->error() == QKeychain::EntryNotFound;
            if (!ok)
                Failed("remove", *j);
            if (done)
                done(ok);
        });
    job->start();
}

}  // namespace platform
