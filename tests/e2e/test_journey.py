"""A player's whole journey, from the downloaded setup program to the uninstaller."""

import re
import time

from harness.case import EXECUTABLE, LauncherCase
from harness.player import DANGER_BUTTON, PRIMARY_BUTTON
from harness.waiting import wait_for

UNINSTALL_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\com.torvynstudio.client"


class Journey(LauncherCase):
    def setUp(self):
        super().setUp()
        profile = self.machine.profile
        self.launcher = profile / "AppData/Local/TorvynStudio/TorvynClient/TorvynClient.exe"
        self.shortcuts = [
            profile / "Desktop/Torvyn Client.lnk",
            profile / "AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Torvyn Client.lnk",
        ]

    def test_from_setup_to_removal(self):
        self.set_up_the_launcher()
        self.install_the_game_across_a_crash()
        self.play()
        self.come_back_from_the_tray()
        self.update_the_game_by_a_delta()
        self.repair_a_damaged_file()
        self.update_the_launcher()
        self.remove_the_launcher()

    def running_launchers(self):
        """The arguments of each."""
        return [words[1:] for words in self.machine.find_processes(self.launcher).values()]

    def set_up_the_launcher(self):
        download = self.put_launcher_at(self.machine.profile / "Downloads/TorvynClient-Setup.exe")
        setup = self.machine.start(download)
        receipt = self.config_folder / "client-install.json"
        self.player.press_until(PRIMARY_BUTTON, "the setup's receipt", receipt.exists)
        self.assertTrue(self.launcher.read_bytes() == EXECUTABLE.read_bytes())
        self.assertEqual([path for path in self.shortcuts if not path.exists()], [])
        self.assertEqual(
            self.machine.read_registry(UNINSTALL_KEY)["UninstallString"],
            f'"{self.machine.windows_path(self.launcher)}" --uninstall-client')

        self.player.press_until(PRIMARY_BUTTON, "the installed launcher", self.running_launchers)
        self.assertEqual(self.running_launchers(), [["--post-install"]])
        self.assert_exits(setup)

    def install_the_game_across_a_crash(self):
        self.player.sign_in(self.studio)
        self.begin_install_that_stalls()
        self.machine.kill(self.launcher)
        self.player.wait_for_no_window()
        self.assertFalse(self.installed_version())

        self.studio.serve()
        self.machine.start(self.launcher)
        self.finish_install()
        self.assertEqual(self.studio.requests("/login"), [])

    def play(self):
        run = self.start_game()
        game = self.machine.windows_path(self.game)
        saves = self.machine.windows_path(self.machine.profile / "Saved Games/KESTRUNE")
        self.assertEqual(
            re.sub("[0-9a-f]{64}", "HANDOVER", run["commandLine"]),
            f'"{game}" /Game/Maps/MainMenu -KestruneBuild=1.0.0 -KestruneHandover=HANDOVER '
            f'-UserDir="{saves}"')
        self.assertEqual(run["workingFolder"], self.machine.windows_path(self.game_folder))

        self.player.wait_for_no_window()
        self.order_game("quit")
        self.player.wait_for_window()

    def come_back_from_the_tray(self):
        self.player.close_window()
        self.assert_exits(self.machine.start(self.launcher))
        self.player.wait_for_window()
        self.assertEqual(self.running_launchers(), [[]])

    def update_the_game_by_a_delta(self):
        pack = self.files["Content/Vashel.pak"]
        self.files["Content/Vashel.pak"] = pack[:5_000_000] + b"a second well" + pack[5_000_000:]
        manifest = self.studio.publish_release("1.1.0", self.files)
        self.studio.forget_requests()

        # Play finds the build outdated, and the button turns into Update.
        self.player.press_game_action("the update", self.studio.fetched_chunks)
        self.wait_for_outcome("Updated")
        self.assert_game_is_whole("1.1.0")
        [delta] = manifest["Content/Vashel.pak"]["patches"]
        self.assertEqual(self.studio.fetched_chunks(), [(delta["sha256"], 0)])

    def repair_a_damaged_file(self):
        damaged = self.game_folder / "Content/Banners.pak"
        damaged.write_bytes(damaged.read_bytes()[::-1])
        self.studio.forget_requests()

        self.player.verify_files(self.studio)
        self.wait_for_outcome("Verified")
        self.assert_game_is_whole("1.1.0")
        digest = self.manifest["Content/Banners.pak"]["sha256"]
        self.assertEqual(self.studio.fetched_chunks(), [(digest, 0)])

    def update_the_launcher(self):
        newer = EXECUTABLE.read_bytes() + b"a newer launcher"
        self.studio.publish_launcher("9.0.0", newer)
        self.player.check_for_launcher_updates(self.studio)
        download = self.config_folder / "updates/TorvynClient-9.0.0.exe"
        self.player.press_until(PRIMARY_BUTTON, "the verified download", download.exists)
        self.player.press_until(
            PRIMARY_BUTTON, "the restart", lambda: ["--post-update"] in self.running_launchers())

        wait_for("the old launcher to end", lambda: self.running_launchers() == [["--post-update"]])
        self.player.open_game_page()
        self.assertTrue(self.launcher.read_bytes() == newer)
        self.assertEqual(list(self.launcher.parent.iterdir()), [self.launcher])
        self.assertFalse(download.exists())

    def remove_the_launcher(self):
        self.player.quit_from_tray()
        wait_for("the launcher to end", lambda: not self.running_launchers())
        uninstaller = self.machine.start(self.launcher, "--uninstall-client")
        receipt = self.config_folder / "client-install.json"
        self.player.press_until(DANGER_BUTTON, "the receipt to go", lambda: not receipt.exists())

        # A player may well leave the last screen open for longer than the self-delete waits.
        self.player.wait_for_button(PRIMARY_BUTTON)
        time.sleep(10)
        self.player.press_until(
            PRIMARY_BUTTON, "the uninstaller to close", lambda: not self.player.find_window())
        self.assert_exits(uninstaller)

        wait_for("the launcher's folder to go", lambda: not self.launcher.parent.exists())
        self.assertEqual([path for path in self.shortcuts if path.exists()], [])
        self.assertEqual(self.machine.read_registry(UNINSTALL_KEY), {})
        self.assert_game_is_whole("1.1.0")
