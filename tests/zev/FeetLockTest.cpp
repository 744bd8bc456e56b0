// The feet-lock views: the feet each box shows on a normal and a turned screen, the lock
// line's values, padlocks, arrows and completion of the adjust view (with and without a
// spacer shaft, without a value or a laser hit, in the plane shown), and the shims view's
// unsigned labels, two arrow sizes and quiet distance questions.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/AppScene.h"
#include "core/live/Alignment.h"
#include "core/live/FeetLock.h"
#include "tests/support/AllNavigators.h"
#include "zev/FeetLockAlignmentController.h"
#include "zev/FeetLockShimsView.h"

namespace {

using ViewId = AppModel::ViewId;
using Values = FeetLockAlignmentController::Values;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Fs2Fs 200, Fs2F 300, F2F 400; the movable feet at F1 and F2 live, per plane.
struct Live : FeetLockAlignmentController::Live {
    Values values{{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    Vector2 f1{0.5f, 0.1f}, f2{0.9f, 0.1f};
    float rotation = 90;
    Values Read(AppModel*, bool) const override { return values; }
    float Rotation() const override { return rotation; }
    // As the live calculation: the plane by the rotation asked for.
    float FootValue(int foot, float angle) const override {
        // The angle passed in picks the component, x when it leans horizontal and y otherwise; the
        // rotation field plays no part here. A screen that asks with the wrong angle therefore
        // gets the other plane's value and its labels show it.
        const bool horizontal = Alignment::isHorizontalLeaning(angle);
        // Feet are numbered 0 to 3 as FS2, FS1, F1, F2 and stand at 0, 200, 500 and 900. The first
        // two deviate by 0, the last two by f1 and f2.
        return FeetLock::getFeetLockFloatValue(
            foot, FeetLock::FootPositions(200, 300, 400),
            {0, 0, horizontal ? f1.x : f1.y, horizontal ? f2.x : f2.y});
    }
};

// As a base class this is complete before the derived fixtures build their members, so the screens
// they hold are constructed on a model that is already started and set up.
struct FeetLockFixture : ::testing::Test {
    FeetLockFixture() {
        Navigators::RegisterAll();
        scene.Start();
        model().SetUnitSystem(UnitSystem::METRIC);
        model().SetToleranceLevel(1);
        model().SetLaserHit(true);
        // The plane is the model's (no inclinometer guiding): horizontal.
        model().SetUseInclinometer(false);
        model().isVertical = false;
    }
    AppModel& model() { return scene.model; }
    void lock(std::initializer_list<int> boxes) {
        // The list is built anew from four open locks, so a call replaces the former locks and
        // does not add to them; an empty list opens them all. The numbers are box positions from
        // the left, not feet: on a turned screen box 0 is F2.
        QList<bool> status(4, false);
        for (int b : boxes)
            status[b] = true;
        model().SetFeetStatus(status);
    }

    // Declared before the scene, which is given its address, so that it is built first and
    // destroyed last.
    ZevMachineDimensionsModel dims;
    AppScene scene{QStringLiteral("vy_zev"), &dims};
};

struct Adjust : FeetLockFixture {
    Adjust() {
        // The screen is initialised and started before its view becomes the active one, so it is
        // already running when the view changes.
        screen.InitializeScene();
        screen.Start();
        model().SetActiveView(ViewId::FEET_LOCK_ADJUST);
    }
    // A hidden label becomes a single dash. That is different from the five dashes of a label
    // which is shown but has no value.
    QStringList labels() const {
        QStringList out;
        for (int i = 0; i < 4; ++i) {
            const FootBox* b = screen.footBox(i);
            out << (b->labelShown() ? b->label() : QStringLiteral("-"));
        }
        return out;
    }
    QStringList arrows() const {
        QStringList out;
        for (int i = 0; i < 4; ++i)
            out << screen.footBox(i)->arrow();
        return out;
    }

    // The tests go on changing this after the screen is built and expect the screen to see it, so
    // it has to come before the screen and outlive it.
    Live live;
    FeetLockAlignmentController screen{&model(), live};
};

TEST_F(Adjust, TheLockLineGivesTheUnlockedFeetTheirValuesOnBothScreens) {
    lock({0, 3});
    // Boxes 0 and 3 lock FS2 at 0 and F2 at 0.90, so the line rises 0.90 over 900. At FS1 it
    // stands at 0.20, and 0 - 0.20 gives -0.20; at F1 it stands at 0.50, and 0.50 - 0.50 gives
    // 0.00.
    EXPECT_EQ(labels(), (QStringList{"-", "-0.20", "0.00", "-"}));
    EXPECT_EQ(screen.footBox(0)->footName(), "FS2");
    EXPECT_EQ(arrows(), (QStringList{"", "RemoveSmall", "AddSmall", ""}));
    // Small arrows on both open feet are enough for completion, although FS1 is still 0.20 off the
    // line. Completion also swaps the plain remeasure button for the guided one.
    EXPECT_TRUE(screen.calibrationCompleted());
    EXPECT_TRUE(screen.remeasureButtonGuided());
    EXPECT_FALSE(screen.remeasureButton());

    // Turned: the boxes run F2 to FS2, the locks stay with the boxes.
    model().ScreenFlipped = true;
    // The flip flag is a plain field that notifies nobody. Setting the same locks again makes the
    // screen evaluate itself with the new side.
    lock({0, 3});
    EXPECT_EQ(screen.footBox(0)->footName(), "F2");
    EXPECT_EQ(labels(), (QStringList{"-", "0.00", "-0.20", "-"}));
    // The horizontal plane shows in mirror image on a turned screen: F1's positive size
    // is a remove arrow, FS1's negative one an add arrow.
    EXPECT_EQ(arrows(), (QStringList{"", "RemoveSmall", "AddSmall", ""}));
}

// Two locked feet are needed to define a line. Below that the view offers padlocks for the open
// feet; at two it offers values for the other two feet and a button to unlock.
TEST_F(Adjust, PadlocksValuesAndArrowsByTheNumberOfLockedFeet) {
    const struct {
        std::initializer_list<int> locked;
        QStringList lockedPadlocks, openPadlocks;
        bool values;
    } cases[] = {
        {{}, {"", "", "", ""}, {"FS2", "FS1", "F1", "F2"}, false},
        {{1}, {"", "FS1", "", ""}, {"FS2", "", "F1", "F2"}, false},
        // Two locked: no third foot can be locked.
        {{1, 2}, {"", "FS1", "F1", ""}, {"", "", "", ""}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lockedPadlocks.join(u' ').toStdString());
        lock(c.locked);
        QStringList locked, open;
        for (int i = 0; i < 4; ++i) {
            const FootBox* b = screen.footBox(i);
            locked << (b->locked() ? b->footName() : QString());
            open << (b->unlocked() ? b->footName() : QString());
        }
        EXPECT_EQ(locked, c.lockedPadlocks);
        EXPECT_EQ(open, c.openPadlocks);
        EXPECT_EQ(screen.normalPanel(), c.values);
        EXPECT_EQ(screen.unlockFeetButton(), c.values);
        // With two locks, the two dashes belong to the locked feet, whose boxes show no label.
        // With fewer locks no box has one.
        EXPECT_EQ(labels().count(QStringLiteral("-")), c.values ? 2 : 4);
        if (!c.values) {
            EXPECT_EQ(arrows(), (QStringList{"", "", "", ""}));
            EXPECT_FALSE(screen.calibrationCompleted());
            EXPECT_FALSE(screen.remeasureButton());
        }
    }
}

TEST_F(Adjust, NoArrowNorMarkWithoutAValueOrALaserHit) {
    lock({0, 3});
    // Completion has to hold first, otherwise the false after the lost laser hit would prove
    // nothing.
    ASSERT_TRUE(screen.calibrationCompleted());
    model().SetLaserHit(false);
    lock({0, 3});
    EXPECT_EQ(arrows(), (QStringList{"", "", "", ""}));
    EXPECT_FALSE(screen.calibrationCompleted());
    EXPECT_TRUE(screen.remeasureButton());

    model().SetLaserHit(true);
    // The laser hit is back, so the missing F2 value alone must account for what follows.
    live.f2.x = NaN;
    lock({0, 1});
    EXPECT_EQ(labels(), (QStringList{"-", "-", "+0.50", "-----"}));
    // F1 has a value, +0.50, yet its box stays without an arrow too: one missing value takes the
    // arrows from both open feet.
    EXPECT_EQ(arrows(), (QStringList{"", "", "", ""}));
    EXPECT_FALSE(screen.calibrationCompleted());
}

TEST_F(Adjust, ASpacerShaftCompletesByItsFourAngleLevelsAlone) {
    // The flag is set after the screen has started, so the view is updated by hand before the
    // choice of boxes is checked.
    model().SetSpacerShaft(true);
    screen.UpdateView();
    EXPECT_FALSE(screen.box(QStringLiteral("HorizontalOffset"))->shown());
    EXPECT_TRUE(screen.box(QStringLiteral("HorizontalAngle2SS"))->shown());
    // Large foot values whose arrows are not small: the angles decide.
    live.f1 = {3.0f, 3.0f};
    live.f2 = {-4.0f, -4.0f};
    // An offset of 1 must not count either, since a spacer shaft has no offset box to bring within
    // limits.
    live.values.offset = {1.0f, 1.0f};
    lock({0, 1});
    EXPECT_TRUE(screen.calibrationCompleted());
    // One component of one angle leaves zero while the other three levels stay good, and that is
    // enough to undo completion. The locks are set again because the struct announces no change.
    live.values.a2 = {0, 0.05f};
    lock({0, 1});
    EXPECT_FALSE(screen.calibrationCompleted());
    EXPECT_TRUE(screen.remeasureButton());
}

TEST_F(Adjust, ValuesAndArrowsFollowThePlaneTheBoxesShow) {
    // The unit guides the plane: at 60 degrees it leans to the horizontal but is at
    // neither position, so the vertical boxes show, and the feet follow them.
    auto method = std::make_shared<MeasurementMethod>();
    // The fixture switched the inclinometer off. The method and the model flag are both set here
    // so that the plane comes from the rotation and no longer from isVertical.
    method->UseInclinometersForGuiding = true;
    method->UseInclinometersForCalculations = true;
    model().SetMeasurementMethod(method);
    model().SetUseInclinometer(true);
    live.f1 = {0.5f, -0.1f};
    live.f2 = {0.9f, -0.3f};
    // The rotation is stored before the signal is raised, because the screen reads it back from
    // here when the signal arrives.
    live.rotation = 60;
    emit model().SensorDataM()->OnRChanged(60);
    EXPECT_FALSE(screen.horizontallyAligned());
    EXPECT_TRUE(screen.box(QStringLiteral("VerticalAngle"))->shown());
    // The line falls 0.30 over 900: at FS1 it is -0.07, so 0 gives +0.07; at F1 it is -0.17, so
    // -0.10 gives +0.07. Had the screen passed on the raw 60 degrees, FootValue would have
    // answered for the horizontal plane with -0.20 and 0.00.
    lock({0, 3});
    // Vertical plane: FS1 against the line 0 .. -0.30 at 900 mm.
    EXPECT_EQ(labels(), (QStringList{"-", "+0.07", "+0.07", "-"}));
    // No lock call this time: the rotation signal on its own must bring the labels over to the
    // other plane.
    live.rotation = 90;
    emit model().SensorDataM()->OnRChanged(90);
    EXPECT_TRUE(screen.horizontallyAligned());
    EXPECT_EQ(labels(), (QStringList{"-", "-0.20", "0.00", "-"}));
}

TEST_F(Adjust, TheBoxesTakeTheToleranceLookOfThePlaneShown) {
    // The first component is the horizontal one. The 0.01 belongs to the vertical box, which stays
    // hidden, so a mix-up of the planes would show in the text and the band.
    live.values.offset = {0.30f, 0.01f};
    live.values.angle = {0.0f, 0.0f};
    screen.UpdateView();
    const ResultErrorBox* offset = screen.box(QStringLiteral("HorizontalOffset"));
    EXPECT_TRUE(offset->shown());
    EXPECT_FALSE(screen.box(QStringLiteral("VerticalOffset"))->shown());
    EXPECT_EQ(offset->text(), "+0.30");
    EXPECT_EQ(offset->band(), "TwoTol");
    EXPECT_EQ(screen.box(QStringLiteral("HorizontalAngle"))->band(), "Within");
    EXPECT_TRUE(screen.feetLockAlignmentPanel());
    // The address is compared up to the question mark, which leaves whatever follows it open.
    EXPECT_TRUE(screen.horizontalPicture().startsWith(u"image://rig/TopAlignmentCamera?"));
    model().SetActiveView(ViewId::ALIGNMENT);
    EXPECT_FALSE(screen.feetLockAlignmentPanel());
}

struct FeetLockShims : FeetLockFixture {
    // The shims and arrows as the test sets them.
    struct Results : FeetLockShimsView::Results {
        // Indexed by foot in the order FS2, FS1, F1, F2. The locked outer feet have 0, the open
        // ones opposite signs, so that a sign left in a label would be noticed.
        std::array<float, 4> shims{0, -0.30f, 0.40f, 0};
        std::array<int, 2> arrows{-1, 1};
        float Shim(int foot) const override { return shims[size_t(foot)]; }
        // Index 0 serves the FS feet and index 1 the F feet; the two float arguments are ignored,
        // so the arrows do not depend on the shims above.
        int Arrow(int footType, float, float) const override { return arrows[size_t(footType)]; }
    };
    FeetLockShims() {
        screen.InitializeScene();
        screen.Start();
        // The panel depends on the scene's state as well as on the view: it is gone once the scene
        // is exiting.
        screen.GetScene()->SetSceneState(SceneState::Active);
        model().SetActiveView(ViewId::FEET_LOCK_SHIMS);
    }
    QStringList shimArrows() const {
        QStringList out;
        for (int i = 0; i < 4; ++i)
            out << (screen.footBox(i)->shim() ? screen.footBox(i)->arrow() : QStringLiteral("-"));
        return out;
    }

    Results results;
    FeetLockShimsView screen{&model(), results};
};

TEST_F(FeetLockShims, UnsignedLabelsAndTwoArrowSizesEachWay) {
    // The sign gives the direction, negative to add and positive to remove. A size of 1 is the
    // small arrow, 2 and 3 share the large one, and 0 gives none. The last row has no large arrow
    // and still gets no checkmark.
    const struct {
        std::array<int, 2> arrows;
        QStringList shown;
        bool checkmark;
    } cases[] = {
        {{-1, 1}, {"-", "AddSmall", "RemoveSmall", "-"}, true},
        {{-2, 3}, {"-", "Add", "Remove", "-"}, false},
        {{-3, 2}, {"-", "Add", "Remove", "-"}, false},
        {{1, 0}, {"-", "RemoveSmall", "", "-"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.join(u' ').toStdString());
        results.arrows = c.arrows;
        lock({0, 3});
        EXPECT_EQ(shimArrows(), c.shown);
        EXPECT_EQ(screen.checkmark(), c.checkmark);
        EXPECT_EQ(screen.unguidedAlignmentButton(), c.checkmark);
        EXPECT_EQ(screen.guidedAlignmentButton(), !c.checkmark);
    }
    // The stored shim is -0.30; the label drops the sign and leaves the direction to the arrow.
    EXPECT_EQ(screen.footBox(1)->label(), "0.30") << "no sign";
    EXPECT_EQ(screen.footBox(2)->label(), "0.40");
    EXPECT_TRUE(screen.unlockFeetButton());
    EXPECT_TRUE(screen.returnToReviewButton());

    // Unlocking one: no shims, no values, the plain alignment button.
    lock({0});
    EXPECT_EQ(shimArrows(), (QStringList{"-", "-", "-", "-"}));
    EXPECT_FALSE(screen.footBox(1)->labelShown());
    EXPECT_FALSE(screen.checkmark());
    // The unguided button shows here without a checkmark, so it must not be read as a sign of
    // completion.
    EXPECT_TRUE(screen.unguidedAlignmentButton());
    EXPECT_FALSE(screen.returnToReviewButton());
}

TEST_F(FeetLockShims, ATurnedScreenShowsTheFeetTheOtherWayRound) {
    model().ScreenFlipped = true;
    lock({0, 3});
    EXPECT_EQ(screen.footBox(0)->footName(), "F2");
    // Box 1 now stands for F1, whose shim is 0.40, and box 2 for FS1.
    EXPECT_EQ(screen.footBox(1)->label(), "0.40");
    EXPECT_EQ(screen.footBox(2)->label(), "0.30");
}

TEST_F(FeetLockShims, NothingIsEvaluatedDuringTheDistanceQuestions) {
    lock({0, 3});
    ASSERT_TRUE(screen.checkmark());
    for (ViewId view : {ViewId::FS2_FS, ViewId::FS2_F}) {
        SCOPED_TRACE(int(view));
        model().SetActiveView(view);
        // Both changes would be visible if the view evaluated them: locks on 1 and 2 would move
        // the shims to the outer boxes, and arrows of 3 would be large and cost the checkmark.
        results.arrows = {3, 3};
        lock({1, 2});
        EXPECT_TRUE(screen.checkmark());
        EXPECT_EQ(shimArrows(), (QStringList{"-", "AddSmall", "RemoveSmall", "-"}));
        // The first state is put back so that the second view starts from the same picture.
        results.arrows = {-1, 1};
        lock({0, 3});
    }
    // Entering and leaving.
    screen.GetScene()->SetSceneState(SceneState::Exiting);
    EXPECT_FALSE(screen.feetLockShimsPanel());
    EXPECT_EQ(shimArrows(), (QStringList{"-", "-", "-", "-"}));
    screen.GetScene()->SetSceneState(SceneState::Entering);
    // Entering brings back the panel but not the old result: the checkmark stays off until there
    // is a new evaluation.
    EXPECT_TRUE(screen.feetLockShimsPanel());
    EXPECT_TRUE(screen.unguidedAlignmentButton());
    EXPECT_FALSE(screen.checkmark());
}

}  // namespace
