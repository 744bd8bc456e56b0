import QtQuick
import ShaftAlign.View
import ShaftAlign.Zev

// The multiple-feet overlay over the live alignment screen: the angle and offset boxes
// of the plane shown (A1 and A2 with a spacer shaft), and for each foot pair its live
// correction with its arrow, in the group of the pair count, plane and orientation, and
// the button to the other plane. MultipleFeetOverlay decides what shows and what it reads.
Item {
    id: root
    objectName: "MultipleFeetResult"
    visible: has(MultipleFeetOverlay.shown, "MultipleFeetResult")

    // Whether a map of shown objects names this one.
    function has(shown, name) { return shown[name] === true }

    component Box: ToleranceBox {
        values: objectName ? MultipleFeetOverlay.box(objectName) : null
    }
    component Holder: Row {
        visible: MultipleFeetOverlay.shown[objectName] === true
        spacing: Theme.spacing
    }

    // One arrow picture of a foot pair, shown while the pair's arrow is its own.
    component Arrow: Text {
        property int shownIndex
        property int own
        objectName: ["positive1", "positive2", "positive3", "negative1", "negative2", "negative3"][own]
        anchors.centerIn: parent
        visible: shownIndex === own
        // A positive level points down, as the live screen's foot arrows do.
        text: own < 3 ? "\u25BC" : "\u25B2"
        color: Theme.accent
        font.pixelSize: [28, 40, 56][own % 3]
    }

    // One group: the pairs' value texts ("<prefix>GroupTexts") over their arrows
    // ("<prefix>Group"), the front pair first; the model only while the group shows.
    component FeetGroup: Column {
        id: group
        property string prefix: objectName
        readonly property bool active: MultipleFeetOverlay.group === objectName
        visible: active
        spacing: 8
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 150 }
        Row {
            objectName: group.prefix + "GroupTexts"
            spacing: 40
            Repeater {
                model: group.active ? MultipleFeetOverlay.feet : null
                Rectangle {
                    required property int index
                    required property string text
                    width: 190
                    height: 72
                    radius: Theme.radius
                    color: "#99232a32"
                    Text {
                        objectName: "Text" + parent.index
                        anchors.centerIn: parent
                        text: parent.text
                        color: Theme.text
                        font.pixelSize: MultipleFeetOverlay.fontSize
                        font.family: Theme.numeralFamily
                    }
                }
            }
        }
        Row {
            objectName: group.prefix + "Group"
            spacing: 40
            Repeater {
                model: group.active ? MultipleFeetOverlay.feet : null
                Item {
                    id: foot
                    required property int index
                    required property int arrow
                    objectName: "Foot" + index
                    width: 190
                    height: 64
                    Item {
                        objectName: "Arrow"
                        anchors.fill: parent
                        Arrow { own: 0; shownIndex: foot.arrow }
                        Arrow { own: 1; shownIndex: foot.arrow }
                        Arrow { own: 2; shownIndex: foot.arrow }
                        Arrow { own: 3; shownIndex: foot.arrow }
                        Arrow { own: 4; shownIndex: foot.arrow }
                        Arrow { own: 5; shownIndex: foot.arrow }
                    }
                }
            }
        }
    }

    Item {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 96 }
        width: childrenRect.width
        height: childrenRect.height
        Holder {
            objectName: "MultiFeetNonSpacerShaftHolder"
            Box { objectName: "HorizontalAngleMultiFoot"; title: qsTr("Angle, horizontal") }
            Box { objectName: "HorizontalOffsetMultiFoot"; title: qsTr("Offset, horizontal") }
            Box { objectName: "VerticalAngleMultiFoot"; title: qsTr("Angle, vertical") }
            Box { objectName: "VerticalOffsetMultiFoot"; title: qsTr("Offset, vertical") }
            Box { objectName: "HorizontalAngleFlippedMultiFoot"; title: qsTr("Angle, horizontal") }
            Box { objectName: "HorizontalOffsetFlippedMultiFoot"; title: qsTr("Offset, horizontal") }
            Box { objectName: "VerticalAngleFlippedMultiFoot"; title: qsTr("Angle, vertical") }
            Box { objectName: "VerticalOffsetFlippedMultiFoot"; title: qsTr("Offset, vertical") }
        }
        Holder {
            objectName: "MultiFeetSpacerShaftHolder"
            Box { objectName: "HorizontalAngle1SSMultiFeet"; title: qsTr("Angle 1, horizontal") }
            Box { objectName: "HorizontalAngle2SSMultiFeet"; title: qsTr("Angle 2, horizontal") }
            Box { objectName: "VerticalAngle1SSMultiFeet"; title: qsTr("Angle 1, vertical") }
            Box { objectName: "VerticalAngle2SSMultiFeet"; title: qsTr("Angle 2, vertical") }
        }
        Holder {
            objectName: "MultiFeetSpacerShaftFlippedHolder"
            Box { objectName: "HorizontalAngle1SSFlippedMultiFeet"; title: qsTr("Angle 1, horizontal") }
            Box { objectName: "HorizontalAngle2SSFlippedMultiFeet"; title: qsTr("Angle 2, horizontal") }
            Box { objectName: "VerticalAngle1SSFlippedMultiFeet"; title: qsTr("Angle 1, vertical") }
            Box { objectName: "VerticalAngle2SSFlippedMultiFeet"; title: qsTr("Angle 2, vertical") }
        }
    }

    FeetGroup { objectName: "MultipleFeetResultArrows3" }
    FeetGroup { objectName: "MultipleFeetResultArrows4" }
    FeetGroup { objectName: "MultipleFeetResultArrows5" }
    FeetGroup { objectName: "MultipleFeetResultFlippedArrows3" }
    FeetGroup { objectName: "MultipleFeetResultFlippedArrows4" }
    FeetGroup { objectName: "MultipleFeetResultFlippedArrows5" }
    FeetGroup { objectName: "MultipleFeetResultFlippedArrowsHorizontal3"; prefix: "MultipleFeetResultFlippedArrows3Horizontal" }
    FeetGroup { objectName: "MultipleFeetResultFlippedArrowsHorizontal4"; prefix: "MultipleFeetResultFlippedArrows4Horizontal" }
    FeetGroup { objectName: "MultipleFeetResultFlippedArrowsHorizontal5"; prefix: "MultipleFeetResultFlippedArrows5Horizontal" }

    AppButton {
        objectName: "RotateViewButtonMultiFeet"
        visible: root.has(AlignmentScreen.shown, "FlipViewButton")
        anchors { right: parent.right; rightMargin: Theme.margin; bottom: parent.bottom; bottomMargin: 2 * Theme.margin + Theme.touch }
        text: qsTr("Other plane")
        onClicked: AlignmentScreen.OnFlipViewButtonPressed()
    }
}
