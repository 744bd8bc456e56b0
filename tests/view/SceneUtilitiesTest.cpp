// The small scene components: the billboard, the light that keeps its heading to the
// camera, the developer camera, the backdrop, the shadow switch, the soft-foot badge, and
// how the scene data attaches them.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/dispatch/AppScene.h"
#include "platform/FrameLoop.h"
#include "platform/Node.h"
#include "platform/SceneLoader.h"
#include "view/SceneMirror.h"
#include "view/utilities/Billboard.h"
#include "view/utilities/LightController1.h"
#include "view/utilities/NeoCam.h"
#include "view/utilities/SceneUtilities.h"
#include "view/utilities/ShadowManagerScript.h"
#include "view/utilities/SkyboxAdjuster.h"
#include "view/widgets/SoftFootDoneController.h"

using platform::Node;
using ViewId = AppModel::ViewId;

namespace {

// Runs one frame of a sixtieth of a second on the shared loop. The components below take their
// turns from it, so the tests need not call them.
void tick() {
    platform::FrameLoop::instance().tick(1.0 / 60);
}

// Compares by the length of the difference, so for angles the limit is a thousandth of a degree
// over all three axes together.
bool near(const QVector3D& a, const QVector3D& b) {
    return (a - b).length() < 1e-3f;
}

TEST(Billboard, TurnsAsItsTargetIsTurnedAndKeepsItsRotationWithout) {
    Node root;
    Node* sign = root.addChild(QStringLiteral("Sign"));
    Node* camera = root.addChild(QStringLiteral("Camera"));
    // Turned on all three axes, so that losing any part of its own rotation would show.
    sign->setLocalEulerAngles({10, 20, 30});
    const QQuaternion own = sign->rotation();
    Billboard billboard(sign);
    camera->setLocalEulerAngles({-20, 75, 0});
    tick();
    EXPECT_TRUE(qFuzzyCompare(sign->rotation(), own)) << "no target: its own rotation";

    // Setting the target is followed by a frame before the check; RotateToTarget further down does
    // the same turn without one.
    billboard.SetTarget(camera);
    tick();
    EXPECT_TRUE(qFuzzyCompare(sign->rotation(), camera->rotation()));
    // A user that turns the target calls it at once.
    camera->setLocalEulerAngles({0, -40, 0});
    billboard.RotateToTarget();
    EXPECT_TRUE(qFuzzyCompare(sign->rotation(), camera->rotation()));
}

TEST(LightController1, KeepsItsHeadingToTheCameraAndItsOwnPitch) {
    Node root;
    Node* light = root.addChild(QStringLiteral("KeyLight"));
    Node* camera = root.addChild(QStringLiteral("MainCamera"));
    light->setLocalEulerAngles({-40, 0, 0});
    LightController1 controller(light, camera, 2.5f);
    // The yaws expected are 2.5, 92.5 and -147.5. The last one relies on eulerAngles giving a
    // signed yaw, and the camera's pitch of -18 must not reach the light's -40.
    for (float yaw : {0.0f, 90.0f, -150.0f}) {
        SCOPED_TRACE(yaw);
        camera->setLocalEulerAngles({-18, yaw, 0});
        tick();
        EXPECT_TRUE(near(light->eulerAngles(), {-40, yaw + 2.5f, 0}))
            << light->eulerAngles().x() << " " << light->eulerAngles().y();
    }
}

// The axes as a test sets them; the mouse's motion is taken by the read.
struct FakeInput : NeoCam::Input {
    NeoCam::Axes axes;
    // Hands out the mouse's motion once and then clears it, while the keys stay as set. Otherwise
    // a second frame would turn the camera again by the same motion.
    NeoCam::Axes Read() override {
        const NeoCam::Axes a = axes;
        axes.mouseX = axes.mouseY = 0;
        return a;
    }
};

TEST(NeoCam, TheMouseTurnsAndTheKeysMoveUnlessLeftControlIsHeld) {
    Node root;
    Node* camera = root.addChild(QStringLiteral("MainCamera"));
    FakeInput input;
    NeoCam cam(camera, &input);

    // Mouse right and up: it turns right and looks up.
    input.axes.mouseX = 2;
    input.axes.mouseY = 1;
    tick();
    // One unit of mouse is 2.5 degrees: 2 to the right gives a yaw of -5, as turning right lowers
    // it, and 1 up gives a pitch of 2.5.
    EXPECT_FLOAT_EQ(cam.rotation.y(), -5.0f);
    EXPECT_FLOAT_EQ(cam.rotation.x(), 2.5f);
    EXPECT_TRUE(near(camera->localEulerAngles(), {2.5f, -5.0f, 0}));

    // Forward and right, in its own axes.
    const QVector3D before = camera->position();
    input.axes.horizontal = 1;
    input.axes.vertical = 1;
    // The mouse was cleared by the last read, so the heading stays and forward and right are still
    // the axes the move was made along.
    tick();
    const QVector3D moved = camera->position() - before;
    // Each key gives its full 0.25 a frame; the two together are not shortened to that length, so
    // the move is about 0.354 long.
    EXPECT_NEAR(QVector3D::dotProduct(moved, camera->forward()), 0.25f, 1e-4f);
    EXPECT_NEAR(QVector3D::dotProduct(moved, camera->right()), 0.25f, 1e-4f);

    // Frozen in place and heading.
    input.axes.leftControl = true;
    input.axes.mouseX = 10;
    // Both movement keys are still down and the mouse has moved by 10, so Left Control alone has
    // to hold the camera.
    const QVector3D at = camera->position();
    const QQuaternion heading = camera->rotation();
    tick();
    tick();
    EXPECT_EQ(camera->position(), at);
    EXPECT_TRUE(qFuzzyCompare(camera->rotation(), heading));
    // The controller's own angles stay too, so motion made while frozen is not saved up for the
    // release; 10 units would have brought the yaw to -30.
    EXPECT_FLOAT_EQ(cam.rotation.y(), -5.0f);
}

TEST(SkyboxAdjuster, TheMainCameraTurnsLightGreyAtTheFirstFrame) {
    Node root;
    Node* camera = root.addChild(QStringLiteral("MainCamera"));
    camera->addCamera();
    SceneMirror mirror;
    mirror.setRoot(&root);
    mirror.setCameraNode(camera);
    mirror.sync();
    // The camera has no valid background colour yet, and the mirror falls back to its default.
    EXPECT_EQ(mirror.clearColor(), SceneMirror::defaultClearColor);
    SkyboxAdjuster adjuster(camera);
    EXPECT_FALSE(camera->camera()->backgroundColor.isValid()) << "not before the first frame";
    tick();
    EXPECT_EQ(camera->camera()->backgroundColor,
              QColor::fromRgbF(209 / 255.0, 209 / 255.0, 209 / 255.0));
    // Set up after the colour is on the camera but before the mirror has read it, so the one
    // signal counted is that of the sync below.
    QSignalSpy told(&mirror, &SceneMirror::clearColorChanged);
    EXPECT_TRUE(mirror.sync());
    EXPECT_EQ(told.count(), 1);
    EXPECT_EQ(mirror.clearColor(), SkyboxAdjuster::backdrop);
    // Another camera keeps the view's own backdrop.
    Node* other = root.addChild(QStringLiteral("AlignmentCamera"));
    other->addCamera();
    mirror.setCameraNode(other);
    mirror.sync();
    EXPECT_EQ(mirror.clearColor(), SceneMirror::defaultClearColor);

    // Declared without a camera and kept alive over the frame, so its first-frame step runs with
    // null.
    SkyboxAdjuster without(nullptr);
    tick();  // nothing to change, nothing breaks
}

TEST(ShadowManagerScript, TiersPickTheQualityLevelAndOthersChangeNothing) {
    SceneMirror mirror;
    ShadowManagerScript shadows(&mirror);
    EXPECT_EQ(shadows.qualityLevel(), SceneMirror::defaultQualityLevel);
    EXPECT_FALSE(mirror.shadows());
    const struct {
        int tier, level;
        bool shadows;
    } cases[] = {{0, 10, true}, {3, 10, true}, {1, 9, true}, {-1, 9, true}, {2, 7, false}};
    // The rows share one mirror, so their order counts: tier -1 comes right after tier 1 and
    // expects just what that left, level 9 with shadows. Moved behind tier 0 it would have to
    // expect 10.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tier);
        shadows.SetShadow(c.tier);
        EXPECT_EQ(shadows.qualityLevel(), c.level);
        EXPECT_EQ(mirror.qualityLevel(), c.level);
        EXPECT_EQ(mirror.shadows(), c.shadows);
    }
}

