/*
 * Turns path strings stored in the scene nodes' properties into node pointers and builds from them
 * the objects that move the machine train. Small helpers look up one path, a list of paths or a
 * whole property map, and the Bind functions collect the results into the structs which the
 * machine model and the arrow controller take. All lookups happen once, in the constructor, so
 * nodes added to the tree later are not picked up. Start is a separate second step.
 */
#include "zev/machine/MachinePresentation.h"

#include "platform/Log.h"
#include "platform/Node.h"

namespace {

using NodePtr = QPointer<platform::Node>;

// The node at the path named under key in holder's properties; null (with a log line
// for a named path that is not there) otherwise.
platform::Node* refOf(platform::Node* root, const QVariantMap& props, const QString& key) {
    const QString path = props.value(key).toString();
    if (path.isEmpty() || !root)
        return nullptr;
    platform::Node* node = root->find(path);
    if (!node)
        platform::Log::warning(lcView(), QStringLiteral("Scene object %1 not found").arg(path));
    return node;
}

// Keeps one entry per listed path: a missing node is logged and stored as null instead of being
// dropped, so an index into the result still matches the index in the scene data. Three paths with
// the second one missing give node, null, node.
QList<NodePtr> refsOf(platform::Node* root, const QVariantMap& props, const QString& key) {
    QList<NodePtr> out;
    for (const QVariant& v : props.value(key).toList()) {
        platform::Node* node = root ? root->find(v.toString()) : nullptr;
        if (!node)
            platform::Log::warning(lcView(),
                                   QStringLiteral("Scene object %1 not found").arg(v.toString()));
        out.append(node);
    }
    return out;
}

// Walks depth first and adds a parent before its children. An arrow node's own children are
// searched too, so nested arrows are found. The node must not be null; the constructor checks the
// root before calling.
void collectArrows(platform::Node* node, std::vector<platform::Node*>* out) {
    if (node->properties().contains(QStringLiteral("arrow")))
        out->push_back(node);
    for (platform::Node* c : node->childNodes())
        collectArrows(c, out);
}

// Both sides live in one property map and differ only in the key's ending: an empty suffix reads
// "M2FArrow", the suffix "Flipped" reads "M2FArrowFlipped".
ZEV::ArrowController::Side sideOf(platform::Node* root, const QVariantMap& p,
                                  const QString& suffix) {
    ZEV::ArrowController::Side s;
    s.M2FArrow = refOf(root, p, QStringLiteral("M2FArrow") + suffix);
    s.F2FArrow = refOf(root, p, QStringLiteral("F2FArrow") + suffix);
    s.FS2FSArrowVariants = refsOf(root, p, QStringLiteral("FS2FSArrowVariants") + suffix);
    s.FS2FArrowVariants = refsOf(root, p, QStringLiteral("FS2FArrowVariants") + suffix);
    s.MultiFoot1 = refOf(root, p, QStringLiteral("MultiFoot1") + suffix);
    s.MultiFoot2 = refOf(root, p, QStringLiteral("MultiFoot2") + suffix);
    s.MultiFoot3 = refOf(root, p, QStringLiteral("MultiFoot3") + suffix);
    s.MultiFoot4 = refOf(root, p, QStringLiteral("MultiFoot4") + suffix);
    s.MultiFoot5 = refOf(root, p, QStringLiteral("MultiFoot5") + suffix);
    s.MultiFoot1b = refOf(root, p, QStringLiteral("MultiFoot1b") + suffix);
    s.MultiFoot2b = refOf(root, p, QStringLiteral("MultiFoot2b") + suffix);
    s.MultiFoot3b = refOf(root, p, QStringLiteral("MultiFoot3b") + suffix);
    return s;
}

// A missing root or holder gives an empty map, so every later lookup falls back to its default and
// refOf returns null without a log line.
QVariantMap propsOf(platform::Node* root, QStringView name) {
    platform::Node* holder = root ? root->find(name) : nullptr;
    return holder ? holder->properties() : QVariantMap{};
}

}  // namespace

GUIBehaviour::ArrowScripter::Settings MachinePresentation::SettingsOf(const QVariantMap& a) {
    GUIBehaviour::ArrowScripter::Settings s;
    // Writes the field only when the key is present, which lets the struct's own default survive.
    // A map holding just Length = 2 changes Length and nothing else. A value that cannot be read
    // as a number becomes 0, not the default.
    const auto num = [&](const char* key, float& field) {
        if (a.contains(QLatin1String(key)))
            field = a.value(QLatin1String(key)).toFloat();
    };
    const auto flag = [&](const char* key, bool& field) {
        if (a.contains(QLatin1String(key)))
            field = a.value(QLatin1String(key)).toBool();
    };
    // Map keys are case-sensitive and their capitals vary ("LeftArrowOffset" but
    // "leftVerticalOffset"), so the scene data must spell each one exactly as here.
    num("Length", s.Length);
    num("Offset", s.Offset);
    flag("horizontalLine", s.horizontalLine);
    flag("leftArrow", s.leftArrow);
    num("LeftArrowOffset", s.LeftArrowOffset);
    flag("rightArrow", s.rightArrow);
    num("RightArrowOffset", s.RightArrowOffset);
    flag("leftVerticalLine", s.leftVerticalLine);
    num("leftVerticalHeight", s.leftVerticalHeight);
    num("leftVerticalOffset", s.leftVerticalOffset);
    flag("rightVerticalLine", s.rightVerticalLine);
    num("rightVerticalHeight", s.rightVerticalHeight);
    num("rightVerticalOffset", s.rightVerticalOffset);
    flag("white", s.white);
    return s;
}

