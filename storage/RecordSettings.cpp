/*
 * Fills in only the fields that do not depend on the machine being measured; the caller adds
 * units, distances and results to the returned values.
 */
#include "storage/RecordSettings.h"

#include "calc/Tolerance.h"
#include "core/config/BuildConfiguration.h"
#include "core/config/ResourceManager.h"
#include "core/dispatch/Context.h"
#include "core/formats/ValueFormats.h"
#include "core/model/AppModel.h"

MeasurementRecord::Values CurrentRecordSettings() {
    MeasurementRecord::Values v;
    v.date = QDateTime::currentDateTime();
    const auto configuration = ResourceManager().GetOrLoadBuildConfiguration();
    v.appName = configuration->ProductName();
    v.version = configuration->Version;
    v.isMetric = AppModel::IsMetric();
    const AppModel* model = Context::GetModel();
    // Without a model the level falls back to 1, so the three tolerance texts are still looked up.
    const int level = model ? model->ToleranceLevel() : 1;
    v.angleTol = Tolerance::getAngleTol(level, v.isMetric);
    v.offsetTol = Tolerance::getOffsetTol(level, v.isMetric);
    v.rpm = Tolerance::getRpmTol(level, v.isMetric);
    v.perMetricDistance = AngleErrorFormat::AnglePerMetricDistance();
    v.perImperialDistance = AngleErrorFormat::AnglePerImperialDistance();
    // Reads as false without a model, the same as the field's default.
    v.customCouplingDiameter = model && model->CustomCouplingDiameter();
    return v;
}
