"""A player's Windows: a new Wine prefix, with its files, registry and processes."""

import os
import shutil
import signal
import subprocess
from contextlib import ExitStack, suppress
from pathlib import Path, PureWindowsPath

from . import ROOT
from .waiting import wait_for

WINE = ROOT / "scripts" / "wine"
USER = "player"
# Wine's errors and its own account of the tray icons, kept in the log for a test whose icon never
# comes.
TRACES = "-all,err+all,+systray,+timestamp,+pid"


class Machine(ExitStack):
    def __init__(self, prefix, display):
        super().__init__()
        self.prefix = prefix
        self.drive = prefix / "drive_c"
        self.profile = self.drive / "users" / USER
        self.environment = {
            **os.environ, "TORVYN_WINE_PREFIX": str(prefix), "DISPLAY": display, "USER": USER,
            "WINEDEBUG": TRACES}

    def __enter__(self):
        self.switch_off()
        shutil.rmtree(self.prefix, ignore_errors=True)
        self.callback(shutil.rmtree, self.prefix, ignore_errors=True)
        self.callback(self.switch_off)
        self.log = self.enter_context(self.prefix.with_suffix(".log").open("w"))
        self.run("cmd", "/c", "exit")
        return self

    def read_log_end(self, count):
        """The log's last lines but those that trace each message to an icon."""
        lines = Path(self.log.name).read_text(errors="replace").splitlines()
        return self.log.name, [line for line in lines if "tray_icon_wndproc" not in line][-count:]

    def switch_off(self):
        self.run("--stop")

    def hand_over(self, path):
        """Gives what the harness made in the prefix to its owner, who runs its programs there.

        scripts/wine run by root runs them as an ordinary account, as a player runs them.
        """
        owner = self.prefix.stat()
        for made in [path, *path.parents[:path.parents.index(self.prefix)]]:
            if made.lstat().st_uid != owner.st_uid:
                os.chown(made, owner.st_uid, owner.st_gid, follow_symlinks=False)

    def windows_path(self, path):
        return str(PureWindowsPath("C:/", path.relative_to(self.drive)))

    def run(self, *command):
        return subprocess.run(
            [WINE, *command], env=self.environment, stdin=subprocess.DEVNULL,
            capture_output=True, text=True).stdout

    def start(self, program, *arguments):
        process = subprocess.Popen(
            [WINE, self.windows_path(program), *arguments], env=self.environment, cwd=self.drive,
            stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log)
        self.callback(process.wait)
        self.callback(process.kill)
        return process

    def read_registry(self, key):
        """The values of a key below HKEY_CURRENT_USER, by name."""
        lines = self.run("reg", "query", "HKCU\\" + key).splitlines()
        rows = [line.strip().split("    ") for line in lines if line.startswith("    ")]
        return {row[0]: row[2] for row in rows if len(row) == 3}

    def delete_registry(self, key):
        self.run("reg", "delete", "HKCU\\" + key, "/f")

    def find_processes(self, program):
        """The command line of each running copy of the program, by its Linux process id."""
        name = self.windows_path(program)
        mark = f"WINEPREFIX={self.prefix}"
        found = {}
        for folder in Path("/proc").glob("[0-9]*"):
            with suppress(OSError):
                words = read_words(folder / "cmdline")
                if words[:1] == [name] and mark in read_words(folder / "environ"):
                    found[int(folder.name)] = words
        return found

    def kill(self, program):
        for process_id in self.find_processes(program):
            with suppress(ProcessLookupError):
                os.kill(process_id, signal.SIGKILL)
        wait_for(f"{program.name} to die", lambda: not self.find_processes(program))


def read_words(path):
    return [os.fsdecode(word) for word in path.read_bytes().split(b"\0") if word]
