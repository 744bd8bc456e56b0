/*
 * Compares each new rotation of the M unit with the guide angles of the points up to the current
 * one and keeps the model's busy flag in step. Init creates the single watcher and connects it to
 * the sensor; from then on each reading runs through Calculate, BusyAngle and isBusyAngle.
 */
#include "core/live/BusyAngleCalculator.h"

#include <cmath>
#include <memory>

#include "calc/Measurement.h"
#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"
#include "core/model/SensorData.h"
#include "core/ports/IGUIScenes.h"
#include "platform/StaticValue.h"

namespace {

std::unique_ptr<BusyAngleCalculator>& holder() {
    static platform::StaticValue<std::unique_ptr<BusyAngleCalculator>> instance;
    return instance.value;
}

// The active scene is the horizontal live-alignment scene, as the running
// orchestrator tells (never without one).
bool liveAlignmentScene(const AppModel& model) {
    const IGUIScenes* scenes = Context::GetGUIScenes();
    const ScenePtr scene = model.activeScene();
    return scenes && scene && scenes->IsSceneOf(*scene, IGUIScenes::Scene::Alignment);
}

// The angle folded into 0 up to 360 degrees, whatever its sign and size.
double fold(double degrees) {
    const double r = std::fmod(degrees, 360.0);
    return r < 0.0 ? r + 360.0 : r;
}

}  // namespace

void BusyAngleCalculator::Init() {
    AppModel* model = Context::GetModel();
    // Without a model nothing is created, so a later call can still succeed.
    if (holder() || !model)
        return;
    holder().reset(new BusyAngleCalculator);
    BusyAngleCalculator* watcher = holder().get();
    connect(model->SensorDataM(), &SensorData::OnRChanged, watcher,
            [watcher](float r) { watcher->Calculate(r); });
}

BusyAngleCalculator* BusyAngleCalculator::instance() {
    return holder().get();
}

void BusyAngleCalculator::Calculate(float r) {
    AppModel* model = Context::GetModel();
    if (!model)
        return;
    const bool busy = BusyAngle(r);
    // The model is written to just when the judgement flips, not on every reading.
    if (busy != model->CurrentAngleBusy())
        model->SetCurrentAngleBusy(busy);
}

bool BusyAngleCalculator::BusyAngle(float rot) {
    const AppModel* model = Context::GetModel();
    if (!model)
        return false;
    const int last = model->CurrentMeasurementPointIndex();
    for (int p = 0; p <= last; ++p) {
        if (isBusyAngle(rot, p))
            return true;
    }
    return false;
}

bool BusyAngleCalculator::isBusyAngle(float rot, int measPoint) {
    const AppModel* model = Context::GetModel();
    if (!model)
        return false;
    const MethodPtr method = model->MeasurementMethod();
    if (!method || !method->UseInclinometersForGuiding)
        return false;
    // With the inclinometer off, the live alignment scene is never busy, while other scenes are
    // still judged.
    if (!model->UseInclinometer() && liveAlignmentScene(*model))
        return false;
    const float guide = Measurement::GetGuideAngle(measPoint);
    if (std::isnan(guide) || std::isnan(rot))
        return false;
    // The shorter way round the circle counts: 350 against a guide of 10 differs by 340, which
    // becomes 20 and is busy. Exactly 30 degrees is already free.
    double d = std::fabs(fold(rot) - fold(guide));
    if (d > 180.0)
        d = 360.0 - d;
    return d < BusyDistanceDegrees;
}
