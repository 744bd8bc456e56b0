#pragma once

#include "core/model/AppModel.h"

// The view sequence of the vertical workflow. Editing a single value (the model's
// returningFromNumpad) always ends on START.
class DizViewStateNavigator {
public:
    // The view after activeView; clears returningFromNumpad when it uses it.
    static AppModel::ViewId GetNextView(AppModel::ViewId activeView);
};
