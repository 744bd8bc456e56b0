#pragma once

#include "view/widgets/ValueSigns.h"

namespace DIZ::Widgets {

// The vertical readouts (no X): shown on the start, review, dial and live views. The
// vertical screens have no enlarged panels to close with them.
class ValueSigns : public ViewControllers::Widgets::ValueSigns {
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit ValueSigns(AppModel* model, QObject* parent = nullptr)
        : ViewControllers::Widgets::ValueSigns(model, false, parent) {}
    void EvalActiveView(AppModel::ViewId viewId) override;
};

}  // namespace DIZ::Widgets
