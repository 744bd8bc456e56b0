/*
 * Reads the machine models, floors, colours and picker places out of the scene tree and switches
 * between them at run time. FromScene fills a Parts value that the constructor takes over;
 * OnValueChanged then selects a model and floor by index, and setColor hands its index to every
 * material switcher. Both colour pickers share one slide routine and one set of animation fields,
 * so one slide runs at a time. colorPickerHidden gives a slide its direction and flips only when
 * the slide reaches its end.
 */
#include "view/effects/EngineSwitcherScript.h"

#include <QVariantList>
#include <algorithm>

#include "platform/FrameLoop.h"
#include "platform/Log.h"

namespace {

QPointF point(const QVariant& v) {
    const QVariantList xy = v.toList();
    return xy.size() == 2 ? QPointF(xy[0].toDouble(), xy[1].toDouble()) : QPointF();
}

// An empty path keeps its place as a null entry, so index i still means the same model or floor as
// in the description; users of the list must test for null.
std::vector<QPointer<platform::Node>> nodes(const platform::Node& base, const QVariant& paths) {
    std::vector<QPointer<platform::Node>> out;
    for (const QVariant& path : paths.toList()) {
        const QString p = path.toString();
        out.emplace_back(p.isEmpty() ? nullptr : base.find(p));
    }
    return out;
}

// Colours by name or "#AARRGGBB"; an empty entry is no material.
MaterialSwitcherScript::Materials materials(const QVariant& colours) {
    MaterialSwitcherScript::Materials out;
    for (const QVariant& c : colours.toList()) {
        const QColor colour = QColor::fromString(c.toString());
        // An unreadable colour also keeps its slot, so later entries do not shift: with "Red", "",
        // "Blue", Blue stays at index 2.
        if (!colour.isValid()) {
            out.emplace_back(std::nullopt);
            continue;
        }
        platform::Material m;
        m.color = colour;
        out.emplace_back(m);
    }
    return out;
}

// A slot without a material becomes a default-constructed one, which keeps floor i matched with
// material i in setTransparentConcrete.
std::vector<platform::Material> present(const MaterialSwitcherScript::Materials& list) {
    std::vector<platform::Material> out;
    for (const auto& m : list)
        out.push_back(m.value_or(platform::Material{}));
    return out;
}

EngineSwitcherScript::Picker picker(const QVariant& v) {
    const QVariantMap m = v.toMap();
    EngineSwitcherScript::Picker p;
    p.StartPos = point(m.value(QStringLiteral("start")));
    p.GoalPos = point(m.value(QStringLiteral("goal")));
    // The picker begins at its hidden place, matching the initial colorPickerHidden = true.
    p.position = p.StartPos;
    return p;
}

}  // namespace

EngineSwitcherScript::Parts EngineSwitcherScript::Parts::FromScene(platform::Node& root) {
    Parts parts;
    const platform::Node* holder = root.find(u"EngineSwitcher");
    if (!holder)
        return parts;
    const QVariantMap p = holder->properties();
    parts.Engines = nodes(root, p.value(QStringLiteral("Engines")));
    parts.ContreteFloors = nodes(root, p.value(QStringLiteral("ContreteFloors")));
    parts.ContreteFloorBase = root.find(p.value(QStringLiteral("ContreteFloorBase")).toString());
    parts.ConcreteMaterials = present(materials(p.value(QStringLiteral("ConcreteMaterials"))));
    parts.ConcreteTransparentMaterials =
        present(materials(p.value(QStringLiteral("ConcreteTransparentMaterials"))));
    parts.ColorPickerObject = picker(p.value(QStringLiteral("ColorPicker")));
    parts.ColorPickerObjectFlipped = picker(p.value(QStringLiteral("ColorPickerFlipped")));
    for (const QPointer<platform::Node>& engine : parts.Engines) {
        if (!engine)
            continue;
        const QVariantMap s =
            engine->properties().value(QStringLiteral("materialSwitcher")).toMap();
        // Engines without a switcher description add nothing, so an index into MaterialSwitchers
        // is not an index into Engines.
        if (s.isEmpty())
            continue;
        MaterialSwitcherScript switcher;
        switcher.engineRenderer = nodes(*engine, s.value(QStringLiteral("engineRenderer")));
        switcher.FeetRenderers = nodes(*engine, s.value(QStringLiteral("FeetRenderers")));
        switcher.useThreeMaterials = s.value(QStringLiteral("useThreeMaterials")).toBool();
        switcher.material1 = materials(s.value(QStringLiteral("material1")));
        switcher.material2 = materials(s.value(QStringLiteral("material2")));
        switcher.feetMaterial = materials(s.value(QStringLiteral("feetMaterial")));
        parts.MaterialSwitchers.push_back(std::move(switcher));
    }
    return parts;
}

EngineSwitcherScript::EngineSwitcherScript(Parts parts, QObject* parent)
    : QObject(parent), parts_(std::move(parts)) {}

EngineSwitcherScript::~EngineSwitcherScript() {
    // Slide works through a raw pointer to this object and must not resume once it is gone.
    slide_.stop();
}

void EngineSwitcherScript::OnValueChanged(int value) {
    // The check comes before anything is hidden, so an unknown or null model leaves the present
    // one on view. Testing value >= 0 first matters because a negative number cast to size_t would
    // become a huge index.
    const bool known =
        value >= 0 && size_t(value) < parts_.Engines.size() && parts_.Engines[size_t(value)];
    if (!known) {
        platform::Log::info(lcView(), QStringLiteral("No machine model %1").arg(value));
        return;
    }
    for (const QPointer<platform::Node>& engine : parts_.Engines)
        if (engine)
            engine->setActive(false);
    for (const QPointer<platform::Node>& floor : parts_.ContreteFloors)
        if (floor)
            floor->setActive(false);
    parts_.Engines[size_t(value)]->setActive(true);
    if (size_t(value) < parts_.ContreteFloors.size() && parts_.ContreteFloors[size_t(value)])
        parts_.ContreteFloors[size_t(value)]->setActive(true);
}

