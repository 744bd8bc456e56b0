import QtQuick
import ShaftAlign.View
import ShaftAlign.Zev

// The horizontal workflow's screens over the 3D view, beneath the keypad and the
// popups; each is made the first time it shows.
Item {
    id: root

    FirstUseLoader {
        anchors.fill: parent
        needed: ReviewScreen !== null && ReviewScreen.reviewPanel
        sourceComponent: Component { ReviewPanel {} }
    }
    FirstUseLoader {
        anchors.fill: parent
        needed: SampleScreen !== null && SampleScreen.samplePanel
        sourceComponent: Component { SamplePanel {} }
    }
    FirstUseLoader {
        anchors.fill: parent
        needed: ToleranceScreen !== null && ToleranceScreen.tolerancePanel
        sourceComponent: Component { TolerancePanel {} }
    }
    FirstUseLoader {
        anchors.fill: parent
        needed: TargetValuesCouplingScreen !== null && TargetValuesCouplingScreen.canvas
        sourceComponent: Component { TargetValuesCouplingPanel {} }
    }
    FirstUseLoader {
        anchors.fill: parent
        needed: TargetValuesFeetScreen !== null
                && (TargetValuesFeetScreen.feet || TargetValuesFeetScreen.feetFlipped)
        sourceComponent: Component { TargetValuesFeetPanel {} }
    }
    FirstUseLoader {
        anchors.fill: parent
        needed: ResultScreen !== null && ResultScreen.resultPanel
        sourceComponent: Component { ResultPanel {} }
    }
    FirstUseLoader {
        anchors.fill: parent
        needed: ShimsScreen !== null && ShimsScreen.shimsPanel
        sourceComponent: Component { ShimsPanel {} }
    }
    FirstUseLoader {
        anchors.fill: parent
        needed: AlignmentScreen !== null && AlignmentScreen.alignmentPanel
        sourceComponent: Component { AlignmentPanel {} }
    }
    FirstUseLoader {
        anchors.fill: parent
        needed: ValuesInspection !== null && LiveWidgets.valueSigns !== null
        sourceComponent: Component { ValuesPanels {} }
    }
    FirstUseLoader {
        anchors.fill: parent
        needed: SensorHit !== null && SensorHit.enabled
        sourceComponent: Component { SensorHitPanel {} }
    }
}
