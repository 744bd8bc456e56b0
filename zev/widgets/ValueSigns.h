#pragma once

#include "view/widgets/ValueSigns.h"

namespace ZEV::Widgets {

// The horizontal readouts: shown on the start, review, dial and live views.
class ValueSigns : public ViewControllers::Widgets::ValueSigns {
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit ValueSigns(AppModel* model, QObject* parent = nullptr)
        : ViewControllers::Widgets::ValueSigns(model, true, parent) {}
    void EvalActiveView(AppModel::ViewId viewId) override;
};

}  // namespace ZEV::Widgets
