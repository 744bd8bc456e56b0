/*
 * Adds the walk steps that save a measurement, fill the open text field and check a file in the
 * data folder. Each step returns an empty text when it went through and otherwise a message saying
 * what stopped it. The outcome of a save is reported separately, by the callback that prints it.
 */
#include "walk/SaveSteps.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "platform/Assets.h"
#include "storage/LocalWorkOrder.h"
#include "storage/SaveManager.h"
#include "view/Overlay.h"
#include "walk/WalkRunner.h"

namespace walk {

void AddSaveSteps(WalkRunner& runner, SaveManager* save) {
    runner.addStep(QStringLiteral("save"), [save](const WalkLine&) {
        if (!save)
            return QStringLiteral("this workflow saves no measurements");
        // Refuses a second save while one is in progress, so each accepted step has its own saved=
        // line.
        if (save->IsSaving())
            return QStringLiteral("a save is running");
        // A failed save shows only in the printed line; the step's own return value does not carry
        // it.
        save->Save([](bool saved) {
            WalkRunner::print(QStringLiteral("saved=") +
                              (saved ? QStringLiteral("true") : QStringLiteral("false")));
        });
        return QString();
    });
    runner.addStep(QStringLiteral("type"), [](const WalkLine& line) {
        Overlay* overlay = Overlay::instance();
        InAppTextKeyboard* field = overlay ? overlay->textField() : nullptr;
        if (!field || !field->isOpen())
            return QStringLiteral("no text field is open");
        field->SetText(unquoted(line.rest));
        return QString();
    });
    runner.addStep(QStringLiteral("file"), [](const WalkLine& line) {
        if (line.words.isEmpty())
            return QStringLiteral("file needs a path");
        const QString relative = line.words.first();
        // Both paths are cleaned so that the prefix test compares like with like: with the root
        // /d, "../x" becomes /x and is refused. The slash added to the root in that test keeps a
        // sibling such as /d2/x from passing as well.
        const QString root = QDir::cleanPath(platform::Paths::dataDir());
        const QString path = QDir::cleanPath(QDir(root).filePath(relative));
        if (!path.startsWith(root + u'/'))
            return QStringLiteral("\"%1\" is not below the data folder").arg(relative);
        if (!QFileInfo(path).isFile())
            return QStringLiteral("the data folder has no file \"%1\"").arg(relative);
        // With only a path given, the file's existence is all that is checked.
        const auto rest = splitHeadRest(line.rest);
        if (!rest || rest->second.isEmpty())
            return QString();
        QString wanted = unquoted(rest->second);
        wanted.replace(QLatin1String("\\t"), QLatin1String("\t"));
        const auto lines = LocalWorkOrders::ReadLines(path);
        // "~TEXT": some line holds TEXT (lines that carry a time, say).
        const bool part = wanted.startsWith(u'~');
        // "~abc" matches a line "12 abc", while "abc" needs a line that is exactly "abc". The
        // message below quotes wanted with its tilde.
        const QString text = part ? wanted.mid(1) : wanted;
        const bool found =
            lines && std::any_of(lines->begin(), lines->end(), [&](const QString& line) {
                return part ? line.contains(text) : line == text;
            });
        if (!found)
            return QStringLiteral("\"%1\" has no line \"%2\"").arg(relative, wanted);
        return QString();
    });
}

}  // namespace walk
