// The app's own keypad and text panel, and the system keyboard path with the
// in-app text field standing in where there is no on-screen keyboard.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <optional>

#include "platform/FrameLoop.h"
#include "view/entry/InAppTextKeyboard.h"
#include "view/entry/NativeKeyboardController.h"
#include "view/entry/TamrikKeyboardController.h"

namespace {

// A keypad together with lists of what it reported. Both callbacks capture this, so an Entry has
// to stay where it was made for as long as its keypad may call back.
struct Entry {
    TamrikKeyboardController keyboard;
    QStringList finished;
    QStringList changed;

    // Opens with the minus key and the point allowed, no backdrop and no symbol, so a case varies
    // only the start value and the two limits.
    void open(const QString& start, float maxVal = 10000, int maxChars = 20) {
        keyboard.GetNumericString(
            start, true, true, [this](const QString& t) { finished.append(t); },
            [this](const QString& t) { changed.append(t); }, false, QString(), maxVal, maxChars);
    }
    // Clicks the keys in order and returns the display after the last one; what it showed in
    // between is kept in changed.
    QString press(const QStringList& keys) {
        for (const QString& k : keys)
            keyboard.NumpadButtonOnClick(k);
        return keyboard.numpadText();
    }
};

// Digits, a point and "negate" start a new entry, while "back" edits the start value: 12.5 becomes
// "12." and then "12.3". A key that would break a limit leaves the display alone, so a third 9
// under a maximum of 99 stays at "99". With five characters allowed, "1234" takes a fifth digit
// but no point, as nothing could follow the point.
TEST(TamrikKeypad, KeysEditTheDisplay) {
    const struct Case {
        const char* start;
        float maxVal;
        int maxChars;
        QStringList keys;
        const char* display;
    } cases[] = {
        {"12.5", 10000, 20, {"3"}, "3"},  // the first key replaces the start value
        {"12.5", 10000, 20, {"back", "3"}, "12.3"},
        {"12.5", 10000, 20, {"."}, "0."},
        {"", 10000, 20, {".", "."}, "0."},
        {"", 10000, 20, {"1", ".", "5", "."}, "1.5"},
        {"", 99, 5, {"9", "9", "9"}, "99"},
        {"", 99, 5, {"negate", "5", "0", "0"}, "-500"},  // only the upper limit counts
        {"5", 99, 5, {"negate"}, "-5"},
        {"5", 99, 5, {"negate", "negate"}, "+5"},
        {"", 99999, 5, {"1", "2", "3", "4", "5", "6"}, "12345"},
        {"", 99999, 5, {"1", "2", "3", "."}, "123."},
        {"", 99999, 5, {"1", "2", "3", "4", "."}, "1234"},
        {"?", 99, 5, {"negate", "7"}, "7"},  // a "?" is never kept
        {"12", 99, 5, {"back"}, "1"},
        {"12", 99, 5, {"clear"}, ""},
        {"7", 99, 5, {"back"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.join(u' ').toStdString());
        // A new Entry for each case, so that unchanged and the list of reports start fresh.
        Entry e;
        e.open(QString::fromLatin1(c.start), c.maxVal, c.maxChars);
        EXPECT_TRUE(e.keyboard.unchanged);
        EXPECT_EQ(e.press(c.keys), QLatin1String(c.display));
        EXPECT_FALSE(e.keyboard.unchanged);
        // Each key gives one report, even a refused one: 9, 9, 9 under a maximum of 99 reports
        // "9", "99" and "99" again. A refused key also counts as a change for unchanged.
        EXPECT_EQ(e.changed.size(), c.keys.size());
        EXPECT_EQ(e.changed.last(), QLatin1String(c.display));
    }
}

TEST(TamrikKeypad, ConfirmHandsOverTheTextAndAbortTheStartValue) {
    Entry e;
    e.open(QStringLiteral("12.5"));
    EXPECT_TRUE(e.keyboard.numpadPanelActive());
    e.press({"4", "2"});
    e.keyboard.ConfirmButtonOnClick();
    EXPECT_EQ(e.finished, QStringList{"42"});
    EXPECT_FALSE(e.keyboard.numpadPanelActive());

    // The same keypad is opened a second time and finished still holds the "42" from before, hence
    // the look at the last entry below.
    e.open(QStringLiteral("12.5"));
    e.press({"4"});
    e.keyboard.AbortKeyboard();
    // Aborting also answers through the finished callback, but with the value the keypad was
    // opened with; the typed "4" is dropped.
    EXPECT_EQ(e.finished.last(), "12.5");
    EXPECT_FALSE(e.keyboard.numpadPanelActive() || e.keyboard.alphaPanelActive());
}

TEST(TamrikKeypad, OpeningSetsTheCoversTheBackdropAndTheSymbol) {
    TamrikKeyboardController k;
    // The second and third arguments allow the minus key and the point. A cover shows where its
    // argument is false, so here the minus is covered and the point is not.
    k.GetNumericString("", false, true, nullptr, nullptr, true, QStringLiteral("angle"), 99, 5);
    EXPECT_TRUE(k.hideNegativeActive());
    EXPECT_FALSE(k.hidePointActive());
    EXPECT_TRUE(k.backgroundActive());
    EXPECT_TRUE(k.numericValueSymbolActive());
    EXPECT_EQ(k.numericValueSymbol(), "angle");
    // A symbol shows only with the backdrop.
    k.GetNumericString("", true, false, nullptr, nullptr, false, QStringLiteral("angle"), 99, 5);
    // Each opening sets covers, backdrop and symbol anew: all of them are now the opposite of the
    // first opening, although the keypad was not closed in between.
    EXPECT_FALSE(k.hideNegativeActive());
    EXPECT_TRUE(k.hidePointActive());
    EXPECT_FALSE(k.backgroundActive());
    EXPECT_FALSE(k.numericValueSymbolActive());
    // No callbacks given: keys and confirm still work.
    k.NumpadButtonOnClick(QStringLiteral("5"));
    k.ConfirmButtonOnClick();
    EXPECT_FALSE(k.numpadPanelActive());
}

TEST(TamrikTextPanel, TheFieldIsCutToItsLengthAndEndsWithTheTextOrTheStartValue) {
    TamrikKeyboardController k;
    QStringList finished, changed;
    // The panel asks for the focus by a signal, since the controller itself has no field to focus.
    QSignalSpy focus(&k, &TamrikKeyboardController::alphaFocusRequested);
    const auto open = [&] {
        k.GetAlphaString(
            QStringLiteral("1500"), [&](const QString& t) { finished.append(t); },
            [&](const QString& t) { changed.append(t); }, QStringLiteral("speed"), 10);
    };
    open();
    EXPECT_TRUE(k.alphaPanelActive());
    // The field starts empty instead of showing "1500"; the start value is kept aside as the
    // answer for an abort.
    EXPECT_EQ(k.alphaInputText(), "");
    EXPECT_EQ(focus.count(), 1);
    EXPECT_TRUE(k.alphaValueSymbolActive());

    // Sixteen characters against a limit of ten: the cut falls after "3000 to 36", and the change
    // callback gets the cut text, not the typed one.
    k.AlphaValueChanged(QStringLiteral("3000 to 3600 rpm"));
    EXPECT_EQ(k.alphaInputText(), "3000 to 36");
    EXPECT_EQ(changed, QStringList{"3000 to 36"});
    k.AlphaValueFinished();
    EXPECT_EQ(finished, QStringList{"3000 to 36"});
    EXPECT_FALSE(k.alphaPanelActive());
    // The field's late end of editing (focus gone) is no second answer.
    k.AlphaValueFinished();
    EXPECT_EQ(finished.size(), 1);

    open();
    k.AlphaValueChanged(QStringLiteral("99"));
    // With true the editing ends as an abort, so the answer is "1500" and the typed "99" is lost.
    k.AlphaValueFinished(true);
    EXPECT_EQ(finished.last(), "1500");
}

// ---- The system keyboard ----------------------------------------------------------

class FakeSystemKeyboard : public TextKeyboard {
public:
    bool IsSupported() const override { return supported; }
    void Open(const QString& t) override {
        opened = t;
        current = Status::Visible;
    }
    // Only notes the call. The status stays as it was, so a test has to set current itself to play
    // the user's part.
    void Close() override { closed = true; }
    Status status() const override { return current; }
    QString text() const override { return typed; }

    bool supported = true;
    bool closed = false;
    QString opened;
    QString typed;
    Status current = Status::Canceled;
};

class SystemKeyboard : public ::testing::Test {
protected:
    // Moves the one shared frame loop on by a sixtieth of a second. The tests tick after the
    // keyboard has ended and before they look for the controller's answer.
    void tick() { platform::FrameLoop::instance().tick(1.0 / 60); }

    // Takes a single answer; a second question needs another call. The connection exists only once
    // connect has returned, so the handler shares a holder that is filled afterwards and can still
    // find its own connection in it.
    void listen(NativeKeyboardController& controller) {
        // A handler takes itself off when called, as every caller does.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(&controller, &NativeKeyboardController::OnFinished,
                                       [this, connection](const std::optional<QString>& text) {
                                           QObject::disconnect(*connection);
                                           answers.append(text);
                                       });
    }

    InAppTextKeyboard field;
    // An empty optional means that no text was given, which differs from an empty text.
    QList<std::optional<QString>> answers;
};

TEST_F(SystemKeyboard, WithoutAnOnScreenKeyboardTheAppsOwnFieldAnswers) {
    NativeKeyboardController controller(nullptr, &field);
    controller.DefaultText = QStringLiteral("Pump 4");
    listen(controller);
    controller.SetEnabled(true);
    EXPECT_TRUE(field.isOpen());
    EXPECT_EQ(field.text(), "Pump 4");
    // While the field is open, frames pass without an answer.
    tick();
    tick();
    EXPECT_TRUE(answers.isEmpty());

    field.SetText(QStringLiteral("Pump 4 north"));
    field.Done();
    EXPECT_FALSE(field.isOpen());
    tick();
    EXPECT_EQ(answers, (QList<std::optional<QString>>{QStringLiteral("Pump 4 north")}));
    // Answering also switches the controller off, so the next question has to enable it again.
    EXPECT_FALSE(controller.IsEnabled());

    // The handler took itself off; the next question is answered to no one else.
    controller.SetEnabled(true);
    field.Done();
    tick();
    EXPECT_EQ(answers.size(), 1);
}

TEST_F(SystemKeyboard, CancelAndLostFocusAnswerWithNoText) {
    // Both ways out go through the same steps. The controller is new each time but the field is
    // shared, so the second round also needs the field to be usable again after the first.
    for (const auto& answer : {&InAppTextKeyboard::Cancel, &InAppTextKeyboard::FocusLost}) {
        answers.clear();
        NativeKeyboardController controller(nullptr, &field);
        listen(controller);
        controller.SetEnabled(true);
        (field.*answer)();
        tick();
        EXPECT_EQ(answers, (QList<std::optional<QString>>{std::nullopt}));
        EXPECT_FALSE(controller.IsEnabled());
    }
}

TEST_F(SystemKeyboard, ThePlatformKeyboardIsUsedWhereThereIsOne) {
    FakeSystemKeyboard system;
    NativeKeyboardController controller(&system, &field);
    controller.DefaultText = QStringLiteral("report");
    listen(controller);
    controller.SetEnabled(true);
    EXPECT_EQ(system.opened, "report");
    EXPECT_FALSE(field.isOpen());
    // The text is in place before the status turns to Done, so the tick that sees the end finds
    // the final text.
    system.typed = QStringLiteral("report 7");
    system.current = TextKeyboard::Status::Done;
    tick();
    EXPECT_EQ(answers, (QList<std::optional<QString>>{QStringLiteral("report 7")}));

    // Unsupported: the field again.
    system.supported = false;
    // The same controller now opens the field, so support is asked at each enabling and not
    // settled once in the constructor.
    controller.SetEnabled(true);
    EXPECT_TRUE(field.isOpen());
    // Switching the controller off closes the field without Done or Cancel.
    controller.SetEnabled(false);
    EXPECT_FALSE(field.isOpen());
}

// Even with nothing to open, the question is answered, so a caller waiting for OnFinished is not
// left hanging.
TEST_F(SystemKeyboard, WithNoKeyboardAtAllTheAnswerIsNoText) {
    NativeKeyboardController controller(nullptr, nullptr);
    listen(controller);
    controller.SetEnabled(true);
    tick();
    EXPECT_EQ(answers, (QList<std::optional<QString>>{std::nullopt}));
}

}  // namespace
