"""Writes the interface cues: make_sounds.py ASSETS_FOLDER

All are built on the open fifth D-A. Rising means yes and falling means back; only the error
leaves the key.
"""

import sys
from pathlib import Path

from instrument import Cue, Note, render, write_wav

D3, A3, B_FLAT3, D4, E_FLAT4, A4, D5, E5, A5, D6 = 50, 57, 58, 62, 63, 69, 74, 76, 81, 86

CUES = {
    "click": Cue(0.10, -14, 0.08, [Note(D5, ring=0.011), Note(A5, ring=0.006, level=0.4)]),
    "navigate": Cue(0.20, -14, 0.15, [Note(A4, ring=0.032, attack=0.007),
                                      Note(E5, 0.012, ring=0.022, level=0.35, attack=0.007)]),
    "confirm": Cue(0.34, -11, 0.20, [Note(D5, ring=0.04, level=0.8, pan=-0.15),
                                     Note(D4, ring=0.05, level=0.4),
                                     Note(A5, 0.07, ring=0.06, pan=0.15)]),
    "back": Cue(0.15, -14, 0.12, [Note(A4, ring=0.016, level=0.8), Note(D4, 0.04, ring=0.024)]),
    "toggle-on": Cue(0.12, -14, 0.10, [Note(D5, ring=0.010, level=0.7),
                                       Note(A5, 0.035, ring=0.017)]),
    "toggle-off": Cue(0.12, -15, 0.10, [Note(D5, ring=0.010), Note(A4, 0.035, ring=0.017)]),
    "error": Cue(0.30, -9, 0.14, [Note(E_FLAT4, ring=0.035), Note(B_FLAT3, ring=0.03, level=0.5),
                                  Note(D4, 0.1, ring=0.05, level=0.6), Note(A3, 0.1, ring=0.055)]),
    "success": Cue(1.30, -10, 0.32, [Note(D4, ring=0.25, level=0.5, attack=0.01),
                                     Note(D5, ring=0.16, level=0.8, pan=-0.25),
                                     Note(E5, 0.09, ring=0.14, level=0.6),
                                     Note(A5, 0.18, ring=0.24, level=0.8, pan=0.25),
                                     Note(D6, 0.29, ring=0.26, level=0.4)]),
    "launch": Cue(0.75, -8, 0.30, [Note(D3, ring=0.2, attack=0.008),
                                   Note(A3, 0.03, ring=0.2, level=0.7, pan=-0.2, attack=0.04),
                                   Note(D4, 0.07, ring=0.2, level=0.7, pan=0.2, attack=0.05),
                                   Note(A4, 0.12, ring=0.18, level=0.6, attack=0.05),
                                   Note(D5, 0.18, ring=0.16, level=0.45, attack=0.02)]),
}


def main(assets):
    folder = assets / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    for name, cue in CUES.items():
        write_wav(folder / f"{name}.wav", render(cue))


if __name__ == "__main__":
    main(Path(sys.argv[1]))
