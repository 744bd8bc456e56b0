#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

#include "core/model/AppModel.h"
#include "view/QmlSingleton.h"
#include "view/SceneOwner.h"
#include "zev/TargetValuesCoupling.h"
#include "zev/TargetValuesIndication.h"
#include "zev/scenes/TargetValuesFeetScene.h"

class ConfigurationController;
class ZevMachineDimensionsModel;

namespace TargetValues {

// The foot target-value screen on TV_FEET: the eight wanted foot values and the two
// distances of the S machine's feet, in the normal or the flipped layout, abort while
// nothing is set and confirm once something is. While it shows, the camera rig's pictures
// are the target-value ones. QML reaches it as the singleton TargetValuesFeetScreen.
class TargetValuesFeet : public QObject,
                         public SceneOwner<::TargetValuesFeetScene>,
                         public QmlSingleton<TargetValuesFeet> {
    Q_OBJECT
    QML_NAMED_ELEMENT(TargetValuesFeetScreen)
    QML_SINGLETON
    // The screen shows, in either layout.
    Q_PROPERTY(bool feetPanel READ feetPanel NOTIFY changed)
    Q_PROPERTY(bool feet READ feet NOTIFY changed)
    Q_PROPERTY(bool feetFlipped READ feetFlipped NOTIFY changed)
    Q_PROPERTY(bool abortButton READ abortButton NOTIFY changed)
    Q_PROPERTY(bool confirmButton READ confirmButton NOTIFY changed)
    // The eight foot labels, in the order of Foot.
    Q_PROPERTY(QStringList labels READ labels NOTIFY changed)
    Q_PROPERTY(QString fs2FsText READ fs2FsText NOTIFY changed)
    Q_PROPERTY(QString fs2FText READ fs2FText NOTIFY changed)

public:
    enum Foot {
        VerticalM1,
        VerticalM2,
        VerticalS1,
        VerticalS2,
        HorizontalM1,
        HorizontalM2,
        HorizontalS1,
        HorizontalS2
    };

    // model and dimensions must outlive this; configuration and images may be null.
    TargetValuesFeet(AppModel* model, ZevMachineDimensionsModel* dimensions,
                     ConfigurationController* configuration, RenderImages* images,
                     QObject* parent = nullptr);
    ~TargetValuesFeet() override;

    static bool IsFeetView();

    // The first frame: follows the model, the distances and the foot values.
    void Start();
    void EvalFeetView(AppModel::ViewId view);
    void UpdateLabels();
    void UpdateValues(AppModel* model);
    void UpdateUI() {}

    float Fs2F() const;
    float Fs2Fs() const;

    Q_INVOKABLE void SetTargetValueVerticalM1();
    Q_INVOKABLE void SetTargetValueVerticalM2();
    Q_INVOKABLE void SetTargetValueVerticalS1();
    Q_INVOKABLE void SetTargetValueVerticalS2();
    Q_INVOKABLE void SetTargetValueHorizontalM1();
    Q_INVOKABLE void SetTargetValueHorizontalM2();
    Q_INVOKABLE void SetTargetValueHorizontalS1();
    Q_INVOKABLE void SetTargetValueHorizontalS2();
    Q_INVOKABLE void DistanceButtonOnClick(const QString& dist);
    Q_INVOKABLE void OnConfirmButtonPressed();
    Q_INVOKABLE void OnAbortButtonPressed();

    bool feetPanel() const { return shown_; }
    bool feet() const { return shown_ && !model_->ScreenFlipped; }
    bool feetFlipped() const { return shown_ && model_->ScreenFlipped; }
    bool abortButton() const { return abort_; }
    bool confirmButton() const { return confirm_; }
    QStringList labels() const { return labels_; }
    QString fs2FsText() const { return fs2FsText_; }
    QString fs2FText() const { return fs2FText_; }
    bool hasTVRenderImage() const { return hasTVRenderImage_; }
    TargetValuesIndicationFeet* indication(TargetValuesIndication::Place place) {
        return &indications_[place];
    }
    // The pictures for QML, by TargetValuesIndication::Place.
    Q_INVOKABLE TargetValues::TargetValuesIndication* indicationAt(int place) {
        return place >= 0 && place < 4 ? &indications_[place] : nullptr;
    }

Q_SIGNALS:
    void changed();

private:
    void GenerateNewRenderImages(AppModel::ViewId view);
    // An S-foot value needs the distance between the S feet first.
    void toSFoot(const char* view);
    void setLabel(Foot foot, float v);
    // The labels from the values in effect, without raising their events.
    void readLabels();
    // The text a foot's label shows.
    TargetValuesIndication::Text text(Foot foot) const;

    AppModel* model_;
    ZevMachineDimensionsModel* machineDimensions_;
    ConfigurationController* configuration_;
    RenderImages* images_;
    QStringList labels_;
    QString fs2FsText_ = QStringLiteral("?");
    QString fs2FText_ = QStringLiteral("?");
    bool shown_ = false;
    bool abort_ = false;
    bool confirm_ = false;
    bool hasTVRenderImage_ = false;
    // The M machine's vertical and horizontal foot pictures, then their mirrored copies.
    TargetValuesIndicationFeet indications_[4];
};

}  // namespace TargetValues
