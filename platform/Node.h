#pragma once

#include <QMatrix4x4>
#include <QObject>
#include <QQuaternion>
#include <QString>
#include <QStringView>
#include <QVariantMap>
#include <QVector3D>
#include <vector>

#include "platform/Components.h"

namespace platform {

// Which axes a translation is given in.
enum class Space { Self, World };

// The rotation whose forward (-Z) axis points along direction, with its up axis
// as close to up as the direction allows. A zero direction gives no rotation.
QQuaternion lookRotation(const QVector3D& direction, const QVector3D& up = {0.0f, 1.0f, 0.0f});

// One object of the 3D scene: a name, a place in the tree, a local transform and
// optional components. Coordinates are right-handed with y up; a node looks down
// its -Z axis (as a Qt Quick 3D camera does).
//
// A parent owns its children (deleting a node deletes its subtree); the QObject
// parent mirrors the node parent, so QPointer and QObject::destroyed work as
// usual. Change the parent only through Node::setParent.
//
// World transforms are cached and recomputed on the first read after a change of
// the node or of one of its ancestors, so reading them every frame is cheap.
class Node : public QObject {
    Q_OBJECT

public:
    explicit Node(const QString& name = {}, Node* parent = nullptr);
    ~Node() override;

    QString name() const { return objectName(); }
    void setName(const QString& name) { setObjectName(name); }

    // --- Hierarchy ---
    Node* parent() const { return parent_; }
    // Appends this node to newParent's children (nullptr: makes it a root that
    // the caller owns). By default the world transform stays as it was; with
    // keepWorldTransform false the local one does. Moving a node under itself or
    // one of its descendants is refused.
    void setParent(Node* newParent, bool keepWorldTransform = true);
    const std::vector<Node*>& childNodes() const { return children_; }
    int childCount() const { return int(children_.size()); }
    Node* child(int index) const;
    // A new child appended at the end, with an identity local transform.
    Node* addChild(const QString& name);
    Node* root();
    bool isAncestorOf(const Node* other) const;

    // Relative lookup: "A/b" is the first child named "A", then its first child
    // named "b". Inactive nodes are found too. nullptr when a segment is missing
    // or empty.
    Node* find(QStringView path) const;
    // The first descendant (depth first, in child order) with this name.
    Node* findInDescendants(QStringView name) const;
    // The names from below the root down to this node, joined by '/'; the root's
    // own path is empty, so root()->find(n->path()) == n.
    QString path() const;

    // --- Activity ---
    bool active() const { return active_; }
    void setActive(bool active) { active_ = active; }
    // Active and every ancestor active.
    bool activeInHierarchy() const;

    // --- Tag and layer ---
    // A free label that code finds nodes by (empty: untagged), and the render
    // layer a camera's culling picks nodes by (0 the default layer).
    const QString& tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }
    bool compareTag(QStringView tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    // --- Local transform (relative to the parent) ---
    QVector3D localPosition() const { return localPosition_; }
    void setLocalPosition(const QVector3D& position);
    QQuaternion localRotation() const { return localRotation_; }
    void setLocalRotation(const QQuaternion& rotation);
    QVector3D localScale() const { return localScale_; }
    void setLocalScale(const QVector3D& scale);
    // Degrees (x pitch, y yaw, z roll), QQuaternion::fromEulerAngles order:
    // roll about z, then pitch about x, then yaw about y. Read back in
    // QQuaternion::toEulerAngles ranges (pitch -90..90, yaw and roll -180..180).
    QVector3D localEulerAngles() const { return localRotation_.toEulerAngles(); }
    void setLocalEulerAngles(const QVector3D& degrees);
    QMatrix4x4 localMatrix() const;

    // --- World transform ---
    const QMatrix4x4& worldMatrix() const;
    QVector3D position() const;
    void setPosition(const QVector3D& position);
    QQuaternion rotation() const;
    void setRotation(const QQuaternion& rotation);
    QVector3D eulerAngles() const { return rotation().toEulerAngles(); }
    void setEulerAngles(const QVector3D& degrees);
    // The world scale, exact unless rotated nodes are scaled unevenly.
    QVector3D lossyScale() const;
    QVector3D forward() const;  // local -Z in the world
    QVector3D up() const;       // local +Y
    QVector3D right() const;    // local +X
    QVector3D transformPoint(const QVector3D& local) const;
    QVector3D inverseTransformPoint(const QVector3D& world) const;

    // Turns the node so that forward() points at target; nothing when the node
    // stands on the target.
    void lookAt(const QVector3D& target, const QVector3D& worldUp = {0.0f, 1.0f, 0.0f});
    // Turns the node about a world axis through a world point.
    void rotateAround(const QVector3D& point, const QVector3D& axis, float degrees);
    // Moves by delta, given in the node's own axes (Self) or in world axes.
    void translate(const QVector3D& delta, Space relativeTo = Space::Self);

    // --- Copy and removal ---
    // A deep copy of this subtree (names, activity, local transforms,
    // components, properties) appended to newParent with the same local
    // transform; with no new parent the caller owns the copy.
    Node* copySubtree(Node* newParent) const;
    // Removes the node from its parent and deletes it with its subtree at once;
    // QPointers to any of them become null. For nodes made with new (as
    // addChild and the loader do). Iterate over a copy of childNodes() when
    // destroying children in a loop.
    void destroy();

    // --- Data of higher layers ---
    QVariantMap& properties() { return properties_; }
    const QVariantMap& properties() const { return properties_; }

    // --- Components ---
    template <class C>
    C* component() const {
        return components_.get<C>();
    }
    // The node's component of that kind, created when missing.
    template <class C>
    C& addComponent() {
        return components_.add<C>();
    }
    template <class C>
    void removeComponent() {
        components_.remove<C>();
    }
    Camera* camera() const { return component<Camera>(); }
    Camera& addCamera() { return addComponent<Camera>(); }
    Mesh* mesh() const { return component<Mesh>(); }
    Mesh& addMesh() { return addComponent<Mesh>(); }
    Material* material() const { return component<Material>(); }
    Material& addMaterial() { return addComponent<Material>(); }
    Line* line() const { return component<Line>(); }
    Line& addLine() { return addComponent<Line>(); }
    Light* light() const { return component<Light>(); }
    Light& addLight() { return addComponent<Light>(); }

signals:
    // A child was added or removed.
    void childrenChanged();

private:
    void attachTo(Node* newParent);
    void detachFromParent();
    void markWorldDirty();
    void updateWorld() const;
    Node* cloneDetached() const;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool active_ = true;
    QString tag_;
    int layer_ = 0;
    QVector3D localPosition_;
    QQuaternion localRotation_;
    QVector3D localScale_{1.0f, 1.0f, 1.0f};
    // Invariant: a dirty node has only dirty descendants.
    mutable bool worldDirty_ = true;
    mutable QMatrix4x4 world_;
    mutable QQuaternion worldRotation_;
    QVariantMap properties_;
    ComponentSlots components_;
};

}  // namespace platform
