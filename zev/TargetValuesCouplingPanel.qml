import QtQuick
import ShaftAlign.View
import ShaftAlign.Zev

// The coupling target values on TV_COUPLING: the vertical and horizontal angle and
// offset, each opening its entry, in the normal or the flipped layout, and abort or
// confirm. TargetValuesCouplingScreen decides what shows.
Item {
    id: root
    objectName: "TargetValuesCouplingPanel"
    visible: TargetValuesCouplingScreen.canvas

    // One layout; the flipped one, for the screen seen from the other side, stands upright
    // with its columns mirrored and its names carry "Flipped".
    component Layout: Rectangle {
        id: layout
        property string suffix
        readonly property bool turned: suffix.length > 0
        readonly property list<targetValueCouplingButton> buttons: TargetValuesCouplingScreen.buttons
        width: grid.implicitWidth + 2 * Theme.margin
        height: grid.implicitHeight + 2 * Theme.margin
        radius: Theme.radius * 1.6
        color: "#e6232a32"
        Grid {
            id: grid
            anchors.centerIn: parent
            columns: 3
            spacing: Theme.spacing
            layoutDirection: layout.turned ? Qt.RightToLeft : Qt.LeftToRight
            TargetValueButton {
                objectName: "TOVA" + layout.suffix
                caption: qsTr("Vertical angle")
                signed: true
                text: layout.buttons[0].value
                negative: layout.buttons[0].negative
                perDist: layout.buttons[0].perDist
                onClicked: TargetValuesCouplingScreen.SetTOVA()
            }
            TargetValueButton {
                objectName: "TOVO" + layout.suffix
                caption: qsTr("Vertical offset")
                signed: true
                text: layout.buttons[1].value
                negative: layout.buttons[1].negative
                onClicked: TargetValuesCouplingScreen.SetTOVO()
            }
            TargetValueIndicator {
                objectName: "VerticalIndication" + layout.suffix
                caption: qsTr("Vertical")
                turned: layout.turned
                indication: TargetValuesCouplingScreen.indicationAt(layout.turned ? 2 : 0)
            }
            TargetValueButton {
                objectName: "TOHA" + layout.suffix
                caption: qsTr("Horizontal angle")
                signed: true
                text: layout.buttons[2].value
                negative: layout.buttons[2].negative
                perDist: layout.buttons[2].perDist
                onClicked: TargetValuesCouplingScreen.SetTOHA()
            }
            TargetValueButton {
                objectName: "TOHO" + layout.suffix
                caption: qsTr("Horizontal offset")
                signed: true
                text: layout.buttons[3].value
                negative: layout.buttons[3].negative
                onClicked: TargetValuesCouplingScreen.SetTOHO()
            }
            TargetValueIndicator {
                objectName: "HorizontalIndication" + layout.suffix
                caption: qsTr("Horizontal")
                turned: layout.turned
                indication: TargetValuesCouplingScreen.indicationAt(layout.turned ? 3 : 1)
            }
        }
    }

    Layout {
        objectName: "targetValuesCoupling"
        visible: TargetValuesCouplingScreen.targetValuesCoupling
        anchors.centerIn: parent
    }
    Layout {
        objectName: "targetValuesCouplingFlipped"
        suffix: "Flipped"
        visible: TargetValuesCouplingScreen.targetValuesCouplingFlipped
        anchors.centerIn: parent
    }

    Row {
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin * 2 }
        spacing: Theme.spacing
        AppButton {
            objectName: "CouplingAbortButton"
            visible: TargetValuesCouplingScreen.abortButton
            text: qsTr("Abort")
            iconName: "close"
            onClicked: TargetValuesCouplingScreen.OnAbortButtonPressed()
        }
        AppButton {
            objectName: "CouplingConfirmButton"
            visible: TargetValuesCouplingScreen.confirmButton
            text: qsTr("Confirm")
            iconName: "check"
            accent: true
            onClicked: TargetValuesCouplingScreen.OnConfirmButtonPressed()
        }
    }
}
