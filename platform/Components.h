#pragma once

#include <QColor>
#include <QHash>
#include <QMatrix4x4>
#include <QSet>
#include <QString>
#include <QVector3D>
#include <QVector>
#include <memory>
#include <optional>
#include <tuple>

namespace platform {

// The parts a node may carry, at most one of each kind. They are plain data: the
// 3D view reads them every frame, the scene logic writes them.

// A perspective camera looking down its node's -Z axis.
struct Camera {
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    float aspect = 16.0f / 9.0f;  // width / height, set by the view from its size
    bool enabled = true;
    // Replaces the perspective when set (off-axis projections).
    std::optional<QMatrix4x4> customProjection;
    // What the view shows where nothing is drawn; invalid: the view's own backdrop.
    QColor backgroundColor;

    QMatrix4x4 perspectiveMatrix() const;
    QMatrix4x4 projectionMatrix() const {
        return customProjection ? *customProjection : perspectiveMatrix();
    }
};

// A primitive shape centred on its node. size is the full extent along each
// local axis: Cylinder and Cone stand along local Y (the cone's tip up), with
// their diameters in x and z; Plane lies in local XZ facing +Y (size.y unused).
struct Mesh {
    enum class Primitive { Cube, Sphere, Cylinder, Cone, Plane };
    Primitive primitive = Primitive::Cube;
    QVector3D size{1.0f, 1.0f, 1.0f};
};

// Surface look of the node's mesh. The drawn opacity is alpha times the colour's
// own alpha. Named values carry the extra settings of special surfaces
// ("_Alpha", "_Color", ...).
struct Material {
    QColor color = Qt::white;
    float alpha = 1.0f;
    QHash<QString, float> floats;
    QHash<QString, QColor> colors;
    // How the surface blends: the switched-on shader keywords ("_ALPHABLEND_ON", ...) and
    // the draw order among the others (-1: the default of its kind).
    QSet<QString> keywords;
    int renderQueue = -1;

    float opacity() const { return alpha * float(color.alphaF()); }
    float floatValue(const QString& name, float fallback = 0.0f) const {
        return floats.value(name, fallback);
    }
    QColor colorValue(const QString& name, const QColor& fallback = {}) const {
        return colors.value(name, fallback);
    }
};

// A polyline. Points are in the node's space unless worldSpace is set. The
// width tapers linearly from width * startWidth at the first point to
// width * endWidth at the last.
struct Line {
    QVector<QVector3D> points;
    bool worldSpace = false;
    float width = 0.1f;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    QColor color = Qt::white;
};

// A directional light shines along its node's -Z axis; a point light from its
// node's position.
struct Light {
    enum class Kind { Directional, Point };
    Kind kind = Kind::Directional;
    QColor color = Qt::white;
    float brightness = 1.0f;
    bool enabled = true;
};

// One optional slot per component kind; copying copies the components.
class ComponentSlots {
public:
    ComponentSlots() = default;
    ComponentSlots(const ComponentSlots& other) { *this = other; }
    ComponentSlots& operator=(const ComponentSlots& other);

    template <class C>
    C* get() const {
        return std::get<std::unique_ptr<C>>(slots_).get();
    }
    template <class C>
    C& add() {
        auto& slot = std::get<std::unique_ptr<C>>(slots_);
        if (!slot)
            slot = std::make_unique<C>();
        return *slot;
    }
    template <class C>
    void remove() {
        std::get<std::unique_ptr<C>>(slots_).reset();
    }

private:
    std::tuple<std::unique_ptr<Camera>, std::unique_ptr<Mesh>, std::unique_ptr<Material>,
               std::unique_ptr<Line>, std::unique_ptr<Light>>
        slots_;
};

}  // namespace platform
