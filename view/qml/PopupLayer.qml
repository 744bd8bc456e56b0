import QtQuick
import ShaftAlign.View
import QtQuick.Layouts

// Every popup of the scene over one shared dimmer. Each card shows while its
// popup is shown; its buttons only call the popup's operations.
Item {
    id: root
    readonly property var o: ViewOverlay

    Rectangle {
        objectName: "ScreenDimmer"
        anchors.fill: parent
        z: -1
        visible: root.o.dimmer.active
        color: Theme.dimmer
        // The view behind takes no touches while a popup is up.
        MouseArea { anchors.fill: parent }
    }

    PopupCard {
        objectName: "UnitSystemChoicePopup"
        popup: root.o.unitSystemChoicePopup
        title: qsTr("Choose your units")
        message: qsTr("Distances, results and shims are shown in the units you choose. You can change them later in the settings.")
        iconName: "info"
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            AppButton {
                objectName: "ChooseMM"
                Layout.fillWidth: true
                Layout.preferredHeight: 112
                text: qsTr("Millimetres  (mm)")
                font.pixelSize: Theme.fontTitle
                accent: true
                onClicked: root.o.unitSystemChoicePopup.ChooseMM()
            }
            AppButton {
                objectName: "ChooseInch"
                Layout.fillWidth: true
                Layout.preferredHeight: 112
                text: qsTr("Inches  (in, mils)")
                font.pixelSize: Theme.fontTitle
                accent: true
                onClicked: root.o.unitSystemChoicePopup.ChooseInch()
            }
        }
    }

    PopupCard {
        objectName: "ConfirmRemeasurePopup"
        popup: root.o.confirmRemeasurePopup
        title: qsTr("Measure again?")
        message: qsTr("The measurement taken so far is discarded.")
        iconName: "warning"
        iconColor: Theme.caution
        buttons: [
            AppButton {
                objectName: "CancelRemeasure"
                text: qsTr("Cancel")
                onClicked: root.o.confirmRemeasurePopup.CancelRemeasure()
            },
            AppButton {
                objectName: "Remeasure"
                text: qsTr("Measure again")
                iconName: "rotate"
                accent: true
                onClicked: root.o.confirmRemeasurePopup.Remeasure()
            }
        ]
    }

    PopupCard {
        objectName: "ConfirmResetPopup"
        popup: root.o.confirmResetPopup
        title: qsTr("Start over?")
        message: qsTr("All distances and settings of this machine return to their defaults.")
        iconName: "warning"
        iconColor: Theme.caution
        buttons: [
            AppButton {
                objectName: "CancelReset"
                text: qsTr("Cancel")
                onClicked: root.o.confirmResetPopup.CancelReset()
            },
            AppButton {
                objectName: "Reset"
                text: qsTr("Start over")
                accent: true
                onClicked: root.o.confirmResetPopup.Reset()
            }
        ]
    }

    PopupCard {
        objectName: "ConfirmShimsPopup"
        popup: root.o.confirmShimsPopup
        title: qsTr("Save the result first?")
        message: qsTr("The result has not been saved yet.")
        iconName: "info"
        closable: true
        onCloseClicked: root.o.confirmShimsPopup.Dismiss()
        buttons: [
            AppButton {
                objectName: "ChooseShims"
                text: qsTr("Go to shims")
                onClicked: root.o.confirmShimsPopup.ChooseShims()
            },
            AppButton {
                objectName: "ChooseSave"
                text: qsTr("Save")
                iconName: "check"
                accent: true
                onClicked: root.o.confirmShimsPopup.ChooseSave()
            }
        ]
    }

    PopupCard {
        objectName: "TargetValuesPopup"
        popup: root.o.targetValuesPopup
        title: qsTr("Target values")
        message: qsTr("Enter the wanted misalignment for the feet or for the coupling.")
        iconName: "info"
        closable: true
        onCloseClicked: root.o.targetValuesPopup.CloseButtonPressed()
        buttons: [
            AppButton {
                objectName: "MakeFeetChoice"
                text: qsTr("Feet")
                accent: true
                onClicked: root.o.targetValuesPopup.MakeFeetChoice()
            },
            AppButton {
                objectName: "MakeCouplingChoice"
                text: qsTr("Coupling")
                accent: true
                onClicked: root.o.targetValuesPopup.MakeCouplingChoice()
            }
        ]
    }

    PopupCard {
        id: coupling
        objectName: "CouplingSelectPopup"
        readonly property var p: root.o.couplingSelectPopup
        popup: p
        title: qsTr("Coupling")
        iconName: "info"
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            enabled: coupling.p.typeTogglesInteractable
            visible: coupling.p.typeTogglesVisible
            opacity: enabled ? 1 : 0.4
            ToggleRow {
                objectName: "StandardToggle"
                Layout.fillWidth: true
                text: qsTr("Standard coupling")
                exclusive: true
                checked: coupling.p.standardToggle
                onToggled: coupling.p.standardToggle = true
            }
            ToggleRow {
                objectName: "SpacershaftToggle"
                Layout.fillWidth: true
                text: qsTr("Spacer shaft")
                exclusive: true
                checked: coupling.p.spacershaftToggle
                onToggled: coupling.p.spacershaftToggle = true
            }
        }
        ToggleRow {
            objectName: "CouplingDiameterToggle"
            Layout.fillWidth: true
            text: qsTr("Custom coupling diameter")
            checked: coupling.p.couplingDiameterToggle
            onToggled: coupling.p.couplingDiameterToggle = !checked
        }
        buttons: [
            AppButton {
                objectName: "OnConfirmClick"
                text: qsTr("OK")
                iconName: "check"
                accent: true
                onClicked: coupling.p.OnConfirmClick()
            }
        ]
    }

    PopupCard {
        objectName: "RequestLocationPopup"
        popup: root.o.requestLocationPopup
        title: qsTr("Location needed")
        message: qsTr("This phone finds measuring units only while its location service is on.")
        iconName: "info"
        buttons: [
            AppButton {
                objectName: "CloseButtonOnClick"
                text: qsTr("Not now")
                onClicked: root.o.requestLocationPopup.CloseButtonOnClick()
            },
            AppButton {
                objectName: "OnConfirmClick"
                text: qsTr("Turn on")
                accent: true
                onClicked: root.o.requestLocationPopup.OnConfirmClick()
            }
        ]
    }

    PopupCard {
        id: sweep
        objectName: "FailedSweepPopup"
        readonly property var p: root.o.failedSweepPopup
        popup: p
        title: qsTr("Sweep not usable")
        message: qsTr("Turn the shafts again, evenly, through a wider angle.")
        iconName: "beyond"
        iconColor: Theme.beyond
        CheckLine {
            text: qsTr("Angle turned")
            ok: sweep.p.angleOk
            okName: "AngleOk"
            failName: "AngleFail"
        }
        CheckLine {
            text: qsTr("Turning speed")
            ok: sweep.p.speedOk
            okName: "SpeedOk"
            failName: "SpeedFail"
        }
        buttons: [
            AppButton {
                objectName: "Dismiss"
                text: qsTr("Dismiss")
                onClicked: sweep.p.Dismiss()
            },
            AppButton {
                objectName: "Remeasure"
                text: qsTr("Measure again")
                iconName: "rotate"
                accent: true
                onClicked: sweep.p.Remeasure()
            }
        ]
    }

    PopupCard {
        id: battery
        objectName: "LowBatteryPopup"
        readonly property var p: root.o.lowBatteryPopup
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
                    spacing: Theme.spacing
                    Text {
                        text: modelData[0]
                        color: Theme.text
                        font.pixelSize: Theme.fontBody + 2
                        font.bold: true
                    }
                    Image {
                        objectName: modelData[1]
                        source: modelData[2]
                        sourceSize: Qt.size(96, 48)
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

    PopupCard {
        objectName: "SettingsPopup"
        popup: root.o.settingsPopup
        title: qsTr("Settings")
        iconName: "info"
    }

    PopupCard {
        objectName: "SoftGuideRight"
        popup: root.o.softGuideRight
        title: qsTr("Soft foot")
        message: qsTr("Work on the foot marked in the view.")
        iconName: "info"
    }
}
