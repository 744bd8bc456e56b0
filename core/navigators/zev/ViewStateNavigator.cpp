/*
 * Chooses the view that follows the active one in the horizontal workflow: a mostly fixed
 * sequence, with detours decided by flags in the AppModel that tell where a distance entry was
 * started. Most of these flags are cleared once they have decided, so the next view should be
 * asked for once per step. Some steps also act on the workflow screens before they answer. Setting
 * the active view is left to the caller.
 */
#include "core/navigators/zev/ViewStateNavigator.h"

#include <QMetaEnum>

#include "core/navigators/Navigation.h"
#include "platform/Log.h"

using ViewId = AppModel::ViewId;

namespace {

// The machine model of two foot pairs on the live-alignment screen.
constexpr int kTwoFootPairMachine = 3;

QString nameOf(ViewId view) {
    // valueToKey gives null for a number the enum does not name; the number itself is then logged.
    const char* key = QMetaEnum::fromType<ViewId>().valueToKey(static_cast<int>(view));
    return key ? QString::fromLatin1(key) : QString::number(static_cast<int>(view));
}

bool isMultipointOrSweep(const AppModel& model) {
    const MethodPtr method = model.MeasurementMethod();
    if (!method)
        return false;
    const int type = static_cast<int>(method->Type);
    // Tests a range of enum numbers, so it depends on their order: a method type inserted between
    // these two would count as well.
    return type >= static_cast<int>(MeasurementMethod::MethodType::MULTIPOINT) &&
           type <= static_cast<int>(MeasurementMethod::MethodType::SWEEPXPRESS);
}

// A single distance edited from the review or configuration screen is done.
ViewId editExit(AppModel& model) {
    // Both flags are used up, or the next pass through the distance views would again be taken for
    // a single edit. The second one decides between START and CONFIGURATION.
    model.returningFromNumpad = false;
    if (model.returningToStartAtCancelWhenInNumpadInput) {
        model.returningToStartAtCancelWhenInNumpadInput = false;
        return ViewId::START;
    }
    return ViewId::CONFIGURATION;
}

// The extra foot-pair entry was left: back to the machine of two foot pairs.
ViewId extraFeetCancel(AppModel& model) {
    model.returningFromNumpad = false;
    Navigation::WorkflowScreens().ShowMachineModel(kTwoFootPairMachine);
    // Keeps the model in step with the machine shown. With 2, leaving SHIMS no longer opens the
    // multiple-feet result, which needs at least 3.
    model.MultiFeetAmount = 2;
    // Left set, they would send a later distance edit back to a screen it did not come from.
    model.returnToAlignementFromNumpad = false;
    model.returnToShimsFromNumpad = false;
    return ViewId::ALIGNMENT;
}

// The last extra foot-pair distance was entered.
ViewId extraFeetEnd(AppModel& model) {
    if (model.returnToAlignementFromNumpad) {
        model.returnToAlignementFromNumpad = false;
        Navigation::WorkflowScreens().OpenMultipleFeetResult();
        return ViewId::ALIGNMENT;
    }
    // The result is not opened on the way back to SHIMS; the later step from SHIMS to ALIGNMENT
    // does that when there are 3 or more foot pairs.
    if (model.returnToShimsFromNumpad) {
        model.returnToShimsFromNumpad = false;
        return ViewId::SHIMS;
    }
    Navigation::WorkflowScreens().OpenMultipleFeetResult();
    return ViewId::ALIGNMENT;
}

// The order of the tests sets the priority: a trip from alignment or shims comes first, then a
// single edit, then a running configuration. Only a plain pass through the sequence reaches
// TOLERANCE.
ViewId afterF2F(AppModel& model) {
    if (model.returnToAlignementFromNumpad) {
        model.returnToAlignementFromNumpad = false;
        return ViewId::ALIGNMENT;
    }
    if (model.returnToShimsFromNumpad) {
        model.returnToShimsFromNumpad = false;
        return ViewId::SHIMS;
    }
    if (model.returningFromNumpad)
        return editExit(model);
    if (model.ConfigurationGoingOn)
        return ViewId::CONFIGURATION;
    model.returningFromNumpad = false;
    // Reset so that a leftover cannot send a later single edit to START instead of CONFIGURATION.
    model.returningToStartAtCancelWhenInNumpadInput = false;
    return ViewId::TOLERANCE;
}

ViewId afterFs2F(AppModel& model) {
    // The feet-lock trip decides, not the saved return view: that one may be left
    // over from an earlier trip when the distance is edited from elsewhere.
    if (model.feetLockView == ViewId::FEET_LOCK_SHIMS ||
        model.feetLockView == ViewId::FEET_LOCK_ADJUST)
        return model.feetLockView;
    // Used up here, whereas feetLockView is only read and gives the same answer until it is
    // changed elsewhere.
    if (model.returningToTargetFeetFromNumpad) {
        model.returningToTargetFeetFromNumpad = false;
        return ViewId::TV_FEET;
    }
    return ViewId::CONFIGURATION;
}

// MultiFeet1 to MultiFeet5: the entries run up to MultiFeet(n-1) for n foot pairs.
ViewId afterMultiFeet(AppModel& model, ViewId view) {
    // On these views the flag means that the entry was given up, not that a single value was
    // edited, so editExit is not used.
    if (model.returningFromNumpad)
        return extraFeetCancel(model);
    // With 3 foot pairs the entries are MultiFeet1 and MultiFeet2, then the end. With 5 they run
    // on through MultiFeet3 and MultiFeet4, which ends in the default case.
    switch (view) {
        case ViewId::MultiFeet1:
            return ViewId::MultiFeet2;
        case ViewId::MultiFeet2:
            return model.MultiFeetAmount <= 3 ? extraFeetEnd(model) : ViewId::MultiFeet3;
        case ViewId::MultiFeet3:
            return model.MultiFeetAmount <= 4 ? extraFeetEnd(model) : ViewId::MultiFeet4;
        default:
            return extraFeetEnd(model);
    }
}

}  // namespace

