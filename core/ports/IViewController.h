#pragma once

#include "core/model/AppModel.h"
#include "core/ports/IAppScreen.h"

class IInputScreen;

// A workflow's view registry: one screen descriptor per view id.
class IViewController {
public:
    virtual ~IViewController() = default;
    virtual IAppScreen* GetScreen(AppModel::ViewId viewID) = 0;
    virtual IAppScreen* GetActive() = 0;
    virtual IAppScreen* GetPrevious() = 0;
    virtual void changeToView(AppModel::ViewId view) = 0;
    // The active view's descriptor when it is an input screen; null otherwise.
    virtual IInputScreen* GetActiveInputScreen() { return nullptr; }
};
