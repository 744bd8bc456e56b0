#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <vector>

#include "platform/FrameLoop.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "view/SceneMirror.h"

using platform::FrameLoop;
using platform::Node;

namespace {

// A shaft and the camera that looks at it.
struct Scene {
    Node root{QStringLiteral("scene")};
    Node* shaft = root.addChild(QStringLiteral("Shaft"));
    Node* camera = root.addChild(QStringLiteral("MainCamera"));
    Scene() {
        shaft->addMesh().primitive = platform::Mesh::Primitive::Cylinder;
        shaft->addMaterial();
        camera->addCamera();
        camera->setLocalPosition({0, 5, 20});
    }
};

}  // namespace

// The window is asked for a frame exactly when the mirror changed what it shows, at
// most once per tick, and never by an idle tick.
TEST(FrameRequest, OnePerTickThatChangedWhatTheViewShows) {
    struct Case {
        const char* name;
        // Started before the first tick; what then happens on the loop's ticks.
        std::function<void(Scene&, std::vector<platform::Connection>&,
                           std::vector<platform::Tween::Ptr>&)>
            start;
        std::vector<int> framesPerTick;
    };
    const auto everyTick = [](Scene& s, auto& c, std::function<void(Scene&)> step) {
        c.push_back(FrameLoop::instance().onUpdate([&s, step] { step(s); }));
    };
    const Case cases[] = {
        {"idle", [](Scene&, auto&, auto&) {}, {0, 0, 0}},
        {"a node moving every tick",
         [&](Scene& s, auto& c, auto&) {
             everyTick(s, c, [](Scene& s) {
                 s.shaft->setLocalPosition(s.shaft->localPosition() + QVector3D(0.1f, 0, 0));
             });
         },
         {1, 1, 1}},
        {"a node hidden once",
         [&](Scene& s, auto& c, auto&) {
             everyTick(s, c, [](Scene& s) { s.shaft->setActive(false); });
         },
         {1, 0, 0}},
        {"a material fading every tick",
         [&](Scene& s, auto& c, auto&) {
             everyTick(s, c, [](Scene& s) { s.shaft->material()->alpha -= 0.1f; });
         },
         {1, 1, 1}},
        {"a tween of two frames",
         [](Scene& s, auto&, auto& tweens) {
             tweens.push_back(platform::Tween::value(0, 1, 2.0 / 60.0, {}, [&s](double x) {
                 s.shaft->setLocalPosition({float(x), 0, 0});
             }));
         },
         {1, 1, 0}},
        {"the camera moving every tick",
         [&](Scene& s, auto& c, auto&) {
             everyTick(s, c, [](Scene& s) {
                 s.camera->setLocalPosition(s.camera->localPosition() + QVector3D(0, 0, -1));
             });
         },
         {1, 1, 1}},
        {"the projection changed once",
         [&](Scene& s, auto& c, auto&) {
             everyTick(s, c, [](Scene& s) { s.camera->camera()->fieldOfView = 40; });
         },
         {1, 0, 0}},
        // A pose recomputed every tick differs from the last in its rounding only: a shaft
        // eased towards the turn it already has, a node nudged back and forth.
        {"a node eased towards where it stands",
         [&](Scene& s, auto& c, auto&) {
             const QQuaternion turned = QQuaternion::fromEulerAngles(90, 0, 0);
             s.shaft->setLocalRotation(QQuaternion::fromEulerAngles(90.0005f, 0, 0));
             everyTick(s, c, [turned](Scene& s) {
                 s.shaft->setLocalRotation(
                     QQuaternion::slerp(s.shaft->localRotation(), turned, 1.0f / 60.0f));
             });
         },
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a node nudged by rounding",
         [&](Scene& s, auto& c, auto&) {
             everyTick(s, c, [](Scene& s) {
                 const bool odd = FrameLoop::instance().frameCount() % 2;
                 s.shaft->setLocalPosition({odd ? 1e-6f : 0.0f, 0, 0});
                 s.shaft->setLocalEulerAngles({odd ? 30.00001f : 30.0f, 0, 0});
             });
         },
         {1, 0, 0, 0}},
        // Moves too small to see each add up, against the pose last drawn, until they show.
        {"a node creeping",
         [&](Scene& s, auto& c, auto&) {
             everyTick(s, c, [](Scene& s) {
                 s.shaft->setLocalPosition(s.shaft->localPosition() + QVector3D(4e-5f, 0, 0));
             });
         },
         {0, 0, 1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        FrameLoop& loop = FrameLoop::instance();
        loop.reset();
        Scene scene;
        SceneMirror mirror;
        mirror.setRoot(&scene.root);
        QSignalSpy frames(&mirror, &SceneMirror::frameNeeded);
        std::vector<platform::Connection> connections;
        std::vector<platform::Tween::Ptr> tweens;
        c.start(scene, connections, tweens);
        std::vector<int> perTick;
        for (std::size_t i = 0; i < c.framesPerTick.size(); ++i) {
            frames.clear();
            loop.tick(1.0 / 60.0);
            mirror.sync();
            perTick.push_back(int(frames.count()));
        }
        EXPECT_EQ(perTick, c.framesPerTick) << c.name;
    }
}
