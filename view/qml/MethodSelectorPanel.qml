pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import ShaftAlign.View

// The method chooser: closed it shows the current method; open, a toggle per method
// family and the express toggle.
Item {
    id: root
    property Selector selector: null
    visible: selector !== null && selector.visible
    width: 440
    height: largeButton.height


    Rectangle {
        id: largeButton
        objectName: "LargeButton"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: root.selector ? root.selector.largeButtonHeight : 124
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.outline
        clip: true

        MouseArea {
            anchors.fill: parent
            onClicked: root.selector.ToggleLargeButton()
        }

        Column {
            anchors { left: parent.left; right: parent.right; bottom: selected.top; margins: Theme.spacing }
            spacing: 8
            visible: root.selector !== null && root.selector.ShowingLargeButton
            Repeater {
                model: [qsTr("Tri-point"), qsTr("Multipoint"), qsTr("Sweep"), qsTr("Clock")]
                delegate: ToggleRow {
                    required property int index
                    required property string modelData
                    // The vertical product has two toggles: tri-point and its clock method.
                    readonly property bool vertical: root.selector.toggles.length === 2
                    objectName: (vertical ? ["TriPointToggle", "ClockToggle"]
                                          : ["TriPointToggle", "MultiPointToggle", "SweepToggle", "ClockToggle"])[index] ?? ""
                    visible: index < root.selector.toggles.length
                    width: parent.width
                    exclusive: true
                    text: MethodNames.label(root.selector.methodImageComps[index] ?? "") || modelData
                    checked: root.selector.toggles[index] ?? false
                    onToggled: root.selector.SetToggle(index, !checked)
                }
            }
            ToggleRow {
                objectName: "xpressToggle"
                width: parent.width
                text: qsTr("Express")
                checked: root.selector !== null && root.selector.xpressToggle
                onToggled: root.selector.SetToggle(-1, !checked)
            }
        }

        Label {
            id: selected
            objectName: "SelectedImage"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacing }
            height: 92
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            text: root.selector ? MethodNames.label(root.selector.SelectedImage) : ""
            color: Theme.text
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
    }
}
