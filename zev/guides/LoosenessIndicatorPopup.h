#pragma once

#include <QPointer>
#include <QString>
#include <vector>

#include "view/popups/DismissablePopup.h"

class Cameras;
class IAlignmentView;
namespace platform {
class Node;
}
namespace Widgets {
class ActivitySpinner;
}

namespace Popups {

// Warns that the two units turn differently, so a unit or its bracket is loose. It
// watches every new M rotation while a method guides by inclinometer on the scenes
// that measure, and shows a picture of the two units turned apart.
class LoosenessIndicatorPopup : public Popups::DismissablePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition")
    // The captured picture as a data URL; empty until it is made.
    Q_PROPERTY(QString image READ image NOTIFY imageChanged)
    // The small warning on the live-alignment screen, in its single-view or its dual-view
    // place.
    Q_PROPERTY(bool smallWarningVisible READ smallWarningVisible NOTIFY smallWarningChanged)
    Q_PROPERTY(bool smallWarningDualVisible READ smallWarningDualVisible NOTIFY smallWarningChanged)

public:
    struct Rotation {
        float S = 0;
        float M = 0;
    };
    // The small set-up the picture is taken of.
    struct Picture {
        // Hidden but while the picture is taken.
        QPointer<platform::Node> setUp;
        QPointer<platform::Node> camera;
        QPointer<platform::Node> M7Device, S7Device, M8Device, S8Device;
        std::vector<QPointer<platform::Node>> ObjectsToDisableForImage;
    };

    // A reading that moved more than this since the last (degrees) means the shafts are
    // being turned, which says nothing of looseness.
    static constexpr float kTurning = 0.7f;
    static constexpr float kTurningGX9 = 0.165f;
    static constexpr float kPictureTurn = 35.0f;

    // cameras may be null: no picture is taken. alignmentView (the live-alignment
    // screen) may be null: its dual view counts as off. spinner (the sampling screen's
    // busy sign) may be null: it counts as hidden.
    LoosenessIndicatorPopup(AppModel* model, ScreenDimmer* dimmer, Cameras* cameras = nullptr,
                            Picture picture = {}, const IAlignmentView* alignmentView = nullptr,
                            const Widgets::ActivitySpinner* spinner = nullptr,
                            QObject* parent = nullptr);

    void Start() override;

    // True when the two rotations differ by more than the row's threshold: lower for a
    // tight tolerance row, upper for the others.
    static bool CalculateLooseness(Rotation rotation, int toleranceLevel, float lowerThreshold,
                                   float upperThreshold);
    // The difference of two rotations on the circle, 0 to 180 degrees.
    static float AngleApart(float s, float m);

    void IsLoose();
    Q_INVOKABLE void OnDismissed() override;

    QString image() const { return image_; }
    bool smallWarningVisible() const { return smallWarning_; }
    bool smallWarningDualVisible() const { return smallWarningDual_; }
    bool isSecondAttempt() const { return isSecondAttempt_; }

signals:
    void imageChanged();
    void smallWarningChanged();

protected:
    void OnStateChanged(AppModel::PopupState state) override;

private:
    void setSmallWarning(bool visible);
    void generateImage();
    std::vector<platform::Node*> shownSetUp() const;

    Cameras* cameras_;
    Picture picture_;
    const IAlignmentView* alignmentView_;
    const Widgets::ActivitySpinner* spinner_;
    bool isSecondAttempt_ = false;
    bool smallWarning_ = false;
    bool smallWarningDual_ = false;
    Rotation PreviousRotation;
    QString image_;
};

}  // namespace Popups
