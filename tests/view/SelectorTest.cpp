// The method chooser: toggle index to method, the express variants, silent mirroring of
// a method chosen elsewhere, the panel's size, and the errors as log lines.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/model/AppModel.h"
#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "view/components/Selector.h"

namespace {

using T = MeasurementMethod::MethodType;

// The sprite path ends in the type's name, so an expected icon can be written out by hand and
// tells which method it belongs to.
MethodPtr method(T type) {
    auto m = std::make_shared<MeasurementMethod>();
    m->Type = type;
    m->MethodSprite =
        QStringLiteral("Sprites/MeasurementMethods/") + MeasurementMethod::TypeName(type);
    return m;
}

// Pushes the types in enum order, so the tests can use a type as index, as in
// selectable[T::SWEEP]. That holds only while XPRESS is 0 and the values have no gaps.
std::vector<MethodPtr> allMethods() {
    std::vector<MethodPtr> all;
    for (int t = T::XPRESS; t <= T::SWEEPXPRESS; ++t)
        all.push_back(method(T(t)));
    return all;
}

// Drives the animation by hand in steps of 0.02 seconds, so no real time passes and the result
// does not depend on the machine's speed.
void run(double seconds) {
    for (double t = 0; t < seconds; t += 0.02)
        platform::FrameLoop::instance().tick(0.02);
}

// The packaged descriptions, one object per path, and a model that has loaded its own.
struct Chooser : ::testing::Test {
    // The loader is installed before the model is created, so that whatever the model loads comes
    // from the same objects the tests compare with. The selector is made once a method is set and
    // is then shown, because a hidden one does not follow the model.
    Chooser() {
        MethodDescriptions::SetLoader([this](const QString& path) {
            for (int t = T::XPRESS; t <= T::SWEEPXPRESS; ++t) {
                if (path == QStringLiteral("MeasurmentMethods/") + MethodDescriptions::NameOf(t))
                    return selectable[size_t(t)];
            }
            // A path that matches no type gets a null method.
            return MethodPtr();
        });
        model.Create();
        model.SetMeasurementMethod(selectable[T::TRIPOINT]);
        selector = std::make_unique<Selector>(&model);
        selector->SetVisible(true);
    }
    // The loader captures this fixture, so it has to be removed before the fixture is gone.
    ~Chooser() override { MethodDescriptions::SetLoader(nullptr); }
    T chosen() const { return model.MeasurementMethod()->Type; }

