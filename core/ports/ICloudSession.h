#pragma once

// Whether the cloud session holds a logged-in user. Screens read it to offer what only
// a logged-in user can do (sync, upload).
class ICloudSession {
public:
    virtual ~ICloudSession() = default;
    virtual bool IsUserLogged() const = 0;
};
