/*
 * Checks the clock guides at two levels: Choose() as a plain function from rotation to icon and
 * picture, then whole popups driven through the model. In the popup tests the rotation goes into
 * ScreenFilter's queue first, and the state change that follows makes the guide pick its picture
 * and show or hide. Counting captures shows that a picture is rendered once and then reused.
 */
#include "platform/Log.h"
#include "zev/guides/AngleClockGuidePopup.h"
#include "zev/guides/GuideTwelve.h"

#include <cmath>

#include "calc/Measurement.h"
#include "core/live/ScreenFilter.h"
#include "platform/Node.h"
#include "tests/view/ViewFixture.h"
#include "view/Cameras.h"
#include "view/popups/ScreenDimmer.h"

using Popups::AngleClockGuidePopup;
using G = AngleClockGuidePopup::GuidePositions;
using P = AngleClockGuidePopup::Picture;
using State = AppModel::PopupState;

TEST(ClockGuide, TheRotationPicksIconAndPictureEdgesIncluded) {
    // The rows sit on and next to the limits. From 45 up to and including 135 the icon is THREE,
    // and its picture changes from From12 to From6 at exactly 90; negative angles do the same with
    // NINE. Zero counts as From3, anything just below it as From9.
    const struct {
        float r;
        G icon;
        P picture, flipped;
    } cases[] = {
        {45, G::THREE, P::Img3From12, P::Img9From12},
        {89.9f, G::THREE, P::Img3From12, P::Img9From12},
        {90, G::THREE, P::Img3From6, P::Img9From6},
        {135, G::THREE, P::Img3From6, P::Img9From6},
        {135.1f, G::SIX, P::Img6From3, P::Img6From9},
        {-45, G::NINE, P::Img9From12, P::Img3From12},
        {-90, G::NINE, P::Img9From6, P::Img3From6},
        {-135, G::NINE, P::Img9From6, P::Img3From6},
        {-135.1f, G::SIX, P::Img6From9, P::Img6From3},
        {0, G::TWELVE, P::Img12From3, P::Img12From9},
        {-0.1f, G::TWELVE, P::Img12From9, P::Img12From3},
        {44.9f, G::TWELVE, P::Img12From3, P::Img12From9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AngleClockGuidePopup::Choose(c.r, false, false, 0),
                  (AngleClockGuidePopup::Choice{c.icon, c.picture}))
            << c.r;
        // Flipping swaps 3 and 9 in the picture but keeps the icon: at 45 the icon is still THREE
        // while Img3From12 becomes Img9From12.
        EXPECT_EQ(AngleClockGuidePopup::Choose(c.r, true, false, 0),
                  (AngleClockGuidePopup::Choice{c.icon, c.flipped}))
            << c.r << " flipped";
    }
    // NaN gives an empty result, so a caller has to test the result before using it.
    EXPECT_FALSE(AngleClockGuidePopup::Choose(NAN, false, false, 0));
}

TEST(ClockGuide, TwoAxisGuidingGoesByTheThirdPoint) {
    using C = AngleClockGuidePopup::Choice;
    // The last argument is the third point. 100 lies above 90 and gives From6, 80 lies below and
    // gives From12; the flip changes only the side.
    EXPECT_EQ(AngleClockGuidePopup::Choose(100, false, true, 90), (C{G::TWOAXIS, P::Img3From6}));
    EXPECT_EQ(AngleClockGuidePopup::Choose(80, false, true, 90), (C{G::TWOAXIS, P::Img3From12}));
    EXPECT_EQ(AngleClockGuidePopup::Choose(80, true, true, 90), (C{G::TWOAXIS, P::Img9From12}));
    // On the third point itself the clock table holds.
    EXPECT_EQ(AngleClockGuidePopup::Choose(90, false, true, 90), (C{G::THREE, P::Img3From6}));
}

namespace {

class ClockGuidePopup : public viewtest::RecordedScene {
protected:
    void SetUp() override {
        RecordedScene::SetUp();
        setUp.setUp = root.addChild("ClockGuide");
        setUp.setUp->setActive(false);
        setUp.camera = setUp.setUp->addChild("Camera");
        setUp.camera->addCamera();
        setUp.StationaryShaft = setUp.setUp->addChild("StationaryShaft");
        setUp.MovableShaft = setUp.setUp->addChild("MovableShaft");
        // A turn other than zero lets the tests tell a shaft that was put back from one that was
        // merely reset.
        setUp.StationaryShaft->setLocalEulerAngles({20, 0, 0});
        for (int i = 0; i < AngleClockGuidePopup::kPictures; ++i) {
            setUp.arrows[size_t(i)] = setUp.setUp->addChild(QStringLiteral("Arrow%1").arg(i));
            setUp.arrows[size_t(i)]->setActive(false);
        }
        popup = std::make_unique<AngleClockGuidePopup>(&model(), &dimmer, &rig, setUp);
        popup->Start();
    }
    void guideAt(float r, State state = State::ACTIVE) {
        // Round brackets make ten copies of r; braces would make a list of two, 10 and r. The
        // queue is filled before the state is set because the popup picks its picture on that
        // change.
        Calculators::ScreenFilter::mrFilterQueue() = QList<float>(10, r);
        model().SetAngleClockGuidePopup(state);
    }

