#include <gmock/gmock.h>

#include "client_setup/installer.h"
#include "client_setup/uninstall_entry.h"
#include "client_setup/uninstaller.h"
#include "platform/credentials.h"
#include "platform/executable.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "platform/shortcuts.h"
#include "platform/startup.h"
#include "support/faulty_files.h"
#include "support/sandbox.h"
#include "support/test_files.h"
#include "support/wait.h"

namespace torvyn::test {
namespace {

using testing::ElementsAre;

class ClientSetup : public testing::Test {
protected:
    ClientSetup() { set_registry_text(other_entry, "DisplayName", "Another program"); }
    ~ClientSetup() override { delete_registry_tree(other_entry); }

    Result<ClientInstallReceipt> install(std::string_view version = "1.0.5") {
        const auto record = [&](const SetupProgress& step) { reports.push_back(step.message); };
        return install_client(options, brand, version, record, files);
    }

    static bool exists(const Path& path) { return system_files().exists(path); }

    Sandbox sandbox;
    TemporaryFolder folder;
    FaultyFiles files;
    BrandConfig brand = load_brand();
    SetupOptions options{
        .install_dir = folder / "Apps & more/TorvynClient",
        .desktop_shortcut = true,
        .start_menu_shortcut = true,
        .launch_at_startup = true,
    };
    const Path exe = options.install_dir / "TorvynClient.exe";
    const ShortcutPaths shortcuts = get_shortcut_paths("Torvyn Client");
    const std::string entry = std::string(UNINSTALL_KEY) + "\\com.torvynstudio.client";
    const std::string other_entry = std::string(UNINSTALL_KEY) + "\\com.example.other";
    std::vector<std::string> reports;
};

TEST_F(ClientSetup, RegistersTheCopyWithTheSystem) {
    ASSERT_TRUE(install());

    const std::string bytes = read_file(get_current_exe_or_empty());
    EXPECT_TRUE(read_tree(options.install_dir) == (Tree{{"TorvynClient.exe", bytes}}));
    EXPECT_TRUE(exists(*shortcuts.desktop) && exists(*shortcuts.start_menu));

    const std::string quoted_exe = '"' + to_text(exe) + '"';
    EXPECT_EQ(get_registry_text(entry, "DisplayName"), "Torvyn Client");
    EXPECT_EQ(get_registry_text(entry, "Publisher"), "TorvynStudio");
    EXPECT_EQ(get_registry_text(entry, "DisplayVersion"), "1.0.5");
    EXPECT_EQ(get_registry_text(entry, "InstallLocation"), to_text(options.install_dir));
    EXPECT_EQ(get_registry_text(entry, "DisplayIcon"), to_text(exe) + ",0");
    EXPECT_EQ(get_registry_text(entry, "UninstallString"), quoted_exe + " --uninstall-client");
    EXPECT_EQ(get_registry_number(entry, "EstimatedSize"), bytes.size() / 1024);
    EXPECT_EQ(get_registry_number(entry, "NoModify"), 1U);
    EXPECT_EQ(get_registry_number(entry, "NoRepair"), 1U);
    EXPECT_EQ(get_registry_text(STARTUP_KEY, STARTUP_VALUE), quoted_exe + " --background");

    const auto receipt = load_client_install_receipt();
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->install_dir, options.install_dir);
    EXPECT_EQ(receipt->exe_path, exe);
    EXPECT_THAT(receipt->owned_shortcuts, ElementsAre(*shortcuts.desktop, *shortcuts.start_menu));
    EXPECT_THAT(reports, ElementsAre("Checking destination and disk space",
                                     "Installing Torvyn Client", "Creating shortcuts",
                                     "Registering TorvynStudio with OS", "Torvyn Client is ready"));
}

TEST_F(ClientSetup, ReplacesAnEarlierInstallation) {
    ASSERT_TRUE(install("1.0.4"));
    write_file(exe, "earlier");
    write_file(*shortcuts.start_menu, "earlier");

    ASSERT_TRUE(install("1.0.5"));

    EXPECT_THAT(read_tree(options.install_dir), ElementsAre(testing::Key("TorvynClient.exe")));
    EXPECT_TRUE(read_file(exe) != "earlier");
    EXPECT_TRUE(read_file(*shortcuts.start_menu) != "earlier");
    EXPECT_EQ(get_registry_text(entry, "DisplayVersion"), "1.0.5");
    EXPECT_EQ(load_client_install_receipt()->version, "1.0.5");
}

TEST_F(ClientSetup, MakesOnlyWhatWasChosen) {
    options = {.install_dir = options.install_dir, .start_menu_shortcut = true};
    EXPECT_THAT(install()->owned_shortcuts, ElementsAre(*shortcuts.start_menu));
    EXPECT_FALSE(exists(*shortcuts.desktop));
    EXPECT_FALSE(get_registry_text(STARTUP_KEY, STARTUP_VALUE));
}

TEST_F(ClientSetup, RefusesAnUnfitDestinationBeforeMakingAnything) {
    files.free_space = SETUP_MIN_FREE_BYTES - 1;
    EXPECT_EQ(install().error(), "not enough free disk space in destination folder");
    options.install_dir.clear();
    EXPECT_EQ(install().error(), "install folder cannot be empty");
    EXPECT_FALSE(exists(exe.parent_path()) || has_registry_key(entry));
}

TEST_F(ClientSetup, KeepsTheExistingExecutableWhenTheCopyCannotTakeItsPlace) {
    write_file(folder / "source.exe", "new");
    write_file(exe, "earlier");
    int moves = 0;
    files.hook = [&](std::string_view operation, const Path&) {
        const bool is_second_move = operation == "move" && ++moves == 2;
        return is_second_move ? fault(IoErrorKind::AccessDenied) : IoResult<void>();
    };

    EXPECT_EQ(
        copy_client_binary(folder / "source.exe", options.install_dir, "TorvynClient.exe", files)
            .error(),
        "failed to replace existing binary: permission denied");
    EXPECT_EQ(read_tree(options.install_dir), (Tree{{"TorvynClient.exe", "earlier"}}));
}

TEST_F(ClientSetup, LeavesAnInstalledLauncherThatIsRunningAlone) {
    ASSERT_TRUE(install("1.0.4"));
    // Any program that runs from the folder stands for the launcher there.
    const Path running = options.install_dir / "probe.exe";
    ASSERT_TRUE(system_files().copy(find_helper_program("probe"), running));
    const auto process = start_process({running, {"wait"}, std::nullopt, folder.path()}).value();
    ASSERT_TRUE(wait_until([&] { return is_process_running_in(options.install_dir); }));

    EXPECT_EQ(
        install().error(), "Torvyn Client is running from this folder. Close it and try again.");
    EXPECT_EQ(load_client_install_receipt()->version, "1.0.4");

    write_file(folder / "stop", "");
    EXPECT_EQ(process->wait(), 0);
    EXPECT_TRUE(install());
}

TEST_F(ClientSetup, CopiesNothingOverItself) {
    write_file(exe, "installed");
    files.fail_always("copy", IoErrorKind::Other);
    EXPECT_EQ(*copy_client_binary(exe, options.install_dir, "TorvynClient.exe", files), exe);
}

TEST_F(ClientSetup, ARunningLauncherInstallsItselfAndLaterLeavesNothingBehind) {
    const auto run = [](const Path& program, std::vector<std::string> arguments) {
        const Command command{program, std::move(arguments), {}, program.parent_path()};
        return *start_process(command).value()->wait();
    };
    const Path game = folder / "Apps & more/KESTRUNE/game.exe";
    write_file(game, "game");

    ASSERT_EQ(
        run(find_helper_program("small_launcher"), {"install", to_text(options.install_dir)}), 0);
    const Path note = options.install_dir / "started.txt";
    ASSERT_TRUE(wait_until([&] {
        return system_files().read(note).value_or("") == "--post-install" &&
               !is_process_running_in(options.install_dir) && system_files().remove_file(note);
    }));

    // As an update that was cut short leaves it.
    write_file(options.install_dir / "TorvynClient.update-12.tmp", "");
    ASSERT_EQ(run(exe, {"uninstall"}), 0);

    EXPECT_TRUE(wait_until([&] { return !exists(options.install_dir); }));
    EXPECT_FALSE(exists(*shortcuts.desktop) || exists(*shortcuts.start_menu));
    EXPECT_FALSE(has_registry_key(entry));
    EXPECT_FALSE(get_registry_text(STARTUP_KEY, STARTUP_VALUE));
    EXPECT_FALSE(exists(get_client_install_receipt_path()));
    EXPECT_TRUE(exists(game) && has_registry_key(other_entry));
}

TEST_F(ClientSetup, RemovesSettingsAndTheSignInOnlyWhenAsked) {
    const Path settings = get_config_dir() / "settings.json";
    write_file(settings, "{}");
    ASSERT_TRUE(store_session_token(std::string(32, 't')));

    EXPECT_TRUE(uninstall_client(brand, /*remove_data=*/false).outcome);
    EXPECT_TRUE(exists(settings) && load_session_token());

    EXPECT_TRUE(uninstall_client(brand, /*remove_data=*/true).outcome);
    EXPECT_FALSE(exists(get_config_dir()) || load_session_token());
}

TEST_F(ClientSetup, WithoutAReceiptRemovesTheUsualShortcutsAndLeavesTheExecutable) {
    ASSERT_TRUE(install());
    write_file(get_client_install_receipt_path(), "broken");

    const ClientUninstall uninstall = uninstall_client(brand, /*remove_data=*/false);

    EXPECT_TRUE(uninstall.outcome);
    EXPECT_FALSE(uninstall.self_delete);
    EXPECT_FALSE(exists(*shortcuts.desktop) || exists(*shortcuts.start_menu));
}

TEST_F(ClientSetup, NamesWhatCouldNotBeRemovedAndStillRemovesTheRest) {
    ASSERT_TRUE(install());
    files.hook = [&](std::string_view, const Path& path) {
        return path == shortcuts.desktop ? fault(IoErrorKind::AccessDenied) : IoResult<void>();
    };

    const ClientUninstall uninstall = uninstall_client(brand, /*remove_data=*/true, files);

    EXPECT_EQ(uninstall.outcome.error(),
              "Could not remove " + format_display_path(*shortcuts.desktop) + ".");
    EXPECT_FALSE(exists(*shortcuts.start_menu) || exists(get_config_dir()));
    EXPECT_FALSE(has_registry_key(entry));
    EXPECT_TRUE(uninstall.self_delete);
}

TEST_F(ClientSetup, NeverReachesAnotherProgramsEntry) {
    for (const std::string& app_id :
         {std::string(), std::string("com.example.other\\"), std::string(1, '\0')}) {
        brand.app_id = app_id;
        EXPECT_TRUE(install());
        EXPECT_TRUE(uninstall_client(brand, /*remove_data=*/false).outcome);
        EXPECT_EQ(get_registry_text(other_entry, "DisplayName"), "Another program");
    }
}

TEST_F(ClientSetup, StartsNoDeleteForAPathThatACommandCouldMisread) {
    for (const Path& path :
         {folder / "%TEMP%", folder / "a!b", folder / "a\"b", folder / "a\nb", Path("relative")}) {
        EXPECT_FALSE(schedule_client_self_delete({.exe_path = path, .install_dir = folder / "a"}));
        EXPECT_FALSE(schedule_client_self_delete({.exe_path = folder / "a", .install_dir = path}));
    }
}

} // namespace
} // namespace torvyn::test
