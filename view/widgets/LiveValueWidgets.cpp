/*
 * Turns model and sensor events into the texts, lights and visibility flags that QML binds to. The
 * widgets do nothing until Start, or SetEnabled(true) for the detector-hit panel, connects them;
 * their handlers then work from the model's current state and emit changed. ValueSigns and
 * StopSigns store their state by physical unit and swap sides when read, while the detector-hit
 * panel swaps its texts as it writes them. The readout boxes take filtered positions from the
 * ScreenFilter queues, whereas the panel takes Y and X straight from SensorData. Scene rules
 * compare exact types, except that the stop signs also accept scenes derived from NullScene.
 */
#include "view/widgets/LiveValueWidgets.h"

#include <cmath>
#include <typeinfo>

#include "calc/Measurement.h"
#include "core/config/BuildConfiguration.h"
#include "core/config/ResourceManager.h"
#include "core/formats/ValueFormats.h"
#include "core/live/ScreenFilter.h"
#include "core/model/SensorData.h"
#include "core/sensors/DeviceGeneration.h"
#include "units/SensorList.h"
#include "view/scenes/FeetLockShimsScene.h"
#include "view/scenes/ReviewScene.h"
#include "view/scenes/SampleScene.h"
#include "view/scenes/ShimsScene.h"
#include "view/scenes/SoftfootScene.h"
#include "view/scenes/WorkflowScenes.h"

using Calculators::ScreenFilter;
using ViewId = AppModel::ViewId;
using ZEV::ShimsScene;

namespace LiveWidgetScenes {
namespace {
template <class T>
bool exactly(const IScene* scene) {
    // The null test must come first: typeid on a dereferenced null pointer throws std::bad_typeid.
    return scene && typeid(*scene) == typeid(T);
}
}  // namespace
bool IsSample(const IScene* scene) {
    return exactly<SampleScene>(scene);
}
bool IsReview(const IScene* scene) {
    return exactly<ReviewScene>(scene);
}
bool IsMachineList(const IScene* scene) {
    return exactly<MachineListScene>(scene);
}
}  // namespace LiveWidgetScenes

namespace {

using ViewControllers::Widgets::Unit;

template <class T>
bool exactly(const IScene* scene) {
    return scene && typeid(*scene) == typeid(T);
}

// Unlike exactly<NullScene>, this also accepts derived scenes. A null pointer gives false, as
// dynamic_cast passes null through.
bool isNullSceneOrDerived(IScene* scene) {
    return dynamic_cast<NullScene*>(scene) != nullptr;
}

SensorData* dataOf(const AppModel& model, Unit unit) {
    return unit == Unit::M ? model.SensorDataM() : model.SensorDataS();
}

bool laserHitOf(const AppModel& model, Unit unit) {
    return unit == Unit::M ? model.laserHitM() : model.laserHitS();
}

// Returns a reference to the static role object because roleActive compares addresses; a copy
// would never match.
const DeviceType& roleOf(Unit unit) {
    return unit == Unit::M ? DeviceType::M : DeviceType::S;
}

QList<float>& rotationQueue(Unit unit) {
    return unit == Unit::M ? ScreenFilter::mrFilterQueue() : ScreenFilter::srFilterQueue();
}

// The first discovered unit of the role that is selected, connected.
bool roleActive(const AppModel& model, Unit unit) {
    // The search ends at the first selected unit of the role. If that one is disconnected the
    // answer is false, even when a later selected unit of the same role is connected.
    for (const SensorPtr& sensor : model.DiscoveredSensors()) {
        if (sensor && &sensor->GetDeviceType() == &roleOf(unit) && sensor->IsSelected())
            return sensor->IsConnected();
    }
    return false;
}

bool guidesByInclinometer(const AppModel& model) {
    const MethodPtr method = model.MeasurementMethod();
    return method && method->UseInclinometersForGuiding;
}

// The sampling screen shows readings relative to the first point once a point is under
// way.
bool relativeToFirstPoint(AppModel& model) {
    const ScenePtr scene = model.activeScene();
    return scene && LiveWidgetScenes::IsSample(scene.get()) && scene->IsReady() &&
           (model.CurrentMeasurementPointIndex() >= 0 || model.mpPointSampled());
}

// Gives null before the first point exists, because first() must not be called on an empty list.
const MeasurementPtr firstPoint(const AppModel& model) {
    const MeasurementPointList points = model.MeasurementPoints();
    return points.isEmpty() ? nullptr : points.first();
}

// Leaving out the first letter lets the case-sensitive search match both "Vertical" and
// "vertical".
bool verticalProduct() {
    ResourceManager resources;
    return resources.GetOrLoadBuildConfiguration()->ProductName().contains(u"ertical");
}

}  // namespace

