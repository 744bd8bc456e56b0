#pragma once

#include <QPointer>
#include <QString>
#include <optional>

#include "view/popups/DismissablePopup.h"

class Cameras;
namespace platform {
class Node;
}

namespace Popups {

// The soft-foot check's hint to bring the units to twelve o'clock, with a picture of
// the way to turn from either side.
class GuideTwelve : public Popups::DismissablePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition")
    Q_PROPERTY(QString image READ image NOTIFY pictureChanged)
    Q_PROPERTY(bool fromThree READ fromThree NOTIFY pictureChanged)

public:
    struct SetUp {
        // Hidden but while a picture is taken.
        QPointer<platform::Node> setUp;
        QPointer<platform::Node> camera;
        QPointer<platform::Node> Arrow12From3, Arrow12From9;
        QPointer<platform::Node> StationaryShaft, MovableShaft;
    };

    GuideTwelve(AppModel* model, ScreenDimmer* dimmer, Cameras* cameras = nullptr, SetUp setUp = {},
                QObject* parent = nullptr);
    void Start() override;

    QString image() const {
        return fromThree_ ? img12From3_.value_or(QString()) : img12From9_.value_or(QString());
    }
    // The units stand past twelve towards three (the M rotation above 0).
    bool fromThree() const { return fromThree_; }
    int captures() const { return captures_; }

    Q_INVOKABLE void OnDismissed() override;

signals:
    void pictureChanged();

protected:
    void OnStateChanged(AppModel::PopupState state) override;

private:
    QString capture(platform::Node* arrow);

    Cameras* cameras_;
    SetUp setUp_;
    QPointer<platform::Node> stick_;
    std::optional<QString> img12From3_, img12From9_;
    bool fromThree_ = false;
    int captures_ = 0;
};

}  // namespace Popups
