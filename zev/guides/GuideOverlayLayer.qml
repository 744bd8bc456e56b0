import QtQuick
import QtQuick3D as Q3D
import ShaftAlign.View
import ShaftAlign.Zev

// The guides over the 3D view that are no popup cards: the small looseness warnings
// of the live alignment (in the single view's or the dual view's place) and the sweep
// guide's panel with its live picture of two small units and its progress disc.
Item {
    id: root
    // The 3D scene the sweep guide's live picture is drawn from.
    property Q3D.Node scene: null
    // The mirror of the node graph, which gives the sweep camera's pose.
    property SceneMirror mirror: null
    readonly property LoosenessIndicatorPopup looseness: GuideOverlays.looseness
    readonly property SweepGuidePopup sweep: GuideOverlays.sweep

    component SmallWarning: Rectangle {
        width: row.implicitWidth + 2 * Theme.spacing
        height: Theme.touch
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.caution
        border.width: 3
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 10
            Icon { name: "warning"; color: Theme.caution; width: 36; height: 36; anchors.verticalCenter: parent.verticalCenter }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Units turn apart: check the brackets")
                color: Theme.text
                font.pixelSize: Theme.fontBody
            }
        }
    }

    SmallWarning {
        objectName: "SmallLoosenessWarning"
        visible: root.looseness !== null && root.looseness.smallWarningVisible
        anchors { left: parent.left; top: parent.top; leftMargin: Theme.margin; topMargin: 96 }
    }
    // The dual view splits the screen in two: the warning sits on the line between.
    SmallWarning {
        objectName: "SmallLoosenessWarningDual"
        visible: root.looseness !== null && root.looseness.smallWarningDualVisible
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter }
    }

    // The sweep guide's panel, made the first time it shows.
    FirstUseLoader {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
        needed: root.sweep !== null && root.sweep.visible
        sourceComponent: Component { SweepGuidePanel {} }
        onLoaded: {
            item.scene = root.scene
            item.mirror = root.mirror
        }
    }
}
