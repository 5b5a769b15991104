/*
 * Drives a program from the calls of the desktop. Messages pass through one queue in `send`: the
 * program updates, its subscription and appearance are read again, and the task it returned is
 * performed, which may queue more. View and layout are refreshed when input or a frame needs them,
 * and two stale flags on the window record what is out of date. `schedule` turns what is due next
 * into a wake-up from the desktop. Once `exited_` is set, queued messages are dropped and no
 * deadline is offered.
 */
#include "toolkit/runtime/runtime.h"

#include <QKeyEvent>

namespace torvyn::toolkit {
namespace {

constexpr Duration FRAME_PERIOD = std::chrono::microseconds(16'667);
/// A layout may send messages, which call for another. A view that never settles is cut short.
constexpr int MAX_LAYOUT_ROUNDS = 4;

Key to_key(int code) {
    switch (code) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return Key::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return Key::Enter;
        case Qt::Key_Escape: return Key::Escape;
        case Qt::Key_Left: return Key::Left;
        case Qt::Key_Right: return Key::Right;
        default: return Key::Other;
    }
}

/// True when a period has passed since `last`, which then moves on. The beat stays even, and
/// whatever was missed is dropped.
bool take_beat(Instant& last, Duration period, Instant now) {
    if (now < last + period) return false;
    // With last = 0 and a period of 100, a call at 130 sets 100, so the next beat is due at 200. A
    // call at 250 takes a single beat and sets 250.
    last = now < last + 2 * period ? last + period : now;
    return true;
}

} // namespace

Runtime::Runtime(Program& program, Desktop& desktop, FontSet fonts)
    : program_(program), desktop_(desktop), typesetter_(std::move(fonts)),
      last_tick_(desktop.now()), jobs_([&desktop] { desktop.announce_result(); }) {}

void Runtime::start() {
    const Task first = program_.start();
    // Comes before the task, whose steps may open a window that takes its title from the
    // appearance.
    follow_program();
    perform(first);
    schedule();
}

void Runtime::send(Envelope message) {
    if (message) queue_.push_back(std::move(message));
    // A call made from within the loop below only queues its message, which is handled after the
    // current one. The front is popped last because the program is still reading it.
    if (std::exchange(updating_, true)) return;
    for (; !queue_.empty(); queue_.pop_front()) {
        if (exited_) continue;
        if (observer_) observer_(queue_.front());
        const Task task = program_.update(*queue_.front());
        follow_program();
        perform(task);
    }
    updating_ = false;
    schedule();
}

void Runtime::perform(const Task& task) {
    for (const Task::Step& step : task.steps_) {
        // Checked before each step, since a step may exit the program.
        if (!exited_) step(*this);
    }
}

void Runtime::deliver_results() {
    send_all(jobs_.take_results());
}

std::optional<Instant> Runtime::next_deadline() const {
    if (exited_) return std::nullopt;
    std::optional<Instant> deadline;
    const auto consider = [&](Instant time) { deadline = std::min(deadline.value_or(time), time); };
    if (subscription_.on_tick && subscription_.tick_period > Duration::zero()) {
        consider(last_tick_ + subscription_.tick_period);
    }
    if (is_animating()) consider(last_frame_ + FRAME_PERIOD);
    if (window_ && window_->shown && window_->next_change) {
        // A change that falls due less than a frame after the last beat waits until that frame is
        // over.
        consider(std::max(*window_->next_change, last_frame_ + FRAME_PERIOD));
    }
    return deadline;
}

void Runtime::run_timers() {
    const Instant time = desktop_.now();
    const Duration tick_period = subscription_.tick_period;
    if (tick_period > Duration::zero() && take_beat(last_tick_, tick_period, time)) {
        send(subscription_.on_tick);
    }

    // Looked up after the tick was sent, as its message may have closed or replaced the window.
    // Both conditions below imply a window, so `window_` can be used inside.
    const bool changes = window_ && window_->next_change && *window_->next_change <= time;
    if ((changes || is_animating()) && take_beat(last_frame_, FRAME_PERIOD, time)) {
        window_->next_change.reset();
        window_->frame_is_stale = true;
        if (subscription_.on_frame) send(subscription_.on_frame(time));
    }
}

// During an animation, whatever else has changed waits for the next frame.
void Runtime::schedule() {
    if (needs_frame() && !is_animating()) return desktop_.wake_at(desktop_.now());
    if (const auto deadline = next_deadline()) desktop_.wake_at(*deadline);
}

void Runtime::open_window(WindowId id, const WindowOptions& options) {
    close_window();
    // Must be in place before the desktop is called, because `resize_window` drops a size that
    // arrives without a window.
    window_ = std::make_shared<Window>(Window{.id = id, .surface = Surface(typesetter_)});
    desktop_.open_window(id, options);
    desktop_.set_title(appearance_.title);
}

void Runtime::close_window() {
    if (!window_) return;
    // Let go first, so that a second close made meanwhile finds nothing and `on_closed` is
    // reported once.
    const WindowId id = std::exchange(window_, nullptr)->id;
    desktop_.close_window();
    if (subscription_.on_closed) send(subscription_.on_closed(id));
}

void Runtime::exit() {
    // Set before `finish`, so that nothing sent from there reaches the program.
    exited_ = true;
    program_.finish();
    desktop_.exit();
}

void Runtime::resize_window(int pixel_width, int pixel_height, float display_scale) {
    const PixelRect pixels{0, 0, pixel_width, pixel_height};
    if (!window_ || (window_->pixels == pixels && window_->display_scale == display_scale)) return;
    window_->pixels = pixels;
    window_->display_scale = display_scale;
    // Marking the view stale is what makes `refresh_surface` lay out again at the new size.
    window_->view_is_stale = window_->frame_is_stale = true;
    schedule();
}

void Runtime::set_window_shown(bool shown) {
    if (window_) window_->shown = shown;
    schedule();
}

void Runtime::set_window_focused(bool focused) {
    use_surface([&](Surface& surface) { surface.set_window_focused(focused); });
    report(FocusChanged{focused});
}

// The window stays open: the program decides in its update whether to close it.
void Runtime::request_close() {
    if (window_ && subscription_.on_close_requested) {
        send(subscription_.on_close_requested(window_->id));
    }
}

void Runtime::press_key(QKeyEvent& event) {
    KeyPressed pressed{
        .key = to_key(event.key()), .shift = event.modifiers().testFlag(Qt::ShiftModifier)};
    use_surface([&](Surface& surface) {
        if (pressed.key == Key::Escape) {
            // Read before the focus is cleared, since Escape counts as used only if something had
            // it.
            pressed.captured = surface.focused().has_value();
            surface.clear_focus();
        } else if (pressed.key != Key::Tab) {
            pressed.captured = surface.edit(event);
        }
    });
    report(pressed);
}

void Runtime::use_surface(const std::function<void(Surface&)>& use) {
    refresh_surface();
    // Holds the window until this call ends, even if a message closes it.
    const std::shared_ptr<Window> window = window_;
    if (!window) return;
    window->frame_is_stale = true;
    use(window->surface);
    send_all(window->surface.take_messages());
    schedule();
}

bool Runtime::needs_frame() const {
    return window_ && window_->shown && window_->frame_is_stale && !exited_;
}

DisplayList Runtime::record_frame() {
    refresh_surface();
    // The refresh may have sent a message that closed the window.
    if (!window_) return {};
    Surface::Frame frame = window_->surface.record(
        window_->pixels, window_->display_scale * appearance_.scale, appearance_.theme);
    window_->frame_is_stale = false;
    window_->next_change = frame.next_change;
    return std::move(frame.items);
}

void Runtime::follow_program() {
    subscription_ = program_.subscription();
    const Appearance before = std::exchange(appearance_, program_.appearance());
    if (!window_) return;
    window_->view_is_stale = window_->frame_is_stale = true;
    if (appearance_.title != before.title) desktop_.set_title(appearance_.title);
}

// The view is built only when it is needed, so a burst of messages costs one.
void Runtime::refresh_surface() {
    // Messages sent below can make the view stale again or close the window, hence the checks in
    // each round. `window` is not used after they are sent.
    for (int round = 0; round < MAX_LAYOUT_ROUNDS && window_; ++round) {
        Window& window = *window_;
        if (!window.view_is_stale && !window.surface.needs_layout()) return;
        if (std::exchange(window.view_is_stale, false)) window.view = program_.view();

        // At a display scale of 1.5 and a program scale of 2, a width of 1200 pixels is laid out
        // as 400.
        const float scale = window.display_scale * appearance_.scale;
        window.surface.lay_out(window.view, {static_cast<float>(window.pixels.width) / scale,
                                             static_cast<float>(window.pixels.height) / scale});
        send_all(window.surface.take_messages());
    }
}

void Runtime::send_all(std::vector<Envelope> messages) {
    for (Envelope& message : messages) {
        send(std::move(message));
    }
}

void Runtime::report(const WindowEvent& event) {
    if (subscription_.on_event) send(subscription_.on_event(event));
}

// While this holds, `run_timers` marks a frame stale at each beat, even if nothing in the view has
// changed.
bool Runtime::is_animating() const {
    return window_ && window_->shown && subscription_.on_frame;
}

} // namespace torvyn::toolkit
