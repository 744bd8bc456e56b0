import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick3D as Q3D
import ShaftAlign.App
import ShaftAlign.View
import ShaftAlign.Storage
import ShaftAlign.Zev

ApplicationWindow {
    id: window
    width: 1920
    height: 1080
    visible: true
    title: AppShell.productName
    Material.theme: Material.Dark
    Material.accent: Theme.accent
    color: "#1b2026"

    // While the picture of a saved measurement is taken, the result panel, the settings
    // button and the logo are hidden; the picture shows the result overlay instead.
    readonly property bool takingPicture: AppShell.sceneName === "vy_zev" && SaveImage !== null
                                          && SaveImage.screenshotMode

    // The machine train: a mirror of the node graph, looked at through the
    // scene's camera node.
    Q3D.View3D {
        id: view3d
        objectName: "view3d"
        anchors.fill: parent
        camera: sceneCamera
        importScene: sceneContent
        onWidthChanged: AppShell.mirror.viewSize = Qt.size(width, height)
        onHeightChanged: AppShell.mirror.viewSize = Qt.size(width, height)

        environment: MirrorEnvironment {
            clearColor: AppShell.mirror.clearColor
        }

        Q3D.CustomCamera {
            id: sceneCamera
            position: AppShell.mirror.cameraPosition
            rotation: AppShell.mirror.cameraRotation
            projection: AppShell.mirror.cameraProjection
        }
    }

    // The live screen's dual view: the top view beneath the side view, through the
    // mirror's texture camera.
    Q3D.View3D {
        objectName: "dualViewTop"
        visible: AppShell.sceneName === "vy_zev" && AlignmentScreen !== null
                 && AlignmentScreen.alignmentPanel && AlignmentScreen.isDualViewActive
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: parent.height / 2
        camera: dualTopCamera
        importScene: sceneContent
        environment: MirrorEnvironment {
            clearColor: AppShell.mirror.clearColor
        }
        Q3D.CustomCamera {
            id: dualTopCamera
            position: AppShell.mirror.textureCameraPosition
            rotation: AppShell.mirror.textureCameraRotation
            projection: AppShell.mirror.textureCameraProjection
        }
    }

    // The mirrored scene itself, outside the view so the sweep guide's live picture can
    // draw it too.
    MirroredScene {
        id: sceneContent
        mirror: AppShell.mirror
    }

    // The 2D layers are laid out on a canvas of at least 1920 x 1080 pixels, scaled as a
    // whole to the window: one scale for sizes, fonts and margins, fitted so that the
    // canvas fills the window and keeps both sides at least as long as the layout needs
    // (a wider window gives a wider canvas, a taller one a taller canvas). At 1920 x 1080
    // it is the window itself.
    Binding { target: Theme; property: "scale"; value: canvas.scale }
    Item {
        id: canvas
        objectName: "canvas"
        // Never zero: a window shrunk to nothing keeps the canvas finite.
        scale: Math.max(0.05, Math.min(window.width / Theme.layoutWidth, window.height / Theme.layoutHeight))
        transformOrigin: Item.TopLeft
        width: window.width / scale
        height: window.height / scale

        // The machine's dimension labels on the 3D view, beneath everything else.
        SceneLabelsLayer {
            objectName: "sceneLabels"
            anchors.fill: parent
        }

        Rectangle {
            id: header
            objectName: "header"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 72
            color: "#cc11151a"
            Label {
                objectName: "productLabel"
                anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
                text: AppShell.productName
                font.pixelSize: 32
                font.bold: true
            }
            Label {
                objectName: "sceneLabel"
                // Left of the settings button.
                anchors { right: parent.right; rightMargin: 24 + Theme.touch + 16; verticalCenter: parent.verticalCenter }
                text: AppShell.sceneName === "vy_diz" ? qsTr("Vertical machines") : qsTr("Horizontal machines")
                font.pixelSize: 26
            }
        }

        // The units' live readings over the view.
        LiveValuesLayer {
            objectName: "liveValues"
            anchors.fill: parent
            takingPicture: window.takingPicture
        }

        // The backdrop of the tolerance and target-value views, beneath their screens.
        Rectangle {
            objectName: "background"
            anchors.fill: parent
            visible: ViewOverlay !== null && ViewOverlay.numpad !== null && ViewOverlay.numpad.backgroundActive
            color: Theme.backdrop
            opacity: 0.92
        }

        // The running workflow's screens, each made when it first shows.
        ScreensLayer {
            objectName: "screens"
            anchors.fill: parent
            visible: !window.takingPicture
        }

        // The small looseness warnings and the sweep guide's panel.
        GuideOverlayLayer {
            objectName: "guideOverlays"
            anchors.fill: parent
            scene: sceneContent
            mirror: AppShell.mirror
        }

        // The result overlay of a picture being saved, made when a save first shows it;
        // only the horizontal workflow saves so.
        FirstUseLoader {
            anchors.fill: parent
            needed: AppShell.sceneName === "vy_zev" && SaveImage !== null
                    && (SaveImage.panelVisible || SaveImage.message !== "")
            sourceComponent: Component { SaveImagePanel {} }
        }

        // The settings button in the top bar and the settings drawer.
        SettingsLayer {
            objectName: "settings"
            anchors.fill: parent
            takingPicture: window.takingPicture
        }

        // Keypad, keyboards and popups over the view and the header.
        OverlayLayer {
            objectName: "overlay"
            anchors.fill: parent
        }

        // The simulated units' control panels (--sim-panels), made only then.
        Loader {
            anchors.fill: parent
            z: 100
            active: SimulatorPanels.active
            sourceComponent: SimulatorPanel {}
        }
    }
}
