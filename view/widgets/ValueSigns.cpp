/*
 * Turns the filtered sensor readings into the texts of the readout boxes. Start() ties signals of
 * the model, the sensor data and the registry to the update methods, which check whether a reading
 * may be shown, subtract an offset while sampling, format the result and store it through set().
 * texts_ is kept by real unit and matched to the box in shown(), so a screen flip needs no new
 * values. What a change of view means for the boxes is left to the subclass's EvalActiveView().
 */
#include "view/widgets/ValueSigns.h"

#include <cmath>

#include "calc/Measurement.h"
#include "core/config/BuildConfiguration.h"
#include "core/config/ResourceManager.h"
#include "core/formats/ValueFormats.h"
#include "core/live/ScreenFilter.h"
#include "core/model/SensorData.h"
#include "core/sensors/DeviceGeneration.h"
#include "units/SensorList.h"
#include "view/widgets/WidgetScenes.h"

using Calculators::ScreenFilter;
using ViewId = AppModel::ViewId;
using namespace ViewControllers::Widgets;

namespace {

// The sampling screen shows readings relative to the first point once a point is under
// way.
bool relativeToFirstPoint(AppModel& model) {
    const ScenePtr scene = model.activeScene();
    // An index of 0 or more, or a point already sampled, counts as under way; on other scenes the
    // readings stay absolute.
    return scene && LiveWidgetScenes::IsSample(scene.get()) && scene->IsReady() &&
           (model.CurrentMeasurementPointIndex() >= 0 || model.mpPointSampled());
}

const MeasurementPtr firstPoint(const AppModel& model) {
    const MeasurementPointList points = model.MeasurementPoints();
    return points.isEmpty() ? nullptr : points.first();
}

bool verticalProduct() {
    ResourceManager resources;
    // Leaving out the first letter matches both Vertical and vertical.
    return resources.GetOrLoadBuildConfiguration()->ProductName().contains(u"ertical");
}

}  // namespace

