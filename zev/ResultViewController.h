#pragma once

#include <QtQml/qqmlregistration.h>

#include <QHash>
#include <QObject>
#include <QString>
#include <QVector3D>
#include <optional>
#include <utility>

#include "calc/Tolerance.h"
#include "core/model/AppModel.h"
#include "platform/Routine.h"
#include "view/QmlSingleton.h"
#include "view/SceneOwner.h"
#include "view/components/Button.h"
#include "view/components/ResultErrorBox.h"
#include "view/scenes/WorkflowScenes.h"
#include "zev/IScreenFlip.h"

class IMeasurementSaver;
namespace Popups {
class ConfirmShimsPopup;
}

// The result screen (view RESULT): the four result boxes coloured by the tolerance, the
// foot corrections, the check marks and the suggested next step (save, PDF, work order
// done, shims). It reads the results each time it redraws and changes views only through
// the Context. QML reaches it as the singleton ResultScreen.
class ResultViewController : public QObject,
                             public SceneOwner<::ResultScene>,
                             public QmlSingleton<ResultViewController> {
    Q_OBJECT
    QML_NAMED_ELEMENT(ResultScreen)
    QML_SINGLETON
    Q_PROPERTY(bool resultPanel READ resultPanel NOTIFY changed)
    Q_PROPERTY(bool flipped READ flipped NOTIFY changed)
    Q_PROPERTY(bool verticalCheckmark READ verticalCheckmark NOTIFY changed)
    Q_PROPERTY(bool horizontalCheckmark READ horizontalCheckmark NOTIFY changed)
    Q_PROPERTY(QStringList footLabels READ footLabels NOTIFY changed)
    // The unit of the offsets, the angles' gaps and the feet: "mm" or "mils".
    Q_PROPERTY(QString unit READ unit NOTIFY changed)
    Q_PROPERTY(Tamrik::Component::Button* saveButton READ saveButton CONSTANT)
    Q_PROPERTY(Tamrik::Component::Button* pdfButton READ pdfButton CONSTANT)
    Q_PROPERTY(Tamrik::Component::Button* woDoneButton READ woDoneButton CONSTANT)
    Q_PROPERTY(bool shareButtons READ shareButtons NOTIFY changed)
    Q_PROPERTY(bool woDoneShown READ woDoneShown NOTIFY changed)
    Q_PROPERTY(bool buttonsEnabled READ buttonsEnabled NOTIFY changed)
    Q_PROPERTY(bool guidedShims READ guidedShims NOTIFY changed)
    Q_PROPERTY(bool whiteShims READ whiteShims NOTIFY changed)
    Q_PROPERTY(bool targetValuesIcon READ targetValuesIcon NOTIFY changed)
    Q_PROPERTY(bool motorSymbol READ motorSymbol NOTIFY changed)
    Q_PROPERTY(QString saveMessage READ saveMessage NOTIFY changed)
    Q_PROPERTY(int pictureRevision READ pictureRevision NOTIFY picturesChanged)

public:
    // The results the screen shows, as one redraw reads them (NaN: no result).
    struct Values {
        // The coupling's offsets and angles.
        float VO, HO, VA, HA;
        // The spacer shaft's angles at its two couplings.
        float VA1, VA2, HA1, HA2;
        // The front and rear feet, vertical and horizontal.
        float F1V, F2V, F1H, F2H;
    };
    // Where the screen reads them.
    class Results {
    public:
        virtual ~Results() = default;
        virtual Values Read() const = 0;
        // Whether a file exists (the work order's done marker).
        virtual bool Exists(const QString& path) const = 0;
        // The calculations and the file system.
        static const Results& Calculated();
    };

    // What the small side and top pictures of the train need of the 3D scene: the motor's
    // pose (percent 0 straight, 100 the full pose of the levels), the local position of the
    // motor's foundation, and the alignment cameras' pictures of one orientation (flipped:
    // the turned screen's).
    class MotorPictures {
    public:
        virtual ~MotorPictures() = default;
        virtual void SetVerticalMotorPosition(int a, int o, float anglePercent, float offsetPercent,
                                              int a1, int a2) = 0;
        virtual void SetHorizontalMotorPosition(int a, int o, float anglePercent,
                                                float offsetPercent, int a1, int a2) = 0;
        virtual void PlaceMotorFoundation(const QVector3D& localPosition) = 0;
        virtual void GenerateSideAlignmentImages(bool flipped) = 0;
        virtual void GenerateTopAlignmentImages(bool flipped) = 0;
        virtual void GenerateDefaultRenderImages(bool flipped) = 0;

        // Where the motor's foundation stands under the motor: for the top pictures, and
        // moved towards the side camera of one orientation for its side pictures.
        static QVector3D FoundationPlace() { return {-1.77f, 0, 0}; }
        static QVector3D SideFoundationPlace(bool flipped) {
            return FoundationPlace() + QVector3D(0, 0, flipped ? 0.75f : -0.75f);
        }
    };
    // The pictures grow in steps of 10 % this far apart.
    static constexpr double motorImageSeconds = 0.1;

    // The box names, as the QML children's objectNames.
    static const QStringList& BoxNames();
    static inline const QString workOrderDoneFile = QStringLiteral("workorder.done");
    static inline const QString notSavedText = QStringLiteral("The measurement was not saved");

    // model and results must outlive this; saver may be null (the save button then does
    // nothing), and so may flipper (the flip button then does nothing) and pictures (no
    // pictures drawn).
    ResultViewController(AppModel* model, IMeasurementSaver* saver,
                         const Results& results = Results::Calculated(),
                         IScreenFlip* flipper = nullptr, MotorPictures* pictures = nullptr,
                         QObject* parent = nullptr);
    ~ResultViewController() override;

    // The first frame: the subscriptions.
    void Start();

    void EvalErrorBoxes();
    // The boxes of the new orientation, and on the result its pictures, drawn as the other
    // orientation's last were.
    Q_INVOKABLE void ScreenFlip();
    void EnableButtons(bool enabled);
    void SetGuiding();
    Q_INVOKABLE void SaveButtonOnClick();
    Q_INVOKABLE void OnConfirmSave();
    Q_INVOKABLE void OnUnguidedShimsButtonPressed();
    Q_INVOKABLE void OnConfirmShims();
    Q_INVOKABLE void OnRemeasureButtonPressed();
    Q_INVOKABLE void OnConfigurationButtonPressed();
    // The target-values button: the target values in use, or the choice of their kind.
    Q_INVOKABLE void OnTargetValuesButtonPressed();
    Q_INVOKABLE void PdfButtonPressed();
    Q_INVOKABLE void OnWoDoneButtonClicked();
    void ToggleShareButton(bool settingsDrawerActive);
    // The side picture with the motor posed by the vertical results, then the top one by
    // the horizontal results, for the orientation shown; the motor is straight again
    // afterwards.
    void CreateMotorImages(float percentAngle, float percentOffset);
    // The flip button: the orchestrator turns the screen and tells ScreenFlip.
    Q_INVOKABLE void RequestFlip() {
        if (flipper_)
            flipper_->FlipScreenButton();
    }
    // The popup the plain shims button offers while the result is unsaved; its two
    // choices save or go on. May stay unset (the button then goes on).
    void SetConfirmShimsPopup(Popups::ConfirmShimsPopup* popup);

    Q_INVOKABLE ResultErrorBox* box(const QString& name) const { return boxes_.value(name); }
    bool EverythingOk() const { return _everythingOk; }

    bool resultPanel() const { return panel_; }
    // Hidden while the camera looks at the coupling.
    void ShowPanel(bool shown);
    bool flipped() const { return flipped_; }
    bool verticalCheckmark() const { return vCheck_; }
    bool horizontalCheckmark() const { return hCheck_; }
    // Front vertical, rear vertical, front horizontal, rear horizontal.
    QStringList footLabels() const { return feet_; }
    QString unit() const { return unit_; }
    Tamrik::Component::Button* saveButton() { return &SaveButton; }
    Tamrik::Component::Button* pdfButton() { return &PdfButton; }
    Tamrik::Component::Button* woDoneButton() { return &WoDoneButton; }
    bool shareButtons() const { return share_; }
    bool woDoneShown() const { return woShown_; }
    bool buttonsEnabled() const { return enabled_; }
    bool guidedShims() const { return guidedShims_; }
    bool whiteShims() const { return whiteShims_; }
    bool targetValuesIcon() const { return tvIcon_; }
    bool motorSymbol() const { return motor_; }
    QString saveMessage() const { return message_; }
    // Counts the renders of the side and top pictures: the screen puts it in the pictures'
    // addresses, so each render reloads them. 0 while none was rendered.
    int pictureRevision() const { return pictureRevision_; }

Q_SIGNALS:
    void changed();
    void picturesChanged();

protected:
    // Entering the result scene shows the full pose at once.
    void OnSceneStateChanged() override;

private:
    static platform::Routine MotorAnimation(ResultViewController* self);
    void OnSceneChanged(const ScenePtr& scene);
    bool isResult(const ScenePtr& scene) const;
    bool workOrder() const { return model_->CurrentWorkOrderId >= 0; }
    bool evalAngle(const QString& name, float value);
    bool evalOffset(const QString& name, float value);
    void setText(const QString& name, const QString& text);
    void picturesRendered();

    AppModel* model_;
    IMeasurementSaver* saver_;
    IScreenFlip* flipper_;
    MotorPictures* pictures_;
    const Results& results_;
    platform::RoutineHandle motorAnimation_;
    QHash<QString, ResultErrorBox*> boxes_;
    Tamrik::Component::Button SaveButton;
    Tamrik::Component::Button PdfButton;
    Tamrik::Component::Button WoDoneButton;

    bool _everythingOk = true;
    // A shown value is missing: nothing is suggested.
    bool missing_ = false;
    bool panel_ = false;
    bool flipped_ = false;
    bool vCheck_ = false;
    bool hCheck_ = false;
    QStringList feet_{QString(), QString(), QString(), QString()};
    QString unit_;
    bool share_ = false;
    bool woShown_ = false;
    bool enabled_ = false;
    bool guidedShims_ = false;
    bool whiteShims_ = true;
    bool tvIcon_ = false;
    bool motor_ = false;
    Popups::ConfirmShimsPopup* confirmShims_ = nullptr;
    QString message_;
    int pictureRevision_ = 0;
    // The pose of the pictures drawn last (angle and offset percent); none: the plain ones.
    std::optional<std::pair<float, float>> picturePose_;
};
