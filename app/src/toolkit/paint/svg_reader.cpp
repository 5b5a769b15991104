/*
 * Turns SVG text into an image in one pass over its XML tokens. `render_svg` keeps a stack of
 * styles: a start tag pushes the parent's style as changed by its own attributes, and an end tag
 * pops it. The view box sets the painter's transform, so it has to come before the paths it
 * applies to. Paths are painted in document order, each filled first and stroked on top.
 */
#include "toolkit/paint/svg_reader.h"

#include <vector>

#include <QPainter>
#include <QXmlStreamReader>

#include "toolkit/paint/svg_path.h"

namespace torvyn::toolkit {
namespace {

struct PathStyle {
    QBrush fill = Qt::black;
    Qt::FillRule fill_rule = Qt::WindingFill;
    QPen stroke{Qt::NoBrush, 1, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin};
};

QBrush read_paint(QStringView value) {
    if (value == u"none") return Qt::NoBrush;
    return value == u"currentColor" ? QColor(Qt::black) : QColor::fromString(value);
}

Qt::PenCapStyle read_cap(QStringView value) {
    if (value == u"square") return Qt::SquareCap;
    return value == u"round" ? Qt::RoundCap : Qt::FlatCap;
}

Qt::PenJoinStyle read_join(QStringView value) {
    if (value == u"bevel") return Qt::BevelJoin;
    return value == u"round" ? Qt::RoundJoin : Qt::SvgMiterJoin;
}

// Takes the parent's style by value, so an attribute that is absent keeps the inherited setting.
PathStyle read_style(PathStyle style, const QXmlStreamAttributes& attributes) {
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QStringView name = attribute.name();
        const QStringView value = attribute.value();
        if (name == u"fill") style.fill = read_paint(value);
        if (name == u"fill-rule") {
            style.fill_rule = value == u"evenodd" ? Qt::OddEvenFill : Qt::WindingFill;
        }
        if (name == u"stroke") style.stroke.setBrush(read_paint(value));
        if (name == u"stroke-width") style.stroke.setWidthF(value.toDouble());
        if (name == u"stroke-linecap") style.stroke.setCapStyle(read_cap(value));
        if (name == u"stroke-linejoin") style.stroke.setJoinStyle(read_join(value));
    }
    return style;
}

void fit_view_box(QPainter& painter, QStringView view_box, QSizeF size) {
    const QList<QStringView> numbers = view_box.split(u' ', Qt::SkipEmptyParts);
    if (numbers.size() != 4) return;
    const QRectF box(
        numbers[0].toDouble(), numbers[1].toDouble(), numbers[2].toDouble(), numbers[3].toDouble());
    if (box.isEmpty()) return;
    // The smaller ratio keeps the whole box visible: a 24 by 24 box in a 48 by 96 image gets
    // min(2, 4) = 2.
    const qreal scale = std::min(size.width() / box.width(), size.height() / box.height());
    // A point goes through these in reverse: box centre to the origin, scaling, then to the
    // image's centre. In that example (12, 12) lands on (24, 48).
    painter.translate(size.width() / 2, size.height() / 2);
    painter.scale(scale, scale);
    painter.translate(-box.center());
}

void draw_path(QPainter& painter, QStringView data, const PathStyle& style) {
    QPainterPath path = read_svg_path(data.toUtf8().toStdString());
    path.setFillRule(style.fill_rule);
    painter.fillPath(path, style.fill);

    // Left to the painter, a stroke of one pixel or less would lose its caps and corners.
    QPainterPathStroker stroker(style.stroke);
    stroker.setMiterLimit(4);
    // The outline is made in path units, before the view box enlarges it, so its curves need a
    // finer tolerance than Qt's default.
    stroker.setCurveThreshold(0.01);
    painter.fillPath(stroker.createStroke(path), style.stroke.brush());
}

} // namespace

QImage render_svg(std::string_view document, QSize size) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    std::vector<PathStyle> styles(1);
    QXmlStreamReader reader(QByteArray::fromRawData(document.data(), std::ssize(document)));
    // An XML error also ends the loop, and what was drawn until then is returned.
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) styles.pop_back();
        if (token != QXmlStreamReader::StartElement) continue;

        const QXmlStreamAttributes attributes = reader.attributes();
        styles.push_back(read_style(styles.back(), attributes));
        if (reader.name() == u"svg") fit_view_box(painter, attributes.value("viewBox"), size);
        if (reader.name() == u"path") draw_path(painter, attributes.value("d"), styles.back());
    }
    // The painter still refers to the image, and would otherwise end only after the return value
    // is made.
    painter.end();
    return picture;
}

} // namespace torvyn::toolkit
