import QtQuick
import ShaftAlign.View
import QtQuick.Layouts

// The hidden system test over the view: for the M and the S unit its name, live Y, X and
// rotation, battery and firmware; zeroing, and a recording whose means replace the live
// values until Live. While a recording runs the spinners turn in place of the values.
Item {
    id: root
    visible: SystemTestView.panelVisible

    Rectangle {
        anchors.fill: parent
        color: Theme.dimmer
        MouseArea { anchors.fill: parent }
    }

    component Value: RowLayout {
        id: row
        property string label
        property string value
        property string textName
        spacing: Theme.spacing
        Text {
            Layout.preferredWidth: 120
            text: row.label
            color: Theme.textMuted
            font.pixelSize: Theme.fontBody
        }
        Text {
            objectName: row.textName
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            text: row.value
            color: Theme.text
            font.pixelSize: Theme.fontNumeral
            font.family: Theme.numeralFamily
            font.bold: true
        }
    }

    component Unit: ColumnLayout {
        id: unit
        property string role
        property string nameText
        property string batt
        property string fw
        property string yText
        property string xText
        property string rText
        spacing: 8
        Text {
            objectName: unit.role + "Nametext"
            text: unit.nameText
            color: Theme.accent
            font.pixelSize: Theme.fontTitle + 4
            font.bold: true
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: values.implicitHeight
            ColumnLayout {
                id: values
                anchors { left: parent.left; right: parent.right }
                visible: SystemTestView.valuesVisible
                spacing: 0
                Value { Layout.fillWidth: true; label: qsTr("Y mm"); value: unit.yText; textName: unit.role + "Ytext" }
                Value { Layout.fillWidth: true; label: qsTr("X mm"); value: unit.xText; textName: unit.role + "Xtext" }
                Value { Layout.fillWidth: true; label: qsTr("R"); value: unit.rText; textName: unit.role + "Rtext" }
            }
            Spinner {
                anchors.centerIn: parent
                width: 120
                height: 120
                visible: SystemTestView.spinnersVisible
                rotator: SystemTestView.spinner
            }
        }
        RowLayout {
            spacing: 8
            Text {
                text: qsTr("Battery")
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
            }
            Text {
                objectName: unit.role + "Batttext"
                Layout.rightMargin: Theme.margin
                text: unit.batt
                color: Theme.text
                font.pixelSize: Theme.fontBody
            }
            Text {
                text: qsTr("Firmware")
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
            }
            Text {
                objectName: unit.role + "Fwtext"
                text: unit.fw
                color: Theme.text
                font.pixelSize: Theme.fontBody
            }
        }
    }

    Rectangle {
        objectName: "SystemTestPanel"
        anchors.centerIn: parent
        width: 1240
        height: layout.implicitHeight + 2 * Theme.margin
        radius: Theme.radius * 1.6
        color: Theme.surface
        border.color: Theme.outline
        border.width: 1

        ColumnLayout {
            id: layout
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: Theme.spacing + 8

            RowLayout {
                Layout.fillWidth: true
                Text {
                    Layout.fillWidth: true
                    text: qsTr("System test")
                    color: Theme.text
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                }
                AppButton {
                    objectName: "CloseSystemTest"
                    iconName: "close"
                    implicitWidth: Theme.touch
                    onClicked: SystemTestView.HideSystemTest()
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.margin * 2
                Unit {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    role: "M"
                    nameText: SystemTestView.mNametext
                    yText: SystemTestView.mYtext
                    xText: SystemTestView.mXtext
                    rText: SystemTestView.mRtext
                    batt: SystemTestView.mBatttext
                    fw: SystemTestView.mFwtext
                }
                Rectangle {
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    color: Theme.outline
                }
                Unit {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    role: "S"
                    nameText: SystemTestView.sNametext
                    yText: SystemTestView.sYtext
                    xText: SystemTestView.sXtext
                    rText: SystemTestView.sRtext
                    batt: SystemTestView.sBatttext
                    fw: SystemTestView.sFwtext
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                AppButton {
                    objectName: "ZeroButton"
                    visible: SystemTestView.zeroVisible
                    enabled: SystemTestView.zeroInteractable
                    text: qsTr("Zero")
                    onClicked: SystemTestView.ZeroButtonOnClick()
                }
                AppButton {
                    objectName: "UnZeroButton"
                    visible: SystemTestView.unZeroVisible
                    enabled: SystemTestView.zeroInteractable
                    text: qsTr("Unzero")
                    onClicked: SystemTestView.UnZeroButtonOnClick()
                }
                AppButton {
                    objectName: "RecordButton"
                    visible: SystemTestView.recordVisible
                    enabled: SystemTestView.recordInteractable
                    accent: true
                    text: qsTr("Record")
                    onClicked: SystemTestView.RecordButtonOnClick()
                }
                AppButton {
                    objectName: "LiveButton"
                    visible: SystemTestView.liveVisible
                    accent: true
                    text: qsTr("Live")
                    onClicked: SystemTestView.LiveButtonOnClick()
                }
                Item { Layout.fillWidth: true }
                Row {
                    objectName: "Spinners"
                    visible: SystemTestView.spinnersVisible
                    spacing: 12
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Readings left")
                        color: Theme.textMuted
                        font.pixelSize: Theme.fontBody
                    }
                    Text {
                        objectName: "SamplesLeftText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: SystemTestView.samplesLeftText
                        color: Theme.text
                        font.pixelSize: Theme.fontTitle
                        font.family: Theme.numeralFamily
                        font.bold: true
                    }
                }
            }
        }
    }
}
