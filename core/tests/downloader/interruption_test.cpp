#include "delivery.h"
#include "platform/process.h"

namespace torvyn::test {
namespace {

/// An update with a little of everything, interrupted at one file operation after another.
class Interruption : public DeliveryTest {
protected:
    void SetUp() override {
        publish(old_game);
        request.install_path = home / "original";
        request.control = control;
        ASSERT_TRUE(run_install_task(request));
        request.install_path = folder;
        publish(new_game, {.version = "2.0.0", .delta_patches = true});
    }

    void restore_old_game() {
        files.hook = nullptr;
        files.remove_tree(folder).ignore();
        for (const Path& path : {Path("game.exe"), Path("same"), Path("stale"), record_path({})}) {
            ASSERT_TRUE(files.create_folders((folder / path).parent_path()));
            ASSERT_TRUE(files.copy(home / "original" / path, folder / path));
        }
    }

    /// A stale file may outlive a failure, since deleting it is only ever tried.
    bool holds(const Tree& release) const {
        return std::ranges::includes(read_game_files(), release);
    }

    void expect_honest_record_and_recovery() {
        if (const auto record = read_complete_installed(folder)) {
            EXPECT_TRUE(holds(record->version == "2.0.0" ? new_game : old_game));
        }
        files.hook = nullptr;
        EXPECT_THAT(install(), testing::AnyOf("Installed", "Updated", "Verified"));
        Tree recovered = read_game_files();
        recovered.erase("stale");
        EXPECT_TRUE(recovered == new_game);
        EXPECT_EQ(read_complete_installed(folder).value_or(Installed()).version, "2.0.0");
    }

    const Tree old_game = {{"game.exe", make_random_bytes(3000)}, {"same", "same"}, {"stale", "x"}};
    const Tree new_game = {
        {"game.exe", make_edited(old_game.at("game.exe"))},
        {"new/chunked", make_random_bytes(MIB + 1)},
        {"new/twin 1", "twins"},
        {"new/twin 2", "twins"},
        {"same", "same"},
    };
};

TEST_F(Interruption, ByAFailureOfAnyFileOperationIsSurvived) {
    int failing = 0;
    for (bool struck = true; struck && !HasFailure(); ++failing) {
        SCOPED_TRACE(failing);
        restore_old_game();
        std::atomic<int> operations = 0;
        files.hook = [&](std::string_view operation, const Path& path) -> IoResult<void> {
            EXPECT_TRUE(is_within(path, folder)) << operation << ' ' << path;
            return operations++ == failing ? fault(IoErrorKind::Other) : IoResult<void>();
        };
        const bool succeeded = install() == "Updated";
        EXPECT_TRUE(!succeeded || holds(new_game));
        struck = operations > failing;
        expect_honest_record_and_recovery();
    }
    EXPECT_GT(failing, 100);
}

TEST_F(Interruption, ByTheDeathOfTheProcessIsSurvived) {
    int fatal = 0;
    for (bool died = true; died && !HasFailure(); ++fatal) {
        SCOPED_TRACE(fatal);
        restore_old_game();
        const auto launcher = start_process({
            .program = find_helper_program("dying_install"),
            .arguments = {server.url(), server.token(), to_text(folder), std::to_string(fatal)},
        });
        ASSERT_TRUE(launcher);
        const int exit_code = (*launcher)->wait().value();
        ASSERT_THAT(exit_code, testing::AnyOf(0, 9));
        died = exit_code != 0;
        expect_honest_record_and_recovery();
        EXPECT_TRUE(read_game_files() == new_game);
    }
    EXPECT_GT(fatal, 20);
}

} // namespace
} // namespace torvyn::test
