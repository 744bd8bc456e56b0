import QtQuick
import QtQuick.Controls
import ShaftAlign.View

// One target value that opens its entry: a caption over the value, with its sign and
// the per-distance text of an angle.
Rectangle {
    id: button
    property alias caption: captionText.text
    // The value as the walk reads it.
    property string text
    property bool negative: false
    property bool signed: false
    property string perDist
    signal clicked()
    implicitWidth: 260
    implicitHeight: 120
    radius: Theme.radius
    color: area.pressed ? Theme.surfaceHigh : Theme.surfaceRaised
    border.width: 2
    border.color: Theme.outline

    Column {
        anchors.centerIn: parent
        spacing: 4
        Label {
            id: captionText
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Label {
                objectName: button.negative ? "negativeSymbol" : "positiveSymbol"
                visible: button.signed
                text: button.negative ? "\u2212" : "+"
                color: Theme.accent
                font.pixelSize: Theme.fontTitle
                font.bold: true
            }
            Label {
                id: valueText
                text: button.signed ? button.text.replace(/^[+-]/, "") : button.text
                color: Theme.text
                font.pixelSize: Theme.fontTitle
                font.family: Theme.numeralFamily
            }
            Label {
                objectName: "perDist"
                visible: button.perDist.length > 0
                anchors.baseline: valueText.baseline
                text: button.perDist
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
            }
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
