import QtQuick
import ShaftAlign.View
import QtQuick.Shapes

// A busy mark turned by its rotator, one degree per frame.
Item {
    id: root
    property TamrikRotator rotator: null
    property color color: Theme.accent
    implicitWidth: 64
    implicitHeight: 64
    Shape {
        objectName: "rotatingObject"
        anchors.fill: parent
        rotation: root.rotator ? -root.rotator.angle : 0
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            strokeColor: root.color
            strokeWidth: root.width / 9
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: root.width / 2 - root.width / 9
                radiusY: radiusX
                startAngle: 0
                sweepAngle: 270
            }
        }
    }
}
