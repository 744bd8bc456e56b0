#pragma once

#include <QString>
#include <utility>

// The editing rules of the numpad text. Each key of the numpad (a digit as its decimal
// text, "clear", "back", "negate" or "point") is tried on the current text; the result
// is kept only while it is still a number in the making.
class ValidatableInput {
public:
    explicit ValidatableInput(QString input) : input_(std::move(input)) {}

    // The text being edited. TryAdd first drops a lone leading zero ("0" becomes "",
    // "-0" becomes "-") unless the key is ".", so a digit replaces it.
    const QString& input() const { return input_; }

    // Applies key to the text. True with result = the new text when it validates;
    // otherwise false with result = the text after the leading-zero step.
    bool TryAdd(const QString& key, QString& result);

    static QString Back(const QString& text);
    static QString Negate(const QString& text);
    static QString Point(const QString& text);
    static bool Validate(const QString& text);
    // In metric mode distances are whole mm: a point is allowed only on the target-value
    // views (TOVA to TOHF2_S) or in a target-value scene. Never a second point.
    static bool isPointValid(const QString& text);

private:
    QString input_;
};