ZEV::MachineModel::Parts MachinePresentation::BindParts(platform::Node* root) {
    const QVariantMap p = propsOf(root, u"MachineModel");
    ZEV::MachineModel::Parts parts;
    const auto ref = [&](const char* key) { return refOf(root, p, QString::fromLatin1(key)); };
    parts.ghostUnits = ref("ghostUnits");
    parts.sweepPopup = ref("sweepPopup");
    parts.RotationHintArrow = ref("RotationHintArrow");
    parts.RotationHintArrowBackwards = ref("RotationHintArrowBackwards");
    parts.rotatingShaftS = ref("rotatingShaftS");
    parts.rotatingShaftM = ref("rotatingShaftM");
    parts.rotatingSpacer = ref("rotatingSpacer");
    parts.ThreeOClockArrow = ref("ThreeOClockArrow");
    parts.TwelveOClockArrow = ref("TwelveOClockArrow");
    parts.NineOClockArrow = ref("NineOClockArrow");
    parts.Motor = ref("Motor");
    // The Stick is constructed even when the lookup returned null, so Stick has to accept a null
    // node.
    parts.LiveStick = Stick(ref("LiveStick"));
    parts.PointStick1 = Stick(ref("PointStick1"));
    parts.PointStick2 = Stick(ref("PointStick2"));
    parts.GuidePie1 = ref("GuidePie1");
    parts.GuidePie2 = ref("GuidePie2");
    parts.StandardShaftM = ref("StandardShaftM");
    parts.StandardShaftS = ref("StandardShaftS");
    parts.SpacerShaftM = ref("SpacerShaftM");
    parts.SpacerShaftC = ref("SpacerShaftC");
    parts.SpacerShaftS = ref("SpacerShaftS");
    return parts;
}

ZEV::ArrowController::Arrows MachinePresentation::BindArrows(platform::Node* root) {
    const QVariantMap p = propsOf(root, u"DimensionArrows");
    ZEV::ArrowController::Arrows a;
    a.S2MArrow = refOf(root, p, QStringLiteral("S2MArrow"));
    a.C2MArrow = refOf(root, p, QStringLiteral("C2MArrow"));
    a.SSArrow = refOf(root, p, QStringLiteral("SSArrow"));
    a.SS2MArrow = refOf(root, p, QStringLiteral("SS2MArrow"));
    // The arrows above are bound once; those of a Side are bound twice from the same map, once per
    // suffix.
    a.normal = sideOf(root, p, {});
    a.flipped = sideOf(root, p, QStringLiteral("Flipped"));
    return a;
}

MachinePresentation::MachinePresentation(AppModel* model, platform::Node* sceneRoot,
                                         const ZEV::ArrowController::MachineType* machineType) {
    // The walk ends before the first ArrowScripter is built, so nothing a scripter does to its
    // node can change which nodes are found.
    std::vector<platform::Node*> arrowNodes;
    if (sceneRoot)
        collectArrows(sceneRoot, &arrowNodes);
    // An "arrow" property that holds no map still yields a scripter, with default settings,
    // because toMap() then returns an empty map.
    for (platform::Node* node : arrowNodes)
        arrows_.push_back(std::make_unique<GUIBehaviour::ArrowScripter>(
            node, SettingsOf(node->properties().value(QStringLiteral("arrow")).toMap())));
    machineModel_ = std::make_unique<ZEV::MachineModel>(model, BindParts(sceneRoot));
    const int defaultMachine =
        propsOf(sceneRoot, u"DimensionArrows").value(QStringLiteral("defaultMachine"), 0).toInt();
    arrowController_ = std::make_unique<ZEV::ArrowController>(model, BindArrows(sceneRoot),
                                                              machineType, defaultMachine);
}

// Members go in reverse order of declaration: the arrow controller first, then the machine model,
// then the arrow scripters.
MachinePresentation::~MachinePresentation() = default;

// The constructor does not call this, so the owner must. In between it can connect to
// machineModel()'s signals and miss nothing emitted during the start.
void MachinePresentation::Start() {
    machineModel_->Start();
    arrowController_->Start();
}
