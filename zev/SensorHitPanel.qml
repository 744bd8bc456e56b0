import QtQuick
import ShaftAlign.View
import ShaftAlign.Zev

// The detector-hit panel: both detectors with the laser dot, opened from the
// screens that offer it and closed by its own button.
Item {
    Rectangle {
        objectName: "SensorHitDisplay"
        visible: SensorHit !== null && SensorHit.enabled
        // Top left, below the review's job symbols: clear of every screen's buttons and
        // of the live value boxes, since it stays open from screen to screen.
        anchors { left: parent.left; leftMargin: Theme.margin; top: parent.top; topMargin: 150 }
        width: 560
        height: 390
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
            property string yName
            property string xName
            property string rName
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
                Row {
                    spacing: 8
                    Text { color: Theme.text; font.pixelSize: Theme.fontBody; font.bold: true; text: detector.title }
                    Text { color: Theme.textMuted; font.pixelSize: Theme.fontBody; text: "Y" }
                    Text { objectName: detector.yName; color: Theme.text; font.pixelSize: Theme.fontBody; text: detector.yText }
                }
                Row {
                    spacing: 8
                    Text { color: Theme.textMuted; font.pixelSize: Theme.fontBody; text: "X" }
                    Text { objectName: detector.xName; color: Theme.text; font.pixelSize: Theme.fontBody; text: detector.xText }
                    Text { objectName: detector.rName; color: Theme.text; font.pixelSize: Theme.fontBody; text: detector.rText }
                }
            }
        }
        AppButton {
            objectName: "CloseSensorHitDisplayButton"
            anchors { right: parent.right; top: parent.top; margins: 8 }
            implicitWidth: Theme.touchMin
            implicitHeight: Theme.touchMin
            iconName: "close"
            onClicked: SensorHit.OnCloseButtonPress()
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
            spacing: 40
            layoutDirection: SensorHit !== null && SensorHit.deviceMOnRight ? Qt.RightToLeft : Qt.LeftToRight
            Detector {
                objectName: "deviceImageM"
                title: "M"
                yName: "myText"; xName: "mxText"; rName: "mrText"
                dotVisible: SensorHit !== null && SensorHit.dotMVisible
                dot: SensorHit ? SensorHit.dotM : Qt.point(0, 0)
                yText: SensorHit ? SensorHit.myText : ""
                xText: SensorHit ? SensorHit.mxText : ""
                rText: SensorHit ? SensorHit.mrText : ""
            }
            Detector {
                objectName: "deviceImageS"
                title: "S"
                yName: "syText"; xName: "sxText"; rName: "srText"
                dotVisible: SensorHit !== null && SensorHit.dotSVisible
                dot: SensorHit ? SensorHit.dotS : Qt.point(0, 0)
                yText: SensorHit ? SensorHit.syText : ""
                xText: SensorHit ? SensorHit.sxText : ""
                rText: SensorHit ? SensorHit.srText : ""
            }
        }
    }
}
