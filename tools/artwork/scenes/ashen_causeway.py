"""The long bridge over the ash sea, and the burning mountain that it leads to."""

import numpy as np

from paint import effects, figures, land, masonry, sky, towers
from paint.materials import BASALT
from paint.picture import Light
from paint.relief import Relief

LIGHT = Light(sun=(640, 270), horizon=540, sky=("#28282c", "#605c5a", "#9c948a", "#2c2828"),
              glow="#e8dcc8", key="#f0e0c8", fill="#74747c", glow_strength=0.6, key_strength=1.8)
STONE = "#706c68"
VANISHING_POINT = (1190, 522)


def causeway(picture):
    """Bay by bay from the far end, each one smaller than the next as in perspective."""
    def at(distance, drop):
        return (VANISHING_POINT[0] - 1330 / distance, VANISHING_POINT[1] + drop / distance)

    for far in 0.9 + 0.27 * np.arange(30, 0, -1):
        near = far - 0.27
        with Relief(picture, haze=0.62 - 0.6 / far ** 0.7, mist=(540 + 90 / far, 545 + 620 / far),
                    rim=0.4) as relief:
            relief.facet([at(far, 20), at(near, 20), at(near, 640), at(far, 640)], STONE, (0.15, 0))
            for inset, face in ((0.8, (-0.7, 0)), (0.66, None)):
                arch = [at(near + 0.27 * x, y)
                        for x, y in masonry.pointed_arch(0.1 + inset / 2, 645, inset, 570, 150)]
                if face:
                    relief.facet(arch, STONE, face)
                else:
                    relief.cut(arch)
            relief.step_forward()
            relief.rod(at(far, 24), at(near, 24), 12 / far, STONE, 12 / near, facing=(0, 0.8))
            masonry.body(relief, *at(near, 640), 70 / near, 620 / near, STONE, 0.55)
            masonry.pinnacle(relief, *at(near, 22), 30 / near, 190 / near, STONE)
            for step in relief.rng.uniform(near + 0.04, far - 0.04, 2):
                figures.warrior(relief, *at(step, 20), 92 / step, hooded=True, wind=22)


def paint(picture):
    sky.disc(picture, 40, "#f8f0e0", 1.2)
    sky.cloud_deck(picture, cover=0.2, slant=0.2, lit=0.6)
    sky.smoke_plume(picture, (1215, 290), (1480, -60), 260, dark=0.2, lit=0.5)
    effects.glow(picture, 1215, 265, 95, "#ff5c28", air=0.35, surfaces=8)
    land.mountains(picture, [(0, 480), (300, 440), (700, 520), (930, 460), (1060, 380), (1165, 280),
                             (1265, 284), (1380, 390), (1600, 470)], 600, BASALT, 0.26, size=120,
                   rough=0.7)
    for course in ((1205, 1120), (1222, 1250), (1238, 1370)):
        effects.lava_flow(picture, (course[0], 290), (course[1], 490))
    effects.glow(picture, 1215, 270, 34, "#ff8030", air=1.0)
    sky.cloud_sea(picture, 590, 780, 4, dark=0.8, lit=0.7)
    sky.fog_bank(picture, 560, 30, 0.6)
    causeway(picture)
    with Relief(picture, haze=0.36, mist=(500, 620), lamps="#ff6028") as relief:
        for x, width, height in ((1066, 40, 175), (1038, 34, 125), (1096, 38, 135)):
            towers.keep(relief, x, 600, width, height, STONE, 0.8)
    sky.billows(picture, [(1090, 598, 130, 30)], 60, dark=0.8, lit=0.7)
    sky.billows(picture, [(900, 880, 400, 110), (1450, 800, 330, 120)], dark=0.75, lit=0.5)
    land.crag(picture, [(1280, 950), (1400, 740), (1460, 600), (1510, 720), (1580, 660),
                        (1660, 950)], BASALT, 0.1)
    effects.specks(picture, (800, 450), (600, 300), 420, "#d8d0c8", 0.5, (-3, 3), 2.4)
    effects.specks(picture, (1230, 230), (80, 60), 70)
