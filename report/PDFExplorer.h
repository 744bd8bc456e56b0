#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "report/ReportFileRows.h"

class AppModel;
class ICloudSession;

// The report archive, a panel of the report screen: the reports of the measurement
// folders, newest first. A row opens its report; the ticked ones are deleted with their
// ".meta" lists or mailed, one hand-over each.
class PDFExplorer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the report screen")
    Q_PROPERTY(bool pdfBrowserPanel READ pdfBrowserPanel NOTIFY changed)
    Q_PROPERTY(ReportFileRows* reports READ reports CONSTANT)

public:
    // model must outlive this; session may be null (no one logged in).
    PDFExplorer(const AppModel* model, const ICloudSession* session, QObject* parent = nullptr);

    void Show();
    void Hide();
    void FillPdfList();

    Q_INVOKABLE void OnDeleteButtonClicked();
    Q_INVOKABLE void OnShareButtonClicked();
    // A row's button: the report in the platform's viewer.
    Q_INVOKABLE void OpenPdf(int row);

    bool pdfBrowserPanel() const { return panel_; }
    ReportFileRows* reports() { return &rows_; }

Q_SIGNALS:
    void changed();

private:
    const AppModel* model_;
    const ICloudSession* session_;
    ReportFileRows rows_;
    bool panel_ = false;
};
