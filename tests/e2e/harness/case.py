"""The set-up that every test of the running launcher shares."""

import json
import shutil
import sys
import unittest

from . import FOLDER, WINDOWS_BUILD
from .desktop import Desktop
from .machine import Machine
from .player import Player
from .studio import Studio, make_game
from .waiting import PATIENCE_SECONDS, wait_for

EXECUTABLE = WINDOWS_BUILD / "TorvynClient.exe"
LOG_LINES_SHOWN = 60


class LauncherCase(unittest.TestCase):
    """A machine that has never seen the launcher, and a studio that has released version 1.0.0."""

    @classmethod
    def setUpClass(cls):
        FOLDER.mkdir(parents=True, exist_ok=True)
        cls.desktop = cls.enterClassContext(Desktop(home=FOLDER))
        cls.machine = cls.enterClassContext(Machine(FOLDER / "wine", cls.desktop.display))
        cls.player = Player(cls.desktop)
        cls.config_folder = cls.machine.profile / "AppData/Roaming/com.torvynstudio.client"
        cls.game_folder = cls.machine.drive / "Torvyn/Games/KESTRUNE"
        cls.game = cls.game_folder / "Kestrune.exe"

    def setUp(self):
        shutil.rmtree(self.config_folder, ignore_errors=True)
        shutil.rmtree(self.game_folder, ignore_errors=True)
        self.machine.delete_registry(r"Software\Wine\Credential Manager")

        self.studio = Studio(FOLDER / "studio")
        self.addCleanup(self.studio.stop)
        self.files = make_game()
        self.manifest = self.studio.publish_release("1.0.0", self.files)
        self.studio.serve()

    def tearDown(self):
        # Whether the test failed is not known yet, but its windows are still open.
        self.desktop.take_screenshot(self.screenshot)
        self.wine_state = self.describe_wine()

    def run(self, result=None):
        self.screenshot = FOLDER / f"{self.id()}.png"
        self.wine_state = ""
        result = super().run(result)
        if any(test is self for test, _ in result.failures + result.errors):
            print(f"Its last screen is in {self.screenshot}", self.wine_state, sep="\n",
                  file=sys.stderr)
        else:
            self.screenshot.unlink()
        return result

    def describe_wine(self):
        """What a failure in Wine's desktop leaves to see, for a run whose files are not kept."""
        name, lines = self.machine.read_log_end(LOG_LINES_SHOWN)
        windows = self.desktop.describe_wine_windows()
        return "\n".join(["Wine's windows on the screen:", *windows, f"The end of {name}:", *lines])

    def put_launcher_at(self, path):
        path.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy(EXECUTABLE, path)
        self.machine.hand_over(path)
        return path

    def assert_exits(self, process, seconds=PATIENCE_SECONDS):
        self.assertEqual(process.wait(seconds), 0)

    def installed_version(self):
        """None unless the game's record says that it is complete."""
        record = read_json(self.game_folder / ".torvyn/installed.json")
        return record and record["complete"] and record["version"]

    def wait_for_outcome(self, outcome):
        """Until the launcher's history ends with such a transfer: "Installed", for example."""
        def is_latest():
            games = (read_json(self.config_folder / "settings.json") or {}).get("games", {})
            history = games.get("kestrune", {}).get("history")
            return history and history[0]["what"] == outcome

        wait_for(f"the outcome {outcome}", is_latest)

    def assert_game_is_whole(self, version):
        self.assertEqual(self.installed_version(), version)
        for path, content in self.files.items():
            self.assertTrue((self.game_folder / path).read_bytes() == content, f"{path} differs")

    def read_proved_chunks(self):
        """As pairs of the object's digest and the chunk's index."""
        sidecars = (self.game_folder / ".torvyn/staging").glob("*.chunks")
        return {(path.stem, int(line)) for path in sidecars for line in path.read_text().split()}

    def begin_install_that_stalls(self):
        self.studio.serve(stall_after=7)
        self.player.install_game(self.studio)
        # Up to two of the seven answers are whole files, which have no chunks to prove.
        wait_for("some proved chunks", lambda: len(self.read_proved_chunks()) >= 5)

    def finish_install(self):
        """Installs again, and demands that no chunk proved before is fetched."""
        proved = self.read_proved_chunks()
        self.player.install_game(self.studio)
        self.wait_for_outcome("Installed")
        self.assert_game_is_whole("1.0.0")
        self.assertEqual(proved.intersection(self.studio.fetched_chunks()), set())

    def order_game(self, order):
        path = self.game_folder / "demo-game.order"
        path.write_text(order)
        self.machine.hand_over(path)

    def start_game(self):
        """Presses Play, and gives what the game recorded. It runs until it is ordered to quit."""
        self.order_game("stay")
        record = self.game_folder / "demo-game.json"
        return self.player.press_game_action("the game", lambda: read_json(record))


def read_json(path):
    try:
        return json.loads(path.read_text())
    except FileNotFoundError:
        return None
