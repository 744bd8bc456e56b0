import QtQuick
import ShaftAlign.View

// The start and review views' mark that the soft-foot check is done.
Item {
    id: root
    anchors.fill: parent

    Rectangle {
        objectName: "SoftFootDone"
        visible: SoftFootDone.shown
        anchors { right: parent.right; rightMargin: Theme.margin; top: parent.top; topMargin: 96 }
        width: badge.implicitWidth + 2 * Theme.spacing
        height: Theme.touchMin
        radius: height / 2
        color: Theme.within
        Row {
            id: badge
            anchors.centerIn: parent
            spacing: 8
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "\u2714"
                color: Theme.textOnAccent
                font.pixelSize: Theme.fontBody
            }
            Text {
                objectName: "SoftFootDoneLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Soft foot checked")
                color: Theme.textOnAccent
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
        }
    }
}
