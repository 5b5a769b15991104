/*
 * Drives a program's runtime on a simulated desktop and shows tests the resulting view. Input
 * methods reach the surface or the runtime directly, and the runtime passes the resulting messages
 * to the program while an observer records them. advance() alone moves the program's clock;
 * wait_until() and settle() wait in real time for jobs and deliver their results. controls()
 * rebuilds its list from the surface at each call, so a Control is a snapshot that goes stale when
 * the view changes.
 */
#include "support/harness.h"

#include <numeric>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "support/controls.h"
#include "support/test_desktop.h"
#include "toolkit/paint/qt_values.h"
#include "toolkit/paint/renderer.h"

namespace torvyn::test {
namespace {

using namespace std::chrono_literals;
using namespace toolkit;

// Real time, unlike the clock that advance() moves; it bounds how long a stuck job can hold up a
// test.
constexpr Duration PATIENCE = 60s;
constexpr Duration POLL_PERIOD = 5ms;

// Gives a plain view function the window and the update loop it needs to be shown. Messages change
// nothing here, but the observer in Parts still records them.
class BareView final : public Program {
public:
    BareView(std::function<Element()> view, const HarnessOptions& options)
        : view_(std::move(view)), size_(options.size), appearance_(options.appearance) {}

    Task start() override { return Task::open_window(next_window_id(), {.size = size_}, {}); }
    Task update(const Message&) override { return Task::none(); }
    Element view() const override { return view_(); }
    Subscription subscription() const override { return {}; }
    Appearance appearance() const override { return appearance_; }

private:
    std::function<Element()> view_;
    Size size_;
    Appearance appearance_;
};

int to_code(Key key, bool shift) {
    switch (key) {
        // Qt reports Shift+Tab as a key of its own, so the modifier alone would not be enough.
        case Key::Tab: return shift ? Qt::Key_Backtab : Qt::Key_Tab;
        case Key::Enter: return Qt::Key_Return;
        case Key::Escape: return Qt::Key_Escape;
        case Key::Left: return Qt::Key_Left;
        case Key::Right: return Qt::Key_Right;
        // Any key not listed above arrives as F1.
        default: return Qt::Key_F1;
    }
}

template <typename Accept>
std::optional<Control> find_topmost(const std::vector<Control>& controls, Accept accepts) {
    // Controls are listed in painting order, so the search runs from the back to meet the topmost
    // first.
    const auto found = std::find_if(controls.rbegin(), controls.rend(), accepts);
    return found == controls.rend() ? std::nullopt : std::optional(*found);
}

} // namespace

struct Harness::Parts {
    Parts(Program& started, const HarnessOptions& options)
        : program(started), desktop(started, options) {
        // The observer is set before start(), or messages sent during the start would be missing
        // from the record.
        runtime.observe_messages([this](const Envelope& message) { messages.push_back(message); });
        runtime.start();
    }

    // The delegated constructor runs first, with the program still held by the parameter. Moving
    // the pointer afterwards leaves the program where it is, so the reference stays valid.
    Parts(std::unique_ptr<Program> owned, const HarnessOptions& options) : Parts(*owned, options) {
        own_program = std::move(owned);
    }

    void press_key(int code, Qt::KeyboardModifiers modifiers, const QString& typed = {}) {
        QKeyEvent event(QEvent::KeyPress, code, modifiers, typed);
        runtime.press_key(event);
    }

    /// Canvases see the pointer and start their animations when they are drawn.
    void run_canvases() {
        // Recording a frame counts as drawing, so no pixels are needed.
        if (runtime.needs_frame()) runtime.record_frame();
    }

    // Members are destroyed from the bottom up. The program and the message list stand above the
    // desktop because its runtime uses both until it is gone.
    std::unique_ptr<Program> own_program;
    Program& program;
    std::vector<Envelope> messages;
    TestDesktop desktop;
    // Refers into `desktop`, so it has to be declared after it.
    Runtime& runtime = desktop.runtime;

