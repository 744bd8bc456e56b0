import QtQuick
import ShaftAlign.View
import ShaftAlign.Diz

// The result of a flange measurement (view RESULT): the front and right angle and offset
// boxes coloured by the tolerance with a check mark per plane, the two pictures of the
// flange, the bolt list and the next steps; while a picture of the screen is taken, the
// information panel stands over it. ResultScreen decides what shows.
Item {
    id: root
    objectName: "ResultPanel"
    visible: ResultScreen.resultPanel

    component ErrorBox: ToleranceBox {
        values: objectName ? ResultScreen.box(objectName) : null
    }
    component Checkmark: Text {
        anchors.verticalCenter: parent.verticalCenter
        text: "\u2714"
        color: Theme.within
        font.pixelSize: 56
    }
    // A picture the rig's camera drew; a new render gives a new address, which reloads it.
    component FlangePicture: Rectangle {
        id: frame
        property string camera
        width: 320
        height: 240
        radius: Theme.radius
        color: Theme.surfaceRaised
        border.color: Theme.outline
        border.width: 2
        Image {
            objectName: "Image"
            anchors.fill: parent
            anchors.margins: frame.border.width
            fillMode: Image.PreserveAspectCrop
            cache: false
            source: ResultScreen.pictureRevision > 0
                    ? "image://rig/" + frame.camera + "?" + ResultScreen.pictureRevision : ""
        }
    }
    component PlaneTitle: Text {
        width: 110
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.textMuted
        font.pixelSize: Theme.fontBody
    }
    component InfoText: Text {
        color: Theme.text
        font.pixelSize: Theme.fontSmall
        text: ResultScreen.savedTexts[objectName] ?? ""
    }

    Rectangle {
        anchors.fill: info
        anchors.margins: -Theme.margin
        radius: Theme.radius
        color: "#cc232a32"
    }
    Column {
        id: info
        anchors { left: parent.left; leftMargin: Theme.margin * 2; top: parent.top; topMargin: 120 }
        spacing: Theme.spacing
        Row {
            spacing: Theme.spacing
            PlaneTitle { text: qsTr("Front") }
            FlangePicture { objectName: "FrontPicture"; camera: "FrontCamera" }
            ErrorBox { objectName: "FrontAngleErrorBox"; title: qsTr("Angle") }
            ErrorBox { objectName: "FrontOffsetErrorBox"; title: qsTr("Offset") }
            Checkmark { objectName: "FrontCheckmark"; visible: ResultScreen.frontCheckmark }
        }
        Row {
            spacing: Theme.spacing
            PlaneTitle { text: qsTr("Right") }
            FlangePicture { objectName: "RightPicture"; camera: "RightCamera" }
            ErrorBox { objectName: "RightAngleErrorBox"; title: qsTr("Angle") }
            ErrorBox { objectName: "RightOffsetErrorBox"; title: qsTr("Offset") }
            Checkmark { objectName: "RightCheckmark"; visible: ResultScreen.rightCheckmark }
        }
        Text {
            objectName: "ResultMessage"
            visible: ResultScreen.message !== ""
            text: ResultScreen.message
            color: Theme.caution
            font.pixelSize: Theme.fontBody
        }
    }

    BoltList {
        objectName: "BoltScrollView"
        anchors { right: parent.right; rightMargin: Theme.margin * 2; top: parent.top; topMargin: 120 }
        visible: ResultScreen.boltList.shown
        list: ResultScreen.boltList
    }

    // Over the screen only while its picture is taken.
    Rectangle {
        objectName: "SaveInfoPanel"
        visible: ResultScreen.saveInfoPanel
        anchors { right: parent.right; rightMargin: Theme.margin; top: parent.top; topMargin: 96 }
        width: savedColumn.width + Theme.margin * 2
        height: savedColumn.height + Theme.margin * 2
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.outline
        Row {
            id: savedColumn
            x: Theme.margin
            y: Theme.margin
            spacing: Theme.margin
            Column {
                spacing: 6
                InfoText { objectName: "savedFileNameText"; font.pixelSize: Theme.fontBody; font.bold: true }
                InfoText { objectName: "savedDateText" }
                InfoText { objectName: "savedClockText" }
                InfoText { objectName: "savedSValuesText" }
                InfoText { objectName: "savedMValuesText" }
                InfoText { objectName: "savedAppVersionText" }
                InfoText { objectName: "savedS2MText" }
                InfoText { objectName: "savedC2MText" }
                InfoText { objectName: "savedBoltWidthText" }
                InfoText { objectName: "savedRPMText" }
                InfoText { objectName: "savedError1Text" }
                InfoText { objectName: "savedError2Text" }
                Text {
                    objectName: "SavedMeasurementMethod"
                    text: MethodNames.label(ResultScreen.savedMeasurementMethod)
                    color: Theme.accent
                    font.pixelSize: Theme.fontSmall
                }
            }
            Column {
                spacing: Theme.spacing
                ErrorBox { objectName: "SavedFrontAngleErrorBox"; title: qsTr("Front angle") }
                ErrorBox { objectName: "SavedFrontOffsetErrorBox"; title: qsTr("Front offset") }
                ErrorBox { objectName: "SavedRightAngleErrorBox"; title: qsTr("Right angle") }
                ErrorBox { objectName: "SavedRightOffsetErrorBox"; title: qsTr("Right offset") }
            }
            BoltList {
                objectName: "SavedBoltScrollView"
                list: ResultScreen.savedBoltList
            }
        }
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        spacing: Theme.spacing
        AppButton {
            objectName: "returnToReviewButton"
            visible: ResultScreen.returnToReviewButton
            text: qsTr("Remeasure")
            onClicked: ResultScreen.RemeasureOnClick()
        }
        AppButton {
            objectName: "ShareButton"
            visible: ResultScreen.shareButtons
            guidedState: ResultScreen.shareButton
            text: qsTr("Report")
        }
        AppButton {
            objectName: "SaveButton"
            visible: ResultScreen.shareButtons
            guidedState: ResultScreen.saveButton
            text: qsTr("Save")
        }
        AppButton {
            objectName: "whiteShimsButton"
            visible: ResultScreen.whiteShimsButton
            text: qsTr("Shims")
            onClicked: ResultScreen.OnUnguidedShimsButtonPressed()
        }
        AppButton {
            objectName: "guidedShimsButton"
            visible: ResultScreen.guidedShimsButton
            accent: true
            text: qsTr("Shims")
            onClicked: ResultScreen.OnConfirmShims()
        }
    }
}
