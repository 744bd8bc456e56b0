import QtQuick
import ShaftAlign.View
import QtQuick.Controls
import QtQuick.Controls.Material

// The app's push button: touch-sized, high contrast, with an optional icon.
// `accent` marks the main choice of a panel. Bound to a GuidedButtonState it
// follows the screen's state: highlighted while guided (the next step), greyed
// while it cannot be pressed, and its presses go to the state's Click().
Button {
    id: root
    property string iconName
    property bool accent: false
    property GuidedButtonState guidedState: null
    // A guided button breathes; one that stays guided while the app idles does not,
    // so an idle screen draws nothing.
    property bool breathes: true
    readonly property bool guided: guidedState ? guidedState.guided : false
    property color fill: accent ? Theme.accent : Theme.surfaceHigh
    property color ink: accent ? Theme.textOnAccent : Theme.text

    enabled: guidedState ? guidedState.isInteractable : true
    // A press never takes the focus from a text being typed.
    focusPolicy: Qt.NoFocus
    implicitHeight: Theme.touch
    topInset: 0
    bottomInset: 0
    implicitWidth: Math.max(Theme.touch * 2.5, contentItem.implicitWidth + 48)
    font.pixelSize: Theme.fontBody
    font.bold: true
    font.capitalization: Font.MixedCase
    onClicked: if (guidedState) guidedState.Click()

    // The label's size, measured outside the content item: an id inside it would make
    // the deferred contentItem immediate, and its children's own rectangle would
    // bind back to the centring.
    TextMetrics {
        id: labelMetrics
        font: root.font
        text: root.text
    }

    contentItem: Item {
        implicitWidth: (root.iconName !== "" ? 42 : 0) + labelMetrics.advanceWidth
        implicitHeight: Math.max(root.iconName !== "" ? 30 : 0, labelMetrics.height)
        Row {
        anchors.centerIn: parent
        spacing: 12
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.iconName !== ""
            width: 30
            height: 30
            name: root.iconName
            color: root.ink
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font: root.font
            color: root.ink
        }
        }
    }

    background: Rectangle {
        objectName: "Background"
        radius: Theme.radius
        color: root.down ? Qt.darker(root.fill, 1.3) : root.fill
        opacity: root.enabled ? 1 : 0.35
        border.width: root.guided ? 4 : (root.visualFocus ? 2 : 0)
        border.color: Theme.accent
        Rectangle {
            // The guided button breathes, so the next step is seen at a glance.
            anchors.fill: parent
            anchors.margins: -6
            radius: parent.radius + 6
            color: "transparent"
            border.width: 3
            border.color: Theme.accent
            visible: root.guided
            SequentialAnimation on opacity {
                running: root.guided && root.breathes && root.visible
                loops: Animation.Infinite
                NumberAnimation { from: 0.9; to: 0.15; duration: 700; easing.type: Easing.InOutQuad }
                NumberAnimation { from: 0.15; to: 0.9; duration: 700; easing.type: Easing.InOutQuad }
            }
        }
    }
}
