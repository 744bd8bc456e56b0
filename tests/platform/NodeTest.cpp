/*
 * Checks the scene tree: lookup by path, transforms along the parent chain, reparenting, copying,
 * destruction, the components a node can carry, and the camera's projection. Each test builds a
 * small tree under a root on the stack; addChild returns plain pointers to nodes that the tree
 * owns, so they stay valid until their node or an ancestor is destroyed. Transform tests set local
 * or world values and compare the derived ones within a tolerance, with numbers that can be worked
 * out by hand. The convention throughout is that forward is -Z, up is +Y and right is +X.
 */
#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <memory>

#include "platform/Log.h"
#include "platform/Node.h"

using namespace platform;

namespace {

constexpr float kEps = 1e-4f;

// Compares each axis on its own and names it in the failure message, so a wrong sign or swapped
// axis is easy to spot.
void expectNear(const QVector3D& actual, const QVector3D& expected, float eps = kEps) {
    EXPECT_NEAR(actual.x(), expected.x(), eps) << "x";
    EXPECT_NEAR(actual.y(), expected.y(), eps) << "y";
    EXPECT_NEAR(actual.z(), expected.z(), eps) << "z";
}

// Same rotation (q and -q are the same rotation).
void expectSameRotation(const QQuaternion& actual, const QQuaternion& expected) {
    // For unit quaternions this product is the cosine of half the angle between them, so 1 means
    // equal. The cosine is flat near 1: a tolerance of 1e-4 still accepts a difference of about
    // 1.6 degrees.
    EXPECT_NEAR(std::abs(QQuaternion::dotProduct(actual.normalized(), expected.normalized())), 1.0f,
                kEps);
}

}  // namespace

TEST(Node, FindFollowsTheFirstMatchPerSegmentAndFindsInactiveNodes) {
    Node root("root");
    Node* a1 = root.addChild("A");
    Node* a2 = root.addChild("A");
    Node* b2 = a2->addChild("b");
    Node* c = b2->addChild("c");
    // Left inactive so that finding it below shows the lookup does not filter by the active flag.
    c->setActive(false);

    EXPECT_EQ(root.find(u"A"), a1);
    // The first "A" has no "b": the lookup does not try the second one.
    EXPECT_EQ(root.find(u"A/b"), nullptr);
    EXPECT_EQ(a2->find(u"b/c"), c);
    // Empty segments fail wherever they stand: alone, at the end, at the start or in the middle.
    // The last entry names a node that exists deeper down, but find() matches direct children of
    // the node it starts from.
    for (const char16_t* bad : {u"", u"A/", u"/A", u"A//b", u"missing", u"b"})
        EXPECT_EQ(root.find(bad), nullptr) << QString::fromUtf16(bad).toStdString();

    // The root's own name is left out, which makes a path usable as an argument to find() on the
    // root. That works back to the same node only while no earlier sibling shares a name on the
    // way.
    EXPECT_EQ(c->path(), "A/b/c");
    EXPECT_EQ(root.path(), "");
    EXPECT_EQ(root.find(c->path()), nullptr);  // blocked by the first "A", as above
    EXPECT_EQ(root.find(b2->path()), nullptr);
    EXPECT_EQ(c->root(), &root);
    EXPECT_TRUE(root.isAncestorOf(c));
    EXPECT_FALSE(c->isAncestorOf(&root));
    EXPECT_FALSE(c->isAncestorOf(c));
}

TEST(Node, FindInDescendantsIsDepthFirstInChildOrder) {
    Node root("root");
    Node* first = root.addChild("first");
    // A breadth-first search would return the shallower "target" added next; depth-first exhausts
    // the "first" branch before it gets there.
    Node* deep = first->addChild("inner")->addChild("target");
    root.addChild("target");  // shallower, but in a later branch
    EXPECT_EQ(root.findInDescendants(u"target"), deep);
    EXPECT_EQ(root.findInDescendants(u"root"), nullptr);  // not itself
    EXPECT_EQ(root.findInDescendants(u"nothing"), nullptr);
    EXPECT_EQ(root.find(deep->path()), deep);
}

