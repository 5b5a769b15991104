#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include "assets/marks.h"
#include "support/icon_set.h"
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

// What the path grammar allows and none of the launcher's own drawings happens to use.
constexpr std::string_view RARE_COMMANDS =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="#000">)"
    R"(<path d="M14 2h4v4zm4 0h3M4 18a6 3 30 01 9.5.5M8 8a1 1 0 0 0 8 0M2 4q3 1 3 5t1e0 9"/></svg>)";

TEST(Svg, DrawsWhatQtDraws) {
    std::vector documents = {
        STUDIO_MARK_SVG,  STUDIO_WORDMARK_SVG, GAME_SYMBOL_SVG, GAME_WORDMARK_SVG,
        DISCORD_LOGO_SVG, YOUTUBE_LOGO_SVG,    RARE_COMMANDS};
    documents.insert(documents.end(), std::begin(test::ICON_SET), std::end(test::ICON_SET));
    for (const std::string_view document : documents) {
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
