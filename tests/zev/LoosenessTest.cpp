/*
 * Feeds pairs of shaft rotations to the looseness popup and checks when it opens, stays closed or
 * gives way to the small warning. Both rotations are put in the static filter queues, and M's new
 * rotation then raises the event on which the popup compares the two. A difference counts only
 * when the shafts are at rest, so the same pair has to be read twice. The outcome is read from the
 * popup state in the model and from the popup itself.
 */
#include "zev/guides/LoosenessIndicatorPopup.h"

#include "core/live/ScreenFilter.h"
#include "core/model/SensorData.h"
#include "core/sensors/SensorImpl.h"
#include "tests/view/ViewFixture.h"
#include "view/IAlignmentView.h"
#include "view/popups/ScreenDimmer.h"
#include "view/scenes/SampleScene.h"
#include "zev/ActivitySpinner.h"
#include "zev/scenes/ZevScenes.h"

using Calculators::ScreenFilter;
using Popups::LoosenessIndicatorPopup;
using State = AppModel::PopupState;

namespace {

class Looseness : public viewtest::RecordedScene {
protected:
    void SetUp() override {
        RecordedScene::SetUp();
        model().SetMeasurementMethod(methods.get(QStringLiteral("TriPoint")));
        // The scene stays in its initial state here. Tests of the relative mode make it active and
        // choose a point themselves.
        sample = std::make_shared<SampleScene>(platform::AnimationCurve{}, [] {});
        model().SetActiveScene(sample);
        // The popup gets a pointer to the spinner, which is therefore created first and, by the
        // order of the members, destroyed last.
        spinner = std::make_unique<Widgets::ActivitySpinner>(&model());
        popup = std::make_unique<LoosenessIndicatorPopup>(
            &model(), &dimmer, nullptr, LoosenessIndicatorPopup::Picture{}, nullptr, spinner.get());
        popup->Start();
    }

    void unit(const char* mName) {
        const SensorStatus on = SensorStatus::SELECTED | SensorStatus::CONNECTED;
        model().SetDiscoveredSensors(
            {std::make_shared<SensorImpl>(QLatin1String(mName), 2, DeviceType::M, on)});
    }

    // One new M reading with both filtered rotations at these angles.
    void reading(float s, float m) {
        // Both queues are filled before SetCurrentR, since the popup reads them while that call is
        // still running.
        ScreenFilter::srFilterQueue() = QList<float>(10, s);
        ScreenFilter::mrFilterQueue() = QList<float>(10, m);
        model().SensorDataM()->SetCurrentR(m);  // raises the rotation event
    }

    // The shafts come to rest at s and m (a first reading is a turn from the last).
    void holdApart(float s, float m) {
        // The first call is a jump from the former angles and passes for a turn; the second finds
        // no movement, so the difference is judged.
        reading(s, m);
        reading(s, m);
    }

    ScreenDimmer dimmer;
    std::shared_ptr<SampleScene> sample;
    std::unique_ptr<Widgets::ActivitySpinner> spinner;
    std::unique_ptr<LoosenessIndicatorPopup> popup;
};

}  // namespace

