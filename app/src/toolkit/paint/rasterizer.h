#pragma once

#include <QImage>

#include "toolkit/paint/display_list.h"

namespace torvyn::toolkit {

/// A display item with the mask or image that its step shows, if it shows one.
struct PreparedItem {
    const DisplayItem* item = nullptr;
    QImage pixels;
};

/// Paints `area` of the window into a 32-bit image whose corner lies at the window's `origin`.
/// A large area is shared among a few threads, which have all finished when this returns.
void rasterize(const std::vector<PreparedItem>& items, PixelRect area, QImage& target,
               QPoint origin);

} // namespace torvyn::toolkit
