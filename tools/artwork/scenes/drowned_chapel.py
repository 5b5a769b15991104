"""A roofless chapel in the marsh, with the low sun in its rose window."""

import numpy as np

from paint import effects, figures, masonry, sky, towers, water, wildlife
from paint.materials import WOOD
from paint.picture import Light
from paint.relief import Relief

LIGHT = Light(sun=(930, 300), horizon=600, sky=("#1a2428", "#40524e", "#889080", "#161e1a"),
              glow="#e8e8b8", key="#f0ecc0", fill="#607468", glow_strength=0.8, key_strength=1.8)
STONE = "#74786c"
WATERLINE = 650


def rose_window(relief, x, y, radius):
    def ring(reach, count):
        turns = np.linspace(0, 2 * np.pi, count, endpoint=False)
        return np.stack([np.cos(turns), np.sin(turns)], axis=1) * reach

    relief.facet(ring(1.16 * radius, 40) + (x, y), STONE, (0, 0.5))
    relief.cut(ring(0.17 * radius, 16) + (x, y))
    petal = np.array([(0.25, 0.02), (0.6, 0.085), (0.72, 0), (0.6, -0.085), (0.25, -0.02)])
    for across, down in ring(radius, 16):
        relief.cut(petal @ [(across, down), (-down, across)] + (x, y))
        relief.cut(ring(0.13 * radius, 10) + (x + 0.9 * across, y + 0.9 * down))


def chapel(relief):
    relief.facet([(1060, 660), (1060, 400), (1150, 410), (1175, 450), (1260, 440), (1290, 520),
                  (1350, 545), (1390, 660)], STONE, (-0.15, 0))
    for x, height in ((1135, 170), (1215, 150), (1295, 70)):
        relief.cut(masonry.pointed_arch(x, 630, 40, height))
    relief.step_forward()
    relief.facet([(790, 660), (790, 310), (930, 125), (975, 185), (985, 235), (1030, 250),
                  (1070, 330), (1070, 660)], STONE)
    rose_window(relief, 930, 315, 72)
    masonry.cornice(relief, 930, 415, 265, STONE)
    masonry.windows(relief, 930, 470, 240, 38, 11, 0)
    for width, facing in ((140, 0.5), (122, -0.3), (106, 0.4)):
        relief.facet(masonry.pointed_arch(930, 660, width, 1.3 * width), STONE, (0, facing))
    relief.cut(masonry.pointed_arch(930, 661, 88, 120))
    towers.steeple(relief, 755, 660, 78, 600, STONE, 0.1)
    masonry.body(relief, 1072, 660, 50, 290, STONE, 0.6)
    masonry.pinnacle(relief, 1072, 372, 24, 130, STONE)


def paint(picture):
    sky.cloud_deck(picture, cover=0.12, dark=0.6, lit=0.5)
    for haze, height in ((0.72, 190), (0.52, 260)):
        with Relief(picture, haze=haze, mist=(480, 680), rim=0) as relief:
            for x in (*relief.rng.uniform(0, 650, 6), *relief.rng.uniform(1250, 1600, 3)):
                wildlife.bare_tree(relief, x, 650, height * relief.rng.uniform(0.8, 1.4))
    with Relief(picture, haze=0.1, mist=(520, 1000), weathering=1.6) as relief:
        chapel(relief)
    effects.sunbeams(picture, 0.4)
    water.lake(picture, WATERLINE, 0.25)
    sky.fog_bank(picture, WATERLINE, 20, 0.6)
    with water.afloat(picture, 746), Relief(picture, haze=0.05) as relief:
        relief.facet([(560, 722), (600, 732), (720, 732), (765, 716), (735, 748), (590, 748)], WOOD)
        relief.rod((735, 730), (752, 690), 2, WOOD)
        figures.warrior(relief, 650, 738, 100, wind=5, hooded=True)
    with Relief(picture, haze=0.04) as relief:
        wildlife.bare_tree(relief, 130, 900, 820, 0.2)
        wildlife.grass(relief, [(0, 830), (520, 890)], 60, 110, "#38402c")
        wildlife.grass(relief, [(1200, 890), (1600, 810)], 50, 120, "#38402c")
        wildlife.flock(relief, 1160, 220, 60, 9, 24)
    effects.glow(picture, 752, 702, 7, "#ffb060", air=5)
    effects.glow(picture, 752, 775, 7, "#ffb060", air=0.7, flatten=0.25)
    effects.specks(picture, (900, 660), (380, 70), 50, "#e8f0a0", 1.5, (1, -1), 2.4)
