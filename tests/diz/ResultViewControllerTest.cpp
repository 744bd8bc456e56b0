// The vertical result screen: the boxes' tolerance looks and check marks, a missing value,
// the suggested next step before and after a save, the bolt list, and the save itself
// (the name the picture really gets, the information panel, a refused or failed save).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "calc/diz/DizMachineDimensionsModel.h"
#include "core/dispatch/AppScene.h"
#include "core/sensors/SensorImpl.h"
#include "diz/BoltScrollableListController.h"
#include "diz/ResultViewController.h"
#include "platform/FrameLoop.h"
#include "tests/support/AllNavigators.h"
#include "tests/support/QtPrinters.h"
#include "view/entry/InAppTextKeyboard.h"
#include "view/entry/NativeKeyboardController.h"

namespace {

using V = AppModel::ViewId;
using DIZ::BoltScrollableListController;
using DIZ::ResultViewController;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

void run(double seconds) {
    // The slack of 1e-9 keeps rounding in the summed steps from adding one frame too many.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
        platform::FrameLoop::instance().tick(1.0 / 60);
}

// A folder that holds the names the test lists; a save answers when the test says.
struct Screenshots : ResultViewController::Screenshots {
    QStringList taken;
    QStringList asked;
    bool refuse = false;
    std::function<void(bool)> pending;
    QString ValidateFilename(const QString& name) const override {
        QString unique = name;
        // The number is put after the original name, not after the last attempt: with Flange and
        // Flange(1) taken the result is Flange(2), not Flange(1)(2).
        for (int n = 1; taken.contains(unique); ++n)
            unique = QStringLiteral("%1(%2)").arg(name).arg(n);
        return unique;
    }
    bool SaveScreenshot(const QString& name, std::function<void(bool)> saved) override {
        // A refusal is told by the return value alone: the name is not recorded and the callback
        // is not kept, so no answer follows.
        if (refuse)
            return false;
        asked << name;
        // The callback is held until the test calls it, true for a written picture and false for a
        // failed one. This lets a test look at the time between asking and answer.
        pending = std::move(saved);
        return true;
    }
};

struct Result : ::testing::Test {
    struct Results : ResultViewController::Results {
        ResultViewController::Values values{0, 0, 0, 0, {}};
        // The arguments are ignored, so a test decides the result by setting the values before it
        // enters the view. Left alone they are all zero, which is within tolerance.
        ResultViewController::Values Read(bool, DizMachineDimensionsModel*,
                                          const MeasurementPointList&) const override {
            return values;
        }
    };

    Result() {
        Navigators::RegisterAll();
        scene.Start();
        scene.model.SetUnitSystem(UnitSystem::METRIC);
        scene.model.SetToleranceLevel(1);
        result.Start();
    }
    void enter() { scene.model.SetActiveView(V::RESULT); }
    // Slopes and mm; tolerance level 1 puts 0.0005 and 0.05 within, 0.0010 and 0.10 one
    // step out.
    void show(float a1, float a2, float o1, float o2) {
        results.values = {a1, a2, o1, o2, {}};
        enter();
    }
    ResultErrorBox& box(const char* name) { return *result.box(QString::fromLatin1(name)); }
    // The name prompt answered with name.
    void answer(const QString& name) {
        result.SaveButtonOnClick();
        // The prompt is looked for one frame after the click, and the name is given two frames to
        // get through after Done. Callers can then read the panel and the names asked for straight
        // away.
        run(1.0 / 60);
        ASSERT_TRUE(fallback.isOpen());
        fallback.SetText(name);
        fallback.Done();
        run(2.0 / 60);
    }

