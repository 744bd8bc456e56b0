#pragma once

#include <QColor>

namespace ColorExtensions {

// 0xRRGGBB of an 8-bit colour; alpha is dropped.
inline int ToInt(const QColor& c) {
    return (c.red() << 16) | (c.green() << 8) | c.blue();
}

}  // namespace ColorExtensions
