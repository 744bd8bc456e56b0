#pragma once

#include <QPointer>
#include <QString>
#include <array>
#include <optional>

#include "view/popups/DismissablePopup.h"

class Cameras;
namespace platform {
class Node;
}

namespace Popups {

// Shows which way to turn the shafts to reach the next clock position: an icon of the
// position and a picture of the units with the arrow to turn along, rendered once per
// arrow from a small set-up in the scene.
class AngleClockGuidePopup : public Popups::DismissablePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition")
    Q_PROPERTY(int icon READ icon NOTIFY pictureChanged)
    Q_PROPERTY(QString image READ image NOTIFY pictureChanged)
    // On a turned screen the picture is shown mirrored.
    Q_PROPERTY(bool mirrored READ mirrored NOTIFY pictureChanged)

public:
    enum GuidePositions { NINE = 0, TWELVE = 1, THREE = 2, SIX = 3, NONE = 4, TWOAXIS = 5 };
    Q_ENUM(GuidePositions)
    enum class Picture {
        Img3From12,
        Img3From6,
        Img9From12,
        Img9From6,
        Img12From3,
        Img12From9,
        Img6From3,
        Img6From9
    };
    static constexpr int kPictures = 8;
    struct Choice {
        GuidePositions icon;
        Picture picture;
        bool operator==(const Choice&) const = default;
    };
    // The guide's own small model: both shafts and one arrow per picture.
    struct SetUp {
        // Hidden but while a picture is taken.
        QPointer<platform::Node> setUp;
        QPointer<platform::Node> camera;
        QPointer<platform::Node> StationaryShaft, MovableShaft;
        std::array<QPointer<platform::Node>, kPictures> arrows;
    };

    AngleClockGuidePopup(AppModel* model, ScreenDimmer* dimmer, Cameras* cameras = nullptr,
                         SetUp setUp = {}, QObject* parent = nullptr);
    void Start() override;

    // The icon and picture for the M rotation r; none (the guide stays as it is) for NaN.
    static std::optional<Choice> Choose(float r, bool flipped, bool twoAxis, float thirdPointMR);
    // The shafts' turn for a picture's arrow (degrees about x).
    static float AngleOf(Picture picture);

    int icon() const { return icon_; }
    QString image() const { return image_; }
    bool mirrored() const { return mirrored_; }
    // Pictures rendered so far: each at most once.
    int captures() const { return captures_; }

    Q_INVOKABLE void OnDismissed() override;

signals:
    void pictureChanged();

protected:
    void OnStateChanged(AppModel::PopupState state) override;

private:
    QString pictureOf(Picture picture);

    Cameras* cameras_;
    SetUp setUp_;
    std::array<std::optional<QString>, kPictures> cache_;
    int captures_ = 0;
    int icon_ = NONE;
    QString image_;
    bool mirrored_ = false;
};

}  // namespace Popups
