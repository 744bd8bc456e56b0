/*
 * Splits the stored login in two: name and flag go as JSON into the preferences, the password into
 * the credential store, both under one key. Login and Logout change the object in memory and then
 * bring both stores in line. Read looks at the preferences alone, so a password kept in the
 * credential store has to be fetched separately.
 */
#include "storage/cloud/ApplicationUser.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "platform/CredentialStore.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "storage/cloud/Utilities.h"

namespace Tamrik::MobileApp::Core {

namespace StoredUser {

namespace {
QString Key() {
    return QString::fromLatin1(kKey);
}
}  // namespace

void Write(const ApplicationUser& user) {
    OrderedJsonObject record;
    record.Add(QStringLiteral("UserName"), user.UserName)
        .Add(QStringLiteral("PasswordHash"), QString())
        .Add(QStringLiteral("IsLogged"), user.IsLogged);
    platform::Preferences& prefs = platform::Preferences::instance();
    prefs.SetString(Key(), QString::fromUtf8(record.ToJson(false)));
    prefs.Save();
    // The record is already saved by now, so a failure here is only logged and leaves a name
    // without a stored password.
    platform::CredentialStore::instance().Write(Key(), user.PasswordHash, [](bool ok) {
        if (!ok)
            platform::Log::warning(lcCloud(),
                                   QStringLiteral("The cloud password could not be stored"));
    });
}

void Delete() {
    platform::Preferences& prefs = platform::Preferences::instance();
    if (prefs.HasKey(Key())) {
        prefs.DeleteKey(Key());
        prefs.Save();
    }
    // Runs even without a record, so a password left on its own goes too.
    platform::CredentialStore::instance().Remove(Key(), {});
}

std::optional<Record> Read() {
    platform::Preferences& prefs = platform::Preferences::instance();
    if (!prefs.HasKey(Key()))
        return std::nullopt;
    // Unparsable text yields an empty object, hence a record with an empty name and IsLogged false
    // rather than nullopt.
    const QJsonObject json = QJsonDocument::fromJson(prefs.GetString(Key()).toUtf8()).object();
    Record record;
    record.user.UserName = json.value(QStringLiteral("UserName")).toString();
    record.user.IsLogged = json.value(QStringLiteral("IsLogged")).toBool();
    const QString clear = json.value(QStringLiteral("PasswordHash")).toString();
    if (!clear.isEmpty()) {
        record.user.PasswordHash = clear;
        record.legacyPassword = true;
    }
    return record;
}

}  // namespace StoredUser

void ApplicationUser::Login(const QString& userName, const QString& userPassword) {
    UserName = userName;
    PasswordHash = userPassword;
    IsLogged = true;
    // Write reads the fields, so they must be set first.
    StoredUser::Write(*this);
}

void ApplicationUser::Logout() {
    UserName.clear();
    PasswordHash.clear();
    StoredUser::Delete();
}

}  // namespace Tamrik::MobileApp::Core
