#pragma once

#include <QImage>

#include "toolkit/paint/damage.h"
#include "toolkit/paint/recent_cache.h"

namespace torvyn::toolkit {

/// Pixels that are costly to make: masks, scaled images and layers. The cost is in bytes.
using PixelCache = RecentCache<QImage>;

/// Keeps a window's pixels in step with its frames, painting only where they differ.
class Renderer {
public:
    Renderer();

    /// Takes the next frame, and tells where the target no longer shows it.
    Damage show(DisplayList frame, QSize size);

    /// `target` has 32-bit pixels and holds what was painted before, unless its size has changed.
    void paint(QImage& target, const Damage& damage);

private:
    DisplayList frame_;
    QSize size_;
    PixelCache cache_;
};

} // namespace torvyn::toolkit
