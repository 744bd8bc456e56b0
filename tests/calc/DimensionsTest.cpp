/*
 * Checks the distances the dimension models derive from entered values and the rod offset of the
 * connected unit, and the ValuesChanged signal that reports changes. The unit comes from the
 * shared MUnitGeneration instance, which a model reads when built and follows afterwards.
 * Distances not entered are NaN, and so is what is derived from them.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>

#include "calc/MUnitGeneration.h"
#include "calc/diz/DizMachineDimensionsModel.h"
#include "calc/zev/ZevMachineDimensionsModel.h"

namespace {

TEST(Dimensions, RodOffsetFollowsTheConnectedMUnit) {
    struct Case {
        bool gx8, gx9;
        float offset;
    };
    // The last row has both flags set and expects the gx9 offset, so gx9 takes precedence.
    const Case cases[] = {
        {false, false, 10.3f}, {true, false, 12.68f}, {false, true, 23.62f}, {true, true, 23.62f}};
    for (const Case& c : cases) {
        MUnitGeneration::instance().Set(c.gx8, c.gx9);
        // Built inside the loop, after Set, so the offset comes from construction and not from a
        // later change.
        ZevMachineDimensionsModel built;
        EXPECT_FLOAT_EQ(built.ROD_OFFSET(), c.offset) << c.gx8 << c.gx9;
    }
}

TEST(Dimensions, UnitConnectedAfterConstructionRetakesTheOffsetAndRaises) {
    ZevMachineDimensionsModel late;
    late.SetS2M(300);
    EXPECT_FLOAT_EQ(late.ROD_OFFSET(), 10.3f);
    // Attached after SetS2M, so it counts only the signals caused by unit changes.
    QSignalSpy spy(&late, &MachineDimensionsModel::ValuesChanged);

    MUnitGeneration::instance().Set(false, true);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FLOAT_EQ(late.ROD_OFFSET(), 23.62f);

    ZevMachineDimensionsModel early;
    early.SetS2M(300);
    // The derived distance must follow too: a model that lived through the change has to agree
    // with one built after it.
    EXPECT_FLOAT_EQ(late.S2MOffset(), early.S2MOffset());

    MUnitGeneration::instance().Set(false, false);
    EXPECT_FLOAT_EQ(late.ROD_OFFSET(), 10.3f);
    EXPECT_EQ(spy.count(), 2);
}

TEST(Dimensions, EverySetterRaisesAlsoWithTheSameValue) {
    ZevMachineDimensionsModel m;
    QSignalSpy spy(&m, &MachineDimensionsModel::ValuesChanged);
    m.SetF2F(400);
    m.SetF2F(400);
    m.SetMultiFeet(3, 100);
    m.SetMultiFeet(6, 100);  // no such foot pair
    // Four calls give three signals: the repeated 400 raises again, the pair that does not exist
    // does not. ASSERT stops the test here because the next line reads the first signal.
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).value<MachineDimensionsModel*>(), &m);

    DizMachineDimensionsModel d;
    QSignalSpy dspy(&d, &MachineDimensionsModel::ValuesChanged);
    // 0 is already the value of a new model, yet setting it still raises.
    d.SetNumberOfBolts(0);
    d.SetMachineDiameter(250);
    EXPECT_EQ(dspy.count(), 2);
}

TEST(Dimensions, DerivedDistances) {
    ZevMachineDimensionsModel m;
    EXPECT_TRUE(std::isnan(m.S2MOffset()));
    EXPECT_TRUE(std::isnan(m.M2FOffset()));
    m.SetS2M(300);
    m.SetC2M(120);
    m.SetM2F(250);
    // S2M loses the rod offset at both ends, 300 - 2 * 10.3 = 279.4, while C2M loses it once, 120
    // - 10.3 = 109.7.
    EXPECT_FLOAT_EQ(m.S2MOffset(), 279.4f);
    EXPECT_FLOAT_EQ(m.C2MOffset(), 109.7f);
    // The rod offset cancels in the sum, which leaves the entered 120 + 250 = 370.
    EXPECT_FLOAT_EQ(m.C2MOffset() + m.M2FOffset(), 370.0f);

    m.SetSS(200);
    m.SetSS2M(50);
    EXPECT_FLOAT_EQ(m.C2MOffsetSS(), 50 + 100 - 10.3f);

    DizMachineDimensionsModel d;
    EXPECT_EQ(d.NumberOfBolts(), 0);
    EXPECT_TRUE(std::isnan(d.MachineRadius()));
    d.SetMachineDiameter(250);
    EXPECT_FLOAT_EQ(d.MachineRadius(), 125.0f);
}

TEST(Dimensions, SetDistanceByNameAsTheKeypadDoes) {
    ZevMachineDimensionsModel m;
    struct Case {
        const char* name;
        float (ZevMachineDimensionsModel::*get)() const;
    };
    const Case cases[] = {
        {"S2M", &ZevMachineDimensionsModel::S2M},     {"C2M", &ZevMachineDimensionsModel::C2M},
        {"M2F", &ZevMachineDimensionsModel::M2F},     {"F2F", &ZevMachineDimensionsModel::F2F},
        {"FS2FS", &ZevMachineDimensionsModel::Fs2Fs}, {"fs2f", &ZevMachineDimensionsModel::Fs2F},
    };
    // Each name gets its own value, 100 to 150, so a name tied to the wrong distance shows up.
    float value = 100;
    for (const Case& c : cases) {
        EXPECT_TRUE(m.SetDistanceByName(QString::fromLatin1(c.name), value)) << c.name;
        EXPECT_FLOAT_EQ((m.*c.get)(), value) << c.name;
        value += 10;
    }

    // The spacer entries move the coupling centre to the middle of the spacer.
    EXPECT_TRUE(m.SetDistanceByName(QStringLiteral("SS"), 200));
    // C2M held 110 from the loop; entering SS alone replaces it with NaN until both spacer values
    // are there.
    EXPECT_TRUE(std::isnan(m.C2M()));  // SS2M not entered yet
    EXPECT_TRUE(m.SetDistanceByName(QStringLiteral("SS2M"), 40));
    EXPECT_FLOAT_EQ(m.SS(), 200);
    // 40 plus half of 200.
    EXPECT_FLOAT_EQ(m.C2M(), 140);

    QSignalSpy spy(&m, &MachineDimensionsModel::ValuesChanged);
    // An unknown name returns false and must not raise, as nothing changed.
    EXPECT_FALSE(m.SetDistanceByName(QStringLiteral("X2Y"), 1));
    EXPECT_EQ(spy.count(), 0);
}

}  // namespace
