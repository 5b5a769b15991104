"""The local studio, on the port that the Windows build talks to."""

import json
import random
import re
import shutil
import subprocess
from typing import NamedTuple

from . import ROOT, WINDOWS_BUILD

PROGRAM = ROOT / "build" / "host" / "tools" / "local-studio"
EMAIL, PASSWORD = "wren@example.com", "kestrune"
CHUNK = 1024 * 1024


class Request(NamedTuple):
    method: str
    path: str
    range: str

    def chunk(self):
        """The digest of the object asked for, and the index of the chunk: 0 for a whole object."""
        start = re.match(r"bytes=(\d+)", self.range)
        return self.path.split("/")[-1], int(start[1]) // CHUNK if start else 0


def make_game():
    """The files of a release, by path: the demo game and a pack of twelve chunks."""
    return {
        "Kestrune.exe": (WINDOWS_BUILD / "tools" / "demo-game.exe").read_bytes(),
        "Content/Vashel.pak": random.Random(1).randbytes(12 * CHUNK),
        "Content/Banners.pak": random.Random(2).randbytes(50_000),
    }


def read_port():
    settings = (WINDOWS_BUILD / "CMakeCache.txt").read_text()
    return re.search(r"^TORVYN_GAME_SITE:.*localhost:(\d+)/$", settings, re.MULTILINE)[1]


class Studio:
    def __init__(self, folder):
        self.folder = folder
        self.store = folder / "store"
        self.log = folder / "requests.log"
        self.server = None
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)

    def serve(self, stall_after=None):
        """Starts anew with an empty log. Objects after the first `stall_after` never come."""
        self.stop()
        self.forget_requests()
        command = [PROGRAM, "serve", self.store, f"--port={read_port()}", f"--log={self.log}"]
        if stall_after is not None:
            command.append(f"--stall-after={stall_after}")
        self.server = subprocess.Popen(command, stdout=subprocess.PIPE)
        assert self.server.stdout.readline(), "the local studio did not start"

    def stop(self):
        if self.server:
            self.server.terminate()
            self.server.communicate()
            self.server = None

    def publish_release(self, version, files):
        """Gives the manifest's entry of each file, by path."""
        draft = self.folder / version
        for path, content in files.items():
            (draft / path).parent.mkdir(parents=True, exist_ok=True)
            (draft / path).write_bytes(content)
        self.publish("release", draft, version)
        manifest = json.loads((self.store / "releases/kestrune/manifest.json").read_text())
        return {entry["path"]: entry for entry in manifest["files"]}

    def publish_launcher(self, version, executable):
        draft = self.folder / f"launcher-{version}"
        draft.write_bytes(executable)
        self.publish("launcher", draft, version, "--note=Downloads start sooner.")

    def publish(self, command, *arguments):
        subprocess.check_output([PROGRAM, command, self.store, *arguments])

    def requests(self, path_part):
        whole_lines = self.log.read_text().split("\n")[:-1]
        logged = [Request(*line.split()) for line in whole_lines]
        return [request for request in logged if path_part in request.path]

    def fetched_chunks(self):
        return [request.chunk() for request in self.requests("/objects/")]

    def forget_requests(self):
        self.log.write_text("")
