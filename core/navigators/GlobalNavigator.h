#pragma once

#include <QVariant>

#include "core/dispatch/ActionResult.h"
#include "core/navigators/INavigator.h"

class DeviceType;

// The commands both workflows share. The workflow's own table is merged over this
// one. Every handler changes the running model and returns VOID; some dispatch
// further commands themselves, each of which runs to its end before the handler
// goes on.
class GlobalNavigator : public INavigator {
public:
    // A new table on every call; the handlers are static.
    CommandTable GetNavigator() override;

    static ActionResult ToggleAutoSave(const QVariant& data);
    static ActionResult toggleInclinometer(const QVariant& data);
    static ActionResult ToggleSettings(const QVariant& data);
    static ActionResult SetMM(const QVariant& data);
    static ActionResult SetInch(const QVariant& data);
    static ActionResult ToggleUnitDecimalLength(const QVariant& data);
    static ActionResult inputNextDimension(const QVariant& data);
    // data: an AppModel::ViewId, or nothing for the active view.
    static ActionResult SaveReturnView(const QVariant& data);
    static ActionResult RestoreReturnView(const QVariant& data);
    // data: an AppModel::ViewId; anything else changes neither view.
    static ActionResult changeView(const QVariant& data);
    // The horizontal workflow's step to the next view and the scene it needs.
    static ActionResult NextView(const QVariant& data);
    // data: the level as decimal text (or a whole number).
    static ActionResult SetTolerance(const QVariant& data);
    // data: the new point, a MeasurementPtr (or a Measurement, stored as a copy).
    static ActionResult RegisterMeasurement(const QVariant& data);
    static ActionResult TryNextMeasurement(const QVariant& data);
    // data: the key's text ("5", "clear", "back", "negate", "point").
    static ActionResult NumpadInput(const QVariant& data);
    static ActionResult OpenInfoUrl(const QVariant& data);
    // data: the name of a distance view ("FS2_F") or the view itself.
    static ActionResult ToNamedDistanceInput(const QVariant& data);
    static ActionResult ResetDistances(const QVariant& data);
    static ActionResult ReturnToReview(const QVariant& data);
    // data: "mm" or "inch".
    static ActionResult FirstActivation(const QVariant& data);
    // data: the advertised unit name.
    static ActionResult AddDiscoveredSensor(const QVariant& data);
    // data: the list index as decimal text (or a whole number).
    static ActionResult ToggleSensorIndex(const QVariant& data);
    static ActionResult StopSampling(const QVariant& data);
    static ActionResult StartSampling(const QVariant& data);
    static ActionResult StartDiscovery(const QVariant& data);
    static ActionResult CancelDiscovery(const QVariant& data);
    // data: "LowBatteryPopup" or "dismissLoosenessPopup".
    static ActionResult DismissPopup(const QVariant& data);

    // Discovery is starting or under way.
    static bool InDiscovery();
    static const DeviceType& GetDeviceTypeFromDeviceName(const QString& deviceName);
};
