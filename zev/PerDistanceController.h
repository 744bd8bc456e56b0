#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

#include "platform/Node.h"
#include "platform/Spline.h"
#include "platform/Tween.h"
#include "view/QmlSingleton.h"

class AppModel;
class Cameras;
class TamrikKeyboardController;

// The angle reference distance (the coupling diameter angles are given per): its entry on
// the keypad, the camera's move to the coupling and the diameter line drawn on the 3D
// coupling while it is entered, and its return to the unit's default when the unit system
// changes without a custom diameter or the custom diameter is switched off. The entry
// opens in two forms: from the configuration screen's diameter, and from a per-distance
// button of the result, which also turns the camera to the coupling and puts the
// configuration's dimension arrows back afterwards. QML reaches it as the singleton
// PerDistance.
class PerDistanceController : public QObject, public QmlSingleton<PerDistanceController> {
    Q_OBJECT
    QML_NAMED_ELEMENT(PerDistance)
    QML_SINGLETON

public:
    // The diameter line on the coupling (plain and spacer shaft, normal and turned
    // screen) and the stationary machine, hidden behind a spacer shaft's line; any may be
    // null.
    struct Lines {
        QPointer<platform::Node> DistLine, DistLineFlipped, DistLineSS, DistLineSSFlipped;
        QPointer<platform::Node> StationaryMachine;

        // As the scene description names them (none: all null).
        static Lines FromScene(platform::Node& root);
    };

    // Where the camera goes while the distance is entered: the paths of its anchor and
    // the targets it looks at (second form), normal and turned screen. Without a path the
    // camera stays.
    struct CameraPaths {
        std::optional<platform::Spline> CameraSpline, CameraSplineFlipped;
        QPointer<platform::Node> CameraTarget, CameraTargetFlipped;

        // The scene's "PerDistance" object (none: no paths).
        static CameraPaths FromScene(platform::Node& root);
    };

    // The screens' panels, cleared off the coupling while the camera is on it.
    class Panels {
    public:
        enum class Panel { Configuration, ConfigurationFlipped, Result };
        virtual ~Panels() = default;
        virtual bool PanelShown(Panel panel) const = 0;
        virtual void ShowPanel(Panel panel, bool shown) = 0;
        // Shows the configuration's dimension arrows of the current orientation.
        virtual void ShowConfigArrows() = 0;
    };

    // The largest distance the keypad takes.
    static constexpr float maxDistance = 10000;
    // How long the camera takes to the coupling.
    static constexpr double cameraMoveSeconds = 0.7;

    // model must outlive this; keyboard may be null (nothing opens).
    PerDistanceController(AppModel* model, TamrikKeyboardController* keyboard, Lines lines = {},
                          QObject* parent = nullptr);

    // The camera rig that moves, its paths, and the panels cleared meanwhile; rig and
    // panels must outlive this (null: the camera stays).
    void SetCamera(Cameras* rig, CameraPaths paths, Panels* panels);

    // The first frame: the distance follows the unit system and the custom switch.
    void Start();

    // The unit's default: 100 mm in metric units, 25.4 mm in imperial units.
    static float DefaultDistance();

    // From the configuration screen's diameter.
    Q_INVOKABLE void PerDistanceButtonOnClick();
    // From a per-distance button.
    void PerDistanceButtonOnClick2();
    // The keypad's answer: whole mm, or inches (an inch mark and what follows it cut).
    // Anything but a positive number is refused: the distance is kept and the keypad stays
    // open.
    void InputFinishedCallback(const QString& text);
    void InputFinishedCallback2(const QString& text);

    void ShowDistLine();
    void ShowDistLine2();
    void HideDistLine();

Q_SIGNALS:
    // An entry was refused; text says why.
    void Refused(const QString& text);

private:
    enum class Form { First, Second };
    void open(Form form);
    void finished(Form form, const QString& text);
    // The diameter line of the orientation and spacer shaft in force, alone.
    void showLine();
    const platform::Spline* path() const;

    AppModel* model_;
    QPointer<TamrikKeyboardController> keyboard_;
    Lines lines_;
    Cameras* rig_ = nullptr;
    CameraPaths paths_;
    Panels* panels_ = nullptr;
    platform::Tween::Ptr cameraMove_;
    // The path the camera went along for the entry under way; null when it stayed.
    const platform::Spline* moved_ = nullptr;
    QVector3D anchorBefore_;
    // The panels shown before the entry, and the camera's target.
    bool configpanelstate = false;
    bool resultpanelstate = false;
    Panels::Panel configPanel_ = Panels::Panel::Configuration;
    QPointer<platform::Node> PreviousCameraTarget;
};
