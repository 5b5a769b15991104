"""The Emperor's seat on its island, against a blood moon."""

from paint import land, masonry, sky, towers, water, wildlife
from paint.materials import BASALT
from paint.picture import Light
from paint.relief import Relief

LIGHT = Light(sun=(830, 300), horizon=660, sky=("#100e16", "#2c141a", "#781c1c", "#180a10"),
              glow="#f04028", key="#ff5c4c", fill="#584860", glow_radius=460, glow_strength=0.6)
STONE = "#585054"


def citadel(picture):
    with Relief(picture, haze=0.22, lamps="#ff8040") as relief:
        for x, width, height in ((745, 40, 380), (872, 44, 420), (805, 62, 540), (675, 34, 270),
                                 (945, 36, 290)):
            towers.steeple(relief, x, 580, width, height, STONE, 0.3)
    with Relief(picture, haze=0.1, mist=(560, 900), lamps="#ff8040") as relief:
        masonry.arcade(relief, 1020, 1640, 600, 720, 70, STONE)
        towers.keep(relief, 808, 600, 130, 210, STONE, 0.7)
        masonry.wall(relief, 610, 1010, 610, 100, STONE, merlon=5)
        for x, height in ((615, 140), (710, 175), (905, 180), (1005, 135)):
            towers.keep(relief, x, 615, 58, height, STONE, 0.6)
        towers.keep(relief, 1380, 720, 56, 200, STONE, 0.6)
    land.crag(picture, [(470, 730), (545, 650), (580, 595), (810, 575), (1040, 598), (1075, 660),
                        (1140, 730)], BASALT, 0.1, (45, 90), mist=(620, 900))


def paint(picture):
    sky.disc(picture, 235, "#ff7448", 1.2, mottle=0.55)
    sky.cloud_deck(picture, cover=0.03, slant=-0.2, clearing=0.7, dark=0.3, lit=0.5)
    land.mountains(picture, [(0, 420), (160, 380), (420, 560), (800, 680), (1250, 560), (1480, 430),
                             (1600, 460)], 720, BASALT, 0.45, rough=1.3)
    citadel(picture)
    water.lake(picture, 712, 0.5)
    sky.fog_bank(picture, 708, 18, 0.6, 1.5)
    shore = [(-40, 730), (150, 790), (380, 860), (480, 950)]
    land.ledge(picture, shore, BASALT)
    with Relief(picture, haze=0.03, rim=0.5) as relief:
        wildlife.bare_tree(relief, 130, 800, 400, 0.2)
        wildlife.flock(relief, 960, 200, 60, 16, 22)
