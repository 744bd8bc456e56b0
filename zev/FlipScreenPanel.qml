import QtQuick
import QtQuick.Controls
import ShaftAlign.View
import ShaftAlign.Zev

// The flip-screen button of the start, review, live and configuration screens, and the
// automatic connection's busy sign in its place. FlipScreen decides what shows.
Item {
    id: root

    AppButton {
        objectName: "FlipScreenButton"
        visible: FlipScreen.flipScreenButton
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        text: qsTr("Flip")
        onClicked: FlipScreen.OnFlipScreenButtonPressed()
    }

    Row {
        objectName: "AutoConnectSpinner"
        visible: FlipScreen.autoConnectSpinner
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        spacing: Theme.spacing
        // A still sign: the search may go on for as long as the app stands idle, and an
        // animated one would draw every frame meanwhile.
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: "\u25CC"
            color: Theme.accent
            font.pixelSize: Theme.fontBody * 1.5
        }
        Label {
            objectName: "AutoConnectText"
            anchors.verticalCenter: parent.verticalCenter
            text: FlipScreen.autoConnectText
            font.pixelSize: Theme.fontBody
        }
    }
}
