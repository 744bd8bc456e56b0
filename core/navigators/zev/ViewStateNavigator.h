#pragma once

#include "core/model/AppModel.h"

// The view sequence of the horizontal workflow: the distances, tolerance, review,
// the clock positions, result, shims and live alignment, and the side sequences of
// the target values, feet lock and extra foot pairs.
class ViewStateNavigator {
public:
    // The view after activeView, from the running model's flags. Logs "Get Next View.
    // Current View: <name>". Clears the one-shot return flags it uses and asks the
    // screens for the side effects of a few steps (the sampling screen forgets its
    // multipoint readings when REVIEW is left; the live-alignment screen shows the
    // extra foot pairs or goes back to the two-pair machine).
    static AppModel::ViewId GetNextView(AppModel::ViewId activeView);
};
