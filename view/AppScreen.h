#pragma once

#include <QString>
#include <QVector3D>
#include <functional>
#include <memory>

#include "core/model/AppModel.h"
#include "core/ports/IAppScreen.h"
#include "core/ports/IInputScreen.h"
#include "view/CameraTarget.h"
#include "view/entry/NumpadScreen.h"

// The descriptor of one logical view: its id and camera target, and for entry views the
// limits, unit rules and the setter that stores a confirmed value. Descriptors are equal
// when their view ids are.
class AppScreen : public IAppScreen {
public:
    AppScreen(AppModel::ViewId id, std::shared_ptr<CameraTarget> target,
              int targetOffsetPercent = 0);
    ~AppScreen() override = default;

    AppModel::ViewId id;
    std::shared_ptr<CameraTarget> target;
    int targetOffsetPercent;

    static constexpr QVector3D defaultPosition{31.4f, 36.0f, -65.1f};

    // The object the camera looks at on this view; null without a target.
    platform::Node* Target() const override { return target ? target->transform() : nullptr; }

    bool Equals(const AppScreen* other) const { return other && other->id == id; }
    // "[DisplayScreen: id=S2_M, Type=DistanceInputScreen"
    QString ToString() const;
    virtual QString TypeName() const = 0;
};

class MenuScreen : public AppScreen {
public:
    using AppScreen::AppScreen;
    QString TypeName() const override { return QStringLiteral("MenuScreen"); }
};

class ResultScreen : public AppScreen {
public:
    using AppScreen::AppScreen;
    QString TypeName() const override { return QStringLiteral("ResultScreen"); }
};

class DialGuideScreen : public AppScreen {
public:
    using AppScreen::AppScreen;
    QString TypeName() const override { return QStringLiteral("DialGuideScreen"); }
};

// A numeric entry view.
class InputScreen : public AppScreen, public IInputScreen {
public:
    using ValueSetter = std::function<void(float)>;
    static constexpr int kTargetOffsetPercent = 25;
    static inline const QString NO_CUSTOM_UNIT = QStringLiteral("noCustomUnit");

    InputScreen(AppModel::ViewId id, std::shared_ptr<CameraTarget> target,
                int targetOffsetPercent = kTargetOffsetPercent);

    virtual double MaxValue() const = 0;
    virtual double MinValue() const = 0;

    double DistanceMm() const { return distanceMm; }
    void SetDistanceMm(double mm) { distanceMm = mm; }
    QString DistanceString() const { return distanceString; }
    void SetDistanceString(const QString& text) { distanceString = text; }

    double distanceMm = 0.0;
    QString distanceString;
    bool measurementTaken = false;
    bool willClearEntryIfNumpadButtonIsPressed = false;
    // Entered and shown in the unit system's small-value unit.
    bool DisplayMils = false;
    // Shown instead of the unit's name, unless NO_CUSTOM_UNIT.
    QString customUnit = NO_CUSTOM_UNIT;
    bool allowNegative = true;
    bool allowDecimals = true;
    // Stores a confirmed value; by default it only logs that none is set.
    ValueSetter SetInModel;

    // The descriptor as the keypad reads it; distance: its limits are mm.
    ViewControllers::NumpadScreen AsNumpadScreen(bool distance) const {
        ViewControllers::NumpadScreen s;
        s.id = id;
        s.allowNegative = allowNegative;
        s.allowDecimals = allowDecimals;
        s.customUnit = customUnit;
        s.DisplayMils = DisplayMils;
        s.MinValue = MinValue();
        s.MaxValue = MaxValue();
        s.distanceInput = distance;
        return s;
    }

    // IInputScreen
    AppModel::ViewId InputViewId() const override { return id; }
    bool EntersMils() const override { return DisplayMils; }
    void StoreInModel(float value) override {
        if (SetInModel)
            SetInModel(value);
    }
};

// A machine distance in mm; the camera takes the off-axis projection on these views.
class DistanceInputScreen : public InputScreen {
public:
    using InputScreen::InputScreen;
    double MaxValue() const override { return 9999; }
    // The S to M distance must leave room for the units.
    double MinValue() const override { return id == AppModel::ViewId::S2_M ? 10 : -9999; }
    QString TypeName() const override { return QStringLiteral("DistanceInputScreen"); }
};

class ValueInputScreen : public InputScreen {
public:
    using InputScreen::InputScreen;
    static constexpr QVector3D defaultOffset{0.0f, 0.0f, -50.0f};
    double MaxValue() const override { return 9999; }
    double MinValue() const override { return -9999; }
    QString TypeName() const override { return QStringLiteral("ValueInputScreen"); }
};

// The vertical workflow's bolt count; an entry view with the off-axis projection too.
class BoltInputScreen : public InputScreen {
public:
    using InputScreen::InputScreen;
    double MaxValue() const override { return 99; }
    double MinValue() const override { return 3; }
    QString TypeName() const override { return QStringLiteral("BoltInputScreen"); }
};
