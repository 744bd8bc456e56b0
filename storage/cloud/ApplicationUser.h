#pragma once

#include <QString>
#include <optional>

namespace Tamrik::MobileApp::Core {

struct IdentityUser {
    // As the login popup forms it: "DOMAIN\name", or "".
    QString UserName;
    // The password itself (the name is the service's); kept in memory only, and in the
    // platform's credential store.
    QString PasswordHash;
};

// The cloud user the app holds, with the outcome of its last login.
struct ApplicationUser : IdentityUser {
    bool IsLogged = false;

    // Takes name and password, counts as logged in and stores the record.
    void Login(const QString& userName, const QString& userPassword);
    // Forgets name and password (IsLogged stays) and deletes the stored record.
    void Logout();
};

// The stored user: the preference "app_user" holds a JSON object of "UserName",
// "PasswordHash" (always "") and "IsLogged"; the password lies in the credential store
// under the same name. Writes are followed by a save of the preferences.
namespace StoredUser {

inline constexpr const char* kKey = "app_user";

void Write(const ApplicationUser& user);
// Deletes the record and the stored password.
void Delete();

// The record as read: name and flag, and the password when an earlier version left
// it in the clear (then legacyPassword is set).
struct Record {
    ApplicationUser user;
    bool legacyPassword = false;
};
std::optional<Record> Read();

}  // namespace StoredUser

}  // namespace Tamrik::MobileApp::Core
