/*
 * Hangs presentation components on scene nodes and builds them from the nodes' property maps. One
 * static registry holds the root, the components by node and the way back from a perspective to
 * its node. The accessors go through component(), which fills a slot once; building a transition
 * resolves paths and so may build the perspectives at its ends. SetRoot comes before lookups that
 * rely on the root. Entries go when their node is destroyed or the statics are reset.
 */
#include "view/SceneObjects.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <unordered_map>
#include <vector>

#include "core/dispatch/Transition.h"
#include "platform/Statics.h"
#include "view/CameraTarget.h"
#include "view/MatrixBlender.h"
#include "view/OffAxisProjection.h"

namespace SceneObjects {

namespace {

// A component read from the object's scene data on first use.
template <class T>
struct Once {
    T value{};
    // Kept apart from value because null is a valid result: an object without the key is
    // remembered as having none.
    bool read = false;
};

struct Components {
    Once<PerspectivePtr> perspective;
    Once<TransitionPtr> transition;
    Once<std::shared_ptr<CameraTarget>> cameraTarget;
    Once<std::unique_ptr<OffAxisProjection>> offAxis;
    std::unique_ptr<MatrixBlender> blender;
};

struct Registry {
    QPointer<platform::Node> root;
    std::unique_ptr<platform::Node> holder;
    // References to elements of an unordered_map survive inserts. component() relies on this: it
    // holds one slot while make may add entries for other nodes.
    std::unordered_map<const platform::Node*, Components> components;
    // The raw pointer is only a key and keeps no perspective alive, so an entry has to leave
    // together with its component.
    QHash<const Perspective*, QPointer<platform::Node>> owners;

    // Connects the destroyed signal only when it adds an entry, so repeated lookups add no further
    // connections.
    Components& of(platform::Node* node) {
        auto it = components.find(node);
        if (it != components.end())
            return it->second;
        // A component lives as long as its object.
        QObject::connect(node, &QObject::destroyed, [node] { forget(node); });
        return components[node];
    }

    static void forget(const platform::Node* node);
};

Registry& registry() {
    static Registry r;
    return r;
}

// Runs while the node is being destroyed, so the pointer serves as a key and is not dereferenced.
// A node whose entry a reset has already cleared is ignored.
void Registry::forget(const platform::Node* node) {
    Registry& r = registry();
    auto it = r.components.find(node);
    if (it == r.components.end())
        return;
    // Must come before the erase, which may free the perspective; a later one could get the same
    // address and be taken for this node's.
    if (it->second.perspective.value)
        r.owners.remove(it->second.perspective.value.get());
    r.components.erase(it);
}

const bool registered = [] {
    platform::registerStaticReset([] {
        Registry& r = registry();
        // Components go before the holder, so those made with one of its nodes are gone before
        // that node is.
        r.components.clear();
        r.owners.clear();
        r.holder.reset();
        r.root = nullptr;
    });
    return true;
}();

// A missing key or a value that is not a map gives an empty map, so the readers fall back to their
// defaults.
QVariantMap propertyMap(const platform::Node* node, const char* key) {
    return node->properties().value(QLatin1String(key)).toMap();
}

bool hasProperty(const platform::Node* node, const char* key) {
    return node->properties().contains(QLatin1String(key));
}

// The component in slot of the object, read by make (given the object and the component's
// scene-data properties) when the object describes one under key.
template <class T, class Make>
T& component(platform::Node* node, Once<T> Components::*slot, const char* key, Make make) {
    Once<T>& once = registry().of(node).*slot;
    if (!once.read) {
        // Set before make runs, so a call that came back to this slot would get the still empty
        // value instead of recursing.
        once.read = true;
        // The key's presence decides, not its content: "perspective": {} still makes a
        // perspective, one without a camera target.
        if (hasProperty(node, key))
            once.value = make(node, propertyMap(node, key));
    }
    return once.value;
}

// Takes exactly three values that convert to float: [1, 2] and [1, 2, "x"] both give none.
std::optional<QVector3D> vectorOf(const QVariant& value) {
    const QVariantList list = value.toList();
    if (list.size() != 3)
        return std::nullopt;
    QVector3D v;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        v[i] = list[i].toFloat(&ok);
        if (!ok)
            return std::nullopt;
    }
    return v;
}

// One bad point drops the whole spline: [[0, 0, 0], [1, 2]] gives none, as does an empty list.
// With a null space the points are taken as they are.
std::optional<platform::Spline> pointsOf(const QVariant& value, const platform::Node* space) {
    std::vector<QVector3D> points;
    for (const QVariant& p : value.toList()) {
        const auto v = vectorOf(p);
        if (!v)
            return std::nullopt;
        points.push_back(space ? space->transformPoint(*v) : *v);
    }
    if (points.empty())
        return std::nullopt;
    return platform::Spline(std::move(points));
}

TransitionPtr readTransition(platform::Node* node, const QVariantMap& m) {
    auto t = std::make_shared<Transition>();
    // An absent path, one that finds nothing and an object without a perspective all end as a null
    // perspective.
    t->FromPerspective = PerspectiveOf(Resolve(node, m.value(QStringLiteral("from")).toString()));
    t->ToPerspective = PerspectiveOf(Resolve(node, m.value(QStringLiteral("to")).toString()));
    // The default covers only an absent key; a value that is not a number reads as 0.
    t->Duration = m.value(QStringLiteral("duration"), 1.0).toDouble();
    t->ReverseTransition = m.value(QStringLiteral("reverse"), false).toBool();
    t->TransitionPath = SplineFrom(node, m.value(QStringLiteral("path")));
    t->TargetTransitionPath = SplineFrom(node, m.value(QStringLiteral("targetPath")));
    t->AnimationCurve = CurveFrom(m.value(QStringLiteral("curve")));
    return t;
}

}  // namespace

