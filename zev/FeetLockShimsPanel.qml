import QtQuick
import ShaftAlign.View
import ShaftAlign.Zev

// The feet-lock shims view (FEET_LOCK_SHIMS): the four feet along the train with their
// padlocks and, once two are locked, the shims the other two take from the measured
// result, each with its add or remove arrow, and the check mark. FeetLockShimsScreen
// decides what shows.
Item {
    id: root
    objectName: "FeetLockShimsPanel"
    visible: FeetLockShimsScreen.feetLockShimsPanel

    // A shim's arrow: two sizes each way.
    component Arrow: Text {
        property string shown
        property bool large
        property bool add
        anchors.horizontalCenter: parent.horizontalCenter
        visible: shown === objectName
        text: (add ? "\u25B2  " + qsTr("add") : "\u25BC  " + qsTr("remove"))
        color: Theme.accent
        font.pixelSize: large ? 44 : 28
    }

    // One foot: its shim with the arrow and thickness, and its padlock.
    component FootShim: Column {
        id: foot
        property int index
        property FootBox values: FeetLockShimsScreen.footBox(index)
        objectName: "FootBox" + index
        spacing: 8
        width: 260
        // Its place stays when the shim is hidden, so the padlocks keep theirs.
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            height: 150
            Rectangle {
                objectName: "Shim"
                anchors.fill: parent
                visible: foot.values.shim
                radius: Theme.radius
                color: "#e6232a32"
                border.color: Theme.outline
                border.width: 2
                Item {
                    anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 12 }
                    height: 56
                    Arrow { objectName: "Add"; shown: foot.values.arrow; large: true; add: true }
                    Arrow { objectName: "AddSmall"; shown: foot.values.arrow; add: true }
                    Arrow { objectName: "Remove"; shown: foot.values.arrow; large: true }
                    Arrow { objectName: "RemoveSmall"; shown: foot.values.arrow }
                }
                Text {
                    objectName: "Label"
                    visible: foot.values.labelShown
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                    text: foot.values.label
                    color: Theme.text
                    font.pixelSize: Theme.fontTitle + 8
                    font.family: Theme.numeralFamily
                }
            }
        }
        FeetLockPadlock {
            anchors.horizontalCenter: parent.horizontalCenter
            values: foot.values
            onToggled: FeetLockShimsScreen.LockButtonOnClick(foot.index)
        }
    }

    Rectangle {
        objectName: "LockHint"
        visible: !FeetLockShimsScreen.unlockFeetButton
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
        objectName: "Checkmark"
        visible: FeetLockShimsScreen.checkmark
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 120 }
        text: "\u2714"
        color: Theme.within
        font.pixelSize: 96
        style: Text.Outline
        styleColor: Theme.backdrop
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: buttons.top; bottomMargin: Theme.margin }
        spacing: 120
        FootShim { index: 0 }
        FootShim { index: 1 }
        FootShim { index: 2 }
        FootShim { index: 3 }
    }

    Text {
        objectName: "TargetValuesIcon"
        visible: FeetLockShimsScreen.targetValuesIcon
        anchors { left: parent.left; leftMargin: Theme.margin; top: parent.top; topMargin: 96 }
        text: qsTr("Target values")
        color: Theme.accent
        font.pixelSize: Theme.fontBody
    }

    Row {
        id: buttons
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        spacing: Theme.spacing
        AppButton {
            objectName: "ExitButton"
            text: qsTr("Back")
            onClicked: FeetLockShimsScreen.ExitButtonOnClick()
        }
        AppButton {
            objectName: "UnlockFeetButton"
            visible: FeetLockShimsScreen.unlockFeetButton
            text: qsTr("Unlock feet")
            onClicked: FeetLockShimsScreen.UnlockAllButtonOnClick()
        }
        AppButton {
            objectName: "ReturnToReviewButton"
            visible: FeetLockShimsScreen.returnToReviewButton
            text: qsTr("Remeasure")
            onClicked: FeetLockShimsScreen.RemeasureButtonOnClick()
        }
        AppButton {
            objectName: "UnguidedAlignmentButton"
            visible: FeetLockShimsScreen.unguidedAlignmentButton
            text: qsTr("Live alignment")
            onClicked: FeetLockShimsScreen.AlignmentButtonOnClick()
        }
        AppButton {
            objectName: "GuidedAlignmentButton"
            visible: FeetLockShimsScreen.guidedAlignmentButton
            accent: true
            text: qsTr("Live alignment")
            onClicked: FeetLockShimsScreen.AlignmentButtonOnClick()
        }
    }
}
