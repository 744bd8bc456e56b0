/*
 * Shows a popup with two pictures of the same shaft rig, one per arrow, rendered from the live
 * scene when first needed and kept for later openings. A state change other than DISMISSED shows
 * or hides the popup, fills in missing pictures and picks the side from the filtered sensor value.
 * Capturing poses the shared scene nodes for the render and turns them back afterwards.
 */
#include "view/guides/GuideTwelve.h"

#include "core/live/ScreenFilter.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "view/Cameras.h"
#include "view/guides/GuidePicture.h"

namespace Popups {

GuideTwelve::GuideTwelve(AppModel* model, ScreenDimmer* dimmer, Cameras* cameras, SetUp setUp,
                         QObject* parent)
    : DismissablePopup(model, dimmer, parent), cameras_(cameras), setUp_(std::move(setUp)) {}

void GuideTwelve::Start() {
    if (setUp_.StationaryShaft)
        stick_ = setUp_.StationaryShaft->find(u"Stick");
    FollowState(&AppModel::OnGuideTwelvePopupChanged);
}

void GuideTwelve::OnStateChanged(AppModel::PopupState state) {
    if (state == AppModel::PopupState::DISMISSED)
        return;
    ShowOrHide(state);
    platform::Log::info(lcView(), QStringLiteral("minitest2"));
    if (!img12From3_)
        img12From3_ = capture(setUp_.Arrow12From3);
    if (!img12From9_)
        img12From9_ = capture(setUp_.Arrow12From9);
    // The sign is read again at each state change, so the side can differ between openings;
    // exactly 0 gives false.
    fromThree_ =
        Calculators::ScreenFilter::ScreenFilterR(Calculators::ScreenFilter::mrFilterQueue()) > 0;
    emit pictureChanged();
}

QString GuideTwelve::capture(platform::Node* arrow) {
    platform::Node* stationary = setUp_.StationaryShaft;
    platform::Node* movable = setUp_.MovableShaft;
    if (!cameras_ || !setUp_.camera || !stationary || !movable)
        return {};
    // The marker would hide the arrow's start; it stays hidden afterwards.
    if (stick_)
        stick_->setActive(false);
    // The pictures need both shafts at zero rotation, while the live scene may have them turned.
    const QQuaternion previous = stationary->localRotation();
    stationary->setLocalRotation({});
    movable->setLocalRotation({});
    const Cameras::DeviceMemory memory = cameras_->deviceMemory();
    // The larger picture needs both limits met: 300 MB graphics with 1000 MB system memory still
    // gives 640x512.
    const QSize size =
        memory.graphicsMB >= 300 && memory.systemMB >= 1200 ? QSize(1280, 1024) : QSize(640, 512);
    std::vector<platform::Node*> enabled;
    if (setUp_.setUp)
        enabled.push_back(setUp_.setUp);
    if (arrow)
        enabled.push_back(arrow);
    ++captures_;
    const std::optional<Sprite> sprite =
        cameras_->GenerateSpriteFromCamera(setUp_.camera, size, {}, enabled);
    stationary->setLocalRotation(previous);
    movable->setLocalRotation(previous);
    return sprite ? Guides::PictureUrl(sprite->image) : QString();
}

// OnStateChanged returns early on DISMISSED, so Hide is called here directly.
void GuideTwelve::OnDismissed() {
    model()->SetGuideTwelve(AppModel::PopupState::DISMISSED);
    Hide();
}

}  // namespace Popups
