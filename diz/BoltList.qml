pragma ComponentBehavior: Bound
import QtQuick
import ShaftAlign.View
import ShaftAlign.Diz

// A scrolling list of the flange's bolts: a row per bolt with its number ("LabelNumber")
// and value ("LabelValue"), the counter of rows ("BoltCounter"), and the indicators that
// show while the list can scroll up or down. The list decides its size.
Column {
    id: root
    property BoltScrollableListController list
    spacing: 6
    width: 280

    Text {
        objectName: "BoltCounter"
        text: root.list ? root.list.counter : ""
        color: Theme.textMuted
        font.pixelSize: Theme.fontSmall
    }
    Text {
        objectName: "ScrollUpIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.list !== null && root.list.scrollUpIndicator
        text: "\u25B2"
        color: Theme.accent
        font.pixelSize: Theme.fontBody
    }
    ListView {
        id: view
        objectName: "BoltScrollViewport"
        width: root.width
        height: root.list ? root.list.viewportHeight : 0
        clip: true
        model: root.list
        boundsBehavior: Flickable.StopAtBounds
        onContentYChanged: root.list.UpdateScrollButtons(contentY)
        delegate: Rectangle {
            id: row
            required property int index
            required property string number
            required property string value
            objectName: number
            width: view.width
            height: root.list.rowHeight
            color: index % 2 ? Theme.surface : Theme.surfaceRaised
            Text {
                objectName: "LabelNumber"
                anchors { left: parent.left; leftMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
                text: row.number
                color: Theme.textMuted
                font.pixelSize: Theme.fontBody
            }
            Text {
                objectName: "LabelValue"
                anchors { right: parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
                text: row.value
                color: Theme.text
                font.pixelSize: Theme.fontTitle
                font.family: Theme.numeralFamily
            }
        }
    }
    Text {
        objectName: "ScrollDownIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.list !== null && root.list.scrollDownIndicator
        text: "\u25BC"
        color: Theme.accent
        font.pixelSize: Theme.fontBody
    }
}
