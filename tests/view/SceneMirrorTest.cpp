#include <gtest/gtest.h>

#include <QSignalSpy>

#include "platform/Node.h"
#include "view/SceneMirror.h"

using platform::Mesh;
using platform::Node;

namespace {

struct Train {
    Node root{QStringLiteral("scene")};
    Node* base = nullptr;
    Node* motor = nullptr;
    Node* camera = nullptr;
    Train() {
        base = root.addChild(QStringLiteral("Base"));
        base->setLocalPosition({0, -1, 0});
        base->setLocalScale({2, 2, 2});
        auto& m = base->addMesh();
        m.primitive = Mesh::Primitive::Cube;
        m.size = {10, 0.5f, 4};
        motor = base->addChild(QStringLiteral("Motor"));
        motor->setLocalPosition({1, 0, 0});
        motor->addMesh().primitive = Mesh::Primitive::Cylinder;
        auto& mat = motor->addMaterial();
        mat.color = QColor(40, 60, 200);
        mat.alpha = 0.5f;
        camera = root.addChild(QStringLiteral("MainCamera"));
        camera->addCamera();
        camera->setLocalPosition({0, 5, 20});
    }
};

}  // namespace

TEST(SceneMirror, MeshesFollowWorldTransformsAndMaterials) {
    Train t;
    SceneMirror mirror;
    mirror.setRoot(&t.root);
    const auto& rows = mirror.models()->rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].source, QStringLiteral("#Cube"));
    // The built-in cube is 100 units across; the node's scale multiplies the size.
    EXPECT_EQ(rows[0].scale, QVector3D(0.2f, 0.01f, 0.08f));
    // The child's position goes through the parent's scale.
    EXPECT_EQ(rows[1].position, QVector3D(2, -1, 0));
    EXPECT_EQ(rows[1].source, QStringLiteral("#Cylinder"));
    EXPECT_FLOAT_EQ(rows[1].opacity, 0.5f);
    EXPECT_EQ(rows[1].color, QColor(40, 60, 200));
}

TEST(SceneMirror, InactiveSubtreesVanishAndChangesAreTold) {
    Train t;
    SceneMirror mirror;
    mirror.setRoot(&t.root);
    QSignalSpy changed(mirror.models(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(mirror.models(), &QAbstractItemModel::modelReset);
    mirror.sync();
    EXPECT_EQ(changed.count() + reset.count(), 0) << "an unchanged graph tells the view nothing";

    t.motor->setLocalPosition({3, 0, 0});
    mirror.sync();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(mirror.models()->rows()[1].position, QVector3D(6, -1, 0));

    t.base->setActive(false);
    mirror.sync();
    EXPECT_TRUE(mirror.models()->rows().empty());
    EXPECT_EQ(reset.count(), 1);
}

TEST(SceneMirror, LinesBecomeSegmentsAndPlanesFaceUp) {
    Node root(QStringLiteral("scene"));
    Node* laser = root.addChild(QStringLiteral("Laser"));
    auto& line = laser->addLine();
    line.points = {{0, 0, 0}, {0, 0, 4}, {3, 0, 4}};
    line.width = 0.2f;
    Node* floor = root.addChild(QStringLiteral("Floor"));
    auto& plane = floor->addMesh();
    plane.primitive = Mesh::Primitive::Plane;
    plane.size = {50, 0, 30};

    SceneMirror mirror;
    mirror.setRoot(&root);
    const auto& rows = mirror.models()->rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].position, QVector3D(0, 0, 2));
    EXPECT_FLOAT_EQ(rows[0].scale.y(), 0.04f);  // 4 long, built-in cylinder 100 high
    // The cylinder's axis (+Y) is turned onto the segment.
    const QVector3D axis = rows[1].rotation.rotatedVector({0, 1, 0});
    EXPECT_NEAR(axis.x(), 1, 1e-5);
    EXPECT_NEAR(axis.z(), 0, 1e-5);
    // The built-in rectangle faces +Z; a plane node's normal is +Y.
    const QVector3D normal = rows[2].rotation.rotatedVector({0, 0, 1});
    EXPECT_NEAR(normal.y(), 1, 1e-5);
    EXPECT_FLOAT_EQ(rows[2].scale.x(), 0.5f);
    EXPECT_FLOAT_EQ(rows[2].scale.y(), 0.3f);
}

