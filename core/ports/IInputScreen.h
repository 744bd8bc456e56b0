#pragma once

#include "core/model/AppModel.h"

// An input view's screen descriptor as the numpad's confirmation sees it. The
// workflow's input screen descriptors implement it, and the view registry hands
// out the active one (IViewController::GetActiveInputScreen).
class IInputScreen {
public:
    virtual ~IInputScreen() = default;

    // The view the descriptor belongs to.
    virtual AppModel::ViewId InputViewId() const = 0;
    // The value is typed in the unit system's small-value unit (mils in imperial)
    // instead of its distance unit.
    virtual bool EntersMils() const = 0;
    // Stores the confirmed value (mm, or a slope for the angle targets).
    virtual void StoreInModel(float value) = 0;
};
