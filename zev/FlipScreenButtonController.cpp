/*
 * Combines the review and alignment controllers' states with the optional automatic connection
 * into one button flag, one spinner flag and a text. Each source's changed signal leads to update,
 * which recomputes all three and signals only on a difference. A press goes straight to the
 * flipper.
 */
#include "zev/FlipScreenButtonController.h"

#include "core/model/AppModel.h"
#include "units/AutoConnectBT.h"
#include "zev/AlignmentController.h"
#include "zev/ReviewController.h"

namespace ZEV {

FlipScreenButtonController::FlipScreenButtonController(AppModel* model,
                                                       const ReviewController& review,
                                                       const AlignmentController& alignment,
                                                       const Widgets::AutoConnectBT* autoConnect,
                                                       IScreenFlip* flipper, QObject* parent)
    : QObject(parent),
      model_(model),
      review_(review),
      alignment_(alignment),
      autoConnect_(autoConnect),
      flipper_(flipper) {
    connect(&review_, &ReviewController::changed, this, &FlipScreenButtonController::update);
    connect(&alignment_, &AlignmentController::changed, this, &FlipScreenButtonController::update);
    if (autoConnect_)
        connect(autoConnect_, &Widgets::AutoConnectBT::changed, this,
                &FlipScreenButtonController::update);
    // The sources may already hold a state before their first signal, so the values are worked out
    // once here.
    update();
}

void FlipScreenButtonController::update() {
    // Only on the live view must the alignment controller show its own button as well; elsewhere
    // the review rule and the closed menu decide.
    const bool live = model_->activeView() == AppModel::ViewId::ALIGNMENT;
    // The multiple-feet menu holds the turn back until it is closed.
    const bool button = review_.flipScreenButton() &&
                        !alignment_.isShown(QStringLiteral("multipleFeetMenu")) &&
                        (!live || alignment_.isShown(QStringLiteral("FlipScreenButton")));
    const bool spinner = autoConnect_ && autoConnect_->autoConnect();
    QString text;
    if (spinner)
        text = autoConnect_->searchSymbol() ? tr("Searching for units") : tr("Connecting units");
    // The text is compared too, since the spinner can stay on while searching turns into
    // connecting.
    if (button == button_ && spinner == spinner_ && text == text_)
        return;
    button_ = button;
    spinner_ = spinner;
    text_ = text;
    Q_EMIT changed();
}

void FlipScreenButtonController::OnFlipScreenButtonPressed() {
    if (flipper_)
        flipper_->FlipScreenButton();
}

}  // namespace ZEV
