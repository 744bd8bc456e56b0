#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

// The platform's protected store for secrets (encrypted, readable by this app alone).
// Every call answers later, on the main thread, through its completion; a store that
// cannot be reached answers with a failure and a log line, never by keeping the secret
// anywhere else.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    // ok false when the secret could not be kept.
    virtual void Write(const QString& key, const QString& secret,
                       std::function<void(bool ok)> done) = 0;
    // none when nothing is stored under key or the store cannot be read.
    virtual void Read(const QString& key,
                      std::function<void(std::optional<QString> secret)> done) = 0;
    // ok true also when nothing was stored.
    virtual void Remove(const QString& key, std::function<void(bool ok)> done) = 0;

    // The app's store: the desktop's secret service unless one is installed. The statics
    // reset (between tests) returns to it.
    static CredentialStore& instance();
    static void setInstance(std::unique_ptr<CredentialStore> store);
};

// The desktop's secret service (through QtKeychain, without its insecure fallback), the
// entries under one service name.
class KeychainCredentialStore : public CredentialStore {
public:
    explicit KeychainCredentialStore(QString service = QStringLiteral("ShaftAlign"));
    void Write(const QString& key, const QString& secret,
               std::function<void(bool ok)> done) override;
    void Read(const QString& key, std::function<void(std::optional<QString> secret)> done) override;
    void Remove(const QString& key, std::function<void(bool ok)> done) override;

private:
    QString service_;
};

}  // namespace platform