void EngineSwitcherScript::setColor(int index) {
    // A record or work order may carry any number.
    if (index < 0 || index >= int(currentColorNames.size())) {
        platform::Log::info(lcView(), QStringLiteral("No machine colour %1, taking %2")
                                          .arg(index)
                                          .arg(currentColorNames.first()));
        index = 0;
    }
    currentColor = index;
    setColorButtons();
    for (MaterialSwitcherScript& switcher : parts_.MaterialSwitchers)
        switcher.setMaterials(currentColor);
    Q_EMIT colorChanged();
    // Only a shown picker slides away; a colour set by the program leaves a hidden one be.
    if (colorPickerHidden)
        return;
    colorPickerAnimTriggered = true;
    // colorPickerHidden is false here, so the picker slides out, starting again from its shown
    // place if a slide out was already under way.
    startSlide(parts_.ColorPickerObjectFlipped.active ? parts_.ColorPickerObjectFlipped
                                                      : parts_.ColorPickerObject);
}

void EngineSwitcherScript::OnMaterialValueChanged(int value) {
    for (MaterialSwitcherScript& switcher : parts_.MaterialSwitchers)
        switcher.setMaterials(value);
}

void EngineSwitcherScript::setTransparentConcrete(bool isTransparent) {
    const auto& list =
        isTransparent ? parts_.ConcreteTransparentMaterials : parts_.ConcreteMaterials;
    // Stops at the shorter list: with three floors and two materials the third floor keeps what it
    // has.
    for (size_t i = 0; i < parts_.ContreteFloors.size() && i < list.size(); ++i)
        if (parts_.ContreteFloors[i])
            parts_.ContreteFloors[i]->addMaterial() = list[i];
}

void EngineSwitcherScript::setColorButtons() {
    selectedButton_ = currentColor;
}

void EngineSwitcherScript::ColorPickerButton() {
    if (colorPickerAnimTriggered)
        return;
    setColorButtons();
    if (colorPickerHidden)
        ShowColorPicker();
    else
        startSlide(parts_.ColorPickerObject);
}

void EngineSwitcherScript::ColorPickerButtonFlipped() {
    if (colorPickerAnimTriggered)
        return;
    setColorButtons();
    if (colorPickerHidden)
        ShowColorPickerFlipped();
    else
        startSlide(parts_.ColorPickerObjectFlipped);
}

void EngineSwitcherScript::ShowColorPicker() {
    // Has to be set here, since Slide only ever clears this flag; startSlide then announces the
    // change.
    parts_.ColorPickerObject.active = true;
    colorPickerAnimTriggered = true;
    startSlide(parts_.ColorPickerObject);
}

void EngineSwitcherScript::ShowColorPickerFlipped() {
    parts_.ColorPickerObjectFlipped.active = true;
    colorPickerAnimTriggered = true;
    startSlide(parts_.ColorPickerObjectFlipped);
}

// Slides out only if colorPickerHidden is false: the direction comes from that flag, not from this
// method.
void EngineSwitcherScript::HideColorPicker() {
    colorPickerAnimTriggered = true;
    startSlide(parts_.ColorPickerObject);
}

void EngineSwitcherScript::HideColorPickerFlipped() {
    colorPickerAnimTriggered = true;
    startSlide(parts_.ColorPickerObjectFlipped);
}

void EngineSwitcherScript::startSlide(Picker& picker) {
    colorPickerAnimTriggered = true;
    // Two routines at once would both advance colorPickerAnimProgress. A slide stopped midway has
    // not flipped colorPickerHidden, so its successor runs the same way from the beginning.
    slide_.stop();
    slide_ = platform::FrameLoop::instance().start(Slide(this, &picker), this);
    Q_EMIT pickerChanged();
}

platform::Routine EngineSwitcherScript::Slide(EngineSwitcherScript* self, Picker* picker) {
    platform::FrameLoop& loop = platform::FrameLoop::instance();
    self->colorPickerAnimProgress = 0;
    while (self->colorPickerAnimProgress < self->colorPickerAnimDuration) {
        self->colorPickerAnimProgress += float(loop.fixedDeltaTime());
        co_await platform::nextFixedStep();
        // The last step is pinned to the full duration, so f is exactly 1 and the picker lands on
        // its end point whatever the step size.
        if (self->colorPickerAnimProgress >= self->colorPickerAnimDuration) {
            self->colorPickerAnimProgress = self->colorPickerAnimDuration;
            self->colorPickerAnimTriggered = false;
        }
        const double f =
            std::clamp(self->colorPickerAnimProgress / self->colorPickerAnimDuration, 0.0f, 1.0f);
        const QPointF from = self->colorPickerHidden ? picker->StartPos : picker->GoalPos;
        const QPointF to = self->colorPickerHidden ? picker->GoalPos : picker->StartPos;
        picker->position = from + (to - from) * f;
        if (!self->colorPickerAnimTriggered) {
            // Flipped only after the position is set: sliding in, f = 1 gives GoalPos, but with
            // the flag already flipped, from and to would swap and the picker would land on
            // StartPos. An outgoing picker stays active until this point so that its movement can
            // be seen.
            self->colorPickerHidden = !self->colorPickerHidden;
            if (self->colorPickerHidden)
                picker->active = false;
        }
        Q_EMIT self->pickerChanged();
    }
    co_await platform::nextFrame();
}
