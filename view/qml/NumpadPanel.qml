import QtQuick
import ShaftAlign.View

// The workflow's numeric keypad, beside the 3D view of the distance being
// entered. The backdrop of the target-value and tolerance views lies beneath their
// screens, in the window itself.
Item {
    id: root
    readonly property NumpadController numpad: ViewOverlay.numpad

    // What the entry asks for, over the keypad.
    Rectangle {
        visible: keypad.visible && caption.text !== ""
        anchors { left: keypad.left; right: keypad.right; bottom: keypad.top; bottomMargin: Theme.keyGap }
        height: caption.implicitHeight + Theme.spacing
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.outline
        Text {
            id: caption
            objectName: "numpadCaption"
            anchors { fill: parent; margins: Theme.spacing / 2 }
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            text: root.numpad ? root.numpad.caption : ""
            color: Theme.text
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
    }

    Keypad {
        id: keypad
        objectName: "NumpadPanel"
        visible: root.numpad !== null && root.numpad.numpadPanelActive
        anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter; verticalCenterOffset: 36 }
        displayText: root.numpad ? root.numpad.numpadText : ""
        confirmShown: root.numpad !== null && root.numpad.checkmarkButtonActive
        negativeCovered: root.numpad !== null && root.numpad.hideNegativeActive
        pointCovered: root.numpad !== null && root.numpad.hidePointActive
        pointKey: "point"
        onKey: (key) => root.numpad.NumpadButtonOnClick(key)
        onConfirm: root.numpad.NumpadConfirmOnClick()
    }
}
