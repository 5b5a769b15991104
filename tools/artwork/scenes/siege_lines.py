"""Engines at work on a burning city."""

from paint import banners, effects, engines, figures, land, masonry, sky, towers
from paint.materials import BASALT, MOOR
from paint.picture import Light
from paint.relief import Relief

LIGHT = Light(sun=(1150, 400), horizon=560, sky=("#161a24", "#383640", "#844c34", "#241814"),
              glow="#ff9c48", key="#ffa058", fill="#646070", glow_radius=400, glow_strength=0.85)
STONE = "#6c645e"


def city(picture):
    with Relief(picture, haze=0.2, mist=(440, 700)) as relief:
        for x, width, height in ((1010, 36, 260), (1190, 52, 400), (1290, 36, 290),
                                 (1450, 34, 240)):
            towers.steeple(relief, x, 590, width, height, STONE, 0.5)
        masonry.nave(relief, 1120, 580, 170, 170, STONE, STONE, 0.7)
    for x, height in ((850, 50), (915, 95), (1075, 105), (1130, 60), (1345, 130), (1390, 70),
                      (1510, 80)):
        effects.fire(picture, x, 520, height, 0.55 * height, halo=0.5)
    with Relief(picture, haze=0.12, mist=(520, 720)) as relief:
        masonry.wall(relief, 760, 1620, 620, 115, STONE)
        for x in (770, 980, 1240, 1430, 1590):
            towers.bastion(relief, x, 625, 72, relief.rng.uniform(160, 195), STONE,
                           plan=masonry.ROUND)


def paint(picture):
    sky.cloud_deck(picture, cover=0.25, slant=0.3, dark=0.35)
    land.mountains(picture, [(0, 430), (300, 400), (700, 500), (1600, 520)], 600, MOOR, 0.4)
    land.plain(picture, MOOR, 0.12, 0.3)
    sky.fog_bank(picture, 560, 25, 0.9, 1.0)
    sky.smoke_plume(picture, (1350, 470), (1620, -20), 210)
    sky.smoke_plume(picture, (930, 500), (1050, -60), 150, opacity=0.8)
    city(picture)
    sky.fog_bank(picture, 630, 30, 0.8)
    with Relief(picture, haze=0.18, mist=(660, 750)) as relief:
        figures.host(relief, [(-20, 700), (1600, 660)], 560, (36, 32), 40, flags=0.02)
        engines.trebuchet(relief, 690, 690, 170, 75)
    sky.fog_bank(picture, 735, 36, 0.7, 1.4)
    effects.fireball(picture, (430, 300), (930, 210), 110)
    effects.fireball(picture, (680, 460), (1110, 330), 130)
    bank = [(-40, 745), (300, 748), (620, 765), (1000, 835), (1640, 830)]
    land.ledge(picture, bank, BASALT, sun=0.1)
    with Relief(picture, haze=0.03) as relief:
        engines.trebuchet(relief, 370, 772, 400, 58)
        figures.host(relief, [(520, 780), (760, 812)], 6, (95, 100), 8, flags=0)
        banners.banner(relief, 860, 830, 260, 130, wind=1)
        engines.stakes(relief, [(880, 845), (1620, 850)], 46, 110)
    effects.fire(picture, 130, 790, 50)
    effects.specks(picture, (1100, 460), (360, 190), 260, drift=(4, -4), size=2.2)
