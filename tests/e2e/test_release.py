"""scripts/release: what it refuses, and what it builds."""

import base64
import os
import subprocess
import unittest

from harness import ROOT

FOLDER = ROOT / "build" / "release-test"
KEYS = ROOT / "build" / "keys"
SETTINGS = {
    "TORVYN_GAME_SITE": "https://kestrune.example/",
    "TORVYN_STUDIO_SITE": "https://studio.example/",
    "TORVYN_CHAT_URL": "https://chat.example/kestrune",
    "TORVYN_VIDEO_URL": "https://video.example/kestrune",
    "TORVYN_SIGNING_PUBLIC_KEY": base64.b64encode(bytes(range(32))).decode(),
}


def release(**changes):
    return subprocess.run(
        [ROOT / "scripts" / "release", FOLDER], env={**os.environ, **SETTINGS, **changes},
        capture_output=True, text=True)


def read_development_key():
    return subprocess.check_output([ROOT / "scripts" / "development-keys", KEYS], text=True).strip()


class Release(unittest.TestCase):
    def test_refuses_settings_that_are_unfit_to_ship(self):
        cases = [
            ("TORVYN_GAME_SITE", "", "is not set"),
            ("TORVYN_SIGNING_PUBLIC_KEY", "", "is not set"),
            ("TORVYN_GAME_SITE", "http://kestrune.example/", "must be an https root"),
            ("TORVYN_STUDIO_SITE", "https://studio.example", "must be an https address"),
            ("TORVYN_SIGNING_PUBLIC_KEY", "c2hvcnQ=", "must be 32 bytes in Base64"),
            ("TORVYN_SIGNING_PUBLIC_KEY", read_development_key(), "is the development key"),
            ("TORVYN_GAME_SITE", "https://LocalHost:28443/", "names a loopback host"),
            ("TORVYN_STUDIO_SITE", "https://launcher.localhost./", "names a loopback host"),
            ("TORVYN_CHAT_URL", "https://127.0.0.2/chat", "names a loopback host"),
            ("TORVYN_GAME_SITE", "https://2130706433/", "names a loopback host"),
            ("TORVYN_GAME_SITE", "https://0x7f000001:443/", "names a loopback host"),
            ("TORVYN_STUDIO_SITE", "https://0177.0.0.1/", "names a loopback host"),
            ("TORVYN_CHAT_URL", "https://127.1/chat", "names a loopback host"),
            ("TORVYN_VIDEO_URL", "https://0.0.0.0/", "names a loopback host"),
            ("TORVYN_GAME_SITE", "https://[::1]/", "names a loopback host"),
            ("TORVYN_STUDIO_SITE", "https://[0:0:0:0:0:0:0:1]:8443/", "names a loopback host"),
            ("TORVYN_VIDEO_URL", "https://[::ffff:127.0.0.1]/video", "names a loopback host"),
            ("TORVYN_CA_FILE", str(KEYS / "authority.pem"), "is for development only"),
        ]
        for name, value, complaint in cases:
            with self.subTest(name=name, value=value):
                outcome = release(**{name: value})
                self.assertEqual(outcome.returncode, 1)
                self.assertIn(f"release: {name} {complaint}", outcome.stderr)

    def test_lets_a_host_elsewhere_past_the_loopback_check(self):
        # A key that is refused later shows that the host got past the loopback check.
        for host in ["203.0.113.7", "0xcb007107", "1.127.0.0", "localhost.example"]:
            with self.subTest(host=host):
                outcome = release(
                    TORVYN_GAME_SITE=f"https://{host}/", TORVYN_SIGNING_PUBLIC_KEY="c2hvcnQ=")
                self.assertEqual(outcome.returncode, 1)
                self.assertIn(
                    "release: TORVYN_SIGNING_PUBLIC_KEY must be 32 bytes in Base64", outcome.stderr)

    def test_builds_for_the_studio_with_nothing_of_development_inside(self):
        outcome = release()
        self.assertEqual(outcome.returncode, 0, outcome.stdout + outcome.stderr)
        executable = (FOLDER / "TorvynClient.exe").read_bytes()

        def found(texts):
            return [text for text in texts if text.encode() in executable]

        self.assertEqual(found(SETTINGS.values()), list(SETTINGS.values()))
        authority_line = (KEYS / "authority.pem").read_text().splitlines()[1]
        self.assertEqual(found([read_development_key(), authority_line, "https://localhost"]), [])
