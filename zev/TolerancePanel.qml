import QtQuick
import QtQuick.Controls
import ShaftAlign.View
import ShaftAlign.Zev

// The tolerance table on TOLERANCE: one row per tolerance with its check mark; in edit
// mode the user rows' cells open the in-app keyboard and show their delete buttons.
// ToleranceScreen decides what shows.
Item {
    id: root
    objectName: "TolerancePanel"
    visible: ToleranceScreen.tolerancePanel
    // The rows stand 85 apart: the list is positioned in rows.
    readonly property real cellWidth: (card.width - 2 * Theme.margin - 160) / 3

    // One cell: its text, pressable while its row is being edited.
    component Cell: Rectangle {
        id: cell
        property alias text: label.text
        property bool editable: false
        signal pressed()
        height: 73
        radius: Theme.radius
        color: editable ? Theme.surfaceHigh : "transparent"
        border.width: editable ? 2 : 0
        border.color: Theme.outline
        Label {
            id: label
            anchors.centerIn: parent
            color: Theme.text
            font.pixelSize: Theme.fontBody
            font.family: Theme.numeralFamily
        }
        MouseArea {
            anchors.fill: parent
            enabled: cell.editable
            onClicked: cell.pressed()
        }
    }

    Rectangle {
        id: card
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 110; bottom: parent.bottom; bottomMargin: 40 }
        width: Math.min(parent.width - 2 * Theme.margin, 1100)
        radius: Theme.radius * 1.6
        color: "#e6232a32"

        Row {
            id: head
            anchors { left: parent.left; top: parent.top; margins: Theme.margin }
            Label {
                width: root.cellWidth
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("rpm")
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
            }
            Label {
                objectName: ToleranceScreen.angleMmIcon ? "AngleMmIcon" : "AngleInchIcon"
                width: root.cellWidth
                horizontalAlignment: Text.AlignHCenter
                text: ToleranceScreen.angleHead
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
            }
            Label {
                objectName: ToleranceScreen.offsetMmIcon ? "OffsetMmIcon" : "OffsetInchIcon"
                visible: ToleranceScreen.offsetMmIcon || ToleranceScreen.offsetInchIcon
                width: root.cellWidth
                horizontalAlignment: Text.AlignHCenter
                text: ToleranceScreen.offsetMmIcon ? qsTr("mm") : qsTr("mils")
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
            }
        }

        Flickable {
            id: list
            objectName: "ToleranceList"
            anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: buttons.top; margins: Theme.margin }
            clip: true
            contentHeight: column.height
            function snap() {
                contentY = Math.max(0, Math.min(ToleranceScreen.listPosition, contentHeight - height))
            }
            Connections {
                target: ToleranceScreen
                function onListPositionChanged() { list.snap() }
            }
            onHeightChanged: snap()

            Column {
                id: column
                width: list.width
                Repeater {
                    model: ToleranceScreen.rows
                    delegate: Rectangle {
                        id: row
                        required property var modelData
                        readonly property bool editing: ToleranceScreen.editingEnabled && modelData.editable
                        objectName: "ToleranceRow" + modelData.level
                        // The row as the walk reads it.
                        property string text: [modelData.name, modelData.angle, modelData.offset].filter(t => t.length > 0).join(" | ")
                        readonly property real cellWidth: (width - 160) / 3
                        width: parent ? parent.width : 0
                        height: 85
                        color: modelData.on ? "#334fc3f7" : "transparent"
                        radius: Theme.radius
                        MouseArea {
                            anchors.fill: parent
                            enabled: !ToleranceScreen.editingEnabled
                            onClicked: ToleranceScreen.ToleranceSelected(row.modelData.level)
                        }
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            Cell {
                                objectName: "RpmButton" + row.modelData.level
                                width: row.cellWidth
                                text: row.modelData.name
                                editable: row.editing
                                onPressed: ToleranceScreen.RpmInputOnClick(row.modelData.level)
                            }
                            Cell {
                                objectName: "AngleButton" + row.modelData.level
                                width: row.cellWidth
                                text: row.modelData.angle
                                editable: row.editing
                                onPressed: ToleranceScreen.AngleInputOnClick(row.modelData.level)
                            }
                            Cell {
                                objectName: "OffsetButton" + row.modelData.level
                                width: row.cellWidth
                                text: row.modelData.offset
                                editable: row.editing
                                onPressed: ToleranceScreen.OffsetInputOnClick(row.modelData.level)
                            }
                            Icon {
                                objectName: (ToleranceScreen.editingEnabled ? "DisabledCheckMark" : "EnabledCheckMark") + row.modelData.level
                                visible: row.modelData.on
                                anchors.verticalCenter: parent.verticalCenter
                                width: 56
                                height: 56
                                name: "check"
                                color: ToleranceScreen.editingEnabled ? Theme.textMuted : Theme.accent
                                lineWidth: 3
                            }
                        }
                        AppButton {
                            objectName: "DeleteButton" + row.modelData.level
                            visible: row.editing
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            implicitWidth: Theme.touch
                            iconName: "close"
                            onClicked: ToleranceScreen.DeleteToleranceButtonOnClick(row.modelData.level)
                        }
                    }
                }
            }
        }

        Row {
            id: buttons
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            spacing: Theme.spacing
            AppButton {
                objectName: "EditButton"
                visible: !ToleranceScreen.editingEnabled
                text: qsTr("Edit")
                onClicked: ToleranceScreen.EditButtonOnClick()
            }
            AppButton {
                objectName: "ConfirmButton"
                text: ToleranceScreen.editingEnabled ? qsTr("Done") : qsTr("Confirm")
                iconName: "check"
                accent: true
                onClicked: ToleranceScreen.ConfirmButtonOnClick()
            }
        }
    }
}
