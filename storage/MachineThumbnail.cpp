/*
 * Draws one row's picture, scaled to cover the item. The setters only store a value, emit the
 * shared changed signal and call update(); the list is asked for the image later, when paint runs.
 */
#include "storage/MachineThumbnail.h"

#include <QPainter>

MachineThumbnail::MachineThumbnail(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void MachineThumbnail::setList(MachineList* list) {
    list_ = list;
    Q_EMIT changed();
    update();
}

void MachineThumbnail::setRow(int row) {
    row_ = row;
    Q_EMIT changed();
    update();
}

// Paint never reads the revision; setting it only schedules a repaint that fetches the row's image
// anew.
void MachineThumbnail::setRevision(int revision) {
    revision_ = revision;
    Q_EMIT changed();
    update();
}

void MachineThumbnail::paint(QPainter* painter) {
    const QImage image = list_ ? list_->Thumbnail(row_) : QImage();
    if (image.isNull() || width() <= 0 || height() <= 0)
        return;
    // Scaled to cover the item, the overhang cut evenly from both sides.
    const QSizeF target(width(), height());
    // A 200x200 image in a 100x50 item grows to 100x100 and is drawn from y = -25, losing 25 at
    // top and bottom.
    const QSizeF covering = QSizeF(image.size()).scaled(target, Qt::KeepAspectRatioByExpanding);
    const QRectF shown((target.width() - covering.width()) / 2,
                       (target.height() - covering.height()) / 2, covering.width(),
                       covering.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(shown, image);
}
