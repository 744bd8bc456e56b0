import QtQuick
import QtQuick.Controls
import ShaftAlign.View
import ShaftAlign.Zev

// The configuration screen over the 3D view: the distances, the coupling diameter, the
// tolerance, the target values, the machine's look and name, and the screen's buttons,
// in the panel of the current orientation. ConfigurationScreen decides what shows.
Item {
    id: root
    objectName: "ConfigurationPanel"
    visible: ConfigurationScreen.panelNeeded

    // One value the user can tap to change: a caption over the value, which carries the
    // entry's name (the box is name + "Button").
    component Entry: Rectangle {
        id: entry
        property string name
        objectName: name + "Button"
        property string caption
        property string value
        property bool tappable: true
        signal clicked()
        implicitWidth: 190
        implicitHeight: Math.max(Theme.touch, column.implicitHeight + Theme.spacing)
        radius: Theme.radius
        color: area.pressed ? Theme.surfaceHigh : Theme.surfaceRaised
        border.color: Theme.outline
        Column {
            id: column
            anchors.centerIn: parent
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: entry.caption
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
            }
            Label {
                objectName: entry.name
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                text: entry.value
                color: Theme.text
                font.pixelSize: Theme.fontBody
                font.family: Theme.numeralFamily
                font.bold: true
            }
        }
        MouseArea {
            id: area
            anchors.fill: parent
            enabled: entry.tappable
            onClicked: entry.clicked()
        }
    }

    // A target value with its sign picture; a negative value turns the picture half a
    // turn about its x axis, and the text inside it the same way back, so it reads upright.
    component TargetSign: Rectangle {
        id: sign
        property string caption
        property string value
        property bool turned
        implicitWidth: 150
        implicitHeight: 76
        radius: Theme.radius
        color: Theme.surfaceRaised
        border.color: Theme.accent
        transform: Rotation {
            origin.x: sign.width / 2
            origin.y: sign.height / 2
            axis { x: 1; y: 0; z: 0 }
            angle: sign.turned ? 180 : 0
        }
        Column {
            anchors.centerIn: parent
            transform: Rotation {
                origin.x: sign.width / 2
                origin.y: sign.height / 2
                axis { x: 1; y: 0; z: 0 }
                angle: sign.turned ? 180 : 0
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "\u25B2 " + sign.caption
                color: Theme.accent
                font.pixelSize: Theme.fontSmall
            }
            Label {
                objectName: sign.objectName.replace("Pic", "")
                anchors.horizontalCenter: parent.horizontalCenter
                text: sign.value
                color: Theme.text
                font.pixelSize: Theme.fontBody
                font.family: Theme.numeralFamily
            }
        }
    }

    // The coupling as the set-up has it: two halves, with a spacer shaft between them or
    // without; its diameter marked across it while a diameter of its own is in use.
    component CouplingPicture: Item {
        id: picture
        property bool spacer
        property bool diameter
        property string diameterName
        implicitWidth: halves.implicitWidth + Theme.spacing
        implicitHeight: Theme.touch
        Row {
            id: halves
            anchors.centerIn: parent
            spacing: picture.spacer ? 0 : 6
            Rectangle { width: 14; height: 36; radius: 2; color: Theme.textMuted }
            Rectangle {
                visible: picture.spacer
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 8
                color: Theme.textMuted
            }
            Rectangle { width: 14; height: 36; radius: 2; color: Theme.textMuted }
        }
        Rectangle {
            objectName: picture.diameterName
            visible: picture.diameter
            anchors.centerIn: parent
            width: 3
            height: 44
            color: Theme.accent
        }
    }

    // The panel; the flipped one, for the screen seen from the other side, stands on the
    // other side of the window with its columns mirrored.
    component Panel: Rectangle {
        id: panel
        property bool turned
        width: content.implicitWidth + 2 * Theme.margin
        height: content.implicitHeight + 2 * Theme.margin
        radius: Theme.radius * 1.6
        color: "#e6232a32"
        Row {
            id: content
            anchors.centerIn: parent
            spacing: Theme.margin
            layoutDirection: panel.turned ? Qt.RightToLeft : Qt.LeftToRight
            Column {
                spacing: Theme.spacing

                Row {
                    spacing: Theme.spacing
                    layoutDirection: panel.turned ? Qt.RightToLeft : Qt.LeftToRight
                    Label {
                        objectName: "WorkOrderSymbol"
                        visible: ConfigurationScreen.workOrderSymbol
                        text: qsTr("Work order")
                        color: Theme.accent
                        font.pixelSize: Theme.fontBody
                        font.bold: true
                    }
                    Label {
                        objectName: "MachineNameLabel"
                        visible: ConfigurationScreen.machineNameShown
                        text: ConfigurationScreen.machineName
                        color: Theme.text
                        font.pixelSize: Theme.fontTitle
                        font.bold: true
                    }
                    Label {
                        objectName: "WorkOrderTitleLabel"
                        visible: ConfigurationScreen.workOrderTitleShown
                        text: ConfigurationScreen.workOrderTitle
                        color: Theme.text
                        font.pixelSize: Theme.fontTitle
                        font.bold: true
                    }
                }

                Label {
                    text: qsTr("Distances")
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontSmall
                }
                Grid {
                    columns: 4
                    spacing: Theme.spacing / 2
                    layoutDirection: panel.turned ? Qt.RightToLeft : Qt.LeftToRight
                    Entry {
                        name: "S2MLabel"
                        caption: qsTr("S - M")
                        value: ConfigurationScreen.distances[0]
                        onClicked: ConfigurationScreen.OnS2MDimensionsButtonPressed()
                    }
                    Entry {
                        name: "C2MLabel"
                        visible: SpacerShaftHandler.nonSpacerShaftObjects
                        caption: qsTr("C - M")
                        value: ConfigurationScreen.distances[1]
                        onClicked: ConfigurationScreen.OnC2MDimensionsButtonPressed()
                    }
                    Entry {
                        name: "SSLabel"
                        visible: ConfigurationScreen.spacerShaft
                        caption: qsTr("Spacer")
                        value: ConfigurationScreen.distances[6]
                        onClicked: ConfigurationScreen.OnSSButtonPressed()
                    }
                    Entry {
                        name: "SS2MLabel"
                        visible: ConfigurationScreen.spacerShaft
                        caption: qsTr("Spacer - M")
                        value: ConfigurationScreen.distances[7]
                        onClicked: ConfigurationScreen.OnSS2MButtonPressed()
                    }
                    Entry {
                        name: "M2FLabel"
                        caption: qsTr("M - F1")
                        value: ConfigurationScreen.distances[2]
                        onClicked: ConfigurationScreen.OnM2FDimensionsButtonPressed()
                    }
                    Entry {
                        name: "F2FLabel"
                        caption: qsTr("F1 - F2")
                        value: ConfigurationScreen.distances[3]
                        onClicked: ConfigurationScreen.OnF2FDimensionsButtonPressed()
                    }
                }
                // The stationary machine's feet: their values once FS2-FS is known, else the
                // buttons that ask for them.
                Row {
                    objectName: "StationaryDimensionsButtons"
                    spacing: Theme.spacing / 2
                    layoutDirection: panel.turned ? Qt.RightToLeft : Qt.LeftToRight
                    Entry {
                        name: "Fs2FsLabel"
                        caption: qsTr("FS2 - FS1")
                        value: ConfigurationScreen.stationaryDimensions ? ConfigurationScreen.distances[4] : "+"
                        onClicked: ConfigurationScreen.OnFs2FsDimensionsButtonPressed()
                    }
                    Entry {
                        name: "Fs2FLabel"
                        caption: qsTr("FS1 - F1")
                        value: ConfigurationScreen.stationaryDimensions ? ConfigurationScreen.distances[5] : "+"
                        onClicked: ConfigurationScreen.OnFs2FDimensionsButtonPressed()
                    }
                    CouplingPicture {
                        objectName: "NonSpacerShaftObjects"
                        visible: SpacerShaftHandler.nonSpacerShaftObjects
                        diameter: SpacerShaftHandler.nonSpacerShaftCouplingDiameter
                        diameterName: "NonSpacerShaftCouplingDiameter"
                    }
                    CouplingPicture {
                        objectName: "SpacerShaftImage"
                        visible: SpacerShaftHandler.spacerShaftImage
                        spacer: true
                        diameter: SpacerShaftHandler.spacerShaftCouplingDiameter
                        diameterName: "SpacerShaftCouplingDiameter"
                    }
                    Repeater {
                        // The plain coupling's diameter, and the spacer shaft's.
                        model: [["CouplingDiameterLabel", SpacerShaftHandler.nonSpacerShaftObjects],
                            ["CouplingDiameterLabelSS", SpacerShaftHandler.spacerShaftImage]]
                        Entry {
                            required property var modelData
                            name: modelData[0]
                            visible: modelData[1]
                            // Entered only for a coupling diameter of its own.
                            tappable: ConfigurationScreen.customCouplingDiameter
                            opacity: tappable ? 1 : 0.6
                            caption: qsTr("Coupling \u2300")
                            value: ConfigurationScreen.couplingDiameter
                            onClicked: PerDistance.PerDistanceButtonOnClick()
                        }
                    }
                }

                Label {
                    text: qsTr("Tolerance")
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontSmall
                }
                Row {
                    spacing: Theme.spacing / 2
                    layoutDirection: panel.turned ? Qt.RightToLeft : Qt.LeftToRight
                    Entry {
                        name: "RpmLabel"
                        caption: qsTr("rpm")
                        value: ConfigurationScreen.rpm
                        onClicked: ConfigurationScreen.OnToleranceButtonPressed()
                    }
                    Entry {
                        name: "AngleToleranceLabel"
                        caption: qsTr("Angle")
                        value: ConfigurationScreen.angleTolerance
                        onClicked: ConfigurationScreen.OnToleranceButtonPressed()
                    }
                    Entry {
                        name: "OffsetToleranceLabel"
                        caption: qsTr("Offset")
                        value: ConfigurationScreen.offsetTolerance
                        enabled: ConfigurationScreen.offsetToleranceEnabled
                        opacity: enabled ? 1 : 0.4
                        onClicked: ConfigurationScreen.OnToleranceButtonPressed()
                    }
                }

            }
            Column {
                spacing: Theme.spacing
                Label {
                    text: qsTr("Stationary machine: %1").arg(MachineSelector.currentMachineName)
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontSmall
                }
                // One button per stationary machine type, the chosen one highlighted, and the
                // button that goes on to the next type.
                Flow {
                    width: 640
                    spacing: Theme.spacing / 2
                    layoutDirection: panel.turned ? Qt.RightToLeft : Qt.LeftToRight
                    Repeater {
                        model: MachineSelector.machineNames
                        AppButton {
                            required property string modelData
                            required property int index
                            objectName: "EngineButton" + modelData
                            text: modelData
                            font.pixelSize: Theme.fontSmall
                            accent: index === MachineSelector.chosenButton
                            onClicked: MachineSelector.SelectMachine(index)
                        }
                    }
                    AppButton {
                        objectName: "SmachineSelectButton"
                        text: qsTr("Next type")
                        onClicked: MachineSelector.SelectButtonOnClick()
                    }
                }

                Grid {
                    objectName: "TargetValuesCoupling"
                    visible: ConfigurationScreen.targetValuesCoupling
                    columns: 2
                    spacing: Theme.spacing / 2
                    Repeater {
                        model: [["ToVaPic", qsTr("V angle")], ["ToVoPic", qsTr("V offset")],
                            ["ToHaPic", qsTr("H angle")], ["ToHoPic", qsTr("H offset")]]
                        TargetSign {
                            required property var modelData
                            required property int index
                            objectName: modelData[0]
                            caption: modelData[1]
                            value: ConfigurationScreen.couplingTargets[index] ?? ""
                            turned: ConfigurationScreen.couplingTargetsTurned[index] ?? false
                        }
                    }
                }
                Grid {
                    objectName: "TargetValuesFeet"
                    visible: ConfigurationScreen.targetValuesFeet
                    columns: 4
                    spacing: Theme.spacing / 2
                    Repeater {
                        model: ["ToFs2V", "ToFs1V", "ToF1V", "ToF2V", "ToFs2H", "ToFs1H", "ToF1H", "ToF2H"]
                        Entry {
                            required property string modelData
                            required property int index
                            name: modelData
                            caption: modelData.substring(2)
                            value: ConfigurationScreen.feetTargets[index] ?? ""
                            tappable: false
                        }
                    }
                }

                Label {
                    objectName: "ConfigurationMessage"
                    visible: text.length > 0
                    text: ConfigurationScreen.message
                    color: Theme.caution
                    font.pixelSize: Theme.fontBody
                    wrapMode: Text.Wrap
                    width: 640
                }

                Flow {
                    width: 640
                    spacing: Theme.spacing / 2
                    visible: ConfigurationScreen.buttonsShown
                    layoutDirection: panel.turned ? Qt.RightToLeft : Qt.LeftToRight
                    AppButton {
                        objectName: "resetButton"
                        visible: ConfigurationScreen.resetButton
                        text: qsTr("Reset")
                        onClicked: ConfigurationScreen.OnRestartButtonPressed()
                    }
                    AppButton {
                        objectName: "couplingButton"
                        text: qsTr("Coupling")
                        onClicked: ConfigurationScreen.OnCouplingClicked()
                    }
                    AppButton {
                        objectName: "targetValuesButton"
                        text: qsTr("Target values")
                        onClicked: ConfigurationScreen.OnTargetValuesButtonPressed()
                    }
                    AppButton {
                        objectName: "MotorSelectButton"
                        text: qsTr("Colour")
                        onClicked: panel.turned ? EngineSwitcher.ColorPickerButtonFlipped()
                                                : EngineSwitcher.ColorPickerButton()
                    }
                    AppButton {
                        objectName: "ConfirmConfigurationButton"
                        accent: true
                        text: qsTr("Confirm")
                        onClicked: ConfigurationScreen.OnConfirmButtonPressed()
                    }
                }
            }
        }
    }

    Panel {
        objectName: "ConfigPanel"
        visible: ConfigurationScreen.configurationPanel
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 100 }
    }
    Panel {
        objectName: "ConfigPanelFlipped"
        turned: true
        visible: ConfigurationScreen.configurationPanelFlipped
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 100 }
    }

    // The controller's own buttons, the same on either orientation.
    Row {
        anchors { left: parent.left; leftMargin: Theme.margin; bottom: parent.bottom; bottomMargin: Theme.margin }
        spacing: Theme.spacing
        visible: ConfigurationScreen.buttonsShown
        AppButton {
            objectName: "MachineListButton"
            text: qsTr("Machines")
            onClicked: ConfigurationScreen.OnMachineListButtonPressed()
        }
        AppButton {
            objectName: "SaveMachineButton"
            text: qsTr("Store machine")
            enabled: !ConfigurationScreen.storingMachine
            onClicked: ConfigurationScreen.OnNewMachineButtonPressed()
        }
    }

    // The motor colour picker, sliding in where the switcher places it.
    Column {
        objectName: "ColorPicker"
        visible: EngineSwitcher.colorPickerShown || EngineSwitcher.colorPickerFlippedShown
        readonly property point at: EngineSwitcher.colorPickerShown
                                    ? EngineSwitcher.colorPickerPosition
                                    : EngineSwitcher.colorPickerFlippedPosition
        x: at.x * root.width
        y: at.y * root.height
        spacing: Theme.spacing / 2
        Repeater {
            model: EngineSwitcher.colorNames
            AppButton {
                required property string modelData
                required property int index
                objectName: "ColorButton" + modelData
                text: modelData
                accent: index === EngineSwitcher.currentColor
                onClicked: EngineSwitcher.setColor(index)
            }
        }
    }
}
