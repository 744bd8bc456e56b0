#pragma once

#include <QPointer>

#include "platform/Node.h"
#include "zev/AlignmentController.h"

class Cameras;

namespace ZEV {

// The movable machine's feet as the live screen's camera shows them. The feet below the
// motor's "Feet" node stand in two pairs across the shaft, the pair nearer the coupling
// (the motor's own origin) being the front one; a pair's place is the middle of its feet
// across the screen, just below the lowest of them.
class LiveFeetOnScreen : public AlignmentController::FeetOnScreen {
public:
    // Either may be null (nothing is placed); cameras must outlive this.
    LiveFeetOnScreen(platform::Node* feet, const Cameras* cameras);

    std::optional<Places> Under() const override;

private:
    QPointer<platform::Node> feet_;
    const Cameras* cameras_;
};

}  // namespace ZEV
