/*
 * Switches a unit of the 3D view between its GX7, GX8 and GX9 looks by activating one node and
 * deactivating the others, and can build those looks from primitives. Start connects to the sensor
 * events and runs OnEnable; after that each connected sensor picks the look from the active
 * generation. The nodes are held as plain pointers, so they must stay valid for as long as the
 * selector is in use.
 */
#include "view/settings/GxSelector.h"

#include <QColor>

#include "core/sensors/DeviceGeneration.h"
#include "platform/Node.h"
#include "units/SensorList.h"

namespace {

using platform::Node;

// A missing node counts as not shown.
bool shown(const Node* node) {
    return node && node->active();
}

void set(Node* node, bool active) {
    if (node)
        node->setActive(active);
}

// The position is local to the parent, so a part moves with its look.
Node* part(Node* parent, const QString& name, platform::Mesh::Primitive shape,
           const QVector3D& size, const QVector3D& position, const QColor& color) {
    Node* node = parent->addChild(name);
    node->setLocalPosition(position);
    platform::Mesh& mesh = node->addMesh();
    mesh.primitive = shape;
    mesh.size = size;
    node->addComponent<platform::Material>().color = color;
    return node;
}

const QColor kHousing = QColor(0x24, 0x27, 0x2B);

}  // namespace

GxSelector::GxSelector(Looks looks, QObject* parent) : QObject(parent), looks_(looks) {}

void GxSelector::Start() {
    connect(&SensorList::events(), &SensorListEvents::OnSensorConnected, this,
            &GxSelector::OnSensorConnected);
    // The connection reacts only to later events, so the present state is applied at once.
    OnEnable();
}

void GxSelector::ShowGx8() {
    if (!looks_.GX8)
        return;
    looks_.GX8->setActive(true);
    // Read back after the switch: while GX8 reports active, hidden is false and GX7, GX9 and the
    // clamp go off.
    const bool hidden = !looks_.GX8->active();
    set(looks_.GX7, hidden);
    set(looks_.GX9, hidden);
    set(looks_.Clamp, hidden);
}

void GxSelector::ShowGx9() {
    if (!looks_.GX9)
        return;
    // The clamp takes the same value as GX9, the other two looks its opposite.
    looks_.GX9->setActive(true);
    set(looks_.GX7, !looks_.GX9->active());
    set(looks_.GX8, !looks_.GX9->active());
    set(looks_.Clamp, looks_.GX9->active());
}

void GxSelector::ShowGx7() {
    // Without its GX7 object the unit keeps the look it has.
    if (!looks_.GX7)
        return;
    // GX9 is switched before the clamp, whose value depends on what GX9 then reports.
    looks_.GX7->setActive(true);
    set(looks_.GX8, !looks_.GX7->active());
    set(looks_.GX9, !looks_.GX7->active());
    set(looks_.Clamp, shown(looks_.GX7) || shown(looks_.GX9));
}

void GxSelector::OnSensorConnected() {
    if (DeviceGeneration::IsGX8())
        ShowGx8();
    else if (DeviceGeneration::IsGX9())
        ShowGx9();
    else
        ShowGx7();
}

void GxSelector::OnEnable() {
    if (DeviceGeneration::IsGX8()) {
        ShowGx8();
        return;
    }
    if (DeviceGeneration::IsGX9()) {
        ShowGx9();
        return;
    }
    // The lines below settle what the cached look left open, and their order counts. With GX9
    // shown, GX8 goes off and the clamp on. If the unit has no GX7 object and GX9 is off, GX8 is
    // turned on as the substitute, and GX9 is then kept off because GX8 shows.
    RefreshCashedSensor();
    set(looks_.GX8, !shown(looks_.GX7) && !shown(looks_.GX9));
    set(looks_.GX9, !shown(looks_.GX7) && !shown(looks_.GX8));
    set(looks_.Clamp, shown(looks_.GX7) || shown(looks_.GX9));
}

