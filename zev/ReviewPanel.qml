import QtQuick
import QtQuick.Controls
import ShaftAlign.View
import ShaftAlign.Zev

// The start and review screen over the 3D view: its buttons, the machine's distances
// on their dimension strip and the job's symbols. ReviewScreen decides what shows.
Item {
    id: root
    objectName: "ReviewPanel"
    visible: ReviewScreen.reviewPanel

    // One distance on the strip: a caption over its value.
    component Distance: Column {
        id: distance
        property alias caption: captionText.text
        property alias value: valueText.text
        property alias valueName: valueText.objectName
        spacing: 2
        Label {
            id: captionText
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }
        Label {
            id: valueText
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.text
            font.pixelSize: Theme.fontTitle
            font.family: Theme.numeralFamily
            font.bold: true
            scale: ReviewScreen.labelScale
        }
    }

    // The four distances, as the dimension lines of the machine train carry them.
    component Lines: Rectangle {
        id: lines
        property string suffix
        width: strip.implicitWidth + 2 * Theme.margin
        height: strip.implicitHeight + Theme.margin
        radius: Theme.radius
        color: "#cc11151a"
        Row {
            id: strip
            anchors.centerIn: parent
            spacing: Theme.margin * 2
            Distance { caption: qsTr("S - M"); value: ReviewScreen.s2mText; valueName: "S2M" + lines.suffix }
            Distance { caption: qsTr("C - M"); value: ReviewScreen.c2mText; valueName: "C2M" + lines.suffix }
            Distance { caption: qsTr("M - F1"); value: ReviewScreen.m2fText; valueName: "M2F" + lines.suffix }
            Distance { caption: qsTr("F1 - F2"); value: ReviewScreen.f2fText; valueName: "F2F" + lines.suffix }
        }
    }

    Lines {
        objectName: "MeasurementLines"
        visible: ReviewScreen.measurementLines
        anchors { horizontalCenter: parent.horizontalCenter; bottom: buttons.top; bottomMargin: Theme.margin }
    }
    Lines {
        objectName: "MeasurementLinesFlipped"
        suffix: "Flipped"
        visible: ReviewScreen.measurementLinesFlipped
        rotation: 180
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
    }

    // The job in hand and the target values.
    Row {
        anchors { left: parent.left; leftMargin: Theme.margin; top: parent.top; topMargin: 96 }
        spacing: Theme.spacing
        Label {
            objectName: "WoSymbol"
            visible: ReviewScreen.woSymbol
            text: qsTr("Work order")
            color: Theme.accent
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
        Label {
            objectName: "MotorSymbol"
            visible: ReviewScreen.motorSymbol
            text: qsTr("Machine")
            color: Theme.accent
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
        Label {
            objectName: "TargetValuesIcon"
            visible: ReviewScreen.targetValuesIcon
            text: qsTr("Target values")
            color: Theme.accent
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
    }

    // Opens the detector-hit panel, which then stands in its place.
    AppButton {
        objectName: "sensorHitDisplayButton"
        visible: ReviewScreen.sensorHitDisplayButton
        anchors { left: parent.left; leftMargin: Theme.margin; top: parent.top; topMargin: 150 }
        text: qsTr("Laser hit")
        onClicked: ReviewScreen.OnSensorHitDisplayButtonPressed()
    }

    Row {
        id: buttons
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        spacing: Theme.spacing
        AppButton {
            objectName: "ConfigurationButton"
            visible: ReviewScreen.configurationButton
            text: qsTr("Configuration")
            onClicked: ReviewScreen.OnConfigurationButtonPressed()
        }
        AppButton {
            objectName: "ConfigurationButtonReview"
            visible: ReviewScreen.configurationButtonReview
            text: qsTr("Configuration")
            onClicked: ReviewScreen.OnConfigurationButtonPressed()
        }
        AppButton {
            objectName: "MachineListButton"
            visible: ReviewScreen.machineListButton
            text: qsTr("Machines")
            onClicked: ReviewScreen.OnMachineListButtonPressed()
        }
        AppButton {
            objectName: "GuidedMachineListButton"
            visible: ReviewScreen.guidedMachineListButton
            accent: true
            text: qsTr("Machines")
            onClicked: ReviewScreen.OnMachineListButtonPressed()
        }
        AppButton {
            objectName: "EnterDistancesGuidedButton"
            visible: ReviewScreen.enterDistancesGuidedButton
            accent: true
            text: qsTr("Enter distances")
            onClicked: ReviewScreen.OnDistanceInputButtonPressed()
        }
        AppButton {
            objectName: "EnterDistancesUnGuidedButton"
            visible: ReviewScreen.enterDistancesUnGuidedButton
            text: qsTr("Enter distances")
            onClicked: ReviewScreen.OnDistanceInputButtonPressed()
        }
        AppButton {
            objectName: "SoftFootButton"
            visible: ReviewScreen.softFootButton
            text: qsTr("Soft foot")
            onClicked: ReviewScreen.OnSoftFootButtonPressed()
        }
        AppButton {
            objectName: "StartMeasurementButton"
            visible: ReviewScreen.startMeasurementButton
            accent: true
            text: qsTr("Measure")
            onClicked: ReviewScreen.OnMeasureButtonPressed()
        }
    }
}
