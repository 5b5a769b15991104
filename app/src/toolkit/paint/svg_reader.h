#pragma once

#include <string_view>

#include <QImage>

namespace torvyn::toolkit {

/// Draws an SVG document of `path` elements as large as fits `size`, centred. It knows fills and
/// strokes in plain colours, which may be inherited, and neither styles nor transforms.
QImage render_svg(std::string_view document, QSize size);

} // namespace torvyn::toolkit
