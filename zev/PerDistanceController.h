#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/Node.h"
#include "view/QmlSingleton.h"

class AppModel;
class TamrikKeyboardController;

// The angle reference distance (the coupling diameter angles are given per): its entry on
// the keypad, the diameter line drawn on the 3D coupling while it is entered, and its
// return to the unit's default when the unit system changes without a custom diameter or
// the custom diameter is switched off. QML reaches it as the singleton PerDistance.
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

    // The largest distance the keypad takes.
    static constexpr float maxDistance = 10000;

    // model must outlive this; keyboard may be null (nothing opens).
    PerDistanceController(AppModel* model, TamrikKeyboardController* keyboard, Lines lines = {},
                          QObject* parent = nullptr);

    // The first frame: the distance follows the unit system and the custom switch.
    void Start();

    // The unit's default: 100 mm in metric units, 25.4 mm in imperial units.
    static float DefaultDistance();

    Q_INVOKABLE void PerDistanceButtonOnClick();
    // The keypad's answer: whole mm, or inches (an inch mark and what follows it cut).
    // Anything but a positive number is refused: the distance is kept and the keypad stays
    // open.
    void InputFinishedCallback(const QString& text);

    void ShowDistLine();
    void HideDistLine();

Q_SIGNALS:
    // An entry was refused; text says why.
    void Refused(const QString& text);

private:
    AppModel* model_;
    QPointer<TamrikKeyboardController> keyboard_;
    Lines lines_;
};
