#pragma once

#include <QColor>
#include <QImage>

#include "toolkit/color.h"
#include "toolkit/image.h"

// The toolkit's own values as Qt's.
namespace torvyn::toolkit {

/// Either decoded pixels, or a static file that is decoded on demand.
struct Image::Data {
    std::uint64_t id = 0;
    QSize size;
    bool is_opaque = false;
    QImage pixels;
    std::string_view encoded;
};

Image to_image(QImage pixels);

/// A null image for an empty handle and for a file that does not decode.
QImage to_qimage(const Image& image);

/// The pixels of `part`, resampled smoothly to `size`, in a 32-bit format.
QImage to_qimage_part(const Image& image, QRect part, QSize size);

inline QRect to_qrect(PixelRect rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

inline QPointF to_qpoint(Point point) {
    return {point.x, point.y};
}

inline QColor to_qcolor(Color color) {
    const auto bounded = [](float channel) { return qBound(0.F, channel, 1.F); };
    return QColor::fromRgbF(
        bounded(color.red), bounded(color.green), bounded(color.blue), bounded(color.alpha));
}

} // namespace torvyn::toolkit
