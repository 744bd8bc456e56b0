#pragma once

#include <QString>
#include <memory>

namespace platform {

// Whether the device can reach a network. A platform that cannot tell counts as
// reachable: the request that follows fails on its own when it is not.
class NetworkReachability {
public:
    virtual ~NetworkReachability() = default;
    virtual bool IsReachable() const = 0;
    // The reachability's name, for log lines ("Online", "Disconnected", "Unknown").
    virtual QString Name() const = 0;

    // The app's: the desktop's network information unless one is installed. The statics
    // reset (between tests) returns to it.
    static NetworkReachability& instance();
    static void setInstance(std::unique_ptr<NetworkReachability> reachability);
};

// The desktop's network information (QNetworkInformation's default backend).
class SystemNetworkReachability : public NetworkReachability {
public:
    SystemNetworkReachability();
    bool IsReachable() const override;
    QString Name() const override;
};

// A reachability set by hand (tests, the walk harness).
class FixedNetworkReachability : public NetworkReachability {
public:
    explicit FixedNetworkReachability(bool reachable) : reachable_(reachable) {}
    bool IsReachable() const override { return reachable_; }
    QString Name() const override;
    void SetReachable(bool reachable) { reachable_ = reachable; }

private:
    bool reachable_;
};

}  // namespace platform
