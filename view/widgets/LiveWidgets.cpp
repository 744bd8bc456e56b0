/*
 * Starts and flips the widgets together, tolerating absent readouts and creating the shared logo
 * when the workflow brings none.
 */
#include "view/widgets/LiveWidgets.h"

// The shared logo keeps parts.scenes as a bare pointer, so it must outlive this object.
LiveWidgets::LiveWidgets(AppModel* model, Parts parts, QObject* parent)
    : QObject(parent),
      valueSigns_(std::move(parts.valueSigns)),
      stopSigns_(model, parts.scenes),
      logo_(parts.logo ? std::move(parts.logo)
                       : std::make_unique<ViewControllers::Widgets::Logo>(model, parts.scenes)) {}

LiveWidgets::~LiveWidgets() = default;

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
