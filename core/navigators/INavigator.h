#pragma once

#include "core/dispatch/ActionResult.h"
#include "core/dispatch/Actions.h"

class MachineDimensionsModel;

// A provider of command handlers. Each call builds a new table whose handlers are
// bound to this navigator, so the navigator must live as long as the table.
class INavigator {
public:
    virtual ~INavigator() = default;
    virtual CommandTable GetNavigator() = 0;

    // The scene's dimension model. A workflow navigator keeps it when it is of
    // its workflow's kind, and null otherwise; the handlers read it when they run.
    virtual void SetMachineDimensions(MachineDimensionsModel* model) { (void)model; }
};
