import QtQuick
import ShaftAlign.View

// A touch-sized on/off row: a text and, at the right, a radio mark (one of a
// choice, `exclusive`) or a switch. The whole row takes the press.
Rectangle {
    id: root
    property string text
    property bool checked: false
    property bool exclusive: false
    signal toggled()

    implicitHeight: Theme.touch + 8
    implicitWidth: 480
    radius: Theme.radius
    color: area.pressed ? Theme.surfaceHigh : Theme.surfaceRaised
    opacity: enabled ? 1 : 0.4

    Text {
        anchors { left: parent.left; leftMargin: Theme.spacing + 4; verticalCenter: parent.verticalCenter }
        text: root.text
        color: Theme.text
        font.pixelSize: Theme.fontBody + 2
    }

    // Radio mark.
    Rectangle {
        visible: root.exclusive
        anchors { right: parent.right; rightMargin: Theme.spacing + 4; verticalCenter: parent.verticalCenter }
        width: 40
        height: 40
        radius: 20
        color: "transparent"
        border.width: 3
        border.color: root.checked ? Theme.accent : Theme.textMuted
        Rectangle {
            anchors.centerIn: parent
            width: 20
            height: 20
            radius: 10
            color: Theme.accent
            visible: root.checked
        }
    }
    // Switch.
    Rectangle {
        visible: !root.exclusive
        anchors { right: parent.right; rightMargin: Theme.spacing + 4; verticalCenter: parent.verticalCenter }
        width: 76
        height: 40
        radius: 20
        color: root.checked ? Theme.accent : Theme.surfaceHigh
        border.width: root.checked ? 0 : 2
        border.color: Theme.textMuted
        Rectangle {
            width: 30
            height: 30
            radius: 15
            y: 5
            x: root.checked ? parent.width - width - 5 : 5
            color: root.checked ? Theme.textOnAccent : Theme.text
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.toggled()
    }
}
