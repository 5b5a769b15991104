#pragma once

#include <QImage>

#include "toolkit/paint/display_list.h"

// Text and icons are drawn once as coverage, and then painted in whatever colour a frame asks for.
namespace torvyn::toolkit {

/// The 8-bit coverage inside `area`, which is measured from the start of the first baseline.
QImage render_text_mask(const ShapedText& text, float scale, QRect area);

/// Paints `color` through the mask, whose top-left corner lies at `corner` of the 32-bit target.
void paint_mask(QImage& target, QRect clip, const QImage& mask, QPoint corner, Color color);

} // namespace torvyn::toolkit
