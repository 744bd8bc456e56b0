#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

#include "view/QmlSingleton.h"
#include "zev/IScreenFlip.h"

class AppModel;
class ReviewController;
namespace Widgets {
class AutoConnectBT;
}

namespace ZEV {

class AlignmentController;

// The one flip-screen button of the start, review, live and configuration screens, and
// the automatic connection's busy sign in its place: the button shows as the review
// screen's rule says (on the live screen also as that screen's own rule says) and hides
// while the busy sign shows. QML reaches it as the singleton FlipScreen.
class FlipScreenButtonController : public QObject, public QmlSingleton<FlipScreenButtonController> {
    Q_OBJECT
    QML_NAMED_ELEMENT(FlipScreen)
    QML_SINGLETON
    Q_PROPERTY(bool flipScreenButton READ flipScreenButton NOTIFY changed)
    Q_PROPERTY(bool autoConnectSpinner READ autoConnectSpinner NOTIFY changed)
    Q_PROPERTY(QString autoConnectText READ autoConnectText NOTIFY changed)
    // The layer is drawn once there is something to show.
    Q_PROPERTY(bool needed READ needed NOTIFY changed)

public:
    // All must outlive this; autoConnect and flipper may be null.
    FlipScreenButtonController(AppModel* model, const ReviewController& review,
                               const AlignmentController& alignment,
                               const Widgets::AutoConnectBT* autoConnect, IScreenFlip* flipper,
                               QObject* parent = nullptr);

    Q_INVOKABLE void OnFlipScreenButtonPressed();

    bool flipScreenButton() const { return button_; }
    bool autoConnectSpinner() const { return spinner_; }
    QString autoConnectText() const { return text_; }
    bool needed() const { return button_ || spinner_; }

Q_SIGNALS:
    void changed();

private:
    void update();

    AppModel* model_;
    const ReviewController& review_;
    const AlignmentController& alignment_;
    const Widgets::AutoConnectBT* autoConnect_;
    IScreenFlip* flipper_;
    bool button_ = false;
    bool spinner_ = false;
    QString text_;
};

}  // namespace ZEV
