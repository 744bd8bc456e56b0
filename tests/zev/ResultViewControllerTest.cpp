// The result screen: the boxes' texts and tolerance looks for both orientations and the
// spacer shaft, missing values, the suggested next step, the outcome of a save, and the
// small pictures of the train with the motor posed by the results.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>

#include "calc/Coupling.h"
#include "calc/Feet.h"
#include "calc/SpacerShaft.h"
#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/AppScene.h"
#include "core/ports/IMeasurementSaver.h"
#include "platform/FrameLoop.h"
#include "tests/support/AllNavigators.h"
#include "tests/support/ClockCase.h"
#include "tests/support/QtPrinters.h"
#include "zev/ResultViewController.h"

namespace {

using V = AppModel::ViewId;
// Stands for a result that could not be calculated; the screen shows it as a question mark and
// draws it straight.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Keeps the callback instead of calling it, so that a test can look at the screen between the
// click and the outcome, then choose the outcome by calling pending with true or false.
struct Saver : IMeasurementSaver {
    // Empty until the first Save; a later Save replaces the callback of the one before.
    std::function<void(bool)> pending;
    void Save(std::function<void(bool)> onSaved) override { pending = std::move(onSaved); }
};

// The pictures' calls, one line each.
struct Pictures : ResultViewController::MotorPictures {
    // The order matters, as tests compare the whole list; they clear it to look at one action
    // alone.
    QStringList calls;
    // Static, so that expected lines are built with the same number formatting as recorded ones.
    // The angle level comes before the offset level: angle 1 and offset 2 at 40 and 60 percent
    // read V 1 2 40 60 0 0.
    static QString pose(char plane, int a, int o, float ap, float op, int a1, int a2) {
        return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
            .arg(QChar::fromLatin1(plane))
            .arg(a)
            .arg(o)
            .arg(ap)
            .arg(op)
            .arg(a1)
            .arg(a2);
    }
    void SetVerticalMotorPosition(int a, int o, float ap, float op, int a1, int a2) override {
        calls << pose('V', a, o, ap, op, a1, a2);
    }
    void SetHorizontalMotorPosition(int a, int o, float ap, float op, int a1, int a2) override {
        calls << pose('H', a, o, ap, op, a1, a2);
    }
    void PlaceMotorFoundation(const QVector3D& p) override {
        calls << QStringLiteral("foundation %1 %2 %3").arg(p.x()).arg(p.y()).arg(p.z());
    }
    static QString of(const char* pictures, bool flipped) {
        return QLatin1String(pictures) + (flipped ? QStringLiteral(" flipped") : QString());
    }
    void GenerateSideAlignmentImages(bool flipped) override { calls << of("side", flipped); }
    void GenerateTopAlignmentImages(bool flipped) override { calls << of("top", flipped); }
    void GenerateDefaultRenderImages(bool flipped) override { calls << of("default", flipped); }
};

// The controller gets pointers or references to the members declared before it, so it must stay
// last: it is then built after them and destroyed before them.
struct Result : ::testing::Test {
    Result() {
        Navigators::RegisterAll();
        scene.Start();
        // The expected texts and bands hold for metric units and tolerance level 1 only, so both
        // are fixed before the controller starts.
        scene.model.SetUnitSystem(UnitSystem::METRIC);
        scene.model.SetToleranceLevel(1);
        result.InitializeScene();
        result.Start();
    }
    // The values and the one existing file, as the test sets them.
    struct Results : ResultViewController::Results {
        // Only stores the pointer, which is why it may be given the fixture while that is still
        // being built.
        explicit Results(const Result* test) : test(test) {}
        ResultViewController::Values Read() const override {
            // Reads the fixture's array at each call, so a test can change a value and have the
            // controller pick it up at its next read. The order must match the fields of Values.
            const auto& v = test->values;
            return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]};
        }
        bool Exists(const QString& path) const override { return path == test->marker; }
        const Result* test;
    };
    // The view is set first, so that the model already says RESULT when the controller hears that
    // its scene is active.
    void enter() {
        scene.model.SetActiveView(V::RESULT);
        scene.model.SetActiveScene(result.GetScene());
    }
    // The name must be one the controller knows, as the pointer it returns is dereferenced
    // unchecked.
    ResultErrorBox& box(const char* name) { return *result.box(QString::fromLatin1(name)); }

    // VO, HO, VA, HA, VA1, VA2, HA1, HA2, then the feet F1V, F2V, F1H, F2H.
    std::array<float, 12> values{0.10f,   -0.05f, 0.0005f, -0.0010f, 0.0002f, -0.0003f,
                                 0.0001f, 0.0f,   0.12f,   -0.34f,   0.5f,    0.0f};
    QString marker;
    ZevMachineDimensionsModel dims;
    AppScene scene{QStringLiteral("vy_zev"), &dims};
    Saver saver;
    Pictures pictures;
    Results results{this};
    ResultViewController result{&scene.model, &saver, results, nullptr, &pictures};
};

