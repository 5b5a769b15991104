/*
 * Paints a list of prepared items into a part of the target, cut into horizontal bands that run on
 * Qt's global thread pool. Each band has its own painter and its own image laid over the target's
 * memory, so the bands share the items, which they just read, and no pixel. Within a band the
 * items are painted in list order, later ones on top. Item coordinates are those of the window,
 * and the band's corner is subtracted on the way to the pixels.
 */
#include "toolkit/paint/rasterizer.h"

#include <QPainter>
#include <QPainterPath>
#include <QSemaphore>
#include <QThreadPool>

#include "toolkit/paint/masks.h"
#include "toolkit/paint/qt_values.h"

namespace torvyn::toolkit {
namespace {

/// An area of fewer rows is painted at once, on the calling thread.
constexpr int MIN_ROWS_FOR_THREADS = 48;
// 800 by 600 pixels make one band, 1000 by 800 make two, and 1920 by 1080 would make five but for
// the limit below.
constexpr int PIXELS_PER_BAND = 500'000;
constexpr int MAX_BANDS = 4;

QPainterPath to_qpath(const CanvasPath& path) {
    QPainterPath result;
    result.setFillRule(Qt::WindingFill);
    for (const Point& point : path.points) {
        // The first point is told by its address, so the loop has to go by reference.
        if (&point == &path.points.front()) {
            result.moveTo(to_qpoint(point));
        } else {
            result.lineTo(to_qpoint(point));
        }
    }
    if (path.closed) result.closeSubpath();
    return result;
}

QBrush to_qbrush(Color color) {
    return to_qcolor(color);
}

QBrush to_qbrush(const LinearGradient& gradient) {
    QLinearGradient result(to_qpoint(gradient.from), to_qpoint(gradient.to));
    for (const GradientStop& stop : gradient.stops) {
        result.setColorAt(stop.offset, to_qcolor(stop.color));
    }
    return result;
}

/// Paints into an image that holds exactly `band` of the window.
class BandPainter {
public:
    BandPainter(QImage& target, PixelRect band) : target_(target), band_(band), painter_(&target) {
        // Lets the painter take window coordinates. Code that writes to the image directly must
        // shift them itself.
        painter_.translate(-band.x, -band.y);
    }

    void paint(const PreparedItem& prepared) {
        clip_ = to_qrect(intersection(prepared.item->bounds, band_));
        if (clip_.isEmpty()) return;
        // Points into the caller's list, and is read by the steps that need pixels.
        current_ = &prepared;
        std::visit([this](const auto& step) { paint_step(step); }, prepared.item->step);
    }

private:
    void paint_step(const SolidStep& step) { painter_.fillRect(clip_, to_qcolor(step.color)); }
    void paint_step(const TextStep& step) { tint(current_->item->bounds, step.color); }
    void paint_step(const ImageStep& step) { blend(step.area, step.opacity); }
    void paint_step(const LayerStep& step) { blend(current_->item->bounds, step.opacity); }

    void paint_step(const SvgStep& step) {
        // With a tint the prepared pixels are bare coverage and get their colour here, otherwise
        // they are a finished image.
        if (step.tint) {
            tint(step.area, step.tint->faded(step.opacity));
        } else {
            blend(step.area, step.opacity);
        }
    }

    void paint_step(const FillStep& step) {
        fill(to_qpath(step.path),
             std::visit([](const auto& paint) { return to_qbrush(paint); }, step.paint));
    }

    void paint_step(const StrokeStep& step) {
        // The pen's colour has no effect, as the stroke's outline is filled with the step's own.
        const QPen pen(Qt::black, step.width, Qt::SolidLine, Qt::SquareCap, Qt::SvgMiterJoin);
        fill(QPainterPathStroker(pen).createStroke(to_qpath(step.path)), to_qcolor(step.color));
    }

    void fill(const QPainterPath& path, const QBrush& brush) {
        painter_.setClipRect(clip_);
        painter_.setRenderHint(QPainter::Antialiasing, true);
        painter_.fillPath(path, brush);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        // The painter is shared by all items of the band, so the clip must not outlive this one.
        painter_.setClipping(false);
    }

    void tint(PixelRect area, Color color) {
        // Goes past the painter, whose translation and opacity therefore do not apply.
        paint_mask(target_, clip_.translated(-band_.x, -band_.y), current_->pixels,
                   {area.x - band_.x, area.y - band_.y}, color);
    }

    void blend(PixelRect area, float opacity) {
        painter_.setOpacity(opacity);
        // The pixels begin at the corner of the area: if that is at 100 and the clip at 130,
        // copying starts at column 30.
        painter_.drawImage(clip_.topLeft(), current_->pixels, clip_.translated(-area.x, -area.y));
        painter_.setOpacity(1);
    }

    QImage& target_;
    PixelRect band_;
    QPainter painter_;
    const PreparedItem* current_ = nullptr;
    /// The part of the current item that lies in the band.
    QRect clip_;
};

} // namespace

void rasterize(const std::vector<PreparedItem>& items, PixelRect area, QImage& target,
               QPoint origin) {
    area = intersection(area, {origin.x(), origin.y(), target.width(), target.height()});
    if (area.is_empty()) return;
    // Asking for writable bits may detach a shared image, so it happens once, before any thread
    // starts.
    uchar* const bits = target.bits();
    const auto paint_rows = [&](int top, int bottom) {
        const qsizetype stride = target.bytesPerLine();
        // Wraps the target's own memory without a copy. The stride stays that of the whole target,
        // since a row of the area is shorter.
        QImage rows(bits + (top - origin.y()) * stride + (area.x - origin.x()) * sizeof(QRgb),
                    area.width, bottom - top, stride, target.format());
        BandPainter painter(rows, {area.x, top, area.width, bottom - top});
        for (const PreparedItem& prepared : items) {
            painter.paint(prepared);
        }
    };
    if (area.height < MIN_ROWS_FOR_THREADS) return paint_rows(area.y, area.bottom());

    // Outside its own pool, Qt hands every tall fill to that pool in small pieces, and waking the
    // threads costs more than the fill. So even a single band is painted there.
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int bands = std::min({area.width * area.height / PIXELS_PER_BAND + 1, MAX_BANDS,
                                std::max(pool.maxThreadCount(), 1)});
    QSemaphore finished;
    for (int band = 0; band < bands; ++band) {
        pool.start([&, band] {
            // Multiplying before dividing leaves no gap or overlap: 1000 rows in three bands split
            // at 333 and 666, and the last ends at 1000.
            paint_rows(
                area.y + area.height * band / bands, area.y + area.height * (band + 1) / bands);
            finished.release();
        });
    }
    // The tasks refer to locals of this call, so it must not return before all of them have
    // released.
    finished.acquire(bands);
}

} // namespace torvyn::toolkit
