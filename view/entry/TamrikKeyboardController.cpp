/*
 * Edits a number or a text on behalf of a caller, who passes a start value, limits and two
 * callbacks. Numeric keys change display_ directly, while the alpha field sends its whole text
 * each time; both report through the changed callback. Confirming hands over the edited text and
 * cancelling the start value. Limits and callbacks are shared by the two modes, so opening one
 * replaces those of the other.
 */
#include "view/entry/TamrikKeyboardController.h"

#include "core/formats/InvariantNumber.h"

namespace {

// A candidate that does not parse counts as this much: above any limit in use.
constexpr float kUnparsable = 100000.0f;

}  // namespace

void TamrikKeyboardController::GetNumericString(const QString& startValue, bool allowNegative,
                                                bool allowDecimals, Callback inputFinishedCallback,
                                                Callback inputChangedCallback,
                                                bool backgroundVisible, const QString& symbol,
                                                float maxVal, int maxChars) {
    // Marks the start value as not yet edited, so that the first digit replaces it.
    unchanged = true;
    this->startValue = startValue;
    this->maxChars = maxChars;
    this->maxVal = maxVal;
    inputFinishedCallback_ = std::move(inputFinishedCallback);
    inputChangedCallback_ = std::move(inputChangedCallback);
    numpadPanel_ = true;
    background_ = backgroundVisible;
    numericSymbol_ = backgroundVisible ? symbol : QString();
    hideNegative_ = !allowNegative;
    hidePoint_ = !allowDecimals;
    display_ = startValue;
    Q_EMIT stateChanged();
}

void TamrikKeyboardController::GetAlphaString(const QString& startValue,
                                              Callback inputFinishedCallback,
                                              Callback inputChangedCallback, const QString& symbol,
                                              int maxChars) {
    this->startValue = startValue;
    this->maxChars = maxChars;
    inputFinishedCallback_ = std::move(inputFinishedCallback);
    inputChangedCallback_ = std::move(inputChangedCallback);
    alphaPanel_ = true;
    alphaSymbol_ = symbol;
    // The field starts empty; startValue is kept only as the result of a cancellation.
    alphaText_.clear();
    Q_EMIT stateChanged();
    Q_EMIT alphaFocusRequested();
}

void TamrikKeyboardController::NumpadButtonOnClick(const QString& button) {
    // A reference, so the callback below also sees what Digit writes to display_.
    QString& d = display_;
    if (button == QLatin1String("clear")) {
        d.clear();
    } else if (button == QLatin1String(".")) {
        // On an untouched or empty display the point starts a new number. Otherwise it needs room
        // for a digit after it: with maxChars 5, "123" accepts a point and "1234" does not.
        if (unchanged || d.isEmpty())
            d = QStringLiteral("0.");
        else if (!d.contains(u'.') && d.size() < maxChars - 1)
            d += u'.';
    } else if (button == QLatin1String("negate")) {
        // The sign toggles in place once there is one: "5" becomes "-5", then "+5", then "-5". An
        // untouched start value is edited, not replaced: "12", negate, 3 gives "-123".
        if (d.startsWith(u'-'))
            d[0] = u'+';
        else if (d.startsWith(u'+'))
            d[0] = u'-';
        else
            d.prepend(u'-');
    } else if (button == QLatin1String("back")) {
        if (d.size() < 2)
            d.clear();
        else
            d.chop(1);
    } else {
        Digit(button);
    }
    // Cleared only after the key is handled, because both the point and the digits depend on it.
    // The callback runs even if the key was refused.
    unchanged = false;
    Q_EMIT stateChanged();
    if (inputChangedCallback_)
        inputChangedCallback_(d);
}

void TamrikKeyboardController::Digit(const QString& key) {
    // The first key replaces the start value, and a "?" (no value) is never kept.
    if (display_.contains(u'?') || unchanged)
        display_.clear();
    if (display_.size() >= maxChars)
        return;
    const QString candidate = display_ + key;
    const std::optional<double> parsed = InvariantNumber::TryParseAny(candidate);
    const float value = parsed ? float(*parsed) : kUnparsable;
    // Only the upper limit is checked: with maxVal 500, "50" and then 1 would be 501, so "50"
    // stays. An unparsable candidate is refused while maxVal is below kUnparsable.
    if (maxVal >= value)
        display_ = candidate;
}

void TamrikKeyboardController::ConfirmButtonOnClick() {
    // Reset before the callback and read after it, so a request made during the callback decides
    // whether the panel stays open.
    keepOpen_ = false;
    Finish(display_);
    if (keepOpen_)
        return;
    numpadPanel_ = false;
    Q_EMIT stateChanged();
}

void TamrikKeyboardController::AbortKeyboard() {
    Finish(startValue);
    numpadPanel_ = false;
    alphaPanel_ = false;
    Q_EMIT stateChanged();
}

void TamrikKeyboardController::AlphaValueChanged(const QString& text) {
    // Longer text is cut, not refused: with maxChars 3, "abcd" is reported as "abc".
    alphaText_ = text.size() > maxChars ? text.left(maxChars) : text;
    Q_EMIT stateChanged();
    if (inputChangedCallback_)
        inputChangedCallback_(alphaText_);
}

void TamrikKeyboardController::AlphaValueFinished(bool cancelled) {
    // A late finish from the field, for example after AbortKeyboard, must not call the callback a
    // second time.
    if (!alphaPanel_)
        return;
    Finish(cancelled ? startValue : alphaText_);
    alphaPanel_ = false;
    Q_EMIT stateChanged();
}

// Takes the text by value, so the callback's argument does not change if display_ or startValue
// does meanwhile.
void TamrikKeyboardController::Finish(QString text) {
    if (inputFinishedCallback_)
        inputFinishedCallback_(text);
}