// What one box should show; an empty band and icon mean the neutral look, without a tolerance
// colour.
struct Look {
    const char* box;
    const char* text;
    const char* perDist;
    const char* band;
    const char* icon;
};

// The trace names the box, as a failing comparison would otherwise show only the two texts.
void expectLooks(Result& t, std::initializer_list<Look> looks) {
    for (const Look& l : looks) {
        SCOPED_TRACE(l.box);
        ResultErrorBox& b = t.box(l.box);
        EXPECT_EQ(b.text(), QString::fromUtf8(l.text));
        EXPECT_EQ(b.perDist(), QString::fromUtf8(l.perDist));
        EXPECT_EQ(b.band(), QString::fromUtf8(l.band));
        EXPECT_EQ(b.icon(), QString::fromUtf8(l.icon));
    }
}

// Angles are shown as a gap per 100: VA 0.0005 * 100 gives +0.05 and HA -0.0010 * 100 gives -0.10.
// At this tolerance 0.05 is still within and 0.10 is one band out, for offsets and angles alike.
TEST_F(Result, BoxesShowTextsAndTolerance) {
    enter();
    expectLooks(*this,
                {
                    {"verticalOffsetErrorBox", "+0.10", "", "OneTol", "OutsidePositive"},
                    {"horizontalOffsetErrorBox", "-0.05", "", "Within", "WithinNegative"},
                    {"verticalAngleErrorBox", "+0.05", "/100", "Within", "WithinPositive"},
                    {"horizontalAngleErrorBox", "-0.10", "/100", "OneTol", "OutsideNegative"},
                });
    // One value out is enough to lose a plane's checkmark: the vertical plane fails by its offset,
    // the horizontal one by its angle, though the other value of each is within.
    EXPECT_FALSE(result.verticalCheckmark());
    EXPECT_FALSE(result.horizontalCheckmark());
    EXPECT_FALSE(result.EverythingOk());
    EXPECT_FALSE(box("verticalAngle2SSErrorBox").shown());
    // In the order F1V, F2V, F1H, F2H; a positive value carries a plus sign, zero carries none.
    EXPECT_EQ(result.footLabels(), (QStringList{"+0.12", "-0.34", "+0.50", "0.00"}));

    // The turned copies carry the same values; the normal ones are left as they were.
    scene.model.ScreenFlipped = true;
    values[0] = 0.01f;
    // The flag must be set before this call, which fills the boxes of the side the flag names.
    result.ScreenFlip();
    EXPECT_TRUE(result.flipped());
    expectLooks(*this,
                {{"verticalOffsetErrorBoxFlipped", "+0.01", "", "Within", "WithinPositive"},
                 {"horizontalAngleErrorBoxFlipped", "-0.10", "/100", "OneTol", "OutsideNegative"}});
    // VO is 0.01 by now, so a band still at OneTol proves that the normal box was not refilled.
    EXPECT_EQ(box("verticalOffsetErrorBox").band(), QStringLiteral("OneTol"));
    // The vertical plane now has 0.01 and 0.05/100, both within; the horizontal one still has its
    // angle of -0.10/100.
    EXPECT_TRUE(result.verticalCheckmark());
    EXPECT_FALSE(result.horizontalCheckmark());
}

