// The coupling and foot target-value screens: which of abort and confirm shows, where
// the value buttons lead, the value labels and signs, the camera rig's pictures, and the
// small pictures of the pattern the values make.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/AppScene.h"
#include "tests/support/AllNavigators.h"
#include "tests/support/QtPrinters.h"
#include "zev/ConfigurationController.h"
#include "zev/TargetValuesCoupling.h"
#include "zev/TargetValuesFeet.h"
#include "zev/TargetValuesIndication.h"

namespace {

using V = AppModel::ViewId;
using TargetValues::TargetValuesCoupling;
using TargetValues::TargetValuesFeet;
// NaN marks a value nobody has entered. It never compares equal to itself, so the tests look for
// it with std::isnan or by its "?" label.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Counts the render requests instead of drawing, so a test can tell which kind of picture the
// screens asked for and how often. The bool argument is ignored.
struct Images : TargetValues::RenderImages {
    int defaults = 0;
    int targets = 0;
    void GenerateDefaultRenderImages() override { ++defaults; }
    void GenerateTargetValuesRenderImages(bool) override { ++targets; }
};

// Runs both target-value screens against one model, one set of machine dimensions and one picture
// counter, so a test can move between the screens and see what the other one does. The scene is
// started before the two screens.
struct Screens : ::testing::Test {
    Screens() {
        Navigators::RegisterAll();
        scene.Start();
        coupling.Start();
        feet.Start();
    }
    Models::TargetValuesCoupling& tv() { return scene.targetValuesCoupling; }
    Models::TargetValuesFeet& tf() { return scene.targetValuesFeet; }

