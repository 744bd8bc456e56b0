pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import ShaftAlign.View
import ShaftAlign.Zev

// The small picture of the pattern the entered target values make. Each picture is a
// child named as the indication names it; the one named by the indication's picture
// shows while the indication is shown. Coupling: the motor's shaft offset and tilted
// against the stationary one. Feet: the motor's front and rear foot raised or lowered,
// the larger value further.
// It keeps its place while no value is set and the picture is off. The copy of a turned
// screen draws its picture half a turn round under an upright caption: seen from the other
// side the motor stands left, and its indication already holds the mirrored signs.
Item {
    id: indicator
    property TargetValuesIndication indication
    property bool feet: false
    property bool turned: false
    property alias caption: captionText.text
    implicitWidth: 220
    implicitHeight: 120

    // Artwork of each picture: the signs of the two values (2 the larger of one sign).
    readonly property var couplingPictures: [
        { name: "TVCAposOpos", a: 1, o: 1 }, { name: "TVCAposOzero", a: 1, o: 0 },
        { name: "TVCAposOneg", a: 1, o: -1 }, { name: "TVCAzeroOpos", a: 0, o: 1 },
        { name: "TVCAzeroOzero", a: 0, o: 0 }, { name: "TVCAzeroOneg", a: 0, o: -1 },
        { name: "TVCAnegOpos", a: -1, o: 1 }, { name: "TVCAnegOzero", a: -1, o: 0 },
        { name: "TVCAnegOneg", a: -1, o: -1 }
    ]
    readonly property var feetPictures: [
        { name: "TVFpospos", a: 1, o: 1 }, { name: "TVFnegneg", a: -1, o: -1 },
        { name: "TVFzerozero", a: 0, o: 0 }, { name: "TVFposxpos", a: 1, o: 2 },
        { name: "TVFxpospos", a: 2, o: 1 }, { name: "TVFnegxneg", a: -1, o: -2 },
        { name: "TVFxnegneg", a: -2, o: -1 }, { name: "TVFposneg", a: 1, o: -1 },
        { name: "TVFnegpos", a: -1, o: 1 }, { name: "TVFposzero", a: 1, o: 0 },
        { name: "TVFzeropos", a: 0, o: 1 }, { name: "TVFnegzero", a: -1, o: 0 },
        { name: "TVFzeroneg", a: 0, o: -1 }
    ]

    Rectangle {
    id: frame
    anchors.fill: parent
    radius: Theme.radius
    color: Theme.surface
    border.width: 2
    border.color: Theme.outline
    visible: indicator.indication !== null && indicator.indication.shown

    Label {
        id: captionText
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 4 }
        color: Theme.textMuted
        font.pixelSize: Theme.fontSmall
    }

    Item {
        id: stage
        anchors { fill: parent; topMargin: 30; bottomMargin: 8; leftMargin: 12; rightMargin: 12 }
        rotation: indicator.turned ? 180 : 0

        // The feet's level when both are at 0.
        readonly property real level: height * 0.62

        // The shafts' common axis, or the floor under the feet.
        Rectangle {
            width: parent.width
            height: 2
            y: indicator.feet ? stage.level + 14 : (parent.height - height) / 2
            color: Theme.outline
        }

        Repeater {
            model: indicator.feet ? indicator.feetPictures : indicator.couplingPictures
            delegate: Item {
                id: picture
                required property var modelData
                objectName: modelData.name
                anchors.fill: parent
                visible: indicator.indication !== null
                         && indicator.indication.picture === modelData.name

                // Coupling: the stationary shaft on the left, the motor's on the right.
                Rectangle {
                    visible: !indicator.feet
                    width: parent.width * 0.45
                    height: 12
                    radius: 3
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.textMuted
                }
                Rectangle {
                    visible: !indicator.feet
                    x: parent.width * 0.52
                    y: (parent.height - height) / 2 - picture.modelData.o * 14
                    width: parent.width * 0.48
                    height: 12
                    radius: 3
                    transformOrigin: Item.Left
                    rotation: -picture.modelData.a * 9
                    color: Theme.accent
                }

                // Feet: the motor on its front (left) and rear (right) foot, each raised
                // or lowered by its value.
                Rectangle {
                    id: body
                    visible: indicator.feet
                    readonly property real front: -picture.modelData.a * 9
                    readonly property real rear: -picture.modelData.o * 9
                    width: parent.width * 0.8
                    height: 16
                    radius: 4
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: stage.level - 16 + (front + rear) / 2 - height / 2
                    rotation: Math.atan2(rear - front, width) * 180 / Math.PI
                    color: Theme.accent
                }
                Repeater {
                    model: indicator.feet ? [picture.modelData.a, picture.modelData.o] : []
                    delegate: Label {
                        required property int modelData
                        required property int index
                        x: index === 0 ? body.x : body.x + body.width - width
                        y: stage.level - modelData * 9 - height / 2
                        text: modelData > 0 ? "\u25b2" : (modelData < 0 ? "\u25bc" : "\u25a0")
                        color: modelData === 0 ? Theme.textMuted : Theme.caution
                        font.pixelSize: modelData === 2 || modelData === -2 ? 24 : 16
                    }
                }
            }
        }
    }
}
}
