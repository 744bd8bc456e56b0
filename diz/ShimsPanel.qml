import QtQuick
import ShaftAlign.View
import ShaftAlign.Diz

// The shims of a flange (view SHIMS): the shim at every bolt, a check mark while the
// flange's angles are within tolerance, and the way on to live alignment or back to
// measuring; the close-up of the flange stands in the 3D view. ShimsScreen decides
// what shows.
Item {
    id: root
    objectName: "ShimsPanel"
    visible: ShimsScreen.shimsPanel

    Rectangle {
        anchors.fill: shims
        anchors.margins: -Theme.margin
        radius: Theme.radius
        color: "#cc232a32"
    }
    Column {
        id: shims
        anchors { right: parent.right; rightMargin: Theme.margin * 2; top: parent.top; topMargin: 120 }
        spacing: Theme.spacing
        Row {
            spacing: Theme.spacing
            Text {
                text: qsTr("Shims per bolt")
                color: Theme.text
                font.pixelSize: Theme.fontBody
            }
            Text {
                objectName: "CheckMark"
                visible: ShimsScreen.checkMark
                text: "\u2714"
                color: Theme.within
                font.pixelSize: 40
            }
        }
        BoltList {
            objectName: "BoltScrollView"
            visible: ShimsScreen.boltList.shown
            list: ShimsScreen.boltList
        }
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        spacing: Theme.spacing
        AppButton {
            objectName: "RemeasureButton"
            text: qsTr("Remeasure")
            onClicked: ShimsScreen.RemeasureButtonOnClick()
        }
        AppButton {
            objectName: "AlignmentButton"
            guidedState: ShimsScreen.alignmentButton
            text: qsTr("Live alignment")
        }
    }
}
