/*
 * Keeps pictures in one of two forms, as decoded pixels or as a view of the bytes of a PNG or JPEG
 * file, and converts between them and `QImage`. `to_qimage` hides the difference: it shares the
 * pixels or decodes the file anew on each call. Methods that derive a picture start from there or
 * from `to_qimage_part`, and end in `to_image`, which gives the result an id of its own and leaves
 * the source untouched.
 */
#include "toolkit/image.h"

#include <atomic>

#include <QBuffer>
#include <QImageReader>

#include "toolkit/paint/qt_values.h"

namespace torvyn::toolkit {
namespace {

std::uint64_t next_image_id() {
    // Counts up before returning, so the first id is 1 and 0 stays free for the empty image.
    // Atomic, as images may be made on several threads.
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

// Copies nothing: the bytes must outlive the array and whatever reads from it.
QByteArray borrow(std::string_view bytes) {
    return QByteArray::fromRawData(bytes.data(), std::ssize(bytes));
}

/// Naming the format keeps Qt from trying every decoder that the system has.
const char* format_of(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") ? "png" : "jpeg";
}

QImage decode_file(std::string_view bytes) {
    return QImage::fromData(borrow(bytes), format_of(bytes));
}

} // namespace

Image to_image(QImage pixels) {
    // A failed decode, copy or scale arrives here as a null `QImage` and becomes the empty image.
    if (pixels.isNull()) return {};
    const QSize size = pixels.size();
    const bool is_opaque = !pixels.hasAlphaChannel();
    return Image(std::make_shared<const Image::Data>(Image::Data{
        .id = next_image_id(), .size = size, .is_opaque = is_opaque, .pixels = std::move(pixels)}));
}

QImage to_qimage(const Image& image) {
    const Image::Data* data = image.data();
    if (!data) return {};
    return data->encoded.empty() ? data->pixels : decode_file(data->encoded);
}

QImage to_qimage_part(const Image& image, QRect part, QSize size) {
    const Image::Data* data = image.data();
    if (!data) return {};
    // Only the part inside the picture counts, yet it is still stretched to the full `size`: in a
    // picture 100 wide, a part from 90 to 110 shrinks to 10 columns.
    part &= QRect({0, 0}, data->size);
    if (part.isEmpty() || size.isEmpty()) return {};

    QImage source = data->pixels;
    if (!data->encoded.empty()) {
        // A decoder that can clip and scale by itself never holds the whole picture.
        QByteArray bytes = borrow(data->encoded);
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer, format_of(data->encoded));
        reader.setClipRect(part);
        reader.setScaledSize(size);
        QImage read = reader.read();
        // Anything but four bytes a pixel at the exact size, such as a greyscale JPEG or a failed
        // read, takes the longer way over the whole picture.
        if (read.size() == size && read.depth() == 32) return read;
        source = decode_file(data->encoded);
    }
    if (source.isNull()) return {};
    // The view below counts on four bytes a pixel: a part at x = 10 starts 40 bytes into its row.
    // Premultiplied alpha keeps the colour of transparent pixels from bleeding into their
    // neighbours when scaled.
    source.convertTo(
        source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);

    // A view of the part inside the source's pixels, because a copy of a backdrop takes
    // megabytes. It must not outlive `source`.
    const QImage view(source.constScanLine(part.y()) + part.x() * sizeof(QRgb), part.width(),
                      part.height(), source.bytesPerLine(), source.format());
    // `scaled` to an unchanged size would return the view itself, whose pixels go with `source`;
    // `copy` gives the result its own.
    if (view.size() == size) return view.copy();
    return view.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

std::optional<Image> Image::decode(std::string_view bytes) {
    QImage pixels = decode_file(bytes);
    if (pixels.isNull()) return std::nullopt;
    return to_image(std::move(pixels));
}

Image Image::encoded(std::string_view static_bytes) {
    QByteArray bytes = borrow(static_bytes);
    QBuffer buffer(&bytes);
    const QImageReader reader(&buffer, format_of(static_bytes));
    if (reader.size().isEmpty()) return {};
    // Any format other than RGB32 counts as possibly transparent.
    const bool is_opaque = reader.imageFormat() == QImage::Format_RGB32;
    return Image(std::make_shared<const Data>(Data{
        .id = next_image_id(),
        .size = reader.size(),
        .is_opaque = is_opaque,
        .encoded = static_bytes}));
}

Image Image::from_pixels(int width, int height, std::span<const Rgba> pixels) {
    // Multiplied in 64 bits, since 65536 × 65536 would overflow an `int`.
    if (width <= 0 || height <= 0 || std::ssize(pixels) != std::int64_t{width} * height) return {};
    const auto* bytes = reinterpret_cast<const uchar*>(pixels.data());
    // The first `QImage` only borrows the caller's pixels, so the copy is what may be kept.
    return to_image(QImage(bytes, width, height, QImage::Format_RGBA8888).copy());
}

std::uint64_t Image::id() const {
    return data_ ? data_->id : 0;
}

int Image::width() const {
    return data_ ? data_->size.width() : 0;
}

int Image::height() const {
    return data_ ? data_->size.height() : 0;
}

Rgba Image::pixel(int x, int y) const {
    // Outside the picture the crop is empty and the result is all zeros. An encoded image is
    // decoded in full for each call, so use `pixels` to read many.
    const std::vector<Rgba> found = cropped({x, y, 1, 1}).pixels();
    return found.empty() ? Rgba{} : found.front();
}

std::vector<Rgba> Image::pixels() const {
    const QImage source = to_qimage(*this).convertToFormat(QImage::Format_RGBA8888);
    const auto* first = reinterpret_cast<const Rgba*>(source.constBits());
    return {first, first + qsizetype{source.width()} * source.height()};
}

Image Image::cropped(PixelRect area) const {
    // Without this, `QImage::copy` would fill the area beyond the edges with blank pixels.
    area = intersection(area, {0, 0, width(), height()});
    return area.is_empty() ? Image() : to_image(to_qimage(*this).copy(to_qrect(area)));
}

Image Image::resized_part(PixelRect area, int width, int height) const {
    return to_image(to_qimage_part(*this, to_qrect(area), {width, height}));
}

Image Image::edited(const std::function<void(std::span<Rgba>, int width, int height)>& edit) const {
    if (!data_) return {};
    QImage copy = to_qimage(*this).convertToFormat(QImage::Format_RGBA8888);
    // Four bytes a pixel leave no padding at the end of a row.
    auto* first = reinterpret_cast<Rgba*>(copy.bits());
    edit({first, static_cast<std::size_t>(copy.width()) * copy.height()}, copy.width(),
         copy.height());
    return to_image(std::move(copy));
}

std::string Image::to_png() const {
    // For PNG, a high quality means light, quick compression.
    constexpr int quality = 80;
    QBuffer buffer;
    to_qimage(*this).save(&buffer, "png", quality);
    return buffer.data().toStdString();
}

} // namespace torvyn::toolkit
