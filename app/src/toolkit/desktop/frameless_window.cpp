/*
 * Connects a borderless Qt window to a Runtime. event() translates input and passes it to the
 * runtime or its surface, and present() takes a recorded frame back, paints the damaged part into
 * the backing store and flushes it. Three units meet here: the window's own, device pixels (times
 * devicePixelRatio) and the program's (divided by program_scale). With no system frame, edge
 * presses are detected here and handed to the system as a resize. Once retired_ is set, events go
 * to QWindow alone and present() does nothing.
 */
#include "toolkit/desktop/frameless_window.h"

#include <QGuiApplication>
#include <QIcon>
#include <QInputMethod>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleHints>

#include "toolkit/paint/qt_values.h"

namespace torvyn::toolkit {
namespace {

/// How far in from an edge a press resizes the window, and how far along it counts as the corner.
constexpr qreal EDGE_REACH = 4;
constexpr qreal CORNER_REACH = 14;
// Qt gives wheel angles in eighths of a degree, and a usual notch is 15 degrees.
constexpr float WHEEL_NOTCH_ANGLE = 120;
constexpr float WHEEL_NOTCH_DISTANCE = 80;

// The least size wins over the screen: on an area 1280 wide, a wanted 1600 becomes 1280, but with
// a minimum of 1400 it becomes 1400.
QRect centre_on(const QScreen& screen, const WindowOptions& options) {
    const QRect area = screen.availableGeometry();
    const auto bounded = [](float wanted, float least, int most) {
        return qRound(std::max(least, std::min(static_cast<float>(most), wanted)));
    };
    QRect geometry(0, 0, bounded(options.size.width, options.min_size.width, area.width()),
                   bounded(options.size.height, options.min_size.height, area.height()));
    geometry.moveCenter(area.center());
    // On a screen that is too small, the title bar at least stays in reach.
    geometry.moveTop(std::max(geometry.top(), area.top()));
    return geometry;
}

Qt::Edges edges_within(qreal reach, QPointF position, QSize size) {
    return Qt::Edges()
        .setFlag(Qt::LeftEdge, position.x() < reach)
        .setFlag(Qt::TopEdge, position.y() < reach)
        .setFlag(Qt::RightEdge, position.x() >= size.width() - reach)
        .setFlag(Qt::BottomEdge, position.y() >= size.height() - reach);
}

// Needs at least one edge, since none would give the vertical cursor. In a corner, left and top
// agree at top left (both set) and bottom right (neither set), where the diagonal falls from left
// to right.
Qt::CursorShape resize_cursor(Qt::Edges edges) {
    const bool horizontal = edges.testAnyFlags(Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges.testAnyFlags(Qt::TopEdge | Qt::BottomEdge);
    if (!horizontal || !vertical) return horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
    const bool falling = edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge);
    return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
}

Qt::CursorShape to_shape(Cursor cursor) {
    switch (cursor) {
        case Cursor::Hand: return Qt::PointingHandCursor;
        case Cursor::Text: return Qt::IBeamCursor;
        default: return Qt::ArrowCursor;
    }
}

/// The damage in the window's own units, which may be fractions of device pixels.
QRegion to_region(const Damage& damage, qreal ratio) {
    QRegion region;
    for (const PixelRect area : damage) {
        const QRectF exact(area.x / ratio, area.y / ratio, area.width / ratio, area.height / ratio);
        // At a ratio of 1.5, pixels 10 to 20 are units 6.67 to 13.33. They are rounded outwards to
        // 6 and 14, then widened to 5 and 15. present() cuts off what reaches past the window.
        region += exact.toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    return region;
}

} // namespace

FramelessWindow::FramelessWindow(Runtime& runtime, const WindowOptions& options)
    : runtime_(runtime) {
    // Without the button hints, Windows would not minimise the window from the taskbar.
    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
             Qt::WindowMinMaxButtonsHint);
    setMinimumSize(QSizeF(options.min_size.width, options.min_size.height).toSize());
    setGeometry(centre_on(*screen(), options));
    if (options.icon.id() != 0) setIcon(QPixmap::fromImage(to_qimage(options.icon)));
    // The window counts as hidden until its first expose event says otherwise. The size is passed
    // on now, so the runtime knows it before it records a frame.
    runtime_.set_window_shown(false);
    follow_size();
}

// The steps depend on each other: size first, then cursor and focus, then the frame. Without
// damage the backing store is left alone and painted() is not called.
void FramelessWindow::present() {
    if (retired_ || !isExposed()) return;
    // The pixel ratio can change without a resize event, as when the window moves to another
    // screen.
    follow_size();
    runtime_.use_surface([this](const Surface& surface) { follow_surface(surface); });
    DisplayList frame = runtime_.record_frame();
    // The window may have been retired while the frame was recorded. deleteLater keeps the object
    // alive for this check.
    if (retired_) return;
    const Damage damage = renderer_.show(std::move(frame), pixels_);
    if (damage.empty()) return;

    store_.resize(size());
    const QRegion region = to_region(damage, devicePixelRatio()) & QRect({}, size());
    store_.beginPaint(region);
    // A second view of the same pixels, which Qt does not scale.
    auto& stored = static_cast<QImage&>(*store_.paintDevice());
    // This image borrows the store's memory and has no pixel ratio of its own, so damage in device
    // pixels applies as it is. It must not be used after endPaint().
    QImage target(
        stored.bits(), stored.width(), stored.height(), stored.bytesPerLine(), stored.format());
    renderer_.paint(target, damage);
    store_.endPaint();
    store_.flush(region);
    runtime_.program().painted();
}

void FramelessWindow::retire() {
    // Set before hide(), which can deliver events at once.
    retired_ = true;
    hide();
    deleteLater();
}

bool FramelessWindow::event(QEvent* event) {
    if (retired_) return QWindow::event(event);
    switch (event->type()) {
        case QEvent::Expose: show_exposed(); break;
        case QEvent::Resize: follow_size(); break;
        case QEvent::FocusIn: runtime_.set_window_focused(true); break;
        case QEvent::FocusOut: runtime_.set_window_focused(false); break;
        case QEvent::Close:
            // The close is refused and passed on as a request, so the window stays until the
            // desktop retires it.
            event->ignore();
            runtime_.request_close();
            break;
        // An enter event carries a position as well, so hovering starts before the first move.
        case QEvent::Enter:
        case QEvent::MouseMove:
            move_pointer(static_cast<QSinglePointEvent*>(event)->position());
            break;
        case QEvent::Leave:
            runtime_.use_surface([](Surface& surface) { surface.move_pointer(std::nullopt); });
            break;
        case QEvent::MouseButtonPress: press_pointer(*static_cast<QMouseEvent*>(event)); break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                runtime_.use_surface([](Surface& surface) { surface.release_pointer(); });
            }
            break;
        case QEvent::Wheel: turn_wheel(*static_cast<QWheelEvent*>(event)); break;
        case QEvent::KeyPress:
            runtime_.press_key(*static_cast<QKeyEvent*>(event));
            // Unless a key is left to it, the system does not act on Alt+F4.
            event->ignore();
            break;
        case QEvent::InputMethod:
            runtime_.use_surface([&](Surface& surface) { surface.edit(*event); });
            break;
        case QEvent::InputMethodQuery:
            answer_query(*static_cast<QInputMethodQueryEvent*>(event));
            break;
        default: return QWindow::event(event);
    }
    return true;
}