// Every value says its unit: offsets and feet in it, angles as a gap in it per distance.
TEST_F(Result, ValuesSayTheirUnit) {
    for (const auto& [units, unit] :
         {std::pair{UnitSystem::METRIC, "mm"}, {UnitSystem::IMPERIAL, "mils"}}) {
        SCOPED_TRACE(unit);
        scene.model.SetUnitSystem(units);
        enter();
        EXPECT_EQ(result.unit(), QString::fromLatin1(unit));
        // Goes through the names the controller itself lists, so a box added there is covered here
        // without a change to the test.
        for (const QString& name : ResultViewController::BoxNames()) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(result.box(name)->unit(), QString::fromLatin1(unit));
        }
    }
}

TEST_F(Result, SpacerShaftCountsTheSpacerAngles) {
    // Set before entering, as entering fills the boxes and judges them by the shaft in use.
    scene.model.SetSpacerShaft(true);
    values[0] = 1.0f;  // far out, but offsets do not count with a spacer shaft
    enter();
    // On the normal side the plain angle box takes over VA1, 0.0002 * 100 = +0.02, and the extra
    // box shows VA2, -0.0003 * 100 = -0.03. The offset is still shown, but neutral.
    expectLooks(*this, {{"verticalAngleErrorBox", "+0.02", "/100", "Within", "WithinPositive"},
                        {"verticalAngle2SSErrorBox", "-0.03", "/100", "Within", "WithinNegative"},
                        {"verticalOffsetErrorBox", "+1.00", "", "", ""}});
    EXPECT_TRUE(box("verticalAngle2SSErrorBox").shown());
    // HA is -0.10/100, which would be out for a plain coupling; with a spacer shaft only VA1, VA2,
    // HA1 and HA2 are judged, and the largest of them is 0.03/100.
    EXPECT_TRUE(result.EverythingOk());
    EXPECT_TRUE(result.verticalCheckmark() && result.horizontalCheckmark());

    // Turned: the spacer boxes of the turned panel count; its plain angle boxes show the
    // coupling's angles without colour.
    scene.model.ScreenFlipped = true;
    result.ScreenFlip();
    // The turned side has a box of its own for each spacer angle, so its plain angle box keeps VA,
    // +0.05. A zero such as HA2 takes the positive icon though its text has no sign.
    expectLooks(*this,
                {{"verticalAngle1SSErrorBoxFlipped", "+0.02", "/100", "Within", "WithinPositive"},
                 {"horizontalAngle2SSErrorBoxFlipped", "0.00", "/100", "Within", "WithinPositive"},
                 {"verticalAngleErrorBoxFlipped", "+0.05", "/100", "", ""}});
    EXPECT_TRUE(result.EverythingOk());
}

TEST_F(Result, MissingValueIsNeutralAndSuggestsNothing) {
    // Only HA is missing; the other values are all within tolerance, so whatever the screen holds
    // back is due to that one value.
    values = {0.01f, 0.01f, 0.0001f, NaN, 0, 0, 0, 0, 0, 0, 0, 0};
    enter();
    expectLooks(*this, {{"horizontalAngleErrorBox", "?", "/100", "", ""}});
    // The vertical plane has both its values within, yet one missing value in the other plane
    // withholds its checkmark too.
    EXPECT_FALSE(result.verticalCheckmark());
    EXPECT_FALSE(result.horizontalCheckmark());
    EXPECT_FALSE(result.saveButton()->Guided());
    EXPECT_FALSE(result.pdfButton()->Guided());
    // A missing value must not pass for one out of tolerance, which would send the user to the
    // shims.
    EXPECT_FALSE(result.guidedShims());
}

