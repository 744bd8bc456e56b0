/*
 * Registers the steps of a walk that drive and read the running app, plus the condition that waits
 * for a view. A handler returns an empty string on success and a message otherwise, so wrong
 * usage, unknown names and keys that can't be tapped reach the runner in the same way. Input steps
 * find their item through the runner, send it synthetic mouse or key events and then advance time
 * so that the app can react. The remaining steps call the command, model, measurement, result and
 * simulator helpers directly, and values that are read get printed, not returned.
 */
#include "walk/WalkSteps.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "calc/Measurement.h"
#include "calc/zev/ZevMachineDimensionsModel.h"
#include "core/dispatch/Context.h"
#include "core/ports/ICameraRig.h"
#include "platform/Node.h"
#include "walk/ResultLookup.h"
#include "walk/SimulatorWalk.h"
#include "walk/TextCommands.h"
#include "walk/WalkRunner.h"

namespace walk {

namespace {

// Writes *value even when the text is no number, since QString::toFloat then gives 0; callers have
// to test the result before they use the number.
bool toFloat(const QString& text, float* value) {
    bool ok = false;
    *value = text.toFloat(&ok);
    return ok;
}

// The keypad key a walk names: a digit, ".", "-", ENTER or BACK.
QStringList keypadKeys(const QString& word, QString* error) {
    if (word == u"ENTER")
        return {QStringLiteral("checkmarkButton")};
    if (word == u"BACK")
        return {QStringLiteral("numpadKeyBack")};
    QStringList keys;
    // Translates character by character, so "-1.5" gives numpadKeyNegate, numpadKey1,
    // numpadKeyPoint and numpadKey5, tapped in that order.
    for (const QChar c : word) {
        if (c.isDigit())
            keys.append(QStringLiteral("numpadKey") + c);
        else if (c == u'.')
            keys.append(QStringLiteral("numpadKeyPoint"));
        else if (c == u'-')
            keys.append(QStringLiteral("numpadKeyNegate"));
        else {
            *error = QStringLiteral("no keypad key for \"%1\" (digits, ., -, ENTER, BACK)").arg(c);
            // One unknown character rejects the whole word: the keys gathered before it are
            // dropped. Earlier words of the same step have been tapped by then and stay so.
            return {};
        }
    }
    return keys;
}

// Taps one key of the visible keypad; a key under its cover is an error.
QString tapKey(WalkRunner& runner, const QString& name) {
    QString error;
    QQuickItem* key = runner.findItem(name, &error);
    if (!key)
        return error;
    QString ignored;
    // A cover is looked up as a path below the key, such as numpadKeyPoint/hidePoint. Finding none
    // is the normal case, so the message of that lookup is thrown away.
    for (const char* cover : {"hidePoint", "hideNegative"}) {
        if (runner.findItem(name + u'/' + QLatin1String(cover), &ignored))
            return QStringLiteral("\"%1\" is covered on this screen").arg(name);
    }
    // The click is sent to the window, which needs scene coordinates, so the centre is mapped out
    // of the key's own system first.
    const QPointF centre = key->mapToScene(QPointF(key->width() / 2, key->height() / 2));
    QTest::mouseClick(key->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    // One frame at 60 Hz, so that the next key is looked up on the screen as this tap left it.
    runner.advance(1.0 / 60.0);
    return QString();
}

// Types words on the open text panel's field as its keys would, a space between them;
// ENTER ends the entry.
QString typeOn(WalkRunner& runner, QQuickItem* field, const QStringList& words) {
    QString text;
    // Sends the collected characters and empties the buffer. An ENTER calls it first, so the text
    // before it arrives ahead of the Return key. Characters pass through Latin-1, which limits
    // what can be typed.
    const auto flush = [&] {
        for (QChar c : text)
            QTest::keyClick(field->window(), c.toLatin1());
        text.clear();
    };
    bool first = true;
    for (const QString& word : words) {
        if (word == u"ENTER") {
            flush();
            QTest::keyClick(field->window(), Qt::Key_Return);
            continue;
        }
        // The space goes in front of a word and not behind it, so "AB 12 ENTER" types "AB 12" and
        // then Return, with no trailing space.
        text += (first ? QString() : QStringLiteral(" ")) + word;
        first = false;
    }
    flush();
    runner.advance(1.0 / 60.0);
    return QString();
}

}  // namespace

// The steps keep a reference to runner and a copy of the pointer zevDimensions, so both objects
// must live as long as steps can run.
void AddAppSteps(WalkRunner& runner, ZevMachineDimensionsModel* zevDimensions) {
    runner.addStep(QStringLiteral("do"), [](const WalkLine& line) {
        const auto parts = splitHeadRest(line.rest);
        if (!parts)
            return QStringLiteral("usage: do COMMAND [ARGUMENT]");
        if (!TextCommands::DoAction(parts->first, parts->second))
            return QStringLiteral("unknown command \"%1\"").arg(parts->first);
        return QString();
    });
    runner.addStep(QStringLiteral("keys"), [&runner](const WalkLine& line) {
        if (line.words.isEmpty())
            return QStringLiteral("usage: keys TEXT (digits, ., -, ENTER, BACK)");
        QString ignored;
        // An open text field takes precedence: the words are then typed as they are and not
        // checked against the keypad.
        if (QQuickItem* field = runner.findItem(QStringLiteral("AlphaInputField"), &ignored))
            return typeOn(runner, field, line.words);
        for (const QString& word : line.words) {
            QString error;
            const QStringList keys = keypadKeys(word, &error);
            if (!error.isEmpty())
                return error;
            // Stops at the first key that is missing or covered; taps made before it are not
            // undone.
            for (const QString& key : keys) {
                const QString failure = tapKey(runner, key);
                if (!failure.isEmpty())
                    return failure;
            }
        }
        return QString();
    });
    runner.addStep(QStringLiteral("model"), [](const WalkLine& line) {
        if (line.words.size() != 1)
            return QStringLiteral("usage: model PROPERTY");
        const auto value = TextCommands::ReadModelProperty(line.words.first());
        // Only a missing property is an error. One with an empty value is found and printed as
        // "NAME=".
        if (!value)
            return QStringLiteral("no model property \"%1\"").arg(line.words.first());
        WalkRunner::print(QStringLiteral("%1=%2").arg(line.words.first(), *value));
        return QString();
    });
    runner.addStep(QStringLiteral("camera"), [](const WalkLine& line) {
        if (!line.words.isEmpty())
            return QStringLiteral("usage: camera");
        const ICameraRig* rig = Context::GetCameras();
        const platform::Node* anchor = rig ? rig->GetCameraAnchor() : nullptr;
        if (!anchor)
            return QStringLiteral("no camera");
        const QVector3D p = anchor->position();
        // Fixed notation with one decimal: a position of (1, 2.5, -3) prints as "camera=1.0 2.5
        // -3.0".
        WalkRunner::print(QStringLiteral("camera=%1 %2 %3")
                              .arg(p.x(), 0, 'f', 1)
                              .arg(p.y(), 0, 'f', 1)
                              .arg(p.z(), 0, 'f', 1));
        return QString();
    });
    runner.addStep(QStringLiteral("set"), [](const WalkLine& line) {
        if (line.words.size() != 2)
            return QStringLiteral("usage: set PROPERTY VALUE");
        if (!TextCommands::WriteModelProperty(line.words[0], line.words[1]))
            return QStringLiteral("cannot set model property \"%1\" to \"%2\"")
                .arg(line.words[0], line.words[1]);
        return QString();
    });
    runner.addCondition(QStringLiteral("view"), [](const QStringList& args, QString* error) {
        // args must hold the name alone, without the seconds that the usage text shows.
        if (args.size() != 1) {
            *error = QStringLiteral("usage: until view NAME SECONDS");
            return false;
        }
        // A property that can't be read counts as no match and appears as "?" in the message.
        const auto view = TextCommands::ReadModelProperty(QStringLiteral("activeView"));
        if (view && *view == args.first())
            return true;
        *error = QStringLiteral("active view is %1, not %2").arg(view.value_or("?"), args.first());
        return false;
    });
    runner.addStep(QStringLiteral("dim"), [zevDimensions](const WalkLine& line) {
        float mm = 0;
        // The words are checked before the model, so a malformed line gets the usage text in
        // either workflow.
        if (line.words.size() != 2 || !toFloat(line.words[1], &mm))
            return QStringLiteral("usage: dim NAME MM");
        if (!zevDimensions)
            return QStringLiteral("dim needs the horizontal workflow");
        if (!zevDimensions->SetDistanceByName(line.words[0], mm))
            return QStringLiteral("unknown distance \"%1\"").arg(line.words[0]);
        return QString();
    });
    runner.addStep(QStringLiteral("point"), [](const WalkLine& line) {
        const QStringList& w = line.words;
        if (w.size() != 4 && w.size() != 7)
            return QStringLiteral("usage: point I MY SY MR [MX SX SR]");
        bool ok = false;
        const int index = w[0].toInt(&ok);
        PointValues p;
        // The numbers are parsed straight into p, stopping at the first bad one; p is handed on
        // only when each of them was read.
        bool numbers = ok && toFloat(w[1], &p.MY) && toFloat(w[2], &p.SY) && toFloat(w[3], &p.MR);
        if (w.size() == 7)
            numbers =
                numbers && toFloat(w[4], &p.MX) && toFloat(w[5], &p.SX) && toFloat(w[6], &p.SR);
        if (!numbers)
            return QStringLiteral("usage: point I MY SY MR [MX SX SR]");
        if (!SetMeasurementPoint(index, p))
            return QStringLiteral("no measurement point %1 (0 to 2)").arg(index);
        return QString();
    });
    runner.addStep(QStringLiteral("result"), [](const WalkLine& line) {
        const QStringList& w = line.words;
        // "text" is a switch only when a name follows it. "result text" on its own looks up a
        // result of that name.
        const bool text = w.size() == 2 && w[0] == u"text";
        if (w.size() != 1 && !text)
            return QStringLiteral("usage: result [text] NAME");
        const QString name = w.last();
        if (text) {
            const auto shown = ResultLookup::Text(name);
            if (!shown)
                return QStringLiteral("no result \"%1\"").arg(name);
            WalkRunner::print(QStringLiteral("%1=%2").arg(name, *shown));
        } else {
            const auto value = ResultLookup::ValueLine(name);
            if (!value)
                return QStringLiteral("no result \"%1\"").arg(name);
            WalkRunner::print(*value);
        }
        return QString();
    });
    runner.addStep(QStringLiteral("sim"),
                   [](const WalkLine& line) { return SimulatorWalk::Run(line.words); });
}

}  // namespace walk
