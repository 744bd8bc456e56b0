#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

#include "report/ReportFileRows.h"

class AppModel;

// The importer of thermal pictures, over the report screen: the companion app's pictures,
// newest first; the ticked ones are copied into the report folder with their file times,
// so they sort there by when they were taken.
class ImageImporter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the report screen")
    Q_PROPERTY(bool imageBrowserPanel READ imageBrowserPanel NOTIFY changed)
    Q_PROPERTY(ReportFileRows* images READ images CONSTANT)

public:
    // model must outlive this.
    explicit ImageImporter(const AppModel* model, QObject* parent = nullptr);

    void Show();
    // Closes the importer; Closed follows.
    Q_INVOKABLE void Hide();
    Q_INVOKABLE void OnImportButtonClicked();

    // Copies a file over any of that name and gives the copy the source's times. False
    // when the copy could not be made.
    static bool CopyFileExactly(const QString& copyFromPath, const QString& copyToPath);

    bool imageBrowserPanel() const { return panel_; }
    ReportFileRows* images() { return &rows_; }

Q_SIGNALS:
    void changed();
    void Closed();

private:
    void Fill();

    const AppModel* model_;
    ReportFileRows rows_;
    bool panel_ = false;
};
