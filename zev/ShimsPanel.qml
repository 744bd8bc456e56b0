import QtQuick
import ShaftAlign.View
import ShaftAlign.Zev

// How to shim the movable machine's front and rear feet (view SHIMS): the thickness and
// the add or remove arrow of each, the check mark, and the next steps. ShimsScreen
// decides what shows.
Item {
    id: root
    objectName: "shimsPanel"
    visible: ShimsScreen.shimsPanel

    // Whether the screen's map of shown objects names this one as shown.
    function has(shown, name) { return shown[name] !== false }
    function shows(shown, name) { return shown[name] === true }

    // One of a box's six arrows, shown while the box's arrow is this one.
    component Arrow: Text {
        property string shown
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 44 }
        visible: shown === objectName
        color: Theme.accent
    }

    // One foot's shim box: which foot it is ("Caption"), the arrow of its size and
    // direction, and the thickness with its unit ("Unit").
    component ShimBox: Rectangle {
        id: box
        property string arrow
        property string label
        property string labelName
        property string caption
        width: 300
        height: 240
        radius: Theme.radius
        color: "#cc232a32"
        border.color: Theme.outline
        border.width: 2
        Text {
            objectName: "Caption"
            visible: ShimsScreen.UIVisible
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
            text: box.caption
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }
        Arrow { objectName: "Add"; shown: box.arrow; text: "\u25B2  " + qsTr("add"); font.pixelSize: 48 }
        Arrow { objectName: "AddMedium"; shown: box.arrow; text: "\u25B2  " + qsTr("add"); font.pixelSize: 36 }
        Arrow { objectName: "AddSmall"; shown: box.arrow; text: "\u25B2  " + qsTr("add"); font.pixelSize: 26 }
        Arrow { objectName: "Remove"; shown: box.arrow; text: "\u25BC  " + qsTr("remove"); font.pixelSize: 48 }
        Arrow { objectName: "RemoveMedium"; shown: box.arrow; text: "\u25BC  " + qsTr("remove"); font.pixelSize: 36 }
        Arrow { objectName: "RemoveSmall"; shown: box.arrow; text: "\u25BC  " + qsTr("remove"); font.pixelSize: 26 }
        Item {
            objectName: box.labelName
            visible: ShimsScreen.UIVisible && ShimsScreen.shown[box.labelName] !== false
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
            // The thickness and its unit centred together.
            width: labelText.width + 6 + unitText.width
            height: labelText.height
            property alias text: labelText.text
            Text {
                id: labelText
                text: box.label
                color: Theme.text
                font.pixelSize: Theme.fontTitle + 8
                font.family: Theme.numeralFamily
            }
            Text {
                id: unitText
                objectName: "Unit"
                anchors { left: labelText.right; leftMargin: 6; baseline: labelText.baseline }
                text: ShimsScreen.unit
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
            }
        }
    }

    // The two feet's picture, which the multiple-feet shims take the place of.
    Item {
        objectName: "RegularUI"
        anchors.fill: parent
        visible: root.has(ShimsScreen.shown, "RegularUI")

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 120 }
            spacing: 200
            ShimBox {
                objectName: "F1Models"
                visible: root.has(ShimsScreen.shown, "F1Models")
                arrow: ShimsScreen.f1Arrow
                label: ShimsScreen.f1Label
                labelName: "F1Label"
                caption: ShimsScreen.f1Caption
            }
            ShimBox {
                objectName: "F2Models"
                visible: root.has(ShimsScreen.shown, "F2Models")
                arrow: ShimsScreen.f2Arrow
                label: ShimsScreen.f2Label
                labelName: "F2Label"
                caption: ShimsScreen.f2Caption
            }
        }
        Text {
            objectName: "CheckMark"
            visible: ShimsScreen.checkMark
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 120 }
            text: "\u2714"
            color: Theme.within
            font.pixelSize: 72
        }
    }

    Column {
        anchors { left: parent.left; leftMargin: Theme.margin; top: parent.top; topMargin: 96 }
        spacing: Theme.spacing
        Text {
            objectName: "WoSymbol"
            visible: ShimsScreen.woSymbol
            text: qsTr("Work order")
            color: Theme.accent
            font.pixelSize: Theme.fontBody
        }
        Text {
            objectName: "MotorSymbol"
            visible: ShimsScreen.motorSymbol
            text: qsTr("Machine")
            color: Theme.accent
            font.pixelSize: Theme.fontBody
        }
        Text {
            objectName: "TargetValuesIcon"
            visible: ShimsScreen.targetValuesIcon
            text: qsTr("Target values")
            color: Theme.accent
            font.pixelSize: Theme.fontBody
        }
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        spacing: Theme.spacing
        AppButton {
            objectName: "FlipScreenButton"
            visible: ShimsScreen.flipButton && root.has(ShimsScreen.shown, "FlipScreenButton")
            text: qsTr("Flip")
            onClicked: ShimsScreen.RequestFlip()
        }
        AppButton {
            objectName: "FlipScreenButtonMultiFeet"
            visible: ShimsScreen.flipButton && root.shows(MultipleFeetShims.shown, "FlipScreenButtonMultiFeet")
            text: qsTr("Flip")
            onClicked: ShimsScreen.RequestFlip()
        }
        AppButton {
            objectName: "RemeasureButton"
            visible: ShimsScreen.buttonsShown
            text: qsTr("Remeasure")
            onClicked: ShimsScreen.OnRemeasureButtonPressed()
        }
        AppButton {
            objectName: "ConfigurationButton"
            visible: root.has(ShimsScreen.shown, "ConfigurationButton")
            text: qsTr("Configuration")
            onClicked: ShimsScreen.OnConfigurationButtonPressed()
        }
        AppButton {
            objectName: "FeetLockButton"
            visible: ShimsScreen.buttonsShown
            text: qsTr("Feet lock")
            onClicked: ShimsScreen.OnFeetLockButtonPressed()
        }
        AppButton {
            objectName: "MultipleFeetButton"
            visible: ShimsScreen.buttonsShown
            text: qsTr("Foot pairs")
            onClicked: MultipleFeetShims.OpenMultipleFeet()
        }
        AppButton {
            objectName: "UnguidedAlignmentButton"
            visible: ShimsScreen.buttonsShown && ShimsScreen.unguidedAlignmentButton
            text: qsTr("Live alignment")
            onClicked: ShimsScreen.OnAlignmentButtonPressed()
        }
        AppButton {
            objectName: "GuidedAlignmentButton"
            visible: ShimsScreen.buttonsShown && ShimsScreen.guidedAlignmentButton
            accent: true
            text: qsTr("Live alignment")
            onClicked: ShimsScreen.OnAlignmentButtonPressed()
        }
    }

    MultipleFeetShimsPanel { anchors.fill: parent }

    MultipleFeetMenu {
        objectName: "MultipleFeetMenu"
        visible: root.shows(MultipleFeetShims.shown, "MultipleFeetMenu")
        anchors.centerIn: parent
        toggles: MultipleFeetShims.toggles
        onToggled: (index, on) => MultipleFeetShims.SetToggle(index, on)
        onConfirmed: MultipleFeetShims.CloseMultipleFeet()
        onBack: ShimsScreen.OnMultiFeetBackButtonPressed()
    }
}
