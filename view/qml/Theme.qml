pragma Singleton
import QtQuick

// The app's one palette and set of sizes: a field instrument read at arm's
// length, in poor light and with gloves. Dark surfaces, high-contrast text,
// large numerals, touch targets of at least 48 px (keypad keys far larger).
QtObject {
    // Surfaces, from the 3D backdrop up to raised controls.
    readonly property color backdrop: "#1b2026"
    readonly property color surface: "#232a32"
    readonly property color surfaceRaised: "#2d3640"
    readonly property color surfaceHigh: "#3a4552"
    readonly property color outline: "#4b5866"
    readonly property color dimmer: "#b3080a0d"

    // Text.
    readonly property color text: "#f2f5f8"
    readonly property color textMuted: "#a9b4c0"
    readonly property color textOnAccent: "#14181d"

    // The accent marks the next step (a guided button), the main choice and the
    // confirm key. It is blue so that green, yellow and red mean tolerance only.
    readonly property color accent: "#4fc3f7"
    readonly property color accentPressed: "#0288d1"
    readonly property color info: "#4fc3f7"
    // Warnings of popups (low battery, a discarded measurement).
    readonly property color caution: "#ff9800"

    // Tolerance states, each with its own colour and its own shape, so they
    // read without colour too: within (circle with a tick), one step out
    // (triangle with a bar), beyond (octagon with a cross).
    readonly property color within: "#43a047"
    readonly property color oneStepOut: "#fdd835"
    readonly property color beyond: "#e53935"
    readonly property var toleranceColors: [within, oneStepOut, beyond]
    readonly property var toleranceIcons: ["within", "oneStepOut", "beyond"]

    // The size the screens are laid out for, and the scale from it to the window's pixels
    // (set by the window; see Main.qml). Sizes below are in layout pixels; a point in the
    // window's pixels (a projected 3D point) divided by the scale is one in layout pixels.
    readonly property int layoutWidth: 1920
    readonly property int layoutHeight: 1080
    property real scale: 1

    // Sizes (px).
    readonly property int touch: 64
    readonly property int touchMin: 48
    readonly property int keySize: 104
    readonly property int keyGap: 10
    readonly property int radius: 10
    readonly property int margin: 24
    readonly property int spacing: 16

    // Type sizes (px).
    readonly property int fontSmall: 20
    readonly property int fontBody: 24
    readonly property int fontTitle: 32
    readonly property int fontKey: 44
    readonly property int fontNumeral: 64
    readonly property string numeralFamily: "DejaVu Sans Mono"

    readonly property int animation: 160
}
