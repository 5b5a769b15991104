#pragma once

#include <string_view>

#include <QPainterPath>

namespace torvyn::toolkit {

/// The outline that the `d` attribute of an SVG path describes, up to its first error.
QPainterPath read_svg_path(std::string_view data);

} // namespace torvyn::toolkit
