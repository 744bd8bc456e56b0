/*
 * Turns a tree of platform nodes into flat lists of models and lights, plus camera poses, for
 * Quick 3D to draw. On each sync, collect walks the active nodes and builds fresh rows, and
 * MirrorRows::update compares them by position with the rows held so far and signals only visible
 * differences. The cameras are compared in the same way, and frameNeeded goes out once when
 * anything changed. setRoot syncs at once, while a newly set camera takes effect at the next sync.
 */
#include "view/SceneMirror.h"

#include <QtMath>
#include <cmath>

#include "platform/Node.h"

namespace {

// Quick 3D's built-in meshes are 100 units across.
constexpr float kBuiltInSize = 100.0f;

QString sourceOf(platform::Mesh::Primitive p) {
    using P = platform::Mesh::Primitive;
    switch (p) {
        case P::Cube:
            return QStringLiteral("#Cube");
        case P::Sphere:
            return QStringLiteral("#Sphere");
        case P::Cylinder:
            return QStringLiteral("#Cylinder");
        case P::Cone:
            return QStringLiteral("#Cone");
        case P::Plane:
            return QStringLiteral("#Rectangle");
    }
    return QStringLiteral("#Cube");
}

// Without a material the row becomes light grey and keeps its other defaults.
void applyMaterial(const platform::Material* m, MirrorRows::Row* row) {
    if (!m) {
        row->color = QColor(200, 200, 200);
        return;
    }
    QColor c = m->color;
    // Transparency travels in the row's opacity alone; an alpha left in the colour could count a
    // second time.
    c.setAlphaF(1.0);
    row->color = c;
    row->opacity = std::clamp(m->opacity(), 0.0f, 1.0f);
    // Without an environment map a fully metallic surface renders nearly black.
    row->metalness = std::clamp(m->floatValue(QStringLiteral("_Metallic"), 0.0f), 0.0f, 0.5f);
    // Roughness is the opposite of glossiness: a glossiness of 0.8 gives 0.2.
    row->roughness =
        std::clamp(1.0f - m->floatValue(QStringLiteral("_Glossiness"), 0.5f), 0.0f, 1.0f);
}

MirrorRows::Row meshRow(const platform::Node& node, const platform::Mesh& mesh) {
    MirrorRows::Row row;
    row.source = sourceOf(mesh.primitive);
    row.position = node.position();
    row.rotation = node.rotation();
    const QVector3D s = node.lossyScale();
    // The turn is multiplied on the right, so it acts in the mesh's own space before the node's
    // rotation. It lays the rectangle's Y along the node's Z axis, which is why the node's Z size
    // goes into the Y scale.
    if (mesh.primitive == platform::Mesh::Primitive::Plane) {
        // The built-in rectangle faces +Z; a plane node lies in XZ facing +Y.
        row.rotation = row.rotation * QQuaternion::fromAxisAndAngle(1, 0, 0, -90);
        row.scale = QVector3D(s.x() * mesh.size.x(), s.z() * mesh.size.z(), 1) / kBuiltInSize;
    } else {
        // Multiplied axis by axis. A mesh of size 2 on an unscaled node gets 0.02, and 0.02 of 100
        // units is 2 again.
        row.scale = s * mesh.size / kBuiltInSize;
    }
    applyMaterial(node.material(), &row);
    return row;
}

// A line segment drawn as a thin cylinder from a to b.
MirrorRows::Row segmentRow(const QVector3D& a, const QVector3D& b, float width,
                           const QColor& color) {
    MirrorRows::Row row;
    row.source = QStringLiteral("#Cylinder");
    const QVector3D d = b - a;
    const float length = d.length();
    row.position = (a + b) / 2;
    // The built-in cylinder stands along Y, so Y is turned onto the segment's direction. Two equal
    // points have no direction: the test avoids dividing by zero, and the row gets a height of 0.
    row.rotation =
        length > 0 ? QQuaternion::rotationTo(QVector3D(0, 1, 0), d / length) : QQuaternion();
    row.scale = QVector3D(width, length, width) / kBuiltInSize;
    QColor c = color;
    row.opacity = float(c.alphaF());
    c.setAlphaF(1.0);
    row.color = c;
    return row;
}

// How wide a line is drawn. A line in its node's own space is scaled with the node, its
// width as much as its points, so a scaled-down arrow keeps its shape (an arrowhead as
// long as it is wide, not a flat disc).
float drawnWidth(const platform::Node& node, const platform::Line& line) {
    if (line.worldSpace)
        return line.width;
    const QVector3D s = node.lossyScale();
    // The mean of the three scales, without their signs, so a mirrored node does not give a
    // negative width. A scale of (1, 2, -3) doubles the width.
    return line.width * (std::abs(s.x()) + std::abs(s.y()) + std::abs(s.z())) / 3.0f;
}

void lineRows(const platform::Node& node, const platform::Line& line,
              std::vector<MirrorRows::Row>* rows) {
    const int n = int(line.points.size());
    const float width = drawnWidth(node, line);
    // A single tapered segment (an arrowhead) is a cone from its wide end to its tip.
    if (n == 2 && line.startWidth != line.endWidth) {
        // Points in the node's own space are taken to world space here, as rows carry world
        // positions.
        const QVector3D p0 = line.worldSpace ? line.points[0] : node.transformPoint(line.points[0]);
        const QVector3D p1 = line.worldSpace ? line.points[1] : node.transformPoint(line.points[1]);
        const bool tipAtEnd = line.endWidth < line.startWidth;
        // The wide end is the base whichever way the line runs. With widths 0 and 1 the line
        // widens towards p1, so p1 is the base and the cone points to p0.
        const QVector3D base = tipAtEnd ? p0 : p1;
        MirrorRows::Row row = segmentRow(
            base, tipAtEnd ? p1 : p0, width * std::max(line.startWidth, line.endWidth), line.color);
        // The built-in cone stands on its base: it starts at the wide end, where a
        // cylinder would be centred.
        row.source = QStringLiteral("#Cone");
        row.position = base;
        rows->push_back(row);
        return;
    }
    // One row per pair of neighbouring points; a line with fewer than two points draws nothing.
    for (int i = 0; i + 1 < n; ++i) {
        const QVector3D a = line.worldSpace ? line.points[i] : node.transformPoint(line.points[i]);
        const QVector3D b =
            line.worldSpace ? line.points[i + 1] : node.transformPoint(line.points[i + 1]);
        // Runs from 0 at the first segment to 1 at the last. Four points with widths 1 to 0.4 give
        // segments of 1, 0.7 and 0.4. With two points n - 2 would be zero, so t is fixed at 0.
        const float t = n > 2 ? float(i) / float(n - 2) : 0.0f;
        const float taper = line.startWidth + (line.endWidth - line.startWidth) * t;
        rows->push_back(segmentRow(a, b, width * taper, line.color));
    }
}

// Gives the camera node the aspect of its picture (of the given size) and copies its pose
// and projection, the projection cut to the part the picture shows; true when any of them
// changed.
bool copyPose(platform::Node* cam, QSizeF picture, const QMatrix4x4& cut, QVector3D* position,
              QQuaternion* rotation, QMatrix4x4* projection) {
    if (!cam->camera())
        return false;
    // Has to come before projectionMatrix is read below, which depends on the aspect. A picture
    // without height leaves the old aspect in place.
    if (picture.height() > 0)
        cam->camera()->aspect = float(picture.width() / picture.height());
    const QVector3D p = cam->position();
    const QQuaternion r = cam->rotation();
    // Applied from the left, the cut works on the projected result and not on the scene.
    const QMatrix4x4 m = cut * cam->camera()->projectionMatrix();
    if (p == *position && r == *rotation && m == *projection)
        return false;
    *position = p;
    *rotation = r;
    *projection = m;
    return true;
}

// What widens the middle of a view, at a picture's shape, to the whole picture: a scale of
// the normalised device coordinates, whatever the projection (off-axis ones too).
QMatrix4x4 middleOf(QSizeF view, QSize picture) {
    // Starts as the identity, so an empty size cuts nothing.
    QMatrix4x4 cut;
    if (picture.isEmpty() || view.isEmpty())
        return cut;
    const double viewAspect = view.width() / view.height();
    const double pictureAspect = double(picture.width()) / picture.height();
    // A view of 1600 by 800 has aspect 2; for a square picture x is scaled by 2, so what lay
    // between -0.5 and 0.5 fills the whole width. A picture wider than the view stretches y
    // instead and loses top and bottom.
    if (viewAspect > pictureAspect)
        cut.scale(float(viewAspect / pictureAspect), 1.0f);
    else
        cut.scale(1.0f, float(pictureAspect / viewAspect));
    return cut;
}

struct Collected {
    std::vector<MirrorRows::Row> models, directional, point;
    platform::Node* firstCamera = nullptr;
};

// Depth first, parents before children. An inactive node drops its whole subtree, cameras and
// lights included. The order matters, because update compares rows by their place in the list.
void collect(platform::Node* node, Collected* out) {
    if (!node->active())
        return;
    if (const auto* mesh = node->mesh())
        out->models.push_back(meshRow(*node, *mesh));
    if (const auto* line = node->line())
        lineRows(*node, *line, &out->models);
    if (const auto* light = node->light(); light && light->enabled) {
        MirrorRows::Row row;
        row.position = node->position();
        row.rotation = node->rotation();
        row.color = light->color;
        row.brightness = light->brightness;
        (light->kind == platform::Light::Kind::Directional ? out->directional : out->point)
            .push_back(row);
    }
    // The first enabled camera met in the walk is kept as the fallback for when none has been set.
    if (!out->firstCamera && node->camera() && node->camera()->enabled)
        out->firstCamera = node;
    for (platform::Node* child : node->childNodes())
        collect(child, out);
}

}  // namespace

int MirrorRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant MirrorRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const Row& r = rows_[std::size_t(index.row())];
    switch (role) {
        case SourceRole:
            return r.source;
        case PositionRole:
            return r.position;
        case RotationRole:
            return r.rotation;
        case ScaleRole:
            return r.scale;
        case ColorRole:
            return r.color;
        case OpacityRole:
            return r.opacity;
        case MetalnessRole:
            return r.metalness;
        case RoughnessRole:
            return r.roughness;
        case BrightnessRole:
            return r.brightness;
        default:
            return {};
    }
}

QHash<int, QByteArray> MirrorRows::roleNames() const {
    return {
        {SourceRole, "source"},       {PositionRole, "position"},   {RotationRole, "rotation"},
        {ScaleRole, "scale"},         {ColorRole, "color"},         {OpacityRole, "opacity"},
        {MetalnessRole, "metalness"}, {RoughnessRole, "roughness"}, {BrightnessRole, "brightness"}};
}

bool MirrorRows::looksSame(const Row& a, const Row& b) {
    if (a.source != b.source || a.color != b.color || a.opacity != b.opacity ||
        a.metalness != b.metalness || a.roughness != b.roughness || a.brightness != b.brightness)
        return false;
    // Scales are compared as lengths on a mesh 100 units across: a difference of 0.001 counts as
    // 0.1 units.
    if ((a.position - b.position).length() >= kUnseenDistance ||
        (a.scale - b.scale).length() * kBuiltInSize >= kUnseenDistance)
        return false;
    // The turn from one to the other (either sign of a quaternion is the same turn).
    const QQuaternion d = a.rotation.conjugated() * b.rotation;
    // A unit quaternion holds the sine and cosine of half the angle, hence the factor 2. For a
    // quarter turn both are about 0.707, atan2 gives 45 degrees and the result is 90. Unlike an
    // arc cosine, this stays accurate for very small turns.
    const double turn = 2.0 * std::atan2(double(d.vector().length()), std::abs(double(d.scalar())));
    return qRadiansToDegrees(turn) < kUnseenTurn;
}