void SetRoot(platform::Node* root) {
    // Set before the loop, because reading the components resolves paths through Root().
    registry().root = root;
    if (!root)
        return;
    // The scene data is read as it stands when loaded: an object renamed later (the
    // feet-lock shims view names its perspective object "Overview") keeps its place in
    // the moves that lead to it.
    for (platform::Node* node : root->findChildren<platform::Node*>()) {
        // A transition may already have built a perspective further down the list; this call then
        // returns that same one. The root itself is not among its children, so its components wait
        // for their first use.
        PerspectiveOf(node);
        TransitionOf(node);
    }
}

platform::Node* Root() {
    return registry().root;
}

platform::Node* Find(QStringView path) {
    platform::Node* root = Root();
    return root && !path.isEmpty() ? root->find(path) : nullptr;
}

platform::Node* Resolve(const platform::Node* from, QStringView path) {
    if (path.isEmpty())
        return nullptr;
    if (from) {
        // A match below from hides one at the same path below the root.
        if (platform::Node* found = from->find(path))
            return found;
    }
    return Find(path);
}

platform::Node* Create(const QString& name) {
    Registry& r = registry();
    platform::Node* parent = r.root;
    if (!parent) {
        // Objects made here stay under the holder when a root is set later, and Find does not
        // reach them.
        if (!r.holder)
            r.holder = std::make_unique<platform::Node>(QStringLiteral("RuntimeObjects"));
        parent = r.holder.get();
    }
    return parent->addChild(name);
}

PerspectivePtr PerspectiveOf(platform::Node* node) {
    if (!node)
        return nullptr;
    return component(
        node, &Components::perspective, "perspective", [](platform::Node* n, const QVariantMap& m) {
            auto p = std::make_shared<Perspective>();
            p->CameraTarget = Resolve(n, m.value(QStringLiteral("cameraTarget")).toString());
            // Recorded for ObjectOf, which has no other way back from a perspective to its node.
            registry().owners.insert(p.get(), n);
            return p;
        });
}

