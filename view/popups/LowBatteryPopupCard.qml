import QtQuick
import ShaftAlign.View
import QtQuick.Layouts

// The battery warning with both units' levels.
PopupCard {
    id: battery
    objectName: "LowBatteryPopup"
    // The popup this card shows, set as the card is made.
    property LowBatteryPopup p: null
    popup: p
    title: qsTr("Battery low")
    message: qsTr("Charge the measuring units soon.")
    iconName: "warning"
    iconColor: Theme.caution
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.margin * 2
        Repeater {
            model: [[qsTr("M unit"), "popupMBattery", battery.p.mBatteryImage],
                    [qsTr("S unit"), "popupSBattery", battery.p.sBatteryImage]]
            RowLayout {
                id: unit
                required property var modelData
                spacing: Theme.spacing
                Text {
                    text: unit.modelData[0]
                    color: Theme.text
                    font.pixelSize: Theme.fontBody + 2
                    font.bold: true
                }
                Image {
                    objectName: unit.modelData[1]
                    source: unit.modelData[2]
                    sourceSize.width: 96
                    sourceSize.height: 48
                    Layout.preferredWidth: 96
                    Layout.preferredHeight: 48
                }
            }
        }
    }
    buttons: [
        AppButton {
            objectName: "Dismiss"
            text: qsTr("OK")
            accent: true
            onClicked: battery.p.Dismiss()
        }
    ]
}
