"""A virtual screen with a window manager and a tray, and the mouse and keyboard that work it."""

import os
import re
import subprocess
from contextlib import ExitStack, contextmanager
from typing import NamedTuple

from .picture import Picture
from .waiting import poll, wait_for

# Trayer shows its panel within a second even on a busy machine; one that has not in this
# time is stuck.
TRAY_SECONDS = 10
TRAY_STARTS = 3


class Window(NamedTuple):
    id: str
    left: int
    top: int
    width: int
    height: int


class Desktop(ExitStack):
    def __init__(self, home):
        super().__init__()
        self.environment = {**os.environ, "HOME": str(home)}

    def __enter__(self):
        """Ends what it started when the desktop cannot come up, as then nothing calls __exit__."""
        try:
            self.set_up()
        except BaseException:
            self.close()
            raise
        return self

    def set_up(self):
        screen = self.start("Xvfb", "-displayfd", "1", "-screen", "0", "1440x900x24", "-noreset")
        self.display = ":" + screen.stdout.readline().strip()
        self.environment["DISPLAY"] = self.display
        self.start("openbox", "--sm-disable")
        wait_for("the window manager", lambda: "window id" in self.run("xprop", "-root"))
        self.start_tray()

    def start_tray(self):
        """On a busy machine trayer now and then makes its panel and holds the tray, yet never
        maps the panel; mapped by hand, it is managed at once. One that shows none is replaced."""
        for _ in range(TRAY_STARTS):
            tray = self.start("trayer", "--edge", "bottom", "--align", "left", "--height", "24")
            if poll(lambda: self.find_windows("panel"), TRAY_SECONDS):
                return
            for panel in self.run("xdotool", "search", "--name", "^panel$").split():
                self.run("xdotool", "windowmap", panel)
            if poll(lambda: self.find_windows("panel"), TRAY_SECONDS):
                return
            tray.terminate()
            tray.wait()
        raise AssertionError(f"trayer showed no tray in {TRAY_STARTS} starts")

    def start(self, *command):
        """Starts a program that ends with the desktop."""
        process = subprocess.Popen(
            command, env=self.environment, text=True,
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.enter_context(process)
        self.callback(process.terminate)
        return process

    def run(self, *command, text=True):
        command = [str(word) for word in command]
        return subprocess.run(command, env=self.environment, capture_output=True, text=text).stdout

    def find_windows(self, title):
        """The visible windows of that title."""
        found = self.run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$").split()
        return [window for window in map(self.measure, found) if window]

    def measure(self, window_id):
        """None for a window that has gone."""
        report = self.run("xwininfo", "-id", window_id)
        numbers = re.findall(r"(?:Absolute upper-left .|Width|Height): +(-?\d+)", report)
        return Window(window_id, *map(int, numbers)) if numbers else None

    @contextmanager
    def record_window_lists(self):
        """Gives a list that ends up with each state of the window manager's list of windows."""
        spy = self.start("xprop", "-root", "-spy", "_NET_CLIENT_LIST")
        states = [spy.stdout.readline()]
        yield states
        spy.terminate()
        states += spy.stdout.readlines()

    def find_tray_icons(self):
        [panel] = self.find_windows("panel")
        tree = self.run("xwininfo", "-tree", "-id", panel.id)
        # Wine's explorer.exe draws them for the programs.
        icons = re.findall(r"(0x\w+).*explorer.exe", tree)
        return [icon for icon in map(self.measure, icons) if icon]

    def describe_wine_windows(self):
        """Each window of Wine's explorer.exe, indented below the window that holds it."""
        tree = self.run("xwininfo", "-root", "-tree").splitlines()
        return [line for line in tree if "explorer.exe" in line or "panel" in line]

    def look(self):
        return Picture(self.take_screenshot("ppm:-"))

    def take_screenshot(self, path):
        return self.run("import", "-silent", "-window", "root", "-depth", 8, path, text=False)

    def point_at(self, x, y):
        self.run("xdotool", "mousemove", x, y)

    def click(self, x, y, button=1):
        self.run("xdotool", "mousemove", x, y, "click", button)

    def type(self, text):
        self.run("xdotool", "type", text)

    def press(self, *keys):
        self.run("xdotool", "key", *keys)
