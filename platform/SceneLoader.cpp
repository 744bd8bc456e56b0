/*
 * Builds a tree of Node objects from a JSON scene. SceneLoader::load reads the asset and passes it
 * to fromJson, which checks the top level and hands the lists to a Builder. The Builder makes
 * nodes recursively, copying templates where they are named, and Fields and readComponent convert
 * the values and collect problems. A problem at the top level fails the whole load with a null
 * result, while a bad node is logged and left out with its subtree and the rest goes on. Look-at
 * requests are gathered on the way and applied when the tree is complete.
 */
#include "platform/SceneLoader.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Assets.h"
#include "platform/Log.h"

namespace platform {

namespace {

// The keys that buildNode, readFields and readComponents read between them. A new key must be
// added here as well, or it would be applied and still be reported as unknown.
const QStringList kNodeKeys = {"name",   "template", "position",   "rotation", "scale",
                               "lookAt", "active",   "mesh",       "material", "camera",
                               "line",   "light",    "properties", "children"};

// The converters are strict: a value of another JSON type gives nullopt rather than a converted
// value, so the string "5" is no number and 1 is no boolean.
std::optional<float> toNumber(const QJsonValue& v) {
    return v.isDouble() ? std::optional<float>(float(v.toDouble())) : std::nullopt;
}

std::optional<bool> toBool(const QJsonValue& v) {
    return v.isBool() ? std::optional<bool>(v.toBool()) : std::nullopt;
}

std::optional<QString> toText(const QJsonValue& v) {
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

std::optional<QVector3D> toVector(const QJsonValue& v) {
    // toArray gives an empty array for a value that is no array, so it can be called before the
    // type is checked.
    const QJsonArray a = v.toArray();
    if (!v.isArray() || a.size() != 3)
        return std::nullopt;
    for (const QJsonValue& c : a) {
        if (!c.isDouble())
            return std::nullopt;
    }
    return QVector3D(float(a[0].toDouble()), float(a[1].toDouble()), float(a[2].toDouble()));
}

// Takes what QColor::fromString takes, such as "#ff0000" or "red". Text that names no colour is
// refused like a value of the wrong type.
std::optional<QColor> toColor(const QJsonValue& v) {
    if (!v.isString())
        return std::nullopt;
    const QColor c = QColor::fromString(v.toString());
    return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
}

// Reads the typed values of one JSON object. A present value of the wrong type
// records a problem; an absent one leaves the target as it was.
class Fields {
public:
    // The prefix is put before key names in messages, so that "size" inside "mesh" is reported as
    // "mesh.size".
    explicit Fields(const QJsonObject& object, QString prefix = {})
        : object_(object), prefix_(std::move(prefix)) {}

    const QString& problem() const { return problem_; }
    bool has(const char* key) const { return object_.contains(QLatin1String(key)); }

    void number(const char* key, float& out) { read(key, out, "a number", toNumber); }
    void boolean(const char* key, bool& out) { read(key, out, "true or false", toBool); }
    void text(const char* key, QString& out) { read(key, out, "a string", toText); }
    void vector(const char* key, QVector3D& out) { read(key, out, "3 numbers", toVector); }
    void color(const char* key, QColor& out) { read(key, out, "a colour", toColor); }
    // A single number scales all three axes alike: 2 gives (2, 2, 2), the same as [2, 2, 2].
    void scale(const char* key, QVector3D& out) {
        read(key, out, "a number or 3 numbers", [](const QJsonValue& v) {
            return v.isDouble() ? std::optional<QVector3D>(QVector3D(1, 1, 1) * float(v.toDouble()))
                                : toVector(v);
        });
    }
    template <class E>
    void choice(const char* key, E& out, std::initializer_list<std::pair<const char*, E>> names) {
        // Names match exactly, case included. A value that is no string reads as empty text here
        // and so matches none of the listed names.
        read(key, out, "one of the listed names", [&](const QJsonValue& v) -> std::optional<E> {
            for (const auto& [name, value] : names) {
                if (v.toString() == QLatin1String(name))
                    return value;
            }
            return std::nullopt;
        });
    }
    // A JSON object of values converted one by one.
    template <class T, class Convert>
    void map(const char* key, QHash<QString, T>& out, Convert convert) {
        if (!has(key))
            return;
        const QJsonValue v = object_.value(QLatin1String(key));
        if (!v.isObject())
            return fail(key, "an object");
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            const std::optional<T> value = convert(it.value());
            if (!value)
                return fail(key, "an object of valid values");
            // Entries are merged into the target: a template's entries stay unless the node gives
            // the same key. Values before a bad one are already inserted when it fails, which is
            // harmless as long as the caller drops the target on a problem, as readComponent does.
            out.insert(it.key(), *value);
        }
    }
    void points(const char* key, QVector<QVector3D>& out) {
        if (!has(key))
            return;
        const QJsonValue v = object_.value(QLatin1String(key));
        if (!v.isArray())
            return fail(key, "a list of points of 3 numbers");
        // The list is collected aside and then replaces the target as a whole, unlike the merging
        // in map: two points given over a template's three leave two. A bad point leaves the
        // target as it was.
        QVector<QVector3D> list;
        for (const QJsonValue& p : v.toArray()) {
            const auto point = toVector(p);
            if (!point)
                return fail(key, "a list of points of 3 numbers");
            list.append(*point);
        }
        out = list;
    }

    QStringList unknownKeys(const QStringList& known) const {
        QStringList unknown;
        for (const QString& key : object_.keys()) {
            if (!known.contains(key))
                unknown << prefix_ + key;
        }
        return unknown;
    }

private:
    template <class T, class Convert>
    void read(const char* key, T& out, const char* expected, Convert convert) {
        if (!has(key))
            return;
        const std::optional<T> value = convert(object_.value(QLatin1String(key)));
        if (value)
            out = *value;
        else
            fail(key, expected);
    }
    // Only the first problem is kept; later reads still run but cannot replace it. Callers
    // therefore read all their fields first and check problem() once at the end.
    void fail(const char* key, const char* expected) {
        if (problem_.isEmpty())
            problem_ = QStringLiteral("\"%1%2\" must be %3")
                           .arg(prefix_, QLatin1String(key), QLatin1String(expected));
    }

    QJsonObject object_;
    QString prefix_;
    QString problem_;
};

// A component described by the object under key, read over the node's
// component of that kind (a template's) or a new one. Returns the problem, if any.
template <class C, class Read>
QString readComponent(Node& node, const QJsonObject& nodeObject, const char* key,
                      const QStringList& known, QStringList& unknown, Read readFields) {
    const QJsonValue v = nodeObject.value(QLatin1String(key));
    // An absent key is fine and adds no component. An explicit null is present and no object, so
    // it is reported as a problem.
    if (v.isUndefined())
        return {};
    if (!v.isObject())
        return QStringLiteral("\"%1\" must be an object").arg(QLatin1String(key));
    // Works on a copy, so fields that are not given keep the template's values, or the defaults of
    // a new component. The node receives the result only when all fields were valid.
    C component = node.component<C>() ? *node.component<C>() : C{};
    Fields f(v.toObject(), QLatin1String(key) + QLatin1Char('.'));
    readFields(f, component);
    unknown << f.unknownKeys(known);
    if (!f.problem().isEmpty())
        return f.problem();
    node.addComponent<C>() = component;
    return {};
}

// Builds one scene and holds the state of that run: the templates, the names of those being
// copied, and the look-at requests.
class Builder {
public:
    Builder(QString sceneName, QJsonObject templates)
        : scene_(std::move(sceneName)), templates_(std::move(templates)) {}

