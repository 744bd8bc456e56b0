import QtQuick
import ShaftAlign.View
import ShaftAlign.Zev

// The result of a horizontal measurement (view RESULT): the four result boxes of the
// orientation, coloured by the tolerance, the foot corrections, the check marks and the
// next steps. ResultScreen decides what shows.
Item {
    id: root
    objectName: "ResultPanel"
    visible: ResultScreen.resultPanel

    // A result box (band background, sign icon, value and per-distance texts) over the
    // screen's box of its name.
    component ErrorBox: ToleranceBox {
        values: objectName ? ResultScreen.box(objectName) : null
        // A coupling diameter of its own is typed from an angle's per-distance text.
        perDistTappable: PerDistButton.enabled
        onPerDistClicked: PerDistButton.OnClick()
    }

    component Checkmark: Text {
        anchors.verticalCenter: parent.verticalCenter
        text: "\u2714"
        color: Theme.within
        font.pixelSize: 56
    }

    // A foot's correction, under the box of its column: which foot it is above the value
    // ("Caption"), its unit after it ("Unit").
    component FootLabel: Text {
        id: foot
        property string caption
        width: 260
        topPadding: captionText.height
        color: Theme.text
        font.pixelSize: Theme.fontBody
        font.family: Theme.numeralFamily
        Text {
            id: captionText
            objectName: "Caption"
            anchors { left: parent.left; top: parent.top }
            text: foot.caption
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }
        Text {
            objectName: "Unit"
            x: foot.contentWidth + 6
            anchors.baseline: parent.baseline
            text: ResultScreen.unit
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }
    }

    // A small picture of the train as one alignment camera of the rig last drew it, the motor
    // posed by the results; a new render gives a new address, which reloads it. Only the
    // orientation shown asks for its pictures. The frame keeps its place until the first one.
    component TrainPicture: Rectangle {
        id: frame
        property string camera
        property bool shown
        width: 240
        height: 120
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
            smooth: true
            mipmap: true
            source: frame.shown && ResultScreen.pictureRevision > 0
                    ? "image://rig/" + frame.camera + "?" + ResultScreen.pictureRevision : ""
            visible: status === Image.Ready
        }
    }

    component RowTitle: Text {
        width: 190
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.textMuted
        font.pixelSize: Theme.fontBody
    }

    // One orientation's value area; the turned one carries the "Flipped" names.
    component ResultInfoArea: Column {
        id: area
        property string suffix
        property bool turned: suffix !== ""
        // The pictures' column, which the foot rows leave free so their labels stand under
        // the boxes.
        readonly property int pictureWidth: 240
        spacing: Theme.spacing
        Row {
            spacing: Theme.spacing
            RowTitle { text: qsTr("Vertical") }
            TrainPicture {
                objectName: "SideAlignmentPicture" + area.suffix
                camera: "SideAlignmentCamera" + area.suffix
                width: area.pictureWidth
                shown: area.visible
            }
            ErrorBox { objectName: "verticalOffsetErrorBox" + area.suffix; title: qsTr("Offset") }
            ErrorBox { objectName: "verticalAngleErrorBox" + area.suffix; title: qsTr("Angle") }
            ErrorBox { objectName: "verticalAngle2SSErrorBox" + area.suffix; title: qsTr("Angle 2") }
            ErrorBox {
                objectName: area.turned ? "verticalAngle1SSErrorBoxFlipped" : ""
                visible: area.turned && values !== null && values.shown
                title: qsTr("Angle 1")
            }
            Checkmark {
                objectName: "verticalCheckmark" + area.suffix
                visible: ResultScreen.verticalCheckmark
            }
        }
        Row {
            spacing: Theme.spacing
            RowTitle { text: qsTr("Horizontal") }
            TrainPicture {
                objectName: "TopAlignmentPicture" + area.suffix
                camera: "TopAlignmentCamera" + area.suffix
                width: area.pictureWidth
                shown: area.visible
            }
            ErrorBox { objectName: "horizontalOffsetErrorBox" + area.suffix; title: qsTr("Offset") }
            ErrorBox { objectName: "horizontalAngleErrorBox" + area.suffix; title: qsTr("Angle") }
            ErrorBox { objectName: "horizontalAngle2SSErrorBox" + area.suffix; title: qsTr("Angle 2") }
            ErrorBox {
                objectName: area.turned ? "horizontalAngle1SSErrorBoxFlipped" : ""
                visible: area.turned && values !== null && values.shown
                title: qsTr("Angle 1")
            }
            Checkmark {
                objectName: "horizontalCheckmark" + area.suffix
                visible: ResultScreen.horizontalCheckmark
            }
        }
        Row {
            spacing: Theme.spacing
            RowTitle { text: qsTr("Feet vertical") }
            Item { width: area.pictureWidth; height: 1 }
            FootLabel { objectName: "FrontFootVerticalLabel" + area.suffix; caption: qsTr("Front foot"); text: ResultScreen.footLabels[0] }
            FootLabel { objectName: "RearFootVerticalLabel" + area.suffix; caption: qsTr("Rear foot"); text: ResultScreen.footLabels[1] }
        }
        Row {
            spacing: Theme.spacing
            RowTitle { text: qsTr("Feet horizontal") }
            Item { width: area.pictureWidth; height: 1 }
            FootLabel { objectName: "FrontFootHorizontalLabel" + area.suffix; caption: qsTr("Front foot"); text: ResultScreen.footLabels[2] }
            FootLabel { objectName: "RearFootHorizontalLabel" + area.suffix; caption: qsTr("Rear foot"); text: ResultScreen.footLabels[3] }
        }
    }

    Rectangle {
        anchors.fill: info
        anchors.margins: -Theme.margin
        radius: Theme.radius
        color: "#cc232a32"
    }
    Item {
        id: info
        anchors { left: parent.left; leftMargin: Theme.margin * 2; top: parent.top; topMargin: 120 }
        width: normal.visible ? normal.width : turned.width
        height: normal.visible ? normal.height : turned.height
        ResultInfoArea { id: normal; objectName: "ResultInfo"; visible: !ResultScreen.flipped }
        ResultInfoArea { id: turned; objectName: "ResultInfoFlipped"; suffix: "Flipped"; visible: ResultScreen.flipped }
    }

    Column {
        anchors { right: parent.right; rightMargin: Theme.margin; top: parent.top; topMargin: 96 }
        spacing: Theme.spacing
        Text {
            objectName: "MotorSymbol"
            visible: ResultScreen.motorSymbol
            text: qsTr("Machine")
            color: Theme.accent
            font.pixelSize: Theme.fontBody
        }
        Text {
            objectName: "TargetValuesIcon"
            visible: ResultScreen.targetValuesIcon
            text: qsTr("Target values")
            color: Theme.accent
            font.pixelSize: Theme.fontBody
        }
        Text {
            objectName: "SaveMessage"
            visible: ResultScreen.saveMessage !== ""
            text: ResultScreen.saveMessage
            color: Theme.caution
            font.pixelSize: Theme.fontBody
        }
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        spacing: Theme.spacing
        AppButton {
            objectName: "FlipScreenButton"
            enabled: ResultScreen.buttonsEnabled
            text: qsTr("Flip")
            onClicked: ResultScreen.RequestFlip()
        }
        AppButton {
            objectName: "RemeasureButton"
            enabled: ResultScreen.buttonsEnabled
            text: qsTr("Remeasure")
            onClicked: ResultScreen.OnRemeasureButtonPressed()
        }
        AppButton {
            objectName: "ConfigurationButton"
            enabled: ResultScreen.buttonsEnabled
            text: qsTr("Configuration")
            onClicked: ResultScreen.OnConfigurationButtonPressed()
        }
        AppButton {
            objectName: "TargetValuesButton"
            enabled: ResultScreen.buttonsEnabled
            text: qsTr("Target values")
            onClicked: ResultScreen.OnTargetValuesButtonPressed()
        }
        AppButton {
            objectName: "SaveButton"
            visible: ResultScreen.shareButtons
            guidedState: ResultScreen.saveButton
            text: qsTr("Save")
        }
        AppButton {
            objectName: "PdfButton"
            visible: ResultScreen.shareButtons
            guidedState: ResultScreen.pdfButton
            text: qsTr("PDF")
        }
        AppButton {
            objectName: "WoDoneButton"
            visible: ResultScreen.woDoneShown
            guidedState: ResultScreen.woDoneButton
            enabled: ResultScreen.woDoneButton.isInteractable
            text: qsTr("Work order done")
        }
        AppButton {
            objectName: "whiteShimsButton"
            visible: ResultScreen.whiteShims
            text: qsTr("Shims")
            onClicked: ResultScreen.OnUnguidedShimsButtonPressed()
        }
        AppButton {
            objectName: "guidedShimsButton"
            visible: ResultScreen.guidedShims
            accent: true
            text: qsTr("Shims")
            onClicked: ResultScreen.OnConfirmShims()
        }
    }
}