bool MirrorRows::update(std::vector<Row> rows) {
    // Another number of rows resets the whole model, so views rebuild their items; with equal
    // numbers only the rows that differ are signalled.
    if (rows.size() != rows_.size()) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        return true;
    }
    bool changed = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The held row stays as it was last signalled. Small steps therefore add up against it,
        // and a slow drift is passed on once it crosses the threshold.
        if (looksSame(rows[i], rows_[i]))
            continue;
        changed = true;
        // Must be read before the move below overwrites the held row.
        const bool sourceChanged = rows[i].source != rows_[i].source;
        rows_[i] = std::move(rows[i]);
        const QModelIndex at = index(int(i));
        if (sourceChanged)
            emit dataChanged(at, at);
        else
            emit dataChanged(at, at,
                             {PositionRole, RotationRole, ScaleRole, ColorRole, OpacityRole,
                              MetalnessRole, RoughnessRole, BrightnessRole});
    }
    return changed;
}

SceneMirror::SceneMirror(QObject* parent) : QObject(parent) {}

void SceneMirror::setRoot(platform::Node* root) {
    root_ = root;
    // Run even for a null root, which empties the lists of the former tree.
    sync();
}

void SceneMirror::setCameraNode(platform::Node* camera) {
    camera_ = camera;
}