// The suggestion moves on in steps: save first, then shims if a value is out, else the report,
// else closing the work order. At most one of them is guided at a time.
TEST_F(Result, GuidingFollowsSavedPdfAndWorkOrder) {
    struct Case {
        bool within, saved, pdf;
        int workOrder;
        bool marker;
        // The expected outcome; the fields above it are the state the case starts from.
        bool save, guidedShims, pdfGuided, woShown, woGuided, woInteractable;
    };
    // The fifth row differs from the fourth only by the marker file, which takes the work order
    // button away. In the last row the button is there but held back, as the results are not
    // saved.
    const Case cases[] = {
        {true, false, false, -1, false, true, false, false, false, false, true},
        {false, true, false, -1, false, false, true, false, false, false, true},
        {true, true, false, -1, false, false, false, true, false, false, true},
        {true, true, true, 3, false, false, false, false, true, true, true},
        {true, true, true, 3, true, false, false, false, false, false, true},
        {true, false, true, 3, false, true, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.within << c.saved << c.pdf << c.workOrder << c.marker);
        // Out of tolerance means one bad value in each plane: VO at 0.10 and HA at -0.10/100.
        values[0] = c.within ? 0.01f : 0.10f;
        values[3] = c.within ? 0.0f : -0.0010f;
        scene.model.Saved = c.saved;
        scene.model.PdfCreated = c.pdf;
        scene.model.CurrentWorkOrderId = c.workOrder;
        scene.model.CurrentSaveFolder = QStringLiteral("/data/wo");
        // Exists compares whole paths, so this must be exactly the save folder followed by the
        // marker's name.
        marker = c.marker ? QStringLiteral("/data/wo/workorder.done") : QString();
        // Starts each case enabled, so that a disabled button is the controller's doing and not
        // left over.
        result.woDoneButton()->SetInteractable(true);
        // Leaves the scene first, so that each case enters the screen anew with its own state.
        scene.model.SetActiveScene(nullptr);
        enter();
        EXPECT_EQ(result.EverythingOk(), c.within);
        EXPECT_EQ(result.saveButton()->Guided(), c.save);
        EXPECT_EQ(result.guidedShims(), c.guidedShims);
        EXPECT_EQ(result.whiteShims(), !c.guidedShims);
        EXPECT_EQ(result.pdfButton()->Guided(), c.pdfGuided);
        EXPECT_EQ(result.woDoneShown(), c.woShown);
        // The last two columns are compared only where the button is shown; in the other rows they
        // have no effect.
        if (c.woShown) {
            EXPECT_EQ(result.woDoneButton()->Guided(), c.woGuided);
            EXPECT_EQ(result.woDoneButton()->isInteractable(), c.woInteractable);
        }
    }
}

TEST_F(Result, SaveOutcomeSetsSavedAndReportState) {
    enter();
    // Set beforehand to tell the outcomes apart: a failed save must leave the report valid, while
    // a successful one makes it outdated.
    scene.model.PdfCreated = true;
    result.SaveButtonOnClick();
    // Stops the test here if no save was asked for, as calling an empty std::function throws.
    ASSERT_TRUE(saver.pending);
    saver.pending(false);
    EXPECT_FALSE(scene.model.Saved);
    EXPECT_TRUE(scene.model.PdfCreated);
    EXPECT_EQ(result.saveMessage(), ResultViewController::notSavedText);
    EXPECT_TRUE(result.saveButton()->Guided());

    // A second click is needed for a new callback; the failed save has left the button guided, so
    // the user may try again.
    result.SaveButtonOnClick();
    saver.pending(true);
    EXPECT_TRUE(scene.model.Saved);
    EXPECT_FALSE(scene.model.PdfCreated);
    EXPECT_TRUE(result.saveMessage().isEmpty());
    EXPECT_FALSE(result.saveButton()->Guided());
    // The fixture's values are out of tolerance (VO 0.10), so the shims are the next step after
    // saving.
    EXPECT_TRUE(result.guidedShims());
}

TEST_F(Result, SettingsDrawerHidesTheShareButtons) {
    // Without a work order its button would be hidden anyway and the drawer's effect on it could
    // not be seen.
    scene.model.CurrentWorkOrderId = 2;
    enter();
    EXPECT_TRUE(result.shareButtons() && result.woDoneShown() && result.buttonsEnabled());
    scene.model.SetSettingsDrawerActive(true);
    EXPECT_FALSE(result.shareButtons() || result.woDoneShown() || result.buttonsEnabled());
    // Closing the drawer alone brings the buttons back, without entering the screen again.
    scene.model.SetSettingsDrawerActive(false);
    EXPECT_TRUE(result.shareButtons() && result.woDoneShown() && result.buttonsEnabled());
}