    std::unique_ptr<Node> build(const QJsonArray& nodes) {
        auto root = std::make_unique<Node>(scene_);
        for (int i = 0; i < nodes.size(); ++i) {
            // A node that could not be built is null and already logged, so the loop just goes on.
            // release() gives up the pointer's ownership as the node joins the tree.
            if (std::unique_ptr<Node> n = buildNode(nodes[i], {}, i))
                n.release()->setParent(root.get(), false);
        }
        // Must follow the loop: before it, the nodes do not yet hang under their final ancestors.
        applyLookAts(*root);
        return root;
    }

private:
    // A node of the scene (at index under parentPath), or the root of a
    // template's copy (templateLabel set), which may leave its name to the node
    // that uses it.
    std::unique_ptr<Node> buildNode(const QJsonValue& value, const QString& parentPath, int index,
                                    const QString& templateLabel = {}) {
        // The path used in messages. A nameless third child of "House" is "House/#2", since the
        // index starts at 0, and one named "Door" is "House/Door". A template's root is "template
        // Lamp" whatever name it gives itself, and nodes inside it continue from there, as in
        // "template Lamp/Bulb".
        const QString fallbackPath = templateLabel.isEmpty()
                                         ? join(parentPath, QStringLiteral("#%1").arg(index))
                                         : templateLabel;
        if (!value.isObject()) {
            skip(fallbackPath, QStringLiteral("not an object"));
            return nullptr;
        }
        const QJsonObject o = value.toObject();
        const QJsonValue nameValue = o.value(QLatin1String("name"));
        const QString where = nameValue.isString() && templateLabel.isEmpty()
                                  ? join(parentPath, nameValue.toString())
                                  : fallbackPath;

        std::unique_ptr<Node> node;
        if (o.contains(QLatin1String("template"))) {
            // The template's copy comes first and the node's own keys are laid over it below. The
            // node's own children are added to those the template brought.
            node = instantiate(o.value(QLatin1String("template")), where);
            if (!node)
                return nullptr;
        } else {
            node = std::make_unique<Node>();
        }

        if (const QString problem = readFields(*node, o, where); !problem.isEmpty()) {
            skip(where, problem);
            return nullptr;
        }
        // The check comes after the template was applied, so a name from the template is enough.
        // An empty name counts as none. A template's root may pass without one, because the node
        // using it is checked in its turn.
        if (node->name().isEmpty() && templateLabel.isEmpty()) {
            skip(where, QStringLiteral("has no name"));
            return nullptr;
        }

        const QJsonValue children = o.value(QLatin1String("children"));
        if (!children.isUndefined() && !children.isArray()) {
            // The node is dropped here although readFields may already have recorded a look-at
            // request for it; applyLookAts passes over such requests.
            skip(where, QStringLiteral("\"children\" must be a list"));
            return nullptr;
        }
        const QJsonArray list = children.toArray();
        for (int i = 0; i < list.size(); ++i) {
            // A child that fails is left out alone; its parent and its siblings stay.
            if (std::unique_ptr<Node> c = buildNode(list[i], where, i))
                c.release()->setParent(node.get(), false);
        }
        return node;
    }

