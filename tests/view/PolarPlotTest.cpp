/*
 * Checks the polar plot on a small tree of bare nodes, without a packaged scene. The fixture
 * builds the parts, hands them to the plot and starts it; the tests then add points or set values
 * and read the positions, scales and active flags of the resulting nodes. Movement over time comes
 * from the shared frame loop, which the flip test ticks by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/FrameLoop.h"
#include "view/polar/PolarPlot.h"

namespace {

using platform::Node;

// The plot's objects under one root; the arrow template has its shaft as the first child
// of its first child.
struct Plot : ::testing::Test {
    // All nodes must exist before the plot is made from them, which is why the plot sits in an
    // optional and is filled last. The two camera places lie ten units before and behind the
    // origin, so the sign of z tells the side.
    Plot() {
        PolarPlot::Parts p;
        const auto add = [this](const char* name) { return root.addChild(QLatin1String(name)); };
        p.arrowTemplate = add("Arrow");
        p.arrowTemplate->addChild(QStringLiteral("Head"))->addChild(QStringLiteral("Shaft"));
        p.pointTemplate = add("Point");
        p.MeasurmentHolder = add("Measurements");
        p.TrigonometryObject = add("Trig");
        p.LinesHolder = add("Lines");
        p.lineTemplate = add("Line");
        p.GreenToleranceArea = add("Tolerance");
        p.TransBackground = add("Background");
        p.OuterRing = add("Ring");
        p.cam = add("Camera");
        p.camPosFront = add("Front");
        p.camPosFront->setPosition({0, 0, 10});
        p.camPosBack = add("Back");
        p.camPosBack->setPosition({0, 0, -10});
        p.camLookTarget = add("Target");
        p.shaftParts.emplace_back(add("Shaft"));
        for (Node* t : {p.arrowTemplate.data(), p.pointTemplate.data(), p.lineTemplate.data()})
            t->setActive(false);
        plot.emplace(p);
        plot->Start();
    }
    QVector3D local(const QPointer<Node>& n) const { return n->localPosition(); }

    // Declared before the plot, so the plot is destroyed first, while its nodes still exist.
    Node root;
    std::optional<PolarPlot> plot;
};

// The divisions are cut to a whole number, 4.7 to 4, and share 180 degrees: 180 / 4 puts the lines
// at 0, 45, 90 and 135. Zero and negative counts also remove the lines already drawn.
TEST_F(Plot, LinesSplitTheHalfTurnAndNoneForNoDivisions) {
    EXPECT_EQ(plot->Lines().size(), 2u);
    plot->SetLineDivisions(4.7f);
    EXPECT_EQ(plot->LinesText, QStringLiteral("Line Amount: 4"));
    ASSERT_EQ(plot->Lines().size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(plot->Lines()[size_t(i)]->localEulerAngles().z(), 45.0f * float(i), 1e-3f);
    for (int none : {0, -3}) {
        plot->SetLines(none);
        EXPECT_TRUE(plot->Lines().empty()) << none;
        EXPECT_EQ(plot->parts().LinesHolder->childCount(), 0) << none;
    }
}

// Zero degrees points up and angles grow counterclockwise, so 90 degrees at magnitude 2 is (-2,
// 0). The stored point keeps full size, while its node stands at half of it, (-1, 0).
TEST_F(Plot, APointStandsByItsAngleInDegreesAtHalfScale) {
    plot->AddMeasurementPoint(90, 2);
    ASSERT_EQ(plot->measurementPoints.size(), 1u);
    EXPECT_NEAR(plot->measurementPoints[0].x(), -2.0f, 1e-5f);
    EXPECT_NEAR(plot->measurementPoints[0].y(), 0.0f, 1e-5f);
    const QVector3D at = local(plot->GeneratedObjectsList()[0]);
    EXPECT_NEAR(at.x(), -1.0f, 1e-5f);
    EXPECT_NEAR(at.y(), 0.0f, 1e-5f);
    plot->SetTexts(1.125f, 90, 2.135f);
    EXPECT_EQ(plot->ToleranceText, QStringLiteral("Tolerance: 1.12"));
    EXPECT_EQ(plot->RadiansText, QStringLiteral("Radians: 90"));
}

// Three points give two arrows, as the first point has nothing before it. Three quarters of the
// way from (-1, 0) to (0, -1) is (-0.25, -0.75).
TEST_F(Plot, ArrowsRunThreeQuartersOfTheWayToTheNextPoint) {
    plot->AddMeasurementPoint(0, 2);
    plot->AddMeasurementPoint(90, 2);
    plot->AddMeasurementPoint(180, 2);
    ASSERT_EQ(plot->GeneratedArrowsList().size(), 2u);
    EXPECT_EQ(plot->GeneratedObjectsList().size(), 3u);
    // Newest first: from the second point (-1, 0) to the third (0, -1).
    const QVector3D first = plot->GeneratedArrowsList()[0]->position();
    EXPECT_NEAR(first.x(), -0.25f, 1e-5f);
    EXPECT_NEAR(first.y(), -0.75f, 1e-5f);
    const Node* shaft = plot->GeneratedArrowsList()[0]->child(0)->child(0);
    // The shaft's length follows the gap between the two nodes, here the square root of 2, giving
    // a scale of about 0.247.
    EXPECT_NEAR(shaft->localScale().y(), std::sqrt(2.0f) / 0.4f * 0.07f, 1e-5f);
    // Between two equal points the arrow keeps its turn.
    plot->ClearMeasurementPoints();
    plot->AddMeasurementPoint(30, 1);
    plot->AddMeasurementPoint(30, 1);
    // Equal points give a direction of length zero, from which no turn can be worked out; the
    // arrow must keep the identity and not end up with NaN.
    const QQuaternion turn = plot->GeneratedArrowsList()[0]->rotation();
    EXPECT_FALSE(std::isnan(turn.scalar()) || std::isnan(turn.x()));
    EXPECT_EQ(turn, QQuaternion());
}

// Only the newest point counts: 2 against a tolerance of 1.5 shows the ring, a following 1 hides
// it although the 2 is still there. Clearing hides it too.
TEST_F(Plot, TheRingShowsWhileTheNewestPointLiesOutsideTheTolerance) {
    plot->SetGreenToleranceArea(1.5f);
    EXPECT_FALSE(plot->parts().OuterRing->active());
    plot->AddMeasurementPoint(10, 2);
    EXPECT_TRUE(plot->parts().OuterRing->active());
    plot->AddMeasurementPoint(10, 1);
    EXPECT_FALSE(plot->parts().OuterRing->active());
    plot->AddMeasurementPoint(10, 2);
    plot->ClearMeasurementPoints();
    EXPECT_FALSE(plot->parts().OuterRing->active());
}

TEST_F(Plot, TheFlipSwingsTheCameraOnceAndIgnoresASecondPress) {
    platform::FrameLoop& loop = platform::FrameLoop::instance();
    plot->FlipScreen();
    EXPECT_TRUE(plot->flipStarted);
    // The perspective changes as soon as the flip starts, while the camera is still on its way.
    EXPECT_EQ(plot->currentCameraPerspective, PolarPlot::CameraPerspective::Back);
    loop.tick(0.5);
    plot->FlipScreen();
    EXPECT_EQ(plot->currentCameraPerspective, PolarPlot::CameraPerspective::Back);
    // Another second after the half already ticked, enough for the swing to end; the way back
    // below gets 1.4 seconds.
    for (int i = 0; i < 50; ++i)
        loop.tick(0.02);
    EXPECT_FALSE(plot->flipStarted);
    EXPECT_NEAR(plot->parts().cam->position().z(), -10.0f, 1e-4f);
    // Towards the back the shaft fades to half and wears the back's material.
    EXPECT_FLOAT_EQ(plot->parts().shaftParts[0]->material()->alpha, 0.5f);
    EXPECT_FLOAT_EQ(plot->parts().TransBackground->localPosition().z(), -0.0003f);
    plot->FlipScreen();
    for (int i = 0; i < 70; ++i)
        loop.tick(0.02);
    EXPECT_EQ(plot->currentCameraPerspective, PolarPlot::CameraPerspective::Front);
    EXPECT_NEAR(plot->parts().cam->position().z(), 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(plot->parts().shaftParts[0]->material()->alpha, 1.0f);
}

}  // namespace
