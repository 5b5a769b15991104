/*
 * Runs small programs through the harness and checks how the runtime treats jobs, ticks, frames,
 * windows and exit. A test fills in a Toy, builds a Harness on it, hands over tasks with perform
 * or messages with send, and then reads the desktop's state or the collected words. Reading the
 * words also empties the list, so an expectation covers what was said since the read before it.
 */
#include <future>
#include <new>
#include <stdexcept>

#include "toy.h"

namespace torvyn::test {
namespace {

using testing::UnorderedElementsAre;

static_assert(std::is_convertible_v<Message::Said, Envelope>);
static_assert(!std::is_convertible_v<std::string, Envelope>);

TEST(Runtime, JobsRunSideBySideWithoutHoldingUpTheProgram) {
    Toy toy;
    Harness harness(toy, small_window());
    std::promise<void> gate;
    // The first job blocks until the gate opens, so the second can finish only if it need not
    // queue behind the first.
    harness.perform(Task::batch({
        Task::run(
            [opened = gate.get_future()] {
                opened.wait();
                return Message::Said{"slow"};
            },
            say("failed")),
        Task::run([] { return Message::Said{"quick"}; }, say("failed")),
    }));

    // One job left means that "quick" is through; sending "meanwhile" any earlier would leave the
    // order of the two words to chance.
    EXPECT_TRUE(harness.wait_until([&] { return harness.running_jobs() == 1; }));
    harness.send(say("meanwhile"));
    gate.set_value();
    harness.settle();
    EXPECT_THAT(take_words(harness), ElementsAre("quick", "meanwhile", "slow"));
}

TEST(Runtime, AJobThatThrowsSendsItsFailureAndTheProgramGoesOn) {
    Toy toy;
    Harness harness(toy, small_window());
    // The second argument of run is sent in place of a result when the job throws. The thrown 7
    // shows that this does not depend on std::exception.
    harness.perform(Task::batch({
        Task::run([]() -> Envelope { throw std::bad_alloc(); }, say("out of memory")),
        Task::run([]() -> Envelope { throw std::runtime_error("broken"); }, say("broken")),
        Task::run([]() -> Envelope { throw 7; }, say("not even an exception")),
        Task::run([] { return say("done"); }, say("failed")),
    }));
    harness.settle();
    EXPECT_THAT(take_words(harness),
                UnorderedElementsAre("out of memory", "broken", "not even an exception", "done"));

    harness.send(say("still here"));
    EXPECT_THAT(take_words(harness), ElementsAre("still here"));
}

TEST(Runtime, TicksAlwaysComeAndFramesOnlyWhileAWindowShows) {
    Toy toy;
    toy.listens_to = {.tick_period = 200ms, .on_tick = say("tick"), .on_frame = [](Instant) {
                          return say("frame");
                      }};
    Harness harness(toy, small_window());
    const auto count_in_a_second = [&] {
        harness.advance(1s);
        const std::vector<std::string> words = take_words(harness);
        return std::pair<int, int>(
            std::ranges::count(words, "tick"), std::ranges::count(words, "frame"));
    };

    // A period of 200 ms gives 1000 / 200 = 5 ticks a second, with or without a window to draw
    // frames for.
    EXPECT_EQ(count_in_a_second(), std::pair(5, 60));
    harness.perform(Task::minimize_window(toy.window));
    EXPECT_EQ(count_in_a_second(), std::pair(5, 0));
    harness.perform(Task::close_window(toy.window));
    EXPECT_EQ(count_in_a_second(), std::pair(5, 0));
}

TEST(Runtime, AWindowClosesOnlyWhenTheProgramSaysSoAndCanOpenAgain) {
    Toy toy;
    toy.appears.title = "Toy";
    toy.listens_to.on_close_requested = [](WindowId) { return say("requested"); };
    toy.listens_to.on_closed = [](WindowId) { return say("closed"); };
    // The button sends Slid because take_words passes over that kind, which keeps the presses out
    // of the list compared at the end.
    toy.on_view = [] { return button({.on_press = Message::Slid{}}, text("Close")); };
    toy.on_message = [&](const Message& message) {
        const bool closes = std::holds_alternative<Message::Slid>(message.content);
        return closes ? Task::close_window(toy.window) : Task::none();
    };
    Harness harness(toy, small_window());

    harness.request_close();
    EXPECT_EQ(harness.desktop().window, toy.window);
    harness.press("Close");
    EXPECT_FALSE(harness.desktop().window);

    // Cleared so that finding "Toy" again proves that the title was written anew for the second
    // window.
    harness.desktop().title.clear();
    harness.perform(Task::open_window(next_window_id(), {.size = {90, 90}}, say("opened")));
    // The program still answers with toy.window, but the new window has an id of its own and
    // therefore stays open.
    harness.press("Close");
    EXPECT_TRUE(harness.desktop().window);
    EXPECT_EQ(harness.desktop().title, "Toy");
    EXPECT_THAT(take_words(harness), ElementsAre("requested", "closed", "opened"));
}

TEST(Runtime, NothingReachesTheProgramAfterItHasFinished) {
    Toy toy;
    Harness harness(toy, small_window());
    harness.perform(Task::batch(
        {Task::run([] { return say("late"); }, say("failed")), Task::exit(), Task::exit()}));
    harness.settle();

    EXPECT_TRUE(harness.desktop().exited);
    EXPECT_EQ(toy.finishes, 1);
    EXPECT_THAT(take_words(harness), IsEmpty());
}

} // namespace
} // namespace torvyn::test
