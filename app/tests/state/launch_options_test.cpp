#include "state/launch_options.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/executable.h"
#include "state/instance.h"
#include "support/sandbox.h"
#include "support/test_files.h"
#include "updater/download.h"

namespace torvyn::test {
namespace {

LaunchOptions parse(const std::vector<std::string>& arguments, const Path& exe = "Client.exe") {
    return parse_launch_options(arguments, exe);
}

TEST(LaunchOptions, MatchWholeArgumentsInTheirOwnLetterCase) {
    const LaunchOptions all = parse({"x", "--background", "--install", "--uninstall-client",
                                     "--post-install", "--post-update", "--play=a", "--play=b"});
    EXPECT_TRUE(all.background && all.install && all.uninstall_client);
    EXPECT_TRUE(all.post_install && all.post_update);
    EXPECT_EQ(all.play, "a");

    const LaunchOptions none = parse({"--Install", "--background=1", "--play", "-post-update"});
    EXPECT_FALSE(none.install || none.background || none.play || none.post_update);

    EXPECT_EQ(parse({"--play="}).play, "");
    EXPECT_TRUE(parse({}, "TorvynSETUP.exe").install);
}

TEST(LaunchOptions, TakeOnlyASizeThatCanSizeAWindow) {
    for (const char* size : {"1280.5x720", " 1280.5 x +720 "}) {
        const auto parsed = parse({"--window", size}).window_size;
        ASSERT_TRUE(parsed) << size;
        EXPECT_EQ(parsed->width, 1280.5F);
        EXPECT_EQ(parsed->height, 720);
    }
    for (const char* size : {"1280X720", "1280x", "1x2x3", "0x720", "-5x720", "infx720", "1xnan",
                             "1e99x720", "--window"}) {
        EXPECT_FALSE(parse({"--window", size, "--window", "800x600"}).window_size) << size;
    }
    EXPECT_FALSE(parse({"--window"}).window_size);
}

TEST(SingleInstance, ALaterStartGivesWayAndAsksForTheWindowOnlyWhenAUserMadeIt) {
    const Sandbox sandbox;
    InstanceClaim first = claim_instance({});
    ASSERT_TRUE(first.may_run && first.guard);

    EXPECT_FALSE(claim_instance({.background = true}).may_run);
    EXPECT_FALSE(claim_instance({.post_update = true}, Duration::zero()).may_run);
    EXPECT_TRUE(claim_instance({.install = true}).may_run);
    EXPECT_TRUE(claim_instance({.uninstall_client = true}).may_run);
    EXPECT_FALSE(poll_show_event());

    EXPECT_FALSE(claim_instance({}).may_run);
    EXPECT_TRUE(poll_show_event());

    first.guard.reset();
    EXPECT_TRUE(claim_instance({.post_update = true}).guard);
}

TEST(SingleInstance, OnlyAStartThatTakesTheGuardClearsWhatAnInterruptedUpdateLeft) {
    const Sandbox sandbox;
    // The running executable is this test program, whose name no launcher file shares.
    const Path exe = get_current_exe_or_empty();
    const Path staged = exe.parent_path() / fmt::format("{}.update-12.tmp", to_text(exe.stem()));
    const Tree builds = {{"TorvynClient-1.0.4.exe", "older"}, {"TorvynClient-9.0.0.exe", "newer"}};
    InstanceClaim first = claim_instance({});
    ASSERT_TRUE(first.guard);
    write_file(staged, "cut short");
    write_tree(get_updates_dir(), builds);

    EXPECT_FALSE(claim_instance({.background = true}).may_run);
    EXPECT_TRUE(system_files().exists(staged));
    EXPECT_EQ(read_tree(get_updates_dir()), builds);

    first.guard.reset();
    EXPECT_TRUE(claim_instance({}).guard);
    EXPECT_FALSE(system_files().exists(staged));
    EXPECT_EQ(read_tree(get_updates_dir()), (Tree{{"TorvynClient-9.0.0.exe", "newer"}}));
}

} // namespace
} // namespace torvyn::test
