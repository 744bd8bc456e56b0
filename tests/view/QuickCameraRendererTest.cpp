// The camera pictures: drawn from a mirror of their own through the asked camera, the
// window's view left alone, and a picture that looks as one drawn lately not drawn again.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>

#include "platform/Node.h"
#include "view/QuickCameraRenderer.h"
#include "view/SceneMirror.h"

namespace {

// Draws nothing: notes what it was asked and hands back a picture of the asked size.
struct Stage : QuickCameraRenderer::Stage {
    // Notes the mirror's camera and models at the moment of the call, so the fields hold what the
    // latest draw saw. A picture handed back from memory leaves them, and draws, as they were.
    QImage Draw(SceneMirror& mirror, QSize size) override {
        ++draws;
        position = mirror.cameraPosition();
        projection = mirror.cameraProjection();
        models = int(mirror.models()->rows().size());
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::red);
        return picture;
    }
    int draws = 0;
    QVector3D position;
    QMatrix4x4 projection;
    int models = 0;
};

// A scene with one mesh and three cameras, of which Main alone is enabled and set as the view's.
// The renderer is built from the addresses of view and stage, so it is declared after them and
// destroyed before them; root comes first because view is given its address.
struct CameraPictures : ::testing::Test {
    CameraPictures() {
        motor = root.addChild(QStringLiteral("Motor"));
        motor->addMesh().primitive = platform::Mesh::Primitive::Cube;
        main = root.addChild(QStringLiteral("Main"));
        main->addCamera();
        main->setLocalPosition({0, 5, 20});
        side = root.addChild(QStringLiteral("Side"));
        // Off, like top's, so a picture has to come from a camera that is not enabled, and has to
        // leave it that way.
        side->addCamera().enabled = false;
        side->setLocalPosition({0, 8, 30});
        top = root.addChild(QStringLiteral("Top"));
        top->addCamera().enabled = false;
        top->setLocalPosition({0, 34, 0});
        view.setViewSize(QSizeF(1920, 1080));
        view.setRoot(&root);
        view.setCameraNode(main);
    }
    platform::Node root{QStringLiteral("scene")};
    platform::Node *motor, *main, *side, *top;
    SceneMirror view;
    Stage stage;
    QuickCameraRenderer renderer{&view, &stage};
};

TEST_F(CameraPictures, AreDrawnThroughTheAskedCameraAsTheMiddleOfTheViewAndLeaveTheViewAlone) {
    QSignalSpy viewFrames(&view, &SceneMirror::frameNeeded);
    const QImage picture = renderer.Render(side, {240, 120});
    EXPECT_EQ(picture.size(), QSize(240, 120));
    EXPECT_EQ(stage.position, QVector3D(0, 8, 30));
    EXPECT_EQ(stage.models, 1);
    // Projected for the view's 16:9 and cut to its middle at 2:1: the whole width, 960 of
    // the 1080 rows.
    QMatrix4x4 middle;
    // At 2:1 the full 1920 columns go with 1920 / 2 = 960 rows, so y is widened by 1080 / 960 =
    // 1.125 and x stays at 1.
    middle.scale(1.0f, 1080.0f / 960.0f);
    EXPECT_FLOAT_EQ(side->camera()->aspect, 1920.0f / 1080.0f);
    EXPECT_TRUE(qFuzzyCompare(stage.projection, middle * side->camera()->projectionMatrix()));
    EXPECT_EQ(view.cameraNode(), main);
    EXPECT_FALSE(side->camera()->enabled);
    EXPECT_EQ(viewFrames.count(), 0);

    // No camera or an empty size gives a null picture without reaching the stage: draws stays at
    // the 1 of the picture above.
    EXPECT_TRUE(renderer.Render(nullptr, {240, 120}).isNull());
    EXPECT_TRUE(renderer.Render(side, {}).isNull());
    EXPECT_EQ(stage.draws, 1);
}

TEST_F(CameraPictures, ThatLookAsOneDrawnLatelyAreNotDrawnAgain) {
    struct Step {
        const char* what;
        platform::Node* camera;
        QVector3D motorAt;
        QSize size;
        bool drawn;
    };
    const QSize picture(240, 120);
    // The steps build on each other, so their order counts. "the motor back" expects the first
    // picture to be still remembered after two others were drawn, and "the first again" expects
    // the same after a third.
    const Step steps[] = {
        {"first", side, {}, picture, true},
        {"unchanged", side, {}, picture, false},
        {"the motor moved", side, {0, 0.1f, 0}, picture, true},
        {"the other camera", top, {0, 0.1f, 0}, picture, true},
        {"the motor back", side, {}, picture, false},
        {"another size", side, {}, {120, 60}, true},
        {"the first again", side, {}, picture, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        motor->setLocalPosition(s.motorAt);
        const int before = stage.draws;
        EXPECT_EQ(renderer.Render(s.camera, s.size).size(), s.size);
        EXPECT_EQ(stage.draws - before, s.drawn ? 1 : 0);
    }
    // The camera's own move counts as much as the scene's.
    side->setLocalPosition({0, 9, 30});
    // Camera node, motor and size are those of the last step; the height of 9 instead of 8 is the
    // one difference, and it has to cost a draw.
    const int before = stage.draws;
    renderer.Render(side, picture);
    EXPECT_EQ(stage.draws, before + 1);
}

TEST_F(CameraPictures, OnlyTheLatestAreRemembered) {
    // One pose more than is remembered, so that storing the last one pushes out the first.
    const auto poses = int(QuickCameraRenderer::kRemembered) + 1;
    for (int i = 0; i < poses; ++i) {
        motor->setLocalPosition({float(i), 0, 0});
        renderer.Render(side, {240, 120});
    }
    // Each pose has to have been drawn once, or the counts below would start from a wrong base.
    ASSERT_EQ(stage.draws, poses);
    motor->setLocalPosition({float(poses - 1), 0, 0});
    renderer.Render(side, {240, 120});
    EXPECT_EQ(stage.draws, poses) << "the latest is remembered";
    // Back to the pose of i = 0, the oldest one.
    motor->setLocalPosition({0, 0, 0});
    renderer.Render(side, {240, 120});
    EXPECT_EQ(stage.draws, poses + 1) << "the first has been forgotten";
}

}  // namespace
