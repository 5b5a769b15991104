/*
 * Runs a Program on Qt's event loop. SystemDesktop owns the Runtime and is also the Desktop that
 * the runtime calls back for windows, pickers and wake-ups. A single-shot timer leads to
 * run_due_work, which runs timers, presents a frame if one is needed and schedules the next wake.
 * Work that must wait for the loop, such as the start and finished results, is posted to owner_.
 */
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QTimer>
#include <QUrl>

#include "toolkit/desktop/application.h"
#include "toolkit/desktop/frameless_window.h"
#include "toolkit/desktop/system_tray.h"

namespace torvyn::toolkit {
namespace {

QString to_qstring(const Path& path) {
    return QString::fromStdString(to_text(path));
}

/// The picker ignores a start folder that is not there yet.
QString nearest_existing(Path folder) {
    // Stops at the root at the latest, which has no relative path: "/home/games/new" becomes
    // "/home" if nothing below that exists.
    while (folder.has_relative_path() && !QFileInfo(to_qstring(folder)).isDir()) {
        folder = folder.parent_path();
    }
    return to_qstring(folder);
}

/// The real window system, whose event loop drives the runtime.
class SystemDesktop final : public Desktop {
public:
    SystemDesktop(Program& program, const FontSet& fonts) : runtime_(program, *this, fonts) {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { run_due_work(); });
        // Posted, so the program starts once the event loop runs and this object is complete.
        post([this] { runtime_.start(); });
    }

    ~SystemDesktop() override {
        runtime_.jobs().abandon();
        delete picker_;
        close_window();
        // The event loop has ended, so the retired window is deleted by hand here, while the
        // runtime it refers to still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Instant now() const override { return Clock::now(); }

    bool open_url(std::string_view url) override {
        return QDesktopServices::openUrl(QUrl(QString::fromUtf8(url)));
    }

    bool open_folder(const Path& folder) override {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(to_qstring(folder)));
    }

    std::shared_ptr<Tray> make_tray(const TrayOptions& options) override {
        return make_system_tray(options, owner_);
    }

    void pick_folder(const Path& start, std::function<void(std::optional<Path>)> done) override {
        // One picker at a time: a second request is answered at once as if it had been cancelled.
        if (picker_) return done(std::nullopt);
        picker_ = new QFileDialog(nullptr, {}, nearest_existing(start));
        picker_->setFileMode(QFileDialog::Directory);
        picker_->setOption(QFileDialog::ShowDirsOnly);
        // Creates the native window, without which windowHandle() would be null.
        picker_->winId();
        picker_->windowHandle()->setTransientParent(window_);
        QObject::connect(picker_, &QDialog::finished, &owner_, [this, done](int outcome) {
            const QStringList chosen = picker_->selectedFiles();
            // Cleared before done is called, so that done may open another picker. The dialog is
            // still emitting its signal, hence deleteLater.
            std::exchange(picker_, nullptr)->deleteLater();
            if (outcome != QDialog::Accepted || chosen.isEmpty()) return done(std::nullopt);
            done(to_path(QDir::toNativeSeparators(chosen.front()).toStdString()));
        });
        picker_->open();
    }

    void open_window(WindowId, const WindowOptions& options) override {
        // The pointer is overwritten, so an earlier window has to be closed first.
        window_ = new FramelessWindow(runtime_, options);
        raise_window();
    }

    void close_window() override {
        if (window_) std::exchange(window_, nullptr)->retire();
    }

    void set_title(const std::string& title) override {
        window_->setTitle(QString::fromStdString(title));
    }

    void raise_window() override {
        // Clears the minimised state alone, so a maximised window comes back maximised.
        window_->setWindowStates(window_->windowStates() & ~Qt::WindowMinimized);
        window_->setVisible(true);
        window_->raise();
        window_->requestActivate();
    }

    void drag_window() override { window_->startSystemMove(); }

    void minimize_window() override {
        window_->setWindowStates(window_->windowStates() | Qt::WindowMinimized);
    }

    void toggle_maximize() override {
        window_->setWindowStates(window_->windowStates() ^ Qt::WindowMaximized);
    }

    NativeHandle native_handle() override { return window_->winId(); }

    void wake_at(Instant time) override {
        // The earlier wake wins: with one set 50 ms ahead, a request for 80 ms is dropped and one
        // for 20 ms restarts the timer.
        if (timer_.isActive() && wake_time_ <= time) return;
        wake_time_ = time;
        const Duration wait = std::max(time - now(), Duration::zero());
        // Rounded up, 3.2 ms to 4, so that the timer does not fire before the work is due. A time
        // in the past gives no wait.
        timer_.start(std::chrono::ceil<std::chrono::milliseconds>(wait));
    }

    void announce_result() override {
        post([this] { runtime_.deliver_results(); });
    }

    void exit() override { QCoreApplication::exit(); }

private:
    template <typename Call>
    void post(Call call) {
        // A queued call runs on owner_'s thread, whichever thread posts it, and never inside the
        // caller.
        QMetaObject::invokeMethod(&owner_, std::move(call), Qt::QueuedConnection);
    }

    void run_due_work() {
        runtime_.run_timers();
        // Checked after the timers, which may have closed the window.
        if (window_ && runtime_.needs_frame()) window_->present();
        // Drops a wake set in the meantime, which wake_at would otherwise prefer to a later one
        // from schedule().
        timer_.stop();
        runtime_.schedule();
    }

    QObject owner_;
    QTimer timer_;
    Instant wake_time_;
    FramelessWindow* window_ = nullptr;
    QFileDialog* picker_ = nullptr;
    // Declared last, so it is built after the members its calls reach and destroyed before them.
    Runtime runtime_;
};

[[noreturn]] void end_process(int status) {
    // _Exit runs no exit handlers or static destructors and need not flush output, so that is done
    // first.
    std::fflush(nullptr);
    std::_Exit(status);
}

/// Left to itself, Qt aborts over an error that it cannot go on from.
void report_qt_message(QtMsgType type, const QMessageLogContext&, const QString& message) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    if (type == QtFatalMsg) end_process(EXIT_FAILURE);
}

} // namespace

void run(Program& program, const FontSet& fonts) {
    // Installed before the application exists, so that messages from its start are reported too.
    qInstallMessageHandler(report_qt_message);
    {
        // Ending these takes the tray icon away and hands the clipboard's text to the system.
        const auto application = make_application(Display::System);
        // Declared after the application and so destroyed before it, as its windows and timer need
        // Qt running.
        SystemDesktop desktop(program, fonts);
        QApplication::exec();
    }
    end_process(EXIT_SUCCESS);
}

} // namespace torvyn::toolkit
