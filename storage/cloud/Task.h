#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace Tamrik::MobileApp::Core {

// The outcome of an asynchronous cloud operation, completed on the main thread: a
// result, or an error text. Copies share one state; the session polls IsCompleted
// from its routines or adds a continuation.
template <class T>
class Task {
public:
    Task() : state_(std::make_shared<State>()) {}

    bool IsCompleted() const { return state_->done; }
    bool IsFaulted() const { return state_->done && state_->error.has_value(); }
    // Valid once completed without error.
    const T& Result() const { return *state_->value; }
    QString Error() const { return state_->error.value_or(QString()); }

    // Runs at once when already completed.
    void ContinueWith(std::function<void()> continuation) const {
        if (state_->done)
            continuation();
        else
            state_->continuations.push_back(std::move(continuation));
    }

    void Complete(T value) const {
        if (state_->done)
            return;
        state_->value = std::move(value);
        Finish();
    }
    void Fail(const QString& error) const {
        if (state_->done)
            return;
        state_->error = error;
        Finish();
    }

private:
    struct State {
        bool done = false;
        std::optional<T> value;
        std::optional<QString> error;
        std::vector<std::function<void()>> continuations;
    };
    void Finish() const {
        state_->done = true;
        auto continuations = std::exchange(state_->continuations, {});
        for (auto& c : continuations)
            c();
    }
    std::shared_ptr<State> state_;
};

using VoidTask = Task<std::monostate>;

}  // namespace Tamrik::MobileApp::Core
