import QtQuick
import ShaftAlign.View
import QtQuick.Layouts

// One unit of the drawer's device list: battery icon, check box, model code, serial and
// role. Named after the unit's advertised name; a tap goes to the drawer while the
// check box can be pressed.
Rectangle {
    id: root
    required property BTDeviceListItem row
    objectName: row ? row.customString : ""
    implicitHeight: 54
    radius: Theme.radius
    color: area.pressed ? Theme.surfaceHigh : (row && row.isChecked ? "#26465a" : Theme.surfaceRaised)

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.spacing; rightMargin: Theme.spacing }
        spacing: Theme.spacing
        Rectangle {
            objectName: "CheckBoxButton"
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 8
            color: "transparent"
            border.width: 3
            border.color: root.row && root.row.isChecked ? Theme.accent : Theme.textMuted
            opacity: root.row && root.row.selectable ? 1 : 0.35
            Icon {
                objectName: "checkMark"
                anchors.fill: parent
                anchors.margins: 5
                visible: root.row !== null && root.row.isChecked
                name: "check"
                color: Theme.accent
                lineWidth: 3
            }
        }
        Text {
            objectName: "DeviceNamePrefix"
            Layout.preferredWidth: 110
            text: root.row ? root.row.deviceNamePrefix : ""
            color: Theme.text
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
        Text {
            objectName: "DeviceNameSerial"
            Layout.fillWidth: true
            text: root.row ? root.row.deviceNameSerial : ""
            color: Theme.text
            font.pixelSize: Theme.fontBody
            font.family: Theme.numeralFamily
        }
        Icon {
            objectName: "LockImage"
            visible: root.row !== null && (root.row.locked || !root.row.selectable)
            Layout.preferredWidth: 30
            Layout.preferredHeight: 30
            name: "lock"
            color: Theme.textMuted
        }
        Text {
            objectName: "DeviceType"
            Layout.preferredWidth: 40
            visible: root.row !== null && root.row.deviceTypeVisible
            text: root.row ? root.row.deviceType : ""
            color: Theme.accent
            font.pixelSize: Theme.fontBody
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        Image {
            objectName: "BatteryImage"
            visible: root.row !== null && root.row.batteryVisible && source != ""
            source: root.row ? root.row.batteryImage : ""
            sourceSize.width: 72
            sourceSize.height: 36
            Layout.preferredWidth: 72
            Layout.preferredHeight: 36
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.row !== null && root.row.selectable
        onClicked: Settings.ListItemOnClick(root.row.customString)
    }
}
