"""The Empire's forge-fortress under its own smoke."""

from paint import effects, figures, land, masonry, sky, towers, wildlife
from paint.materials import BASALT
from paint.picture import Light
from paint.relief import Relief

LIGHT = Light(sun=(965, 205), horizon=600, sky=("#1a161c", "#481c22", "#902822", "#281014"),
              glow="#ff6438", key="#ff7c58", fill="#6c6474", glow_radius=400)
STONE, FURNACE = "#464246", "#ff7428"
GATE_X = 1170
SPUR = [(-40, 760), (-40, 560), (90, 470), (150, 560), (260, 520), (330, 430), (390, 550),
        (470, 530), (540, 640), (680, 760)]


def furnace_gate(relief):
    masonry.wall(relief, GATE_X - 90, GATE_X + 90, 700, 235, STONE, merlon=4)
    for width, height, facing in ((104, 200, 0.5), (84, 184, -0.5)):
        relief.facet(masonry.pointed_arch(GATE_X, 700, width, height), STONE, (0, facing))
    relief.facet(masonry.pointed_arch(GATE_X, 700, 60, 168), masonry.DARKNESS, lamp=0.8)
    for bar in range(-24, 25, 8):
        relief.rod((GATE_X + bar, 530), (GATE_X + bar, 622), 4, masonry.DARKNESS, 2)
    for y in range(556, 610, 13):
        relief.rod((GATE_X - 30, y), (GATE_X + 30, y), 3, masonry.DARKNESS)


def fortress(picture):
    with Relief(picture, haze=0.5, mist=(380, 680), lamps=FURNACE) as relief:
        for x, width, height in ((690, 50, 200), (790, 60, 270), (915, 66, 330), (1420, 90, 440),
                                 (1550, 80, 350)):
            towers.keep(relief, x, 650, width, height, STONE)
    with Relief(picture, haze=0.13, mist=(330, 800), lamps=FURNACE) as relief:
        for x, width, height in ((1170, 140, 520), (1085, 90, 430), (1262, 94, 460),
                                 (1170, 250, 350), (1000, 100, 290), (1345, 110, 320)):
            towers.keep(relief, x, 650, width, height, STONE, 0.55)
    with Relief(picture, haze=0.06, mist=(560, 900), lamps=FURNACE) as relief:
        masonry.wall(relief, 560, 1620, 700, 140, STONE, merlon=4.5)
        furnace_gate(relief)
        for x, width, height in ((570, 80, 165), (720, 90, 185), (880, 100, 205), (1470, 110, 220),
                                 (1055, 120, 275), (1285, 120, 275)):
            towers.keep(relief, x, 704, width, height, STONE, 0.45)
    for x, y in ((1055, 428), (1285, 428), (880, 498), (1470, 483), (720, 518)):
        effects.fire(picture, x, y, 26, halo=1.5)
    effects.glow(picture, GATE_X, 650, 150, FURNACE, surfaces=9)


def paint(picture):
    sky.disc(picture, 64, "#ffa070", 1.8)
    sky.cloud_deck(picture, cover=0.15, slant=0.3, dark=0.3, lit=0.8)
    land.mountains(picture, [(0, 400), (200, 350), (420, 470), (600, 430), (900, 520), (1600, 450)],
                   640, BASALT, 0.45, rough=1.3)
    land.plain(picture, BASALT, 0.2, 0.4)
    sky.smoke_plume(picture, (1400, 330), (1620, -40), 170, lit=0.5)
    sky.smoke_plume(picture, (690, 560), (330, 40), 180, lit=0.6)
    fortress(picture)
    land.crag(picture, SPUR, BASALT, 0.1, (45, 110), 18, mist=(540, 820))
    effects.sunbeams(picture, 0.16)
    effects.glow(picture, GATE_X, 730, 260, FURNACE, air=0.25, surfaces=12, flatten=4)
    sky.fog_bank(picture, 702, 20, 0.7, 1.5)
    for y, height, count, haze in ((716, 14, 700, 0.26), (748, 22, 520, 0.18), (800, 36, 300, 0.1)):
        with Relief(picture, haze=haze, mist=(y, y + 2.2 * height)) as relief:
            figures.host(relief, [(0, y + 14), (1620, y)], count, (height, height), height, 0.025)
        sky.fog_bank(picture, y + height, 0.6 * height, 0.6, 1.4)
    land.ledge(picture, [(-40, 700), (180, 740), (420, 830), (900, 870), (1300, 850), (1640, 800)],
               BASALT)
    with Relief(picture, haze=0.02) as relief:
        wildlife.flock(relief, 760, 300, 50, 14, 18)
    effects.specks(picture, (1150, 560), (340, 190), 380)
