#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Tamrik::Component {

class ButtonGroup;

// The state of a push button the screens point the user to: guided (the next
// step, drawn highlighted), greyed while it cannot be pressed, and one of a set
// of alternative icons. Screens own their buttons and set these; the button's
// QML binds them and calls Click() when pressed.
class Button : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(GuidedButtonState)
    QML_UNCREATABLE("owned by its screen")
    Q_PROPERTY(bool guided READ Guided WRITE SetGuided NOTIFY changed)
    Q_PROPERTY(bool isInteractable READ isInteractable WRITE SetInteractable NOTIFY changed)
    // The background picture: guidedSprite or unguidedSprite.
    Q_PROPERTY(QString backgroundSprite READ backgroundSprite NOTIFY changed)
    Q_PROPERTY(QString iconSprite READ iconSprite NOTIFY changed)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY changed)
    Q_PROPERTY(QColor iconColor READ iconColor NOTIFY changed)
    Q_PROPERTY(int alternateIconSpriteIndex READ AlternateIconSpriteIndex WRITE
                   SetAlternateIconSpriteIndex NOTIFY changed)

public:
    // The icon colour of a button that cannot be pressed.
    static inline const QColor GREYED_ICON = QColor::fromRgbF(0.6f, 0.6f, 0.6f, 0.3f);

    explicit Button(QObject* parent = nullptr);
    ~Button() override;

    // The enable step: the background follows the guided state and the first
    // alternative icon is shown.
    void Enable();

    bool Guided() const { return guided; }
    // Guided only while the button can be pressed; guiding one member of a
    // group unguides the others.
    void SetGuided(bool value);
    void SetGuidedBackground(bool guided);

    bool isInteractable() const { return interactable_; }
    // A button that cannot be pressed shows its icon greyed.
    void SetInteractable(bool value);

    int AlternateIconSpriteIndex() const { return alternateIconSpriteIndex; }
    // Shows that alternative icon when there is one at that index.
    void SetAlternateIconSpriteIndex(int value);
    void SetIconSprite(int index);
    // 0 goes to 1; any other index to the next, or back to 0 from the last.
    Q_INVOKABLE void NextAlternateIconSprite();

    // Pressed (only while interactable).
    Q_INVOKABLE void Click();

    QString backgroundSprite() const { return backgroundSprite_; }
    QString iconSprite() const { return iconSprite_; }
    QColor backgroundColor() const { return backgroundColor_; }
    QColor iconColor() const { return iconColor_; }
    void SetBackgroundColor(const QColor& color);

    ButtonGroup* GetButtonGroup() const { return buttonGroup_; }

    bool guided = false;
    // Editor settings; nothing reads them.
    bool grey = false;
    QString greySprite;
    bool useAlternateIconSprites = false;
    QString guidedSprite;
    QString unguidedSprite;
    QStringList alternateIconSprites;
    int alternateIconSpriteIndex = 0;

Q_SIGNALS:
    void changed();
    void onClick();

private:
    friend class ButtonGroup;

    bool interactable_ = true;
    QString backgroundSprite_;
    QString iconSprite_;
    QColor backgroundColor_ = Qt::white;
    QColor iconColor_ = Qt::white;
    ButtonGroup* buttonGroup_ = nullptr;
};

}  // namespace Tamrik::Component
