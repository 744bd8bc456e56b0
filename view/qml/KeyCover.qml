import QtQuick
import ShaftAlign.View

// Lies over a key that makes no sense on this screen: the key reads as absent
// and takes no presses.
Rectangle {
    anchors.fill: parent
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.surfaceRaised
    border.width: 2
    MouseArea { anchors.fill: parent }
}
