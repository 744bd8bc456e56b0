/*
 * Shows one machine type at a time, with its dimension arrows and button positions. The scene data
 * supplies parallel lists in which the same index stands for the same type, and a list may be
 * shorter than typeCount. FromScene fills those lists, Start shows the initial type, and
 * SelectMachine switches by hiding everything before showing the new index. Listeners learn of a
 * switch through changed().
 */
#include "zev/machine/MachineSelector.h"

#include "platform/Log.h"

namespace {

void show(platform::Node* node, bool shown) {
    if (node)
        node->setActive(shown);
}

// A path that is not found stays in the list as null, so later entries keep their type index;
// show() skips nulls.
QList<MachineSelector::NodePtr> nodesOf(platform::Node& root, const QVariant& paths) {
    QList<MachineSelector::NodePtr> nodes;
    for (const QVariant& path : paths.toList())
        nodes.append(root.find(path.toString()));
    return nodes;
}

// An entry without exactly three coordinates becomes the origin, which keeps the rest aligned:
// [1,2,3], [4,5], [6,7,8] gives (1,2,3), (0,0,0), (6,7,8).
QList<QVector3D> pointsOf(const QVariant& points) {
    QList<QVector3D> list;
    for (const QVariant& point : points.toList()) {
        const QVariantList xyz = point.toList();
        list.append(xyz.size() == 3
                        ? QVector3D(xyz[0].toFloat(), xyz[1].toFloat(), xyz[2].toFloat())
                        : QVector3D());
    }
    return list;
}

}  // namespace

MachineSelector::Parts MachineSelector::Parts::FromScene(platform::Node& root) {
    Parts p;
    if (platform::Node* machines = root.find(u"Pump/Machines"))
        p.machines = nodesOf(root, machines->properties().value(QStringLiteral("machines")));
    if (platform::Node* arrows = root.find(u"DimensionArrows"))
        p.activemachine = arrows->properties().value(QStringLiteral("defaultMachine"), 0).toInt();
    platform::Node* selector = root.find(u"MachineSelector");
    if (!selector)
        return p;
    const QVariantMap v = selector->properties();
    // Paired with arrowGroups by position, so the order here decides which list lands in which
    // slot, and arrowGroups may have at most as many slots as there are names.
    const char* groups[] = {
        "ArrowGroups",       "ArrowFlippedGroups",       "ArrowGreen1Groups",
        "ArrowGreen2Groups", "ArrowGreen1GroupsFlipped", "ArrowGreen2GroupsFlipped"};
    for (size_t i = 0; i < p.arrowGroups.size(); ++i)
        p.arrowGroups[i] = nodesOf(root, v.value(QLatin1String(groups[i])));
    const char* buttons[][2] = {{"fs2fsButton", "fs2fsPositions"},
                                {"fs2fButton", "fs2fPositions"},
                                {"fs2fsButtonFlipped", "fs2fsPositionsFlipped"},
                                {"fs2fButtonFlipped", "fs2fPositionsFlipped"}};
    for (size_t i = 0; i < p.fsButtons.size(); ++i) {
        p.fsButtons[i].button = root.find(v.value(QLatin1String(buttons[i][0])).toString());
        p.fsButtons[i].positions = pointsOf(v.value(QLatin1String(buttons[i][1])));
    }
    // Overrides the default taken from DimensionArrows above, but only when the key is present.
    if (v.contains(QStringLiteral("activemachine")))
        p.activemachine = v.value(QStringLiteral("activemachine")).toInt();
    return p;
}

MachineSelector::MachineSelector(Parts parts, QObject* parent)
    : QObject(parent), parts_(std::move(parts)) {}

void MachineSelector::Start() {
    hideAll();
    const int first = parts_.activemachine;
    // An index outside the range leaves everything hidden and currentMachine_ at its earlier
    // value.
    if (first >= 0 && first < typeCount) {
        showType(first);
        currentMachine_ = first;
    }
    refreshEngineButtons(currentMachine_);
}

void MachineSelector::hideAll() {
    for (platform::Node* machine : parts_.machines)
        show(machine, false);
    for (const QList<NodePtr>& groups : parts_.arrowGroups)
        for (platform::Node* group : groups)
            show(group, false);
}

// value() returns a null pointer past a list's end, so a type without an entry in some list simply
// shows nothing there.
void MachineSelector::showType(int index) {
    show(parts_.machines.value(index), true);
    for (const QList<NodePtr>& groups : parts_.arrowGroups)
        show(groups.value(index), true);
}

void MachineSelector::SelectMachine(int index) {
    if (index < 0 || index >= typeCount) {
        platform::Log::info(lcZev(), QStringLiteral("No stationary machine type %1, taking %2")
                                         .arg(index)
                                         .arg(names.first()));
        index = 0;
    }
    hideAll();
    showType(index);
    // A button with no position for this index stays where it was: with two positions, index 2
    // does not move it.
    for (const FsButton& fs : parts_.fsButtons)
        if (fs.button && index < fs.positions.size())
            fs.button->setLocalPosition(fs.positions[index]);
    refreshEngineButtons(index);
    currentMachine_ = index;
    // Emitted after currentMachine_ is set, so listeners can read the new index.
    Q_EMIT changed();
}

void MachineSelector::SelectButtonOnClick() {
    // Wraps around: after typeCount - 1 comes 0.
    parts_.activemachine = (parts_.activemachine + 1) % typeCount;
    SelectMachine(parts_.activemachine);
}

void MachineSelector::refreshEngineButtons(int chosenEngine) {
    chosenButton_ = chosenEngine;
    Q_EMIT changed();
}
