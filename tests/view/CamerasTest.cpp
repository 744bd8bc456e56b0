/*
 * Checks the camera rig against the packaged scene: how it turns the main camera, when it swaps in
 * the off-axis projection, and which alignment pictures it renders at which resolution. The
 * fixture binds the rig to the scene's nodes and puts a model and a view registry into the
 * Context. Tests then change the model's view or call the rig directly, run frames where the rig
 * works per frame, and read back nodes, projections and textures. A fake renderer records the
 * requests, so no graphics device draws the pictures.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <cmath>
#include <memory>

#include "ViewFixtures.h"
#include "core/dispatch/Context.h"
#include "core/model/AppModel.h"
#include "core/ports/IViewController.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "view/AppScreen.h"
#include "view/Cameras.h"
#include "view/MatrixBlender.h"
#include "view/OffAxisProjection.h"
#include "view/SceneObjects.h"
#include "view/ViewComposition.h"

using ViewId = AppModel::ViewId;

namespace {

// Renders nothing: notes each camera and gives a blank picture of the asked size.
class CountingRenderer : public CameraRenderer {
public:
    QImage Render(platform::Node* camera, QSize size) override {
        rendered.push_back(camera ? camera->name() : QString());
        // The active state is sampled during the call, because the rig switches an alignment
        // camera off again once its picture is taken.
        activeWhileRendered.push_back(camera && camera->active());
        QImage blank(size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, so it is filled to give a defined blank.
        blank.fill(Qt::transparent);
        return blank;
    }
    QStringList rendered;
    std::vector<bool> activeWhileRendered;
};

// The view registry: one descriptor per view, as the rig reads them.
class Views : public IViewController {
public:
    // Returns null for a view without a descriptor, such as UNDEFINED. Using find rather than the
    // index operator keeps a lookup from inserting an empty entry.
    AppScreen* GetScreen(ViewId id) override {
        auto it = screens.find(id);
        return it == screens.end() ? nullptr : it->get();
    }
    // The view comes from the Context's model, so Context::instance and its Model must be set
    // before a frame asks for the active screen.
    AppScreen* GetActive() override { return GetScreen(Context::GetModel()->activeView()); }
    AppScreen* GetPrevious() override { return GetScreen(Context::GetModel()->previousView()); }
    void changeToView(ViewId) override {}
    QMap<ViewId, std::shared_ptr<AppScreen>> screens;
};

bool near(const QVector3D& a, const QVector3D& b, float eps = 1e-3f) {
    return (a - b).length() < eps;
}

// The rig bound to the packaged horizontal scene, in a running Context.
class CameraRig : public ::testing::Test {
protected:
    // The scene root is registered before the cameras are bound to it, and the Context is complete
    // before any frame runs. Start() is left to the tests that need it.
    void SetUp() override {
        root = platform::SceneLoader::load(QStringLiteral("vy_zev"));
        SceneObjects::SetRoot(root.get());
        ViewComposition::BindCameras(rig, root.get());
        rig.SetRenderer(&renderer);
        context.Model = &model;
        context.SetViews(&views);
        Context::instance = &context;
        const auto add = [this](ViewId id, auto screen) { views.screens[id] = screen; };
        add(ViewId::START, std::make_shared<MenuScreen>(ViewId::START, nullptr));
        add(ViewId::REVIEW, std::make_shared<MenuScreen>(ViewId::REVIEW, nullptr));
        add(ViewId::RESULT, std::make_shared<ResultScreen>(ViewId::RESULT, nullptr));
        add(ViewId::S2_M, std::make_shared<DistanceInputScreen>(ViewId::S2_M, nullptr));
        add(ViewId::C2_M, std::make_shared<DistanceInputScreen>(ViewId::C2_M, nullptr));
        add(ViewId::BOLTS, std::make_shared<BoltInputScreen>(ViewId::BOLTS, nullptr));
    }
    // SceneObjects holds a plain pointer to the root, which the fixture is about to free.
    void TearDown() override { SceneObjects::SetRoot(nullptr); }

    // One frame is 0.02 s, so 50 calls make a second of rig time.
    void frame() { platform::FrameLoop::instance().tick(0.02); }
    // An empty optional means the camera uses its own perspective; a value replaces it.
    std::optional<QMatrix4x4> projection() const { return rig.mainCam()->customProjection; }

    // The machine model's ghost units, hidden after multipoint pictures.
    struct Ghosts : Cameras::MachineModel {
        void HideGhostUnits() override { ++hidden; }
        int hidden = 0;
    } ghosts;
    std::unique_ptr<platform::Node> root;
    // The rig keeps the address of ghosts, which is declared before it and so outlives it.
    Cameras rig{nullptr, &ghosts};
    CountingRenderer renderer;
    AppModel model;
    Views views;
    Context context;
};

// The arguments are elapsed time, duration, camera up and target up. At 1 of 2 seconds the result
// is the plain half-and-half mix (0.5, 0.5, 0), not normalised. Past the end it stays at the
// target's up, and a zero duration gives the target's up at once instead of dividing by zero.
TEST(CameraUp, BlendsFromTheCamerasUpToTheTargetsOverTheMove) {
    const QVector3D cam(0, 1, 0), target(1, 0, 0);
    EXPECT_EQ(Cameras::CalculateUpVector(1, 2, cam, target), QVector3D(0.5f, 0.5f, 0));
    EXPECT_EQ(Cameras::CalculateUpVector(2, 2, cam, target), target);
    EXPECT_EQ(Cameras::CalculateUpVector(3, 2, cam, target), target);
    EXPECT_EQ(Cameras::CalculateUpVector(0, 0, cam, target), target);
}

TEST_F(CameraRig, TurnsTheAnchorToTheTargetAndConvergesOnItsUp) {
    platform::Node* target = SceneObjects::Create(QStringLiteral("T"));
    target->setPosition(rig.MainCameraAnchor->position() + QVector3D(0, 0, -10));
    // Turning (0, 1, 0) by -45 degrees about z gives about (0.71, 0.71, 0), the normalised (1, 1,
    // 0) expected at the end.
    target->setEulerAngles({0, 0, -45});  // its up leans towards +x
    rig.CurrentCameraTarget = target;
    rig.SetTransitionTime(2.0);
    frame();
    // The view direction is right after a single frame; just the up vector takes the transition
    // time.
    EXPECT_TRUE(near(rig.MainCameraAnchor->forward(), {0, 0, -1}));
    // 150 frames of 0.02 s are 3 s, longer than the 2 s transition, so the up vector has time to
    // settle.
    for (int i = 0; i < 150; ++i)
        frame();
    EXPECT_TRUE(near(rig.MainCameraAnchor->up(), QVector3D(1, 1, 0).normalized(), 1e-2f));
}

TEST_F(CameraRig, KeepsItsTurnForATargetOnTheAnchorOrStraightAbove) {
    frame();
    const QQuaternion before = rig.MainCameraAnchor->rotation();
    platform::Node* target = SceneObjects::Create(QStringLiteral("T"));
    rig.CurrentCameraTarget = target;
    // With the target on the anchor the direction has zero length, so there is nothing to turn
    // towards and the rotation must stay exactly as it was.
    target->setPosition(rig.MainCameraAnchor->position());
    frame();
    EXPECT_EQ(rig.MainCameraAnchor->rotation(), before);

    // Straight above, with both ups along the view: the world's forward stands in.
    rig.MainCameraAnchor->setRotation({});
    target->setPosition(rig.MainCameraAnchor->position() + QVector3D(0, 10, 0));
    frame();
    const QQuaternion r = rig.MainCameraAnchor->rotation();
    // When up and view direction are parallel their cross product is zero, and normalising it
    // naively could put NaN into the rotation.
    EXPECT_FALSE(std::isnan(r.scalar()));
    EXPECT_TRUE(near(rig.MainCameraAnchor->forward(), {0, 1, 0}));
}

TEST_F(CameraRig, OffAxisProjectionOfTheEntryViewsShiftsThePictureForTheKeypad) {
    const OffAxisProjection* off = SceneObjects::OffAxisProjectionOf(rig.MainCamera);
    ASSERT_TRUE(off);
    const QMatrix4x4 m = off->GetCameraProjectionMatrix(Cameras::kOffAxisEye);

    // The screen in the scene data: a 10 a x 10 window (a = 16 / 9) facing the eye.
    const QVector3D centre = SceneObjects::Find(u"OffAxisScreen")->position();
    const double a = 16.0 / 9.0, n = rig.mainCam()->nearPlane, f = rig.mainCam()->farPlane;
    // The expected frustum is worked out independently of the class. The window's edges, 5a to
    // each side and 5 up and down from its centre, are measured from the eye and scaled by n / d
    // onto the near plane by similar triangles.
    const QVector3D eye = Cameras::kOffAxisEye;
    const double d = centre.z() - eye.z();
    const double l = n * (centre.x() - 5 * a - eye.x()) / d,
                 r = n * (centre.x() + 5 * a - eye.x()) / d;
    const double b = n * (centre.y() - 5 - eye.y()) / d, t = n * (centre.y() + 5 - eye.y()) / d;
    EXPECT_NEAR(m(0, 0), 2 * n / (r - l), 1e-4);
    EXPECT_NEAR(m(0, 2), (r + l) / (r - l), 1e-4);
    EXPECT_NEAR(m(1, 1), 2 * n / (t - b), 1e-4);
    EXPECT_NEAR(m(1, 2), (t + b) / (t - b), 1e-4);
    // The depth terms follow the OpenGL convention: the near plane maps to -1 and the far plane to
    // 1, with w taken from -z.
    EXPECT_NEAR(m(2, 2), (n + f) / (n - f), 1e-4);
    EXPECT_NEAR(m(2, 3), 2 * n * f / (n - f), 1e-3);
    EXPECT_EQ(m(3, 2), -1.0f);
    EXPECT_EQ(m(3, 3), 0.0f);
    // The view's centre line lands a third of the way in from the left; the keypad has
    // the right.
    EXPECT_NEAR(-m(0, 2), -0.35, 1e-3);
    EXPECT_NEAR(m(1, 1), 1.0 / std::tan(15.0 * M_PI / 180.0), 1e-3);  // the camera's 30 degrees
}

TEST_F(CameraRig, OffAxisProjectionWithoutAFrustumIsZeroAndNotApplied) {
    OffAxisProjection* off = SceneObjects::OffAxisProjectionOf(rig.MainCamera);
    platform::LogCapture log;
    // An eye in the plane of the screen has distance zero to it, so no frustum exists. The zero
    // matrix is how the class reports this, and callers must test for it.
    QVector3D onThePlane = SceneObjects::Find(u"OffAxisScreen")->position();
    EXPECT_TRUE(OffAxisProjection::IsZero(off->GetCameraProjectionMatrix(onThePlane)));
    const auto screen = off->_projectionScreen;
    off->_projectionScreen = nullptr;
    EXPECT_TRUE(OffAxisProjection::IsZero(off->GetCameraProjectionMatrix()));
    EXPECT_TRUE(log.contains(QStringLiteral(
        "Projectionscreen missing. It is needed for offAxisProjection Calculations.")));

    // The screen is still missing here, so SetOffAxis gets a zero matrix and must leave the custom
    // projection empty.
    rig.Start();
    rig.SetOffAxis();
    EXPECT_FALSE(projection());  // the camera keeps its own perspective
    off->_projectionScreen = screen;
}

TEST_F(CameraRig, EntryScreensSwitchTheProjectionOnceAndTheResultKeepsIt) {
    // A frame follows each view change, so the rig has seen the new view before anything is
    // checked.
    const auto at = [this](ViewId view) {
        model.SetActiveView(view);
        frame();
    };
    at(ViewId::START);
    EXPECT_FALSE(projection());
    at(ViewId::S2_M);
    ASSERT_TRUE(projection());
    const QMatrix4x4 offAxis = *projection();
    EXPECT_TRUE(rig.OffaxisApplied);

    // The identity matrix serves as a marker: going from one entry view to another must leave it
    // in place.
    rig.mainCam()->customProjection = QMatrix4x4();  // a second switch would overwrite this
    at(ViewId::C2_M);
    EXPECT_EQ(projection(), QMatrix4x4());
    // The real matrix is put back so that the result view has something recognisable to keep.
    rig.mainCam()->customProjection = offAxis;
    at(ViewId::RESULT);
    EXPECT_EQ(projection(), offAxis);
    at(ViewId::REVIEW);
    EXPECT_FALSE(projection());
    EXPECT_FALSE(rig.OffaxisApplied);
    at(ViewId::BOLTS);
    EXPECT_EQ(projection(), offAxis);
    at(ViewId::UNDEFINED);  // no descriptor at all
    EXPECT_FALSE(projection());
}

TEST_F(CameraRig, SmallDevicesRenderTheAlignmentViewsAtLowResolution) {
    // Either amount of memory alone can select low resolution. In these rows 256 MB of graphics or
    // 1000 MB of system memory is small, while 300 and 1200 together are enough. The vertical
    // product keeps full resolution with both small amounts.
    struct Case {
        const char* name;
        int graphicsMB, systemMB;
        QString product;
        bool lowRes;
    };
    const Case cases[] = {
        {"small graphics memory", 256, 4096, QStringLiteral("Shaft Alignment"), true},
        {"small system memory", 1024, 1000, QStringLiteral("Shaft Alignment"), true},
        {"ample", 300, 1200, QStringLiteral("Shaft Alignment"), false},
        {"vertical product", 256, 1000, QStringLiteral("Vertical Shaft Alignment"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        struct CaseDevice : Cameras::Device {
            explicit CaseDevice(const Case& c) : c(c) {}
            Cameras::DeviceMemory Memory() const override { return {c.graphicsMB, c.systemMB}; }
            QString ProductName() const override { return c.product; }
            const Case& c;
        } caseDevice(c);
        // Each row gets a rig of its own, since Start() makes the choice and may release the
        // full-size textures.
        Cameras device(&caseDevice);
        ViewComposition::BindCameras(device, root.get());
        // An image already showing the full-size texture must be pointed at the replacement by
        // Start(), or it would keep showing a released one.
        auto image = std::make_shared<RawImage>(RawImage{device.TopAlignmentTexture});
        device.renderImages = {image};
        platform::LogCapture log;
        device.Start();
        EXPECT_TRUE(log.contains(QStringLiteral("graphics: %1 MB").arg(c.graphicsMB)));
        EXPECT_TRUE(log.contains(QStringLiteral("system memory: %1 MB").arg(c.systemMB)));
        const RenderTexturePtr expected =
            c.lowRes ? device.TopAlignmentTextureLowRes : device.TopAlignmentTexture;
        EXPECT_EQ(device.TargetTexture(device.TopAlignmentCamera), expected);
        EXPECT_EQ(device.TargetTexture(device.SideAlignmentCameraFlipped),
                  c.lowRes ? device.SideAlignmentTextureFlippedLowRes
                           : device.SideAlignmentTextureFlipped);
        EXPECT_EQ(image->texture, expected);
        // The full-size texture is given up exactly when the small one takes its place.
        EXPECT_EQ(device.TopAlignmentTexture->released, c.lowRes);
    }
}

TEST_F(CameraRig, AlignmentMatricesUseTheSideEyesUntilTheTopDownViewIsReached) {
    const OffAxisProjection* off =
        SceneObjects::OffAxisProjectionOf(rig.AlignmentTweenCameraPerspective);
    ASSERT_TRUE(off);
    // The expected matrix is the one the same projection gives for the position of an eye node, so
    // the test checks which eye is chosen, not the arithmetic.
    const auto matrixFor = [&](platform::Node* eye) {
        return off->GetCameraProjectionMatrix(eye->position());
    };
    const auto current = [&] {
        return *rig.AlignmentTweenCameraPerspective->camera()->customProjection;
    };
    // The first argument is the progress from side to top. At 0.99 the side eye still counts,
    // although the flipped flag is set.
    rig.refreshAlignmentSideToTopCameraMatrix(0.99f, true, 0.0f);
    EXPECT_EQ(current(), matrixFor(rig.AlignmentTweenCameraPerspectiveDestPos));
    rig.refreshAlignmentSideToTopCameraMatrix(1.0f, true, 1.0f);
    EXPECT_EQ(current(), matrixFor(rig.AlignmentTweenCameraTopDownFlippedPerspectiveDestPos));
    // The last argument blends towards the eye picked by the flag. 1.5 counts as 1, so the result
    // is the normal top-down eye and does not overshoot it.
    rig.refreshAlignmentSideToTopCameraMatrix(1.0f, false, 1.5f);  // clamped: back at normal
    EXPECT_EQ(current(), matrixFor(rig.AlignmentTweenCameraTopDownPerspectiveDestPos));
}

TEST_F(CameraRig, RendersTheAlignmentViewsWithTheMainCameraAndFloorHidden) {
    rig.Start();
    rig.GenerateDefaultRenderImages();
    EXPECT_EQ(renderer.rendered,
              (QStringList{"TopAlignmentCamera", "SideAlignmentCamera", "TopAlignmentCameraFlipped",
                           "SideAlignmentCameraFlipped"}));
    // Each of the four cameras is switched on for its own picture; the next checks show the camera
    // off again and the main camera and floor restored.
    EXPECT_EQ(renderer.activeWhileRendered, std::vector<bool>(4, true));
    EXPECT_EQ(rig.TopAlignmentTexture->image.size(), rig.TopAlignmentTexture->size);
    EXPECT_FALSE(rig.TopAlignmentCamera->active());
    EXPECT_TRUE(rig.MainCamera->active() && rig.Floor->active());

    renderer.rendered.clear();
    // Across these two views and three calls just one pair of side pictures is rendered, and
    // neither top camera is used.
    model.SetActiveView(ViewId::FS2_F);
    rig.GenerateTopAlignmentImages();
    rig.GenerateSideAlignmentImages();
    model.SetActiveView(ViewId::TV_FEET);
    rig.GenerateDefaultRenderImages();
    EXPECT_EQ(renderer.rendered,
              (QStringList{"SideAlignmentCamera", "SideAlignmentCameraFlipped"}));

    renderer.rendered.clear();
    model.ScreenFlipped = true;
    // The view is still TV_FEET. With the screen flipped, saving takes the flipped side camera in
    // place of the normal one, plus a single arrows picture.
    rig.GenerateSaveRenderImages({});
    EXPECT_EQ(renderer.rendered, (QStringList{"SideAlignmentCameraFlipped", "3DArrows"}));
}

TEST_F(CameraRig, SpritesFromACameraShowAndHideTheirObjectsAroundThePicture) {
    platform::Node* shown = SceneObjects::Create(QStringLiteral("Shown"));
    platform::Node* hidden = SceneObjects::Create(QStringLiteral("Hidden"));
    shown->setActive(false);
    // Both flags start at the failing value, so the test also fails if the renderer is not called
    // at all.
    bool shownDuring = false, hiddenDuring = true;
    struct Spy : CameraRenderer {
        std::function<void()> during;
        QImage Render(platform::Node*, QSize size) override {
            during();
            return QImage(size, QImage::Format_ARGB32);
        }
    } spy;
    spy.during = [&] {
        shownDuring = shown->active();
        hiddenDuring = hidden->active();
    };
    rig.SetRenderer(&spy);
    // A reference, so the later check reads the count after the sprite was made.
    const int& ghostsHidden = ghosts.hidden;

    // The third argument lists what to hide and the fourth what to show. Both nodes must be back
    // in their earlier state afterwards.
    const auto sprite =
        rig.GenerateSpriteFromCamera(rig.SideAlignmentCamera, {100, 100}, {hidden}, {shown});
    ASSERT_TRUE(sprite);
    // The camera has a picture target already, so its size wins over the 100 x 100 asked for.
    EXPECT_EQ(sprite->image.size(), rig.SideAlignmentTexture->size);
    EXPECT_TRUE(shownDuring);
    EXPECT_FALSE(hiddenDuring);
    EXPECT_FALSE(shown->active());
    EXPECT_TRUE(hidden->active());
    // An ordinary sprite leaves the machine model's ghost units alone.
    EXPECT_EQ(ghostsHidden, 0);

    // A camera without a picture target gets one of the asked size.
    platform::Node* plain = SceneObjects::Create(QStringLiteral("Plain"));
    EXPECT_EQ(rig.GenerateSpriteFromCamera(plain, {100, 100})->image.size(), QSize(100, 100));
    EXPECT_FALSE(rig.GenerateSpriteFromCamera(nullptr, {100, 100}));
}

TEST_F(CameraRig, AlignmentCamerasTakeOverFromTheMainCamera) {
    // The rows cover the single view, the dual view and the return to the main camera, in that
    // order on one rig, so each call must also undo what the previous one switched on.
    const struct { bool active, dual; } cases[] = {{true, false}, {true, true}, {false, false}};
    for (const auto& c : cases) {
        rig.ActivationAlignmentCamera(c.active, c.dual);
        EXPECT_EQ(rig.mainCam()->enabled, !c.active);
        EXPECT_EQ(rig.AlignmentTweenCamera->active(), c.active && !c.dual);
        EXPECT_EQ(rig.AlignmentCamSidePerspective->active(), c.active && c.dual);
        // The void background camera belongs to the dual view alone; here its camera component is
        // toggled, not its node.
        EXPECT_EQ(rig.BgVoidCamera->camera()->enabled, c.active && c.dual);
    }
    rig.SetDualViewCameraPositions(true);
    EXPECT_FLOAT_EQ(rig.AlignmentCamSidePerspective->localPosition().z(),
                    -rig.AlignmentCamSide_Zpos);
    // The absolute value is compared because 180 and -180 degrees are the same turn, and either
    // may come back from the rotation.
    EXPECT_NEAR(std::fabs(rig.AlignmentCamTopPerspective->localEulerAngles().y()), 180.0f, 1e-3f);
}

}  // namespace
