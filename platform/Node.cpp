/*
 * Keeps a tree of scene nodes and works out where each one stands in the world. Setters change
 * only local values and mark the node and its descendants dirty; the first world read then
 * recomputes the cached matrix and rotation from the topmost dirty ancestor down. World setters
 * convert their argument into the parent's space and go through the local setters. Tree changes
 * pass through attachTo() and detachFromParent(), which keep the child lists, parent links and
 * childrenChanged signals in step.
 */
#include "platform/Node.h"

#include <QStringList>
#include <algorithm>

#include "platform/Log.h"

namespace platform {

QQuaternion lookRotation(const QVector3D& direction, const QVector3D& up) {
    if (direction.isNull())
        return {};
    // fromDirection turns +Z onto its argument; a node looks down -Z.
    return QQuaternion::fromDirection(-direction.normalized(), up);
}

Node::Node(const QString& name, Node* parent) {
    setObjectName(name);
    if (parent)
        attachTo(parent);
}

Node::~Node() {
    std::vector<Node*> children;
    // Taking the list away and clearing each parent_ makes the children's own detachFromParent()
    // return at once. Otherwise each would erase itself from the list during this loop and emit
    // childrenChanged on a node being destroyed.
    children.swap(children_);
    for (Node* c : children) {
        c->parent_ = nullptr;
        delete c;
    }
    detachFromParent();
}

Node* Node::child(int index) const {
    return index >= 0 && index < childCount() ? children_[size_t(index)] : nullptr;
}

Node* Node::addChild(const QString& name) {
    return new Node(name, this);
}

Node* Node::root() {
    Node* n = this;
    while (n->parent_)
        n = n->parent_;
    return n;
}

// Starts at other's parent, so a node is not its own ancestor; setParent() therefore tests for
// itself separately. Null gives false.
bool Node::isAncestorOf(const Node* other) const {
    for (const Node* n = other ? other->parent_ : nullptr; n; n = n->parent_) {
        if (n == this)
            return true;
    }
    return false;
}

void Node::setParent(Node* newParent, bool keepWorldTransform) {
    if (newParent == parent_)
        return;
    if (newParent == this || isAncestorOf(newParent)) {
        Log::warning(lcPlatform(),
                     QStringLiteral("Node \"%1\" cannot be moved under itself").arg(name()));
        return;
    }
    // World values must be read before the node is detached, while the old parent still counts.
    const QVector3D worldPosition = position();
    const QQuaternion worldRotation = rotation();
    const QVector3D worldScale = lossyScale();
    detachFromParent();
    if (newParent)
        attachTo(newParent);
    else
        QObject::setParent(nullptr);
    // attachTo() has already done this for a new parent; a node that becomes a root is marked
    // here.
    markWorldDirty();
    if (keepWorldTransform) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        const QVector3D parentScale = parent_ ? parent_->lossyScale() : QVector3D(1, 1, 1);
        // World scale 6 under a parent scaled by 2 gives local scale 3. A zero parent scale keeps
        // the world value rather than dividing by zero.
        auto ratio = [](float w, float p) { return p == 0.0f ? w : w / p; };
        setLocalScale({ratio(worldScale.x(), parentScale.x()),
                       ratio(worldScale.y(), parentScale.y()),
                       ratio(worldScale.z(), parentScale.z())});
    }
}

// The node must have no parent yet, since nothing here removes it from an old child list. The
// signal comes last, so listeners see the finished link.
void Node::attachTo(Node* newParent) {
    parent_ = newParent;
    newParent->children_.push_back(this);
    QObject::setParent(newParent);
    markWorldDirty();
    emit newParent->childrenChanged();
}

// Leaves the QObject parent alone: attachTo() replaces it, setParent() clears it for a new root,
// and the destructor leaves it to QObject.
void Node::detachFromParent() {
    Node* old = parent_;
    if (!old)
        return;
    parent_ = nullptr;
    auto& siblings = old->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    emit old->childrenChanged();
}

// Does not backtrack: if the first "A" has no child "b", "A/b" fails even when a second "A" has
// one. A name containing '/' cannot be matched.
Node* Node::find(QStringView path) const {
    if (path.isEmpty())
        return nullptr;
    const Node* n = this;
    for (QStringView segment : path.split(u'/')) {
        if (segment.isEmpty())
            return nullptr;
        const auto& kids = n->children_;
        auto it = std::find_if(kids.begin(), kids.end(),
                               [&](const Node* c) { return c->objectName() == segment; });
        if (it == kids.end())
            return nullptr;
        n = *it;
    }
    return const_cast<Node*>(n);
}

// A child's whole subtree comes before its next sibling: with children X and T, where X also has a
// child T, the result is X's T. The node itself is not tested.
Node* Node::findInDescendants(QStringView name) const {
    for (Node* c : children_) {
        if (c->objectName() == name)
            return c;
        if (Node* found = c->findInDescendants(name))
            return found;
    }
    return nullptr;
}

QString Node::path() const {
    QStringList names;
    for (const Node* n = this; n->parent_; n = n->parent_)
        names.prepend(n->name());
    return names.join(u'/');
}

bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->active_)
            return false;
    }
    return true;
}

void Node::setLocalPosition(const QVector3D& position) {
    localPosition_ = position;
    markWorldDirty();
}

void Node::setLocalRotation(const QQuaternion& rotation) {
    // Normalized so that rounding errors do not build up over repeated turns and distort the
    // matrix.
    localRotation_ = rotation.normalized();
    markWorldDirty();
}

void Node::setLocalScale(const QVector3D& scale) {
    localScale_ = scale;
    markWorldDirty();
}

