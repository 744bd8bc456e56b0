import QtQuick
import ShaftAlign.View
import ShaftAlign.Diz

// Live alignment of a flange (view ALIGNMENT): the live angle and offset boxes coloured by
// the tolerance, a check mark while both are within, the rendered picture of the machine
// and the re-measure button. AlignmentScreen decides what shows.
Item {
    id: root
    objectName: "AlignmentPanel"
    visible: AlignmentScreen.alignmentPanel

    component ErrorBox: ToleranceBox {
        values: objectName ? AlignmentScreen.box(objectName) : null
    }

    Rectangle {
        objectName: "Background"
        anchors.fill: live
        anchors.margins: -Theme.margin
        radius: Theme.radius
        color: "#cc232a32"
    }
    Column {
        id: live
        anchors { left: parent.left; leftMargin: Theme.margin * 2; top: parent.top; topMargin: 120 }
        spacing: Theme.spacing
        Item {
            objectName: "EngineImage"
            visible: AlignmentScreen.engineImage
            width: 320
            height: 240
            Image {
                anchors.fill: parent
                fillMode: Image.PreserveAspectCrop
                cache: false
                source: AlignmentScreen.pictureRevision > 0
                        ? "image://rig/FrontCamera?" + AlignmentScreen.pictureRevision : ""
            }
        }
        Row {
            spacing: Theme.spacing
            ErrorBox { objectName: "AngleErrorBox"; title: qsTr("Angle") }
            ErrorBox { objectName: "OffsetErrorBox"; title: qsTr("Offset") }
            Text {
                objectName: "Checkmark"
                anchors.verticalCenter: parent.verticalCenter
                visible: AlignmentScreen.checkmark
                text: "\u2714"
                color: Theme.within
                font.pixelSize: 56
            }
        }
    }

    AppButton {
        objectName: "RemeasureButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        guidedState: AlignmentScreen.remeasureButton
        text: qsTr("Remeasure")
    }
}