TEST(Node, WorldTransformComposesPositionRotationAndScaleDownTheChain) {
    Node root("root");
    Node* parent = root.addChild("parent");
    parent->setLocalPosition({1, 2, 3});
    parent->setLocalEulerAngles({0, 90, 0});  // +X turns onto -Z
    parent->setLocalScale({2, 2, 2});
    Node* child = parent->addChild("child");
    child->setLocalPosition({1, 0, 0});
    child->setLocalEulerAngles({0, 90, 0});
    child->setLocalScale({1, 3, 1});

    // Scale, then rotation, then translation: (1,0,0) doubles to (2,0,0), the quarter turn makes
    // it (0,0,-2), and adding (1,2,3) gives (1,2,1).
    expectNear(child->position(), {1, 2, 1});
    expectSameRotation(child->rotation(), QQuaternion::fromEulerAngles(0, 180, 0));
    expectNear(child->lossyScale(), {2, 6, 2});
    // The child's total Y scale is 2 * 3 = 6, so one unit up lands at 2 + 6 = 8. The turn about Y
    // leaves that offset alone.
    expectNear(child->transformPoint({0, 1, 0}), {1, 8, 1});
    expectNear(child->inverseTransformPoint({1, 8, 1}), {0, 1, 0});

    // The cached world matrix follows a change further up.
    EXPECT_EQ(child->worldMatrix(), parent->worldMatrix() * child->localMatrix());
    root.setLocalPosition({10, 0, 0});
    expectNear(child->position(), {11, 2, 1});
    // Without the doubling the child's offset shrinks from (0,0,-2) to (0,0,-1), so its Z becomes
    // 3 - 1 = 2.
    parent->setLocalScale({1, 1, 1});
    expectNear(child->position(), {11, 2, 2});
    expectNear(child->lossyScale(), {1, 3, 1});
}

TEST(Node, WorldSettersWorkUnderATransformedParent) {
    Node parent("parent");
    parent.setLocalPosition({5, 0, 0});
    parent.setLocalEulerAngles({30, 45, 10});
    // An uneven scale together with a turn about three axes means the setter has to undo the
    // parent's whole transform; removing just the translation would give a wrong position.
    parent.setLocalScale({2, 0.5f, 1});
    Node* child = parent.addChild("child");

    child->setPosition({1, 2, 3});
    expectNear(child->position(), {1, 2, 3});
    const QQuaternion q = QQuaternion::fromEulerAngles(-20, 100, 5);
    child->setRotation(q);
    expectSameRotation(child->rotation(), q);
    child->setEulerAngles({0, -90, 0});
    // A yaw of -90 turns -Z onto +X and +X onto +Z. The position is checked again afterwards
    // because setting the rotation must not move the node.
    expectNear(child->forward(), {1, 0, 0});
    expectNear(child->up(), {0, 1, 0});
    expectNear(child->right(), {0, 0, 1});
    expectNear(child->position(), {1, 2, 3});
}

TEST(Node, LocalEulerAnglesUseQtsConvention) {
    Node n("n");
    n.setLocalEulerAngles({10, 20, 30});
    expectSameRotation(n.localRotation(), QQuaternion::fromEulerAngles(10, 20, 30));
    // Reads the angles back as well, since the setter and getter could share a wrong axis order
    // that a round trip alone would not reveal.
    expectNear(n.localEulerAngles(), {10, 20, 30});
    n.setLocalEulerAngles({0, 90, 0});
    expectNear(n.forward(), {-1, 0, 0});  // yaw turns the -Z forward towards -X
}

TEST(Node, LookAtPointsForwardAtTheTargetWithUpKeptUpright) {
    struct Case {
        QVector3D from, target, forward, up;
    };
    // In the third case the view slopes down, so up has to tilt to stay perpendicular: (0,-5,-10)
    // and (0,10,-5) have a dot product of -50 + 50 = 0.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, -5}, {0, 0, -1}, {0, 1, 0}},
        {{0, 0, 0}, {10, 0, 0}, {1, 0, 0}, {0, 1, 0}},
        {{0, 5, 10},
         {0, 0, 0},
         QVector3D(0, -5, -10).normalized(),
         QVector3D(0, 10, -5).normalized()},
        {{1, 1, 1}, {1, 9, 1}, {0, 1, 0}, {}},  // straight up: any up will do
    };
    for (const Case& c : cases) {
        Node parent("parent");
        parent.setLocalEulerAngles({15, 70, -40});  // the parent's turn must not matter
        Node* n = parent.addChild("n");
        n->setPosition(c.from);
        n->lookAt(c.target);
        expectNear(n->forward(), c.forward);
        // A default QVector3D is zero, which marks the case where up is not determined.
        if (!c.up.isNull())
            expectNear(n->up(), c.up);
        expectNear(n->position(), c.from);
    }

    Node n("n");
    n.setLocalEulerAngles({0, 30, 0});
    const QQuaternion before = n.rotation();
    // A target at the node's own position gives no direction, so the rotation stays exactly as it
    // was; hence the plain comparison without a tolerance.
    n.lookAt(n.position());
    EXPECT_EQ(n.rotation(), before);
    // Looking along -Z is the unrotated pose, and a zero direction falls back to that same
    // identity.
    expectSameRotation(lookRotation({0, 0, -1}), QQuaternion());
    EXPECT_EQ(lookRotation({0, 0, 0}), QQuaternion());
}

