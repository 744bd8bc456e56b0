import QtQuick
import QtQuick3D as Q3D

// The look of the machine train's 3D view: its backdrop and its edge smoothing. The camera
// pictures share it, so a picture looks like the view.
Q3D.SceneEnvironment {
    backgroundMode: Q3D.SceneEnvironment.Color
    clearColor: "#1b2026"
    antialiasingMode: Q3D.SceneEnvironment.MSAA
    antialiasingQuality: Q3D.SceneEnvironment.High
}
