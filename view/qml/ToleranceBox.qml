import QtQuick
import ShaftAlign.View

// A tolerance box of the result and live screens: its band background and sign icon
// (the children "Within", "OneTol", "TwoTol" and "WithinNegative" ... "OutsidePositive",
// each shown while the box is in it), its title, its value ("Label"), unit ("Unit") and
// per-distance ("PerdistLabel") texts. The per-distance text is a button where the
// screen says so.
Rectangle {
    id: box
    property ResultErrorBox values
    property string title
    property bool perDistTappable: false
    signal perDistClicked()
    readonly property color textColor: values && values.band === "OneTol" ? Theme.textOnAccent : Theme.text
    visible: values ? values.shown : false
    width: 260
    height: 120
    radius: Theme.radius
    color: Theme.surfaceRaised
    border.color: Theme.outline
    border.width: 2

    component Band: Rectangle {
        property string band
        anchors.fill: parent
        radius: Theme.radius
        visible: band === objectName
        opacity: 0.85
    }
    // An arrow up or down, in a disc within tolerance and a square outside.
    component Sign: Rectangle {
        property string icon
        property bool up
        property bool outside
        width: 36
        height: 36
        radius: outside ? 4 : 18
        color: "#33000000"
        anchors { right: parent.right; top: parent.top; margins: 8 }
        visible: icon === objectName
        Text {
            anchors.centerIn: parent
            text: parent.up ? "\u25B2" : "\u25BC"
            color: Theme.textOnAccent
            font.pixelSize: 20
        }
    }

    Band { objectName: "Within"; color: Theme.within; band: box.values ? box.values.band : "" }
    Band { objectName: "OneTol"; color: Theme.oneStepOut; band: box.values ? box.values.band : "" }
    Band { objectName: "TwoTol"; color: Theme.beyond; band: box.values ? box.values.band : "" }
    Sign { objectName: "WithinNegative"; icon: box.values ? box.values.icon : "" }
    Sign { objectName: "WithinPositive"; up: true; icon: box.values ? box.values.icon : "" }
    Sign { objectName: "OutsideNegative"; outside: true; icon: box.values ? box.values.icon : "" }
    Sign { objectName: "OutsidePositive"; up: true; outside: true; icon: box.values ? box.values.icon : "" }
    Text {
        anchors { left: parent.left; top: parent.top; margins: 10 }
        text: box.title
        color: box.textColor
        font.pixelSize: Theme.fontSmall
    }
    Text {
        objectName: "Label"
        anchors { left: parent.left; leftMargin: 16; bottom: parent.bottom; bottomMargin: 10 }
        text: box.values ? box.values.text : ""
        color: box.textColor
        font.pixelSize: Theme.fontTitle + 8
        font.family: Theme.numeralFamily
        Text {
            id: unitText
            objectName: "Unit"
            visible: text.length > 0
            anchors { left: parent.right; leftMargin: 6; baseline: parent.baseline }
            text: box.values ? box.values.unit : ""
            color: box.textColor
            font.pixelSize: Theme.fontSmall
        }
        Text {
            objectName: "PerdistLabel"
            anchors {
                left: unitText.visible ? unitText.right : parent.right
                leftMargin: unitText.visible ? 0 : 6
                baseline: parent.baseline
            }
            text: box.values ? box.values.perDist : ""
            color: box.textColor
            font.pixelSize: Theme.fontSmall
            font.underline: box.perDistTappable
            MouseArea {
                // A finger's reach around the small text.
                anchors { fill: parent; margins: -12 }
                enabled: box.perDistTappable && parent.text.length > 0
                onClicked: box.perDistClicked()
            }
        }
    }
}