    DizMachineDimensionsModel dims;
    AppScene scene{QStringLiteral("vy_diz"), &dims};
    Results results;
    Screenshots shots;
    InAppTextKeyboard fallback;
    // With null in place of a native keyboard the prompt opens in the in-app one, which the tests
    // can fill in, confirm and cancel.
    NativeKeyboardController keyboard{nullptr, &fallback};
    // The controller is declared last, so it is destroyed before the objects whose addresses it
    // was given.
    ResultViewController result{&scene.model, &dims, results, nullptr, &shots, &keyboard};
};

TEST_F(Result, BoxesTakeTheirLookFromTheLevelAndEachPlaneItsCheckMark) {
    // The front plane gets the first angle and the first offset, the right plane the second ones.
    // Front is 0.0005 and -0.05, both within; right is -0.0010 and 0.10, both one step out. Each
    // plane has one value of either sign, so the icons are checked for both.
    show(0.0005f, -0.0010f, -0.05f, 0.10f);
    struct Look {
        const char* box;
        const char* band;
        const char* icon;
    };
    for (const Look& l : {Look{"FrontAngleErrorBox", "Within", "WithinPositive"},
                          Look{"FrontOffsetErrorBox", "Within", "WithinNegative"},
                          Look{"RightAngleErrorBox", "OneTol", "OutsideNegative"},
                          Look{"RightOffsetErrorBox", "OneTol", "OutsidePositive"}}) {
        SCOPED_TRACE(l.box);
        EXPECT_EQ(box(l.box).band(), QString::fromLatin1(l.band));
        EXPECT_EQ(box(l.box).icon(), QString::fromLatin1(l.icon));
    }
    // Angles are shown per 100 of length, so the slope 0.0005 reads +0.05 with /100 beside it.
    // Offsets are plain lengths and have no such suffix.
    EXPECT_EQ(box("FrontAngleErrorBox").text(), QStringLiteral("+0.05"));
    EXPECT_EQ(box("FrontAngleErrorBox").perDist(), QStringLiteral("/100"));
    EXPECT_EQ(box("FrontOffsetErrorBox").perDist(), QString());
    EXPECT_TRUE(result.frontCheckmark());
    EXPECT_FALSE(result.rightCheckmark());
    EXPECT_FALSE(result.EverythingOk());
}

TEST_F(Result, AMissingValueIsNeutralAndNeverWithin) {
    // NaN compares false with everything, so a check that only looked for values above the
    // tolerance would let it pass as within.
    show(NaN, 0, 0, 0);
    EXPECT_EQ(box("FrontAngleErrorBox").band(), QString());
    EXPECT_EQ(box("FrontAngleErrorBox").icon(), QString());
    EXPECT_EQ(box("FrontAngleErrorBox").text(), QStringLiteral("?"));
    // The front offset is 0 and within, but one missing value is enough to withhold the plane's
    // check mark, and with it the overall verdict.
    EXPECT_FALSE(result.frontCheckmark());
    EXPECT_TRUE(result.rightCheckmark());
    EXPECT_FALSE(result.EverythingOk());
}

TEST_F(Result, GuidingFollowsTheSaveTheToleranceAndTheDrawer) {
    struct Case {
        bool within;
        bool saved;
        bool drawer;
        bool white, guided, saveGuided;
    };
    for (const Case& c : {
             Case{true, false, false, true, false, true},
             Case{true, true, false, true, false, false},
             Case{false, false, false, true, false, true},
             // Only a saved result out of tolerance suggests the shims.
             Case{false, true, false, false, true, false},
             Case{false, true, true, false, false, false},
         }) {
        SCOPED_TRACE(::testing::Message() << c.within << c.saved << c.drawer);
        // Both flags are set before the view is entered, so the entry already finds them.
        scene.model.Saved = c.saved;
        scene.model.SetSettingsDrawerActive(c.drawer);
        // A slope of 0.01 is twenty times the 0.0005 that is still within, so one value alone puts
        // the result out of tolerance.
        show(c.within ? 0 : 0.01f, 0, 0, 0);
        // With the drawer open neither form of the shims button is shown, so the two are not
        // simply each other's opposite.
        EXPECT_EQ(result.whiteShimsButton(), c.white);
        EXPECT_EQ(result.guidedShimsButton(), c.guided);
        EXPECT_EQ(result.saveButton()->Guided(), c.saveGuided);
        EXPECT_EQ(result.shareButtons(), !c.drawer);
        // The view is left so that the next case enters RESULT anew and does not set the view that
        // is already active.
        scene.model.SetActiveView(V::REVIEW);
    }
}

TEST_F(Result, BoltRowsAreNumberedInOrderWithTheirValues) {
    // The first and last bolts have the same value, so the number 4 expected for the last row can
    // only come from its position.
    results.values.bolts = {0.0f, -0.0762f, -0.5f, 0.0f};
    enter();
    BoltScrollableListController& list = *result.boltList();
    EXPECT_EQ(list.counter(), QStringLiteral("4"));
    EXPECT_EQ(list.values(), (QStringList{"0.00", "-0.08", "-0.50", "0.00"}));
    EXPECT_EQ(list.data(list.index(3), BoltScrollableListController::NumberRole),
              QStringLiteral("4"));
    // In imperial the bolts are whole mils with their sign.
    scene.model.SetUnitSystem(UnitSystem::IMPERIAL);
    // The list follows the unit change without the view being entered again: -0.0762 mm is -3 mils
    // of 0.0254 mm each.
    EXPECT_EQ(list.values().at(1), QStringLiteral("-3"));
    list.Clean();
    EXPECT_EQ(list.counter(), QStringLiteral("0"));
}

TEST(BoltList, TheViewportHoldsOneToEightRowsAndTellsWhereItScrolls) {
    struct Case {
        int bolts;
        int rows;
        bool down;
    };
    for (const Case& c :
         {Case{0, 1, false}, Case{1, 1, false}, Case{8, 8, false}, Case{12, 8, true}}) {
        SCOPED_TRACE(c.bolts);
        BoltScrollableListController list;
        list.FillListFromData(QStringList(c.bolts, QStringLiteral("0.00")), true);
        // An empty list still takes the height of one row, and twelve bolts are cut to eight,
        // which is the one case that has something to scroll down to.
        EXPECT_EQ(list.viewportHeight(), c.rows * list.rowHeight());
        EXPECT_EQ(list.scrollDownIndicator(), c.down);
        EXPECT_FALSE(list.scrollUpIndicator());
    }
    BoltScrollableListController list;
    list.FillListFromData(QStringList(12, QStringLiteral("0.00")), true);
    // Scrolled by four rows, the eight visible ones are rows 5 to 12. The end is reached, so only
    // the way up is indicated.
    list.UpdateScrollButtons(4 * list.rowHeight());
    EXPECT_TRUE(list.scrollUpIndicator());
    EXPECT_FALSE(list.scrollDownIndicator());
}

TEST_F(Result, ASaveCountsOnlyOnceItsPictureIsWritten) {
    show(0.01f, 0, 0, 0);
    answer(QStringLiteral("Flange"));
    EXPECT_TRUE(result.saveInfoPanel());
    ASSERT_EQ(shots.asked, QStringList{"Flange"});
    // The panel's own time is over by now, but the picture has not been answered for, and both are
    // needed before the panel closes.
    run(ResultViewController::savePanelSeconds + 0.1);
    // The picture is not written yet: not saved, the panel stays.
    EXPECT_FALSE(scene.model.Saved);
    EXPECT_TRUE(result.saveInfoPanel());
    shots.pending(true);
    // Two frames are enough after the answer, since the panel's time had already run out.
    run(1.0 / 30);
    EXPECT_TRUE(scene.model.Saved);
    EXPECT_FALSE(result.saveInfoPanel());
    // The result is out of tolerance and now saved, so the suggestion moves from the save button
    // to the shims.
    EXPECT_TRUE(result.guidedShimsButton());
    EXPECT_FALSE(result.saveButton()->Guided());
}

TEST_F(Result, ACancelledFailedOrRefusedSaveIsNoSave) {
    show(0.01f, 0, 0, 0);
    result.SaveButtonOnClick();
    run(1.0 / 60);
    fallback.Cancel();
    run(0.1);
    EXPECT_TRUE(shots.asked.isEmpty());

    answer(QStringLiteral("Flange"));
    // Here the panel's time runs out first and the failure comes after it. The panel must still
    // close, with a message, and saving stays the suggested step.
    run(ResultViewController::savePanelSeconds);
    shots.pending(false);
    run(0.1);
    EXPECT_FALSE(scene.model.Saved);
    EXPECT_FALSE(result.saveInfoPanel());
    EXPECT_FALSE(result.message().isEmpty());
    EXPECT_TRUE(result.saveButton()->Guided());

    // A name that cannot be a file's is told and asks for no picture.
    shots.asked.clear();
    answer(QStringLiteral("../Flange"));
    EXPECT_TRUE(shots.asked.isEmpty());
    EXPECT_FALSE(result.saveInfoPanel());
    EXPECT_TRUE(result.message().contains(QStringLiteral("../Flange")));

    shots.refuse = true;
    answer(QStringLiteral("Flange"));
    run(0.1);
    EXPECT_FALSE(scene.model.Saved);
    EXPECT_FALSE(result.saveInfoPanel());
}

TEST_F(Result, TheSavedPanelShowsTheRealNameUnitsDistancesAndTolerances) {
    // The typed name is already taken, so both the panel and the request for the picture must
    // carry Flange(1).
    shots.taken = {QStringLiteral("Flange")};
    dims.SetS2M(300);
    const SensorStatus on = SensorStatus::SELECTED | SensorStatus::CONNECTED;
    // Only an S sensor is discovered, so the M text falls back to dashes. The sensor's name is
    // shown without its first part and with a space for the second hyphen.
    scene.model.SetDiscoveredSensors(
        {std::make_shared<SensorImpl>(QStringLiteral("QX-VyS4-12345"), 1, DeviceType::S, on)});
    show(0, 0, 0, 0);
    answer(QStringLiteral("Flange"));
    const QVariantMap texts = result.savedTexts();
    EXPECT_EQ(texts.value("savedFileNameText"), QStringLiteral("Flange(1)"));
    EXPECT_EQ(shots.asked, QStringList{"Flange(1)"});
    EXPECT_EQ(texts.value("savedSValuesText"), QStringLiteral("VyS4 12345"));
    EXPECT_EQ(texts.value("savedMValuesText"), QStringLiteral("-----"));
    EXPECT_EQ(texts.value("savedS2MText"), QStringLiteral("300"));
    // S2M was set above but C2M was not, and a distance without a value reads as a question mark.
    EXPECT_EQ(texts.value("savedC2MText"), QStringLiteral("?"));
    EXPECT_EQ(texts.value("savedRPMText"), QStringLiteral("2000-\r\n3000"));
    EXPECT_FALSE(texts.value("savedError2Text").toString().isEmpty());
    // The first save is completed and its panel time run out before the second one is started.
    shots.pending(true);
    run(ResultViewController::savePanelSeconds + 0.1);

    scene.model.SetSpacerShaft(true);
    answer(QStringLiteral("Other"));
    // With a spacer shaft the second error text is empty, where it had a value in the save before.
    EXPECT_EQ(result.savedTexts().value("savedError2Text"), QString());
}

}  // namespace
