#include "view/widgets/LiveWidgets.h"

#include <QQmlEngine>

namespace {
LiveWidgets* gWidgets = nullptr;
}

LiveWidgets::LiveWidgets(AppModel* model, bool horizontal, QObject* parent)
    : QObject(parent), stopSigns_(model) {
    if (horizontal) {
        valueSigns_ = std::make_unique<ZEV::Widgets::ValueSigns>(model);
        sensorHit_ = std::make_unique<ZEV::SensorHitDisplayController>(model);
        logo_ = std::make_unique<ZevLogo>(model);
    } else {
        logo_ = std::make_unique<ViewControllers::Widgets::Logo>(model);
    }
    gWidgets = this;
}

LiveWidgets::~LiveWidgets() {
    if (gWidgets == this)
        gWidgets = nullptr;
}

LiveWidgets* LiveWidgets::instance() {
    return gWidgets;
}

LiveWidgets* LiveWidgets::create(QQmlEngine*, QJSEngine*) {
    QQmlEngine::setObjectOwnership(gWidgets, QQmlEngine::CppOwnership);
    return gWidgets;
}

void LiveWidgets::Start() {
    if (valueSigns_)
        valueSigns_->Start();
    stopSigns_.Start();
    logo_->Start();
}

void LiveWidgets::OnScreenFlip() {
    if (valueSigns_)
        valueSigns_->OnScreenFlip();
    stopSigns_.OnScreenFlip();
    if (sensorHit_)
        sensorHit_->OnScreenFlip();
}
