#pragma once

#include <QString>

#include "core/model/AppModel.h"

namespace ViewControllers {

// An input view's descriptor as the keypad reads it: what may be typed, the
// limits and the unit shown.
struct NumpadScreen {
    static inline const QString NO_CUSTOM_UNIT = QStringLiteral("noCustomUnit");

    AppModel::ViewId id = AppModel::ViewId::UNDEFINED;
    bool allowNegative = true;
    bool allowDecimals = true;
    // A unit text shown instead of the unit system's; NO_CUSTOM_UNIT for none.
    QString customUnit = NO_CUSTOM_UNIT;
    // Entered in the unit system's small-value unit (mils) instead of its primary unit.
    bool DisplayMils = false;
    double MinValue = -9999;
    double MaxValue = 9999;
    // A machine distance: the limits are mm and follow the unit system.
    bool distanceInput = false;
};

}  // namespace ViewControllers
