"""How the launcher's process starts beside another, and how it ends."""

from harness.case import LauncherCase

# Quitting takes well under a second. Whatever it must not wait for would take minutes.
SECONDS_TO_QUIT = 10


class Processes(LauncherCase):
    def setUp(self):
        super().setUp()
        self.launcher = self.put_launcher_at(self.machine.drive / "Launcher/TorvynClient.exe")
        self.addCleanup(self.machine.kill, self.launcher)

    def start_in_tray(self):
        process = self.machine.start(self.launcher, "--background")
        self.player.wait_for_tray_icon()
        return process

    def test_a_second_start_shows_the_first(self):
        first = self.start_in_tray()
        self.assertIsNone(self.player.find_window())
        self.assert_exits(self.machine.start(self.launcher))
        self.player.wait_for_window()
        self.assertIsNone(first.poll())

    def test_a_second_start_in_the_background_shows_nothing(self):
        first = self.start_in_tray()
        with self.desktop.record_window_lists() as lists:
            self.assert_exits(self.machine.start(self.launcher, "--background"))
            # The launcher looks for a second start before it looks at its tray menu.
            self.player.quit_from_tray()
            self.assert_exits(first)
        self.assertEqual(len(set(lists)), 1, lists)

    def test_a_start_after_an_update_waits_for_the_first_to_end(self):
        first = self.start_in_tray()
        updated = self.machine.start(self.launcher, "--post-update")
        # An ordinary start, made later, has come and gone meanwhile.
        self.assert_exits(self.machine.start(self.launcher, "--background"))
        self.assertIsNone(updated.poll())
        self.assertIsNone(self.player.find_window())

        self.player.quit_from_tray()
        self.assert_exits(first)
        self.player.wait_for_window()
        self.assertIsNone(updated.poll())

    def test_quitting_waits_for_neither_a_download_nor_the_game(self):
        downloading = self.machine.start(self.launcher)
        self.player.sign_in(self.studio)
        self.begin_install_that_stalls()
        self.player.quit_from_tray()
        self.assert_exits(downloading, SECONDS_TO_QUIT)

        self.studio.serve()
        watching = self.machine.start(self.launcher)
        self.finish_install()
        self.addCleanup(self.machine.kill, self.game)
        self.start_game()
        self.player.quit_from_tray()
        self.assert_exits(watching, SECONDS_TO_QUIT)
        self.assertTrue(self.machine.find_processes(self.game))
