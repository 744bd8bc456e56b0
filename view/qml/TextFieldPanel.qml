import QtQuick
import ShaftAlign.View
import QtQuick.Controls

// The app's own text field where the device has no on-screen keyboard: the
// naming flows get their answer from it (done, cancelled, or focus lost).
Rectangle {
    id: root
    property InAppTextKeyboard keyboard: ViewOverlay.textField
    objectName: "InAppTextField"
    visible: keyboard !== null && keyboard.open
    anchors.fill: parent
    color: Theme.dimmer

    MouseArea { anchors.fill: parent }

    Rectangle {
        anchors.centerIn: parent
        width: 860
        height: column.implicitHeight + 2 * Theme.margin
        radius: Theme.radius * 1.6
        color: Theme.surface
        border.color: Theme.outline
        Column {
            id: column
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.spacing
            TextField {
                id: field
                objectName: "InAppTextInput"
                width: parent.width
                height: Theme.touch + 8
                font.pixelSize: Theme.fontTitle
                text: root.keyboard ? root.keyboard.text : ""
                onTextEdited: root.keyboard.text = text
                onAccepted: root.keyboard.Done()
                Keys.onEscapePressed: root.keyboard.Cancel()
                onActiveFocusChanged: if (!activeFocus && root.visible) root.keyboard.FocusLost()
            }
            Row {
                anchors.right: parent.right
                spacing: Theme.spacing
                AppButton {
                    objectName: "InAppTextCancel"
                    text: qsTr("Cancel")
                    onClicked: root.keyboard.Cancel()
                }
                AppButton {
                    objectName: "InAppTextDone"
                    text: qsTr("Done")
                    iconName: "check"
                    accent: true
                    onClicked: root.keyboard.Done()
                }
            }
        }
    }
    function takeFocus() {
        field.forceActiveFocus()
        field.selectAll()
    }
    onVisibleChanged: if (visible) takeFocus()
    // Made only when it first opens, so it starts out visible.
    Component.onCompleted: if (visible) takeFocus()
}
