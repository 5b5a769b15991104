/*
 * Reads SVG path data into a painter path, command by command, consuming the text from its front.
 * A letter sets the command, and numbers without one repeat it in the form that suits. The small
 * readers report trouble through a flag instead of stopping, and the main loop checks it after
 * each command and then returns the path as it was before that one. The last control point and
 * command are kept for the smooth curves, which mirror them.
 */
#include "toolkit/paint/svg_path.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include <QLineF>
#include <QTransform>

namespace torvyn::toolkit {
namespace {

// The members stand in the order in which the command lists its values, and are filled in that
// order. The rotation is in degrees.
struct Arc {
    QPointF radii;
    qreal rotation = 0;
    bool large = false;
    bool clockwise = false;
    QPointF end;
};

/// Finds the centre where the ellipse is a unit circle, and maps that circle's arc back.
void add_arc(QPainterPath& path, const Arc& arc) {
    const QPointF start = path.currentPosition();
    if (start == arc.end) return;
    if (arc.radii.x() == 0 || arc.radii.y() == 0) return path.lineTo(arc.end);

    QTransform ellipse;
    // Qt applies the last call first, so the unit circle is scaled and then turned. The radii are
    // not zero here, so the inverse exists.
    ellipse.rotate(arc.rotation).scale(std::abs(arc.radii.x()), std::abs(arc.radii.y()));
    const QLineF chord = ellipse.inverted().map(QLineF(start, arc.end));
    const qreal half = chord.length() / 2;
    // Radii too small to span the ends grow until they do: with radii of 10 and ends 30 apart, the
    // chord is 3 long and the radius becomes 1.5.
    const qreal radius = std::max(half, 1.0);
    // Measured in chord lengths, since it multiplies a normal as long as the chord. For radii of
    // 10 and ends 12 apart, the chord is 1.2 and the centre 0.8 from it, so this is 0.67.
    const qreal rise = std::sqrt(radius * radius - half * half) / chord.length();
    const QPointF centre = chord.center() + QPointF(chord.dy(), -chord.dx()) *
                                                (arc.large == arc.clockwise ? rise : -rise);

    const QLineF first_spoke(centre, chord.p1());
    // Counted anticlockwise from 0 to 360. The clockwise way is the remainder, negated: 90 becomes
    // -270.
    const qreal turn = first_spoke.angleTo(QLineF(centre, chord.p2()));
    QPainterPath circle(chord.p1());
    circle.arcTo(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius,
                 first_spoke.angle(), arc.clockwise ? turn - 360 : turn);

    // Qt's arcs end a little off their angles, so the curves are joined to the exact ends.
    const QPainterPath curves = ellipse.map(circle);
    // A curve takes three elements, its two controls and its end. Starting at 1 skips the opening
    // move, which would begin a new subpath.
    for (int index = 1; index + 2 < curves.elementCount(); ++index) {
        if (!curves.elementAt(index).isCurveTo()) continue;
        const bool is_last = index + 3 == curves.elementCount();
        path.cubicTo(curves.elementAt(index), curves.elementAt(index + 1),
                     is_last ? arc.end : QPointF(curves.elementAt(index + 2)));
    }
}

class PathReader {
public:
    explicit PathReader(std::string_view data) : rest_(data) {}

    QPainterPath read() && {
        for (char command = 0; skip_separators();) {
            if (std::isalpha(static_cast<unsigned char>(rest_.front()))) {
                command = rest_.front();
                rest_.remove_prefix(1);
            }
            // A command may draw before its failure is seen: in "M0 0 L10 10 L5" the last line
            // would go to 5, 0, so the path before it is returned.
            const QPainterPath before = path_;
            follow(command);
            if (failed_) return before;
            command = repeated(command);
        }
        return path_;
    }

private:
    /// The command that further numbers without a letter stand for.
    static char repeated(char command) {
        switch (command) {
            case 'M': return 'L';
            case 'm': return 'l';
            case 'Z':
            // Closing reads no numbers, so repeating it would never move on. With 0, the next step
            // fails instead.
            case 'z': return 0;
            default: return command;
        }
    }

    void follow(char command) {
        const QPointF here = path_.currentPosition();
        origin_ = std::islower(static_cast<unsigned char>(command)) ? here : QPointF();
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        const auto mirrored = [&](char curve, char smooth) {
            // The last control point reflected through the current one: from 8, 6 about 10, 10 it
            // gives 12, 14. After any other kind of command there is nothing to mirror.
            return last_kind_ == curve || last_kind_ == smooth ? 2 * here - last_control_ : here;
        };
        switch (kind) {
            case 'M': path_.moveTo(point()); break;
            case 'L': path_.lineTo(point()); break;
            case 'H': path_.lineTo(origin_.x() + number(), here.y()); break;
            case 'V': path_.lineTo(here.x(), origin_.y() + number()); break;
            case 'C': follow_cubic(point()); break;
            case 'S': follow_cubic(mirrored('C', 'S')); break;
            case 'Q': follow_quadratic(point()); break;
            case 'T': follow_quadratic(mirrored('Q', 'T')); break;
            // Braces evaluate their values from left to right, which the reading order relies on.
            // The radii are lengths, so they are read without the origin.
            case 'A': add_arc(path_, Arc{pair(), number(), flag(), flag(), point()}); break;
            case 'Z': path_.closeSubpath(); break;
            default: failed_ = true;
        }
        last_kind_ = kind;
    }

    void follow_cubic(QPointF first_control) {
        last_control_ = point();
        path_.cubicTo(first_control, last_control_, point());
    }

    void follow_quadratic(QPointF control) {
        // Kept even when it was itself mirrored, so that a chain of smooth curves carries on from
        // it.
        last_control_ = control;
        path_.quadTo(control, point());
    }

    bool skip_separators() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,+\t\r\n"), rest_.size()));
        return !rest_.empty();
    }

    qreal number() {
        skip_separators();
        qreal value = 0;
        // Stops at the first character that cannot belong to the number, so "10-5" gives 10 and
        // -5, and ".5.5" gives .5 twice. A leading plus is not accepted here, but has been skipped
        // as a separator.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        failed_ = failed_ || error != std::errc();
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    /// One digit, which needs no separator after it.
    bool flag() {
        if (!skip_separators()) return failed_ = true;
        const bool set = rest_.front() != '0';
        // Takes a single character, so "0110 10" reads as the flags 0 and 1 and the point 10, 10.
        rest_.remove_prefix(1);
        return set;
    }

    QPointF pair() { return QPointF{number(), number()}; }
    QPointF point() { return origin_ + pair(); }

    std::string_view rest_;
    QPainterPath path_;
    QPointF origin_;
    QPointF last_control_;
    char last_kind_ = 0;
    bool failed_ = false;
};

} // namespace

QPainterPath read_svg_path(std::string_view data) {
    return PathReader(data).read();
}

} // namespace torvyn::toolkit
