#include "toolkit/paint/renderer.h"

#include <QPainter>
#include <QPainterPath>

#include "toolkit/paint/masks.h"
#include "toolkit/paint/qt_values.h"
#include "toolkit/paint/svg_reader.h"

namespace torvyn::toolkit {
namespace {

/// The cache holds this much for small things, and as much as several whole windows on top.
constexpr std::size_t CACHE_BASE_BYTES = std::size_t{16} << 20;
constexpr std::size_t CACHE_WINDOWS = 6;

/// Keeps apart the keys of the different things in the cache.
enum class Cached : std::uint8_t { Text, Svg, Decoded, Scaled, Layer };

QPainterPath to_qpath(const CanvasPath& path) {
    QPainterPath result;
    result.setFillRule(Qt::WindingFill);
    for (const Point& point : path.points) {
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
    for (const GradientStop& stop : gradient.stops)
        result.setColorAt(stop.offset, to_qcolor(stop.color));
    return result;
}

QImage scale_image(QImage source, QSize size, Fit fit) {
    if (source.isNull()) return source;
    if (fit == Fit::Cover) {
        QRect kept({}, size.scaled(source.size(), Qt::KeepAspectRatio).expandedTo({1, 1}));
        kept.moveCenter(source.rect().center());
        source = source.copy(kept & source.rect());
    }
    source.convertTo(
        source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool hides(const DisplayItem& item, PixelRect area);

bool is_opaque(const DisplayList& items, PixelRect area) {
    return std::ranges::any_of(items, [&](const DisplayItem& item) { return hides(item, area); });
}

/// True when nothing under the item shows anywhere in `area`.
bool hides(const DisplayItem& item, PixelRect area) {
    if (intersection(item.bounds, area) != area) return false;
    if (const auto* solid = std::get_if<SolidStep>(&item.step)) return solid->color.alpha >= 1;
    if (const auto* picture = std::get_if<ImageStep>(&item.step))
        return picture->opacity >= 1 && picture->image.data()->is_opaque;
    const auto* layer = std::get_if<LayerStep>(&item.step);
    return layer && layer->opacity >= 1 && is_opaque(layer->items, area);
}

/// Paints display items into an image whose top-left corner lies at `origin` of the window.
class ItemPainter {
public:
    ItemPainter(QImage& target, QPoint origin, PixelCache& cache)
        : target_(target), origin_(origin), cache_(cache), painter_(&target) {
        painter_.translate(-origin);
    }

    void paint(const DisplayList& items, PixelRect area) {
        auto first = items.end();
        while (first != items.begin() && !hides(*--first, area)) {
        }
        for (auto item = first; item != items.end(); ++item) {
            clip_ = to_qrect(intersection(item->bounds, area));
            if (clip_.isEmpty()) continue;
            bounds_ = item->bounds;
            std::visit([this](const auto& step) { paint_step(step); }, item->step);
        }
    }

private:
    void paint_step(const SolidStep& step) { painter_.fillRect(clip_, to_qcolor(step.color)); }

    void paint_step(const FillStep& step) {
        fill(to_qpath(step.path),
             std::visit([](const auto& paint) { return to_qbrush(paint); }, step.paint));
    }

    void paint_step(const StrokeStep& step) {
        const QPen pen(Qt::black, step.width, Qt::SolidLine, Qt::SquareCap, Qt::SvgMiterJoin);
        fill(QPainterPathStroker(pen).createStroke(to_qpath(step.path)), to_qcolor(step.color));
    }

    void paint_step(const TextStep& step) {
        const QRect area = to_qrect(bounds_).translated(-step.x, -step.y);
        const Hash key = hash_of(Cached::Text, step.text->hash, step.scale, area.x(), area.y(),
                                 area.width(), area.height());
        const auto render = [&] { return render_text_mask(*step.text, step.scale, area); };
        tint(cache_.get(key, render), bounds_, step.color);
    }

    void paint_step(const SvgStep& step) {
        const QSize size = to_qrect(step.area).size();
        const Hash key = hash_of(
            Cached::Svg, step.document, size.width(), size.height(), step.tint.has_value());
        const QImage drawing = cache_.get(key, [&] {
            const QImage colored = render_svg(step.document, size);
            return step.tint ? colored.convertToFormat(QImage::Format_Alpha8) : colored;
        });
        if (step.tint) {
            tint(drawing, step.area, step.tint->faded(step.opacity));
        } else {
            blend(drawing, step.area, step.opacity);
        }
    }

    void paint_step(const ImageStep& step) {
        const QSize size = to_qrect(step.area).size();
        const Hash key = hash_of(
            Cached::Scaled, step.image.id(), size.width(), size.height(), step.fit);
        const auto scale = [&] { return scale_image(decode(step.image), size, step.fit); };
        blend(cache_.get(key, scale), step.area, step.opacity);
    }

    void paint_step(const LayerStep& step) {
        const auto render = [&] {
            const bool opaque = is_opaque(step.items, bounds_);
            QImage pixels(bounds_.width, bounds_.height,
                          opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
            pixels.fill(Qt::transparent);
            ItemPainter(pixels, {bounds_.x, bounds_.y}, cache_).paint(step.items, bounds_);
            return pixels;
        };
        blend(cache_.get(hash_of(Cached::Layer, step.content), render), bounds_, step.opacity);
    }

    /// A file's pixels are kept for a while, because resizing the window asks for many sizes.
    QImage decode(const Image& picture) {
        if (picture.data()->encoded.empty()) return to_qimage(picture);
        return cache_.get(
            hash_of(Cached::Decoded, picture.id()), [&] { return to_qimage(picture); });
    }

    void fill(const QPainterPath& path, const QBrush& brush) {
        painter_.setClipRect(clip_);
        painter_.setRenderHint(QPainter::Antialiasing, true);
        painter_.fillPath(path, brush);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setClipping(false);
    }

    void tint(const QImage& mask, PixelRect area, Color color) {
        paint_mask(
            target_, clip_.translated(-origin_), mask, QPoint(area.x, area.y) - origin_, color);
    }

    void blend(const QImage& pixels, PixelRect area, float opacity) {
        painter_.setOpacity(opacity);
        painter_.drawImage(clip_.topLeft(), pixels, clip_.translated(-area.x, -area.y));
        painter_.setOpacity(1);
    }

    QImage& target_;
    QPoint origin_;
    PixelCache& cache_;
    QPainter painter_;
    /// Of the item being painted, and the part of them that needs it.
    PixelRect bounds_;
    QRect clip_;
};

std::size_t count_bytes(const QImage& pixels) {
    return static_cast<std::size_t>(pixels.sizeInBytes());
}

} // namespace

Renderer::Renderer() : cache_(CACHE_BASE_BYTES, count_bytes) {}

Damage Renderer::show(DisplayList frame, QSize size) {
    Damage damage = size == size_ ? find_damage(frame_, frame)
                                  : Damage{{0, 0, size.width(), size.height()}};
    frame_ = std::move(frame);
    size_ = size;
    cache_.set_budget(
        CACHE_BASE_BYTES + CACHE_WINDOWS * sizeof(QRgb) * size.width() * size.height());
    return damage;
}

void Renderer::paint(QImage& target, const Damage& damage) {
    ItemPainter painter(target, {}, cache_);
    for (const PixelRect area : damage)
        painter.paint(frame_, area);
}

} // namespace torvyn::toolkit
