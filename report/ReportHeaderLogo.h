#pragma once

#include <QtQml/qqmlregistration.h>

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace Build {
class Configuration;
}
namespace platform {
class ScreenshotToolkit;
}

// The logo at the top right of a report's first page: the edition's logo, unpacked once
// into the data folder, unless the user confirmed a picture of the gallery in the logo
// selection menu ("PDFLOGO" in the preferences).
class ReportHeaderLogo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the report screen")
    // The header row's logo and the menu's preview, as file addresses (empty: none).
    Q_PROPERTY(QUrl logoImage READ logoImage NOTIFY changed)
    Q_PROPERTY(QUrl previewLogoImage READ previewLogoImage NOTIFY changed)
    Q_PROPERTY(bool logoSelectionMenu READ logoSelectionMenu NOTIFY changed)
    // While the gallery's pick waits on a file dialog of pictures (a desktop's gallery).
    Q_PROPERTY(bool galleryDialog READ galleryDialog NOTIFY changed)
    Q_PROPERTY(QStringList galleryNameFilters READ galleryNameFilters CONSTANT)

public:
    // toolkit (the PNG save and the gallery pick) must outlive this; it may be null.
    ReportHeaderLogo(const Build::Configuration& buildConfiguration,
                     platform::ScreenshotToolkit* toolkit, QObject* parent = nullptr);

    // The confirmed logo when its file is there, else the edition's, unpacked again when
    // its file or its bit of "EXTRACTEDSTREAMINGASSETS" is missing.
    void SetupLogos();
    // Shows a logo file in the header row; a missing one is logged and changes nothing.
    void OnHeaderLogoImageSaved(const QString& path);

    Q_INVOKABLE void SetupLogoSelectionMenu();
    Q_INVOKABLE void OnSelectLogoImageClicked();
    Q_INVOKABLE void OnResetLogoImage();
    Q_INVOKABLE void OnConfirmLogoImage();
    // Closes the menu without a change.
    Q_INVOKABLE void CloseLogoSelectionMenu();
    void OnHeaderImagePicked(const QImage& texture, const QString& path);
    // The gallery's file dialog closed: the file chosen, or an empty address when cancelled.
    Q_INVOKABLE void OnGalleryDialogClosed(const QUrl& file);

    // The logo handed to each new report.
    QString LogoPath() const { return _logoPath; }
    QString LogoName() const { return _logoName; }

    QUrl logoImage() const { return logoImage_; }
    QUrl previewLogoImage() const { return previewImage_; }
    bool logoSelectionMenu() const { return menu_; }
    bool galleryDialog() const;
    QStringList galleryNameFilters() const;

    static constexpr int kHeaderLogoBit = 1;

Q_SIGNALS:
    void changed();

private:
    static QUrl Shown(const QString& path);

    platform::ScreenshotToolkit* toolkit_;
    QString _logoPath;
    QString _tempLogoPath;
    QString _logoName;
    QString _headerLogoAssetPath;
    QUrl logoImage_;
    QUrl previewImage_;
    bool menu_ = false;
    QMetaObject::Connection pick_;
};
