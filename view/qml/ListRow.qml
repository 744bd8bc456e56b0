import QtQuick
import ShaftAlign.View
import QtQuick.Layouts

// One row of a check-box list: the text, a lock mark while locked, and the
// check box, which takes presses only while the row is selectable.
Rectangle {
    id: root
    property TamrikAbListRow row: null
    property string text
    implicitHeight: Theme.touch + 8
    color: area.pressed ? Theme.surfaceHigh : Theme.surfaceRaised
    radius: Theme.radius

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.spacing; rightMargin: Theme.spacing }
        spacing: Theme.spacing
        Text {
            Layout.fillWidth: true
            text: root.text
            color: Theme.text
            font.pixelSize: Theme.fontBody
            elide: Text.ElideRight
        }
        Icon {
            objectName: "LockImage"
            visible: root.row !== null && root.row.locked
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            name: "lock"
            color: Theme.textMuted
        }
        Rectangle {
            objectName: "CheckBox"
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            radius: 8
            color: "transparent"
            border.width: 3
            border.color: root.row !== null && root.row.isChecked ? Theme.accent : Theme.textMuted
            opacity: root.row !== null && root.row.selectable ? 1 : 0.35
            Icon {
                objectName: "checkMark"
                anchors.fill: parent
                anchors.margins: 6
                visible: root.row !== null && root.row.isChecked
                name: "check"
                color: Theme.accent
                lineWidth: 3
            }
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.row !== null && root.row.selectable
        onClicked: root.row.ToggleCheckmark()
    }
}