PerspectivePtr AddPerspective(platform::Node* node) {
    if (!node)
        return nullptr;
    if (PerspectivePtr existing = PerspectiveOf(node))
        return existing;
    // PerspectiveOf has just marked the slot as read, so later calls return the value stored here.
    PerspectivePtr& p = registry().of(node).perspective.value;
    p = std::make_shared<Perspective>();
    registry().owners.insert(p.get(), node);
    return p;
}

platform::Node* ObjectOf(const Perspective* perspective) {
    return perspective ? registry().owners.value(perspective).data() : nullptr;
}

// Asks the node at each call, so a rename shows at once.
QString NameOf(const Perspective* perspective) {
    const platform::Node* node = ObjectOf(perspective);
    return node ? node->name() : QString();
}

TransitionPtr TransitionOf(platform::Node* node) {
    if (!node)
        return nullptr;
    return component(node, &Components::transition, "transition", readTransition);
}

std::shared_ptr<CameraTarget> CameraTargetOf(platform::Node* node) {
    if (!node)
        return nullptr;
    return component(node, &Components::cameraTarget, "cameraTarget",
                     [](platform::Node* n, const QVariantMap& m) {
                         auto target = std::make_shared<CameraTarget>(n);
                         target->CameraPosition =
                             Resolve(n, m.value(QStringLiteral("cameraPosition")).toString());
                         return target;
                     });
}

// The registry owns the projection; the pointer holds until the node is destroyed or the statics
// are reset.
OffAxisProjection* OffAxisProjectionOf(platform::Node* node) {
    if (!node)
        return nullptr;
    return component(node, &Components::offAxis, "offAxisProjection",
                     [](platform::Node* n, const QVariantMap& m) {
                         auto projection = std::make_unique<OffAxisProjection>(n);
                         projection->_projectionScreen =
                             Resolve(n, m.value(QStringLiteral("projectionScreen")).toString());
                         projection->viewportHeight =
                             m.value(QStringLiteral("viewportHeight"), 1.0).toFloat();
                         return projection;
                     })
        .get();
}

MatrixBlender* BlenderOf(platform::Node* node) {
    if (!node)
        return nullptr;
    // Skips component() because no scene data describes a blender. The pointer lives as long as
    // the registry's entry for the node.
    Components& c = registry().of(node);
    if (!c.blender)
        c.blender = std::make_unique<MatrixBlender>(node);
    return c.blender.get();
}

// Not cached: each call converts the points with the object's transform at that moment, and a
// spline already returned does not follow later moves.
std::optional<platform::Spline> SplineOf(const platform::Node* node) {
    if (!node || !hasProperty(node, "spline"))
        return std::nullopt;
    return pointsOf(node->properties().value(QStringLiteral("spline")), node);
}

std::optional<platform::Spline> SplineFrom(const platform::Node* from, const QVariant& value) {
    // The type tells a path from a point list. An absent value is neither and ends as an empty
    // list, so none.
    if (value.typeId() == QMetaType::QString)
        return SplineOf(Resolve(from, value.toString()));
    return pointsOf(value, nullptr);
}

platform::AnimationCurve CurveFrom(const QVariant& value) {
    const QString name = value.toString();
    if (name == u"easeInOut")
        return platform::AnimationCurve::easeInOut(0, 0, 1, 1);
    if (name == u"linear")
        return platform::AnimationCurve::linear(0, 0, 1, 1);
    platform::AnimationCurve curve;
    for (const QVariant& key : value.toList()) {
        const QVariantList k = key.toList();
        // Keys with fewer than two entries are skipped and extra entries ignored: [[0, 0], [0.5],
        // [1, 1]] gives two keys.
        if (k.size() >= 2)
            curve.addKey(k[0].toDouble(), k[1].toDouble());
    }
    curve.smoothTangents();
    return curve;
}

// All or nothing: a single bad element gives the whole fallback, not a mix.
QVector3D VectorFrom(const QVariant& value, const QVector3D& fallback) {
    return vectorOf(value).value_or(fallback);
}

}  // namespace SceneObjects
