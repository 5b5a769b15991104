"""A column on the march along a ridge, against a swollen sun."""

from paint import banners, effects, figures, land, sky, wildlife
from paint.materials import MOOR
from paint.picture import Light
from paint.relief import Relief

LIGHT = Light(sun=(1440, 400), horizon=600, sky=("#242430", "#684448", "#c8683e", "#34181a"),
              glow="#ffa860", key="#ffa468", fill="#6c6070", glow_radius=520, glow_strength=0.7)
RIDGE = [(-40, 790), (500, 720), (1000, 640), (1400, 585), (1700, 580), (1950, 640), (2300, 700)]


def paint(picture):
    sky.disc(picture, 185, "#ffc888", 1.2, mottle=0.12)
    sky.cloud_deck(picture, cover=0.1, slant=0.1, clearing=1.0)
    land.mountains(picture, [(0, 420), (330, 330), (650, 450), (900, 420), (1300, 590), (1700, 560),
                             (2000, 390), (2250, 430)], 680, MOOR, 0.5)
    land.mountains(picture, [(0, 520), (260, 560), (560, 540), (1000, 720), (1800, 720),
                             (2250, 520)], 790, MOOR, 0.35)
    sky.fog_bank(picture, 660, 50, 0.6)
    with Relief(picture, haze=0.3) as relief:
        figures.host(relief, RIDGE[:4], 150, (38, 80), 10, flags=0.06)
    effects.sunbeams(picture, 0.2)
    with Relief(picture, haze=0.08, sun=0.5, rounded=2) as relief:
        figures.host(relief, [(620, 706), *RIDGE[2:4]], 26, (70, 112), 8, flags=0.1, horse=0.25)
        banners.banner(relief, 1500, 585, 340, 200)
        figures.rider(relief, 1470, 590, 128)
        figures.rider(relief, 1660, 586, 136)
        wildlife.flock(relief, 1820, 300, 90, 12, 26)
    land.ledge(picture, RIDGE, MOOR)
    with Relief(picture, haze=0.05) as relief:
        wildlife.grass(relief, RIDGE, 200, 24)
        wildlife.bare_tree(relief, 2040, 675, 300, 0.15)
    effects.specks(picture, (1300, 560), (500, 130), 90, strength=1.2)
