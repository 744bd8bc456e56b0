/*
 * Picks the view that follows a given one in the vertical workflow, from START through the typed
 * values, tolerance, review and dial views to the result, shims and alignment. Setting the active
 * view is left to the caller. Asking can clear a flag in the model, so a second call for the same
 * step may answer differently.
 */
#include "core/navigators/diz/DizViewStateNavigator.h"

#include "core/navigators/Navigation.h"

using ViewId = AppModel::ViewId;

ViewId DizViewStateNavigator::GetNextView(ViewId activeView) {
    AppModel& model = Navigation::Model();
    // A single edited value goes back to START instead of on through the sequence.
    const auto unlessReturning = [&model](ViewId next) {
        if (!model.returningFromNumpad)
            return next;
        // Holds for one step: with the flag set S2_M leads to START, and the next time S2_M leads
        // to C2_M.
        model.returningFromNumpad = false;
        return ViewId::START;
    };
    switch (activeView) {
        case ViewId::START:
            return ViewId::S2_M;
        case ViewId::S2_M:
            return unlessReturning(ViewId::C2_M);
        case ViewId::C2_M:
            return unlessReturning(ViewId::MOTOR_DIAMETER);
        case ViewId::MOTOR_DIAMETER:
            return unlessReturning(ViewId::BOLTS);
        case ViewId::BOLTS:
            return unlessReturning(ViewId::TOLERANCE);
        case ViewId::TOLERANCE:
            return ViewId::REVIEW;
        case ViewId::REVIEW:
            return ViewId::DIALS9_OCLOCK;
        case ViewId::DIALS9_OCLOCK:
            return ViewId::DIALS12_OCLOCK;
        case ViewId::DIALS12_OCLOCK:
            return ViewId::DIALS3_OCLOCK;
        case ViewId::DIALS3_OCLOCK:
            return ViewId::RESULT;
        case ViewId::RESULT:
            return ViewId::SHIMS;
        case ViewId::SHIMS:
            return ViewId::ALIGNMENT;
        // ALIGNMENT, the end of the sequence, comes here as well.
        default:
            return ViewId::START;
    }
}
