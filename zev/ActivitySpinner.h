#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "core/model/AppModel.h"

namespace Widgets {

// The busy sign of the measuring views: up while the samples of a point are pending.
class ActivitySpinner : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the sampling screen")
    Q_PROPERTY(bool activitySpinner READ activitySpinner NOTIFY changed)

public:
    // model must outlive this.
    explicit ActivitySpinner(AppModel* model, QObject* parent = nullptr);

    // The first frame: follows the view and the pending samples.
    void Start();
    void EvalActiveView(AppModel::ViewId view, int samplesLeft);
    // The sampling screen shows or hides it directly too.
    void SetShown(bool shown);
    bool activitySpinner() const { return shown_; }

Q_SIGNALS:
    void changed();

private:
    AppModel* model_;
    bool shown_ = false;
};

}  // namespace Widgets
