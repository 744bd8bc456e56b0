/*
 * Decides from the model's scene, view and laser state whether the stop-sign panel shows, and
 * keeps one light per unit. Signals connected in Start() lead into UpdateStopSigns() or straight
 * into setLight(); changed() follows when a value differs. green_ is indexed by the real unit, and
 * the turned screen is resolved on reading, in shownGreen().
 */
#include "view/widgets/StopSigns.h"

#include "core/dispatch/NullScene.h"
#include "view/scenes/ReviewScene.h"
#include "view/widgets/WidgetScenes.h"

using ViewId = AppModel::ViewId;

namespace {

// A derived type passes here, unlike in the exact-type tests of LiveWidgetScenes; null gives
// false.
bool isNullSceneOrDerived(IScene* scene) {
    return dynamic_cast<NullScene*>(scene) != nullptr;
}

}  // namespace

namespace ViewControllers::Widgets {

StopSigns::StopSigns(AppModel* model, const WidgetScenes* scenes, QObject* parent)
    : QObject(parent), model_(model), scenes_(scenes) {}

void StopSigns::Start() {
    connect(model_, &AppModel::OnActiveViewChanged, this, [this] { UpdateStopSigns(); });
    connect(model_, &AppModel::OnLaserHitChanged, this, [this] { UpdateStopSigns(); });
    connect(model_, &AppModel::OnSceneChanged, this, [this] { UpdateStopSigns(); });
    connect(model_, &AppModel::OnTransitionComplete, this, [this] { UpdateStopSigns(); });
    connect(model_, &AppModel::OnLaserHitM, this, [this](bool hit) { setLight(Unit::M, hit); });
    connect(model_, &AppModel::OnLaserHitS, this, [this](bool hit) { setLight(Unit::S, hit); });
    // Signals report later changes, so the present state is taken once here.
    UpdateStopSigns();
}

bool StopSigns::shownGreen(Unit light) const {
    const bool swap = model_->ScreenFlipped;
    // On a turned screen the light asked for as M reads the entry of S, and the other way round.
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

void StopSigns::UpdateStopSigns() {
    // Holding the ScenePtr keeps the scene alive while the raw pointer is in use.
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
    const bool nullLike = isNullSceneOrDerived(scene);
    if (nullLike && ready && (view == ViewId::REVIEW || view == ViewId::START)) {
        setPanel(true);
        return;
    }
    const bool dialView = view == ViewId::DIALS9_OCLOCK || view == ViewId::DIALS12_OCLOCK ||
                          view == ViewId::DIALS3_OCLOCK;
    const bool measuring = LiveWidgetScenes::IsSample(scene) ||
                           (scenes_ && scenes_->IsMeasuring(scene)) || (nullLike && dialView);
    // The lights are refreshed even while the panel is hidden, so they are current when it
    // appears.
    if (measuring) {
        setPanel(ready && view != ViewId::SOFTFOOT && !model_->laserHit());
        setLight(Unit::S, model_->laserHitS());
        setLight(Unit::M, model_->laserHitM());
        return;
    }
    setPanel(false);
}

}  // namespace ViewControllers::Widgets
