pragma ComponentBehavior: Bound
import QtQuick
import ShaftAlign.View

// The numeric keypad both entry paths share: a display with the typed text and
// its unit above a 4 x 4 grid of keys. It only forwards presses; what a key does
// is decided by its controller. Keys carry the names the walks tap:
// numpadKey0 to numpadKey9, numpadKeyPoint, numpadKeyNegate, numpadKeyBack,
// numpadKeyClear and checkmarkButton.
Rectangle {
    id: root
    property string displayText
    property bool confirmShown: true
    property bool negativeCovered: false
    property bool pointCovered: false
    // What the point key sends: "point" for the commands, "." for the app's keyboard.
    property string pointKey: "point"
    signal key(string key)
    signal confirm()

    readonly property int step: Theme.keySize + Theme.keyGap
    width: 4 * Theme.keySize + 3 * Theme.keyGap + 2 * Theme.margin
    height: displayBox.height + 4 * Theme.keySize + 3 * Theme.keyGap + 3 * Theme.margin
    radius: Theme.radius * 1.6
    color: Theme.surface
    border.color: Theme.outline
    border.width: 1

    // Swallows presses between the keys, so nothing behind the panel reacts.
    MouseArea { anchors.fill: parent }

    Rectangle {
        id: displayBox
        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: 112
        radius: Theme.radius
        color: "#11161b"
        border.color: Theme.outline
        Text {
            objectName: "numpadText"
            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
            width: parent.width - 40
            horizontalAlignment: Text.AlignRight
            text: root.displayText
            color: Theme.text
            font.pixelSize: Theme.fontNumeral
            font.family: Theme.numeralFamily
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 28
            elide: Text.ElideLeft
        }
    }

    Item {
        id: grid
        x: Theme.margin
        y: displayBox.y + displayBox.height + Theme.margin
        width: 4 * Theme.keySize + 3 * Theme.keyGap
        height: 4 * Theme.keySize + 3 * Theme.keyGap

        Repeater {
            model: [["7", 0, 0], ["8", 1, 0], ["9", 2, 0], ["4", 0, 1], ["5", 1, 1], ["6", 2, 1],
                    ["1", 0, 2], ["2", 1, 2], ["3", 2, 2], ["0", 1, 3]]
            KeypadKey {
                required property var modelData
                objectName: "numpadKey" + modelData[0]
                x: modelData[1] * root.step
                y: modelData[2] * root.step
                label: modelData[0]
                onPressed: root.key(modelData[0])
            }
        }
        KeypadKey {
            objectName: "numpadKeyNegate"
            x: 0
            y: 3 * root.step
            iconName: "plusminus"
            onPressed: root.key("negate")
            KeyCover { objectName: "hideNegative"; visible: root.negativeCovered }
        }
        KeypadKey {
            objectName: "numpadKeyPoint"
            x: 2 * root.step
            y: 3 * root.step
            label: "."
            onPressed: root.key(root.pointKey)
            KeyCover { objectName: "hidePoint"; visible: root.pointCovered }
        }
        KeypadKey {
            objectName: "numpadKeyBack"
            x: 3 * root.step
            y: 0
            iconName: "backspace"
            fill: Theme.surfaceRaised
            onPressed: root.key("back")
        }
        KeypadKey {
            objectName: "numpadKeyClear"
            x: 3 * root.step
            y: root.step
            label: "C"
            fill: Theme.surfaceRaised
            onPressed: root.key("clear")
        }
        // The confirm key spans two rows; while the text is not acceptable only
        // its outline stays, so the keys never move.
        Rectangle {
            x: 3 * root.step
            y: 2 * root.step
            width: Theme.keySize
            height: 2 * Theme.keySize + Theme.keyGap
            radius: Theme.radius
            color: "transparent"
            border.color: Theme.outline
            border.width: 2
            visible: !root.confirmShown
            Icon {
                anchors.centerIn: parent
                width: Theme.keySize * 0.42
                height: width
                name: "check"
                color: Theme.outline
            }
        }
        KeypadKey {
            objectName: "checkmarkButton"
            visible: root.confirmShown
            x: 3 * root.step
            y: 2 * root.step
            height: 2 * Theme.keySize + Theme.keyGap
            iconName: "check"
            iconScale: 0.6
            fill: Theme.accent
            ink: Theme.textOnAccent
            onPressed: root.confirm()
        }
    }
}
