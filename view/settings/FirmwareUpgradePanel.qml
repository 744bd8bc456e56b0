import QtQuick
import ShaftAlign.View
import QtQuick.Layouts

// The firmware upgrade over the settings drawer: the unit, the status with the progress
// and done marks, the transfer rate and time-outs, why a transfer stalled, and the
// buttons. Touches stay on it while it shows.
Item {
    id: root
    visible: FirmwareUpgradeView.panelVisible

    Rectangle {
        anchors.fill: parent
        color: Theme.dimmer
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        objectName: "GUIpanel"
        anchors.centerIn: parent
        width: 760
        height: layout.implicitHeight + 2 * Theme.margin
        radius: Theme.radius * 1.6
        color: Theme.surface
        border.color: Theme.outline
        border.width: 1

        ColumnLayout {
            id: layout
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: Theme.spacing

            Text {
                text: qsTr("Firmware upgrade")
                color: Theme.textMuted
                font.pixelSize: Theme.fontBody
            }
            Text {
                objectName: "SensorName"
                text: FirmwareUpgradeView.sensorName
                color: Theme.text
                font.pixelSize: Theme.fontTitle + 4
                font.bold: true
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 96
                spacing: Theme.spacing
                Spinner {
                    objectName: "Progress"
                    visible: FirmwareUpgradeView.progressVisible
                    Layout.preferredWidth: 72
                    Layout.preferredHeight: 72
                    rotator: FirmwareUpgradeView.progressSpinner
                }
                Icon {
                    objectName: "Done"
                    visible: FirmwareUpgradeView.doneVisible
                    Layout.preferredWidth: 72
                    Layout.preferredHeight: 72
                    name: "check"
                    color: Theme.within
                    lineWidth: 3
                }
                Text {
                    objectName: "StatusText"
                    Layout.fillWidth: true
                    text: FirmwareUpgradeView.statusText
                    color: Theme.text
                    font.pixelSize: Theme.fontNumeral
                    font.family: Theme.numeralFamily
                    font.bold: true
                }
            }
            RowLayout {
                spacing: Theme.margin
                Text {
                    objectName: "transferRateText"
                    text: FirmwareUpgradeView.transferRateText
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontBody
                    font.family: Theme.numeralFamily
                }
                Text {
                    objectName: "timeoutCounterText"
                    text: FirmwareUpgradeView.timeoutCounterText
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontBody
                    font.family: Theme.numeralFamily
                }
            }
            RowLayout {
                visible: FirmwareUpgradeView.stallText !== ""
                Layout.fillWidth: true
                spacing: Theme.spacing
                Icon {
                    Layout.preferredWidth: 44
                    Layout.preferredHeight: 44
                    name: "warning"
                    color: Theme.caution
                }
                Text {
                    objectName: "StallText"
                    Layout.fillWidth: true
                    text: FirmwareUpgradeView.stallText
                    color: Theme.caution
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                    wrapMode: Text.WordWrap
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 8
                spacing: Theme.spacing
                Item { Layout.fillWidth: true }
                AppButton {
                    objectName: "CancelButton"
                    visible: FirmwareUpgradeView.cancelVisible
                    text: qsTr("Cancel")
                    onClicked: FirmwareUpgradeView.OnCancelButtonClicked()
                }
                AppButton {
                    objectName: "ConfirmButton"
                    visible: FirmwareUpgradeView.confirmVisible
                    accent: true
                    text: qsTr("Confirm")
                    onClicked: FirmwareUpgradeView.OnConfirmButtonClicked()
                }
            }
        }
    }
}
