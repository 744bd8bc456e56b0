/*
 * Draws a report with one QPainter on a QPdfWriter whose output goes into a CheckedSaveFile.
 * StartNewDocument makes the file and the writer, the first StartNewPage starts the painter, the
 * drawing calls share it, and SaveDocument ends it, drops the writer and commits the file. Failing
 * to open the file or to start the painter sets a flag in Impl; page and drawing calls then do
 * nothing and SaveDocument returns false.
 */
#include "platform/PdfWriterPlugin.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <QColor>
#include <QFontDatabase>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/Assets.h"
#include "platform/CheckedSaveFile.h"
#include "platform/Log.h"
#include "platform/StaticValue.h"

namespace platform {

namespace {

// Returns the slot by reference so that SetFactory can assign to it. The pointer is not owned.
PdfWriterPlugin::Factory*& factory() {
    static StaticValue<PdfWriterPlugin::Factory*> value;
    return value.value;
}

// Drops the top byte and gives an opaque colour: -1 (0xFFFFFFFF) becomes 0x00FFFFFF, white.
QColor rgb(int color) {
    return QColor::fromRgb(QRgb(quint32(color) & 0x00FFFFFFu));
}

}  // namespace

std::unique_ptr<PdfWriterPlugin> PdfWriterPlugin::Create() {
    if (factory())
        return factory()->Create();
    return std::make_unique<DesktopPdfWriter>();
}

void PdfWriterPlugin::SetFactory(Factory* f) {
    factory() = f;
}

// The member order matters: members are destroyed last to first, so the painter goes before the
// writer it paints on, and the writer before the file it writes to.
struct DesktopPdfWriter::Impl {
    std::unique_ptr<CheckedSaveFile> file;
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    bool failed = false;
    bool pageStarted = false;
    // The pictures read so far, by path and size read.
    std::map<QString, QImage> pictures;

    // Drawing goes nowhere once the document could not be started.
    bool drawing() const { return !failed && painter.isActive(); }
};

DesktopPdfWriter::DesktopPdfWriter() : d(std::make_unique<Impl>()) {}

DesktopPdfWriter::~DesktopPdfWriter() {
    // An unsaved document leaves nothing behind: the temporary file is discarded.
    if (d->painter.isActive())
        d->painter.end();
}

QString DesktopPdfWriter::FontFamily() {
    // The lambda runs once per process, so a failed load is remembered too: later calls return the
    // empty family without another warning.
    static const QString family = [] {
        const std::optional<QByteArray> data = Assets::read(QStringLiteral("Fonts/DejaVuSans.ttf"));
        const int id = data ? QFontDatabase::addApplicationFontFromData(*data) : -1;
        const QStringList families =
            id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        if (families.isEmpty()) {
            Log::warning(lcPlatform(), QStringLiteral("The report font could not be loaded"));
            return QString();
        }
        return families.first();
    }();
    return family;
}

void DesktopPdfWriter::StartNewDocument(const QString& path, int width, int height) {
    d->file = std::make_unique<CheckedSaveFile>(path);
    if (!d->file->Open()) {
        Log::warning(
            lcPlatform(),
            QStringLiteral("Cannot write the report \"%1\": %2").arg(path, d->file->error()));
        d->failed = true;
        return;
    }
    d->writer = std::make_unique<QPdfWriter>(d->file.get());
    // At 72 dpi one device pixel is one point, so the callers' coordinates need no conversion.
    d->writer->setResolution(72);
    d->writer->setPageLayout(QPageLayout(QPageSize(QSizeF(width, height), QPageSize::Point),
                                         QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                         QPageLayout::Point));
}

void DesktopPdfWriter::StartNewPage(int) {
    if (d->failed || !d->writer)
        return;
    // Painting on a QPdfWriter begins on its first page, so only later calls ask for newPage;
    // asking here too would leave a blank page in front. The page number is not used: pages come
    // in call order.
    if (!d->pageStarted) {
        d->pageStarted = true;
        if (!d->painter.begin(d->writer.get()))
            d->failed = true;
        return;
    }
    d->writer->newPage();
}

void DesktopPdfWriter::AddText(const QString& text, int x, int y, int fontSize, int color) {
    if (!d->drawing())
        return;
    QFont font(FontFamily());
    // QFont refuses a pixel size of 0 or less, hence the floor of 1.
    font.setPixelSize(std::max(1, fontSize));
    // No ligatures where the script needs none, so that names copied or searched in the
    // report read as written ("fi", not one glyph).
    font.setStyleStrategy(QFont::PreferNoShaping);
    d->painter.setFont(font);
    d->painter.setPen(rgb(color));
    d->painter.drawText(QPointF(x, y), text);
}

void DesktopPdfWriter::AddPicture(const QString& path, int x, int y, int maxWidth, int maxHeight) {
    Picture(path, x, y, maxWidth, maxHeight, false);
}

void DesktopPdfWriter::AddPictureBottomRight(const QString& path, int x, int y, int maxWidth,
                                             int maxHeight) {
    Picture(path, x, y, maxWidth, maxHeight, true);
}

// Fits the picture into the box, then reads it with no more pixels than needed there. A 4000x3000
// picture in a 200x100 box has scale min(0.05, 0.0333) and is drawn at 133.3x100 points; at 150/72
// pixels a point, rounded up, that is 278x209 pixels. A picture smaller than the box is drawn
// enlarged but keeps its own pixels.
QImage DesktopPdfWriter::PictureFor(const QString& path, QSizeF& drawn, int maxWidth,
                                    int maxHeight) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The reader reports the stored size, before any turn: a picture stored 4000x3000 with a
    // quarter turn shows as 3000x4000, and the fit needs the latter.
    QSize full = reader.size();
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        full.transpose();
    if (full.isEmpty() || maxWidth <= 0 || maxHeight <= 0)
        return {};
    const double scale =
        std::min(double(maxWidth) / full.width(), double(maxHeight) / full.height());
    drawn = QSizeF(full.width() * scale, full.height() * scale);
    // Points are 1/72 in: more pixels than kMaxDpi across the box only make the file larger.
    const double limit = kMaxDpi / 72.0;
    QSize pixels = full;
    if (full.width() > drawn.width() * limit + 1)
        pixels = QSize(std::max(1, int(std::ceil(drawn.width() * limit))),
                       std::max(1, int(std::ceil(drawn.height() * limit))));
    const QString key =
        path + u'|' + QString::number(pixels.width()) + u'x' + QString::number(pixels.height());
    // One picture drawn again is the same image, which the document embeds once.
    if (const auto found = d->pictures.find(key); found != d->pictures.end())
        return found->second;
    if (pixels != full) {
        // The reader scales before it turns, so the sides are swapped back to the stored
        // orientation.
        QSize read = pixels;
        if (reader.transformation() & QImageIOHandler::TransformationRotate90)
            read.transpose();
        reader.setScaledSize(read);
    }
    const QImage image = reader.read();
    if (!image.isNull())
        d->pictures.emplace(key, image);
    return image;
}

