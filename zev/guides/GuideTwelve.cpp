/*
 * Shows the hint card and lets the sign of the filtered M rotation pick which of two pictures it
 * carries. Both pictures are made at the first state change other than dismissed and then kept.
 * Start has to run first, since it finds the stick that capture hides and begins following the
 * model's popup state.
 */
#include "zev/guides/GuideTwelve.h"

#include "core/live/ScreenFilter.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "view/Cameras.h"
#include "zev/guides/GuidePicture.h"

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
    // An optional holding an empty string still counts as filled, so a capture that failed is not
    // repeated.
    if (!img12From3_)
        img12From3_ = capture(setUp_.Arrow12From3);
    if (!img12From9_)
        img12From9_ = capture(setUp_.Arrow12From9);
    // A rotation of 0 or NaN compares false and selects the picture from nine.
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
    ++captures_;
    // The empty braces make an identity quaternion, so both shafts are pictured unturned.
    return Guides::CaptureSetUp(*cameras_, setUp_.camera, setUp_.setUp, arrow, *stationary,
                                *movable, {});
}

void GuideTwelve::OnDismissed() {
    model()->SetGuideTwelve(AppModel::PopupState::DISMISSED);
    Hide();
}

}  // namespace Popups