TEST(LoosenessAngle, TheDifferenceIsTakenOnTheCircle) {
    // Turns are taken off and the shorter way round is used. 359 and 1 are 358 apart one way and 2
    // the other; -300 is 60, which is 110 from 170; -720 and 721 come down to 0 and 1. The largest
    // possible result is 180.
    const struct {
        float s, m, apart;
    } cases[] = {{359, 1, 2},   {1, 359, 2}, {-300, 170, 110},
                 {0, 180, 180}, {10, 10, 0}, {-720, 721, 1}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(LoosenessIndicatorPopup::AngleApart(c.s, c.m), c.apart)
            << c.s << " " << c.m;
}

TEST_F(Looseness, ATightRowTakesTheLowerThreshold) {
    // Row 3 (0.05 and 0.03) is tight, rows 1 and 2 are not.
    const struct {
        // The angles are 2 degrees apart: over the limit of 1 used for the tight row, under the
        // limit of 3 used for the others.
        int level;
        bool loose;
    } cases[] = {{3, true}, {1, false}, {2, false}};
    for (const auto& c : cases)
        EXPECT_EQ(LoosenessIndicatorPopup::CalculateLooseness({359, 1}, c.level, 1, 3), c.loose)
            << c.level;
}

TEST_F(Looseness, UnitsHeldApartOpenItOnATightRowOnly) {
    model().SetToleranceLevel(3);
    holdApart(359, 1);
    EXPECT_EQ(model().LoosenessPopup(), State::ACTIVE);
    EXPECT_TRUE(popup->IsShown());

    // The same 2 degrees are acceptable on this row, so the open popup closes by itself. It goes
    // back to INACTIVE, not DISMISSED, and may open again.
    model().SetToleranceLevel(1);
    holdApart(359, 1);
    EXPECT_EQ(model().LoosenessPopup(), State::INACTIVE);
    EXPECT_FALSE(popup->IsShown());
}

TEST_F(Looseness, TurningShaftsNeverOpenIt) {
    // The tight row is chosen so that 5 degrees would certainly open the popup if the shafts were
    // at rest.
    model().SetToleranceLevel(3);
    // Every reading 1 degree on from the last, 5 degrees apart: turning, not loose.
    for (int i = 0; i < 20; ++i)
        reading(float(i), float(i) + 5);
    EXPECT_EQ(model().LoosenessPopup(), State::INACTIVE);

    unit("QX-M9-10009");
    // 0.2 degrees a reading is still a turn for the finer unit.
    for (int i = 0; i < 20; ++i)
        reading(100 + 0.2f * float(i), 105 + 0.2f * float(i));
    EXPECT_EQ(model().LoosenessPopup(), State::INACTIVE);
}

TEST_F(Looseness, ANinthGenerationUnitNeedsTwoLooseReadings) {
    unit("QX-M9-10009");
    model().SetToleranceLevel(3);
    // The second reading is the first one at rest. It is loose but merely marks a second attempt;
    // the third confirms it and opens the popup, and a fourth changes nothing.
    reading(0, 5);  // a turn from rest at 0
    reading(0, 5);
    EXPECT_EQ(model().LoosenessPopup(), State::INACTIVE);
    EXPECT_TRUE(popup->isSecondAttempt());
    reading(0, 5);
    EXPECT_EQ(model().LoosenessPopup(), State::ACTIVE);
    reading(0, 5);
    EXPECT_EQ(model().LoosenessPopup(), State::ACTIVE);
}

TEST_F(Looseness, OnceDismissedItStaysClosed) {
    model().SetToleranceLevel(3);
    holdApart(359, 1);
    ASSERT_TRUE(popup->IsShown());
    popup->OnDismissed();
    EXPECT_EQ(model().LoosenessPopup(), State::DISMISSED);
    EXPECT_FALSE(popup->IsShown());
    // At 10 degrees the units are further apart than before, and the dismissal still holds.
    holdApart(0, 10);
    EXPECT_EQ(model().LoosenessPopup(), State::DISMISSED);
    EXPECT_FALSE(popup->IsShown());
}

TEST_F(Looseness, OnlyGuidedMethodsOnTheMeasuringScenesAreWatched) {
    model().SetToleranceLevel(3);
    model().SetMeasurementMethod(methods.get(QStringLiteral("ClockBasic")));
    holdApart(0, 10);
    EXPECT_EQ(model().LoosenessPopup(), State::INACTIVE);
    // The guided method is put back so that the scene alone is the reason in the second half.
    model().SetMeasurementMethod(methods.get(QStringLiteral("TriPoint")));
    model().SetActiveScene(std::make_shared<ResultScene>());
    holdApart(0, 10);
    EXPECT_EQ(model().LoosenessPopup(), State::INACTIVE);
}

TEST_F(Looseness, RelativeModeSubtractsTheUnitsOffsets) {
    // Level 1 accepted 2 degrees in the raw comparison above. The relative mode has closer limits,
    // which is why 1 degree is loose at the end of this test while 0.5 is not.
    model().SetToleranceLevel(1);
    sample->SetSceneState(SceneState::Active);
    // The scene must be active and a point current for the check to become relative; the offsets
    // are then taken off, 10 - 0 against 11 - 0.5.
    model().SetCurrentMeasurementPointIndex(0);
    model().SensorDataS()->SetOffsetR(0);
    model().SensorDataM()->SetOffsetR(0.5f);
    // 1 degree apart raw, 0.5 after the offsets: within the relative limits.
    holdApart(10, 11);
    EXPECT_EQ(model().LoosenessPopup(), State::INACTIVE);
    // Without offsets (never zeroed) the raw rotations count.
    model().SensorDataM()->SetOffsetR(NAN);
    model().SensorDataS()->SetOffsetR(NAN);
    holdApart(10, 11);
    EXPECT_EQ(model().LoosenessPopup(), State::ACTIVE);
}

TEST_F(Looseness, APointsSamplesAreNotJudged) {
    // A point under way turns the check relative: before the offsets of the next view
    // are taken, units standing 2 degrees apart count as loose, but not while the
    // samples come in.
    model().SetToleranceLevel(1);
    sample->SetSceneState(SceneState::Active);
    model().SetCurrentMeasurementPointIndex(0);
    model().SensorDataS()->SetOffsetR(0);
    model().SensorDataM()->SetOffsetR(0);
    // The shown spinner stands for samples being taken. The same two angles are read again after
    // it is hidden, so nothing else explains the different outcome.
    spinner->SetShown(true);
    holdApart(-88, -90);
    EXPECT_EQ(model().LoosenessPopup(), State::INACTIVE);
    EXPECT_FALSE(popup->IsShown());
    spinner->SetShown(false);
    holdApart(-88, -90);
    EXPECT_EQ(model().LoosenessPopup(), State::ACTIVE);
}

TEST_F(Looseness, TheSmallWarningShowsOnTheLiveAlignmentInTheViewsPlace) {
    struct DualView : IAlignmentView {
        bool dual = false;
        bool isDualViewActive() const override { return dual; }
    } view;
    // A second popup with its own view, next to the fixture's; both work on the same model, so the
    // state checked below is shared by them.
    LoosenessIndicatorPopup watched(&model(), &dimmer, nullptr, {}, &view);
    watched.Start();
    unit("QX-M9-10009");
    model().SetToleranceLevel(1);
    model().SetUseInclinometerWithoutNotify(true, true);
    // With zero offsets the relative rotations equal the raw ones, and the differences below can
    // be read straight from the arguments.
    model().SensorDataM()->SetOffsetR(0);
    model().SensorDataS()->SetOffsetR(0);
    const auto warnings = [&] {
        return std::pair{watched.smallWarningVisible(), watched.smallWarningDualVisible()};
    };
    const auto alignment = std::make_shared<ZEV::AlignmentScene>();
    model().SetActiveScene(alignment);
    // 0.3 degrees apart: under the popup's limit, over the small warning's.
    holdApart(10, 10.3f);
    EXPECT_EQ(model().LoosenessPopup(), State::INACTIVE);
    EXPECT_EQ(warnings(), std::pair(true, false));
    // The view announces nothing; the popup asks it again at the next reading and moves the
    // warning to the other place. The two places never show it together here.
    view.dual = true;
    holdApart(10, 10.3f);
    EXPECT_EQ(warnings(), std::pair(false, true));
    // At 0.1 degrees the difference is under the small limit too, and the warning goes away.
    holdApart(10, 10.1f);
    EXPECT_EQ(warnings(), std::pair(false, false));
    // Only on the live alignment.
    model().SetActiveScene(sample);
    holdApart(10, 10.3f);
    EXPECT_EQ(warnings(), std::pair(false, false));
}