    platform::Node root;
    AngleClockGuidePopup::SetUp setUp;
    Cameras rig;
    ScreenDimmer dimmer;
    // Declared last and so destroyed first, while the nodes, rig and dimmer it was given still
    // exist.
    std::unique_ptr<AngleClockGuidePopup> popup;
};

}  // namespace

TEST_F(ClockGuidePopup, EachPictureIsRenderedOnceAndTheSetUpIsPutBack) {
    guideAt(60);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->icon(), G::THREE);
    EXPECT_EQ(popup->captures(), 1);
    // 70 falls between 45 and 90 just as 60 does, so Img3From12 is wanted again and the count
    // stays at 1; the later -60 needs Img9From12 and brings it to 2.
    guideAt(70);
    guideAt(60, State::INACTIVE);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(popup->captures(), 1);
    guideAt(-60);
    EXPECT_EQ(popup->icon(), G::NINE);
    EXPECT_EQ(popup->captures(), 2);
    // Both shafts are back at the stationary shaft's turn, the set-up hidden again.
    EXPECT_TRUE(
        qFuzzyCompare(setUp.MovableShaft->localRotation(), setUp.StationaryShaft->localRotation()));
    EXPECT_NEAR(setUp.StationaryShaft->localEulerAngles().x(), 20, 1e-3);
    EXPECT_FALSE(setUp.setUp->active());
    for (const auto& arrow : setUp.arrows)
        EXPECT_FALSE(arrow->active());
}

TEST_F(ClockGuidePopup, ATurnedScreenMirrorsAndADismissalHolds) {
    model().ScreenFlipped = true;
    guideAt(60);
    EXPECT_TRUE(popup->mirrored());
    EXPECT_EQ(popup->icon(), G::THREE);
    popup->OnDismissed();
    EXPECT_EQ(model().AngleClockGuidePopup(), State::DISMISSED);
    EXPECT_FALSE(popup->IsShown());
    // A NaN rotation leaves the guide as it was.
    model().SetAngleClockGuidePopup(State::INACTIVE);
    guideAt(NAN);
    EXPECT_EQ(popup->icon(), G::THREE);
}

namespace {

class TwelveGuide : public viewtest::RecordedScene {
protected:
    void SetUp() override {
        RecordedScene::SetUp();
        setUp.setUp = root.addChild("ClockGuide");
        setUp.setUp->setActive(false);
        setUp.camera = setUp.setUp->addChild("Camera");
        setUp.camera->addCamera();
        setUp.StationaryShaft = setUp.setUp->addChild("StationaryShaft");
        stick = setUp.StationaryShaft->addChild("Stick");
        setUp.MovableShaft = setUp.setUp->addChild("MovableShaft");
        setUp.StationaryShaft->setLocalEulerAngles({30, 0, 0});
        setUp.Arrow12From3 = setUp.setUp->addChild("Arrow12From3");
        setUp.Arrow12From9 = setUp.setUp->addChild("Arrow12From9");
        guide = std::make_unique<Popups::GuideTwelve>(&model(), &dimmer, &rig, setUp);
        guide->Start();
    }
    platform::Node root;
    platform::Node* stick = nullptr;
    Popups::GuideTwelve::SetUp setUp;
    Cameras rig;
    ScreenDimmer dimmer;
    std::unique_ptr<Popups::GuideTwelve> guide;
};

}  // namespace

TEST_F(TwelveGuide, BothPicturesOnceTheSideByTheRotationAndTheStickStaysHidden) {
    platform::LogCapture log;
    // 20 is on the From3 side of twelve. Both pictures are rendered at this first showing, so the
    // later move to -20 changes sides with the count still at 2.
    Calculators::ScreenFilter::mrFilterQueue() = QList<float>(10, 20);
    model().SetGuideTwelve(State::ACTIVE);
    EXPECT_TRUE(guide->IsShown());
    EXPECT_TRUE(guide->fromThree());
    EXPECT_EQ(guide->captures(), 2);
    EXPECT_TRUE(log.contains(QStringLiteral("minitest2")));
    EXPECT_FALSE(stick->active());
    EXPECT_NEAR(setUp.MovableShaft->localEulerAngles().x(), 30, 1e-3);

    Calculators::ScreenFilter::mrFilterQueue() = QList<float>(10, -20);
    // The side is picked on this change too, although the guide is being hidden.
    model().SetGuideTwelve(State::INACTIVE);
    EXPECT_FALSE(guide->IsShown());
    EXPECT_FALSE(guide->fromThree());
    EXPECT_EQ(guide->captures(), 2);

    // The guide is already hidden here, so this checks that neither the dismissal nor the
    // DISMISSED state brings it back.
    guide->OnDismissed();
    model().SetGuideTwelve(State::DISMISSED);
    EXPECT_FALSE(guide->IsShown());
}
