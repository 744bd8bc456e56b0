import QtQuick
import ShaftAlign.View
import ShaftAlign.Zev

// The shims of a movable machine on three to five foot pairs: one shim box per pair with
// its add or remove arrow, and the pair's thickness above it, in the group of the pair
// count; the turned screen shows the last pair first. MultipleFeetShims decides what shows.
Item {
    id: root
    objectName: "MultiFeetResult"
    visible: has(MultipleFeetShims.shown, "MultiFeetResult")

    // Whether the map of shown objects names this one.
    function has(shown, name) { return shown[name] === true }

    // One of a box's six arrows, shown while the box's arrow is this one.
    component Arrow: Text {
        property string shown
        anchors.centerIn: parent
        visible: shown === objectName
        color: Theme.accent
    }
    component ShimBox: Rectangle {
        id: box
        property string arrow
        width: 220
        height: 150
        radius: Theme.radius
        color: "#cc232a32"
        border.color: Theme.outline
        border.width: 2
        Arrow { objectName: "Add"; shown: box.arrow; text: "\u25B2  " + qsTr("add"); font.pixelSize: 44 }
        Arrow { objectName: "AddMedium"; shown: box.arrow; text: "\u25B2  " + qsTr("add"); font.pixelSize: 34 }
        Arrow { objectName: "AddSmall"; shown: box.arrow; text: "\u25B2  " + qsTr("add"); font.pixelSize: 24 }
        Arrow { objectName: "Remove"; shown: box.arrow; text: "\u25BC  " + qsTr("remove"); font.pixelSize: 44 }
        Arrow { objectName: "RemoveMedium"; shown: box.arrow; text: "\u25BC  " + qsTr("remove"); font.pixelSize: 34 }
        Arrow { objectName: "RemoveSmall"; shown: box.arrow; text: "\u25BC  " + qsTr("remove"); font.pixelSize: 24 }
    }
    // One list of boxes, front pair first; the turned one stands right to left.
    component ObjectList: Row {
        id: list
        property bool active
        visible: active
        spacing: 40
        Repeater {
            model: list.active ? MultipleFeetShims.boxes : null
            ShimBox {
                required property int index
                required property string arrowName
                objectName: "Box" + index
                arrow: arrowName
            }
        }
    }
    // A group: the labels over the boxes of the normal and of the turned screen.
    component ShimsGroup: Column {
        id: group
        property string prefix
        readonly property bool active: MultipleFeetShims.group === objectName
        visible: active
        spacing: 16
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 140 }
        Item {
            objectName: group.prefix + "FeetLabelHolder"
            visible: MultipleFeetShims.shown[objectName] === true
            width: labels.width
            height: labels.height
            Row {
                id: labels
                objectName: group.prefix + "FeetLabels"
                spacing: 40
                Repeater {
                    model: group.active ? MultipleFeetShims.labels : null
                    Item {
                        required property int index
                        required property string text
                        width: 220
                        height: value.height
                        Text {
                            id: value
                            objectName: "Label" + parent.index
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: parent.text
                            color: Theme.text
                            font.pixelSize: Theme.fontTitle + 8
                            font.family: Theme.numeralFamily
                        }
                        Text {
                            anchors { left: value.right; leftMargin: 6; baseline: value.baseline }
                            text: ShimsScreen.unit
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontSmall
                        }
                    }
                }
            }
        }
        ObjectList {
            objectName: group.prefix + "FeetObjectList"
            active: group.active && !MultipleFeetShims.flipped
        }
        ObjectList {
            objectName: group.prefix + "FeetFlippedObjectList"
            active: group.active && MultipleFeetShims.flipped
            layoutDirection: Qt.RightToLeft
        }
    }

    ShimsGroup { objectName: "SixFeetShimsGroup"; prefix: "Six" }
    ShimsGroup { objectName: "EightFeetShimsGroup"; prefix: "Eight" }
    ShimsGroup { objectName: "TenFeetShimsGroup"; prefix: "Ten" }

    AppButton {
        objectName: "MultiFeetBackButton"
        anchors { left: parent.left; leftMargin: Theme.margin; bottom: parent.bottom; bottomMargin: Theme.margin }
        text: qsTr("Two foot pairs")
        onClicked: MultipleFeetShims.ReturnFromMultiFeet()
    }
}