    // Builds a fresh copy of the template from its JSON for each use, so copies share no nodes. A
    // template that no node uses is never built, and problems inside it are not reported.
    std::unique_ptr<Node> instantiate(const QJsonValue& templateName, const QString& where) {
        const QString name = templateName.toString();
        if (!templateName.isString() || !templates_.contains(name)) {
            skip(where, QStringLiteral("unknown template \"%1\"").arg(name));
            return nullptr;
        }
        // Catches endless recursion, direct or through others: if A uses B and B uses A, the inner
        // use of A is refused, which makes B broken and then A.
        if (inUse_.contains(name)) {
            skip(where, QStringLiteral("template \"%1\" uses itself").arg(name));
            return nullptr;
        }
        inUse_.insert(name);
        std::unique_ptr<Node> node =
            buildNode(templates_.value(name), {}, 0, QStringLiteral("template %1").arg(name));
        // Taken out again whether or not the copy succeeded. The set holds only the templates
        // being copied at the moment, so siblings can use the same one any number of times.
        inUse_.remove(name);
        // The cause was logged under the template's own path; this second message tells which node
        // was lost by it.
        if (!node)
            skip(where, QStringLiteral("template \"%1\" is broken").arg(name));
        return node;
    }

    // The node's own keys onto node (which may hold a template's copy). Returns
    // the first problem; the node is then dropped, so half-applied values do not
    // matter.
    QString readFields(Node& node, const QJsonObject& o, const QString& where) {
        Fields f(o);
        // The locals start with the node's present values, so an absent key writes back what a
        // template set, or the default of a new node.
        QString name = node.name();
        QVector3D position = node.localPosition();
        QVector3D euler = node.localEulerAngles();
        QVector3D scale = node.localScale();
        QVector3D target;
        bool active = node.active();
        f.text("name", name);
        f.vector("position", position);
        f.vector("rotation", euler);
        f.scale("scale", scale);
        f.vector("lookAt", target);
        f.boolean("active", active);
        if (!f.problem().isEmpty())
            return f.problem();
        // Collects the node's unknown keys here and those of its components in readComponents.
        // They are logged only once all checks have passed, so a node skipped for a problem in its
        // own keys gives that one message alone.
        QStringList unknown = f.unknownKeys(kNodeKeys);

        const QString problem = readComponents(node, o, unknown);
        if (!problem.isEmpty())
            return problem;
        const QJsonValue properties = o.value(QLatin1String("properties"));
        if (!properties.isUndefined() && !properties.isObject())
            return QStringLiteral("\"properties\" must be an object");

        for (const QString& key : unknown)
            warn(where, QStringLiteral("unknown key \"%1\" ignored").arg(key));
        node.setName(name);
        node.setLocalPosition(position);
        // An absent rotation is not written back, so that the rotation the node holds does not go
        // through Euler angles and back.
        if (f.has("rotation"))
            node.setLocalEulerAngles(euler);
        node.setLocalScale(scale);
        node.setActive(active);
        // Only recorded here: the node has no parent yet, so its final place in the world is not
        // known.
        if (f.has("lookAt"))
            lookAts_.emplace_back(&node, target);
        const QVariantMap extra = properties.toObject().toVariantMap();
        // Merged key by key: a template's properties stay unless the node gives the same key.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            node.properties().insert(it.key(), it.value());
        return {};
    }

