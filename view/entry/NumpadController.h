#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/model/AppModel.h"
#include "platform/AnimationCurve.h"
#include "view/entry/IMeasurementScene.h"
#include "view/entry/NumpadScreen.h"

namespace ViewControllers {

// The numeric keypad of the input views. It is up exactly while the active
// view is a distance view: it shows the typed text with its unit, offers the
// confirm key only while the text is an acceptable value, covers the sign and
// point keys where they make no sense and presets the value entered before.
// It never edits the text itself: every key is a NumpadInput command, and the
// confirm key a ConfirmNumpad command; the model's CurrentNumpadInput comes
// back through its event.
//
// The workflow's subclass presets the text and moves the measurement scene's
// camera to the distance being entered.
class NumpadController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition")
    // The shown parts: NumpadPanel, checkmarkButton, the covers hideNegative and
    // hidePoint over the sign and point keys, and background.
    Q_PROPERTY(bool numpadPanelActive READ numpadPanelActive NOTIFY stateChanged)
    Q_PROPERTY(QString numpadText READ numpadText NOTIFY stateChanged)
    Q_PROPERTY(bool checkmarkButtonActive READ checkmarkButtonActive NOTIFY stateChanged)
    Q_PROPERTY(bool hideNegativeActive READ hideNegativeActive NOTIFY stateChanged)
    Q_PROPERTY(bool hidePointActive READ hidePointActive NOTIFY stateChanged)
    Q_PROPERTY(bool backgroundActive READ backgroundActive NOTIFY stateChanged)
    // What the open entry asks for, over the typed text; empty where the workflow names
    // nothing.
    Q_PROPERTY(QString caption READ caption NOTIFY stateChanged)

public:
    // What the keypad needs of the workflow's scene data.
    class SceneData {
    public:
        virtual ~SceneData() = default;
        // The active view's descriptor when it is an input screen; none by default.
        virtual std::optional<NumpadScreen> ActiveInputScreen() const { return std::nullopt; }
        // Builds the measurement scene with its easing curve and state callback; none by
        // default.
        virtual std::shared_ptr<IMeasurementScene> MakeMeasurementScene(
            const platform::AnimationCurve&, std::function<void()> /*onStateChange*/) const {
            return nullptr;
        }
    };

    // sceneData may be null (no input screens, no measurement scene); it must outlive this.
    NumpadController(AppModel* model, const SceneData* sceneData, QObject* parent = nullptr);
    ~NumpadController() override;

    // The start step: follows the active view and the typed text.
    void Start();

    // Builds the measurement scene (once, by the workflow's orchestrator) and
    // returns it; null when the scene data cannot build one.
    ScenePtr InitializeScene();
    IMeasurementScene* GetScene() const { return measurementScene_.get(); }

    // Opens or closes the keypad for the view (see the class comment).
    virtual void EvalActiveView(QObject* sender, AppModel::ViewId activeView);
    // The label "<text> <unit>" and the confirm key for the active input screen.
    void UpdateNumpad(const QString& input, ::UnitSystem unitSystem);
    // The text parses (invariant culture) to a value within the screen's limits,
    // both ends included; a distance's mm limits are taken in the unit system's
    // distance unit.
    bool ValidateInput(const QString& currentNumpadInput, const NumpadScreen& screen) const;
    // Presets the text from a stored value in mm, in the unit it is typed in and
    // to its precision (whole mm, inch to 2 decimals, or mils); false (and no
    // preset) for NaN.
    bool TryUsePreviousValue(float inputValue);

    // Bound to the keys.
    Q_INVOKABLE void NumpadButtonOnClick(const QString& button);
    Q_INVOKABLE void NumpadConfirmOnClick();
    Q_INVOKABLE void NumpadConfirmAndReturnOnClick();
    Q_INVOKABLE void SetReturnAfterNumpadInput();
    Q_INVOKABLE void SetReturnToTargetFeetValuesAfterNumpadInput();
    Q_INVOKABLE void SetReturnToStartAtCancelWhenInNumpadInput();
    Q_INVOKABLE void setInitialInputValue(const QString& value) { initialInputValue = value; }
    Q_INVOKABLE void useTheInitialInputValue();
    Q_INVOKABLE void ActivateNumpad() {}

    bool numpadPanelActive() const { return panel_; }
    QString numpadText() const { return text_; }
    bool checkmarkButtonActive() const { return checkmark_; }
    bool hideNegativeActive() const { return hideNegative_; }
    bool hidePointActive() const { return hidePoint_; }
    bool backgroundActive() const { return background_; }
    QString caption() const { return caption_; }

    // Easing curve handed to the measurement scene (scene data).
    platform::AnimationCurve TransitionSpeed = platform::AnimationCurve::easeInOut(0, 0, 1, 1);
    // The preset text.
    QString initialInputValue;

    // The text as the keypad prints a preset: a point as decimal separator, the
    // shortest form that reads back as the same single-precision value.
    static QString PresetText(float value);

Q_SIGNALS:
    void stateChanged();

protected:
    // The subclass presets the text and moves the camera for the view.
    virtual void OnActiveViewChanged(AppModel::ViewId viewId) = 0;
    // Whether the point key is covered on the entry view: by default on the distances
    // typed in whole mm, in metric.
    virtual bool CoversPoint(AppModel::ViewId view) const;
    // What the entry view asks for; none by default.
    virtual QString Caption(AppModel::ViewId /*view*/) const { return QString(); }

    AppModel* model() const { return model_; }
    std::optional<NumpadScreen> ActiveInputScreen() const;
    bool InMeasurementScene() const;
    void SetBackgroundActive(bool active);

private:
    // The measurement scene's state callback.
    void UpdateUI();
    void SetPanel(bool panel, bool checkmark);

    QPointer<AppModel> model_;
    const SceneData* sceneData_;
    std::shared_ptr<IMeasurementScene> measurementScene_;
    bool panel_ = false;
    QString text_;
    bool checkmark_ = false;
    bool hideNegative_ = false;
    bool hidePoint_ = false;
    bool background_ = false;
    QString caption_;
};

}  // namespace ViewControllers
