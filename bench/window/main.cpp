// The launcher in a real window on a display of its own, beside a bare Qt window.

#include <map>

#include <fmt/format.h>

#include "harness/measure.h"
#include "harness/report.h"
#include "platform/executable.h"
#include "studio/publisher.h"
#include "studio/server.h"
#include "support/sandbox.h"
#include "support/temporary_folder.h"
#include "support/test_files.h"
#include "watched_program.h"

namespace torvyn::bench {
namespace {

// Being odd, it has a true middle: percentile takes index 3 of the 7 sorted figures.
constexpr int STARTS = 7;

struct Start {
    double milliseconds = 0;
    double peak_mib = 0;
};

/// What happened between the beginning of one stage of the tour and that of the next.
struct Stage {
    std::vector<double> frame_milliseconds;
    double cpu_percent = 0;
    double peak_mib = 0;
};

using Stages = std::map<std::string, Stage>;

/// A display, and a studio with a game to show.
class Stand {
public:
    // The display, the folder and the server object exist by now, as members are built before this
    // body. The release is published before the server starts.
    Stand() {
        test::write_file(folder_ / "release/game.exe", "a game");
        publish_release(server_.store(), folder_ / "release", {}).value();
        if (!server_.start()) stop_program("the studio does not start");
    }

    /// The median of several starts, up to the first frame.
    Start measure_start(std::string_view program) const {
        std::vector<double> times;
        std::vector<double> peaks;
        for (int round = 0; round < STARTS; ++round) {
            // Declared before the program, so that it goes only after the program has been ended
            // and waited for.
            const test::Sandbox profile;
            const Instant begun = Clock::now();
            WatchedProgram started = start(program, 1);
            started.read_line();
            times.push_back(seconds_between(begun, Clock::now()) * 1000);
            // The program must still be running here, since its peak is read from /proc.
            peaks.push_back(read_usage(started.id()).peak_mib);
        }
        return {percentile(times, 0.5), percentile(peaks, 0.5)};
    }

    /// Follows the tour up to the beginning of the stage `last`.
    Stages follow_tour(int display_scale, std::string_view last) const {
        const test::Sandbox profile;
        WatchedProgram tour = start("launcher-tour", display_scale);
        Stages stages;
        // The first line, "shown", counts as a stage too and lasts until "pages". The inner loop
        // leaves the next stage's name in `name`, which either starts another round or ends the
        // loop.
        for (std::string name = tour.read_line(); name != last;) {
            // A name that comes again, as "settling" does, goes on collecting frames in the same
            // entry, but its processor share and peak are those of the last time.
            Stage& stage = stages[name];
            const Usage before = read_usage(tour.id());
            const double seconds = measure_seconds([&] {
                for (name = tour.read_line(); name.starts_with("frame "); name = tour.read_line()) {
                    // The text passed on starts with the space, which stod skips: "frame 3.5"
                    // gives 3.5.
                    stage.frame_milliseconds.push_back(std::stod(name.substr(name.find(' '))));
                }
            });
            const Usage after = read_usage(tour.id());
            // A share of one core: 0.25 s of processor time in 5 s is 5 %. Several busy threads
            // can exceed 100 %.
            stage.cpu_percent = (after.cpu_seconds - before.cpu_seconds) / seconds * 100;
            // This peak counts from the start of the process, so it never falls from one stage to
            // the next.
            stage.peak_mib = after.peak_mib;
        }
        return stages;
    }

private:
    WatchedProgram start(std::string_view program, int display_scale) const {
        return {{"DISPLAY=:" + display_number_, "QT_QPA_PLATFORM=xcb",
                 "QT_LOGGING_RULES=default.warning=false",
                 fmt::format("QT_SCALE_FACTOR={}", display_scale)},
                {to_text(get_current_exe_or_empty().parent_path() / program), server_.url()}};
    }

    // With "-displayfd 1" Xvfb picks a free display and writes its number to standard output,
    // where the next member reads it. The order of these members matters: the number needs the
    // display, and the server needs the folder. They go in reverse, so the display outlasts the
    // rest.
    WatchedProgram display_{
        {}, {"Xvfb", "-displayfd", "1", "-screen", "0", "2880x1800x24", "-dpi", "96", "-noreset"}};
    std::string display_number_ = display_.read_line();
    test::TemporaryFolder folder_;
    studio::Server server_{studio::Store{folder_ / "store"}};
};

void compare(Report& report, std::string_view what, double ours, double bare,
             std::string_view unit) {
    Report::note(what, ours, unit);
    Report::note(fmt::format("{}, a bare window", what), bare, unit);
    report.at_most(fmt::format("{}, against a bare window", what), ours / bare, 3, "times");
}

// The stage must hold at least one frame, as percentile needs some. With 10 frames the 95 % figure
// is index 9, the slowest.
void judge_page_changes(Report& report, std::string_view what, const Stage& stage, double target) {
    Report::note(fmt::format("{}, median", what), percentile(stage.frame_milliseconds, 0.5), "ms");
    report.at_most(
        fmt::format("{}, 95 %", what), percentile(stage.frame_milliseconds, 0.95), target, "ms");
}

double count_frames(const Stage& stage) {
    return static_cast<double>(stage.frame_milliseconds.size());
}

void judge_rest(Report& report, std::string_view what, const Stage& stage) {
    // A single frame is enough to miss this target.
    report.at_most(fmt::format("{}, painted", what), count_frames(stage), 0, "frames");
    report.at_most(what, stage.cpu_percent, 1, "% core");
}

int run() {
    const Stand stand;
    Report report;
    const Start bare = stand.measure_start("bare-window");
    compare(report, "start to first frame", stand.measure_start("launcher-tour").milliseconds,
            bare.milliseconds, "ms");

    const Stages stages = stand.follow_tour(1, "end");
    // "still" comes after the tour of the pages, so its peak includes what they needed.
    compare(report, "memory after every page", stages.at("still").peak_mib, bare.peak_mib, "MiB");
    judge_page_changes(report, "frame of a page change", stages.at("pages"), 8);
    // This second tour ends at the first "settling", right after the page changes, and skips the
    // later stages.
    judge_page_changes(
        report, "the same at display scale 2", stand.follow_tour(2, "settling").at("pages"), 16);

    // A carousel that stood still would cost nothing.
    report.at_least("carousel, painted", count_frames(stages.at("carousel")), 100, "frames");
    // The tour gives this stage 8 s, so 100 frames are 12.5 a second, and 10 % is 0.8 s of
    // processor time.
    report.at_most("carousel", stages.at("carousel").cpu_percent, 10, "% core");
    judge_rest(report, "a still page", stages.at("still"));
    judge_rest(report, "hidden in the tray", stages.at("hidden"));
    return report.exit_code();
}

} // namespace
} // namespace torvyn::bench

int main() {
    return torvyn::bench::run_measurements(torvyn::bench::run);
}
