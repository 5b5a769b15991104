"""Drives the real TorvynClient.exe from outside, as a player and their machine would."""

import os
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
WINDOWS_BUILD = ROOT / "build" / "windows"
# What the tests make: a Wine prefix, a studio, screenshots. TORVYN_E2E_FOLDER names another, so
# that two runs of the tests can share a checkout.
FOLDER = Path(os.environ.get("TORVYN_E2E_FOLDER") or ROOT / "build" / "e2e")
