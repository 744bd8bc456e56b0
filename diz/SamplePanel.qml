import QtQuick
import QtQuick.Controls
import ShaftAlign.View
import ShaftAlign.Diz

// The vertical measuring views over the 3D view: the one sample button due, the busy
// sign while its samples come in and the re-measure button; the guides lie on the 3-D
// flange. SampleScreen decides what shows.
Item {
    id: root
    objectName: "SamplePanel"
    visible: SampleScreen.samplePanel

    component SampleButton: AppButton {
        property string position
        property string sprite
        anchors.right: parent.right
        accent: true
        text: position + "  " + sprite
        implicitHeight: Theme.touch * 1.5
    }

    Column {
        anchors { right: parent.right; rightMargin: Theme.margin; bottom: parent.bottom; bottomMargin: Theme.margin }
        spacing: Theme.spacing
        Row {
            objectName: "activitySpinner"
            visible: SampleScreen.activitySpinner
            anchors.right: parent.right
            spacing: Theme.spacing
            BusyIndicator { running: parent.visible; width: 64; height: 64 }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Measuring")
                color: Theme.text
                font.pixelSize: Theme.fontTitle
            }
        }
        AppButton {
            objectName: "MeasurementMethodButton"
            visible: SampleScreen.measurementMethodButton
            anchors.right: parent.right
            text: qsTr("Method")
            onClicked: SampleScreen.MeasurementMethodButtonOnClick()
        }
        SampleButton {
            objectName: "SampleButton9"
            visible: SampleScreen.sampleButton9Shown
            guidedState: SampleScreen.sampleButton9
            position: qsTr("9 o'clock")
            sprite: MethodNames.label(SampleScreen.sampleButtonIcons[0])
        }
        SampleButton {
            objectName: "SampleButton12"
            visible: SampleScreen.sampleButton12Shown
            guidedState: SampleScreen.sampleButton12
            position: qsTr("12 o'clock")
            sprite: MethodNames.label(SampleScreen.sampleButtonIcons[1])
        }
        SampleButton {
            objectName: "SampleButton3"
            visible: SampleScreen.sampleButton3Shown
            guidedState: SampleScreen.sampleButton3
            position: qsTr("3 o'clock")
            sprite: MethodNames.label(SampleScreen.sampleButtonIcons[2])
        }
        AppButton {
            objectName: "SampleRemeasureButton"
            visible: SampleScreen.sampleRemeasureButton
            enabled: SampleScreen.remeasureInteractable
            anchors.right: parent.right
            text: qsTr("Measure again")
            iconName: "rotate"
            onClicked: SampleScreen.RemeasureButtonOnClick()
        }
    }

    // A press anywhere outside the open chooser closes it.
    MouseArea {
        objectName: "InvisibleCloseButton"
        visible: SampleScreen.methodSelector.InvisibleCloseButton
        anchors.fill: parent
        onClicked: SampleScreen.methodSelector.ToggleLargeButton()
    }

    // The chooser of the method: its panel opens upwards from the current method.
    MethodSelectorPanel {
        objectName: "MethodSelector"
        selector: SampleScreen.methodSelector
        anchors { left: parent.left; leftMargin: 520; bottom: parent.bottom; bottomMargin: Theme.margin }
    }
}
