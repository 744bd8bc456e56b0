#pragma once

#include <QImage>
#include <QString>

namespace Guides {

// A rendered guide picture as a data URL the cards show; empty for a capture that came
// out one colour (nothing was rendered), so a card shows its text alone rather than an
// empty frame.
QString PictureUrl(const QImage& image);

}  // namespace Guides
