import QtQuick
import ShaftAlign.View
import ShaftAlign.Zev

// A foot's name and padlock on the feet-lock views: the locked padlock on a locked foot,
// the open one on a foot that may still be locked; a press toggles the lock.
Rectangle {
    id: root
    property FootBox values
    signal toggled()

    width: 180
    height: 88
    radius: Theme.radius
    color: "#e6232a32"
    border.color: root.values.locked ? Theme.accent : Theme.outline
    border.width: root.values.locked ? 3 : 1

    Text {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
        text: root.values.footName
        color: Theme.textMuted
        font.pixelSize: Theme.fontSmall
        font.bold: true
    }
    KeypadKey {
        objectName: "Locked" + root.values.footName
        visible: root.values.locked
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
        width: 120
        height: Theme.touchMin
        iconName: "lock"
        iconScale: 0.33
        fill: Theme.accent
        ink: Theme.textOnAccent
        onPressed: root.toggled()
    }
    KeypadKey {
        objectName: "Unlocked" + root.values.footName
        visible: root.values.unlocked
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
        width: 120
        height: Theme.touchMin
        iconName: "unlock"
        iconScale: 0.33
        fill: Theme.surfaceHigh
        onPressed: root.toggled()
    }
}
