#pragma once

#include <QObject>
#include <QPointer>

#include "core/model/AppModel.h"
#include "platform/Node.h"

namespace DIZ {

// The flange's dimension arrows: each shows only while its entry is made.
class ArrowController : public QObject {
    Q_OBJECT
public:
    // The arrows; any may be missing.
    struct Arrows {
        QPointer<platform::Node> S2MArrow, C2MArrow, DiameterArrow, BoltsAmount;
        static Arrows FromScene(platform::Node& root);
    };

    // model must outlive this.
    ArrowController(AppModel* model, Arrows arrows, QObject* parent = nullptr);

    // Follows the model's views from now on.
    void Start();
    void OnActiveViewChanged(AppModel::ViewId view);

private:
    AppModel* model_;
    Arrows arrows_;
};

}  // namespace DIZ
