#include "support/test_desktop.h"

#include <cmath>

#include <QApplication>
#include <gtest/gtest.h>

#include "toolkit/desktop/application.h"

namespace torvyn::test {
namespace {

using namespace toolkit;

/// Gives every test program that uses a harness its Qt application, without a display.
class OffscreenApplication final : public testing::Environment {
    void SetUp() override { application_ = make_application(Display::None); }
    void TearDown() override { application_.reset(); }

    std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] const auto* const OFFSCREEN_APPLICATION = testing::AddGlobalTestEnvironment(
    new OffscreenApplication);

} // namespace

TestDesktop::TestDesktop(Program& program, const HarnessOptions& options)
    : display_scale_(options.display_scale), has_tray_(options.has_tray),
      runtime(program, *this, options.fonts) {}

bool TestDesktop::open_url(std::string_view url) {
    if (record.opener_works) record.opened_urls.emplace_back(url);
    return record.opener_works;
}

bool TestDesktop::open_folder(const Path& folder) {
    if (record.opener_works) record.opened_folders.push_back(folder);
    return record.opener_works;
}

std::shared_ptr<Tray> TestDesktop::make_tray(const TrayOptions& options) {
    if (!has_tray_) return nullptr;
    record.tray = options;
    auto made = std::make_shared<Tray>();
    tray = made;
    return made;
}

void TestDesktop::pick_folder(const Path& start, std::function<void(std::optional<Path>)> done) {
    record.picker_starts.push_back(start);
    done(record.picker_choice);
}

void TestDesktop::open_window(WindowId window, const WindowOptions& options) {
    record.window = window;
    record.window_options = options;
    record.minimized = record.maximized = false;
    resize_window({std::max(options.min_size.width, options.size.width),
                   std::max(options.min_size.height, options.size.height)});
}

void TestDesktop::raise_window() {
    ++record.raises;
    record.minimized = false;
    runtime.set_window_shown(true);
}

void TestDesktop::minimize_window() {
    record.minimized = true;
    runtime.set_window_shown(false);
}

void TestDesktop::announce_result() {
    const std::lock_guard lock(mutex_);
    has_result_ = true;
    announced_.notify_one();
}

void TestDesktop::resize_window(Size size) {
    pixels = {0, 0, static_cast<int>(std::lround(size.width * display_scale_)),
              static_cast<int>(std::lround(size.height * display_scale_))};
    runtime.resize_window(pixels.width, pixels.height, display_scale_);
}

bool TestDesktop::wait_for_result(Duration patience) {
    std::unique_lock lock(mutex_);
    announced_.wait_for(lock, patience, [this] { return has_result_; });
    return std::exchange(has_result_, false);
}

} // namespace torvyn::test
