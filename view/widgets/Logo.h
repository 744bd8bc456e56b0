#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "core/model/AppModel.h"

namespace ViewControllers::Widgets {

class WidgetScenes;

// The product logo, shown on the scenes of its list (exact type), never for the VARO
// products.
class Logo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the live widgets")
    Q_PROPERTY(bool logoVisible READ logoVisible NOTIFY changed)
public:
    // scenes: the workflow's own logo scenes; may be null (none).
    explicit Logo(AppModel* model, const WidgetScenes* scenes = nullptr, QObject* parent = nullptr);
    virtual void Start();
    bool logoVisible() const { return visible_; }

signals:
    void changed();

protected:
    virtual void evaluate();
    void setVisible(bool visible);
    AppModel* model_;
    const WidgetScenes* scenes_;

private:
    bool varo_ = false;
    bool visible_ = false;
};

}  // namespace ViewControllers::Widgets
