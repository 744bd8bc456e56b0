// The live screen's foot places from a small scene: the motor's two foot pairs seen from
// the side and from the top, on the normal and on the turned screen.
#include <gtest/gtest.h>

#include "platform/Node.h"
#include "view/Cameras.h"
#include "view/ScreenGeometry.h"
#include "zev/LiveFeetOnScreen.h"

namespace {

using Places = ZEV::AlignmentController::FeetOnScreen::Places;

struct Scene : ::testing::Test {
    Scene() {
        // The motor right of the coupling, its feet in two pairs across the shaft; listed
        // rear first, so that the order of the nodes tells nothing.
        motor->setLocalPosition({1.7f, 0, 0});
        for (const auto& [name, x, z] : {std::tuple{"F3", 7.0f, 2.2f},
                                         {"F4", 7.0f, -2.2f},
                                         {"F1", 1.0f, 2.2f},
                                         {"F2", 1.0f, -2.2f}}) {
            platform::Node* foot = feet->addChild(QString::fromLatin1(name));
            foot->setLocalPosition({x, 4.5f, z});
            foot->addMesh().size = {1.4f, 1.0f, 1.2f};
        }
        camera->addCamera().fieldOfView = 30;
        cameras.AlignmentTweenCameraPerspective = camera;
    }
    // The camera at eye, looking at the coupling.
    void look(const QVector3D& eye, const QVector3D& up) {
        camera->setPosition(eye);
        camera->setRotation(platform::lookRotation(coupling - eye, up));
    }
    QPointF shown(const QString& foot) {
        return *ScreenGeometry::Project(*camera, feet->find(foot)->position());
    }

    const QVector3D coupling{0.5f, 7.0f, 0};
    platform::Node root;
    platform::Node* motor = root.addChild(QStringLiteral("Motor"));
    platform::Node* feet = motor->addChild(QStringLiteral("Feet"));
    platform::Node* camera = root.addChild(QStringLiteral("Camera"));
    Cameras cameras;
    ZEV::LiveFeetOnScreen onScreen{feet, &cameras};
};

TEST_F(Scene, EachPairUnderItsFeetInEveryView) {
    struct Case {
        const char* what;
        QVector3D eye, up;
        bool turned;
    };
    const Case cases[] = {
        {"side", {0.5f, 8, 30}, {0, 1, 0}, false},
        {"side, turned", {0.5f, 8, -30}, {0, 1, 0}, true},
        {"top", {0.5f, 34, 0.01f}, {0, 0, -1}, false},
        {"top, turned", {0.5f, 34, -0.01f}, {0, 0, 1}, true},
    };
    const double middle = ScreenGeometry::Size().width() / 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        look(c.eye, c.up);
        const std::optional<Places> under = onScreen.Under();
        ASSERT_TRUE(under);
        // Across the screen amid the pair's feet, down it below all of them.
        for (const auto& [place, a, b] :
             {std::tuple{under->front, "F1", "F2"}, {under->rear, "F3", "F4"}}) {
            const QPointF one = shown(QString::fromLatin1(a));
            const QPointF other = shown(QString::fromLatin1(b));
            EXPECT_NEAR(place.x(), (one.x() + other.x()) / 2, 0.5);
            EXPECT_GT(place.y(), std::max(one.y(), other.y()));
        }
        // The motor right of the coupling, left of it turned; the front foot nearer it.
        EXPECT_EQ(under->front.x() > middle, !c.turned);
        EXPECT_EQ(under->front.x() < under->rear.x(), !c.turned);
    }
}

TEST_F(Scene, NothingWithoutFeetOrCamera) {
    look({0.5f, 8, 30}, {0, 1, 0});
    EXPECT_FALSE(ZEV::LiveFeetOnScreen(nullptr, &cameras).Under());
    EXPECT_FALSE(ZEV::LiveFeetOnScreen(feet, nullptr).Under());
    cameras.AlignmentTweenCameraPerspective = nullptr;
    EXPECT_FALSE(onScreen.Under());
}

}  // namespace
