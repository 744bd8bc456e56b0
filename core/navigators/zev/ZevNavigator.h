#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/ActionResult.h"
#include "core/model/AppModel.h"
#include "core/navigators/INavigator.h"
#include "core/ports/IGUIScenes.h"

class IInputScreen;

// The commands of the horizontal workflow: storing typed values, scene changes with
// their remembered return scenes, the target-value, feet-lock, report and
// configuration side trips and re-measuring. Its table also holds the soft-foot
// commands, and the dispatcher merges it over the shared one.
class ZevNavigator : public INavigator {
public:
    ZevNavigator();

    CommandTable GetNavigator() override;
    // Keeps the model when it is the horizontal kind.
    void SetMachineDimensions(MachineDimensionsModel* model) override;

    // Typed text as a number: any number style, invariant culture; 0 when it does not
    // parse.
    static float InputToFloat(const QString& text);
    // A typed number in mm: from mils when the unit system is imperial and the screen
    // enters mils, else from the unit system's distance unit.
    static float Convert(float value, const IInputScreen& screen);
    // The value to store for a typed text on that screen, as both confirmations take
    // it: the number rounded to 2 decimals (ties to even), the coupling angle targets
    // rescaled in imperial, every other value converted to mm.
    static float EnteredValue(const QString& text, const IInputScreen& screen);

    ActionResult ConfirmNumpad(const QVariant& data);
    ActionResult ConfirmNumpadAndReturn(const QVariant& data);
    ActionResult ToggleFootLock(const QVariant& data);
    ActionResult NavigateToTargetValuesCoupling(const QVariant& data);
    ActionResult NavigateToTargetValuesFeet(const QVariant& data);
    ActionResult TargetValuesConfirm(const QVariant& data);
    ActionResult TargetValuesAbort(const QVariant& data);
    ActionResult Remeasure(const QVariant& data);
    ActionResult InitApplication(const QVariant& data);
    ActionResult NavigateToTargetValues(const QVariant& data);
    ActionResult NavigateToFeetLockAdjust(const QVariant& data);
    ActionResult NavigateToFeetLockShims(const QVariant& data);
    ActionResult Resample(const QVariant& data);
    ActionResult FeetLockExit(const QVariant& data);
    ActionResult UnlockAllFeet(const QVariant& data);
    ActionResult GoToScene(const QVariant& data);
    ActionResult DiscardSamples(const QVariant& data);
    ActionResult NavigateToPdfCreator(const QVariant& data);
    ActionResult NavigateFromPdfCreator(const QVariant& data);
    ActionResult GoToConfiguration(const QVariant& data);
    ActionResult GoToMachineList(const QVariant& data);

    // Further tables appended to this one (the soft-foot commands).
    std::vector<std::shared_ptr<INavigator>> navigators;

private:
    // Stores the typed value through the active input screen; emptyIsNaN: an empty
    // text stores NaN instead of 0.
    ActionResult confirm(Actions::ID command, bool emptyIsNaN);
    // GoToScene without a dispatch; no scene is only logged (with the data given).
    void goToScene(const ScenePtr& scene, const QVariant& data = {});
    void navigateToFeetLock(IGUIScenes::Scene scene, AppModel::ViewId feetLockView,
                            AppModel::ViewId returnView);
    // The kind of target values goes back to UNDEFINED when all values of that kind
    // are unset.
    void resetTargetKindWhenUnset(TargetValuesType kind);
    void leaveTargetValues();
    // The dimension, NaN without a dimension model.
    float dimension(float (ZevMachineDimensionsModel::*getter)() const) const;
    bool distanceMissing() const;

    QPointer<ZevMachineDimensionsModel> machineDimensions;
};