    // Reads the five component kinds in turn and stops at the first problem. The list of known
    // keys in each call must match the fields its lambda reads: a key missing from the list is
    // read but reported as unknown, and one that is only in the list is silently ignored.
    static QString readComponents(Node& node, const QJsonObject& o, QStringList& unknown) {
        QString problem = readComponent<Mesh>(
            node, o, "mesh", {"shape", "size"}, unknown, [](Fields& f, Mesh& m) {
                f.choice<Mesh::Primitive>("shape", m.primitive,
                                          {{"Cube", Mesh::Primitive::Cube},
                                           {"Sphere", Mesh::Primitive::Sphere},
                                           {"Cylinder", Mesh::Primitive::Cylinder},
                                           {"Cone", Mesh::Primitive::Cone},
                                           {"Plane", Mesh::Primitive::Plane}});
                f.vector("size", m.size);
            });
        if (problem.isEmpty())
            problem =
                readComponent<Material>(node, o, "material", {"color", "alpha", "floats", "colors"},
                                        unknown, [](Fields& f, Material& m) {
                                            f.color("color", m.color);
                                            f.number("alpha", m.alpha);
                                            f.map("floats", m.floats, toNumber);
                                            f.map("colors", m.colors, toColor);
                                        });
        if (problem.isEmpty())
            problem = readComponent<Camera>(node, o, "camera",
                                            {"fieldOfView", "near", "far", "aspect", "enabled"},
                                            unknown, [](Fields& f, Camera& c) {
                                                f.number("fieldOfView", c.fieldOfView);
                                                f.number("near", c.nearPlane);
                                                f.number("far", c.farPlane);
                                                f.number("aspect", c.aspect);
                                                f.boolean("enabled", c.enabled);
                                            });
        if (problem.isEmpty())
            problem = readComponent<Line>(
                node, o, "line",
                {"points", "worldSpace", "width", "startWidth", "endWidth", "color"}, unknown,
                [](Fields& f, Line& l) {
                    f.points("points", l.points);
                    f.boolean("worldSpace", l.worldSpace);
                    f.number("width", l.width);
                    f.number("startWidth", l.startWidth);
                    f.number("endWidth", l.endWidth);
                    f.color("color", l.color);
                });
        if (problem.isEmpty())
            problem = readComponent<Light>(
                node, o, "light", {"kind", "color", "brightness", "enabled"}, unknown,
                [](Fields& f, Light& l) {
                    f.choice<Light::Kind>(
                        "kind", l.kind,
                        {{"Directional", Light::Kind::Directional}, {"Point", Light::Kind::Point}});
                    f.color("color", l.color);
                    f.number("brightness", l.brightness);
                    f.boolean("enabled", l.enabled);
                });
        return problem;
    }