TEST_F(Result, TheTargetValuesButtonOpensTheValuesInUseOrAsksForTheirKind) {
    enter();
    // No kind of target values has been chosen yet, so the popup asks for it and the view stays.
    result.OnTargetValuesButtonPressed();
    EXPECT_EQ(scene.model.TargetValuesPopup(), AppModel::PopupState::ACTIVE);
    EXPECT_EQ(scene.model.activeView(), V::RESULT);
    for (const auto& [kind, view] : {std::pair{TargetValuesType::COUPLING, V::TV_COUPLING},
                                     {TargetValuesType::FEET, V::TV_FEET}}) {
        // The press before may have moved to another view, so each round goes back to the results
        // first.
        enter();
        scene.model.TargetValues = kind;
        result.OnTargetValuesButtonPressed();
        EXPECT_EQ(scene.model.activeView(), view);
    }
}

TEST_F(Result, TheMotorPicturesPoseEachPlaneByItsResultsThenStraightenIt) {
    struct Case {
        bool flipped, spacer;
        const char* foundationZ;
        int a1, a2;  // the spacer levels of VA1/VA2 (vertical), HA1/HA2 (horizontal)
    };
    for (const Case& c : {Case{false, false, "-0.75", 0, 0}, Case{true, false, "0.75", 0, 0},
                          Case{false, true, "-0.75", 1, -1}}) {
        SCOPED_TRACE(testing::Message() << c.flipped << c.spacer);
        scene.model.ScreenFlipped = c.flipped;
        scene.model.SetSpacerShaft(c.spacer);
        // Drops the calls of the round before, as the whole list is compared below.
        pictures.calls.clear();
        // Two different percentages, 40 for the angle and 60 for the offset, so that swapping them
        // would show. Each plane is straightened after its picture; otherwise the vertical pose
        // would still be seen in the picture from above.
        result.CreateMotorImages(40, 60);
        // VO +0.10 is level 2, VA +0.05/100 level 1; HO -0.05 level -1, HA -0.10/100 level -2.
        const QStringList expected{
            Pictures::pose('V', 1, 2, 40, 60, c.a1, c.a2),
            QStringLiteral("foundation -1.77 0 ") + c.foundationZ,
            Pictures::of("side", c.flipped),
            Pictures::pose('V', 0, 0, 0, 0, 0, 0),
            QStringLiteral("foundation -1.77 0 0"),
            Pictures::pose('H', -2, -1, 40, 60, c.spacer ? 1 : 0, 0),
            Pictures::of("top", c.flipped),
            Pictures::pose('H', 0, 0, 0, 0, 0, 0),
        };
        EXPECT_EQ(pictures.calls, expected);
    }
    // A missing result is drawn straight.
    values[0] = NaN;
    pictures.calls.clear();
    // The last round left the spacer shaft on, which would add spacer levels to the expected line.
    scene.model.SetSpacerShaft(false);
    result.CreateMotorImages(100, 100);
    // Only the missing offset falls to level 0; VA keeps its level 1.
    EXPECT_EQ(pictures.calls.first(), Pictures::pose('V', 1, 0, 100, 100, 0, 0));
}

