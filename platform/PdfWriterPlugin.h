#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <memory>

namespace platform {

// The platform's PDF writer plug-in: one object per document, driven in this order:
// StartNewDocument, then per page StartNewPage(n), its drawing calls and
// FinishCurrentPage, and at last SaveDocument. Coordinates and sizes are points with the
// origin at the page's top-left corner and y downwards; text sits on its baseline at y;
// a picture is fitted into its box keeping its aspect ratio, from its top-left corner
// (AddPicture) or its bottom-right corner (AddPictureBottomRight); colours are 0x00RRGGBB.
class PdfWriterPlugin {
public:
    virtual ~PdfWriterPlugin() = default;

    virtual void StartNewDocument(const QString& path, int width, int height) = 0;
    virtual void StartNewPage(int pageNumber) = 0;
    virtual void AddText(const QString& text, int x, int y, int fontSize, int color) = 0;
    virtual void AddPicture(const QString& path, int x, int y, int maxWidth, int maxHeight) = 0;
    virtual void AddPictureBottomRight(const QString& path, int x, int y, int maxWidth,
                                       int maxHeight) = 0;
    virtual void DrawLine(float xStart, float yStart, float xEnd, float yEnd, int thickness,
                          int color) = 0;
    virtual void FinishCurrentPage() = 0;
    // Writes the file at the document's path. False when it could not be written; no file,
    // not even a partial one, is then left there.
    virtual bool SaveDocument() = 0;

    // Makes the plug-in objects in place of the desktop writer (tests record the calls).
    class Factory {
    public:
        virtual ~Factory() = default;
        virtual std::unique_ptr<PdfWriterPlugin> Create() = 0;
    };
    // A new plug-in object: the installed factory's, else the desktop writer.
    static std::unique_ptr<PdfWriterPlugin> Create();
    // null returns to the desktop writer. The factory must outlive its use; the statics
    // reset (between tests) forgets it.
    static void SetFactory(Factory* factory);
};

// The desktop writer: QPdfWriter at 72 dpi, zero margins, the page size given in points,
// text in the packaged report font, flat line caps. The file is written to a temporary
// file that SaveDocument renames into place only when every byte of it got to the disk;
// otherwise the file that was at the path stays as it was.
class DesktopPdfWriter final : public PdfWriterPlugin {
public:
    DesktopPdfWriter();
    ~DesktopPdfWriter() override;

    void StartNewDocument(const QString& path, int width, int height) override;
    void StartNewPage(int pageNumber) override;
    void AddText(const QString& text, int x, int y, int fontSize, int color) override;
    void AddPicture(const QString& path, int x, int y, int maxWidth, int maxHeight) override;
    void AddPictureBottomRight(const QString& path, int x, int y, int maxWidth,
                               int maxHeight) override;
    void DrawLine(float xStart, float yStart, float xEnd, float yEnd, int thickness,
                  int color) override;
    void FinishCurrentPage() override;
    bool SaveDocument() override;

    // The family of the packaged report font, loaded once; the default family when the
    // font cannot be loaded.
    static QString FontFamily();

    // A picture is embedded at no more than this many pixels per inch of the box it is
    // drawn in: enough for an office printer and a zoomed screen. QPdfWriter compresses
    // pictures at a fixed high JPEG quality, so the pixels are what there is to save; at
    // 200 a report of twenty photos passed 5 MB.
    static constexpr double kMaxDpi = 150;

private:
    // The picture of the file at the size it is embedded with; drawn is its size in the
    // box. A null image when the file is no picture.
    QImage PictureFor(const QString& path, QSizeF& drawn, int maxWidth, int maxHeight);
    void Picture(const QString& path, int x, int y, int maxWidth, int maxHeight,
                 bool fromBottomRight);

    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace platform
