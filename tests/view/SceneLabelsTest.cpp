// The labels on the 3D view: where a scene point is seen through the camera, and labels
// that follow the camera, its projection and the view while they are wanted.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>

#include "platform/FrameLoop.h"
#include "platform/Node.h"
#include "view/SceneLabels.h"
#include "view/SceneMirror.h"

namespace {

// A camera at the origin looking down -Z with a 90 degree field of view, through which a
// square view of 1000 px sees 1 px per 0.002 units at a distance of 1.
struct Eye {
    platform::Node root{QStringLiteral("scene")};
    platform::Node* camera = nullptr;
    SceneMirror mirror;
    Eye() {
        camera = root.addChild(QStringLiteral("MainCamera"));
        platform::Camera& lens = camera->addCamera();
        lens.fieldOfView = 90;
        lens.nearPlane = 0.1f;
        lens.farPlane = 100;
        mirror.setRoot(&root);
        mirror.setCameraNode(camera);
        mirror.setViewSize(QSizeF(1000, 1000));
    }
};

bool near(const QPointF& a, const QPointF& b) {
    return std::abs(a.x() - b.x()) < 0.01 && std::abs(a.y() - b.y()) < 0.01;
}

}  // namespace

TEST(SceneLabels, APointIsSeenWhereTheCameraDrawsIt) {
    Eye eye;
    struct Case {
        const char* name;
        QVector3D world;
        QSizeF view;
        std::optional<QPointF> at;
    };
    const Case cases[] = {
        {"ahead", {0, 0, -5}, {1000, 1000}, QPointF(500, 500)},
        {"up and right", {1, 1, -2}, {1000, 1000}, QPointF(750, 250)},
        // The wider view keeps the vertical field: the same point lies nearer the middle.
        {"wide view", {1, 1, -2}, {2000, 1000}, QPointF(1250, 250)},
        {"behind", {0, 0, 5}, {1000, 1000}, std::nullopt},
        {"no view", {0, 0, -5}, {0, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<QPointF> at = SceneLabels::ToScreen(*eye.camera, c.view, c.world);
        ASSERT_EQ(at.has_value(), c.at.has_value()) << c.name;
        if (at) {
            EXPECT_TRUE(near(*at, *c.at)) << c.name << " " << at->x() << " " << at->y();
        }
    }
    // The camera's pose and an off-axis projection count.
    eye.camera->setPosition({1, 0, 0});
    EXPECT_TRUE(near(*SceneLabels::ToScreen(*eye.camera, {1000, 1000}, {1, 0, -5}), {500, 500}));
    QMatrix4x4 shifted;
    shifted.frustum(-0.1f, 0.1f, -0.05f, 0.15f, 0.1f, 100);
    eye.camera->camera()->customProjection = shifted;
    EXPECT_TRUE(near(*SceneLabels::ToScreen(*eye.camera, {1000, 1000}, {1, 0, -5}), {500, 750}));
}

TEST(SceneLabels, AWantedLabelFollowsTheCameraWhileItsPointIsInView) {
    Eye eye;
    platform::Node* anchor = eye.root.addChild(QStringLiteral("S2MLabelAnchor"));
    anchor->setPosition({1, 1, -2});
    SceneLabels labels(&eye.mirror);
    SceneLabels::Label label = labels.Add(QStringLiteral("S2M"), QStringLiteral("S - M"), anchor);
    const auto tick = [] { platform::FrameLoop::instance().tick(1.0 / 60); };

    EXPECT_FALSE(label.Shown());
    label.SetWanted(true);
    ASSERT_TRUE(label.At());
    EXPECT_TRUE(near(*label.At(), {750, 250}));

    // Nothing moves: the frames tell QML nothing.
    QSignalSpy changes(&labels, &QAbstractItemModel::dataChanged);
    tick();
    tick();
    EXPECT_EQ(changes.count(), 0);

    // The camera moves and the view grows.
    eye.camera->setPosition({1, 1, 0});
    tick();
    EXPECT_TRUE(near(*label.At(), {500, 500}));
    eye.mirror.setViewSize(QSizeF(2000, 1000));
    EXPECT_TRUE(near(*label.At(), {1000, 500}));
    EXPECT_EQ(changes.count(), 2);

    // Out of view it goes, and comes back with its point.
    eye.camera->setPosition({-5, 1, 0});
    tick();
    EXPECT_FALSE(label.Shown());
    const QModelIndex row = labels.index(0);
    EXPECT_FALSE(labels.data(row, SceneLabels::ShownRole).toBool());
    eye.camera->setPosition({1, 1, 0});
    tick();
    EXPECT_TRUE(labels.data(row, SceneLabels::ShownRole).toBool());
    EXPECT_EQ(labels.data(row, SceneLabels::NameRole).toString(), QStringLiteral("S2M"));

    // Not wanted, it never shows.
    label.SetWanted(false);
    EXPECT_FALSE(label.Shown());
    EXPECT_FALSE(labels.data(row, SceneLabels::ShownRole).toBool());

    // A label without labels behind it does nothing.
    SceneLabels::Label none;
    none.SetWanted(true);
    EXPECT_FALSE(none.Shown());
}
