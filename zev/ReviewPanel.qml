import QtQuick
import QtQuick.Controls
import ShaftAlign.View
import ShaftAlign.Zev

// The start and review screen over the 3D view: its buttons and the job's symbols (the
// distances' labels stand on the machine train in the 3D view). ReviewScreen decides what
// shows.
Item {
    id: root
    objectName: "ReviewPanel"
    visible: ReviewScreen.reviewPanel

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
