#pragma once

#include <QtQml/qqmlregistration.h>

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

#include "calc/Measurement.h"
#include "core/model/AppModel.h"
#include "diz/BoltScrollableListController.h"
#include "platform/Routine.h"
#include "view/QmlSingleton.h"
#include "view/components/Button.h"
#include "view/components/ResultErrorBox.h"

class DizMachineDimensionsModel;
class NativeKeyboardController;
namespace Popups {
class ConfirmShimsPopup;
}

namespace DIZ {

// The vertical result screen (view RESULT): the flange's angle and offset in the front and
// right planes, each in a box coloured by the tolerance, a check mark per plane, the
// correction at every bolt, the two rendered pictures of the flange, and the next steps
// (save, report, shims, re-measure). A save takes a picture of the screen with an
// information panel over it. QML reaches it as the singleton ResultScreen.
class ResultViewController : public QObject, public QmlSingleton<ResultViewController> {
    Q_OBJECT
    QML_NAMED_ELEMENT(ResultScreen)
    QML_SINGLETON
    Q_PROPERTY(bool resultPanel READ resultPanel NOTIFY changed)
    Q_PROPERTY(bool frontCheckmark READ frontCheckmark NOTIFY changed)
    Q_PROPERTY(bool rightCheckmark READ rightCheckmark NOTIFY changed)
    Q_PROPERTY(bool whiteShimsButton READ whiteShimsButton NOTIFY changed)
    Q_PROPERTY(bool guidedShimsButton READ guidedShimsButton NOTIFY changed)
    Q_PROPERTY(bool returnToReviewButton READ returnToReviewButton NOTIFY changed)
    Q_PROPERTY(bool shareButtons READ shareButtons NOTIFY changed)
    Q_PROPERTY(Tamrik::Component::Button* saveButton READ saveButton CONSTANT)
    Q_PROPERTY(Tamrik::Component::Button* shareButton READ shareButton CONSTANT)
    Q_PROPERTY(DIZ::BoltScrollableListController* boltList READ boltList CONSTANT)
    Q_PROPERTY(DIZ::BoltScrollableListController* savedBoltList READ savedBoltList CONSTANT)
    Q_PROPERTY(bool saveInfoPanel READ saveInfoPanel NOTIFY changed)
    // The texts of the information panel, by their objectNames (savedFileNameText ...).
    Q_PROPERTY(QVariantMap savedTexts READ savedTexts NOTIFY changed)
    // The sprite of the method the saved result was measured with.
    Q_PROPERTY(QString savedMeasurementMethod READ savedMeasurementMethod NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(int pictureRevision READ pictureRevision NOTIFY picturesChanged)

public:
    // The flange result as one redraw reads it (NaN: no result): front and right angle
    // (slopes) and offset (mm), and one correction per bolt (mm, bolt 1 first).
    struct Values {
        float A1, A2, O1, O2;
        QList<float> bolts;
    };
    // Where the screen reads it, for the method's kind of calculation.
    class Results {
    public:
        virtual ~Results() = default;
        virtual Values Read(bool calculatesWithInclinometers, DizMachineDimensionsModel* model,
                            const MeasurementPointList& points) const = 0;
        // The flange calculators.
        static const Results& Calculated();
    };
    // The two rendered pictures of the flange, front and right, with the first-bolt icon.
    class Pictures {
    public:
        virtual ~Pictures() = default;
        virtual void Render() = 0;
    };
    // Where a saved result's picture goes: the folder for unspecified measurements.
    class Screenshots {
    public:
        virtual ~Screenshots() = default;
        // The name the picture will get there: an extension cut, "(1)", "(2)" ... appended
        // while a picture of that name is in the folder.
        virtual QString ValidateFilename(const QString& name) const = 0;
        // Takes the picture under that name; false (and no callback) when the name is
        // refused. saved comes with whether the picture is written.
        virtual bool SaveScreenshot(const QString& name,
                                    std::function<void(bool written)> saved) = 0;
    };

    static const QStringList& BoxNames();
    static inline const QString saveFileName = QStringLiteral("Untitled");
    // The information panel stays this long while the picture is taken.
    static constexpr double savePanelSeconds = 2.0;

    // model and dimensions must outlive this; the others may be null (no pictures, no
    // save, no prompt).
    ResultViewController(AppModel* model, DizMachineDimensionsModel* dimensions,
                         const Results& results = Results::Calculated(),
                         Pictures* pictures = nullptr, Screenshots* screenshots = nullptr,
                         NativeKeyboardController* keyboard = nullptr, QObject* parent = nullptr);
    ~ResultViewController() override;

    // The first frame: the subscriptions.
    void Start();
    // The plain shims button's popup while the result is unsaved; may stay unset.
    void SetConfirmShimsPopup(Popups::ConfirmShimsPopup* popup);

    void EvalActiveView(AppModel::ViewId view);
    void EvalErrorBoxes();
    void ToggleShareButton(bool drawerActive);
    void SetGuiding();
    Q_INVOKABLE void SaveButtonOnClick();
    Q_INVOKABLE void OnUnguidedShimsButtonPressed();
    Q_INVOKABLE void OnConfirmShims();
    Q_INVOKABLE void RemeasureOnClick();
    Q_INVOKABLE void OnPdfButtonPressed();

    Q_INVOKABLE ResultErrorBox* box(const QString& name) const { return boxes_.value(name); }
    bool EverythingOk() const { return everythingOk; }

    bool resultPanel() const { return panel_; }
    bool frontCheckmark() const { return frontCheck_; }
    bool rightCheckmark() const { return rightCheck_; }
    bool whiteShimsButton() const { return whiteShims_; }
    bool guidedShimsButton() const { return guidedShims_; }
    bool returnToReviewButton() const { return remeasure_; }
    bool shareButtons() const { return share_; }
    Tamrik::Component::Button* saveButton() { return &SaveButton; }
    Tamrik::Component::Button* shareButton() { return &ShareButton; }
    BoltScrollableListController* boltList() { return &BoltScrollView; }
    BoltScrollableListController* savedBoltList() { return &SavedBoltScrollView; }
    bool saveInfoPanel() const { return saveInfo_; }
    QVariantMap savedTexts() const { return savedTexts_; }
    QString savedMeasurementMethod() const { return savedMethod_; }
    QString message() const { return message_; }
    int pictureRevision() const { return pictureRevision_; }

Q_SIGNALS:
    void changed();
    void picturesChanged();

private:
    struct SaveRun {
        QString name;
        std::optional<bool> written;
    };
    static platform::Routine ScreenshotRoutine(ResultViewController* self);
    void save(const std::optional<QString>& name);
    void fillPanel(const QString& name);
    // Evaluates and labels the four boxes of that prefix ("" or "Saved") and fills the bolt
    // list; returns whether the front and the right plane are within tolerance.
    std::pair<bool, bool> evalBoxes(const QString& prefix, BoltScrollableListController& list);
    bool evalAngle(const QString& name, float value);
    bool evalOffset(const QString& name, float value);
    void tell(const QString& text);

    AppModel* model_;
    DizMachineDimensionsModel* dimensions_;
    const Results& results_;
    Pictures* pictures_;
    Screenshots* screenshots_;
    NativeKeyboardController* keyboard_;
    Popups::ConfirmShimsPopup* confirmShims_ = nullptr;
    QMetaObject::Connection keyboardAnswer_;
    QHash<QString, ResultErrorBox*> boxes_;
    Tamrik::Component::Button SaveButton;
    Tamrik::Component::Button ShareButton;
    BoltScrollableListController BoltScrollView;
    BoltScrollableListController SavedBoltScrollView;
    std::shared_ptr<SaveRun> run_;
    platform::RoutineHandle saveRoutine_;

    bool everythingOk = true;
    bool panel_ = false;
    bool frontCheck_ = false;
    bool rightCheck_ = false;
    bool whiteShims_ = false;
    bool guidedShims_ = false;
    bool remeasure_ = false;
    bool share_ = false;
    bool saveInfo_ = false;
    QVariantMap savedTexts_;
    QString savedMethod_;
    QString message_;
    int pictureRevision_ = 0;
};

}  // namespace DIZ
