#pragma once

#include <QList>
#include <QObject>

#include "core/sensors/ISensor.h"
#include "core/sensors/SensorConfiguration.h"

// The connection events of the unit registry.
class SensorListEvents : public QObject {
    Q_OBJECT
signals:
    // The plug-in reported the unit's socket connected.
    void OnSensorConnected(const SensorPtr& sensor);
    // The plug-in reported the unit disconnected; raised before it leaves the list.
    void OnSensorDisconnected(const SensorPtr& sensor);
};

// The registry of discovered units: queries over the model's list of discovered
// units (AppModel.DiscoveredSensors) and the updates the plug-in's connection notices
// cause. An active unit is SELECTED and CONNECTED. Without a model every query is
// empty and every update does nothing.
class SensorList {
public:
    static SensorListEvents& events();

    static SensorPtrList GetVisibleList();
    static SensorPtrList GetCurrentSelected();
    static SensorPtrList GetCurrentActive();
    static QList<const DeviceType*> GetCurrentSelectedDevices();
    static QList<const DeviceType*> GetCurrentActiveDevices();
    static const SensorConfiguration& GetCurrentSensorConfiguration();
    // Found or bonded units that are the remembered choices of the user.
    static SensorPtrList GetFoundFavourites();
    static bool TryGetSensorFromIndex(int index, SensorPtr& sensor);
    // The first active unit of the role, or none.
    static SensorPtr GetSensorFromDeviceType(const DeviceType& type);

    static void SetSensorConnection(int socket);
    static void SetSensorConnectionFailed(int socket);
    // A chosen unit that disconnects has lost its link: it leaves the list and a
    // discovery looks for it again. A unit the user let go stays listed as found.
    static void SetSensorDisconnected(const QString& deviceName);
    static void HandleMetaTeds(const QString& address, const QString& metaTeds);
    static void SetBondedDevices(const QString& parsedValue);
    // Gives the unit of that name the hardware address discovery reported, unless it
    // has one already, and then publishes the list again.
    static void SetHardwareAddress(const QString& name, const QString& hardwareAddress);

    // A copy of the list becomes the model's list of discovered units (its event
    // fires).
    static void Republish(const SensorPtrList& sensors);
};
