/*
 * Settles which picture heads the report, unpacks the default one when needed and lets the user
 * replace it. SetupLogos takes _logoPath from the stored choice or else from the default. The
 * selection menu works on _tempLogoPath and previewImage_, which picking and resetting change, and
 * OnConfirmLogoImage makes the result the logo and stores its path. The toolkit may be null, and
 * then nothing can be picked or unpacked.
 */
#include "report/ReportHeaderLogo.h"

#include <QFile>
#include <QFileInfo>

#include "core/config/BuildConfiguration.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/ScreenshotToolkit.h"

namespace {

const QString kLogoKey = QStringLiteral("PDFLOGO");
const QString kDefaultLogoKey = QStringLiteral("DEFAULTPDFLOGO");
const QString kExtractedKey = QStringLiteral("EXTRACTEDSTREAMINGASSETS");
// Stands for an unset path and is meant to fail the file tests made after a path is read.
const QString kNone = QStringLiteral("N/A");

}  // namespace

ReportHeaderLogo::ReportHeaderLogo(const Build::Configuration& buildConfiguration,
                                   platform::ScreenshotToolkit* toolkit, QObject* parent)
    : QObject(parent),
      toolkit_(toolkit),
      _logoName(Build::ProductIdExtensions::IsVaro(buildConfiguration.ProductId)
                    ? QStringLiteral("QuintorLogoSimple.png")
                    : QStringLiteral("TAMRIKSymbol.png")),
      _headerLogoAssetPath(QStringLiteral("PdfReportAssets/") + _logoName) {
    setObjectName(QStringLiteral("PdfReportController"));
    if (toolkit_)
        connect(toolkit_, &platform::ScreenshotToolkit::PickDialogChanged, this,
                &ReportHeaderLogo::changed);
}

bool ReportHeaderLogo::galleryDialog() const {
    return toolkit_ && toolkit_->PickDialogOpen();
}

QStringList ReportHeaderLogo::galleryNameFilters() const {
    // Both cases: the dialog's filter tells capitals from small letters.
    return {tr("Pictures (*.png *.jpg *.jpeg *.bmp *.PNG *.JPG *.JPEG *.BMP)")};
}

void ReportHeaderLogo::OnGalleryDialogClosed(const QUrl& file) {
    if (toolkit_)
        toolkit_->FinishPick(file);
}

QUrl ReportHeaderLogo::Shown(const QString& path) {
    return QUrl::fromLocalFile(path);
}

void ReportHeaderLogo::SetupLogos() {
    platform::Preferences& prefs = platform::Preferences::instance();
    const QString chosen = prefs.GetString(kLogoKey, kNone);
    if (QFileInfo(chosen).isFile()) {
        _logoPath = chosen;
        OnHeaderLogoImageSaved(_logoPath);
        return;
    }
    // A chosen file that has gone missing leads here too. Its stored path stays, so the file is
    // used again if it returns.
    _logoPath = platform::Paths::dataFile(_logoName);
    // Stored for OnResetLogoImage, which needs the default's path even in a run where a chosen
    // logo returns above.
    prefs.SetString(kDefaultLogoKey, _logoPath);
    prefs.Save();
    const int bits = prefs.GetInt(kExtractedKey, 0);
    // Both are needed: a file without the bit is replaced, and a bit without the file brings a new
    // unpacking.
    if (QFileInfo(_logoPath).isFile() && (bits & kHeaderLogoBit)) {
        OnHeaderLogoImageSaved(_logoPath);
        return;
    }
    // Removing the old file keeps a failed unpacking from showing a stale picture through the file
    // test in OnHeaderLogoImageSaved.
    QFile::remove(_logoPath);
    platform::Log::info(lcReport(),
                        objectName() + QStringLiteral(" unpacking header logo ") + _logoName);
    const std::optional<QByteArray> bytes = platform::Assets::read(_headerLogoAssetPath);
    // Bytes that are no readable picture give a null image, which is then handled like a missing
    // asset.
    const QImage image = bytes ? QImage::fromData(*bytes) : QImage();
    // The desktop toolkit writes the picture before it returns.
    if (image.isNull() || !toolkit_ || !toolkit_->SavePng(image, _logoPath))
        platform::Log::warning(lcReport(), QStringLiteral("Cannot unpack \"%1\"").arg(_logoName));
    // The OR keeps the other bits stored under this key.
    prefs.SetInt(kExtractedKey, prefs.GetInt(kExtractedKey, 0) | kHeaderLogoBit);
    prefs.Save();
    OnHeaderLogoImageSaved(_logoPath);
}

void ReportHeaderLogo::OnHeaderLogoImageSaved(const QString& path) {
    // A path without a file leaves logoImage_ as it was and sends no signal.
    if (!QFileInfo(path).isFile()) {
        platform::Log::info(lcReport(),
                            QStringLiteral("yrp- unable to load file from path! path = ") + path +
                                QStringLiteral("."));
        return;
    }
    logoImage_ = Shown(path);
    Q_EMIT changed();
}

void ReportHeaderLogo::SetupLogoSelectionMenu() {
    menu_ = true;
    _tempLogoPath = _logoPath;
    previewImage_ = QFileInfo(_logoPath).isFile() ? Shown(_logoPath) : QUrl();
    Q_EMIT changed();
}

void ReportHeaderLogo::OnSelectLogoImageClicked() {
    if (!toolkit_)
        return;
    QObject::disconnect(pick_);
    pick_ = connect(toolkit_, &platform::ScreenshotToolkit::ImagePicked, this,
                    &ReportHeaderLogo::OnHeaderImagePicked);
    toolkit_->PickImage();
}

void ReportHeaderLogo::OnHeaderImagePicked(const QImage&, const QString& path) {
    QObject::disconnect(pick_);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    // The path is kept, not the image, so the picked file must stay where it is to remain the
    // logo.
    _tempLogoPath = path;
    previewImage_ = Shown(path);
    Q_EMIT changed();
}

void ReportHeaderLogo::OnResetLogoImage() {
    const QString path = platform::Preferences::instance().GetString(kDefaultLogoKey, kNone);
    if (!QFileInfo(path).isFile()) {
        platform::Log::warning(lcReport(),
                               QStringLiteral("couldn't find default image-file at path: ") + path);
        return;
    }
    // Only the preview changes here; the default becomes the logo once the user confirms.
    _tempLogoPath = path;
    previewImage_ = Shown(path);
    Q_EMIT changed();
}

void ReportHeaderLogo::OnConfirmLogoImage() {
    menu_ = false;
    if (_tempLogoPath.isEmpty()) {
        platform::Log::warning(lcReport(),
                               QStringLiteral("Path to Sprite was unavailable! Path-string was "
                                              "either Null, Empty or Default. Path is: <") +
                                   kNone + QStringLiteral(">."));
        Q_EMIT changed();
        return;
    }
    _logoPath = _tempLogoPath;
    OnHeaderLogoImageSaved(_logoPath);
    platform::Preferences& prefs = platform::Preferences::instance();
    prefs.SetString(kLogoKey, _logoPath);
    prefs.Save();
    // The call above stays silent when the file is missing, and the closed menu must be announced
    // even then.
    Q_EMIT changed();
}

void ReportHeaderLogo::CloseLogoSelectionMenu() {
    // Disconnecting stops a late pick from changing the preview of a closed menu. _logoPath was
    // not touched by the menu, so closing it cancels the selection.
    QObject::disconnect(pick_);
    menu_ = false;
    Q_EMIT changed();
}