    // Turns run once the tree stands, parents before children, so each sees the
    // final world transform of its ancestors. A node keeps its last request.
    void applyLookAts(Node& root) {
        QHash<Node*, QVector3D> targets;
        // Requests are in the order they were made, and insert replaces. A node copied from a
        // template that looks at (0, 0, 0) and itself asking for (0, 1, 5) has two entries, and
        // the second wins. Entries of nodes dropped since are null and passed over.
        for (const auto& [node, target] : lookAts_) {
            if (node)
                targets.insert(node, target);
        }
        std::vector<Node*> stack{&root};
        while (!stack.empty()) {
            Node* n = stack.back();
            stack.pop_back();
            // The node turns before its children go onto the stack, which keeps parents ahead of
            // children.
            if (auto it = targets.constFind(n); it != targets.constEnd())
                n->lookAt(*it);
            const auto& kids = n->childNodes();
            // Pushed in reverse, so that the first child is taken from the stack first.
            stack.insert(stack.end(), kids.rbegin(), kids.rend());
        }
    }

    static QString join(const QString& parentPath, const QString& name) {
        return parentPath.isEmpty() ? name : parentPath + QLatin1Char('/') + name;
    }
    void warn(const QString& where, const QString& text) {
        Log::warning(lcPlatform(),
                     QStringLiteral("Scene \"%1\": node \"%2\": %3").arg(scene_, where, text));
    }
    void skip(const QString& where, const QString& problem) {
        warn(where, problem + QStringLiteral("; node skipped"));
    }

    QString scene_;
    QJsonObject templates_;
    // Names of the templates now being copied, from the outermost to the innermost.
    QSet<QString> inUse_;
    // QPointer becomes null when its node is destroyed, which happens to nodes dropped after their
    // fields were read. A plain pointer would be left dangling.
    std::vector<std::pair<QPointer<Node>, QVector3D>> lookAts_;
};

// For problems of the scene as a whole; those of a node go through Builder::warn, which adds its
// path.
void sceneProblem(const QString& sceneName, const QString& text) {
    Log::warning(lcPlatform(), QStringLiteral("Scene \"%1\": %2").arg(sceneName, text));
}

}  // namespace

std::unique_ptr<Node> SceneLoader::load(const QString& name) {
    // A name that isSafeName refuses is not looked up at all and is reported like a missing scene.
    const std::optional<QByteArray> bytes =
        Paths::isSafeName(name) ? Assets::read(QStringLiteral("scenes/") + name) : std::nullopt;
    if (!bytes) {
        sceneProblem(name, QStringLiteral("not found"));
        return nullptr;
    }
    return fromJson(*bytes, name);
}

std::unique_ptr<Node> SceneLoader::fromJson(const QByteArray& json, const QString& sceneName) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        sceneProblem(
            sceneName,
            QStringLiteral("bad JSON at offset %1: %2").arg(error.offset).arg(error.errorString()));
        return nullptr;
    }
    // A document whose top level is a list gives an empty object here, so these reads need no
    // check before them; the test below refuses it.
    const QJsonObject top = doc.object();
    const QJsonValue nodes = top.value(QLatin1String("nodes"));
    const QJsonValue templates = top.value(QLatin1String("templates"));
    // "nodes" must be there, though it may be empty, which gives a root without children.
    // "templates" may be absent, but a null is refused.
    if (!doc.isObject() || !nodes.isArray() || !(templates.isUndefined() || templates.isObject())) {
        sceneProblem(sceneName, QStringLiteral("expected an object with a \"nodes\" list and "
                                               "optional \"templates\" object"));
        return nullptr;
    }
    // An unknown key is only logged, and the scene still loads. "about" is accepted and its
    // content is not read.
    for (const QString& key : top.keys()) {
        if (key != QLatin1String("about") && key != QLatin1String("nodes") &&
            key != QLatin1String("templates"))
            sceneProblem(sceneName, QStringLiteral("unknown key \"%1\" ignored").arg(key));
    }
    // The scene name serves twice: as the name of the root node and in the messages.
    return Builder(sceneName, templates.toObject()).build(nodes.toArray());
}

}  // namespace platform
