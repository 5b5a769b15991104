/*
 * Breaks text into lines, collects their glyphs and measures them, for drawing and for placing a
 * caret. Layout is done at `SHAPING_SIZE` and measurements are then scaled to the requested size,
 * while glyph positions stay in shaping units. `shape` tries a text without a width limit first
 * and with one only if it has to, both through a cache keyed by hash. `caret_positions` cleans up
 * and shapes text the same way but keeps no result.
 */
#include "toolkit/paint/typesetter.h"

#include <cmath>

#include <QTextLayout>

#include "toolkit/paint/font_library.h"
#include "toolkit/paint/glyph_lines.h"
#include "toolkit/paint/recent_cache.h"

namespace torvyn::toolkit {
namespace {

using SharedText = std::shared_ptr<const ShapedText>;

constexpr std::size_t TEXTS_KEPT = 1500;
/// Keeps rounding errors from wrapping a text that is offered exactly its own width.
constexpr float WIDTH_TOLERANCE = 0.02F;
/// The widest line that Qt's fixed-point layout can hold.
constexpr qreal WIDEST_LINE = 8'000'000;
constexpr QChar ELLIPSIS(0x2026);

/// A text broken into lines at `SHAPING_SIZE`.
class Paragraph {
public:
    // Each line must get its width before the next is created, as that decides where the next
    // begins. Even an empty text yields one line, so `line(0)` is valid.
    Paragraph(const QString& content, const QRawFont& face, qreal width) {
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setUseDesignMetrics(true);
        layout_.setText(content);
        layout_.setRawFont(face);
        layout_.setTextOption(option);
        layout_.setCacheEnabled(true);
        layout_.beginLayout();
        for (QTextLine next = layout_.createLine(); next.isValid(); next = layout_.createLine()) {
            next.setLineWidth(std::min(width, WIDEST_LINE));
        }
        layout_.endLayout();
    }

