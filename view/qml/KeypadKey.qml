import QtQuick
import ShaftAlign.View

// One key of a keypad: large, with a clear pressed state. Either a text or an icon.
Rectangle {
    id: root
    property string label
    property string iconName
    property color fill: Theme.surfaceHigh
    property color ink: Theme.text
    property real iconScale: 0.42
    signal pressed()

    width: Theme.keySize
    height: Theme.keySize
    radius: Theme.radius
    color: area.pressed ? Qt.lighter(fill, 1.35) : fill
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.06)

    Text {
        anchors.centerIn: parent
        visible: root.iconName === ""
        text: root.label
        color: root.ink
        font.pixelSize: Theme.fontKey
        font.family: Theme.numeralFamily
        font.bold: true
    }
    Icon {
        anchors.centerIn: parent
        visible: root.iconName !== ""
        width: Theme.keySize * root.iconScale
        height: width
        name: root.iconName
        color: root.ink
        lineWidth: 2.2
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.pressed()
    }
}