void DesktopPdfWriter::Picture(const QString& path, int x, int y, int maxWidth, int maxHeight,
                               bool fromBottomRight) {
    if (!d->drawing())
        return;
    QSizeF size;
    const QImage image = PictureFor(path, size, maxWidth, maxHeight);
    if (image.isNull()) {
        Log::warning(lcPlatform(), QStringLiteral("No picture drawn from \"%1\"").arg(path));
        return;
    }
    // The box corner is known only after the fit: x 500, y 700 and a drawn size of 133.3x100 give
    // a top-left corner of (366.7, 600).
    const QPointF topLeft =
        fromBottomRight ? QPointF(x - size.width(), y - size.height()) : QPointF(x, y);
    d->painter.setRenderHint(QPainter::SmoothPixmapTransform);
    d->painter.drawImage(QRectF(topLeft, size), image);
}

void DesktopPdfWriter::DrawLine(float xStart, float yStart, float xEnd, float yEnd, int thickness,
                                int color) {
    if (!d->drawing())
        return;
    // Flat caps end the line exactly at its end points; square ones would add half the thickness
    // at both ends.
    d->painter.setPen(QPen(rgb(color), thickness, Qt::SolidLine, Qt::FlatCap));
    d->painter.drawLine(QPointF(xStart, yStart), QPointF(xEnd, yEnd));
}

// Nothing to do: the next StartNewPage or SaveDocument closes the page.
void DesktopPdfWriter::FinishCurrentPage() {}

bool DesktopPdfWriter::SaveDocument() {
    if (d->failed || !d->file)
        return false;
    // Ending the painter writes the rest of the PDF into the file, so it must come before the
    // commit.
    if (d->painter.isActive() && !d->painter.end())
        return false;  // the uncommitted file goes with this object
    d->writer.reset();
    // The trailer is written last: a disk that filled anywhere before it fails the commit.
    if (!d->file->Commit()) {
        Log::warning(lcPlatform(), QStringLiteral("Cannot write the report \"%1\": %2")
                                       .arg(d->file->fileName(), d->file->error()));
        return false;
    }
    return true;
}

}  // namespace platform
