#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include "assets/marks.h"
#include "toolkit/paint/svg_reader.h"

// Qt's own SVG module, which only the host has, is the measure of the toolkit's small reader.
namespace torvyn::toolkit {
namespace {

constexpr QSize SIZE(240, 200);
/// An edge may lie less than a pixel off, because Qt strokes curves more coarsely.
constexpr int TOLERANCE = 220;

QImage render_with_qt(std::string_view document) {
    QImage picture(SIZE, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QSvgRenderer renderer(QByteArray(document.data(), std::ssize(document)));
    QRectF area({}, renderer.viewBoxF().size().scaled(SIZE, Qt::KeepAspectRatio));
    area.moveCenter(QRectF({}, SIZE).center());
    renderer.render(&painter, area);
    painter.end();
    return picture;
}

std::string line_icon(const std::string& data, const std::string& attributes = "") {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none")"
           R"( stroke="currentColor" stroke-width="1.5" stroke-linecap="square")"
           R"( stroke-linejoin="miter"><path d=")" +
           data + "\" " + attributes + "/></svg>";
}

TEST(Svg, DrawsWhatQtDraws) {
    const std::string documents[] = {
        std::string(STUDIO_MARK_SVG),
        std::string(STUDIO_WORDMARK_SVG),
        std::string(GAME_SYMBOL_SVG),
        std::string(GAME_WORDMARK_SVG),
        std::string(DISCORD_LOGO_SVG),
        std::string(YOUTUBE_LOGO_SVG),
        line_icon("M3.5 10.5 12 3.5l8.5 7V20.5h-6v-6h-5v6h-6zm4 0h3"),
        line_icon("M12 3.5a8.5 8.5 0 1 0 0 17 8.5 8.5 0 0 0 0-17zM3.5 12h17"),
        line_icon("M19.5 12a7.5 7.5 0 1 1-2.2-5.3M19.5 4v5h-5"),
        line_icon("M17 3.8a4 4 0 0 1 0 7.4M4 18a6 3 30 01 9.5.5M3 8a1 1 0 0 0 8 0"),
        line_icon("M12 3.5c2.3 2.4 3.4 5.2 3.4 8.5S14.3 18.1 12 20.5M2 4q3 1 3 5t1e0 9"),
        line_icon("M7 4.5 19.5 12 7 19.5z", R"(fill="currentColor" stroke="none")"),
    };
    for (const std::string& document : documents) {
        const QImage ours = render_svg(document, SIZE);
        const QImage theirs = render_with_qt(document);
        int inked = 0;
        int different = 0;
        for (int index = 0; index < SIZE.width() * SIZE.height(); ++index) {
            const QPoint at(index % SIZE.width(), index / SIZE.width());
            inked += qAlpha(theirs.pixel(at)) > 0;
            different += std::abs(qAlpha(ours.pixel(at)) - qAlpha(theirs.pixel(at))) > TOLERANCE ||
                         std::abs(qBlue(ours.pixel(at)) - qBlue(theirs.pixel(at))) > TOLERANCE;
        }
        EXPECT_GT(inked, 1000) << document;
        EXPECT_EQ(different, 0) << document;
    }
}

} // namespace
} // namespace torvyn::toolkit