TEST(Node, RotateAroundTurnsPositionAndRotationAboutAWorldPivot) {
    Node root("root");
    root.setLocalPosition({0, 1, 0});
    Node* n = root.addChild("n");
    n->setPosition({2, 1, 0});
    // The offset from the pivot is (1,0,0); a quarter turn about Y makes it (0,0,-1), so the node
    // ends at (1,1,-1). The root's offset of 1 in Y would show up if the pivot were taken as
    // local.
    n->rotateAround({1, 1, 0}, {0, 1, 0}, 90);
    expectNear(n->position(), {1, 1, -1});
    expectSameRotation(n->rotation(), QQuaternion::fromAxisAndAngle({0, 1, 0}, 90));

    // Turning back about the same pivot restores the pose; about another pivot it does not.
    n->rotateAround({1, 1, 0}, {0, 1, 0}, -90);
    expectNear(n->position(), {2, 1, 0});
    expectSameRotation(n->rotation(), QQuaternion());
    // The offset (2,0,0) turns about Z into (0,2,0), and adding the pivot gives (0,3,0).
    n->rotateAround({0, 1, 0}, {0, 0, 1}, 90);
    expectNear(n->position(), {0, 3, 0});
}

TEST(Node, TranslateInOwnOrWorldAxes) {
    Node parent("parent");
    parent.setLocalScale({3, 3, 3});  // scale does not stretch the step
    Node* n = parent.addChild("n");
    n->setEulerAngles({0, 90, 0});
    // The default space is the node's own. The parent's scale of 3 would make this a step of 3 if
    // it were applied to the local position directly.
    n->translate({0, 0, -1});  // one step forward, which is -X
    expectNear(n->position(), {-1, 0, 0});
    n->translate({0, 0, -1}, Space::World);
    expectNear(n->position(), {-1, 0, -1});
}

TEST(Node, SetParentKeepsWorldOrLocalTransformAndRefusesCycles) {
    Node root("root");
    Node* a = root.addChild("a");
    a->setLocalPosition({10, 0, 0});
    a->setLocalEulerAngles({0, 90, 0});
    a->setLocalScale({2, 2, 2});
    Node* n = root.addChild("n");
    n->setLocalPosition({1, 2, 3});
    n->setLocalEulerAngles({0, 0, 45});

    // The spies are attached after the tree is built, so they count the move alone: one signal
    // from the old parent and one from the new.
    QSignalSpy rootChanged(&root, &Node::childrenChanged);
    QSignalSpy aChanged(a, &Node::childrenChanged);
    // Keeping the world pose is the default. Under a, that takes a local scale of 0.5 and a local
    // position of (-1.5, 1, -4.5).
    n->setParent(a);
    expectNear(n->position(), {1, 2, 3});
    expectSameRotation(n->rotation(), QQuaternion::fromEulerAngles(0, 0, 45));
    expectNear(n->lossyScale(), {1, 1, 1});
    EXPECT_EQ(n->parent(), a);
    // Tree parent and QObject parent have to agree, because the QObject parent is what deletes the
    // node.
    EXPECT_EQ(static_cast<QObject*>(n)->parent(), a);
    EXPECT_EQ(rootChanged.count(), 1);
    EXPECT_EQ(aChanged.count(), 1);
    EXPECT_EQ(root.childCount(), 1);

    const QVector3D local = n->localPosition();
    // With false the local values are carried over unchanged. The root has an identity transform,
    // so local and world position coincide there.
    n->setParent(&root, false);
    expectNear(n->localPosition(), local);
    expectNear(n->position(), local);
    // A moved node goes to the end of the new parent's children; indexes outside the range give
    // null.
    EXPECT_EQ(root.child(1), n);
    EXPECT_EQ(root.child(2), nullptr);
    EXPECT_EQ(root.child(-1), nullptr);

    LogCapture cap;
    a->addChild("deeper");
    // A node moved below its own descendant would form a loop cut off from any root. The call is
    // refused and logged, and the old parent stays, as it does for a node set as its own parent.
    root.setParent(root.find(u"a/deeper"));
    EXPECT_TRUE(cap.contains("Node \"root\" cannot be moved under itself"));
    EXPECT_EQ(root.parent(), nullptr);
    a->setParent(a);
    EXPECT_EQ(a->parent(), &root);

    // Made a root: the caller owns it now.
    std::unique_ptr<Node> detached(n);
    n->setParent(nullptr);
    EXPECT_EQ(static_cast<QObject*>(n)->parent(), nullptr);
    EXPECT_EQ(root.childCount(), 1);
}

