import QtQuick
import ShaftAlign.View

// A tolerance state told by colour and by shape at once: 0 within (circle and
// tick), 1 one step out (triangle and bar), 2 beyond (octagon and cross).
Rectangle {
    id: root
    property int toleranceState: 0
    implicitWidth: 48
    implicitHeight: 48
    radius: width / 2
    color: Qt.rgba(0, 0, 0, 0.35)
    Icon {
        anchors.fill: parent
        anchors.margins: 4
        name: Theme.toleranceIcons[Math.max(0, Math.min(2, root.toleranceState))]
        color: Theme.toleranceColors[Math.max(0, Math.min(2, root.toleranceState))]
        lineWidth: 2.6
    }
}
