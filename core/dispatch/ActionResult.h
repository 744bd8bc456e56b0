#pragma once

#include <QVariant>

#include "core/dispatch/Actions.h"

// What a handler hands on: the next command of the chain and its data.
struct ActionResult {
    Actions::ID actionID = Actions::ID::noAction;
    QVariant data;

    // Nothing follows.
    static const ActionResult VOID;
};
