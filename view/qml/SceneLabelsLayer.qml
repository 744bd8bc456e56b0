import QtQuick
import ShaftAlign.View

// The dimension labels standing on the 3D view, each centred on the point SceneLabels
// projects for it. The label of the value being entered is marked: filled with the
// accent, outlined and larger. Each label is NAMELabel, its value NAME, its mark Marked.
Item {
    id: root

    Repeater {
        model: SceneLabels
        delegate: Item {
            id: tag
            required property string name
            required property string caption
            required property string value
            required property point at
            required property bool shown
            required property bool marked
            required property real textScale

            objectName: tag.name + "Label"
            visible: tag.shown
            // The point is projected in the window's pixels.
            x: Math.round(tag.at.x / Theme.scale - width / 2)
            y: Math.round(tag.at.y / Theme.scale - height / 2)
            width: column.implicitWidth + Theme.spacing
            height: column.implicitHeight + Theme.spacing / 2
            scale: tag.marked ? 1.2 : 1.0

            Rectangle {
                anchors.fill: parent
                visible: !tag.marked
                radius: Theme.radius
                color: "#e611151a"
                border.color: Theme.outline
            }
            Rectangle {
                objectName: "Marked"
                anchors.fill: parent
                visible: tag.marked
                radius: Theme.radius
                color: Theme.accent
                border.color: Theme.text
                border.width: 3
            }
            Column {
                id: column
                anchors.centerIn: parent
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: tag.caption !== ""
                    text: tag.caption
                    color: tag.marked ? Theme.textOnAccent : Theme.textMuted
                    font.pixelSize: Theme.fontSmall
                }
                Text {
                    objectName: tag.name
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: tag.value
                    color: tag.marked ? Theme.textOnAccent : Theme.text
                    font.pixelSize: Math.round(Theme.fontTitle * tag.textScale)
                    font.family: Theme.numeralFamily
                    font.bold: true
                }
            }
        }
    }
}