ViewId ViewStateNavigator::GetNextView(ViewId activeView) {
    AppModel& model = Navigation::Model();
    platform::Log::info(lcCore(),
                        QStringLiteral("Get Next View. Current View: ") + nameOf(activeView));
    switch (activeView) {
        case ViewId::START:
            return ViewId::S2_M;
        case ViewId::S2_M:
            if (model.returningFromNumpad)
                return editExit(model);
            // A spacer shaft replaces one distance by two: S2_M, SS, SS2M, M2_F instead of S2_M,
            // C2_M, M2_F.
            return model.SpacerShaft() ? ViewId::SS : ViewId::C2_M;
        case ViewId::SS:
            return model.returningFromNumpad ? editExit(model) : ViewId::SS2M;
        case ViewId::SS2M:
        case ViewId::C2_M:
            return model.returningFromNumpad ? editExit(model) : ViewId::M2_F;
        case ViewId::M2_F:
            return model.returningFromNumpad ? editExit(model) : ViewId::F2_F;
        case ViewId::F2_F:
            return afterF2F(model);
        case ViewId::TOLERANCE:
            return model.ConfigurationGoingOn ? ViewId::CONFIGURATION : ViewId::REVIEW;
        case ViewId::REVIEW:
            // Leaving the review starts a new round of measuring, so the index and the sampling
            // screen's multipoint readings are both put back.
            model.multiPointIndex = 0;
            Navigation::WorkflowScreens().ClearMultiPointMeasurements();
            return ViewId::DIALS9_OCLOCK;
        case ViewId::DIALS9_OCLOCK:
            // Multipoint and sweep methods skip the 12 and 3 o'clock views. With no method chosen,
            // all three dial views are passed.
            return isMultipointOrSweep(model) ? ViewId::RESULT : ViewId::DIALS12_OCLOCK;
        case ViewId::DIALS12_OCLOCK:
            return ViewId::DIALS3_OCLOCK;
        case ViewId::DIALS3_OCLOCK:
            return ViewId::RESULT;
        case ViewId::RESULT:
            return ViewId::SHIMS;
        case ViewId::SHIMS:
            if (model.MultiFeetAmount >= 3)
                Navigation::WorkflowScreens().OpenMultipleFeetResult();
            return ViewId::ALIGNMENT;
        case ViewId::FS2_FS:
            return ViewId::FS2_F;
        case ViewId::FS2_F:
            return afterFs2F(model);
        // Target values are edited one at a time, so the coupling targets lead back to their own
        // view and the feet targets below to theirs, whatever the numpad flags say.
        case ViewId::TOVA:
        case ViewId::TOVO:
        case ViewId::TOHA:
        case ViewId::TOHO:
            return ViewId::TV_COUPLING;
        case ViewId::TOVF1_M:
        case ViewId::TOVF2_M:
        case ViewId::TOVF1_S:
        case ViewId::TOVF2_S:
        case ViewId::TOHF1_M:
        case ViewId::TOHF2_M:
        case ViewId::TOHF1_S:
        case ViewId::TOHF2_S:
            return ViewId::TV_FEET;
        case ViewId::MultiFeet1:
        case ViewId::MultiFeet2:
        case ViewId::MultiFeet3:
        case ViewId::MultiFeet4:
        case ViewId::MultiFeet5:
            return afterMultiFeet(model, activeView);
        // ALIGNMENT, the last view of the sequence, has no case of its own and starts over from
        // here.
        default:
            return ViewId::START;
    }
}
