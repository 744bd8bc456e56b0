// The vertical keypad on the four flange entries, as a user runs through them from START:
// the covered keys, the presets and proposals, what can be confirmed, and the camera.
#include <gtest/gtest.h>

#include "core/dispatch/Context.h"
#include "platform/FrameLoop.h"
#include "platform/SceneLoader.h"
#include "tests/diz/DizFixture.h"
#include "view/SceneObjects.h"

namespace {

using V = AppModel::ViewId;

struct Entries : ::testing::Test {
    Entries() { rig.Start(); }
    AppModel& model() { return rig.model(); }
    // Types the text as the keypad would have it and says whether it can be confirmed.
    bool accepts(const QString& text) {
        // The text goes straight into the model and not through key presses, so a covered key does
        // not limit what can be tried here. The checkmark is read at once, with no frame in
        // between.
        model().SetCurrentNumpadInput(text);
        return rig.numpad.checkmarkButtonActive();
    }
    // A failed ASSERT leaves only this helper, not the test that called it. The view then stays
    // where it was, so the tests assert the active view after a confirm to stop there.
    void confirm(const QString& text) {
        ASSERT_TRUE(accepts(text)) << text.toStdString();
        rig.numpad.NumpadConfirmOnClick();
    }

    testsupport::DizRig rig;
};

TEST_F(Entries, FromStartThroughTheFourEntriesToTheTolerance) {
    ASSERT_EQ(model().activeView(), V::START);
    Context::DoAction(Actions::ID::ResetDistances, QString());
    ASSERT_EQ(model().activeView(), V::S2_M);
    EXPECT_TRUE(rig.numpad.numpadPanelActive());
    EXPECT_TRUE(rig.numpad.hidePointActive());
    EXPECT_TRUE(rig.numpad.hideNegativeActive());
    EXPECT_FALSE(rig.logo.active());
    EXPECT_EQ(rig.rig.target, &rig.camTarget);
    EXPECT_EQ(rig.rig.anchor.position(), rig.camPos.position());
    // Both texts lie below the least S2M of 10, 9 being the nearest whole number under it.
    EXPECT_FALSE(accepts(QStringLiteral("0")));
    EXPECT_FALSE(accepts(QStringLiteral("9")));
    confirm(QStringLiteral("1001"));

    ASSERT_EQ(model().activeView(), V::C2_M);
    // The proposal is half of the 1001 just confirmed: 500.5 is a tie and goes to the even 500.
    EXPECT_EQ(model().CurrentNumpadInput(), QStringLiteral("500"));
    EXPECT_TRUE(rig.numpad.hidePointActive());
    EXPECT_FALSE(rig.numpad.hideNegativeActive());
    confirm(QStringLiteral("500"));

    ASSERT_EQ(model().activeView(), V::MOTOR_DIAMETER);
    EXPECT_TRUE(rig.numpad.hidePointActive());
    confirm(QStringLiteral("680"));

    ASSERT_EQ(model().activeView(), V::BOLTS);
    // The count starts from a preset that cannot be confirmed as it stands, since 0 is below the
    // least count of 3.
    EXPECT_EQ(model().CurrentNumpadInput(), QStringLiteral("0"));
    EXPECT_TRUE(rig.numpad.hidePointActive());
    EXPECT_TRUE(rig.firstBolt.active());
    // The space after the number stays, although the count has no unit to follow it.
    EXPECT_EQ(rig.numpad.numpadText(), QStringLiteral("0 "));
    struct Case {
        const char* text;
        bool accepted;
    };
    // 2 and 100 lie just outside the allowed range, 3 and 99 are its two ends. Nothing is
    // confirmed here, so the view stays BOLTS throughout.
    for (const Case& c : {Case{"0", false}, Case{"2", false}, Case{"100", false}, Case{"3", true},
                          Case{"99", true}})
        EXPECT_EQ(accepts(QString::fromLatin1(c.text)), c.accepted) << c.text;
    // The last text tried is still on the display, so 99 has to remain the last case of the loop.
    EXPECT_EQ(rig.numpad.numpadText(), QStringLiteral("99 "));
    confirm(QStringLiteral("12"));

    ASSERT_EQ(model().activeView(), V::TOLERANCE);
    EXPECT_FLOAT_EQ(rig.dims.S2M(), 1001);
    EXPECT_FLOAT_EQ(rig.dims.C2M(), 500);
    EXPECT_FLOAT_EQ(rig.dims.MachineDiameter(), 680);
    EXPECT_EQ(rig.dims.NumberOfBolts(), 12);
    // Leaving BOLTS: the marker goes, the logo and the start viewpoint come back.
    EXPECT_FALSE(rig.numpad.numpadPanelActive());
    EXPECT_FALSE(rig.firstBolt.active());
    EXPECT_TRUE(rig.logo.active());
    EXPECT_EQ(rig.rig.target, &rig.startTarget);
    EXPECT_EQ(rig.rig.anchor.position(), rig.startPos.position());
}

TEST_F(Entries, ImperialDistancesTakeDecimalsAndTheCountNever) {
    model().SetUnitSystem(UnitSystem::IMPERIAL);
    // The distance is set in mm whatever the unit system, and the C2M proposal below is derived
    // from it: half is 500 mm, or 19.685 inches, shown as 19.69.
    rig.dims.SetS2M(1000);
    for (V view : {V::S2_M, V::C2_M, V::MOTOR_DIAMETER, V::BOLTS}) {
        model().SetActiveView(view);
        EXPECT_EQ(rig.numpad.hidePointActive(), view == V::BOLTS) << int(view);
    }
    // The loop ended on BOLTS, so entering C2_M again makes its proposal afresh.
    model().SetActiveView(V::C2_M);
    EXPECT_EQ(model().CurrentNumpadInput(), QStringLiteral("19.69"));
}

// With the flange's scene data the entry scene moves the camera between its viewpoints;
// the keypad's own placing must win over such a move, however quickly the user types.
TEST(DizNumpad, EntriesConfirmedQuicklyLeaveTheCameraWhereTheKeypadPutsIt) {
    // The root outlives the inner block, so the rig is destroyed while the scene's nodes still
    // exist. Only then is the root withdrawn from SceneObjects, before the nodes themselves go.
    const std::unique_ptr<platform::Node> root =
        platform::SceneLoader::load(QStringLiteral("vy_diz"));
    ASSERT_TRUE(root);
    SceneObjects::SetRoot(root.get());
    {
        testsupport::DizRig rig;
        rig.Start();
        AppModel& model = rig.model();
        const auto run = [](double seconds) {
            // The small slack keeps rounding in the summed steps from adding a frame: 0.1 seconds
            // is six frames, not seven.
            for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
                platform::FrameLoop::instance().tick(1.0 / 60);
        };
        // Only six frames pass between entries, so a camera move that takes longer is still under
        // way when the next entry is confirmed.
        const auto confirm = [&](const char* text) {
            model.SetCurrentNumpadInput(QString::fromLatin1(text));
            rig.numpad.NumpadConfirmOnClick();
            run(0.1);
        };
        Context::DoAction(Actions::ID::ResetDistances, QString());
        confirm("300");
        ASSERT_EQ(model.activeView(), V::C2_M);
        confirm("150");
        ASSERT_EQ(model.activeView(), V::MOTOR_DIAMETER);
        EXPECT_EQ(rig.rig.anchor.position(), rig.camPos.position());
        confirm("400");
        confirm("8");
        ASSERT_EQ(model.activeView(), V::TOLERANCE);
        // Two seconds give a leftover move time to pull the camera away before its place is
        // checked.
        run(2.0);
        EXPECT_EQ(rig.rig.target, &rig.startTarget);
        EXPECT_EQ(rig.rig.anchor.position(), rig.startPos.position());
    }
    SceneObjects::SetRoot(nullptr);
}

TEST(DizNumpad, HalfOfS2MRoundsTiesToEvenInThePrimaryUnit) {
    struct Case {
        float s2m;
        UnitSystem system;
        const char* proposal;
    };
    // The two metric ties go opposite ways, 500.5 down to 500 and 501.5 up to 502, which always
    // rounding up or always down would not give. 254 mm is 10 inches, and its half is written
    // without trailing zeros.
    const Case cases[] = {
        {1001, UnitSystem::METRIC, "500"},
        {1003, UnitSystem::METRIC, "502"},
        {300, UnitSystem::METRIC, "150"},
        {1000, UnitSystem::IMPERIAL, "19.69"},
        {254, UnitSystem::IMPERIAL, "5"},
        {std::numeric_limits<float>::quiet_NaN(), UnitSystem::METRIC, "NaN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DIZ::NumpadController::HalfS2MProposal(c.s2m, c.system),
                  QLatin1String(c.proposal))
            << c.s2m;
}

}  // namespace
