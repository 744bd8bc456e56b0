// Result getters by name, as walks print them.
#include <gtest/gtest.h>

#include <cmath>

#include "core/formats/ValueFormats.h"
#include "core/live/Alignment.h"
#include "tests/core/LiveFixture.h"
#include "tests/support/ClockCase.h"
#include "walk/ResultLookup.h"

namespace {

namespace ResultLookup = walk::ResultLookup;
using testsupport::ClockCase;

// Checks the lookup of result getters by dotted name in its three forms: the bare value, the text
// formatted for display, and a name=value line. The clock case supplies the inputs the calculated
// getters read, and a live scene with a started alignment supplies the live ones. Getters sit in
// one table reached through free functions. The second test puts a constant under a name the third
// expects live, so within one process the live registration has to replace it.
TEST(ResultLookup, GettersByNameWithValueAndText) {
    ClockCase c;
    EXPECT_EQ(ResultLookup::ValueLine(QStringLiteral("Coupling.getVAResult")),
              QStringLiteral("Coupling.getVAResult=0.000537"));
    EXPECT_EQ(ResultLookup::ValueLine(QStringLiteral("Feet.GetF2H")),
              QStringLiteral("Feet.GetF2H=0.218164"));
    EXPECT_EQ(ResultLookup::Text(QStringLiteral("Coupling.getVOResult")), QStringLiteral("-0.06"));
    EXPECT_EQ(ResultLookup::Text(QStringLiteral("Feet.GetF1V")), QStringLiteral("+0.14"));
    // The text is made at each call from the current unit setting, so the same getter now gives a
    // whole number instead of two decimals.
    c.inputs().isMetric = false;
    EXPECT_EQ(ResultLookup::Text(QStringLiteral("Feet.GetF1V")), QStringLiteral("+6"));

    // No spacer length: no result.
    EXPECT_EQ(ResultLookup::ValueLine(QStringLiteral("SpacerShaft.getVA1Result")),
              QStringLiteral("SpacerShaft.getVA1Result=nan"));
    // A known getter without a result prints as nan in the line but as a question mark in the
    // text.
    EXPECT_EQ(ResultLookup::Text(QStringLiteral("SpacerShaft.getVA1Result")), QStringLiteral("?"));
    // An unknown name gives an empty optional, which differs from the nan of a known getter; a
    // group name without its getter is unknown too.
    EXPECT_FALSE(ResultLookup::Value(QStringLiteral("Coupling.getXYResult")));
    EXPECT_FALSE(ResultLookup::ValueLine(QStringLiteral("Feet")));
    EXPECT_TRUE(ResultLookup::Names().contains(QStringLiteral("Feet.GetFMultiV3")));
}

TEST(ResultLookup, LaterGettersRegisterTheirs) {
    // An entry pairs a function for the value with one for its text: 0.1236 prints with six
    // decimals in the line and rounds to +0.12 in the text.
    ResultLookup::Register(
        QStringLiteral("Alignment.getAlignOffsetRaw"),
        {[] { return 0.1236; },
         [](double v, bool metric) { return OffsetErrorFormat::ToString(v, metric); }});
    EXPECT_EQ(ResultLookup::ValueLine(QStringLiteral("Alignment.getAlignOffsetRaw")),
              QStringLiteral("Alignment.getAlignOffsetRaw=0.123600"));
    EXPECT_EQ(ResultLookup::Text(QStringLiteral("Alignment.getAlignOffsetRaw")),
              QStringLiteral("+0.12"));
}

// The clock case measured on a running scene, the units still reading near point 3.
struct LiveClockCase : testsupport::LiveScene, ClockCase {
    // Base classes are constructed before members, so the dimensions exist when their address is
    // taken here.
    Alignment alignment{&dims};

    LiveClockCase() {
        alignment.Start();
        model.SetLaserHit(true);
        Rotation(90.0f);
        Readings(0.32f, 0.15f, 0.01f, -0.02f, 6);
    }
};

TEST(ResultLookup, LiveGettersAreKnownByName) {
    LiveClockCase s;
    // NaN never equals itself, so the comparisons below would fail without a measured value.
    ASSERT_FALSE(std::isnan(Alignment::getAlignOffsetRaw()));
    EXPECT_FLOAT_EQ(*ResultLookup::Value("Alignment.getAlignOffsetRaw"),
                    Alignment::getAlignOffsetRaw());
    EXPECT_FLOAT_EQ(*ResultLookup::Value("Alignment.getAlignAngleRaw2axis.y"),
                    Alignment::getAlignAngleRaw2axis().y);
    EXPECT_FLOAT_EQ(*ResultLookup::Value("Alignment.GetAlignF2Vector2.y"),
                    Alignment::GetAlignF2Vector2().y);
    EXPECT_TRUE(ResultLookup::Value("Alignment.GetAlignMultiFeetFloat5").has_value());
    // The direct call needs the two-axis choice passed in, while the lookup takes nothing but the
    // name.
    const bool twoAxis = s.model.UseTwoAxisCalculations();
    EXPECT_EQ(
        *ResultLookup::Text("Alignment.GetAlignOffsetVector2.x"),
        OffsetErrorFormat::ToString(Alignment::GetAlignOffsetVector2(nullptr, twoAxis).x, true));
}

}  // namespace
