// launcher-tour SITE: the real launcher, which signs in to a local studio and walks through its
// pages by itself. It writes a line for each stage as that begins, "shown" after its first frame,
// and "frame MILLISECONDS" for each that it paints.

#include <cstdio>
#include <deque>

#include <fmt/format.h>

#include "assets/fonts.h"
#include "platform/process.h"
#include "state/handlers/window.h"
#include "state/launcher.h"
#include "state/queries.h"
#include "studio/demo_account.h"
#include "views/root.h"

namespace torvyn::bench {
namespace {

using namespace std::chrono_literals;

constexpr int ROUNDS_OF_PAGES = 4;
constexpr Duration TIME_TO_SETTLE = 1s;
constexpr Duration TIME_TO_MEASURE = 5s;

void say(std::string_view line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

class Tour final : public toolkit::Program {
public:
    explicit Tour(std::string_view site) : launcher_({}, torvyn::view, site) { plan(); }

    Task start() override { return launcher_.start(); }

    Task update(const Message& message) override {
        // The carousel runs wherever the pointer and the focus of the bare display happen to be.
        if (message.is<Message::CarouselHovered, Message::WindowFocusChanged>()) {
            return Task::none();
        }
        if (!frame_start_ || message.is<Message::Frame>()) frame_start_ = Clock::now();
        return Task::batch({
            launcher_.update(message),
            message.is<Message::Tick>() ? take_due_step() : Task::none(),
        });
    }

    toolkit::Element view() const override { return launcher_.view(); }
    toolkit::Subscription subscription() const override { return launcher_.subscription(); }
    toolkit::Appearance appearance() const override { return launcher_.appearance(); }

    void painted() override {
        if (!std::exchange(shown_, true)) say("shown");
        const Instant start = std::exchange(frame_start_, {}).value_or(Clock::now());
        say(fmt::format("frame {}", seconds_between(start, Clock::now()) * 1000));
    }

private:
    struct Step {
        std::function<Task()> act;
        Duration pause;
    };

    void plan() {
        add_message(Message::EmailChanged{std::string(studio::DEMO_EMAIL)}, 0s);
        add_message(Message::PasswordChanged{std::string(studio::DEMO_PASSWORD)}, 0s);
        add_message(Message::SignInSubmitted{}, 2s);

        add_stage("pages", 0s);
        for (int round = 0; round < ROUNDS_OF_PAGES; ++round) {
            for (const Page page : {Page::Library, Page::Game, Page::Downloads, Page::Settings}) {
                add_message(Message::PageSelected{page}, 500ms);
            }
            // Home goes on animating, which is no part of a page change.
            add_message(Message::PageSelected{Page::Home}, 300ms);
        }
        add_stage("settling", TIME_TO_SETTLE);
        // Long enough for one change of slide.
        add_stage("carousel", 8s);

        add_stage("settling", 0s);
        add_message(Message::PageSelected{Page::Library}, TIME_TO_SETTLE);
        add_stage("still", TIME_TO_MEASURE);

        add_stage("settling", 0s);
        steps_.push_back({[this] { return hide_to_tray(launcher_.state()); }, TIME_TO_SETTLE});
        add_stage("hidden", TIME_TO_MEASURE);
        add_stage("end", 1h);
    }

    void add_message(const toolkit::Envelope& message, Duration pause) {
        steps_.push_back({[this, message] { return launcher_.update(*message); }, pause});
    }

    void add_stage(std::string_view name, Duration pause) {
        const auto announce = [this, name] {
            if (!is_signed_in(launcher_.state())) stop_program("the tour is not signed in");
            say(name);
            return Task::none();
        };
        steps_.push_back({announce, pause});
    }

    Task take_due_step() {
        if (steps_.empty() || Clock::now() < next_step_) return Task::none();
        const Step step = steps_.front();
        steps_.pop_front();
        next_step_ = Clock::now() + step.pause;
        return step.act();
    }

    Launcher launcher_;
    std::deque<Step> steps_;
    Instant next_step_;
    std::optional<Instant> frame_start_;
    bool shown_ = false;
};

} // namespace
} // namespace torvyn::bench

int main() {
    using namespace torvyn;
    bench::Tour tour(get_command_line_arguments().at(1));
    toolkit::run(tour, get_embedded_fonts());
}
