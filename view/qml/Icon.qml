import QtQuick
import ShaftAlign.View
import QtQuick.Shapes

// A line icon drawn from vector paths on a 24-unit grid, so it stays sharp at
// any size. Names: check, close, backspace, plusminus, warning, info, within,
// oneStepOut, beyond, lock, arrowLeft, arrowRight, rotate, speed, gear.
Item {
    id: root
    property string name
    property color color: Theme.text
    property real lineWidth: 2.4
    implicitWidth: 32
    implicitHeight: 32

    readonly property var paths: ({
        "check": "M4.5 12.5 L9.5 17.5 L19.5 6.5",
        "close": "M6 6 L18 18 M18 6 L6 18",
        "backspace": "M21 5 L8.5 5 L2.5 12 L8.5 19 L21 19 Z M11.5 9 L17.5 15 M17.5 9 L11.5 15",
        "plusminus": "M12 3 L12 11 M8 7 L16 7 M7 17 L17 17",
        "warning": "M12 3 L22 20.5 L2 20.5 Z M12 9.5 L12 14.5 M12 17.3 L12 17.6",
        "info": "M12 2.5 A9.5 9.5 0 1 1 11.99 2.5 M12 10.5 L12 17 M12 7 L12 7.3",
        "within": "M12 2.5 A9.5 9.5 0 1 1 11.99 2.5 M7.5 12.3 L10.6 15.4 L16.8 8.8",
        "oneStepOut": "M12 2.5 L22.5 20.5 L1.5 20.5 Z M7.5 15 L16.5 15",
        "beyond": "M8 2.5 L16 2.5 L21.5 8 L21.5 16 L16 21.5 L8 21.5 L2.5 16 L2.5 8 Z M8.5 8.5 L15.5 15.5 M15.5 8.5 L8.5 15.5",
        "lock": "M6 11 L18 11 L18 21 L6 21 Z M8.5 11 L8.5 7.5 A3.5 3.5 0 0 1 15.5 7.5 L15.5 11",
        "unlock": "M6 11 L18 11 L18 21 L6 21 Z M15.5 11 L15.5 6.5 A3.5 3.5 0 0 0 8.5 6.5 L8.5 7.5",
        "arrowLeft": "M20 12 L4 12 M10 6 L4 12 L10 18",
        "arrowRight": "M4 12 L20 12 M14 6 L20 12 L14 18",
        "rotate": "M19.5 12 A7.5 7.5 0 1 1 17.3 6.7 M17.8 2.5 L17.8 7 L13.3 7",
        "speed": "M3.5 17 A8.5 8.5 0 1 1 20.5 17 M12 14.5 L16.5 8.5",
        "gear": "M12 8 A4 4 0 1 1 11.99 8 M12 2 L12 5 M12 19 L12 22 M2 12 L5 12 M19 12 L22 12 M4.9 4.9 L7 7 M17 17 L19.1 19.1 M4.9 19.1 L7 17 M17 7 L19.1 4.9"
    })

    // Drawn at the item's size (not scaled up afterwards), so edges stay sharp.
    readonly property real unit: Math.min(width, height) / 24
    Shape {
        anchors.centerIn: parent
        width: 24 * root.unit
        height: 24 * root.unit
        layer.enabled: true
        layer.samples: 4
        layer.smooth: true
        ShapePath {
            scale: Qt.size(root.unit, root.unit)
            strokeColor: root.color
            strokeWidth: root.lineWidth * root.unit
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: root.paths[root.name] || "" }
        }
    }
}
