#include "core/formats/InvariantNumber.h"

#include <charconv>
#include <limits>
#include <string>

namespace InvariantNumber {

namespace {

bool isWhite(QChar c) {
    const char16_t u = c.unicode();
    return u == 0x20 || (u >= 0x09 && u <= 0x0D);
}

bool isDigit(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9';
}

constexpr char16_t kCurrency = 0x00A4;

std::optional<double> parse(const QString& text, bool groupSeparators) {
    const qsizetype n = text.size();
    qsizetype p = 0;
    auto at = [&](qsizetype i) { return i < n ? text.at(i) : QChar(u'\0'); };

    bool negative = false;
    bool haveSign = false;
    bool parens = false;
    bool currencyLeft = true;  // at most one currency sign, before or after the digits

    // Leading part: white space, one sign or an opening parenthesis, one currency sign.
    // White space between a sign and the digits is allowed only after a currency sign.
    for (;; ++p) {
        const QChar c = at(p);
        if (isWhite(c) && (!haveSign || !currencyLeft))
            continue;
        if (!haveSign && (c == u'+' || c == u'-')) {
            haveSign = true;
            negative = c == u'-';
        } else if (!haveSign && c == u'(') {
            haveSign = parens = negative = true;
        } else if (currencyLeft && c == kCurrency) {
            currencyLeft = false;
        } else {
            break;
        }
    }

    // Digits with one decimal point; group separators only after a digit and before the point.
    std::string mantissa;
    bool digits = false;
    bool decimal = false;
    for (;; ++p) {
        const QChar c = at(p);
        if (isDigit(c)) {
            digits = true;
            mantissa.push_back(char(c.unicode()));
        } else if (c == u'.' && !decimal) {
            decimal = true;
            mantissa.push_back('.');
        } else if (c == u',' && groupSeparators && digits && !decimal) {
            // group separator: skipped
        } else {
            break;
        }
    }
    if (!digits)
        return std::nullopt;

    // Exponent: an "e" counts only when digits follow it (after an optional sign).
    long exponent = 0;
    if (at(p) == u'e' || at(p) == u'E') {
        qsizetype q = p + 1;
        bool negExp = false;
        if (at(q) == u'+' || at(q) == u'-') {
            negExp = at(q) == u'-';
            ++q;
        }
        if (isDigit(at(q))) {
            for (; isDigit(at(q)); ++q) {
                if (exponent < 100000)
                    exponent = exponent * 10 + (at(q).unicode() - '0');
            }
            exponent = negExp ? -exponent : exponent;
            p = q;
        }
    }

    // Trailing part: white space, a sign (when none came first), the closing parenthesis,
    // the currency sign.
    for (;; ++p) {
        const QChar c = at(p);
        if (isWhite(c))
            continue;
        if (!haveSign && (c == u'+' || c == u'-')) {
            haveSign = true;
            negative = c == u'-';
        } else if (parens && c == u')') {
            parens = false;
        } else if (currencyLeft && c == kCurrency) {
            currencyLeft = false;
        } else {
            break;
        }
    }
    if (parens)
        return std::nullopt;
    // Only trailing NUL characters may follow.
    for (; p < n; ++p) {
        if (text.at(p) != QChar(u'\0'))
            return std::nullopt;
    }

    std::string number = mantissa;
    if (exponent != 0)
        number += "e" + std::to_string(exponent);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large gives infinity, too small zero, as the platform's own parsing does.
        const auto point = mantissa.find('.');
        const auto firstNonZero = mantissa.find_first_not_of("0.");
        long magnitude = exponent;
        if (firstNonZero != std::string::npos) {
            const long intEnd = point == std::string::npos ? long(mantissa.size()) : long(point);
            magnitude += intEnd - long(firstNonZero);
        }
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc() || end != number.data() + number.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace

std::optional<double> TryParseAny(const QString& text) {
    return parse(text, true);
}

std::optional<double> TryParse(const QString& text) {
    return parse(text, false);
}

}  // namespace InvariantNumber
