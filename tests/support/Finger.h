/*
 * Plays a scripted touch by ticking the shared FrameLoop. down(), to() and up() set a phase and
 * run one frame, after which an Ended touch is removed and another becomes Stationary. to() and
 * up() need a down() before them, since they write through the optional.
 */
#pragma once

#include <QSizeF>
#include <optional>

#include "platform/FrameLoop.h"
#include "view/TouchInput.h"

namespace testsupport {

// One finger (or none) across the middle of a screen, each phase lasting one frame of the
// hand-driven clock.
struct Finger : TouchInput {
    explicit Finger(QSizeF screen = {1000, 600}) : screen(screen) {}

    std::optional<Touch> touch;
    QSizeF screen;
    int touchCount() const override { return touch ? 1 : 0; }
    Touch GetTouch(int) const override { return touch.value_or(Touch{}); }
    QSizeF screenSize() const override { return screen; }

    void frame() {
        platform::FrameLoop::instance().tick(1.0 / 60);
        if (touch && touch->phase == Phase::Ended)
            touch.reset();
        else if (touch)
            touch->phase = Phase::Stationary;
    }
    void down(double x, bool onButton = false) {
        touch = Touch{{x, screen.height() / 2}, Phase::Began, onButton};
        frame();
    }
    void to(double x) {
        touch->position.setX(x);
        touch->phase = Phase::Moved;
        frame();
    }
    void up() {
        touch->phase = Phase::Ended;
        frame();
    }
    void wait(double seconds) {
        // The slack absorbs rounding in the sum: wait(0.05) runs 3 frames, not a fourth.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
            frame();
    }
};

}  // namespace testsupport
