#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <functional>

// The app's own entry overlay for screens that want a value back through a
// callback rather than a command: a numeric keypad with a display, and a text
// panel with a one-line input field.
class TamrikKeyboardController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition")
    Q_PROPERTY(bool numpadPanelActive READ numpadPanelActive NOTIFY stateChanged)
    Q_PROPERTY(QString numpadText READ numpadText NOTIFY stateChanged)
    Q_PROPERTY(bool hideNegativeActive READ hideNegativeActive NOTIFY stateChanged)
    Q_PROPERTY(bool hidePointActive READ hidePointActive NOTIFY stateChanged)
    Q_PROPERTY(bool backgroundActive READ backgroundActive NOTIFY stateChanged)
    Q_PROPERTY(bool numericValueSymbolActive READ numericValueSymbolActive NOTIFY stateChanged)
    Q_PROPERTY(QString numericValueSymbol READ numericValueSymbol NOTIFY stateChanged)
    Q_PROPERTY(bool alphaPanelActive READ alphaPanelActive NOTIFY stateChanged)
    Q_PROPERTY(QString alphaInputText READ alphaInputText NOTIFY stateChanged)
    Q_PROPERTY(bool alphaValueSymbolActive READ alphaValueSymbolActive NOTIFY stateChanged)
    Q_PROPERTY(QString alphaValueSymbol READ alphaValueSymbol NOTIFY stateChanged)

public:
    using Callback = std::function<void(const QString&)>;

    using QObject::QObject;

    // Opens the keypad on startValue. A symbol (sprite name) is shown only with
    // the background; empty for none. Only maxVal is checked, not a lower limit.
    void GetNumericString(const QString& startValue, bool allowNegative, bool allowDecimals,
                          Callback inputFinishedCallback, Callback inputChangedCallback,
                          bool backgroundVisible, const QString& symbol, float maxVal,
                          int maxChars);
    // Opens the text panel with an empty field, focused and selected.
    void GetAlphaString(const QString& startValue, Callback inputFinishedCallback,
                        Callback inputChangedCallback, const QString& symbol, int maxChars);

    // A digit, ".", "negate", "back" or "clear".
    Q_INVOKABLE void NumpadButtonOnClick(const QString& button);
    // Hands over the display text, then closes the keypad unless the finish handler
    // refused the text (KeepOpen).
    Q_INVOKABLE void ConfirmButtonOnClick();
    // Called by a finish handler that refuses the confirmed text: the keypad stays open
    // on it, for another entry or an abort.
    void KeepOpen() { keepOpen_ = true; }
    // Hands back the start value, then closes both panels.
    Q_INVOKABLE void AbortKeyboard();
    // The input field's text changed; a text longer than maxChars is cut.
    Q_INVOKABLE void AlphaValueChanged(const QString& text);
    // The input field's end of editing: the text, or the start value when the
    // edit was cancelled. Ignored while the text panel is not up (a field also
    // ends its editing when it loses focus after closing).
    Q_INVOKABLE void AlphaValueFinished(bool cancelled = false);

    bool numpadPanelActive() const { return numpadPanel_; }
    QString numpadText() const { return display_; }
    bool hideNegativeActive() const { return hideNegative_; }
    bool hidePointActive() const { return hidePoint_; }
    bool backgroundActive() const { return background_; }
    bool numericValueSymbolActive() const { return !numericSymbol_.isEmpty(); }
    QString numericValueSymbol() const { return numericSymbol_; }
    bool alphaPanelActive() const { return alphaPanel_; }
    QString alphaInputText() const { return alphaText_; }
    bool alphaValueSymbolActive() const { return !alphaSymbol_.isEmpty(); }
    QString alphaValueSymbol() const { return alphaSymbol_; }

    QString startValue;
    int maxChars = 20;
    float maxVal = 0;
    // Not used: only the upper limit is checked.
    float minVal = 0;
    // No key pressed since the keypad opened.
    bool unchanged = true;

Q_SIGNALS:
    void stateChanged();
    // The text panel asks its field for the focus, with the text selected.
    void alphaFocusRequested();

private:
    void Digit(const QString& key);
    void Finish(QString text);

    Callback inputFinishedCallback_;
    bool keepOpen_ = false;
    Callback inputChangedCallback_;
    bool numpadPanel_ = false;
    QString display_;
    bool hideNegative_ = false;
    bool hidePoint_ = false;
    bool background_ = false;
    QString numericSymbol_;
    bool alphaPanel_ = false;
    QString alphaText_;
    QString alphaSymbol_;
};
