"""The next game's cover: a stone that hangs over still water, and a boat that nears it."""

import numpy as np

from paint import effects, engines, land, sky, water
from paint.materials import GRANITE
from paint.picture import Light, colour
from paint.relief import Relief

LIGHT = Light(sun=(350, 250), horizon=660, sky=("#0e1624", "#2a3e54", "#708c98", "#141e24"),
              glow="#d8ece0", key="#e0f4ec", fill="#546c80", glow_strength=0.35)
MONOLITH = [(275, 150), (400, 112), (422, 400), (385, 490), (345, 570), (305, 480), (258, 430)]
EYE = (338, 285)


def seal(picture):
    """Broken rings of light, cut into the stone."""
    lines = []
    for radius, gaps in ((13, 0), (32, 3), (50, 7)):
        turns = np.linspace(0, 2 * np.pi, 121)
        ring = np.stack([np.cos(turns), np.sin(turns)], axis=1) * radius + EYE
        lines += [(start, end, 2.6, picture.rng.uniform(0.5, 1))
                  for start, end, turn in zip(ring, ring[1:], turns) if np.cos(gaps * turn) > -0.8]
    effects.streaks(picture, lines, colour("#ffb060", 2.5))
    effects.glow(picture, *EYE, 60, "#ffa050", air=0.12)


def paint(picture):
    sky.stars(picture, 400)
    sky.disc(picture, 170, "#e4f0e4", 0.9, mottle=0.4)
    sky.cloud_deck(picture, cover=0.03, size=0.8, lit=0.6)
    land.mountains(picture, [(0, 470), (90, 520), (330, 670), (560, 560), (670, 490)], 690, GRANITE,
                   0.35, size=110)
    land.crag(picture, MONOLITH, GRANITE, 0.14, (40, 80), 8, sun=2)
    for x, y, size in ((215, 440, 17), (455, 455, 21), (420, 545, 10), (272, 560, 11),
                       (345, 605, 8), (485, 370, 9)):
        land.crag(picture, [(x - size, y), (x, y - size), (x + size, y - 0.3 * size),
                            (x, y + 2 * size)], GRANITE, 0.2, (20, 30), 3)
    seal(picture)
    effects.sunbeams(picture, 0.2)
    water.lake(picture, 680, 0.35)
    sky.fog_bank(picture, 676, 24, 0.7)
    with water.afloat(picture, 764), Relief(picture, haze=0.06) as relief:
        engines.longship(relief, 300, 765, 120, sail=None)
    effects.glow(picture, 362, 735, 5, "#ffb060", air=5)
    effects.specks(picture, (335, 520), (90, 110), 60, "#d8f4e8", 1.2, (0, -3))