    std::vector<MethodPtr> selectable = allMethods();
    AppModel model;
    // Holds a pointer to the model and is declared after it, so it is destroyed first.
    std::unique_ptr<Selector> selector;
};

// The method depends on the toggle, the express state and, for the clock only, the inclinometer.
// Toggle 1 with express gives MULTIPOINTXPRESS, while toggle 3 gives CLOCK_INCL with or without
// express, and CLOCK_NO_INCL once the inclinometer is off.
TEST_F(Chooser, TogglesChooseTheirFamilyInTheExpressState) {
    struct Case {
        bool xpress;
        bool inclinometer;
        int toggle;
        T type;
    };
    const Case cases[] = {
        {false, true, 0, T::TRIPOINT},       {true, true, 0, T::XPRESS},
        {false, true, 1, T::MULTIPOINT},     {true, true, 1, T::MULTIPOINTXPRESS},
        {false, true, 2, T::SWEEP},          {true, true, 2, T::SWEEPXPRESS},
        {false, true, 3, T::CLOCK_INCL},     {true, true, 3, T::CLOCK_INCL},
        {false, false, 3, T::CLOCK_NO_INCL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.toggle << " xpress " << c.xpress);
        model.SetUseInclinometer(c.inclinometer);
        // The express state is set first because it may itself change the method; the family
        // toggle after it decides what is checked.
        selector->SetToggle(Selector::kXpressToggle, c.xpress);
        selector->SetToggle(c.toggle, true);
        EXPECT_EQ(chosen(), c.type);
        // The toggles follow the method chosen; only the chosen family is on.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(selector->toggles()[i], i == c.toggle) << i;
        EXPECT_EQ(selector->SelectedImage(), model.MeasurementMethod()->MethodSprite);
    }
}

// Flipping express alone moves the current family from TRIPOINT to XPRESS. The icons change for
// three families; the clock has no express variant and keeps its own.
TEST_F(Chooser, ExpressSwitchesTheFamilyAndItsIcons) {
    EXPECT_EQ(selector->methodImageComps()[0], "Sprites/MeasurementMethods/TRIPOINT");
    selector->SetToggle(Selector::kXpressToggle, true);
    EXPECT_EQ(chosen(), T::XPRESS);
    EXPECT_EQ(
        selector->methodImageComps(),
        QStringList(
            {"Sprites/MeasurementMethods/XPRESS", "Sprites/MeasurementMethods/MULTIPOINTXPRESS",
             "Sprites/MeasurementMethods/SWEEPXPRESS", "Sprites/MeasurementMethods/CLOCK_INCL"}));
}

// The toggles are moved without choosing again. If the mirrored toggle wrote to the model, a
// single outside change would be announced more than once, which the count of 1 rules out.
TEST_F(Chooser, AMethodChosenElsewhereMovesTheTogglesOnly) {
    QSignalSpy changes(&model, &AppModel::OnMeasurementMethodChanged);
    model.SetMeasurementMethod(selectable[T::SWEEPXPRESS]);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(selector->toggles(), QList<bool>({false, false, true, false}));
    EXPECT_TRUE(selector->xpressToggle());
    // Turning the inclinometer off selects the clock method, which is a second announcement and
    // moves the selector to toggle 3.
    model.SetUseInclinometer(false);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(selector->toggles(), QList<bool>({false, false, false, true}));
    // Hidden, it no longer follows.
    selector->SetVisible(false);
    model.SetMeasurementMethod(selectable[T::TRIPOINT]);
    EXPECT_TRUE(selector->toggles()[3]);
}

// The height moves with the frames: strictly between its limits after about 0.2 seconds and at the
// maximum after about 0.5. Choosing a method clears both flags at once, but the panel still needs
// ticks to shrink back.
TEST_F(Chooser, AToggleOpensAndClosesThePanel) {
    EXPECT_EQ(selector->largeButtonHeight(), Selector::goalMinSize);
    selector->ToggleLargeButton();
    EXPECT_TRUE(selector->InvisibleCloseButton());
    run(0.2);
    EXPECT_GT(selector->largeButtonHeight(), Selector::goalMinSize);
    EXPECT_LT(selector->largeButtonHeight(), Selector::goalMaxSize);
    run(0.3);
    EXPECT_EQ(selector->largeButtonHeight(), Selector::goalMaxSize);
    selector->SetToggle(Selector::kXpressToggle, true);
    selector->SetToggle(1, true);
    EXPECT_EQ(chosen(), T::MULTIPOINTXPRESS);
    EXPECT_FALSE(selector->ShowingLargeButton());
    EXPECT_FALSE(selector->InvisibleCloseButton());
    run(0.5);
    EXPECT_EQ(selector->largeButtonHeight(), Selector::goalMinSize);
}

// Neither an unknown toggle index nor a method missing from the list may change the model; both
// are answered with log lines.
TEST_F(Chooser, ErrorsAreLoggedAndChooseNothing) {
    platform::LogCapture log;
    EXPECT_FALSE(selector->GetMethodType(7));
    EXPECT_TRUE(log.contains("yrp- Unable to find MethodType from toggleIndex: 7."));

    std::vector<MethodPtr> withoutSweep = selectable;
    withoutSweep.erase(withoutSweep.begin() + T::SWEEP);
    // Without express, toggle 2 asks for SWEEP, which this list lacks; SWEEPXPRESS is still there
    // and must not be taken in its place.
    Selector partial(&model, withoutSweep);
    // Drops the line logged above, since the comparison below covers the whole log.
    log.clear();
    partial.SetToggle(2, true);
    EXPECT_EQ(chosen(), T::TRIPOINT);
    // The failed lookup logs first and the toggle that asked for it second. The texts are compared
    // letter by letter, including their spelling.
    EXPECT_EQ(log.lines(),
              QStringList({"yrp- Unable to get MeasurementMethod of type: SWEEP in "
                           "SelectableMethods[]",
                           "yrp- Unable to get a MeasurementMethod! The 'measMethod'-varibable "
                           "is Null, didn't recognise toggle: SweepToggle."}));
}

}  // namespace
