#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>

#include "core/model/AppModel.h"
#include "view/QmlSingleton.h"

namespace ViewControllers::Widgets {

// The badge of the start and review views that says the soft-foot check is done: shown
// on START and REVIEW while the model's SoftFootDone holds, decided on every change of
// view. QML reaches it as the singleton SoftFootDone.
class SoftFootDoneController : public QObject, public QmlSingleton<SoftFootDoneController> {
    Q_OBJECT
    QML_NAMED_ELEMENT(SoftFootDone)
    QML_SINGLETON
    Q_PROPERTY(bool shown READ shown NOTIFY changed)

public:
    // model must outlive this.
    explicit SoftFootDoneController(AppModel* model, QObject* parent = nullptr);
    // The first frame: the subscription.
    void Start();

    bool shown() const { return shown_; }

Q_SIGNALS:
    void changed();

private:
    void OnActiveViewChanged(AppModel::ViewId view);

    QPointer<AppModel> model_;
    bool shown_ = false;
};

}  // namespace ViewControllers::Widgets
