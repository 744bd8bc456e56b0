#pragma once

#include <QString>
#include <array>

// The role of a measuring unit: S on the stationary machine, M on the movable one
// (SM and SR for the paired units of the other product line). There is one object
// per role; roles are compared by identity.
class DeviceType {
public:
    static const DeviceType UNKNOWN;
    static const DeviceType S;
    static const DeviceType M;
    static const DeviceType SM;
    static const DeviceType SR;

    // M, S, SM, SR in this order (UNKNOWN is not a value).
    static const std::array<const DeviceType*, 4>& Values();

    DeviceType(const DeviceType&) = delete;
    DeviceType& operator=(const DeviceType&) = delete;

    QString Name() const { return QString::fromLatin1(name); }
    int Address() const { return address; }
    QString IdString() const { return QString::fromLatin1(idString); }
    QString PrefsKey() const { return QString::fromLatin1(prefsKey); }
    QString ToString() const { return Name(); }

    friend bool operator==(const DeviceType& a, const DeviceType& b) { return &a == &b; }

    // The role whose name is what is left of the text without digits and "-"
    // ("-M-0123" gives M); UNKNOWN when none.
    static const DeviceType& GetTypeFromExtendedType(const QString& extendedType);

    // The role by advertised unit name: "QX-BT" units by their first digit, "QX-Vy",
    // "QX-K4", other "QX-" and "TOLV-" units by their letters; UNKNOWN otherwise.
    static const DeviceType& GetTypeFromDeviceName(const QString& deviceName);

private:
    constexpr DeviceType(const char* name, int address, const char* idString, const char* prefsKey)
        : name(name), address(address), idString(idString), prefsKey(prefsKey) {}

    const char* name;
    int address;
    const char* idString;
    const char* prefsKey;
};