TEST(SceneMirror, ATaperedSegmentIsAConePointingAtItsNarrowEnd) {
    Node root(QStringLiteral("scene"));
    for (const auto& [name, start, end] :
         {std::tuple("LeftHead", 1.0f, 0.0f), std::tuple("RightHead", 0.0f, 1.0f)}) {
        auto& line = root.addChild(QString::fromLatin1(name))->addLine();
        line.points = {{0, 0, 0}, {2, 0, 0}};
        line.width = 0.7f;
        line.startWidth = start;
        line.endWidth = end;
    }
    SceneMirror mirror;
    mirror.setRoot(&root);
    const auto& rows = mirror.models()->rows();
    ASSERT_EQ(rows.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rows[i].source, QStringLiteral("#Cone"));
        EXPECT_FLOAT_EQ(rows[i].scale.x(), 0.007f);  // the wide end's width
        const QVector3D tip = rows[i].rotation.rotatedVector({0, 1, 0});
        EXPECT_NEAR(tip.x(), i == 0 ? 1 : -1, 1e-5);
        // The built-in cone stands on its base, so it is placed at the wide end.
        EXPECT_EQ(rows[i].position, QVector3D(i == 0 ? 0 : 2, 0, 0));
    }

    // A line in a scaled node's own space keeps its shape: width and length shrink
    // alike, so a scaled-down arrowhead is no flatter than a full-size one.
    Node* scaled = root.addChild(QStringLiteral("Scaled"));
    scaled->setLocalScale({0.25f, 0.25f, 0.25f});
    auto& head = scaled->addLine();
    head.points = {{0, 0, 0}, {2, 0, 0}};
    head.width = 0.7f;
    head.startWidth = 1;
    head.endWidth = 0;
    mirror.sync();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FLOAT_EQ(rows[2].scale.x(), 0.007f * 0.25f);
    EXPECT_FLOAT_EQ(rows[2].scale.x() / rows[2].scale.y(), rows[0].scale.x() / rows[0].scale.y());
}

TEST(SceneMirror, CameraUsesTheViewAspectAndItsNodeTransform) {
    Train t;
    SceneMirror mirror;
    mirror.setViewSize(QSizeF(1000, 500));
    QSignalSpy camera(&mirror, &SceneMirror::cameraChanged);
    mirror.setRoot(&t.root);
    EXPECT_EQ(camera.count(), 1);
    EXPECT_FLOAT_EQ(t.camera->camera()->aspect, 2.0f);
    EXPECT_EQ(mirror.cameraPosition(), QVector3D(0, 5, 20));
    EXPECT_EQ(mirror.cameraProjection(), t.camera->camera()->projectionMatrix());

    QMatrix4x4 offAxis;
    offAxis.frustum(-1, 2, -1, 1, 1, 100);
    t.camera->camera()->customProjection = offAxis;
    mirror.sync();
    EXPECT_EQ(mirror.cameraProjection(), offAxis);
    EXPECT_EQ(camera.count(), 2);
}

// A camera that renders into a picture (the sweep guide's) follows its node with the
// picture's aspect while it is active, and leaves the screen's camera alone.
TEST(SceneMirror, ATextureCameraFollowsItsNodeWhileActive) {
    Train t;
    Node* guide = t.root.addChild(QStringLiteral("GuideCamera"));
    guide->addCamera().enabled = false;
    guide->setLocalPosition({200, 8, 6});
    guide->setActive(false);
    SceneMirror mirror;
    mirror.setViewSize(QSizeF(1000, 500));
    mirror.setTextureCamera(guide, QSize(300, 400));
    QSignalSpy texture(&mirror, &SceneMirror::textureCameraChanged);
    mirror.setRoot(&t.root);
    EXPECT_EQ(texture.count(), 0);

    guide->setActive(true);
    mirror.sync();
    EXPECT_EQ(texture.count(), 1);
    EXPECT_EQ(mirror.textureCameraPosition(), QVector3D(200, 8, 6));
    EXPECT_FLOAT_EQ(guide->camera()->aspect, 0.75f);
    EXPECT_EQ(mirror.textureCameraProjection(), guide->camera()->projectionMatrix());
    EXPECT_EQ(mirror.cameraPosition(), QVector3D(0, 5, 20));
    mirror.sync();
    EXPECT_EQ(texture.count(), 1);  // nothing moved
}

// A mirror that draws a picture projects its camera for the view's shape and widens the
// middle of that, at the picture's shape, to the whole picture.
TEST(SceneMirror, APictureIsTheMiddleOfTheViewAtItsOwnShape) {
    struct Case {
        QSize picture;
        float x, y;  // the widening of each axis
    };
    for (const Case& c : {Case{{100, 100}, 2, 1}, Case{{400, 100}, 1, 2}, Case{{}, 1, 1}}) {
        SCOPED_TRACE(c.picture.width());
        Train t;
        SceneMirror mirror;
        mirror.setViewSize(QSizeF(1000, 500));
        mirror.setPictureSize(c.picture);
        mirror.setRoot(&t.root);
        EXPECT_FLOAT_EQ(t.camera->camera()->aspect, 2.0f);
        QMatrix4x4 middle;
        middle.scale(c.x, c.y);
        EXPECT_TRUE(qFuzzyCompare(mirror.cameraProjection(),
                                  middle * t.camera->camera()->projectionMatrix()));
    }
}