TEST(Node, ActiveInHierarchyNeedsEveryAncestorActive) {
    Node root("root");
    Node* mid = root.addChild("mid");
    Node* leaf = mid->addChild("leaf");
    struct Case {
        bool root, mid, leaf, expected;
    };
    const Case cases[] = {{true, true, true, true},
                          {true, true, false, false},
                          {true, false, true, false},
                          {false, true, true, false}};
    for (const Case& c : cases) {
        root.setActive(c.root);
        mid->setActive(c.mid);
        leaf->setActive(c.leaf);
        EXPECT_EQ(leaf->activeInHierarchy(), c.expected);
        // The node's own flag is kept apart from the combined result: in the third case leaf stays
        // active on its own although mid hides it.
        EXPECT_EQ(leaf->active(), c.leaf);
    }
}

TEST(Node, CopySubtreeIsADeepIndependentCopy) {
    Node root("root");
    Node* original = root.addChild("Ghost");
    original->setLocalPosition({1, 2, 3});
    original->setLocalEulerAngles({0, 45, 0});
    original->properties()["role"] = "S";
    // Components, properties, flags and children are set on two levels, so a copy that stopped at
    // the top node or left out a kind of data would fail below.
    original->addMesh().primitive = Mesh::Primitive::Cone;
    original->addMaterial().floats["_Alpha"] = 0.5f;
    Node* part = original->addChild("Part");
    part->setActive(false);
    part->setTag("UIArrowRenderer");
    part->setLayer(8);
    part->addLine().points = {{0, 0, 0}, {1, 0, 0}};

    Node* holder = root.addChild("Holder");
    holder->setLocalPosition({100, 0, 0});
    Node* copy = original->copySubtree(holder);

    EXPECT_EQ(copy->parent(), holder);
    EXPECT_EQ(copy->name(), "Ghost");
    expectNear(copy->localPosition(), {1, 2, 3});  // local kept, so it moved with its parent
    expectNear(copy->position(), {101, 2, 3});
    ASSERT_NE(copy->mesh(), nullptr);
    EXPECT_EQ(copy->mesh()->primitive, Mesh::Primitive::Cone);
    // The copy gains no component that the original lacks.
    EXPECT_EQ(copy->camera(), nullptr);
    Node* copiedPart = copy->find(u"Part");
    ASSERT_NE(copiedPart, nullptr);
    EXPECT_FALSE(copiedPart->active());
    EXPECT_TRUE(copiedPart->compareTag(u"UIArrowRenderer"));
    EXPECT_EQ(copiedPart->layer(), 8);
    ASSERT_NE(copiedPart->line(), nullptr);
    EXPECT_EQ(copiedPart->line()->points.size(), 2);

    // Each kind of data is changed on the copy and then read from the original, which would show
    // any container still shared between them.
    copy->material()->floats["_Alpha"] = 1.0f;
    copy->properties()["role"] = "M";
    copiedPart->line()->points.clear();
    copy->setLocalPosition({0, 0, 0});
    EXPECT_EQ(original->material()->floatValue("_Alpha"), 0.5f);
    EXPECT_EQ(original->properties().value("role"), "S");
    EXPECT_EQ(part->line()->points.size(), 2);
    expectNear(original->localPosition(), {1, 2, 3});

    // Into its own subtree: copies the subtree as it was, once.
    Node* inner = original->copySubtree(part);
    // The new copy hangs below Part, yet the Part inside it has no children: the copy did not pick
    // up itself.
    EXPECT_EQ(inner->find(u"Part")->childCount(), 0);
    EXPECT_EQ(part->childCount(), 1);

    // Without a parent nothing in the tree owns the copy, so the caller must. By now the original
    // contains the inner copy, which is why the longer path below resolves.
    std::unique_ptr<Node> loose(original->copySubtree(nullptr));
    EXPECT_EQ(loose->parent(), nullptr);
    EXPECT_EQ(loose->find(u"Part/Ghost/Part")->name(), "Part");
}