void Node::setLocalEulerAngles(const QVector3D& degrees) {
    setLocalRotation(QQuaternion::fromEulerAngles(degrees));
}

// Points are scaled, then rotated, then moved: with scale 2 and position (1, 0, 0), the local
// point (1, 0, 0) lands on (3, 0, 0).
QMatrix4x4 Node::localMatrix() const {
    QMatrix4x4 m;
    m.translate(localPosition_);
    m.rotate(localRotation_);
    m.scale(localScale_);
    return m;
}

void Node::markWorldDirty() {
    // Stopping here relies on the descendants of a dirty node being dirty already; it keeps
    // repeated setter calls cheap.
    if (worldDirty_)
        return;
    worldDirty_ = true;
    for (Node* c : children_)
        c->markWorldDirty();
}

void Node::updateWorld() const {
    if (!worldDirty_)
        return;
    if (parent_) {
        // The parent is brought up to date first, so a clean node never sits under a dirty one.
        // The rotation is tracked apart from the matrix, which keeps scale out of it.
        parent_->updateWorld();
        world_ = parent_->world_ * localMatrix();
        worldRotation_ = parent_->worldRotation_ * localRotation_;
    } else {
        world_ = localMatrix();
        worldRotation_ = localRotation_;
    }
    worldDirty_ = false;
}

const QMatrix4x4& Node::worldMatrix() const {
    updateWorld();
    return world_;
}

QVector3D Node::position() const {
    return worldMatrix().column(3).toVector3D();
}

void Node::setPosition(const QVector3D& position) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(position) : position);
}

QQuaternion Node::rotation() const {
    updateWorld();
    return worldRotation_;
}

void Node::setRotation(const QQuaternion& rotation) {
    // World rotation is parent * local, so the parent's is undone from the left: under a parent
    // yawed 90 degrees, a wanted yaw of 120 becomes a local 30.
    setLocalRotation(parent_ ? parent_->rotation().inverted() * rotation : rotation);
}

void Node::setEulerAngles(const QVector3D& degrees) {
    setRotation(QQuaternion::fromEulerAngles(degrees));
}

QVector3D Node::lossyScale() const {
    // The world matrix is rotation * scale (plus skew where rotated nodes are
    // scaled unevenly); undoing the rotation leaves the scale on the diagonal.
    const QMatrix4x4& m = worldMatrix();
    const QQuaternion r = rotation();
    // Projects the matrix column onto the node's turned axis, which keeps the sign. With x scale 2
    // and a yaw of 90 degrees, the axis is (0, 0, -1), the column (0, 0, -2) and the result 2.
    auto axisScale = [&](int i, const QVector3D& axis) {
        return QVector3D::dotProduct(r.rotatedVector(axis), m.column(i).toVector3D());
    };
    return {axisScale(0, {1, 0, 0}), axisScale(1, {0, 1, 0}), axisScale(2, {0, 0, 1})};
}

QVector3D Node::forward() const {
    return rotation().rotatedVector({0, 0, -1});
}

QVector3D Node::up() const {
    return rotation().rotatedVector({0, 1, 0});
}

QVector3D Node::right() const {
    return rotation().rotatedVector({1, 0, 0});
}

QVector3D Node::transformPoint(const QVector3D& local) const {
    return worldMatrix().map(local);
}

QVector3D Node::inverseTransformPoint(const QVector3D& world) const {
    bool invertible = false;
    const QMatrix4x4 inverse = worldMatrix().inverted(&invertible);
    // A zero scale on some axis leaves no inverse; the plain offset from this node is returned
    // instead, without its rotation or scale.
    return invertible ? inverse.map(world) : world - position();
}

void Node::lookAt(const QVector3D& target, const QVector3D& worldUp) {
    const QVector3D direction = target - position();
    // Compares the squared length, so targets closer than 1e-6 are ignored.
    if (direction.lengthSquared() < 1e-12f)
        return;
    setRotation(lookRotation(direction, worldUp));
}

void Node::rotateAround(const QVector3D& point, const QVector3D& axis, float degrees) {
    const QQuaternion turn = QQuaternion::fromAxisAndAngle(axis, degrees);
    // The turn goes on the left because its axis is given in world space. A node at (1, 0, 0)
    // turned 90 degrees about y through the origin ends at (0, 0, -1).
    const QQuaternion newRotation = turn * rotation();
    setPosition(point + turn.rotatedVector(position() - point));
    setRotation(newRotation);
}

// Self turns delta but does not scale it, so a node scaled by 2 still moves by delta's own length.
void Node::translate(const QVector3D& delta, Space relativeTo) {
    const QVector3D worldDelta =
        relativeTo == Space::Self ? rotation().rotatedVector(delta) : delta;
    setPosition(position() + worldDelta);
}

// Fields are written directly because a new node starts dirty and needs no marking. Each child
// copy has no parent yet, as attachTo() requires, and child order is kept.
Node* Node::cloneDetached() const {
    auto* copy = new Node(name());
    copy->active_ = active_;
    copy->tag_ = tag_;
    copy->layer_ = layer_;
    copy->localPosition_ = localPosition_;
    copy->localRotation_ = localRotation_;
    copy->localScale_ = localScale_;
    copy->properties_ = properties_;
    copy->components_ = components_;
    for (const Node* c : children_)
        c->cloneDetached()->attachTo(copy);
    return copy;
}

Node* Node::copySubtree(Node* newParent) const {
    // Built in full before it is attached, so copying a node into its own
    // subtree cannot see its own copy.
    Node* copy = cloneDetached();
    if (newParent)
        copy->attachTo(newParent);
    return copy;
}

// The destructor unlinks the node from its parent, so the caller must not touch the node after
// this call.
void Node::destroy() {
    delete this;
}

}  // namespace platform
