import QtQuick
import ShaftAlign.View
import ShaftAlign.Zev

// The soft-foot check over the 3D view: the foot under check with its value, the overview
// of the four feet, the guide drawer, the save panel and the remeasure question.
// SoftFootScreen decides what shows and what each text reads.
Item {
    id: root
    objectName: "SoftFootScreen"

    // A card the panels lie on.
    component Card: Rectangle {
        radius: Theme.radius
        color: "#e6232a32"
        border.color: Theme.outline
        border.width: 2
    }

    // The value of one foot on the overview; tapping it measures that foot again.
    component FootTile: Card {
        id: tile
        property int foot
        property string title
        property string value
        objectName: "RevisitFoot" + foot + "Button"
        width: 300
        height: 150
        color: tileArea.pressed ? Theme.surfaceHigh : "#e6232a32"
        Text {
            anchors { left: parent.left; top: parent.top; margins: 14 }
            text: tile.title
            color: Theme.textMuted
            font.pixelSize: Theme.fontBody
        }
        Text {
            objectName: "SoftFoot" + tile.foot + "Value"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
            text: tile.value
            color: Theme.text
            font.pixelSize: Theme.fontNumeral
            font.family: Theme.numeralFamily
        }
        MouseArea {
            id: tileArea
            anchors.fill: parent
            onClicked: SoftFootScreen.RevisitFootButtonOnClick(tile.foot)
        }
    }

    // The foot under check.
    Card {
        objectName: "SoftFootPanel"
        visible: SoftFootScreen.softFootPanel
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        width: footColumn.implicitWidth + 2 * Theme.margin
        height: footColumn.implicitHeight + 2 * Theme.margin
        Column {
            id: footColumn
            anchors.centerIn: parent
            spacing: Theme.spacing
            Text {
                objectName: "FootTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: SoftFootScreen.footTitle
                color: Theme.textMuted
                font.pixelSize: Theme.fontTitle
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                Text {
                    id: footValueText
                    objectName: "FootValue"
                    text: SoftFootScreen.footValue
                    color: Theme.text
                    font.pixelSize: Theme.fontNumeral + 16
                    font.family: Theme.numeralFamily
                    font.bold: true
                }
                Text {
                    objectName: "UnitLabel"
                    anchors.baseline: footValueText.baseline
                    text: SoftFootScreen.unitLabel
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontBody
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing
                AppButton {
                    objectName: "OverviewButton"
                    text: qsTr("Overview")
                    onClicked: SoftFootScreen.GoToOverview()
                }
                AppButton {
                    objectName: "ConfirmFootButton"
                    accent: true
                    text: qsTr("Confirm foot")
                    onClicked: SoftFootScreen.ConfirmFootButtonOnClick()
                }
            }
        }
    }

    // The four feet as they stand seen from the front: the rear ones above.
    Item {
        objectName: "SoftFootOverviewPanel"
        visible: SoftFootScreen.softFootOverviewPanel
        anchors.fill: parent

        Text {
            objectName: "MachineNameLabel"
            visible: SoftFootScreen.machineNameShown
            anchors { left: parent.left; leftMargin: Theme.margin; top: parent.top; topMargin: 96 }
            text: SoftFootScreen.machineName
            color: Theme.text
            font.pixelSize: Theme.fontTitle
            font.bold: true
            style: Text.Outline
            styleColor: Theme.backdrop
        }

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -40 }
            spacing: Theme.spacing
            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 2
                spacing: Theme.spacing
                FootTile { foot: 2; title: qsTr("Foot 2"); value: SoftFootScreen.softFootValues[1] }
                FootTile { foot: 4; title: qsTr("Foot 4"); value: SoftFootScreen.softFootValues[3] }
                FootTile { foot: 1; title: qsTr("Foot 1"); value: SoftFootScreen.softFootValues[0] }
                FootTile { foot: 3; title: qsTr("Foot 3"); value: SoftFootScreen.softFootValues[2] }
            }
            Card {
                anchors.horizontalCenter: parent.horizontalCenter
                width: unitText.implicitWidth + 2 * Theme.spacing
                height: unitText.implicitHeight + Theme.spacing
                Text {
                    id: unitText
                    objectName: "UnitLabel"
                    anchors.centerIn: parent
                    text: SoftFootScreen.unitLabel
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontBody
                }
            }
        }

        Row {
            visible: SoftFootScreen.buttonsShown
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
            spacing: Theme.spacing
            AppButton {
                objectName: "RemeasureButton"
                guidedState: SoftFootScreen.remeasureButton
                text: qsTr("Remeasure")
            }
            AppButton {
                objectName: "SaveButton"
                guidedState: SoftFootScreen.saveButton
                text: qsTr("Save")
            }
            AppButton {
                objectName: "ExitButton"
                guidedState: SoftFootScreen.exitButton
                text: qsTr("Done")
            }
        }
    }

    // What the saved picture is of.
    Card {
        objectName: "SaveInfoPanel"
        visible: SoftFootScreen.saveInfoPanel
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        width: 820
        height: infoColumn.implicitHeight + 2 * Theme.margin
        Column {
            id: infoColumn
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: 6
            Repeater {
                model: [qsTr("Name"), qsTr("Date"), qsTr("Time"), qsTr("App"), qsTr("Unit S"), qsTr("Unit M")]
                delegate: Row {
                    id: line
                    required property int index
                    required property string modelData
                    spacing: Theme.spacing
                    Text {
                        width: 160
                        text: line.modelData
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontBody
                    }
                    Text {
                        objectName: ["SaveInfoName", "SaveInfoDate", "SaveInfoTime", "SaveInfoVersion",
                                     "SaveInfoSensorS", "SaveInfoSensorM"][line.index]
                        text: SoftFootScreen.saveInfo[line.index] !== undefined ? SoftFootScreen.saveInfo[line.index] : ""
                        color: Theme.text
                        font.pixelSize: Theme.fontBody
                        font.bold: true
                    }
                }
            }
        }
    }

    // The guide drawer: slides in from the right edge while a foot is measured.
    Card {
        objectName: "SoftGuideRight"
        visible: SoftFootScreen.drawerShift > 0
        x: root.width - SoftFootScreen.drawerShift
        y: 96
        width: 300 + Theme.radius
        height: guide.implicitHeight + 2 * Theme.margin
        Column {
            id: guide
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: Theme.spacing
            Text {
                width: parent.width
                text: qsTr("Soft foot")
                color: Theme.text
                font.pixelSize: Theme.fontTitle
                font.bold: true
            }
            Text {
                width: parent.width - Theme.radius
                wrapMode: Text.WordWrap
                text: qsTr("Loosen the bolt of the foot marked in the view, then tighten it again. The value shows how far the foot moved.")
                color: Theme.textMuted
                font.pixelSize: Theme.fontBody
                lineHeight: 1.15
            }
        }
    }

    // Before every value is thrown away.
    Rectangle {
        objectName: "ConfirmRemeasurePopup"
        visible: SoftFootScreen.confirmRemeasurePopup
        anchors.fill: parent
        color: Theme.dimmer
        MouseArea { anchors.fill: parent }
        Card {
            anchors.centerIn: parent
            width: 820
            height: question.implicitHeight + 2 * Theme.margin
            Column {
                id: question
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
                spacing: Theme.spacing + 4
                Text {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: qsTr("Measure all four feet again? Their values are cleared.")
                    color: Theme.text
                    font.pixelSize: Theme.fontTitle
                }
                Row {
                    anchors.right: parent.right
                    spacing: Theme.spacing
                    AppButton {
                        objectName: "PopUpCancelRemeasureButton"
                        text: qsTr("Cancel")
                        onClicked: SoftFootScreen.PopUpCancelRemeasureButtonOnClick()
                    }
                    AppButton {
                        objectName: "PopUpRemeasureButton"
                        accent: true
                        text: qsTr("Remeasure")
                        onClicked: SoftFootScreen.PopUpRemeasureButtonOnClick()
                    }
                }
            }
        }
    }

    // Why the last save did not happen.
    Card {
        objectName: "SoftFootMessage"
        visible: SoftFootScreen.message !== ""
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
        width: messageText.implicitWidth + 2 * Theme.margin
        height: messageText.implicitHeight + Theme.margin
        border.color: Theme.caution
        Text {
            id: messageText
            objectName: "SoftFootMessageText"
            anchors.centerIn: parent
            text: SoftFootScreen.message
            color: Theme.text
            font.pixelSize: Theme.fontBody
        }
    }
}