TEST(Node, DestroyRemovesFromParentAndClearsPointersToTheSubtree) {
    Node root("root");
    Node* a = root.addChild("a");
    Node* b = root.addChild("b");
    QPointer<Node> aPtr(a);
    // Two levels below the destroyed node, to show that the whole branch goes and not just the
    // direct children.
    QPointer<Node> grandChild(a->addChild("x")->addChild("y"));
    QSignalSpy changed(&root, &Node::childrenChanged);

    a->destroy();
    // The pointers are already null with no event loop run in between, so destroy() deletes at
    // once.
    EXPECT_TRUE(aPtr.isNull());
    EXPECT_TRUE(grandChild.isNull());
    EXPECT_EQ(root.childCount(), 1);
    EXPECT_EQ(root.child(0), b);
    EXPECT_EQ(root.find(u"a"), nullptr);
    // One signal for the one child removed; the nodes lost deeper in the branch add none on the
    // root.
    EXPECT_EQ(changed.count(), 1);

    // Deleting a whole tree through its root.
    QPointer<Node> bPtr(b);
    auto tree = std::make_unique<Node>("tree");
    QPointer<Node> leaf(tree->addChild("l"));
    tree.reset();
    EXPECT_TRUE(leaf.isNull());
    EXPECT_FALSE(bPtr.isNull());
}

TEST(Node, ComponentsAreOnePerKindAndOptional) {
    Node n("n");
    EXPECT_EQ(n.camera(), nullptr);
    Camera& cam = n.addCamera();
    cam.fieldOfView = 30;
    EXPECT_EQ(&n.addCamera(), &cam);  // a second add returns the same one
    EXPECT_EQ(n.camera()->fieldOfView, 30);
    n.addLight().kind = Light::Kind::Point;
    // Removing one kind must leave the others in place, which the light added just before shows.
    n.removeComponent<Camera>();
    EXPECT_EQ(n.camera(), nullptr);
    ASSERT_NE(n.light(), nullptr);
    EXPECT_EQ(n.light()->kind, Light::Kind::Point);

    Material m;
    m.color = QColor(255, 0, 0, 128);
    m.alpha = 0.5f;
    // Opacity multiplies the colour's own alpha by the separate factor: 128 / 255 * 0.5 is about
    // 0.251.
    EXPECT_NEAR(m.opacity(), 0.25f, 0.01f);
    EXPECT_EQ(m.floatValue("_Missing", 7), 7);
    EXPECT_EQ(m.colorValue("_Missing", Qt::blue), QColor(Qt::blue));
}

TEST(Camera, ProjectionIsThePerspectiveUnlessACustomMatrixIsSet) {
    Camera cam;
    cam.fieldOfView = 90;
    cam.aspect = 2;
    cam.nearPlane = 1;
    cam.farPlane = 100;
    // At 90 degrees the half height equals the distance, and aspect 2 doubles that for the width.
    // So the view's edge is at y = 1 on the near plane and at x = 200 on the far plane.
    QMatrix4x4 expected;
    expected.perspective(90, 2, 1, 100);
    EXPECT_EQ(cam.projectionMatrix(), expected);
    // A point on the near plane, at the top edge of the view, lands on the
    // clip-space top and front.
    const QVector3D top = cam.projectionMatrix().map(QVector3D(0, 1, -1));
    expectNear(top, {0, 1, -1});
    const QVector3D farRight = cam.projectionMatrix().map(QVector3D(200, 0, -100));
    expectNear(farRight, {1, 0, 1});

    QMatrix4x4 custom;
    // An off-centre frustum, from -1 to 3 across, which no field of view and aspect could produce.
    // While it is set, perspectiveMatrix() still gives the matrix built from the plain camera
    // values.
    custom.frustum(-1, 3, -1, 1, 1, 50);
    cam.customProjection = custom;
    EXPECT_EQ(cam.projectionMatrix(), custom);
    EXPECT_EQ(cam.perspectiveMatrix(), expected);
    cam.customProjection.reset();
    EXPECT_EQ(cam.projectionMatrix(), expected);
}
