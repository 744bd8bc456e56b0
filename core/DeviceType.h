#pragma once

#include <QString>
#include <array>

// The role of a measuring unit. There is one object per role and roles are
// compared by identity (address of the static object).
class DeviceType {
public:
    static const DeviceType UNKNOWN;
    static const DeviceType S;
    static const DeviceType M;
    static const DeviceType SM;
    static const DeviceType SR;

    // M, S, SM, SR in this order; UNKNOWN is not one of them.
    static const std::array<const DeviceType*, 4>& Values();

    // Drops every digit and '-' and returns the role of that name; UNKNOWN when
    // none ("-M-0123" gives M).
    static const DeviceType& GetTypeFromExtendedType(const QString& extendedType);

    const QString& Name() const { return name; }
    int Address() const { return address; }
    const QString& PrefsKey() const { return prefsKey; }
    QString ToString() const { return name; }

    DeviceType(const DeviceType&) = delete;
    DeviceType& operator=(const DeviceType&) = delete;

private:
    DeviceType(const char* name, int address, const char* idString, const char* prefsKey);

    QString name;
    int address;
    QString idString;
    QString prefsKey;
};
