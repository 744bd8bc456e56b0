#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <vector>

#include "platform/Node.h"
#include "platform/Routine.h"
#include "view/QmlSingleton.h"
#include "view/effects/MaterialSwitcherScript.h"

// Chooses which machine model and floor the 3D view shows, the machine's colour (with a
// colour picker that slides in and out, normal and on the turned screen) and whether the
// floor is drawn transparent. QML reaches it as the singleton EngineSwitcher.
class EngineSwitcherScript : public QObject, public QmlSingleton<EngineSwitcherScript> {
    Q_OBJECT
    QML_NAMED_ELEMENT(EngineSwitcher)
    QML_SINGLETON
    Q_PROPERTY(int currentColor READ currentColorIndex NOTIFY colorChanged)
    Q_PROPERTY(QStringList colorNames READ colorNames CONSTANT)
    // The picker of the normal and of the turned screen: shown, and where it stands as a
    // share of the window's width and height.
    Q_PROPERTY(bool colorPickerShown READ colorPickerShown NOTIFY pickerChanged)
    Q_PROPERTY(QPointF colorPickerPosition READ colorPickerPosition NOTIFY pickerChanged)
    Q_PROPERTY(bool colorPickerFlippedShown READ colorPickerFlippedShown NOTIFY pickerChanged)
    Q_PROPERTY(
        QPointF colorPickerFlippedPosition READ colorPickerFlippedPosition NOTIFY pickerChanged)

public:
    static inline const QStringList currentColorNames{
        QStringLiteral("Grey"), QStringLiteral("Blue"), QStringLiteral("Green"),
        QStringLiteral("Yellow"), QStringLiteral("Red")};

    // One colour picker: its object, and its hidden and shown places.
    struct Picker {
        bool active = false;
        QPointF position, StartPos, GoalPos;
    };

    // The models, their floors and materials and the pickers' places.
    struct Parts {
        std::vector<QPointer<platform::Node>> Engines, ContreteFloors;
        std::vector<MaterialSwitcherScript> MaterialSwitchers;
        QPointer<platform::Node> ContreteFloorBase;
        std::vector<platform::Material> ConcreteMaterials, ConcreteTransparentMaterials;
        Picker ColorPickerObject, ColorPickerObjectFlipped;

        // As the scene description's "EngineSwitcher" node names them (none: empty).
        static Parts FromScene(platform::Node& root);
    };

    explicit EngineSwitcherScript(Parts parts, QObject* parent = nullptr);
    ~EngineSwitcherScript() override;

    QString CurrentColorName() const { return currentColorNames.value(currentColor); }
    void OnValueChanged(int value);
    Q_INVOKABLE void setColor(int index);
    void OnMaterialValueChanged(int value);
    void setTransparentConcrete(bool isTransparent);
    void setColorButtons();
    Q_INVOKABLE void ColorPickerButton();
    Q_INVOKABLE void ColorPickerButtonFlipped();
    void ShowColorPicker();
    void ShowColorPickerFlipped();
    void HideColorPicker();
    void HideColorPickerFlipped();

    Parts& parts() { return parts_; }
    // Which colour button shows as chosen.
    int selectedColorButton() const { return selectedButton_; }

    int currentColorIndex() const { return currentColor; }
    QStringList colorNames() const { return currentColorNames; }
    bool colorPickerShown() const { return parts_.ColorPickerObject.active; }
    QPointF colorPickerPosition() const { return parts_.ColorPickerObject.position; }
    bool colorPickerFlippedShown() const { return parts_.ColorPickerObjectFlipped.active; }
    QPointF colorPickerFlippedPosition() const { return parts_.ColorPickerObjectFlipped.position; }

    bool colorPickerAnimTriggered = false;
    bool colorPickerHidden = true;
    float colorPickerAnimProgress = 0;
    float colorPickerAnimDuration = 0.5f;
    int currentColor = 0;

Q_SIGNALS:
    void colorChanged();
    void pickerChanged();

private:
    static platform::Routine Slide(EngineSwitcherScript* self, Picker* picker);
    void startSlide(Picker& picker);

    Parts parts_;
    int selectedButton_ = 0;
    platform::RoutineHandle slide_;
};