TEST_F(Result, EnteringTheResultGrowsThePicturesInElevenStepsThenFreesTheShafts) {
    // Set as if the shafts were held, to see that the end of the growth, and not an earlier step,
    // lets them go.
    scene.model.StopGXRotationFromInput = true;
    enter();
    EXPECT_EQ(pictures.calls, QStringList{QStringLiteral("default")});
    // Picks the angle percentage, field 3, out of each vertical pose and skips the straightening
    // calls. The first step, V 1 2 0 0 0 0, is kept because its levels are not zero.
    const auto poses = [this] {
        QStringList out;
        for (const QString& call : pictures.calls)
            if (call.startsWith(u'V') && !call.startsWith(QStringLiteral("V 0 0 0 0")))
                out << call.section(u' ', 3, 3);
        return out;
    };
    // 25 ticks of 0.02 s make 0.5 s, enough for five steps.
    for (int i = 0; i < 25; ++i)
        platform::FrameLoop::instance().tick(0.02);
    EXPECT_EQ(poses(), QStringLiteral("0 10 20 30 40").split(u' ')) << "one step each 0.1 s";
    EXPECT_TRUE(scene.model.StopGXRotationFromInput);
    // Another 1.5 s is more than the six steps left need, so a count of eleven also shows that the
    // growth stops at 100.
    for (int i = 0; i < 15; ++i)
        platform::FrameLoop::instance().tick(0.1);
    EXPECT_EQ(poses().size(), 11);
    EXPECT_EQ(poses().last(), "100");
    EXPECT_FALSE(scene.model.StopGXRotationFromInput);

    // Entering the scene's camera move shows the full pose at once.
    pictures.calls.clear();
    result.GetScene()->SetSceneState(SceneState::Entering);
    EXPECT_EQ(poses(), QStringList{QStringLiteral("100")});
}

TEST_F(Result, EachRenderOfThePicturesGivesThemANewRevision) {
    // Counts the signals, to check at the end that each new revision was announced exactly once.
    QSignalSpy renders(&result, &ResultViewController::picturesChanged);
    EXPECT_EQ(result.pictureRevision(), 0) << "no picture before the first render";
    enter();
    EXPECT_EQ(result.pictureRevision(), 1) << "the plain pictures on entry";
    // 6 ticks of 0.02 s make 0.12 s, past the first step and well short of the second.
    for (int i = 0; i < 6; ++i)
        platform::FrameLoop::instance().tick(0.02);
    EXPECT_EQ(result.pictureRevision(), 2) << "the first step of the motor's growth";
    result.CreateMotorImages(100, 100);
    EXPECT_EQ(result.pictureRevision(), 3);
    EXPECT_EQ(renders.count(), 3);

    // Without a rig to draw them nothing is rendered, and the pictures stay away.
    ResultViewController bare{&scene.model, &saver, results};
    // This controller was given no pictures; the call must then do nothing, not even raise the
    // revision.
    bare.CreateMotorImages(100, 100);
    EXPECT_EQ(bare.pictureRevision(), 0);
}

// The screen's fakes stand in for the calculations; the calculated port must hand each
// of calc's results over in its own field.
TEST(CalculatedResults, EachValueIsItsOwnResult) {
    testsupport::ClockCase c;
    // The spacer length is set before the results are read, as the loop below needs a number from
    // the spacer calculations too.
    c.dims.SetSS(500);
    const ResultViewController::Values v = ResultViewController::Results::Calculated().Read();
    const std::pair<float, float> values[] = {
        {v.VO, Coupling::getVOResult()},
        {v.HO, Coupling::getHOResult()},
        {v.VA, Coupling::getVAResult()},
        {v.HA, Coupling::getHAResult()},
        {v.VA1, SpacerShaft::getVA1Result()},
        {v.VA2, float(SpacerShaft::getVA2Result())},
        {v.HA1, SpacerShaft::getHA1Result()},
        {v.HA2, float(SpacerShaft::getHA2Result())},
        {v.F1V, Feet::GetF1V()},
        {v.F2V, Feet::GetF2V()},
        {v.F1H, Feet::GetF1H()},
        {v.F2H, Feet::GetF2H()},
    };
    for (std::size_t i = 0; i < std::size(values); ++i) {
        SCOPED_TRACE(i);
        // NaN differs from everything, itself included, so it would pass the check that values
        // differ while proving nothing.
        ASSERT_FALSE(std::isnan(values[i].second)) << "a result to compare";
        EXPECT_EQ(values[i].first, values[i].second);
        // Two equal results could be swapped between fields unnoticed, so each is compared with
        // those before it, 66 pairs for the twelve values.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(values[i].second, values[j].second) << "told apart from value " << j;
    }
}

}  // namespace