    int line_count() const { return layout_.lineCount(); }
    QTextLine line(int index) const { return layout_.lineAt(index); }
    int character_before(int position) const { return layout_.previousCursorPosition(position); }

private:
    QTextLayout layout_;
};

// Qt's layout breaks at the line separator, not at a newline. A separator already in the text is
// treated like a newline: kept as a break, or turned into a space.
QString to_lines(std::string_view content, bool keeps_breaks) {
    QString result = QString::fromUtf8(content);
    result.remove(u'\r').replace(u'\t', u' ');
    result.replace(u'\n', QChar::LineSeparator);
    if (!keeps_breaks) result.replace(QChar::LineSeparator, u' ');
    return result;
}

/// As much of a single line as fits in front of an ellipsis.
QString elide(const QString& content, const QRawFont& face, qreal width) {
    const Paragraph whole(content, face, WIDEST_LINE);
    const auto shortened = [&](int length) { return content.left(length).trimmed() + ELLIPSIS; };
    const auto fits = [&](int length) {
        return Paragraph(shortened(length), face, WIDEST_LINE).line(0).naturalTextWidth() <= width;
    };
    int low = 0;
    for (auto high = static_cast<int>(content.size()); low < high;) {
        // Rounds up, or low = 3 and high = 4 would try 3 again without end.
        const int middle = (low + high + 1) / 2;
        if (fits(middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    // The cut may fall inside a character: if units 3 and 4 form one and `low` is 4, the position
    // before 5 is 3. A `low` already on a boundary stays.
    return shortened(low < content.size() ? whole.character_before(low + 1) : low);
}

QList<QGlyphRun> take_glyphs(const QTextLine& line) {
    QList<QGlyphRun> runs = line.glyphRuns();
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions) {
            // Afterwards y counts from the line's own baseline and no longer from the top of the
            // layout.
            position.ry() -= line.y() + line.ascent();
        }
        run.setPositions(positions);
    }
    return runs;
}

SharedText set_text(Hash hash, std::string_view content, const TextOptions& options, float room,
                    const QRawFont& face) {
    const float scale = options.size / SHAPING_SIZE;
    const bool wraps = options.overflow == Overflow::Wrap;
    // Zero means no limit for wrapped text; the other modes get one line.
    const int max_lines = wraps ? options.max_lines : 1;
    // The room in shaping units: at half of `SHAPING_SIZE`, 100 pixels become 100.02 / 0.5 =
    // 200.04.
    const qreal width = (room + WIDTH_TOLERANCE) / scale;
    const QString source = to_lines(content, wraps);
    const Paragraph paragraph(source, face, width);

    ShapedText shaped{.hash = hash,
                      .font_size = options.size,
                      .line_height = options.size * options.line_height,
                      .elided = max_lines > 0 && paragraph.line_count() > max_lines};
    auto glyphs = std::make_shared<GlyphLines>();
    const auto add = [&](const QTextLine& line) {
        glyphs->lines.push_back(take_glyphs(line));
        shaped.size.width = std::max(
            shaped.size.width, static_cast<float>(line.naturalTextWidth()) * scale);
        shaped.size.height += shaped.line_height;
    };
    // With 5 lines and a limit of 3, two are added whole, and the text of the last three is joined
    // and elided as the third.
    const int whole_lines = shaped.elided ? max_lines - 1 : paragraph.line_count();
    for (int index = 0; index < whole_lines; ++index) {
        add(paragraph.line(index));
    }
    if (shaped.elided) {
        QString rest = source.mid(paragraph.line(whole_lines).textStart());
        rest.replace(QChar::LineSeparator, u' ');
        // The line refers to the temporary paragraph, which lives until `add` has returned.
        add(Paragraph(elide(rest, face, width), face, WIDEST_LINE).line(0));
    }

    const auto rise = static_cast<float>(face.ascent() - face.descent()) * scale;
    // Centres the face in the line: ascent 16, descent 4 and height 30 give (30 + 12) / 2 = 21,
    // with 5 left above and below.
    shaped.baseline = (shaped.line_height + rise) / 2;
    shaped.glyphs = std::move(glyphs);
    return std::make_shared<const ShapedText>(std::move(shaped));
}

} // namespace

struct Typesetter::Parts {
    FontLibrary fonts;
    RecentCache<SharedText> texts{TEXTS_KEPT, [](const SharedText&) { return std::size_t{1}; }};
};

Typesetter::Typesetter(FontSet fonts)
    : parts_(std::make_unique<Parts>(Parts{.fonts = FontLibrary(std::move(fonts))})) {}

// Defined here because `Parts` is incomplete in the header.
Typesetter::~Typesetter() = default;

SharedText Typesetter::shape(std::string_view content, const TextOptions& options, float room) {
    // What shapes the result, apart from the width, goes in here. An option left out would let
    // texts that differ in it share one entry.
    const Hash style = hash_of(content, options.font.family, options.font.weight, options.size,
                               options.line_height, options.overflow, options.max_lines);
    const auto shape_within = [&](float width) {
        const Hash hash = mix(style, width);
        return parts_->texts.get(hash, [&] {
            return set_text(hash, content, options, width, parts_->fonts.face(options.font));
        });
    };
    // Most texts fit, and so need no new shaping when their room changes.
    SharedText natural = shape_within(UNLIMITED);
    if (options.overflow == Overflow::Clip || natural->size.width <= room + WIDTH_TOLERANCE) {
        return natural;
    }
    return shape_within(room);
}

std::vector<float>
Typesetter::caret_positions(std::string_view content, const TextOptions& options) {
    const QString source = to_lines(content, false);
    const Paragraph paragraph(source, parts_->fonts.face(options.font), WIDEST_LINE);
    const QTextLine line = paragraph.line(0);
    std::vector<float> positions;
    // Yields one more position than there are units: "ab" gives three, an empty text one. The
    // count follows the cleaned text, which has lost its carriage returns.
    for (int index = 0; index <= source.size(); ++index) {
        positions.push_back(
            static_cast<float>(line.cursorToX(index)) * options.size / SHAPING_SIZE);
    }
    return positions;
}

} // namespace torvyn::toolkit