void FramelessWindow::follow_size() {
    // A window of 1000 × 700 at a ratio of 1.5 has 1500 × 1050 pixels.
    pixels_ = size() * devicePixelRatio();
    runtime_.resize_window(
        pixels_.width(), pixels_.height(), static_cast<float>(devicePixelRatio()));
}

void FramelessWindow::show_exposed() {
    runtime_.set_window_shown(isExposed());
    present();
    // present() flushes just the damage, which may be none, while a newly exposed window can need
    // its whole content again.
    if (!retired_ && isExposed()) store_.flush(QRect({}, size()));
}

void FramelessWindow::move_pointer(QPointF position) {
    const bool is_held = QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
    // While the button is held, the edges stay as the press found them, so a drag that began
    // inside goes on over the border.
    if (!is_held) hovered_edges_ = edges_at(position);

    std::optional<Point> point;
    // Edges are tested in window units, so this comes after them. At a scale of 1.25, x = 250
    // becomes 200. Over an edge the surface is told that there is no pointer.
    position /= runtime_.program_scale();
    if (!hovered_edges_) {
        point = {static_cast<float>(position.x()), static_cast<float>(position.y())};
    }
    runtime_.use_surface([&](Surface& surface) { surface.move_pointer(point); });
}

void FramelessWindow::press_pointer(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton) return;
    // The button already counts as held, so move_pointer would not look for the edges again.
    hovered_edges_ = edges_at(event.position());
    if (hovered_edges_) {
        startSystemResize(hovered_edges_);
        return;
    }
    // Text still being composed is committed before the press can move the focus or the caret.
    QGuiApplication::inputMethod()->commit();
    const Press press{count_click(event), event.modifiers().testFlag(Qt::ShiftModifier)};
    // The earlier press is dropped before the pointer moves, so the move does not count towards
    // it, and the new press comes once the pointer is in place.
    runtime_.use_surface([](Surface& surface) { surface.forget_press(); });
    move_pointer(event.position());
    runtime_.use_surface([&](Surface& surface) { surface.press_pointer(press); });
}

