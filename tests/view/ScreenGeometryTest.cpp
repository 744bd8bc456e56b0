// Where a point of the 3D scene lands on the screen through a camera node, as the view
// draws it: the middle, the edges, turned cameras and points behind.
#include <gtest/gtest.h>

#include "platform/Node.h"
#include "view/ScreenGeometry.h"

namespace {

// A camera of 90 degrees upright on a screen twice as wide as high: at distance d the
// screen spans 2d up and 4d across.
struct Projection : ::testing::Test {
    Projection() {
        platform::Camera& lens = camera.addCamera();
        lens.fieldOfView = 90;
        lens.aspect = 1;  // the screen's own aspect counts, not the one last drawn
    }
    std::optional<QPointF> at(const QVector3D& world) {
        return ScreenGeometry::Project(camera, world, QSizeF(200, 100));
    }
    platform::Node camera;
};

TEST_F(Projection, FromTheFrontAndFromAbove) {
    struct Case {
        const char* what;
        QVector3D eye, up, point;
        QPointF expected;
    };
    const Case cases[] = {
        {"the point looked at is the middle", {0, 0, 10}, {0, 1, 0}, {0, 0, 0}, {100, 50}},
        {"up is the top edge", {0, 0, 10}, {0, 1, 0}, {0, 10, 0}, {100, 0}},
        {"+x is the right edge", {0, 0, 10}, {0, 1, 0}, {20, 0, 0}, {200, 50}},
        {"from behind, +x is left", {0, 0, -10}, {0, 1, 0}, {10, -5, 0}, {50, 75}},
        {"from above with -z up, +z is down", {0, 10, 0}, {0, 0, -1}, {0, 0, 5}, {100, 75}},
        {"from above with +z up, +x is left", {0, 10, 0}, {0, 0, 1}, {10, 0, 0}, {50, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        camera.setPosition(c.eye);
        camera.setRotation(platform::lookRotation(-c.eye, c.up));
        const std::optional<QPointF> p = at(c.point);
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->x(), c.expected.x(), 1e-3);
        EXPECT_NEAR(p->y(), c.expected.y(), 1e-3);
    }
}

TEST_F(Projection, NothingBehindTheCameraOrWithoutOne) {
    camera.setPosition({0, 0, 10});
    camera.setRotation(platform::lookRotation({0, 0, -1}));
    EXPECT_FALSE(at({0, 0, 20}));
    platform::Node bare;
    EXPECT_FALSE(ScreenGeometry::Project(bare, {0, 0, 0}, QSizeF(200, 100)));
    EXPECT_FALSE(ScreenGeometry::Project(camera, {0, 0, 0}, QSizeF()));
}

}  // namespace
