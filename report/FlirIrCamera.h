#pragma once

#include <QString>
#include <QStringList>

#include "report/PdfReportController.h"
#include "view/settings/SettingsController.h"

// The thermal-camera companion app: whether it can be launched, its launch (or its store
// page when it cannot be), and its picture folder. A desktop has no such app installed;
// its picture folder is inside the data folder.
class FlirIrCamera : public PdfReportController::ThermalCamera,
                     public SettingsController::ThermalCamera {
public:
    // The app's package id and store page, with the settings' keys.
    static inline const QString kPackageIdKey = QStringLiteral("THERMAL_APP_ID");
    static inline const QString kStorePageKey = QStringLiteral("THERMAL_APP_STORE_PAGE");
    static inline const QString kDefaultPackageId = QStringLiteral("app.thermalcamera");
    static inline const QString kDefaultStorePage =
        QStringLiteral("https://apps.example.org/app.thermalcamera");

    bool IsLaunchable() const override;
    void Launch() override;

    // The app's picture folder: "FLIROne" in the external storage folder (the data folder
    // on a desktop).
    static QString GetPath();
    // Every file directly in that folder; none when it is missing.
    static QStringList GetImages();
    static QString PackageId();
    static QString StorePage();
};
