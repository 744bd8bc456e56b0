import QtQuick
import ShaftAlign.View
import ShaftAlign.Diz

// The vertical START and REVIEW panel: the buttons to enter the flange's dimensions and to
// start the measurement (the dimensions' labels stand on the flange in the 3D view).
// ReviewScreen decides what shows.
Item {
    id: root
    objectName: "ReviewPanel"
    visible: ReviewScreen.reviewPanel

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
