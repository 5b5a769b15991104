/*
 * Text is drawn white on black with Qt, and the grey that results becomes 8-bit coverage, which a
 * later call lays over a target in some colour. The two steps share nothing but the mask, so one
 * mask serves many colours. Positions in the mask count from the start of the first baseline, and
 * the painting step places its corner.
 */
#include "toolkit/paint/masks.h"

#include <array>
#include <cmath>

#include <QPainter>

#include "toolkit/paint/font_library.h"
#include "toolkit/paint/glyph_lines.h"
#include "toolkit/paint/qt_values.h"

namespace torvyn::toolkit {
namespace {

/// Pixels are blended as they are stored, not as light, which starves pale letters on a dark
/// ground. Raising partial coverage gives them their designed weight back.
const std::array<uchar, 256>& text_coverage_curve() {
    static const auto curve = [] {
        std::array<uchar, 256> values{};
        for (std::size_t index = 0; index < values.size(); ++index) {
            // The ends stay fixed at 0 and 255 while the middle rises: 128 becomes 147.
            values[index] = qRound(255 * std::pow(static_cast<double>(index) / 255, 0.8));
        }
        return values;
    }();
    return curve;
}

void draw_line(QPainter& painter, const QList<QGlyphRun>& runs, QPoint start, float pixel_size) {
    for (QGlyphRun run : runs) {
        QRawFont face = run.rawFont();
        face.setPixelSize(pixel_size);
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions) {
            // Shaping happened at 64 pixels, so at 16 a glyph placed at 32 moves to 8.
            position *= pixel_size / SHAPING_SIZE;
        }
        run.setRawFont(face);
        run.setPositions(positions);
        painter.drawGlyphRun(start, run);
    }
}

/// Each channel of `pixel` times `factor` / 255, two channels at a time.
std::uint32_t scale_channels(std::uint32_t pixel, std::uint32_t factor) {
    constexpr std::uint32_t low_bytes = 0x00FF00FF;
    const auto scale_lanes = [factor](std::uint32_t lanes) {
        // Divides by 255 with rounding: 200 * 128 gives 100. A lane reaches at most 65407 in the
        // sum, so it never carries into its neighbour.
        const std::uint32_t product = lanes * factor + 0x00800080;
        return ((product + ((product >> 8) & low_bytes)) >> 8) & low_bytes;
    };
    return scale_lanes(pixel & low_bytes) | (scale_lanes((pixel >> 8) & low_bytes) << 8);
}

} // namespace

QImage render_text_mask(const ShapedText& text, float scale, QRect area) {
    QImage sheet(area.size(), QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    float baseline = 0;
    for (const QList<QGlyphRun>& line : text.glyphs->lines) {
        draw_line(
            painter, line, QPoint(0, qRound(baseline)) - area.topLeft(), text.font_size * scale);
        baseline += text.line_height * scale;
    }
    painter.end();

    // Taking the grey also evens out the coloured fringes that some desktops ask for.
    const auto& curve = text_coverage_curve();
    QImage mask(area.size(), QImage::Format_Alpha8);
    for (int y = 0; y < mask.height(); ++y) {
        const auto* drawn = reinterpret_cast<const QRgb*>(sheet.constScanLine(y));
        std::transform(drawn, drawn + mask.width(), mask.scanLine(y),
                       [&](QRgb pixel) { return curve[qGray(pixel)]; });
    }
    return mask;
}

void paint_mask(QImage& target, QRect clip, const QImage& mask, QPoint corner, Color color) {
    // Keeps both row pointers below inside their images.
    const QRect area = clip & QRect(corner, mask.size()) & target.rect();
    const QRgb ink = qPremultiply(to_qcolor(color).rgba());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* coverage = mask.constScanLine(y - corner.y()) + (area.left() - corner.x());
        auto* pixels = reinterpret_cast<QRgb*>(target.scanLine(y)) + area.left();
        for (int x = 0, width = area.width(); x < width; ++x) {
            if (coverage[x] == 0) continue;
            const QRgb source = scale_channels(ink, coverage[x]);
            // Ink is premultiplied, so no channel of the source exceeds its alpha, and the sum
            // cannot pass 255 and spill into the next channel.
            pixels[x] = source + scale_channels(pixels[x], 255 - qAlpha(source));
        }
    }
}

} // namespace torvyn::toolkit
