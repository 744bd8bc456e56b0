// The result screen's pictures through the camera rig of the packaged scene: only the
// orientation the screen shows is drawn, on entry, at each step of the motor's growth and
// when the screen is turned.
#include <gtest/gtest.h>

#include <memory>

#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/AppScene.h"
#include "platform/FrameLoop.h"
#include "platform/SceneLoader.h"
#include "tests/support/AllNavigators.h"
#include "tests/support/QtPrinters.h"
#include "view/Cameras.h"
#include "view/SceneObjects.h"
#include "view/ViewComposition.h"
#include "zev/ResultPictures.h"
#include "zev/ResultViewController.h"

namespace {

// Notes each camera it is asked for and gives a blank picture.
struct CountingRenderer : CameraRenderer {
    QImage Render(platform::Node* camera, QSize size) override {
        rendered << (camera ? camera->name() : QString());
        QImage blank(size, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        return blank;
    }
    QStringList rendered;
};

struct Zero : ResultViewController::Results {
    ResultViewController::Values Read() const override { return {}; }
    bool Exists(const QString&) const override { return false; }
};

struct RigPictures : ::testing::Test {
    RigPictures() {
        Navigators::RegisterAll();
        scene.Start();
        SceneObjects::SetRoot(root.get());
        ViewComposition::BindCameras(rig, root.get());
        rig.SetRenderer(&renderer);
        result.InitializeScene();
        result.Start();
    }
    ~RigPictures() override { SceneObjects::SetRoot(nullptr); }

    // As the orchestrator enters the scene, then the screen hears of it.
    void enter() {
        scene.model.SetActiveView(AppModel::ViewId::RESULT);
        result.GetScene()->SetSceneState(SceneState::Entering);
        scene.model.SetActiveScene(result.GetScene());
    }
    // The cameras asked for since the last call, in order of their names.
    QString drawn() {
        QStringList out = renderer.rendered;
        renderer.rendered.clear();
        out.sort();
        return out.join(u' ');
    }

    ZevMachineDimensionsModel dims;
    AppScene scene{QStringLiteral("vy_zev"), &dims};
    std::unique_ptr<platform::Node> root = platform::SceneLoader::load(QStringLiteral("vy_zev"));
    Cameras rig;
    CountingRenderer renderer;
    ZEV::ResultPictures pictures{&rig, nullptr, nullptr};
    Zero results;
    ResultViewController result{&scene.model, nullptr, results, nullptr, &pictures};
};

TEST_F(RigPictures, OnlyTheOrientationShownIsDrawn) {
    enter();
    EXPECT_EQ(drawn(), QStringLiteral("SideAlignmentCamera SideAlignmentCamera TopAlignmentCamera "
                                      "TopAlignmentCamera"))
        << "the full pose and the plain pictures on entry";

    for (int i = 0; i < 15; ++i)
        platform::FrameLoop::instance().tick(0.1);
    const QString growth = drawn();
    EXPECT_EQ(growth.count(u' ') + 1, 22) << "two pictures at each of eleven steps";
    EXPECT_FALSE(growth.contains(QStringLiteral("Flipped"))) << qPrintable(growth);

    scene.model.FlipScreen();
    result.ScreenFlip();
    EXPECT_EQ(drawn(), QStringLiteral("SideAlignmentCameraFlipped TopAlignmentCameraFlipped"))
        << "the turned screen's pictures when it turns";
}

}  // namespace
