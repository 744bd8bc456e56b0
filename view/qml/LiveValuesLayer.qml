import QtQuick
import ShaftAlign.View

// The units' live readings over the 3D view: the readout boxes at the bottom, the
// stop signs above them and the product logo.
Item {
    id: root
    readonly property ValueSigns values: LiveWidgets.valueSigns
    readonly property StopSigns stops: LiveWidgets.stopSigns
    readonly property Logo logoState: LiveWidgets.logo
    // A saved measurement's picture is being taken: the logo is no part of it.
    property bool takingPicture: false

    component Readout: Rectangle {
        property alias text: readoutText.text
        width: 230
        height: 76
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.outline
        Text {
            id: readoutText
            anchors.centerIn: parent
            color: Theme.text
            font.pixelSize: 40
            font.family: Theme.numeralFamily
        }
    }

    component UnitColumn: Column {
        property alias label: unitLabel.text
        property alias xShown: xBox.visible
        property alias yText: yBox.text
        property alias xText: xBox.text
        property alias angleText: angleBox.text
        property alias yName: yBox.objectName
        property alias xName: xBox.objectName
        property alias angleName: angleBox.objectName
        property alias labelName: unitLabel.objectName
        spacing: 8
        Text {
            id: unitLabel
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.text
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
        Readout { id: yBox }
        Readout { id: xBox }
        Readout { id: angleBox }
    }

    Row {
        objectName: "ValueBoxes"
        visible: root.values !== null && root.values.boxesVisible
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
        spacing: Theme.spacing
        UnitColumn {
            labelName: "labelM"; yName: "valueMY"; xName: "valueMX"; angleName: "angleM"
            xShown: root.values !== null && root.values.withX
            label: root.values ? root.values.labelM : ""
            yText: root.values ? root.values.valueMY : ""
            xText: root.values ? root.values.valueMX : ""
            angleText: root.values ? root.values.angleM : ""
        }
        UnitColumn {
            labelName: "labelS"; yName: "valueSY"; xName: "valueSX"; angleName: "angleS"
            xShown: root.values !== null && root.values.withX
            label: root.values ? root.values.labelS : ""
            yText: root.values ? root.values.valueSY : ""
            xText: root.values ? root.values.valueSX : ""
            angleText: root.values ? root.values.angleS : ""
        }
    }

    component StopLight: Item {
        id: light
        property bool green: false
        property string unitName: ""
        width: 92
        height: 92
        Rectangle {
            objectName: "green"
            visible: light.green
            anchors.fill: parent
            radius: width / 2
            color: Theme.within
            Text { anchors.centerIn: parent; text: "✓"; color: Theme.textOnAccent; font.pixelSize: 48 }
        }
        // An octagon-like sign with a bar, readable without colour.
        Rectangle {
            objectName: "red"
            visible: !light.green
            anchors.fill: parent
            radius: 18
            rotation: 22.5
            color: Theme.beyond
            Rectangle { anchors.centerIn: parent; width: 56; height: 12; rotation: -22.5; color: Theme.text }
        }
        Text {
            anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter; topMargin: 4 }
            text: light.unitName
            color: Theme.text
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
    }

    Row {
        objectName: "StopSigns"
        visible: root.stops !== null && root.stops.panelVisible
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 110 }
        spacing: 40
        StopLight {
            objectName: "StopSignM"
            green: root.stops !== null && root.stops.greenM
            unitName: root.values ? root.values.labelM : "M"
        }
        StopLight {
            objectName: "StopSignS"
            green: root.stops !== null && root.stops.greenS
            unitName: root.values ? root.values.labelS : "S"
        }
    }

    // The logo: a drawn mark of two shafts meeting at a coupling beside a laser line.
    Item {
        objectName: "logo"
        visible: root.logoState !== null && root.logoState.logoVisible && !root.takingPicture
        anchors { right: parent.right; top: parent.top; rightMargin: Theme.margin; topMargin: 96 }
        width: 180
        height: 60
        Rectangle { x: 0; y: 24; width: 70; height: 12; radius: 6; color: Theme.textMuted }
        Rectangle { x: 70; y: 12; width: 16; height: 36; radius: 3; color: Theme.text }
        Rectangle { x: 90; y: 12; width: 16; height: 36; radius: 3; color: Theme.text }
        Rectangle { x: 106; y: 24; width: 70; height: 12; radius: 6; color: Theme.textMuted }
        Rectangle { x: 10; y: 4; width: 160; height: 3; color: Theme.beyond }
    }
}
