// The polar plot's developer view over its packaged scene: every part the plot needs is
// found there, the sliders' values reach the plot, and a swipe over the 3D view turns it.
#include <gtest/gtest.h>

#include <optional>

#include "platform/FrameLoop.h"
#include "platform/SceneLoader.h"
#include "tests/support/Finger.h"
#include "view/SceneMirror.h"
#include "view/polar/PolarPlotView.h"

namespace {

struct View : ::testing::Test {
    std::unique_ptr<platform::Node> scene =
        platform::SceneLoader::load(QStringLiteral("polar_plot"));
    SceneMirror mirror;
    testsupport::Finger finger{{PolarPlotView::kWindowWidth, PolarPlotView::kWindowHeight}};
    std::optional<PolarPlotView> view;
    View() {
        mirror.setRoot(scene.get());
        view.emplace(*scene, mirror, finger);
        view->Start();
    }
    PolarPlot::Parts& parts() { return view->plot().parts(); }
};

TEST_F(View, TheSceneHoldsEveryPartOfThePlot) {
    const PolarPlot::Parts& p = parts();
    for (const QPointer<platform::Node>& n :
         {p.arrowTemplate, p.pointTemplate, p.MeasurmentHolder, p.TrigonometryObject, p.LinesHolder,
          p.lineTemplate, p.GreenToleranceArea, p.TransBackground, p.OuterRing, p.cam,
          p.camPosFront, p.camPosBack, p.camLookTarget})
        EXPECT_TRUE(n);
    EXPECT_EQ(p.pointTemplates.size(), 2u);
    EXPECT_EQ(p.shaftParts.size(), 2u);
    // The arrow's shaft is the first child of its first child.
    ASSERT_GT(p.arrowTemplate->childCount(), 0);
    EXPECT_GT(p.arrowTemplate->child(0)->childCount(), 0);
    EXPECT_EQ(mirror.cameraNode(), p.cam.data());
    EXPECT_EQ(view->plot().Lines().size(), 2u);
    EXPECT_EQ(view->linesText(), QStringLiteral("Line Amount: 2"));
}

TEST_F(View, TheSlidersDriveThePlotAndTheRingFollowsTheTolerance) {
    view->setLines(6);
    EXPECT_EQ(view->plot().Lines().size(), 6u);
    view->setAngle(45);
    view->setMagnitude(2);
    view->setTolerance(1.5);
    EXPECT_EQ(view->radiansText(), QStringLiteral("Radians: 45"));
    EXPECT_EQ(view->magnitudeText(), QStringLiteral("Magnitude: 2.00"));
    EXPECT_EQ(view->toleranceText(), QStringLiteral("Tolerance: 1.50"));
    view->addPoint();
    EXPECT_EQ(view->pointsText(), QStringLiteral("Points: 1"));
    EXPECT_TRUE(parts().OuterRing->active());
    // A wider tolerance takes the newest point in again without a new point.
    view->setTolerance(2.5);
    EXPECT_FALSE(parts().OuterRing->active());
    view->clearPoints();
    EXPECT_EQ(view->pointsText(), QStringLiteral("Points: 0"));
}

TEST_F(View, ASwipeOverThe3DViewTurnsThePlotOnce) {
    struct Case {
        double from, to;
        bool turns;
    };
    // Over the 3D view either way; over the controls beside it nothing.
    const Case cases[] = {{700, 500, true}, {300, 500, true}, {1500, 1300, false}};
    for (const Case& c : cases) {
        const auto before = view->plot().currentCameraPerspective;
        finger.down(c.from);
        finger.to(c.to);
        finger.up();
        EXPECT_EQ(view->flipping(), c.turns) << c.from << " to " << c.to;
        EXPECT_EQ(view->plot().currentCameraPerspective != before, c.turns);
        for (int i = 0; i < 90; ++i)
            finger.frame();
        EXPECT_FALSE(view->flipping());
    }
}

}  // namespace
