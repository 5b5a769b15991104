/*
 * Compares a new frame with the last one and repaints the areas that differ. The frame must be
 * shown before it is painted, since painting draws the stored frame and the damage belongs to it.
 * For each damaged area the visible items are picked, their masks and images are fetched from the
 * cache or made, and all of it goes to the rasterizer. A layer takes the same path into an image
 * of its own, which is then cached whole.
 */
#include "toolkit/paint/renderer.h"

#include <algorithm>

#include "toolkit/paint/masks.h"
#include "toolkit/paint/qt_values.h"
#include "toolkit/paint/rasterizer.h"
#include "toolkit/paint/svg_reader.h"

namespace torvyn::toolkit {
namespace {

/// The cache holds this much for small things, and as much as several whole windows on top.
constexpr std::size_t CACHE_BASE_BYTES = std::size_t{4} << 20;
// A window of 1920 by 1080 adds about 33 million bytes to the base.
constexpr std::size_t CACHE_WINDOWS = 4;

/// Keeps apart the keys of the different things in the cache.
enum class Cached : std::uint8_t { Text, Svg, Scaled, Layer };

std::size_t count_bytes(const QImage& pixels) {
    return static_cast<std::size_t>(pixels.sizeInBytes());
}

QImage scale_image(const Image& image, QSize size, Fit fit) {
    const QSize whole(image.width(), image.height());
    QSize kept = whole;
    // Finds the largest part of the image with the target's shape: for 400 by 300 into a square,
    // 300 by 300, cut from column 50. The lower limit keeps extreme shapes from shrinking to
    // nothing.
    if (fit == Fit::Cover) kept = size.scaled(kept, Qt::KeepAspectRatio).expandedTo({1, 1});
    const QPoint corner((whole.width() - kept.width()) / 2, (whole.height() - kept.height()) / 2);
    return to_qimage_part(image, {corner, kept}, size);
}

bool hides(const DisplayItem& item, PixelRect area);

bool is_opaque(const DisplayList& items, PixelRect area) {
    // One item has to cover the area alone. Two halves that cover it together do not count, which
    // costs some work but no correctness.
    return std::ranges::any_of(items, [&](const DisplayItem& item) { return hides(item, area); });
}

/// True when nothing under the item shows anywhere in `area`.
bool hides(const DisplayItem& item, PixelRect area) {
    if (intersection(item.bounds, area) != area) return false;
    if (const auto* solid = std::get_if<SolidStep>(&item.step)) return solid->color.alpha >= 1;
    if (const auto* picture = std::get_if<ImageStep>(&item.step)) {
        return picture->opacity >= 1 && picture->image.data()->is_opaque;
    }
    // Text, paths and SVGs end up here as a null layer and so never count as hiding anything.
    const auto* layer = std::get_if<LayerStep>(&item.step);
    return layer && layer->opacity >= 1 && is_opaque(layer->items, area);
}

/// Finds the masks and images of display items in the cache, or makes them.
class Preparer {
public:
    explicit Preparer(PixelCache& cache) : cache_(cache) {}

    /// The items that show in `area`.
    std::vector<PreparedItem> prepare(const DisplayList& items, PixelRect area) {
        // The result points into the list of items, which must outlive it.
        std::vector<PreparedItem> shown;
        for (const DisplayItem& item : items) {
            // Clearing comes before adding, so the hiding item itself stays, as the new lowest
            // one.
            if (hides(item, area)) shown.clear();
            if (!intersection(item.bounds, area).is_empty()) shown.push_back({.item = &item});
        }
        // A second pass, so that no pixels are made for items that a later one hides.
        for (PreparedItem& prepared : shown) {
            const auto find = [&](const auto& step) {
                return pixels_of(step, prepared.item->bounds);
            };
            prepared.pixels = std::visit(find, prepared.item->step);
        }
        return shown;
    }

private:
    /// Solid colours and paths need none.
    template <typename Step>
    QImage pixels_of(const Step&, PixelRect) {
        return {};
    }

    QImage pixels_of(const TextStep& step, PixelRect bounds) {
        const QRect area = to_qrect(bounds).translated(-step.x, -step.y);
        // Holds neither the colour nor the place in the window, so recoloured or moved text finds
        // its mask again.
        const Hash key = hash_of(Cached::Text, step.text->hash, step.scale, area.x(), area.y(),
                                 area.width(), area.height());
        return cache_.get(key, [&] { return render_text_mask(*step.text, step.scale, area); });
    }

    QImage pixels_of(const SvgStep& step, PixelRect) {
        const QSize size = to_qrect(step.area).size();
        // Tells whether there is a tint but not which, as the mask is the same for all colours.
        const Hash key = hash_of(
            Cached::Svg, step.document, size.width(), size.height(), step.tint.has_value());
        return cache_.get(key, [&] {
            const QImage colored = render_svg(step.document, size);
            return step.tint ? colored.convertToFormat(QImage::Format_Alpha8) : colored;
        });
    }

    QImage pixels_of(const ImageStep& step, PixelRect) {
        const QSize size = to_qrect(step.area).size();
        // The opacity is left out, because it is applied during painting.
        const Hash key = hash_of(
            Cached::Scaled, step.image.id(), size.width(), size.height(), step.fit);
        return cache_.get(key, [&] { return scale_image(step.image, size, step.fit); });
    }

    QImage pixels_of(const LayerStep& step, PixelRect bounds) {
        return cache_.get(hash_of(Cached::Layer, step.content), [&] {
            const bool opaque = is_opaque(step.items, bounds);
            QImage pixels(bounds.width, bounds.height,
                          opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
            // New image memory is uninitialised, and the items are blended onto it.
            pixels.fill(Qt::transparent);
            // What goes into a layer is not needed again, so it takes no room in the cache.
            PixelCache scratch(0, count_bytes);
            // Items keep window coordinates inside a layer, so the corner of its bounds is the
            // origin. Layers within layers come back here through the preparer.
            rasterize(Preparer(scratch).prepare(step.items, bounds), bounds, pixels,
                      {bounds.x, bounds.y});
            return pixels;
        });
    }

    PixelCache& cache_;
};

} // namespace

Renderer::Renderer() : cache_(CACHE_BASE_BYTES, count_bytes) {}

Damage Renderer::show(DisplayList frame, QSize size) {
    Damage damage = size == size_ ? find_damage(frame_, frame)
                                  : Damage{{0, 0, size.width(), size.height()}};
    // The old frame is needed for the comparison, so it is replaced after that.
    frame_ = std::move(frame);
    size_ = size;
    // A smaller budget evicts nothing by itself. The next value that has to be made does.
    cache_.set_budget(
        CACHE_BASE_BYTES + CACHE_WINDOWS * sizeof(QRgb) * size.width() * size.height());
    return damage;
}

void Renderer::paint(QImage& target, const Damage& damage) {
    for (const PixelRect area : damage) {
        rasterize(Preparer(cache_).prepare(frame_, area), area, target, {});
    }
}

} // namespace torvyn::toolkit
