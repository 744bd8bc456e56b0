import QtQuick
import QtQuick.Controls
import ShaftAlign.View
import ShaftAlign.Zev

// The measuring views over the 3D view: the due sample button, guided or greyed, the
// busy sign while its samples come in, the re-measure button, the method chooser and
// the guides. SampleScreen decides what shows.
Item {
    id: root
    objectName: "SamplePanel"
    visible: SampleScreen.samplePanel


    // A sample button of one clock position with the method's icon as its label.
    component SampleButton: AppButton {
        property string position
        property string sprite
        accent: true
        text: position + "  " + sprite
        implicitHeight: Theme.touch * 1.5
    }

    // The guide circle with the positions and, for the clock with inclinometer, the
    // green sector of the position due.
    Item {
        id: guide
        width: 280
        height: 280
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter; verticalCenterOffset: -140 }
        Rectangle {
            objectName: "GuideCircleClock"
            visible: SampleScreen.guideCircleClock
            anchors.fill: parent
            radius: width / 2
            color: "#99232a32"
            border.width: 6
            border.color: Theme.outline
        }
        Rectangle {
            objectName: "GuideCircleTripoint"
            visible: SampleScreen.guideCircleTripoint
            anchors.fill: parent
            radius: width / 2
            color: "#99232a32"
            border.width: 6
            border.color: Theme.accent
        }
        component Cake: Rectangle {
            width: 64
            height: 64
            radius: 32
            color: Theme.within
        }
        Cake {
            objectName: "GreenCake9oClock"
            visible: SampleScreen.greenCake9oClock
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        }
        Cake {
            objectName: "GreenCake12oClock"
            visible: SampleScreen.greenCake12oClock
            anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
        }
        Cake {
            objectName: "GreenCake3oClock"
            visible: SampleScreen.greenCake3oClock
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        }
        Label {
            objectName: "MultiPointXpressArrows"
            visible: SampleScreen.multiPointXpressArrows
            anchors.centerIn: parent
            text: "\u21BB"
            color: Theme.within
            font.pixelSize: 120
        }
        Label {
            objectName: "XpressArrows"
            visible: SampleScreen.xpressArrows
            anchors.centerIn: parent
            text: "\u21BB"
            color: Theme.accent
            font.pixelSize: 120
        }
    }

    // The way to turn for the sweep: both before the turn, then the one it goes; above
    // the coupling, clear of the sweep guide that covers the guide circle meanwhile.
    Row {
        objectName: "sweepArrows"
        visible: SampleScreen.sweep.sweepArrowClockwise || SampleScreen.sweep.sweepArrowCounterClockwise
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 120 }
        spacing: Theme.spacing
        Label {
            objectName: "sweepArrowClockwise"
            visible: SampleScreen.sweep.sweepArrowClockwise
            text: "\u21BB"
            color: Theme.accent
            font.pixelSize: 110
        }
        Label {
            objectName: "sweepArrowCounterClockwise"
            visible: SampleScreen.sweep.sweepArrowCounterClockwise
            text: "\u21BA"
            color: Theme.accent
            font.pixelSize: 110
        }
    }

    Column {
        anchors { right: parent.right; rightMargin: Theme.margin; bottom: parent.bottom; bottomMargin: Theme.margin }
        spacing: Theme.spacing
        Row {
            objectName: "activitySpinner"
            visible: SampleScreen.spinner.activitySpinner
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
        SampleButton {
            anchors.right: parent.right
            objectName: "SampleButton9"
            visible: SampleScreen.sampleButton9Shown
            guidedState: SampleScreen.sampleButton9
            position: qsTr("9 o'clock")
            sprite: MethodNames.label(SampleScreen.sampleButtonIcons[0])
        }
        SampleButton {
            anchors.right: parent.right
            objectName: "SampleButton12"
            visible: SampleScreen.sampleButton12Shown
            guidedState: SampleScreen.sampleButton12
            position: qsTr("12 o'clock")
            sprite: MethodNames.label(SampleScreen.sampleButtonIcons[1])
        }
        SampleButton {
            anchors.right: parent.right
            objectName: "SampleButton3"
            visible: SampleScreen.sampleButton3Shown
            guidedState: SampleScreen.sampleButton3
            position: qsTr("3 o'clock")
            sprite: MethodNames.label(SampleScreen.sampleButtonIcons[2])
        }
        SampleButton {
            anchors.right: parent.right
            objectName: "MultiPointMeasurementButton"
            visible: SampleScreen.multiPointMeasurementButtonShown
            guidedState: SampleScreen.multiPointMeasurementButton
            position: qsTr("Take point %1").arg(SampleScreen.multiPointIndex + 1)
            sprite: MethodNames.label(SampleScreen.sampleButtonIcons[0])
        }
        Label {
            objectName: "MultiPointXPressSampleButton"
            visible: SampleScreen.multiPointXPressSampleButton
            anchors.right: parent.right
            text: qsTr("Hold still to take a point")
            color: Theme.text
            font.pixelSize: Theme.fontTitle
        }
        AppButton {
            objectName: "confirmMultiPointButton"
            visible: SampleScreen.confirmMultiPointButton
            anchors.right: parent.right
            accent: true
            text: qsTr("Confirm %1 points").arg(SampleScreen.multiPointIndex)
            iconName: "check"
            onClicked: SampleScreen.OnConfirmMultiPointButton()
        }
        AppButton {
            objectName: "confirmSweepButton"
            visible: SampleScreen.sweep.confirmSweepButton
            anchors.right: parent.right
            accent: true
            text: qsTr("Sweep done")
            iconName: "check"
            onClicked: SampleScreen.sweep.SweepConfirmOnClick()
        }
        AppButton {
            objectName: "SampleRemeasureButton"
            visible: SampleScreen.sampleRemeasureButton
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
