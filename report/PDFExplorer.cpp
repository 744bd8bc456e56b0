/*
 * Keeps the archive panel's rows in step with the disk: showing the panel, deleting and sharing
 * all end in FillPdfList, which drops the rows and reads the folders again through the report
 * screen's file search.
 */
#include "report/PDFExplorer.h"

#include <QFile>
#include <QFileInfo>

#include "report/PdfReportController.h"
#include "report/ShareFile.h"

PDFExplorer::PDFExplorer(const AppModel* model, const ICloudSession* session, QObject* parent)
    : QObject(parent), model_(model), session_(session) {}

void PDFExplorer::Show() {
    panel_ = true;
    FillPdfList();
    Q_EMIT changed();
}

void PDFExplorer::Hide() {
    panel_ = false;
    Q_EMIT changed();
}

void PDFExplorer::FillPdfList() {
    rows_.Clear();
    for (const QString& path : PdfReportController::getSortedFiles(*model_, session_)) {
        // The match is case-sensitive and on the end of the name: "A.pdf" gets a row, "A.PDF" and
        // "A.pdf.meta" do not.
        const QString name = QFileInfo(path).fileName();
        if (name.endsWith(QLatin1String(".pdf")))
            rows_.Add(path, name, QStringLiteral("PdfImage"));
    }
}

void PDFExplorer::OnDeleteButtonClicked() {
    for (const QString& path : rows_.CheckedPathsReversed()) {
        QFile::remove(path);
        const QString meta = path + QStringLiteral(".meta");
        if (QFileInfo::exists(meta))
            QFile::remove(meta);
    }
    FillPdfList();
}

void PDFExplorer::OnShareButtonClicked() {
    // The paths are copied before the ticks are cleared, since the ticks are what selects them.
    const QStringList paths = rows_.CheckedPathsReversed();
    for (int i = rows_.count() - 1; i >= 0; --i)
        rows_.row(i)->Uncheck();
    for (const QString& path : paths)
        ShareFile::SendPDF(path);
    FillPdfList();
}

void PDFExplorer::OpenPdf(int row) {
    const QString path = rows_.path(row);
    if (!path.isEmpty())
        ShareFile::OpenPDF(path);
}