void FramelessWindow::turn_wheel(const QWheelEvent& event) {
    const float notches = static_cast<float>(event.angleDelta().y()) / WHEEL_NOTCH_ANGLE;
    // scroll() takes no position, so the pointer is moved first. Turning the wheel up one notch
    // scrolls by -80, and a touchpad's angle of 30 by -20.
    move_pointer(event.position());
    runtime_.use_surface([&](Surface& surface) {
        surface.scroll(-notches * WHEEL_NOTCH_DISTANCE);
    });
}

void FramelessWindow::answer_query(QInputMethodQueryEvent& query) {
    bool answered = false;
    if (focus_) runtime_.use_surface([&](Surface& surface) { answered = surface.edit(query); });
    if (!answered) query.setValue(Qt::ImEnabled, false);

    // The surface answers in program units and the system expects window units, the reverse of
    // move_pointer: at 1.25, a caret at x = 200 is reported at 250.
    const QRectF caret = query.value(Qt::ImCursorRectangle).toRectF();
    const qreal scale = runtime_.program_scale();
    query.setValue(Qt::ImCursorRectangle, QRectF(caret.topLeft() * scale, caret.size() * scale));
}

// Call it once for each press, as it stores the press for the next comparison. With an interval of
// 500 ms, presses in one place at 1000, 1300, 1600 and 1900 count 1, 2, 3 and 1 again.
int FramelessWindow::count_click(const QMouseEvent& event) {
    const QStyleHints& hints = *QGuiApplication::styleHints();
    const bool repeats =
        std::cmp_less(event.timestamp() - last_click_time_, hints.mouseDoubleClickInterval()) &&
        (event.position() - last_click_position_).manhattanLength() <=
            hints.mouseDoubleClickDistance();
    last_click_time_ = event.timestamp();
    last_click_position_ = event.position();
    return clicks_ = repeats ? clicks_ % 3 + 1 : 1;
}

// The narrow reach decides whether the window resizes, the wide one which way. In an 800 × 600
// window, (2, 10) is on the left edge and gives left and top, while (10, 10) gives none. A
// maximised or full-screen window has no edges.
Qt::Edges FramelessWindow::edges_at(QPointF position) const {
    if (windowStates() != Qt::WindowNoState || !edges_within(EDGE_REACH, position, size())) {
        return {};
    }
    return edges_within(CORNER_REACH, position, size());
}

void FramelessWindow::follow_surface(const Surface& surface) {
    const Qt::CursorShape shape =
        hovered_edges_ ? resize_cursor(hovered_edges_) : to_shape(surface.cursor());
    if (cursor().shape() != shape) setCursor(shape);

    const std::optional<Identity> focus = surface.focused();
    // focus_ is replaced before the input method is told, because the queries that follow are
    // answered from it.
    if (std::exchange(focus_, focus) != focus) {
        QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
    }
}

} // namespace torvyn::toolkit
