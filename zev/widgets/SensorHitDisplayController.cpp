/*
 * Turns the sensor readings of both units into six texts and two dot positions while the panel is
 * enabled. SetEnabled makes and drops the subscriptions; each incoming reading then runs
 * OnXChanged, which refills that unit's values and emits one shared signal for all QML properties.
 */
#include "zev/widgets/SensorHitDisplayController.h"

#include <cmath>

#include "core/formats/ValueFormats.h"
#include "core/live/ScreenFilter.h"
#include "core/model/SensorData.h"
#include "units/SensorList.h"

using Calculators::ScreenFilter;
using namespace ViewControllers::Widgets;

namespace ZEV {

using ViewControllers::Widgets::Unit;

SensorHitDisplayController::SensorHitDisplayController(AppModel* model, QObject* parent)
    : QObject(parent), model_(model) {
    texts_.fill(SensorYFormat::NullValue);
    // Slots 2 and 5 hold the angles, which have their own placeholder.
    texts_[2] = texts_[5] = kNoAngle;
}

SensorHitDisplayController::~SensorHitDisplayController() {
    unsubscribe();
}

void SensorHitDisplayController::unsubscribe() {
    // The stored handles cut just these connections, leaving others to the same objects alone.
    for (const QMetaObject::Connection& c : connections_)
        disconnect(c);
    connections_.clear();
}

void SensorHitDisplayController::SetEnabled(bool enabled) {
    // Setting the same state again neither reconnects nor emits.
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    unsubscribe();
    if (enabled && model_) {
        // The unit is captured by value, so one handler serves both sensors.
        for (Unit unit : {Unit::M, Unit::S})
            connections_.append(connect(DataOf(*model_, unit), &SensorData::OnXChanged, this,
                                        [this, unit] { OnXChanged(unit); }));
        connections_.append(connect(&SensorList::events(), &SensorListEvents::OnSensorDisconnected,
                                    this, [this] { OnSensorDisconnected(); }));
    }
    emit enabledChanged();
}

void SensorHitDisplayController::OnXChanged(Unit unit) {
    const SensorData* data = DataOf(*model_, unit);
    // On a turned screen M's values go to the S texts and the other way round.
    const bool toS = (unit == Unit::S) != model_->ScreenFlipped;
    // Each unit fills three slots in the order Y, X, angle. M on a turned screen gives toS true,
    // so its values start at slot 3.
    const size_t base = toS ? 3 : 0;
    const bool metric = AppModel::IsMetric();
    texts_[base] = SensorYFormat::ToString(data->CurrentY(), metric);
    texts_[base + 1] = SensorYFormat::ToString(data->CurrentX(), metric);

    // The ±10 mm detector spans the hit area; a reading on or beyond its edge has no dot.
    const float y = data->CurrentYraw();
    const float x = data->CurrentXraw();
    const auto onDetector = [](float v) { return std::isfinite(v) && v > -10.0f && v < 10.0f; };
    // Unlike the texts, the dots stay with their unit on a turned screen.
    const size_t dot = unit == Unit::M ? 0 : 1;
    dotVisible_[dot] = onDetector(y) && onDetector(x);
    // Dividing by the 20 mm width gives fractions between -0.5 and 0.5. For x = 5 and y = 4, M's
    // dot lies at (0.25, -0.2) and S's at (-0.25, 0.2).
    if (dotVisible_[dot])
        dot_[dot] = unit == Unit::M ? QPointF(x / 20.0, -y / 20.0) : QPointF(-x / 20.0, y / 20.0);

    const bool angleShown =
        RoleActive(*model_, unit) && model_->UseInclinometer() &&
        (GuidesByInclinometer(*model_) || model_->activeView() == AppModel::ViewId::REVIEW);
    // The filter runs only when the angle is shown.
    texts_[base + 2] = angleShown ? AngleSensorFormat::ToString(
                                        ScreenFilter::ScreenFilterR(RotationQueue(unit)), metric)
                                  : kNoAngle;
    emit changed();
}

void SensorHitDisplayController::OnSensorDisconnected() {
    texts_.fill(SensorYFormat::NullValue);
    emit changed();
}

void SensorHitDisplayController::OnCloseButtonPress() {
    // Disabling comes first, so enabledChanged, if the panel was enabled, is emitted before the
    // button's signal.
    SetEnabled(false);
    emit openSensorDisplayButtonShown();
}

void SensorHitDisplayController::OnScreenFlip() {
    // This is a copy, so the picture's side changes only when this method is called.
    deviceMOnRight_ = model_->ScreenFlipped;
    emit changed();
}

}  // namespace ZEV