namespace ViewControllers::Widgets {

ValueSigns::ValueSigns(AppModel* model, bool withX, QObject* parent)
    : QObject(parent), model_(model), withX_(withX) {
    for (auto& axis : texts_)
        axis.fill(SensorYFormat::NullValue);
}

// EvalActiveView() is pure virtual here, so this must not be called from the constructor. A second
// call would connect the lambdas again and run each update twice.
void ValueSigns::Start() {
    AppModel* m = model_;
    connect(m, &AppModel::OnActiveViewChanged, this,
            [this](AppModel::ViewId view) { EvalActiveView(view); });
    connect(m, &AppModel::OnSceneChanged, this, [this] { EvalActiveView(model_->activeView()); });
    for (Unit unit : {Unit::M, Unit::S}) {
        SensorData* data = DataOf(*m, unit);
        connect(data, &SensorData::OnYChanged, this, [this, unit] { UpdateY(unit); });
        if (withX_)
            connect(data, &SensorData::OnXChanged, this, [this, unit] { UpdateX(unit); });
        connect(data, &SensorData::OnRChanged, this, [this, unit] { UpdateR(unit); });
        // While sampling, the angle text has this offset subtracted, so a new offset changes it
        // without a new angle.
        connect(data, &SensorData::OnOffsetChanged, this, [this, unit] { UpdateR(unit); });
    }
    if (withX_)
        connect(m, &AppModel::OnUseInclinometerChanged, this,
                [this](bool active) { OnUseInclinometerChanged(!active); });
    connect(m, &AppModel::OnUnitSystemChanged, this, [this] {
        for (Unit unit : {Unit::M, Unit::S}) {
            UpdateY(unit);
            if (withX_)
                UpdateX(unit);
        }
    });
    for (Unit unit : {Unit::M, Unit::S}) {
        // A lost beam must blank the position at once, without waiting for another sensor value.
        // The update methods read the hit from the model themselves.
        auto onHit = [this, unit] {
            UpdateY(unit);
            if (withX_)
                UpdateX(unit);
            UpdateR(unit);
        };
        if (unit == Unit::M)
            connect(m, &AppModel::OnLaserHitM, this, onHit);
        else
            connect(m, &AppModel::OnLaserHitS, this, onHit);
    }
    connect(&SensorList::events(), &SensorListEvents::OnSensorDisconnected, this,
            [this] { OnSensorDisconnected(); });
    // Signals tell of later changes; the view already active is evaluated here.
    EvalActiveView(m->activeView());
}

QString ValueSigns::shown(Axis axis, Unit box) const {
    // On a turned screen the M boxes stand where S is.
    const bool swap = model_->ScreenFlipped;
    const Unit unit = swap ? (box == Unit::M ? Unit::S : Unit::M) : box;
    return texts_[size_t(axis)][size_t(unit)];
}

QString ValueSigns::labelM() const {
    return model_->ScreenFlipped ? QStringLiteral("S") : QStringLiteral("M");
}

QString ValueSigns::labelS() const {
    return model_->ScreenFlipped ? QStringLiteral("M") : QStringLiteral("S");
}

void ValueSigns::set(Axis axis, Unit unit, const QString& text) {
    QString& slot = texts_[size_t(axis)][size_t(unit)];
    // changed() notifies every property but withX, so an unchanged text must not set off a re-read
    // of them all.
    if (slot == text)
        return;
    slot = text;
    emit changed();
}

void ValueSigns::setBoxesVisible(bool visible) {
    if (boxesVisible_ == visible)
        return;
    boxesVisible_ = visible;
    emit changed();
}

void ValueSigns::UpdateY(Unit unit) {
    updatePosition(Axis::Y, unit);
}

void ValueSigns::UpdateX(Unit unit) {
    updatePosition(Axis::X, unit);
}

void ValueSigns::updatePosition(Axis axis, Unit unit) {
    if (!LaserHitOf(*model_, unit)) {
        set(axis, unit, SensorYFormat::NullValue);
        return;
    }
    float offset = 0;
    if (relativeToFirstPoint(*model_)) {
        // With 0.25 stored in the first point and 0.40 read now, the box shows 0.15. A NaN in the
        // point would spoil the difference, so the offset then stays 0 and the absolute reading is
        // shown.
        if (const MeasurementPtr first = firstPoint(*model_)) {
            const float v = axis == Axis::Y ? (unit == Unit::M ? first->MY : first->SY)
                                            : (unit == Unit::M ? first->MX : first->SX);
            if (!std::isnan(v))
                offset = v;
        }
    }
    const bool extended = model_->VibrationMode && DeviceGeneration::IsGX9();
    const QList<float>& queue =
        axis == Axis::Y
            ? (unit == Unit::M ? ScreenFilter::myFilterQueue() : ScreenFilter::syFilterQueue())
            : (unit == Unit::M ? ScreenFilter::mxFilterQueue() : ScreenFilter::sxFilterQueue());
    const float value = ScreenFilter::ScreenFilterLaserPos(queue, extended);
    set(axis, unit, SensorYFormat::ToString(value - offset, AppModel::IsMetric()));
}

void ValueSigns::UpdateR(Unit unit) {
    static const QList<ViewId> plainViews = {ViewId::REVIEW,         ViewId::DIALS9_OCLOCK,
                                             ViewId::DIALS12_OCLOCK, ViewId::DIALS3_OCLOCK,
                                             ViewId::ALIGNMENT,      ViewId::FEET_LOCK_ADJUST};
    // The angle depends on a connected sensor and the inclinometer switch, not on a laser hit. In
    // the listed views the method must guide by inclinometer as well: without that, SOFTFOOT can
    // still show an angle, REVIEW cannot.
    if (!RoleActive(*model_, unit) || !model_->UseInclinometer() ||
        (!GuidesByInclinometer(*model_) && plainViews.contains(model_->activeView()))) {
        set(Axis::R, unit, AngleSensorFormat::NullValue);
        return;
    }
    // Read from the build configuration on first need and kept for the rest of the run.
    static const bool vertical = verticalProduct();
    if (vertical && model_->CurrentMeasurementPointIndex() == -1) {
        set(Axis::R, unit, AngleSensorFormat::NullValue);
        return;
    }
    float offset = 0;
    if (relativeToFirstPoint(*model_)) {
        // The angle's zero comes from the sensor data, not from the first point as for Y and X.
        const float o = DataOf(*model_, unit)->OffsetR();
        if (!std::isnan(o))
            offset = o;
    }
    const float r = ScreenFilter::ScreenFilterR(RotationQueue(unit));
    set(Axis::R, unit, AngleSensorFormat::ToString(r - offset, AppModel::IsMetric()));
}

void ValueSigns::OnUseInclinometerChanged(bool inclOff) {
    // Switching on writes nothing; the next angle or hit signal updates the boxes.
    if (!inclOff)
        return;
    set(Axis::R, Unit::M, AngleSensorFormat::NullValue);
    set(Axis::R, Unit::S, AngleSensorFormat::NullValue);
}

void ValueSigns::OnSensorDisconnected() {
    // Both units are blanked whichever dropped out; a unit still delivering is filled again by its
    // next signal.
    for (Unit unit : {Unit::M, Unit::S}) {
        set(Axis::Y, unit, SensorYFormat::NullValue);
        if (withX_)
            set(Axis::X, unit, SensorYFormat::NullValue);
        set(Axis::R, unit, AngleSensorFormat::NullValue);
    }
}

void ValueSigns::OnScreenFlip() {
    emit changed();
}

}  // namespace ViewControllers::Widgets