    // Members are built in this order and destroyed in reverse. The scene takes the address of
    // dims, and the screens take the addresses of the model, dims, configuration and images, so a
    // new member must stand after whatever it points to.
    ZevMachineDimensionsModel dims;
    AppScene scene{QStringLiteral("vy_zev"), &dims};
    ConfigurationController configuration{&scene.model, &dims};
    Images images;
    TargetValuesCoupling coupling{&scene.model, &configuration, &images};
    TargetValuesFeet feet{&scene.model, &dims, &configuration, &images};
};

TEST_F(Screens, AbortUntilAValueIsSetThenConfirm) {
    scene.model.SetActiveView(V::TV_COUPLING);
    EXPECT_TRUE(coupling.canvas() && coupling.targetValuesCoupling());
    EXPECT_TRUE(coupling.abortButton());
    EXPECT_FALSE(coupling.confirmButton());
    tv().SetHorizontalOffset(0.1f);
    // The view is set again although it is already active, and the buttons are checked only after
    // that, since entering the screen is what is tested here and not the setter on its own.
    scene.model.SetActiveView(V::TV_COUPLING);
    EXPECT_FALSE(coupling.abortButton());
    EXPECT_TRUE(coupling.confirmButton());
    // The feet form counts the S-feet distance as entered.
    scene.model.SetActiveView(V::TV_FEET);
    EXPECT_FALSE(coupling.canvas() || coupling.abortButton() || coupling.confirmButton());
    EXPECT_TRUE(feet.feet() && feet.abortButton() && !feet.confirmButton());
    // No foot value has been set at this point, so the distance alone has to turn abort into
    // confirm.
    dims.SetFs2Fs(300);
    scene.model.SetActiveView(V::TV_FEET);
    EXPECT_TRUE(feet.confirmButton() && !feet.abortButton());
    // ScreenFlipped is assigned directly, so the view is set once more before the mirrored picture
    // is expected in place of the normal one.
    scene.model.ScreenFlipped = true;
    scene.model.SetActiveView(V::TV_FEET);
    EXPECT_TRUE(feet.feetFlipped() && !feet.feet());
}

// The S foot buttons lead to the distance entry while that distance is NaN and to their own numpad
// once it is 300. The M foot buttons go straight to their numpad even with the distance unset.
TEST_F(Screens, SFootValueAsksForTheSFeetDistanceFirst) {
    using Press = void (TargetValuesFeet::*)();
    // Holds the button as a pointer to a member function, so one loop can press different buttons
    // on the same feet object.
    struct Case {
        Press press;
        float fs2Fs;
        V expected;
    };
    const Case cases[] = {
        {&TargetValuesFeet::SetTargetValueVerticalS1, NaN, V::FS2_FS},
        {&TargetValuesFeet::SetTargetValueHorizontalS2, NaN, V::FS2_FS},
        {&TargetValuesFeet::SetTargetValueVerticalS2, 300, V::TOVF2_S},
        {&TargetValuesFeet::SetTargetValueHorizontalS1, 300, V::TOHF1_S},
        {&TargetValuesFeet::SetTargetValueVerticalM1, NaN, V::TOVF1_M},
        {&TargetValuesFeet::SetTargetValueHorizontalM2, NaN, V::TOHF2_M},
    };
    for (const Case& c : cases) {
        scene.model.SetActiveView(V::TV_FEET);
        // Cleared for each case, because a detour to FS2_FS leaves it true and the next case would
        // then read the flag of the one before.
        scene.model.returningToTargetFeetFromNumpad = false;
        dims.SetFs2Fs(c.fs2Fs);
        (feet.*c.press)();
        EXPECT_EQ(scene.model.activeView(), c.expected) << int(c.expected);
        // The distance entry comes back to the feet.
        EXPECT_EQ(scene.model.returningToTargetFeetFromNumpad, c.expected == V::FS2_FS);
    }
    // The coupling values need no distance first: fs2Fs is still NaN from the last case, and the
    // button opens its numpad all the same.
    coupling.SetTOHO();
    EXPECT_EQ(scene.model.activeView(), V::TOHO);
}

// The symbol follows the sign bit, not a comparison with zero. -0.0f == 0.0f is true and -0.0f < 0
// is false, so a plain comparison would show both zeros as positive.
TEST_F(Screens, SignsAndUnsetValues) {
    using B = TargetValuesCoupling::TargetValueCouplingButton;
    tv().SetVerticalOffset(-0.0f);
    EXPECT_EQ(coupling.button(TargetValuesCoupling::TOVO).symbol, B::NEGATIVE);
    tv().SetVerticalOffset(0.0f);
    EXPECT_EQ(coupling.button(TargetValuesCoupling::TOVO).symbol, B::POSITIVE);
    // An unset value has no sign to show, so the text is "?" and the symbol falls back to
    // positive.
    tv().SetHorizontalAngle(NaN);
    EXPECT_EQ(coupling.button(TargetValuesCoupling::TOHA).value, "?");
    EXPECT_EQ(coupling.button(TargetValuesCoupling::TOHA).symbol, B::POSITIVE);
    EXPECT_EQ(coupling.button(TargetValuesCoupling::TOHA).perDist, "/100");
}

// Values stay stored in millimetres and only their texts are converted. 0.254 mm / 0.0254 gives
// 10.0 mils, -0.5 mm gives -19.7 mils, and the 254 mm distance / 25.4 gives 10.00 inches.
TEST_F(Screens, UnitSwitchRelabelsWithoutChangingValues) {
    tv().SetVerticalOffset(0.254f);
    tf().SetHorizontalFootM1(-0.5f);
    dims.SetFs2F(254);
    EXPECT_EQ(coupling.button(TargetValuesCoupling::TOVO).value, "+0.25");
    EXPECT_EQ(feet.labels()[TargetValuesFeet::HorizontalM1], "-0.50");
    EXPECT_EQ(feet.fs2FText(), "254");
    scene.model.SetUnitSystem(UnitSystem::IMPERIAL);
    EXPECT_EQ(coupling.button(TargetValuesCoupling::TOVO).value, "+10.0");
    EXPECT_EQ(feet.labels()[TargetValuesFeet::HorizontalM1], "-19.7");
    EXPECT_EQ(feet.fs2FText(), "10.00");
    // The angle is still given per 100 mm, now written in inches: 100 / 25.4 = 3.937, shown as
    // 3.94.
    EXPECT_EQ(coupling.button(TargetValuesCoupling::TOVA).perDist, "/3.94\"");
    EXPECT_FLOAT_EQ(tv().VerticalOffset(), 0.254f);
    EXPECT_FLOAT_EQ(tf().HorizontalFootM1(), -0.5f);
    // An angle that was never set must come through the conversion as NaN and not turn into a
    // number.
    EXPECT_TRUE(std::isnan(tv().VerticalAngle()));
    scene.model.SetUnitSystem(UnitSystem::METRIC);
}

// A foot value counts as provisional until it is confirmed. Abort throws away the 0.20 and the
// label returns to "?", the state before the screen was opened, so the abort button is offered
// again.
TEST_F(Screens, FeetAbortShowsTheValuesInEffect) {
    scene.model.SetActiveView(V::TV_FEET);
    tf().SetVerticalFootS2(0.2f);
    EXPECT_EQ(feet.labels()[TargetValuesFeet::VerticalS2], "+0.20");
    feet.OnAbortButtonPressed();
    scene.model.SetActiveView(V::TV_FEET);
    EXPECT_EQ(feet.labels()[TargetValuesFeet::VerticalS2], "?");
    EXPECT_TRUE(feet.abortButton());
}

// Target pictures are requested on entering the feet screen and default pictures on leaving it, so
// the two counters together show both the kind and the number of requests.
TEST_F(Screens, FeetPicturesWhileTheFeetShow) {
    scene.model.SetActiveView(V::TV_FEET);
    EXPECT_EQ(images.targets, 1);
    EXPECT_EQ(images.defaults, 0);
    // Staying on the feet (a flip) renders nothing new.
    scene.model.SetActiveView(V::TV_FEET);
    EXPECT_EQ(images.targets, 1);
    scene.model.SetActiveView(V::REVIEW);
    scene.model.SetActiveView(V::START);
    // Two view changes have happened since the feet were left, yet there is one default request:
    // going on from REVIEW to START must not add another.
    EXPECT_EQ(images.defaults, 1);
    EXPECT_EQ(images.targets, 1);
    // The coupling screen shows the default pictures.
    scene.model.SetActiveView(V::TV_COUPLING);
    EXPECT_EQ(images.defaults, 2);
}

// The name is put together from the sign of the angle text after A and of the offset text after O.
// Inverting swaps neg and pos and leaves zero alone, so "-0.02" and "+0.30" give TVCAnegOpos, or
// TVCAposOneg when inverted. A single "?" counts as zero, while two of them give no picture.
TEST(TargetValuesIndication, TheCouplingPictureIsNamedByTheSignsOfTheShownTexts) {
    using TargetValues::TargetValuesIndicationCoupling;
    struct Case {
        const char *angle, *offset;
        bool invert;
        const char* picture;  // "" with the image disabled
    };
    // "+0.00" and "-0.00" both have to read as zero, so the sign character alone cannot decide the
    // name.
    const Case cases[] = {
        {"?", "-0.05", false, "TVCAzeroOneg"},   {"?", "-0.05", true, "TVCAzeroOpos"},
        {"+0.10", "?", false, "TVCAposOzero"},   {"-0.02", "+0.30", false, "TVCAnegOpos"},
        {"-0.02", "+0.30", true, "TVCAposOneg"}, {"+0.00", "-0.00", false, "TVCAzeroOzero"},
        {"+1.5", "-12.0", false, "TVCAposOneg"}, {"?", "?", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " " << c.offset << " " << c.invert);
        EXPECT_EQ(TargetValuesIndicationCoupling::Picture(c.angle, c.offset, c.invert),
                  QString::fromLatin1(c.picture));
    }
}

// The name gives the front sign, then the rear sign. When both have the same sign, the one with
// the larger magnitude gets an x: "0.10" and "0.20" give posxpos, "-0.20" and "-0.10" give
// xnegneg. Equal values, opposite signs or a zero get no x.
TEST(TargetValuesIndication, TheFeetPictureComparesFrontAndRear) {
    using TargetValues::TargetValuesIndicationFeet;
    struct Case {
        const char *f1, *f2;
        const char* picture;
    };
    // Texts without a plus sign count as positive, so "0.10" and "+0.10" have to be read alike.
    const Case cases[] = {
        {"0.10", "0.20", "TVFposxpos"},   {"-0.20", "-0.10", "TVFxnegneg"},
        {"0.00", "-0.10", "TVFzeroneg"},  {"+0.20", "+0.20", "TVFpospos"},
        {"-0.10", "-0.10", "TVFnegneg"},  {"0.00", "-0.00", "TVFzerozero"},
        {"?", "0.10", "TVFzeropos"},      {"-0.10", "0.20", "TVFnegpos"},
        {"-0.10", "?", "TVFnegzero"},     {"0.30", "0.20", "TVFxpospos"},
        {"0.30", "0.00", "TVFposzero"},   {"0.30", "-0.20", "TVFposneg"},
        {"-0.10", "-0.30", "TVFnegxneg"}, {"?", "?", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f1 << " " << c.f2);
        EXPECT_EQ(TargetValuesIndicationFeet::Picture(c.f1, c.f2, false),
                  QString::fromLatin1(c.picture));
    }
    // Seen from the other side the signs turn; the larger foot keeps its x.
    EXPECT_EQ(TargetValuesIndicationFeet::Picture("0.10", "0.20", true), "TVFnegxneg");
}

TEST_F(Screens, TheIndicatorsFollowTheTextsTheScreensShow) {
    using Place = TargetValues::TargetValuesIndication;
    EXPECT_FALSE(coupling.indication(Place::Vertical)->shown()) << "nothing is set";
    // No view is entered here: setting the value is enough to update the indicator.
    tv().SetVerticalOffset(-0.05f);
    EXPECT_TRUE(coupling.indication(Place::Vertical)->shown());
    EXPECT_EQ(coupling.indication(Place::Vertical)->picture(), "TVCAzeroOneg");
    EXPECT_EQ(coupling.indication(Place::VerticalFlipped)->picture(), "TVCAzeroOpos");
    EXPECT_FALSE(coupling.indication(Place::Horizontal)->shown());
    // 0.0004 is a slope; over 100 mm it is 0.04 mm. The text is asserted first because the picture
    // is named from that text and not from the stored number.
    tv().SetVerticalAngle(0.0004f);
    ASSERT_EQ(coupling.button(TargetValuesCoupling::TOVA).value, "+0.04");
    EXPECT_EQ(coupling.indication(Place::Vertical)->picture(), "TVCAposOneg");
    // Unset again: the image is disabled and keeps its last picture.
    tv().SetVerticalAngle(NaN);
    // With the angle gone the offset still names a picture, so the indicator goes back to a zero
    // angle. The picture stops changing only when both values are unset, as the next step shows.
    EXPECT_EQ(coupling.indication(Place::Vertical)->picture(), "TVCAzeroOneg");
    tv().SetVerticalOffset(NaN);
    EXPECT_FALSE(coupling.indication(Place::Vertical)->shown());
    EXPECT_EQ(coupling.indication(Place::Vertical)->picture(), "TVCAzeroOneg");

    tf().SetHorizontalFootM1(0.1f);
    tf().SetHorizontalFootM2(0.2f);
    EXPECT_EQ(feet.indication(Place::Horizontal)->picture(), "TVFposxpos");
    EXPECT_TRUE(feet.indication(Place::Horizontal)->shown());
    EXPECT_FALSE(feet.indication(Place::Vertical)->shown());
    // A text that rounds to zero is zero.
    tf().SetHorizontalFootM1(0.001f);
    // 0.001 is shown as 0.00, so the front foot reads as zero, and the rear foot loses its x
    // because there is no longer a second value of the same sign.
    EXPECT_EQ(feet.indication(Place::Horizontal)->picture(), "TVFzeropos");
    // The abort resets the values without their events; the screen shows what is in effect.
    scene.model.SetActiveView(V::TV_FEET);
    feet.OnAbortButtonPressed();
    scene.model.SetActiveView(V::TV_FEET);
    EXPECT_FALSE(feet.indication(Place::Horizontal)->shown());
}

}  // namespace
