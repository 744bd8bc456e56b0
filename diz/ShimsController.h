#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVector3D>

#include "core/model/AppModel.h"
#include "diz/BoltScrollableListController.h"
#include "diz/scenes/DizScenes.h"
#include "platform/Node.h"
#include "view/QmlSingleton.h"
#include "view/SceneOwner.h"
#include "view/components/Button.h"

class Cameras;

namespace DIZ {

// The vertical SHIMS view: the shim to place at every bolt in a scrolling list, and a
// close-up of the flange with its shim model and an arrow (the first bolt's marker is the
// bolt icon's); while the flange's two angles are within tolerance a check mark and the
// small arrow show, otherwise the large arrow and the highlighted button to live
// alignment. Entering its
// scene moves the main camera to the close-up; leaving puts it back. QML reaches it as
// the singleton ShimsScreen.
class ShimsController : public QObject,
                        public SceneOwner<DIZ::ShimsScene>,
                        public QmlSingleton<ShimsController> {
    Q_OBJECT
    QML_NAMED_ELEMENT(ShimsScreen)
    QML_SINGLETON
    Q_PROPERTY(bool shimsPanel READ shimsPanel NOTIFY changed)
    Q_PROPERTY(bool checkMark READ checkMark NOTIFY changed)
    Q_PROPERTY(Tamrik::Component::Button* alignmentButton READ alignmentButton CONSTANT)
    Q_PROPERTY(DIZ::BoltScrollableListController* boltList READ boltList CONSTANT)

public:
    // One shim: the bolt's number (1 for the first) and its value (mm).
    struct Bolt {
        int Index;
        float Value;
    };
    // The flange's angles (slopes) and bolt corrections as the result screen last
    // calculated them.
    struct Values {
        float A1, A2;
        QList<float> bolts;
    };
    class Results {
    public:
        virtual ~Results() = default;
        virtual Values Read() const = 0;
        // The flange calculator in use.
        static const Results& Calculated();
    };
    // The close-up's objects; any may be null.
    struct Objects {
        QPointer<platform::Node> ShimsCamTarget, ShimsRenderTextureCamera, OffsetObject;
        QPointer<platform::Node> SensorUnit, ShimModel;
        QPointer<platform::Node> SmallShimArrow, LargeShimArrow;
        static Objects FromScene(platform::Node& root);
    };

    // model must outlive this; cameras may be null (the camera stays).
    ShimsController(AppModel* model, Cameras* cameras, Objects objects,
                    const Results& results = Results::Calculated(), QObject* parent = nullptr);

    virtual void UpdateUI();
    void OnEnter();
    void OnExit();
    Q_INVOKABLE void RemeasureButtonOnClick();
    Q_INVOKABLE void AlignmentButtonOnClick();
    void ResetCamOffAxis();

    bool shimsPanel() const { return panel_; }
    bool checkMark() const { return check_; }
    Tamrik::Component::Button* alignmentButton() { return &AlignmentButton; }
    BoltScrollableListController* boltList() { return &BoltScrollView; }

Q_SIGNALS:
    void changed();

protected:
    void OnSceneStateChanged() override { UpdateUI(); }

private:
    AppModel* model_;
    Cameras* cameras_;
    Objects objects_;
    const Results& results_;
    Tamrik::Component::Button AlignmentButton;
    BoltScrollableListController BoltScrollView;
    // The camera before entering, restored on leaving.
    QVector3D origCamPos, origCamRot;
    QPointer<platform::Node> origCamTarget;
    bool entered_ = false;
    bool panel_ = false;
    bool check_ = false;
};

}  // namespace DIZ
