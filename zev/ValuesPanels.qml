import QtQuick
import QtQuick.Controls
import ShaftAlign.View
import ShaftAlign.Zev

// The live values enlarged: a tap on the small value boxes grows six panels from the
// boxes towards the middle of the screen, a second tap shrinks them back.
// ValuesInspection decides what they show and how far they have come.
Item {
    id: root
    readonly property ValuesInspection panels: ValuesInspection
    readonly property ValueSigns boxes: LiveWidgets.valueSigns

    // Over the small value boxes (bottom left).
    MouseArea {
        objectName: "ValueBoxesTap"
        visible: root.boxes !== null && root.boxes.boxesVisible
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
        width: 2 * 230 + Theme.spacing
        height: 300
        onClicked: root.panels.triggerAnimation()
    }

    // One panel: from its start (over the small boxes) to its goal, by the progress.
    component Panel: Rectangle {
        id: panel
        property point start
        property point goal
        property alias text: valueText.text
        property alias textName: valueText.objectName
        visible: ValuesInspection.panelsShown
        width: 230
        height: 76
        x: start.x + (goal.x - start.x) * ValuesInspection.progress
        y: start.y + (goal.y - start.y) * ValuesInspection.progress
        scale: ValuesInspection.panelScale
        radius: Theme.radius
        color: Theme.surfaceRaised
        border.color: Theme.accent
        border.width: 2
        Text {
            id: valueText
            anchors.centerIn: parent
            color: Theme.text
            font.pixelSize: 40
            font.family: Theme.numeralFamily
            font.bold: true
        }
    }

    // The unit's lights: the green or the red sign.
    component Lights: Panel {
        id: lights
        property bool green: false
        property bool red: false
        property string greenName
        property string redName
        Rectangle {
            objectName: lights.greenName
            visible: lights.green
            anchors.centerIn: parent
            width: 56; height: 56; radius: 28
            color: Theme.within
        }
        Rectangle {
            objectName: lights.redName
            visible: lights.red
            anchors.centerIn: parent
            width: 56; height: 56; radius: 10
            color: Theme.beyond
        }
    }

    readonly property real boxTop: height - Theme.margin - 3 * 76 - 2 * 8
    readonly property real leftGoal: width / 2 - 230 - 260
    readonly property real rightGoal: width / 2 + 260

    Label {
        objectName: "LeftLabelBig"
        visible: root.panels !== null && root.panels.panelsShown
        x: root.leftGoal + 80
        y: 130
        text: root.panels ? root.panels.LeftLabelBig : ""
        color: Theme.text
        font.pixelSize: Theme.fontNumeral
        font.bold: true
    }
    Label {
        objectName: "RightLabelBig"
        visible: root.panels !== null && root.panels.panelsShown
        x: root.rightGoal + 80
        y: 130
        text: root.panels ? root.panels.RightLabelBig : ""
        color: Theme.text
        font.pixelSize: Theme.fontNumeral
        font.bold: true
    }

    Panel {
        objectName: "MYBG"; textName: "MValueBig"
        text: root.panels ? root.panels.MValueBig : ""
        start: Qt.point(Theme.margin, root.boxTop)
        goal: Qt.point(root.leftGoal, 260)
        Text {
            objectName: "MXValueBig"
            visible: root.panels !== null && root.panels.xPanelsShown
            anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
            text: root.panels ? root.panels.MXValueBig : ""
            color: Theme.textMuted
            font.pixelSize: 24
            font.family: Theme.numeralFamily
        }
    }
    Panel {
        objectName: "MRadiusBG"; textName: "MAngleValueBig"
        text: root.panels ? root.panels.MAngleValueBig : ""
        start: Qt.point(Theme.margin, root.boxTop + 2 * 84)
        goal: Qt.point(root.leftGoal, 460)
    }
    Lights {
        objectName: "MLightsBG"; greenName: "MGreenBig"; redName: "MRedBig"
        green: root.panels !== null && root.panels.MGreenBig
        red: root.panels !== null && root.panels.MRedBig
        start: Qt.point(Theme.margin, root.boxTop + 84)
        goal: Qt.point(root.leftGoal, 660)
    }
    Panel {
        objectName: "SYBG"; textName: "SValueBig"
        text: root.panels ? root.panels.SValueBig : ""
        start: Qt.point(Theme.margin + 246, root.boxTop)
        goal: Qt.point(root.rightGoal, 260)
        Text {
            objectName: "SXValueBig"
            visible: root.panels !== null && root.panels.xPanelsShown
            anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
            text: root.panels ? root.panels.SXValueBig : ""
            color: Theme.textMuted
            font.pixelSize: 24
            font.family: Theme.numeralFamily
        }
    }
    Panel {
        objectName: "SRadiusBG"; textName: "SAngleValueBig"
        text: root.panels ? root.panels.SAngleValueBig : ""
        start: Qt.point(Theme.margin + 246, root.boxTop + 2 * 84)
        goal: Qt.point(root.rightGoal, 460)
    }
    Lights {
        objectName: "SLightsBG"; greenName: "SGreenBig"; redName: "SRedBig"
        green: root.panels !== null && root.panels.SGreenBig
        red: root.panels !== null && root.panels.SRedBig
        start: Qt.point(Theme.margin + 246, root.boxTop + 84)
        goal: Qt.point(root.rightGoal, 660)
    }
}
