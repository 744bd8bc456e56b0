import QtQuick
import ShaftAlign.View
import ShaftAlign.Zev

// The detector-hit panel: both detectors with the laser dot, opened from the
// screens that offer it.
Item {
    Rectangle {
        objectName: "SensorHitDisplay"
        visible: SensorHit !== null && SensorHit.enabled
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        width: 560
        height: 330
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.outline
        component Detector: Rectangle {
            id: detector
            property bool dotVisible: false
            property point dot: Qt.point(0, 0)
            property string title: ""
            property string yText: ""
            property string xText: ""
            property string rText: ""
            width: 240
            height: 300
            color: "transparent"
            Rectangle {
                id: area
                objectName: "hitArea"
                width: 200; height: 200
                anchors.horizontalCenter: parent.horizontalCenter
                color: "#101418"
                border.color: Theme.outline
                Rectangle { anchors.centerIn: parent; width: parent.width; height: 1; color: Theme.outline }
                Rectangle { anchors.centerIn: parent; width: 1; height: parent.height; color: Theme.outline }
                Rectangle {
                    objectName: "laserDot"
                    visible: detector.dotVisible
                    width: 18; height: 18; radius: 9
                    color: Theme.beyond
                    x: area.width / 2 + detector.dot.x * area.width - width / 2
                    y: area.height / 2 + detector.dot.y * area.height - height / 2
                }
            }
            Column {
                anchors { top: area.bottom; topMargin: 6; horizontalCenter: parent.horizontalCenter }
                Text { color: Theme.text; font.pixelSize: Theme.fontBody; text: detector.title + "  Y " + detector.yText }
                Text { color: Theme.text; font.pixelSize: Theme.fontBody; text: "X " + detector.xText + "   " + detector.rText }
            }
        }
        Row {
            anchors.centerIn: parent
            spacing: 40
            layoutDirection: SensorHit !== null && SensorHit.deviceMOnRight ? Qt.RightToLeft : Qt.LeftToRight
            Detector {
                objectName: "deviceImageM"
                title: "M"
                dotVisible: SensorHit !== null && SensorHit.dotMVisible
                dot: SensorHit ? SensorHit.dotM : Qt.point(0, 0)
                yText: SensorHit ? SensorHit.myText : ""
                xText: SensorHit ? SensorHit.mxText : ""
                rText: SensorHit ? SensorHit.mrText : ""
            }
            Detector {
                objectName: "deviceImageS"
                title: "S"
                dotVisible: SensorHit !== null && SensorHit.dotSVisible
                dot: SensorHit ? SensorHit.dotS : Qt.point(0, 0)
                yText: SensorHit ? SensorHit.syText : ""
                xText: SensorHit ? SensorHit.sxText : ""
                rText: SensorHit ? SensorHit.srText : ""
            }
        }
    }
}
