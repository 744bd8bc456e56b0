/*
 * Turns the filtered M rotation into a clock icon and a picture of the shafts whenever the popup
 * state changes to something other than dismissed. Choose picks the pair from numbers alone, and
 * pictureOf renders the picture or takes it from the cache. Icon, image and mirroring are set
 * together before one signal tells QML, so a binding never sees a new icon beside an old picture.
 */
#include "zev/guides/AngleClockGuidePopup.h"

#include <cmath>

#include "calc/Measurement.h"
#include "core/live/ScreenFilter.h"
#include "view/Cameras.h"
#include "zev/guides/GuidePicture.h"

namespace Popups {

using P = AngleClockGuidePopup::Picture;

AngleClockGuidePopup::AngleClockGuidePopup(AppModel* model, ScreenDimmer* dimmer, Cameras* cameras,
                                           SetUp setUp, QObject* parent)
    : DismissablePopup(model, dimmer, parent), cameras_(cameras), setUp_(std::move(setUp)) {}

void AngleClockGuidePopup::Start() {
    FollowState(&AppModel::OnAngleGuidePopupChanged);
}

float AngleClockGuidePopup::AngleOf(Picture picture) {
    switch (picture) {
        case P::Img3From12:
        case P::Img3From6:
            return 90;
        case P::Img9From12:
        case P::Img9From6:
            return -90;
        case P::Img12From3:
        case P::Img12From9:
            return 0;
        case P::Img6From3:
        case P::Img6From9:
            return 180;
    }
    return 0;
}

std::optional<AngleClockGuidePopup::Choice> AngleClockGuidePopup::Choose(float r, bool flipped,
                                                                         bool twoAxis,
                                                                         float thirdPointMR) {
    // NaN fails every comparison below, so without this check it would reach the last line and
    // show six o'clock.
    if (std::isnan(r))
        return std::nullopt;
    // The picture of the other side on a turned screen.
    const auto pick = [flipped](GuidePositions icon, P normal, P turned) {
        return Choice{icon, flipped ? turned : normal};
    };
    // With two axes the third point alone decides the way to turn: for a third point at 80, r = 85
    // gives Img3From6 and r = 75 gives Img3From12. If r equals it, or it is NaN, the ranges below
    // decide.
    if (twoAxis && r > thirdPointMR)
        return pick(TWOAXIS, P::Img3From6, P::Img9From6);
    if (twoAxis && r < thirdPointMR)
        return pick(TWOAXIS, P::Img3From12, P::Img9From12);
    if (r >= 45 && r < 90)
        return pick(THREE, P::Img3From12, P::Img9From12);
    // Exactly 90 belongs here, not to the range above. For r = 100 the result is THREE with
    // Img3From6, or Img9From6 on a turned screen; the icon stays the same.
    if (r >= 90 && r <= 135)
        return pick(THREE, P::Img3From6, P::Img9From6);
    if (r > -90 && r <= -45)
        return pick(NINE, P::Img9From12, P::Img3From12);
    if (r >= -135 && r <= -90)
        return pick(NINE, P::Img9From6, P::Img3From6);
    if (r >= 0 && r < 45)
        return pick(TWELVE, P::Img12From3, P::Img12From9);
    if (r > -45 && r < 0)
        return pick(TWELVE, P::Img12From9, P::Img12From3);
    if (r > 135)
        return pick(SIX, P::Img6From3, P::Img6From9);
    // Only angles below -135 are left here, such as -150; 150 was taken by the line above.
    return pick(SIX, P::Img6From9, P::Img6From3);
}

void AngleClockGuidePopup::OnStateChanged(AppModel::PopupState state) {
    if (state == AppModel::PopupState::DISMISSED)
        return;
    ShowOrHide(state);
    const float r =
        Calculators::ScreenFilter::ScreenFilterR(Calculators::ScreenFilter::mrFilterQueue());
    const bool flipped = model()->ScreenFlipped;
    const std::optional<Choice> choice =
        Choose(r, flipped, model()->GuideTwoAxis(), Measurement::GetTakenAngle(2));
    // The card is already up by now, so it keeps its earlier icon and picture.
    if (!choice)
        return;
    icon_ = choice->icon;
    mirrored_ = flipped;
    image_ = pictureOf(choice->picture);
    emit pictureChanged();
}

QString AngleClockGuidePopup::pictureOf(Picture picture) {
    std::optional<QString>& cached = cache_[size_t(picture)];
    if (cached)
        return *cached;
    // Storing an empty string before the nodes are checked marks the picture as tried, so one that
    // cannot be made is not attempted at every state change.
    cached = QString();
    platform::Node* stationary = setUp_.StationaryShaft;
    platform::Node* movable = setUp_.MovableShaft;
    if (!cameras_ || !setUp_.camera || !stationary || !movable)
        return *cached;
    ++captures_;
    // Both shafts take the stationary shaft's earlier turn afterwards.
    cached = Guides::CaptureSetUp(*cameras_, setUp_.camera, setUp_.setUp,
                                  setUp_.arrows[size_t(picture)], *stationary, *movable,
                                  QQuaternion::fromEulerAngles(AngleOf(picture), 0, 0));
    return *cached;
}

void AngleClockGuidePopup::OnDismissed() {
    model()->SetAngleClockGuidePopup(AppModel::PopupState::DISMISSED);
    Hide();
}

}  // namespace Popups