namespace ViewControllers::Widgets {

// ---- ValueSigns ---------------------------------------------------------------------

ValueSigns::ValueSigns(AppModel* model, bool withX, QObject* parent)
    : QObject(parent), model_(model), withX_(withX) {
    // Start computes no texts, so these placeholders stand until an event arrives.
    for (auto& axis : texts_)
        axis.fill(SensorYFormat::NullValue);
}

// Kept apart from the constructor because it calls EvalActiveView, which is pure virtual in this
// class. Every call adds its connections again, so a second call would run the handlers twice per
// event.
void ValueSigns::Start() {
    AppModel* m = model_;
    connect(m, &AppModel::OnActiveViewChanged, this,
            [this](AppModel::ViewId view) { EvalActiveView(view); });
    // Box visibility depends on the scene as well as the view, so a scene change re-evaluates the
    // view that is already active.
    connect(m, &AppModel::OnSceneChanged, this, [this] { EvalActiveView(model_->activeView()); });
    for (Unit unit : {Unit::M, Unit::S}) {
        SensorData* data = dataOf(*m, unit);
        connect(data, &SensorData::OnYChanged, this, [this, unit] { UpdateY(unit); });
        if (withX_)
            connect(data, &SensorData::OnXChanged, this, [this, unit] { UpdateX(unit); });
        connect(data, &SensorData::OnRChanged, this, [this, unit] { UpdateR(unit); });
        // The shown angle can be relative to the offset, so a new offset changes the text even
        // when the rotation stays the same.
        connect(data, &SensorData::OnOffsetChanged, this, [this, unit] { UpdateR(unit); });
    }
    // The signal says whether the inclinometer is on, while the handler expects true for off,
    // hence the negation.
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
        // Refreshing on the hit signal puts placeholders in the position boxes as soon as the
        // laser is lost, without waiting for another reading. The unit is captured by value
        // because the loop variable is gone when the handler runs.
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
    EvalActiveView(m->activeView());
}

// Maps a box to the unit whose text it shows. On a turned screen valueMY asks for box M, unit
// becomes S, and texts_[0][1] is returned; the stored texts themselves stay in place.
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

// Takes the physical unit, not the box. It emits only when the formatted text differs, so readings
// that round to the same text cause no QML updates.
void ValueSigns::set(Axis axis, Unit unit, const QString& text) {
    QString& slot = texts_[size_t(axis)][size_t(unit)];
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

// Shows the filtered position, or the placeholder without a laser hit. Once a point is under way
// on the sampling screen, the first point's value becomes zero: with a first MY of 1.25 and a
// filtered value of 1.75, the box shows 0.5 before unit formatting.
void ValueSigns::updatePosition(Axis axis, Unit unit) {
    if (!laserHitOf(*model_, unit)) {
        set(axis, unit, SensorYFormat::NullValue);
        return;
    }
    float offset = 0;
    if (relativeToFirstPoint(*model_)) {
        if (const MeasurementPtr first = firstPoint(*model_)) {
            const float v = axis == Axis::Y ? (unit == Unit::M ? first->MY : first->SY)
                                            : (unit == Unit::M ? first->MX : first->SX);
            // A first point may lack this coordinate. Subtracting NaN would spoil the whole
            // reading, so the absolute value is shown instead.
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

// Shows the filtered angle only if the role's unit is connected and the inclinometer is in use. On
// the views listed here the measurement method must also guide by inclinometer; on other views
// that condition does not apply.
void ValueSigns::UpdateR(Unit unit) {
    static const QList<ViewId> plainViews = {ViewId::REVIEW,         ViewId::DIALS9_OCLOCK,
                                             ViewId::DIALS12_OCLOCK, ViewId::DIALS3_OCLOCK,
                                             ViewId::ALIGNMENT,      ViewId::FEET_LOCK_ADJUST};
    if (!roleActive(*model_, unit) || !model_->UseInclinometer() ||
        (!guidesByInclinometer(*model_) && plainViews.contains(model_->activeView()))) {
        set(Axis::R, unit, AngleSensorFormat::NullValue);
        return;
    }
    // Static, so the build configuration is consulted only on the first pass that gets this far.
    // For a vertical product the angle stays hidden while the point index is -1.
    static const bool vertical = verticalProduct();
    if (vertical && model_->CurrentMeasurementPointIndex() == -1) {
        set(Axis::R, unit, AngleSensorFormat::NullValue);
        return;
    }
    float offset = 0;
    if (relativeToFirstPoint(*model_)) {
        // The angle's zero comes from the unit's own OffsetR, not from the first point as for Y
        // and X. A filtered 92 with an offset of 90 shows as 2; a NaN offset counts as none.
        const float o = dataOf(*model_, unit)->OffsetR();
        if (!std::isnan(o))
            offset = o;
    }
    const float r = ScreenFilter::ScreenFilterR(rotationQueue(unit));
    set(Axis::R, unit, AngleSensorFormat::ToString(r - offset, AppModel::IsMetric()));
}

// Only switching off acts here, clearing both angles at once. After switching on, the angles come
// back with the next UpdateR.
void ValueSigns::OnUseInclinometerChanged(bool inclOff) {
    if (!inclOff)
        return;
    set(Axis::R, Unit::M, AngleSensorFormat::NullValue);
    set(Axis::R, Unit::S, AngleSensorFormat::NullValue);
}

// The handler is not told which unit dropped, so it clears both. A unit that is still connected
// fills its boxes again with its next events.
void ValueSigns::OnSensorDisconnected() {
    for (Unit unit : {Unit::M, Unit::S}) {
        set(Axis::Y, unit, SensorYFormat::NullValue);
        if (withX_)
            set(Axis::X, unit, SensorYFormat::NullValue);
        set(Axis::R, unit, AngleSensorFormat::NullValue);
    }
}

// No stored text changes, only the mapping in shown and the labels, so QML must be told to read
// again. The model's ScreenFlipped must already hold the new value.
void ValueSigns::OnScreenFlip() {
    emit changed();
}

// ---- StopSigns ----------------------------------------------------------------------

StopSigns::StopSigns(AppModel* model, QObject* parent) : QObject(parent), model_(model) {}

// The per-unit hit signals set the lights in any scene, while the other signals re-evaluate the
// panel. A completed transition is among them because the panel rules depend on the scene's
// IsReady.
void StopSigns::Start() {
    connect(model_, &AppModel::OnActiveViewChanged, this, [this] { UpdateStopSigns(); });
    connect(model_, &AppModel::OnLaserHitChanged, this, [this] { UpdateStopSigns(); });
    connect(model_, &AppModel::OnSceneChanged, this, [this] { UpdateStopSigns(); });
    connect(model_, &AppModel::OnTransitionComplete, this, [this] { UpdateStopSigns(); });
    connect(model_, &AppModel::OnLaserHitM, this, [this](bool hit) { setLight(Unit::M, hit); });
    connect(model_, &AppModel::OnLaserHitS, this, [this](bool hit) { setLight(Unit::S, hit); });
    UpdateStopSigns();
}

// Swaps on read as the readouts do: on a turned screen greenM returns the hit state of unit S.
bool StopSigns::shownGreen(Unit light) const {
    const bool swap = model_->ScreenFlipped;
    const Unit unit = swap ? (light == Unit::M ? Unit::S : Unit::M) : light;
    return green_[size_t(unit)];
}

void StopSigns::setLight(Unit unit, bool hit) {
    if (green_[size_t(unit)] == hit)
        return;
    green_[size_t(unit)] = hit;
    emit changed();
}

void StopSigns::setPanel(bool visible) {
    if (panelVisible_ == visible)
        return;
    panelVisible_ = visible;
    emit changed();
}

// The first matching rule decides. A ready review scene shows the panel whatever the lasers do,
// except on the TOLERANCE view, where it falls through to the final setPanel(false).
void StopSigns::UpdateStopSigns() {
    const ScenePtr scenePtr = model_->activeScene();
    IScene* scene = scenePtr.get();
    const ViewId view = model_->activeView();
    if (!scene) {
        setPanel(false);
        return;
    }
    const bool ready = scene->IsReady();
    if (LiveWidgetScenes::IsReview(scene) && ready && view != ViewId::TOLERANCE) {
        setPanel(true);
        return;
    }
    // On a null-like scene the view decides: REVIEW and START show the panel once ready, while the
    // dial views make it count as measuring.
    const bool nullLike = isNullSceneOrDerived(scene);
    if (nullLike && ready && (view == ViewId::REVIEW || view == ViewId::START)) {
        setPanel(true);
        return;
    }
    const bool dialView = view == ViewId::DIALS9_OCLOCK || view == ViewId::DIALS12_OCLOCK ||
                          view == ViewId::DIALS3_OCLOCK;
    const bool measuring = LiveWidgetScenes::IsSample(scene) || exactly<SoftfootScene>(scene) ||
                           exactly<ZEV::AlignmentScene>(scene) ||
                           exactly<FeetLockAlignmentScene>(scene) || (nullLike && dialView);
    if (measuring) {
        // While measuring, the panel appears only when the model reports no overall laser hit. On
        // the SOFTFOOT view it stays hidden, yet the lights below are still refreshed.
        setPanel(ready && view != ViewId::SOFTFOOT && !model_->laserHit());
        // Reading the hits from the model brings the lights up to date even if a hit was signalled
        // before Start connected.
        setLight(Unit::S, model_->laserHitS());
        setLight(Unit::M, model_->laserHitM());
        return;
    }
    setPanel(false);
}

// ---- Logo ---------------------------------------------------------------------------

Logo::Logo(AppModel* model, QObject* parent) : QObject(parent), model_(model) {}

// varo_ has to be set before the first evaluate, which reads it; it is not looked up again
// afterwards.
void Logo::Start() {
    ResourceManager resources;
    varo_ = Build::ProductIdExtensions::IsVaro(resources.GetOrLoadBuildConfiguration()->ProductId);
    connect(model_, &AppModel::OnSceneChanged, this, [this] { evaluate(); });
    evaluate();
}

void Logo::setVisible(bool visible) {
    if (visible_ == visible)
        return;
    visible_ = visible;
    emit changed();
}

// Without a scene no type matches and the logo is hidden. Scenes derived from NullScene do not
// count here, unlike in the stop sign rules.
void Logo::evaluate() {
    const ScenePtr s = model_->activeScene();
    const IScene* scene = s.get();
    const bool listed = exactly<NullScene>(scene) || exactly<ReviewScene>(scene) ||
                        exactly<SampleScene>(scene) || exactly<ResultScene>(scene) ||
                        exactly<ShimsScene>(scene) || exactly<ZEV::AlignmentScene>(scene) ||
                        exactly<FeetLockShimsScene>(scene) ||
                        exactly<FeetLockAlignmentScene>(scene);
    setVisible(!varo_ && listed);
}

}  // namespace ViewControllers::Widgets

// ---- ZEV ----------------------------------------------------------------------------

namespace ZEV::Widgets {

// The machine list scene hides the boxes even on a listed view such as START.
void ValueSigns::EvalActiveView(AppModel::ViewId viewId) {
    static const QList<ViewId> views = {
        ViewId::START,         ViewId::REVIEW,    ViewId::DIALS9_OCLOCK,   ViewId::DIALS12_OCLOCK,
        ViewId::DIALS3_OCLOCK, ViewId::ALIGNMENT, ViewId::FEET_LOCK_ADJUST};
    const ScenePtr scene = model()->activeScene();
    setBoxesVisible(views.contains(viewId) && !LiveWidgetScenes::IsMachineList(scene.get()));
}

}  // namespace ZEV::Widgets

// Replaces the base Start without calling it, so varo_ is not loaded; evaluate below does not use
// it. View changes are followed too, because here the view alone can show the logo.
void ZevLogo::Start() {
    connect(model_, &AppModel::OnSceneChanged, this, [this] { evaluate(); });
    connect(model_, &AppModel::OnActiveViewChanged, this, [this] { evaluate(); });
    evaluate();
}

// Either condition is enough: with no scene at all, the RESULT view still shows the logo.
void ZevLogo::evaluate() {
    static const QList<ViewId> views = {
        ViewId::START,          ViewId::REVIEW, ViewId::DIALS3_OCLOCK, ViewId::DIALS9_OCLOCK,
        ViewId::DIALS12_OCLOCK, ViewId::RESULT, ViewId::SHIMS,         ViewId::ALIGNMENT};
    const ScenePtr s = model_->activeScene();
    const IScene* scene = s.get();
    const bool listed = exactly<ReviewScene>(scene) || exactly<SampleScene>(scene) ||
                        exactly<ResultScene>(scene) || exactly<ShimsScene>(scene) ||
                        exactly<ZEV::AlignmentScene>(scene);
    setVisible(listed || views.contains(model_->activeView()));
}

// ---- Detector-hit panel -------------------------------------------------------------

namespace ZEV {

using ViewControllers::Widgets::Unit;

SensorHitDisplayController::SensorHitDisplayController(AppModel* model, QObject* parent)
    : QObject(parent), model_(model) {
    texts_.fill(SensorYFormat::NullValue);
    // Slots 2 and 5 are the M and S angles, which have their own placeholder with a degree sign.
    texts_[2] = texts_[5] = kNoAngle;
}

SensorHitDisplayController::~SensorHitDisplayController() {
    unsubscribe();
}

void SensorHitDisplayController::unsubscribe() {
    for (const QMetaObject::Connection& c : connections_)
        disconnect(c);
    connections_.clear();
}

// The early return keeps a repeated true from connecting twice. With a null model the flag still
// changes, but nothing is connected. Disabling leaves the last texts and dots as they are.
void SensorHitDisplayController::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    unsubscribe();
    if (enabled && model_) {
        for (Unit unit : {Unit::M, Unit::S})
            connections_.append(connect(dataOf(*model_, unit), &SensorData::OnXChanged, this,
                                        [this, unit] { OnXChanged(unit); }));
        connections_.append(connect(&SensorList::events(), &SensorListEvents::OnSensorDisconnected,
                                    this, [this] { OnSensorDisconnected(); }));
    }
    emit enabledChanged();
}

// The X event alone drives the panel: it refreshes the unit's Y, X, dot and angle together, so a
// change of Y or angle shows up with the next X event.
void SensorHitDisplayController::OnXChanged(Unit unit) {
    const SensorData* data = dataOf(*model_, unit);
    // On a turned screen M's values go to the S texts and the other way round.
    const bool toS = (unit == Unit::S) != model_->ScreenFlipped;
    // base selects the M texts (0 to 2) or the S texts (3 to 5). Unit M on a turned screen gives
    // toS true and base 3, so its Y lands in syText.
    const size_t base = toS ? 3 : 0;
    const bool metric = AppModel::IsMetric();
    texts_[base] = SensorYFormat::ToString(data->CurrentY(), metric);
    texts_[base + 1] = SensorYFormat::ToString(data->CurrentX(), metric);

    // The ±10 mm detector spans the hit area; a reading on or beyond its edge has no dot.
    const float y = data->CurrentYraw();
    const float x = data->CurrentXraw();
    const auto onDetector = [](float v) { return std::isfinite(v) && v > -10.0f && v < 10.0f; };
    // Dots are indexed by physical unit and are not swapped on a turned screen, unlike the texts.
    const size_t dot = unit == Unit::M ? 0 : 1;
    dotVisible_[dot] = onDetector(y) && onDetector(x);
    // Dividing by the 20 mm width gives a fraction from the centre, and y changes sign because it
    // points down on screen. For M, x = 5 and y = -2 give (0.25, 0.1); for S both signs are
    // reversed, giving (-0.25, -0.1). A hidden dot keeps its last position.
    if (dotVisible_[dot])
        dot_[dot] = unit == Unit::M ? QPointF(x / 20.0, -y / 20.0) : QPointF(-x / 20.0, y / 20.0);

    // REVIEW shows the angle here even without inclinometer guiding, whereas ValueSigns hides it
    // there. No offset is subtracted, so this angle is absolute.
    const bool angleShown =
        roleActive(*model_, unit) && model_->UseInclinometer() &&
        (guidesByInclinometer(*model_) || model_->activeView() == AppModel::ViewId::REVIEW);
    texts_[base + 2] = angleShown ? AngleSensorFormat::ToString(
                                        ScreenFilter::ScreenFilterR(rotationQueue(unit)), metric)
                                  : kNoAngle;
    emit changed();
}

void SensorHitDisplayController::OnSensorDisconnected() {
    texts_.fill(SensorYFormat::NullValue);
    emit changed();
}

// Only raises the open button's flag; the panel keeps its subscriptions until SetEnabled(false).
void SensorHitDisplayController::OnCloseButtonPress() {
    openButtonVisible_ = true;
    emit changed();
}

// Copies the flag from the model, so the model must be flipped before this is called.
void SensorHitDisplayController::OnScreenFlip() {
    deviceMOnRight_ = model_->ScreenFlipped;
    emit changed();
}

}  // namespace ZEV