    Renderer renderer;
    QImage pixels;
    PixelRect repainted;
};

Harness::Harness(Program& program, const HarnessOptions& options)
    : parts_(std::make_unique<Parts>(program, options)) {}

Harness::Harness(std::function<Element()> view, const HarnessOptions& options)
    : parts_(
          std::make_unique<Parts>(std::make_unique<BareView>(std::move(view), options), options)) {}

// Defined here, where Parts is complete, as the unique_ptr needs in order to delete it.
Harness::~Harness() = default;

void Harness::send(const Envelope& message) {
    parts_->runtime.send(message);
}

void Harness::perform(const Task& task) {
    parts_->runtime.perform(task);
}

std::vector<Envelope> Harness::take_messages() {
    return std::exchange(parts_->messages, {});
}

void Harness::advance(Duration time) {
    Instant& clock = parts_->desktop.time;
    const Instant end = clock + time;
    // The deadline is asked for again after each round, since running a timer may set a new one.
    // From 10 s, advance(1s) with a timer every 400 ms stops at 10.4 and 10.8 s and ends at 11 s.
    // A deadline exactly at the end still runs.
    for (auto due = parts_->runtime.next_deadline(); due && *due <= end;
         due = parts_->runtime.next_deadline()) {
        // An overdue deadline must not turn the clock back.
        clock = std::max(clock, *due);
        parts_->runtime.run_timers();
        parts_->run_canvases();
    }
    clock = end;
}

bool Harness::wait_until(const std::function<bool()>& condition) {
    // The condition is checked before any waiting, so one that already holds delivers nothing.
    for (const Instant deadline = Clock::now() + PATIENCE; !condition();) {
        if (Clock::now() > deadline) return false;
        if (parts_->desktop.wait_for_result(POLL_PERIOD)) {
            parts_->runtime.deliver_results();
        } else {
            // Lets a program that polls on its tick make progress. The subscription is read anew
            // because it can change with the state.
            send(parts_->program.subscription().on_tick);
        }
    }
    return true;
}

void Harness::settle() {
    // A delivered result may start another job, so the count is taken again each time. The
    // patience applies to one result, not to the whole wait.
    while (running_jobs() > 0) {
        if (!parts_->desktop.wait_for_result(PATIENCE)) FAIL() << "A job does not end.";
        parts_->runtime.deliver_results();
    }
}

std::size_t Harness::running_jobs() const {
    return parts_->runtime.jobs().count();
}

std::vector<Control> Harness::controls() {
    std::vector<Control> found;
    parts_->runtime.use_surface([&](const Surface& surface) {
        for (const Node* node : surface.nodes()) {
            if (auto control = to_control(*node)) found.push_back(std::move(*control));
        }
    });
    return found;
}

std::vector<std::string> Harness::texts() {
    std::vector<std::string> found;
    for (Control& control : controls()) {
        if (control.kind == Role::Text) found.push_back(std::move(control.label));
    }
    return found;
}

std::optional<Control> Harness::find(std::string_view label) {
    return find_topmost(controls(), [&](const Control& control) { return control.label == label; });
}

std::optional<Control> Harness::find_sending(const std::function<bool(const Message&)>& accepts) {
    return find_topmost(controls(), [&](const Control& control) {
        const bool is_pressable = control.kind == Role::Button || control.kind == Role::MouseArea;
        // A disabled control has no message and is passed over, so one beneath it can be found.
        return is_pressable && control.message && accepts(*control.message);
    });
}

void Harness::press(std::string_view label) {
    SCOPED_TRACE(std::string(label));
    press(find(label));
}

void Harness::press(const std::optional<Control>& control) {
    // FAIL returns from this function only; the test that called it goes on.
    if (!control) FAIL() << "The view has no such control.";
    std::optional<std::size_t> index;
    parts_->runtime.use_surface([&](Surface& surface) {
        for (std::size_t candidate = 0; candidate < surface.nodes().size(); ++candidate) {
            const Node& node = *surface.nodes()[candidate];
            // The node is looked up again by its bounds, since a Control keeps no link to the
            // tree. When several describable nodes share them, the last and so topmost one is
            // taken.
            if (node.bounds == control->bounds && node.widget().describe(node)) index = candidate;
        }
        if (index) surface.reveal(*surface.nodes()[*index]);
    });
    if (!index) FAIL() << "The control has moved since it was found.";

    Point middle;
    parts_->runtime.use_surface([&](const Surface& surface) {
        // Read only after reveal(), because scrolling moves the control; the bounds in `control`
        // may be out of date by now. The index carries over from the first visit.
        middle = surface.nodes().at(*index)->bounds.center();
    });
    click(middle);
}

void Harness::click(Point point) {
    // The press carries no position of its own, so the pointer has to be there first.
    move_pointer(point);
    press_pointer();
    release_pointer();
}

void Harness::move_pointer(Point point) {
    parts_->runtime.use_surface([&](Surface& surface) { surface.move_pointer(point); });
    parts_->run_canvases();
}

void Harness::leave_window() {
    parts_->runtime.use_surface([](Surface& surface) { surface.move_pointer(std::nullopt); });
    parts_->run_canvases();
}

void Harness::press_pointer(int count) {
    parts_->runtime.use_surface([&](Surface& surface) { surface.press_pointer({.count = count}); });
}

void Harness::release_pointer() {
    parts_->runtime.use_surface([](Surface& surface) { surface.release_pointer(); });
}

void Harness::scroll(float distance) {
    parts_->runtime.use_surface([&](Surface& surface) { surface.scroll(distance); });
}

Cursor Harness::cursor() {
    Cursor shape = Cursor::Arrow;
    parts_->runtime.use_surface([&](const Surface& surface) { shape = surface.cursor(); });
    return shape;
}

void Harness::type(std::string_view text) {
    // Goes by whole Unicode characters, so one that takes two UTF-16 units, such as an emoji,
    // arrives as a single key press and is not split.
    for (const char32_t character : QString::fromUtf8(text).toStdU32String()) {
        parts_->press_key(Qt::Key_unknown, {}, QString::fromUcs4(&character, 1));
    }
}

void Harness::press_key(Key key, bool shift) {
    parts_->press_key(to_code(key, shift), shift ? Qt::ShiftModifier : Qt::NoModifier);
}

void Harness::press_keys(std::string_view combination) {
    // Only the first combination counts; in "Ctrl+K, Ctrl+C" the second would be ignored.
    const QKeyCombination keys = QKeySequence::fromString(QString::fromUtf8(combination))[0];
    parts_->press_key(keys.key(), keys.keyboardModifiers());
}

std::string Harness::clipboard() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void Harness::set_clipboard(std::string_view text) {
    // Goes through the runtime as a task of the program would, while clipboard() reads from Qt
    // directly.
    perform(Task::write_clipboard(std::string(text)));
}

void Harness::resize(Size size) {
    parts_->desktop.resize_window(size);
}

void Harness::set_window_focus(bool focused) {
    parts_->runtime.set_window_focused(focused);
}

void Harness::request_close() {
    parts_->runtime.request_close();
}

void Harness::choose_tray_item(std::string_view label) {
    // The harness only observes the tray, so the lock fails when no one holds the icon any more.
    const std::shared_ptr<Tray> tray = parts_->desktop.tray.lock();
    if (!tray) FAIL() << "The program has no tray icon.";
    for (const TrayItem& item : desktop().tray.value_or(TrayOptions{}).menu) {
        // Only queues the event; the program acts on it when it next looks, at a tick. The return
        // also keeps the loop from reaching the FAIL below.
        if (item.label == label) return tray->add_menu_event(item.id);
    }
    FAIL() << "The tray's menu has no item " << label;
}

void Harness::click_tray(TrayIconEvent event) {
    const std::shared_ptr<Tray> tray = parts_->desktop.tray.lock();
    if (!tray) FAIL() << "The program has no tray icon.";
    tray->add_icon_event(event);
}

DesktopRecord& Harness::desktop() {
    return parts_->desktop.record;
}

Image Harness::render() {
    // Without a window `repainted` keeps the value of the last real render.
    if (!desktop().window) return {};
    const QSize size = to_qrect(parts_->desktop.pixels).size();
    // The image is kept between calls because paint() touches only the damaged parts; a new one is
    // made only when the window's size in pixels changes.
    if (parts_->pixels.size() != size) parts_->pixels = QImage(size, QImage::Format_RGB32);
    const Damage damage = parts_->renderer.show(parts_->runtime.record_frame(), size);
    parts_->renderer.paint(parts_->pixels, damage);
    // Joins the damaged rectangles into one that encloses them. With no damage it stays the empty
    // rectangle.
    parts_->repainted = std::accumulate(damage.begin(), damage.end(), PixelRect{}, enclosure);
    return to_image(parts_->pixels);
}

PixelRect Harness::repainted() const {
    return parts_->repainted;
}

} // namespace torvyn::test
