import QtQuick
import ShaftAlign.View
import QtQuick.Layouts

// The drawer's panel: a header with the settings symbol, the filter info and the search,
// the device list on the left and the other settings on the right.
Rectangle {
    id: panel
    objectName: "SettingsDrawer"
    color: Theme.surface
    border.color: Theme.outline
    border.width: 1
    // Presses on the panel stay on it.
    MouseArea { anchors.fill: parent }

    RowLayout {
        id: head
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing }
        height: 64
        spacing: Theme.spacing
        Item {
            objectName: "SettingsSymbol"
            Layout.preferredWidth: Theme.touch
            Layout.preferredHeight: Theme.touch
            Icon {
                anchors.centerIn: parent
                width: 44
                height: 44
                name: "gear"
                color: Theme.text
            }
            MouseArea {
                anchors.fill: parent
                onClicked: Settings.SettingsSymbolOnClick()
            }
        }
        Text {
            text: qsTr("Settings")
            color: Theme.text
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
        Text {
            objectName: "BtInfo"
            text: Settings.btInfo
            color: Theme.caution
            font.pixelSize: Theme.fontSmall
            font.bold: true
        }
        Rectangle {
            objectName: "BtQueue"
            visible: Settings.btQueueVisible
            Layout.preferredWidth: 120
            Layout.preferredHeight: 36
            radius: 18
            color: Theme.surfaceHigh
            Text {
                anchors.centerIn: parent
                text: qsTr("Queue")
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
            }
        }
        Item { Layout.fillWidth: true }
        Spinner {
            objectName: "SearchSymbol"
            visible: Settings.searchSymbolVisible
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            rotator: Settings.searchSpinner
        }
        AppButton {
            objectName: "SearchButton"
            visible: Settings.searchButtonVisible
            text: qsTr("Search")
            onClicked: Settings.SearchButtonOnClick()
        }
        AppButton {
            objectName: "CancelDiscoveryButton"
            visible: Settings.cancelDiscoveryButtonVisible
            text: qsTr("Stop search")
            onClicked: Settings.CancelDiscoveryButtonOnClick()
        }
        AppButton {
            objectName: "CloseSettings"
            iconName: "close"
            implicitWidth: Theme.touch
            onClicked: Settings.OnCloseSettingsClick()
        }
    }

    // The device list.
    ColumnLayout {
        id: units
        anchors { left: parent.left; top: head.bottom; bottom: parent.bottom; margins: Theme.spacing }
        width: 560
        spacing: 6
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            Row {
                objectName: "LeftArrow"
                visible: Settings.leftArrowVisible
                spacing: 4
                Icon { width: 32; height: 32; name: "arrowLeft"; color: Theme.accent }
                Text { text: "S"; color: Theme.accent; font.pixelSize: Theme.fontBody; font.bold: true }
            }
            Text {
                objectName: "DeviceCount"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Measuring units: %1").arg(Settings.devices.count)
                color: Theme.textMuted
                font.pixelSize: Theme.fontBody
            }
            Row {
                objectName: "RightArrow"
                visible: Settings.rightArrowVisible
                spacing: 4
                Text { text: "M"; color: Theme.accent; font.pixelSize: Theme.fontBody; font.bold: true }
                Icon { width: 32; height: 32; name: "arrowRight"; color: Theme.accent }
            }
        }
        ListView {
            objectName: "DeviceList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 6
            model: Settings.devices
            delegate: DeviceRow {
                width: ListView.view.width
            }
        }
    }

    // Everything else, scrolled when it does not fit.
    Flickable {
        id: others
        objectName: "SettingsScroll"
        anchors { left: units.right; right: parent.right; top: head.bottom; bottom: parent.bottom; margins: Theme.spacing }
        contentHeight: column.implicitHeight
        clip: true
        Connections {
            target: Settings
            function onScrollToTop() { others.contentY = 0 }
        }
        ColumnLayout {
            id: column
            width: others.width
            spacing: 8
            Text {
                text: qsTr("Unit system")
                color: Theme.textMuted
                font.pixelSize: Theme.fontBody
            }
            ToggleRow {
                objectName: "MMButton"
                Layout.fillWidth: true
                exclusive: true
                text: qsTr("Millimetre")
                checked: Settings.mmChecked
                onToggled: Settings.MMButtonOnClick()
            }
            ToggleRow {
                objectName: "mmDeciBox"
                Layout.fillWidth: true
                visible: Settings.mmChecked
                text: qsTr("Long decimals")
                checked: Settings.longDecimals
                onToggled: Settings.ToggleUnitDecimalLengthButtonOnClick()
            }
            ToggleRow {
                objectName: "InchButton"
                Layout.fillWidth: true
                exclusive: true
                text: qsTr("Inch")
                checked: Settings.inchChecked
                onToggled: Settings.InchButtonOnClick()
            }
            ToggleRow {
                objectName: "inchDeciBox"
                Layout.fillWidth: true
                visible: Settings.inchChecked
                text: qsTr("Long decimals")
                checked: Settings.longDecimals
                onToggled: Settings.ToggleUnitDecimalLengthButtonOnClick()
            }
            ToggleRow {
                objectName: "inclToggle"
                Layout.fillWidth: true
                visible: Settings.horizontal && Settings.inclinometerRowVisible
                text: qsTr("Measure without inclinometers")
                checked: Settings.inclToggle
                onToggled: Settings.SetUseInclinometer(!Settings.inclToggle)
            }
            ToggleRow {
                objectName: "twoAxisToggle"
                Layout.fillWidth: true
                visible: Settings.horizontal && Settings.twoAxisRowVisible
                text: qsTr("Two-axis alignment off")
                checked: Settings.twoAxisToggle
                onToggled: Settings.ToggleTwoAxisAlignment()
            }
            ToggleRow {
                objectName: "VibrationModeToggle"
                Layout.fillWidth: true
                visible: Settings.vibrationModeVisible
                text: qsTr("Vibration mode")
                checked: Settings.vibrationModeToggle
                onToggled: Settings.OnVibrationModeChanged(!Settings.vibrationModeToggle)
            }
            // The firmware versions; three taps show them where they start hidden.
            Rectangle {
                objectName: "FwVersions"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.touch + 40
                radius: Theme.radius
                color: Theme.surfaceRaised
                MouseArea {
                    anchors.fill: parent
                    onClicked: Settings.FwVersionsOnClick()
                }
                ColumnLayout {
                    anchors { fill: parent; margins: 8 }
                    spacing: 4
                    Text {
                        text: qsTr("Firmware")
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontSmall
                    }
                    RowLayout {
                        visible: Settings.fwVersionsVisible
                        spacing: Theme.spacing
                        Text {
                            objectName: "FwVerM"
                            text: "M " + (Settings.fwVerM !== "" ? Settings.fwVerM : "\u2014")
                            color: Theme.text
                            font.pixelSize: Theme.fontBody
                        }
                        AppButton {
                            objectName: "FwUpgradeButtonM"
                            visible: Settings.fwUpgradeButtonMVisible
                            text: qsTr("Upgrade")
                            onClicked: FirmwareUpgradeView.OnFwUpgradeButtonClicked(true)
                        }
                        Text {
                            objectName: "FwVerS"
                            text: "S " + (Settings.fwVerS !== "" ? Settings.fwVerS : "\u2014")
                            color: Theme.text
                            font.pixelSize: Theme.fontBody
                        }
                        AppButton {
                            objectName: "FwUpgradeButtonS"
                            visible: Settings.fwUpgradeButtonSVisible
                            text: qsTr("Upgrade")
                            onClicked: FirmwareUpgradeView.OnFwUpgradeButtonClicked(false)
                        }
                    }
                }
            }
            RowLayout {
                spacing: Theme.spacing
                AppButton {
                    objectName: "LoginButton"
                    visible: Settings.loginButtonVisible
                    text: qsTr("Log in")
                    onClicked: Settings.OnLoginButtonPressed()
                }
                Text {
                    objectName: "UserName"
                    text: Settings.userName
                    color: Theme.text
                    font.pixelSize: Theme.fontBody
                }
            }
            // The PDF button keeps its place beside the camera button, and moves into
            // the camera's place while there is none.
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.touch
                AppButton {
                    objectName: "IRCameraButton"
                    x: 0
                    width: 124
                    visible: Settings.cameraButtonVisible
                    text: qsTr("Camera")
                    onClicked: Settings.tempCameraButtonClick()
                }
                AppButton {
                    objectName: "PdfButton"
                    x: 140 + Settings.pdfButtonShift
                    text: qsTr("PDF report")
                    onClicked: Settings.OnPdfButtonPressed()
                }
            }
            RowLayout {
                spacing: Theme.spacing
                AppButton {
                    objectName: "InfoButton"
                    text: qsTr("Manuals")
                    onClicked: Settings.InfoButtonOnClick()
                }
                AppButton {
                    objectName: "PrivacyPolicyButton"
                    text: qsTr("Privacy policy")
                    onClicked: Settings.PrivacyPolicyButtonOnClick()
                }
            }
            RowLayout {
                spacing: 8
                Text {
                    text: qsTr("Version")
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontSmall
                }
                Text {
                    objectName: "versionLabel"
                    text: Settings.versionLabel
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontSmall
                    // The hidden button of the system test: three taps within 2 s.
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -12
                        onClicked: SystemTestView.SecretButtonOnClick()
                    }
                }
            }
        }
    }
}
