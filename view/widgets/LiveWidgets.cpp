#include "view/widgets/LiveWidgets.h"

#include <QQmlEngine>

namespace {
LiveWidgets* gWidgets = nullptr;
}

LiveWidgets::LiveWidgets(AppModel* model, Parts parts, QObject* parent)
    : QObject(parent),
      valueSigns_(std::move(parts.valueSigns)),
      stopSigns_(model, parts.scenes),
      logo_(parts.logo ? std::move(parts.logo)
                       : std::make_unique<ViewControllers::Widgets::Logo>(model, parts.scenes)) {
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
}