// Gives only the camera that was set, never the fallback that syncCamera may use.
platform::Node* SceneMirror::cameraNode() const {
    return camera_;
}

void SceneMirror::setTextureCamera(platform::Node* camera, QSize size) {
    textureCamera_ = camera;
    textureSize_ = size;
}

bool SceneMirror::syncTextureCamera() {
    platform::Node* cam = textureCamera_;
    // This camera is not found by the walk, so its parents' activity has to be checked here. While
    // it is inactive the last pose stays.
    if (!cam || !cam->activeInHierarchy())
        return false;
    // The identity matrix leaves the projection uncut, and the aspect comes from the texture's own
    // size.
    if (!copyPose(cam, QSizeF(textureSize_), QMatrix4x4(), &textureCameraPosition_,
                  &textureCameraRotation_, &textureCameraProjection_))
        return false;
    emit textureCameraChanged();
    return true;
}

void SceneMirror::setViewSize(const QSizeF& size) {
    if (size == viewSize_)
        return;
    viewSize_ = size;
    // Announces only the size; the camera's aspect and projection follow at the next sync.
    emit viewSizeChanged();
}

bool SceneMirror::sync() {
    Collected c;
    if (root_)
        collect(root_, &c);
    // Each list compared in full: no short cut may leave a list behind.
    bool changed = models_.update(std::move(c.models));
    // update stands left of the ||, so it runs even when changed is already true.
    changed = directionalLights_.update(std::move(c.directional)) || changed;
    changed = pointLights_.update(std::move(c.point)) || changed;
    if (syncCamera(c.firstCamera))
        changed = true;
    if (syncTextureCamera())
        changed = true;
    if (changed)
        emit frameNeeded();
    return changed;
}

bool SceneMirror::syncCamera(platform::Node* firstCamera) {
    // A camera that was set wins over the first one found in the tree.
    platform::Node* cam = camera_ ? camera_.data() : firstCamera;
    if (!cam)
        return false;
    const QColor own = cam->camera() ? cam->camera()->backgroundColor : QColor();
    // A camera without a valid background colour, or a node without a camera, falls back to the
    // default.
    const QColor backdrop = own.isValid() ? own : defaultClearColor;
    bool changed = false;
    if (backdrop != clearColor_) {
        clearColor_ = backdrop;
        emit clearColorChanged();
        changed = true;
    }
    if (!copyPose(cam, viewSize_, middleOf(viewSize_, pictureSize_), &cameraPosition_,
                  &cameraRotation_, &cameraProjection_))
        return changed;
    emit cameraChanged();
    return true;
}

void SceneMirror::setQualityLevel(int level) {
    if (level == qualityLevel_)
        return;
    qualityLevel_ = level;
    emit qualityChanged();
    // Asked for here because sync compares only the scene's contents and would not notice a new
    // level.
    emit frameNeeded();
}
