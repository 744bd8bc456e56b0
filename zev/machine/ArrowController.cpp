/*
 * Switches arrow nodes on and off so that they match the active view. Each view change runs
 * EvalArrows, which sets the state of every arrow again instead of tracking which one was on
 * before. Missing nodes are skipped.
 */
#include "zev/machine/ArrowController.h"

#include "platform/Log.h"

namespace ZEV {

namespace {

void show(platform::Node* node, bool shown) {
    if (node)
        node->setActive(shown);
}

}  // namespace

ArrowController::ArrowController(AppModel* model, Arrows arrows, const MachineType* machineType,
                                 int defaultMachine, QObject* parent)
    : QObject(parent),
      model_(model),
      arrows_(std::move(arrows)),
      machineType_(machineType),
      defaultMachine_(defaultMachine) {}

void ArrowController::Start() {
    connect(model_, &AppModel::OnActiveViewChanged, this,
            [this](AppModel::ViewId view) { EvalArrows(view); });
    // The signal reports changes only, so the view that is already active is handled here.
    EvalArrows(model_->activeView());
}

void ArrowController::EvalArrows(AppModel::ViewId viewId) {
    using V = AppModel::ViewId;
    show(arrows_.S2MArrow, viewId == V::S2_M);
    show(arrows_.C2MArrow, viewId == V::C2_M);
    show(arrows_.SSArrow, viewId == V::SS);
    show(arrows_.SS2MArrow, viewId == V::SS2M);

    // The flip state and the foot count are read on each evaluation but not listened to; a change
    // in either takes effect at the next EvalArrows.
    const bool flipped = model_->ScreenFlipped;
    const bool fourPairs = model_->MultiFeetAmount == 4;
    const int machine = machineType_ ? machineType_->CurrentMachine() : defaultMachine_;
    // Both sides are walked even though one can match, so that the arrows of the side turned away
    // go off.
    for (const Side* side : {&arrows_.normal, &arrows_.flipped}) {
        const bool here = (side == &arrows_.flipped) == flipped;
        const auto on = [&](V view) { return here && viewId == view; };
        show(side->M2FArrow, on(V::M2_F));
        show(side->F2FArrow, on(V::F2_F));
        for (const auto& [variants, view, name] :
             {std::tuple(&side->FS2FSArrowVariants, V::FS2_FS, "FS2FS"),
              std::tuple(&side->FS2FArrowVariants, V::FS2_F, "FS2F")}) {
            // The whole list is cleared first, as the machine type may have changed since an arrow
            // was last lit.
            for (platform::Node* n : *variants)
                show(n, false);
            if (!on(view))
                continue;
            // A type without its arrow shows none rather than another type's.
            if (machine < 0 || machine >= variants->size() || !variants->at(machine)) {
                platform::Log::warning(
                    lcView(),
                    QStringLiteral("No %1 arrow for machine type %2").arg(name).arg(machine));
                continue;
            }
            show(variants->at(machine), true);
        }
        // With four pairs, views 1 to 3 use the b arrows instead; views 4 and 5 have a single
        // arrow whatever the count.
        show(side->MultiFoot1, on(V::MultiFeet1) && !fourPairs);
        show(side->MultiFoot2, on(V::MultiFeet2) && !fourPairs);
        show(side->MultiFoot3, on(V::MultiFeet3) && !fourPairs);
        show(side->MultiFoot1b, on(V::MultiFeet1) && fourPairs);
        show(side->MultiFoot2b, on(V::MultiFeet2) && fourPairs);
        show(side->MultiFoot3b, on(V::MultiFeet3) && fourPairs);
        show(side->MultiFoot4, on(V::MultiFeet4));
        show(side->MultiFoot5, on(V::MultiFeet5));
    }
}

}  // namespace ZEV
