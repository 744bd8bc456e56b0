import QtQuick

// Makes its panel the first time the panel is needed and keeps it from then on:
// start-up builds only what the first frame shows, and a panel that comes up
// again is there at once with its state. Made synchronously, so the panel sees
// the change that asked for it (a focus request right after opening).
Loader {
    property bool needed: false
    active: false
    onNeededChanged: if (needed) active = true
    Component.onCompleted: if (needed) active = true
}