void GxSelector::RefreshCashedSensor() {
    if (DeviceGeneration::CashedSensorIsGX8())
        ShowGx8();
    else if (DeviceGeneration::CashedSensorIsGX9())
        ShowGx9();
    else
        ShowGx7();
}

GxSelector::Looks GxSelector::BuildLooks(Node* unit) {
    Looks looks;
    // A null unit gives four null pointers, which the Show methods accept.
    if (!unit)
        return looks;
    looks.Clamp = unit->find(u"Clamp");
    // An existing GX7 child marks the unit as built, so a second call returns the nodes it has
    // instead of adding doubles.
    if (Node* gx7 = unit->find(u"GX7")) {
        looks.GX7 = gx7;
        looks.GX8 = unit->find(u"GX8");
        looks.GX9 = unit->find(u"GX9");
        return looks;
    }
    using Shape = platform::Mesh::Primitive;
    const platform::Material* own = unit->component<platform::Material>();
    const QColor body = own ? own->color : QColor(0xFF, 0xD4, 0x00);
    // GX7: the unit's own body, window and post.
    looks.GX7 = unit->addChild(QStringLiteral("GX7"));
    if (const platform::Mesh* mesh = unit->component<platform::Mesh>()) {
        // Shape and size are copied before the component they are read from is removed. If it
        // stayed, the unit's own body would show along with each look.
        part(looks.GX7, QStringLiteral("Body"), mesh->primitive, mesh->size, {}, body);
        unit->removeComponent<platform::Mesh>();
    }
    for (const char* name : {"Window", "Post"}) {
        if (Node* child = unit->find(QString::fromLatin1(name)))
            child->setParent(looks.GX7, false);
    }
    // GX8: a slim dark housing with a band of the unit's colour and a blue window,
    // held by its own chain mount instead of the clamp.
    looks.GX8 = unit->addChild(QStringLiteral("GX8"));
    part(looks.GX8, QStringLiteral("Body"), Shape::Cube, {0.45f, 1.1f, 0.8f}, {0, 0.1f, 0},
         kHousing);
    // Slightly wider and deeper than the body (0.47 against 0.45, 0.82 against 0.8), so the faces
    // do not coincide.
    part(looks.GX8, QStringLiteral("Band"), Shape::Cube, {0.47f, 0.22f, 0.82f}, {0, 0.45f, 0},
         body);
    part(looks.GX8, QStringLiteral("Window"), Shape::Cube, {0.04f, 0.3f, 0.3f}, {0.24f, 0.05f, 0},
         QColor(0x29, 0x79, 0xFF));
    part(looks.GX8, QStringLiteral("Chain"), Shape::Cube, {0.12f, 1.2f, 0.12f}, {0, -1.0f, 0.45f},
         kHousing);
    // GX9: a larger body of the unit's colour with a dark display cap and two windows.
    looks.GX9 = unit->addChild(QStringLiteral("GX9"));
    part(looks.GX9, QStringLiteral("Body"), Shape::Cube, {0.6f, 1.45f, 1.1f}, {0, 0.05f, 0}, body);
    part(looks.GX9, QStringLiteral("Cap"), Shape::Cube, {0.62f, 0.3f, 1.12f}, {0, 0.65f, 0},
         kHousing);
    part(looks.GX9, QStringLiteral("Window"), Shape::Cube, {0.04f, 0.3f, 0.3f},
         {0.31f, 0.2f, -0.22f}, QColor(0xE8, 0x20, 0x2A));
    part(looks.GX9, QStringLiteral("Window2"), Shape::Cube, {0.04f, 0.3f, 0.3f},
         {0.31f, 0.2f, 0.22f}, QColor(0xE8, 0x20, 0x2A));
    // With sizes taken as full edges the post reaches from -1.21 to -0.65 and the body down to
    // -0.675, so the two overlap without a gap.
    part(looks.GX9, QStringLiteral("Post"), Shape::Cube, {0.2f, 0.56f, 0.2f}, {0, -0.93f, 0},
         kHousing);
    return looks;
}
