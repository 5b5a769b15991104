"""The domed capital on its pillar of rock, above the clouds."""

from paint import effects, land, masonry, sky, towers, water, wildlife
from paint.fields import profile
from paint.materials import SANDSTONE
from paint.picture import Light
from paint.relief import Relief

LIGHT = Light(sun=(330, 250), horizon=600, sky=("#263a50", "#64747c", "#dca870", "#443c44"),
              glow="#ffd090", key="#ffc888", fill="#7c8498", glow_radius=420, glow_strength=0.65,
              key_strength=3.2)
STONE, GOLD = "#b09a7c", "#a87c40"
PILLAR = [(640, 500), (720, 476), (790, 498), (900, 484), (990, 462), (1080, 496), (1230, 486),
          (1245, 600), (1225, 720), (1300, 930), (560, 930),
          (640, 720), (615, 590)]


def city(picture):
    terraces = [(660, 470), (820, 390), (950, 350), (1080, 395), (1210, 470)]
    with Relief(picture, haze=0.11) as relief:
        for x, height in ((720, 170), (815, 270), (1045, 350), (1175, 200)):
            towers.lantern_tower(relief, x, 460, 28, height, STONE, GOLD)
        for x, width, height in ((945, 132, 165), (860, 62, 125), (775, 44, 70), (1115, 56, 90)):
            towers.domed_tower(relief, x, 440, width, height, STONE, GOLD)
        for drop in range(0, 130, 18):
            for x in relief.rng.uniform(675, 1195, 13):
                masonry.house(relief, x, min(profile(terraces, x) + drop, 470),
                              *relief.rng.uniform((22, 18), (44, 32)), STONE, "#84503a")
        masonry.wall(relief, 655, 1220, 500, 44, STONE, merlon=4.5)
        for x in (665, 810, 1050, 1210):
            towers.domed_tower(relief, x, 505, 34, 74, STONE, GOLD)


def paint(picture):
    sky.disc(picture, 34, "#fff0d0", 2.5)
    sky.cloud_deck(picture, cover=0.02, dark=0.55)
    sky.billows(picture, [(1350, 420, 300, 230), (1050, 520, 300, 130)], 170, dark=0.8, lit=1.6,
                haze=0.2)
    land.mountains(picture, [(0, 520), (200, 470), (450, 560), (800, 580), (1600, 560)], 650,
                   SANDSTONE, 0.62, size=120)
    sky.cloud_sea(picture, 640, 760, dark=0.5, lit=1.1)
    with Relief(picture, haze=0.2, mist=(560, 780)) as relief:
        masonry.arcade(relief, 1190, 1640, 520, 790, 84, STONE)
    city(picture)
    land.crag(picture, PILLAR, SANDSTONE, 0.11, (42, 110), mist=(620, 960))
    water.waterfall(picture, 880, 496, 860, 13)
    water.waterfall(picture, 1090, 500, 800, 7)
    land.crag(picture, [(250, 900), (300, 640), (350, 575), (420, 590), (450, 720), (490, 900)],
              SANDSTONE, 0.25, (40, 110), mist=(620, 860))
    sky.cloud_sea(picture, 840, 910, 2, dark=0.6, lit=1.3)
    effects.sunbeams(picture, 0.2)
    with Relief(picture, haze=0.15, rim=0) as relief:
        wildlife.flock(relief, 560, 380, 80, 12, 26)
