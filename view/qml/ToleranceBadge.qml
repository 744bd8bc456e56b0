import QtQuick
import QtQuick.Shapes
import ShaftAlign.View

// A tolerance state told by colour and by shape at once, so it reads without
// colour too: 0 within (green disc, tick), 1 one step out (yellow triangle,
// exclamation mark), 2 beyond (red octagon, cross).
Item {
    id: root
    property int toleranceState: 0
    implicitWidth: 48
    implicitHeight: 48

    readonly property int s: Math.max(0, Math.min(2, toleranceState))
    readonly property var outlines: [
        "M12 1.5 A10.5 10.5 0 1 1 11.99 1.5 Z",
        "M12 1.2 L23.2 21.8 L0.8 21.8 Z",
        "M7.6 1.3 L16.4 1.3 L22.7 7.6 L22.7 16.4 L16.4 22.7 L7.6 22.7 L1.3 16.4 L1.3 7.6 Z"
    ]
    readonly property var glyphs: [
        "M6.8 12.4 L10.4 16 L17.2 8.6",
        "M12 8.5 L12 14.2 M12 17.6 L12 17.9",
        "M8.2 8.2 L15.8 15.8 M15.8 8.2 L8.2 15.8"
    ]

    // Drawn at the item's size (not scaled up afterwards), so edges stay sharp.
    readonly property real unit: Math.min(width, height) / 24
    Shape {
        anchors.centerIn: parent
        width: 24 * root.unit
        height: 24 * root.unit
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            scale: Qt.size(root.unit, root.unit)
            strokeColor: "transparent"
            fillColor: Theme.toleranceColors[root.s]
            PathSvg { path: root.outlines[root.s] }
        }
        ShapePath {
            scale: Qt.size(root.unit, root.unit)
            strokeColor: root.s === 2 ? Theme.text : Theme.textOnAccent
            strokeWidth: 2.6 * root.unit
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: root.glyphs[root.s] }
        }
    }
}
