// The floor for an idle app: a bare Qt Quick 3D window with one lit cube that does not move.
// Started with --first-frame it prints "first frame" once its first frame is on screen and
// quits (the start-up benchmark's floor).
import QtQuick
import QtQuick3D

Window {
    id: window
    width: 1920
    height: 1080
    visible: true
    color: "#1b2026"

    property bool spinning: false
    property bool reported: false
    readonly property bool reportFirstFrame: Qt.application.arguments.indexOf("--first-frame") >= 0

    onFrameSwapped: {
        if (!reportFirstFrame || reported)
            return
        reported = true
        console.info("first frame")
        Qt.quit()
    }

    View3D {
        anchors.fill: parent
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Color
            clearColor: "#1b2026"
            antialiasingMode: SceneEnvironment.MSAA
            antialiasingQuality: SceneEnvironment.High
        }
        PerspectiveCamera {
            position: Qt.vector3d(0, 150, 400)
            eulerRotation.x: -20
        }
        DirectionalLight {
            eulerRotation.x: -40
            eulerRotation.y: -30
        }
        Model {
            source: "#Cube"
            materials: PrincipledMaterial {
                baseColor: "#4080c0"
            }
            NumberAnimation on eulerRotation.y {
                running: window.spinning
                from: 0
                to: 360
                duration: 4000
                loops: Animation.Infinite
            }
        }
    }
}
