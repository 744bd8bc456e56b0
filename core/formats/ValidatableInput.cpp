/*
 * Works out what a numpad key makes of the current text and accepts the outcome only if it
 * validates. TryAdd picks the edit by key, the static helpers build the candidate, and Validate
 * decides. The candidate goes to the caller and is not stored in input_, so the next key needs an
 * object made from the new text.
 */
#include "core/formats/ValidatableInput.h"

#include <limits>
#include <optional>

#include "core/formats/InputContext.h"
#include "core/formats/InvariantNumber.h"

namespace {

// AppModel::ViewId numbers of the target-value entry views, TOVA (25) to TOHF2_S (36).
constexpr int kFirstTargetValueView = 25;
constexpr int kLastTargetValueView = 36;

// A key that is an integer: white space around it and a leading sign allowed, 32 bits.
std::optional<int> parseIntegerKey(const QString& key) {
    const QString t = key.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        negative = t[i] == u'-';
        ++i;
    }
    if (i == t.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < u'0' || t[i] > u'9')
            return std::nullopt;
        value = value * 10 + (t[i].unicode() - '0');
        // Checked after each digit, so the qint64 cannot overflow however long the key is.
        // 2147483648 passes here because it is valid with a minus; the check after the sign
        // refuses it as positive.
        if (value > qint64(1) << 31)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

}  // namespace

bool ValidatableInput::TryAdd(const QString& key, QString& result) {
    if (key != QLatin1String(".")) {
        if (input_ == QLatin1String("0"))
            input_.clear();
        else if (input_ == QLatin1String("-0"))
            input_ = QStringLiteral("-");
    }

    QString candidate;
    if (const auto digit = parseIntegerKey(key))
        candidate = input_ + QString::number(*digit);
    else if (key == QLatin1String("clear"))
        candidate.clear();
    else if (key == QLatin1String("back"))
        candidate = Back(input_);
    else if (key == QLatin1String("negate"))
        candidate = Negate(input_);
    else if (key == QLatin1String("point"))
        candidate = Point(input_);

    if (Validate(candidate)) {
        result = candidate;
        return true;
    }
    result = input_;
    return false;
}

QString ValidatableInput::Back(const QString& text) {
    return text.isEmpty() ? QString() : text.chopped(1);
}

QString ValidatableInput::Negate(const QString& text) {
    if (text.startsWith(u'-'))
        return text.mid(1);
    // The zero makes the text a number, since a lone "-" fails Validate. The next digit replaces
    // it: "-0" becomes "-", then 5 gives "-5".
    if (text.isEmpty())
        return QStringLiteral("-0");
    return u'-' + text;
}

QString ValidatableInput::Point(const QString& text) {
    // Undoes TryAdd's leading-zero step: "-0" arrives here as "-" and becomes "-0.", just as "0"
    // arrives empty and becomes "0.".
    const QString t = text == QLatin1String("-") ? QStringLiteral("-0") : text;
    if (!isPointValid(t))
        return t;
    return t.isEmpty() ? QStringLiteral("0.") : t + u'.';
}

bool ValidatableInput::isPointValid(const QString& text) {
    if (InputContext::IsMetric()) {
        const int view = InputContext::ActiveView();
        const bool targetValueView = view >= kFirstTargetValueView && view <= kLastTargetValueView;
        if (!targetValueView && !InputContext::IsTargetValueScene())
            return false;
    }
    return !text.contains(u'.');
}

bool ValidatableInput::Validate(const QString& text) {
    return text.isEmpty() || text.endsWith(u'.') || InvariantNumber::TryParseAny(text).has_value();
}
