/*
 * Adds the walk step that builds a PDF report and swaps the platform's sharing plug-in for one
 * that prints. The step fills the report contents from the current model and the image words, has
 * the report controller write the file and prints where it landed. The printing plug-in is
 * installed as soon as the steps are added, even when reports is null.
 */
#include "walk/ReportSteps.h"

#include <QDate>
#include <QDir>

#include "core/dispatch/Context.h"
#include "core/formats/Formats.h"
#include "core/model/AppModel.h"
#include "platform/Assets.h"
#include "platform/SharePlugin.h"
#include "report/PdfReportController.h"
#include "walk/WalkRunner.h"

namespace walk {

namespace {

// Keeps printed paths independent of where the data folder lies: with the folder /d,
// /d/Public/a.pdf prints as Public/a.pdf.
QString belowData(const QString& path) {
    return QDir(platform::Paths::dataDir()).relativeFilePath(path);
}

class PrintedShare : public platform::SharePlugin {
public:
    QString getPath() override { return platform::Paths::dataFile(QStringLiteral("Public")); }
    void UpdateSystemMediaStore(const QString& path, const QString& mimeType) override {
        WalkRunner::print(
            QStringLiteral("share UpdateSystemMediaStore %1 %2").arg(belowData(path), mimeType));
    }
    void ViewReport(const QString& path) override {
        WalkRunner::print(QStringLiteral("share ViewReport ") + belowData(path));
    }
    void MailReport(const QString& path) override {
        WalkRunner::print(QStringLiteral("share MailReport ") + belowData(path));
    }
};

class PrintedShares : public platform::SharePlugin::Factory {
public:
    std::unique_ptr<platform::SharePlugin> Create() override {
        return std::make_unique<PrintedShare>();
    }
};

}  // namespace

void AddReportSteps(WalkRunner& runner, PdfReportController* reports) {
    // Static because SetFactory is given only a pointer, so the factory has to outlive this call.
    static PrintedShares shares;
    platform::SharePlugin::SetFactory(&shares);
    runner.addStep(QStringLiteral("report"), [reports](const WalkLine& line) {
        if (!reports)
            return QStringLiteral("this workflow makes no reports");
        if (line.words.isEmpty())
            return QStringLiteral("report needs a name");
        PdfReportController::Contents contents;
        contents.title = QStringLiteral("Alignment report");
        const AppModel* model = Context::GetModel();
        // The texts go by position: the date comes first and the machine name third, with the
        // unused places kept as empty strings.
        contents.infoTexts = {QDate::currentDate().toString(Formats::DateFormat()), QString(),
                              model ? model->CurrentMachineName : QString(), QString(), QString()};
        for (const QString& image : line.words.mid(1))
            contents.images << platform::Paths::dataFile(image);
        // An empty path means no report was made. That is printed as report=failed, while the step
        // itself still returns an empty text, unlike a usage error.
        const QString made = reports->CreatePdf(line.words.first(), contents);
        WalkRunner::print(QStringLiteral("report=") +
                          (made.isEmpty() ? QStringLiteral("failed") : belowData(made)));
        return QString();
    });
}

}  // namespace walk
