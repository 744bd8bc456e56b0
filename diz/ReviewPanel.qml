import QtQuick
import QtQuick.Controls
import ShaftAlign.View
import ShaftAlign.Diz

// The vertical START and REVIEW panel: the flange's four dimensions beside it and the
// buttons to enter them and to start the measurement. ReviewScreen decides what shows.
Item {
    id: root
    objectName: "ReviewPanel"
    visible: ReviewScreen.reviewPanel

    // One dimension: a caption over its value.
    component Dimension: Column {
        property alias caption: captionText.text
        property alias value: valueText.text
        property alias valueName: valueText.objectName
        property real valueScale: 1.0
        spacing: 2
        Label {
            id: captionText
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }
        Label {
            id: valueText
            color: Theme.text
            font.pixelSize: Theme.fontTitle
            font.family: Theme.numeralFamily
            font.bold: true
            scale: parent.valueScale
            transformOrigin: Item.Left
        }
    }

    // Beside the flange, left of the machines.
    Rectangle {
        objectName: "DistancesLabels"
        anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        width: labels.implicitWidth + 2 * Theme.margin
        height: labels.implicitHeight + 2 * Theme.margin
        radius: Theme.radius
        color: "#cc11151a"
        Column {
            id: labels
            anchors.centerIn: parent
            spacing: Theme.spacing
            Dimension { caption: qsTr("S - M"); value: ReviewScreen.s2mText; valueName: "S2M"; valueScale: ReviewScreen.labelScale }
            Dimension { caption: qsTr("Coupling - M"); value: ReviewScreen.c2mText; valueName: "C2M"; valueScale: ReviewScreen.labelScale }
            Dimension { caption: qsTr("Bolt circle"); value: ReviewScreen.motorDiameterText; valueName: "MotorDiameter"; valueScale: ReviewScreen.labelScale }
            Dimension { caption: qsTr("Bolts"); value: ReviewScreen.boltsText; valueName: "Bolts" }
        }
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        spacing: Theme.spacing
        AppButton {
            objectName: "EnterDistancesButton"
            visible: ReviewScreen.enterDistancesButton
            text: qsTr("Enter dimensions")
            onClicked: ReviewScreen.DistInpButtonOnClick()
        }
        AppButton {
            objectName: "EnterDistancesGuidedButton"
            visible: ReviewScreen.enterDistancesGuidedButton
            accent: true
            text: qsTr("Enter dimensions")
            onClicked: ReviewScreen.DistInpButtonOnClick()
        }
        AppButton {
            objectName: "StartMeasurementButton"
            visible: ReviewScreen.startMeasurementButton
            guidedState: ReviewScreen.startMeasurement
            accent: true
            text: qsTr("Measure")
        }
    }
}
