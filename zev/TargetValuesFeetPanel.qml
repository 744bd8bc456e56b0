import QtQuick
import ShaftAlign.View
import ShaftAlign.Zev

// The foot target values on TV_FEET: the vertical and horizontal value at each foot of
// the S and the M machine, and the two distances of the S machine's feet, in the normal
// or the flipped layout, and abort or confirm. TargetValuesFeetScreen decides what shows.
Item {
    id: root
    objectName: "TargetValuesFeetPanel"
    visible: TargetValuesFeetScreen.feet || TargetValuesFeetScreen.feetFlipped

    // One layout; the flipped one, for the screen seen from the other side, stands upright
    // with the feet along the shaft mirrored (the M machine's first) and its names carry
    // "Flipped".
    component Layout: Rectangle {
        id: layout
        property string suffix
        readonly property bool turned: suffix.length > 0
        width: column.implicitWidth + 2 * Theme.margin
        height: column.implicitHeight + 2 * Theme.margin
        radius: Theme.radius * 1.6
        color: "#e6232a32"
        Column {
            id: column
            anchors.centerIn: parent
            spacing: Theme.spacing
            // Along the shaft: the S machine's outer and inner foot, then the M machine's
            // front and rear foot.
            Grid {
                columns: 4
                spacing: Theme.spacing
                layoutDirection: layout.turned ? Qt.RightToLeft : Qt.LeftToRight
                TargetValueButton { objectName: "VerticalS2Label" + layout.suffix; caption: qsTr("S2 vertical"); text: TargetValuesFeetScreen.labels[3]; onClicked: TargetValuesFeetScreen.SetTargetValueVerticalS2() }
                TargetValueButton { objectName: "VerticalS1Label" + layout.suffix; caption: qsTr("S1 vertical"); text: TargetValuesFeetScreen.labels[2]; onClicked: TargetValuesFeetScreen.SetTargetValueVerticalS1() }
                TargetValueButton { objectName: "VerticalM1Label" + layout.suffix; caption: qsTr("M1 vertical"); text: TargetValuesFeetScreen.labels[0]; onClicked: TargetValuesFeetScreen.SetTargetValueVerticalM1() }
                TargetValueButton { objectName: "VerticalM2Label" + layout.suffix; caption: qsTr("M2 vertical"); text: TargetValuesFeetScreen.labels[1]; onClicked: TargetValuesFeetScreen.SetTargetValueVerticalM2() }
                TargetValueButton { objectName: "HorizontalS2Label" + layout.suffix; caption: qsTr("S2 horizontal"); text: TargetValuesFeetScreen.labels[7]; onClicked: TargetValuesFeetScreen.SetTargetValueHorizontalS2() }
                TargetValueButton { objectName: "HorizontalS1Label" + layout.suffix; caption: qsTr("S1 horizontal"); text: TargetValuesFeetScreen.labels[6]; onClicked: TargetValuesFeetScreen.SetTargetValueHorizontalS1() }
                TargetValueButton { objectName: "HorizontalM1Label" + layout.suffix; caption: qsTr("M1 horizontal"); text: TargetValuesFeetScreen.labels[4]; onClicked: TargetValuesFeetScreen.SetTargetValueHorizontalM1() }
                TargetValueButton { objectName: "HorizontalM2Label" + layout.suffix; caption: qsTr("M2 horizontal"); text: TargetValuesFeetScreen.labels[5]; onClicked: TargetValuesFeetScreen.SetTargetValueHorizontalM2() }
            }
            Row {
                spacing: Theme.spacing
                layoutDirection: layout.turned ? Qt.RightToLeft : Qt.LeftToRight
                TargetValueIndicator {
                    objectName: "VerticalIndication" + layout.suffix
                    feet: true
                    caption: qsTr("M vertical")
                    turned: layout.turned
                    indication: TargetValuesFeetScreen.indicationAt(layout.turned ? 2 : 0)
                }
                TargetValueIndicator {
                    objectName: "HorizontalIndication" + layout.suffix
                    feet: true
                    caption: qsTr("M horizontal")
                    turned: layout.turned
                    indication: TargetValuesFeetScreen.indicationAt(layout.turned ? 3 : 1)
                }
                TargetValueButton { objectName: "Fs2FsTextBox" + layout.suffix; caption: qsTr("FS2 - FS"); text: TargetValuesFeetScreen.fs2FsText; onClicked: TargetValuesFeetScreen.DistanceButtonOnClick("FS2_FS") }
                TargetValueButton { objectName: "Fs2FTextBox" + layout.suffix; caption: qsTr("FS2 - F"); text: TargetValuesFeetScreen.fs2FText; onClicked: TargetValuesFeetScreen.DistanceButtonOnClick("FS2_F") }
            }
        }
    }

    Layout {
        objectName: "Feet"
        visible: TargetValuesFeetScreen.feet
        anchors.centerIn: parent
    }
    Layout {
        objectName: "FeetFlipped"
        suffix: "Flipped"
        visible: TargetValuesFeetScreen.feetFlipped
        anchors.centerIn: parent
    }

    Row {
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin * 2 }
        spacing: Theme.spacing
        AppButton {
            objectName: "FeetAbortButton"
            visible: TargetValuesFeetScreen.abortButton
            text: qsTr("Abort")
            iconName: "close"
            onClicked: TargetValuesFeetScreen.OnAbortButtonPressed()
        }
        AppButton {
            objectName: "FeetConfirmButton"
            visible: TargetValuesFeetScreen.confirmButton
            text: qsTr("Confirm")
            iconName: "check"
            accent: true
            onClicked: TargetValuesFeetScreen.OnConfirmButtonPressed()
        }
    }
}