// Being done is not enough, and neither is the view: the badge needs both, with START counting as
// a review view beside REVIEW.
TEST(SoftFootDoneController, TheBadgeShowsOnlyOnTheReviewViewsOfADoneCheck) {
    AppScene scene{QStringLiteral("vy_zev")};
    AppModel& model = scene.model;
    ViewControllers::Widgets::SoftFootDoneController badge(&model);
    badge.Start();
    const struct {
        bool done;
        ViewId view;
        bool shown;
    } cases[] = {
        {true, ViewId::REVIEW, true},   {true, ViewId::SOFTFOOT, false},
        {true, ViewId::START, true},    {true, ViewId::RESULT, false},
        {false, ViewId::REVIEW, false}, {true, ViewId::SOFT_FOOT1, false},
        {false, ViewId::START, false},
    };
    // The badge is read straight after the model is set, with no frame between. The first four
    // rows switch it on and off by turns, so one that stuck would fail.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.view));
        model.SetSoftFootDone(c.done);
        model.SetActiveView(c.view);
        EXPECT_EQ(badge.shown(), c.shown);
    }
}

TEST(SceneUtilities, TheSceneDataAttachesThemToItsObjects) {
    const QByteArray json = R"({"nodes": [
        {"name": "MainCamera", "camera": {}, "properties": {"skyboxAdjuster": true}},
        {"name": "Key", "properties": {"lightController": {"yRotationOffset": 30}}},
        {"name": "Sign", "properties": {"billboard": {"target": "MainCamera"}}},
        {"name": "Loose", "properties": {"billboard": {}}}
    ]})";
    const std::unique_ptr<Node> root = platform::SceneLoader::fromJson(json, QStringLiteral("t"));
    ASSERT_TRUE(root);
    Node* camera = root->find(u"MainCamera");
    // Walks the data's properties and attaches what they name. It is declared after root, so the
    // components go before the nodes they work on.
    const SceneUtilities utilities(root.get(), camera);
    ASSERT_EQ(utilities.billboards().size(), 2u);
    // The target is given by name in the data and found as a node. A billboard without one is
    // still made, with a null target, and so keeps its own rotation.
    EXPECT_EQ(utilities.billboards()[0]->target(), camera);
    EXPECT_EQ(utilities.billboards()[1]->target(), nullptr);
    ASSERT_EQ(utilities.lights().size(), 1u);
    EXPECT_FLOAT_EQ(utilities.lights()[0]->yRotationOffset, 30.0f);
    tick();
    EXPECT_EQ(camera->camera()->backgroundColor, SkyboxAdjuster::backdrop);

    // The app's scenes carry their backdrop and their key light's heading.
    for (const char* name : {"vy_zev", "vy_diz"}) {
        SCOPED_TRACE(name);
        const std::unique_ptr<Node> scene = platform::SceneLoader::load(QString::fromLatin1(name));
        ASSERT_TRUE(scene);
        Node* main = scene->find(u"MainCameraAnchor/MainCamera");
        Node* key = scene->find(u"KeyLight");
        // Both nodes are used through their pointers below, so a scene that lacks either has to
        // stop here.
        ASSERT_TRUE(main && key);
        // Read before the components are attached and a frame is run, because that frame turns the
        // light to the camera's yaw plus its offset.
        const float yaw = key->eulerAngles().y();
        const SceneUtilities attached(scene.get(), main);
        EXPECT_EQ(attached.lights().size(), 1u);
        tick();
        EXPECT_EQ(main->camera()->backgroundColor, SkyboxAdjuster::backdrop);
        // From the start viewpoint the key light stands where the scene put it.
        EXPECT_NEAR(key->eulerAngles().y(), yaw, 0.1f);
    }
}

}  // namespace
