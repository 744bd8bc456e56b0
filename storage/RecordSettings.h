#pragma once

#include "storage/MeasurementRecord.h"

// What every record takes from the running app at the time of writing: the clock, the
// product's name and version, the unit system, the tolerance texts of the current
// level and the angle reference distance. The rest stays at its "none" value.
MeasurementRecord::Values CurrentRecordSettings();
