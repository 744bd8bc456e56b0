#pragma once

#include <QtQml/qqmlregistration.h>

#include <QHash>
#include <QObject>
#include <QPointer>
#include <utility>

#include "core/model/AppModel.h"
#include "diz/scenes/DizScenes.h"
#include "platform/Node.h"
#include "view/QmlSingleton.h"
#include "view/SceneOwner.h"
#include "view/components/Button.h"
#include "view/components/ResultErrorBox.h"

class Cameras;
namespace DataHelpers::DIZ {
class AlignmentCalculator;
}

namespace DIZ {

// The vertical ALIGNMENT view: the flange's live angle and offset in two boxes coloured by
// the tolerance, recomputed on every new M-unit reading while its scene is active, a
// check mark and the highlighted re-measure button while both are within tolerance, and
// a rendered picture of the machine. Entering its scene moves the camera in and swaps
// the model's back plate for a cylinder; leaving undoes both. QML reaches it as the
// singleton AlignmentScreen.
class AlignmentController : public QObject,
                            public SceneOwner<DIZ::AlignmentScene>,
                            public QmlSingleton<AlignmentController> {
    Q_OBJECT
    QML_NAMED_ELEMENT(AlignmentScreen)
    QML_SINGLETON
    Q_PROPERTY(bool alignmentPanel READ alignmentPanel NOTIFY changed)
    Q_PROPERTY(bool checkmark READ checkmark NOTIFY changed)
    Q_PROPERTY(bool engineImage READ engineImage NOTIFY changed)
    Q_PROPERTY(Tamrik::Component::Button* remeasureButton READ remeasureButton CONSTANT)
    Q_PROPERTY(int pictureRevision READ pictureRevision NOTIFY changed)

public:
    // The live flange angle (slope) and offset (mm); NaN while missing.
    class Live {
    public:
        virtual ~Live() = default;
        virtual std::pair<float, float> Read() const = 0;
    };
    // The live values of the flange calculator.
    class CalculatedLive : public Live {
    public:
        // calculator must outlive this.
        explicit CalculatedLive(const DataHelpers::DIZ::AlignmentCalculator* calculator)
            : calculator_(calculator) {}
        std::pair<float, float> Read() const override;

    private:
        const DataHelpers::DIZ::AlignmentCalculator* calculator_;
    };
    // The machine picture with its first-bolt icon.
    class Picture {
    public:
        virtual ~Picture() = default;
        virtual void Render() = 0;
    };
    // The scene's objects; any may be null.
    struct Objects {
        QPointer<platform::Node> BackPlate, Cylinder;
        QPointer<platform::Node> StartCamTarget, StartCamPos, CamTarget, CamPos;
        static Objects FromScene(platform::Node& root);
    };

    // model and live must outlive this; the others may be null.
    AlignmentController(AppModel* model, const Live* live, Cameras* cameras = nullptr,
                        Objects objects = {}, Picture* picture = nullptr,
                        QObject* parent = nullptr);

    // The first frame: the subscriptions.
    void Start();
    virtual void UpdateUI();
    void OnEnter();
    void OnExit();
    void UpdateLabels();
    Q_INVOKABLE void OnRemeasureButtonPressed();
    void setCam();
    void resetCam();

    Q_INVOKABLE ResultErrorBox* box(const QString& name) const { return boxes_.value(name); }
    bool alignmentPanel() const { return panel_; }
    bool checkmark() const { return check_; }
    bool engineImage() const { return engineImage_; }
    Tamrik::Component::Button* remeasureButton() { return &RemeasureButton; }
    int pictureRevision() const { return pictureRevision_; }

Q_SIGNALS:
    void changed();

protected:
    void OnSceneStateChanged() override { UpdateUI(); }

private:
    void placeCamera(platform::Node* target, platform::Node* position);

    AppModel* model_;
    const Live* live_;
    Cameras* cameras_;
    Objects objects_;
    Picture* picture_;
    QHash<QString, ResultErrorBox*> boxes_;
    Tamrik::Component::Button RemeasureButton;
    bool panel_ = false;
    bool check_ = false;
    bool engineImage_ = false;
    int pictureRevision_ = 0;
};

}  // namespace DIZ
