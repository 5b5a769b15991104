"""Drives the real TorvynClient.exe from outside, as a player and their machine would."""

from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
WINDOWS_BUILD = ROOT / "build" / "windows"
