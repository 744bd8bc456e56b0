import QtQuick
import ShaftAlign.View
import ShaftAlign.Zev

// The feet-lock adjust view (FEET_LOCK_ADJUST) over the alignment camera's picture of the
// plane shown: the live angle and offset boxes in their tolerance look, the four feet
// along the train with their padlocks, the unlocked feet's corrections and arrows, and the
// completion mark. FeetLockAdjustScreen decides what shows.
Item {
    id: root
    objectName: "FeetLockAlignmentPanel"
    visible: FeetLockAdjustScreen.feetLockAlignmentPanel

    // The pictures fill the view beneath the window's header; the camera rig renders
    // them as the view opens.
    readonly property int headerHeight: 72
    Image {
        objectName: "HorizontalBackground"
        anchors { fill: parent; topMargin: root.headerHeight }
        visible: FeetLockAdjustScreen.horizontalBackground
        source: visible ? FeetLockAdjustScreen.horizontalPicture : ""
        fillMode: Image.PreserveAspectCrop
        cache: false
    }
    Image {
        objectName: "VerticalBackground"
        anchors { fill: parent; topMargin: root.headerHeight }
        visible: !FeetLockAdjustScreen.horizontalBackground
        source: visible ? FeetLockAdjustScreen.verticalPicture : ""
        fillMode: Image.PreserveAspectCrop
        cache: false
    }

    component LiveBox: ToleranceBox {
        values: objectName ? FeetLockAdjustScreen.box(objectName) : null
    }

    // One of a foot's six arrows, shown while it is the foot's arrow.
    component Arrow: Text {
        property string shown
        property int size
        property bool add
        anchors.horizontalCenter: parent.horizontalCenter
        visible: shown === objectName
        text: add ? "\u25B2" : "\u25BC"
        color: Theme.accent
        font.pixelSize: [28, 44, 60][size - 1]
        style: Text.Outline
        styleColor: Theme.backdrop
    }

    // One foot of the train: its name, value, arrow and padlock.
    component FootBoxView: Column {
        id: foot
        property int index
        property FootBox values: FeetLockAdjustScreen.footBox(index)
        objectName: "FootBox" + index
        spacing: 8
        width: 220
        Item {
            width: parent.width
            height: 64
            Arrow { objectName: "AddSmall"; shown: foot.values.arrow; size: 1; add: true }
            Arrow { objectName: "AddMedium"; shown: foot.values.arrow; size: 2; add: true }
            Arrow { objectName: "Add"; shown: foot.values.arrow; size: 3; add: true }
            Arrow { objectName: "RemoveSmall"; shown: foot.values.arrow; size: 1 }
            Arrow { objectName: "RemoveMedium"; shown: foot.values.arrow; size: 2 }
            Arrow { objectName: "Remove"; shown: foot.values.arrow; size: 3 }
        }
        Rectangle {
            objectName: "LabelBackground"
            visible: foot.values.labelShown
            anchors.horizontalCenter: parent.horizontalCenter
            width: label.implicitWidth + 2 * Theme.spacing
            height: label.implicitHeight + Theme.spacing
            radius: Theme.radius
            color: "#e6232a32"
            border.color: Theme.outline
            Text {
                id: label
                objectName: "Label"
                anchors.centerIn: parent
                text: foot.values.label
                color: Theme.text
                font.pixelSize: Theme.fontTitle + 8
                font.family: Theme.numeralFamily
            }
        }
        FeetLockPadlock {
            anchors.horizontalCenter: parent.horizontalCenter
            values: foot.values
            onToggled: FeetLockAdjustScreen.LockButtonOnClick(foot.index)
        }
    }

    // The live angle and offset of the plane shown, once two feet hold; a hint before.
    Item {
        objectName: "NormalPanel"
        visible: FeetLockAdjustScreen.normalPanel
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
        width: boxes.width
        height: boxes.height
        Row {
            id: boxes
            spacing: Theme.spacing
            LiveBox { objectName: "HorizontalAngle"; title: qsTr("Angle, horizontal") }
            LiveBox { objectName: "HorizontalOffset"; title: qsTr("Offset, horizontal") }
            LiveBox { objectName: "VerticalAngle"; title: qsTr("Angle, vertical") }
            LiveBox { objectName: "VerticalOffset"; title: qsTr("Offset, vertical") }
            LiveBox {
                objectName: "HorizontalAngle2SS"
                title: qsTr("Angle 2, horizontal")
                transform: Scale { origin.y: 60; yScale: FeetLockAdjustScreen.statusSymbolsScale }
            }
            LiveBox {
                objectName: "VerticalAngle2SS"
                title: qsTr("Angle 2, vertical")
                transform: Scale { origin.y: 60; yScale: FeetLockAdjustScreen.statusSymbolsScale }
            }
        }
    }
    Rectangle {
        objectName: "LockHint"
        visible: !FeetLockAdjustScreen.normalPanel
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
        width: hint.implicitWidth + 2 * Theme.margin
        height: hint.implicitHeight + Theme.margin
        radius: Theme.radius
        color: "#e6232a32"
        Text {
            id: hint
            anchors.centerIn: parent
            text: qsTr("Lock the two feet that stay where they are")
            color: Theme.text
            font.pixelSize: Theme.fontBody
        }
    }

    Text {
        objectName: "CalibrationCompleted"
        visible: FeetLockAdjustScreen.calibrationCompleted
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -60 }
        text: "\u2714"
        color: Theme.within
        font.pixelSize: 120
        style: Text.Outline
        styleColor: Theme.backdrop
    }

    // The feet along the train, left to right as the screen shows them.
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: buttons.top; bottomMargin: Theme.margin }
        spacing: 140
        FootBoxView { index: 0 }
        FootBoxView { index: 1 }
        FootBoxView { index: 2 }
        FootBoxView { index: 3 }
    }

    Text {
        objectName: "TargetValuesIcon"
        visible: FeetLockAdjustScreen.targetValuesIcon
        anchors { left: parent.left; leftMargin: Theme.margin; top: parent.top; topMargin: 96 }
        text: qsTr("Target values")
        color: Theme.accent
        font.pixelSize: Theme.fontBody
    }

    Row {
        id: buttons
        anchors { right: parent.right; rightMargin: Theme.margin; bottom: parent.bottom; bottomMargin: Theme.margin }
        spacing: Theme.spacing
        AppButton {
            objectName: "RotateViewButton"
            visible: FeetLockAdjustScreen.rotateViewButton
            text: qsTr("Other plane")
            onClicked: FeetLockAdjustScreen.OnFlipViewButtonPressed()
        }
        AppButton {
            objectName: "InclinometerButton"
            text: FeetLockAdjustScreen.inclinometer ? qsTr("Inclinometer on") : qsTr("Inclinometer off")
            onClicked: FeetLockAdjustScreen.ToggleInclinometerState()
        }
        AppButton {
            objectName: "UnlockFeetButton"
            visible: FeetLockAdjustScreen.unlockFeetButton
            text: qsTr("Unlock feet")
            onClicked: FeetLockAdjustScreen.UnlockAllButtonOnClick()
        }
        AppButton {
            objectName: "RemeasureButton"
            visible: FeetLockAdjustScreen.remeasureButton
            text: qsTr("Remeasure")
            onClicked: FeetLockAdjustScreen.RemeasureButtonOnClick()
        }
        AppButton {
            objectName: "RemeasureButtonGuided"
            visible: FeetLockAdjustScreen.remeasureButtonGuided
            accent: true
            text: qsTr("Remeasure")
            onClicked: FeetLockAdjustScreen.RemeasureButtonOnClick()
        }
        AppButton {
            objectName: "ExitButton"
            text: qsTr("Back")
            onClicked: FeetLockAdjustScreen.ExitButtonOnClick()
        }
    }
}
