"""The Order's mother house above the clouds, in a cold dawn."""

from paint import banners, effects, figures, land, masonry, sky, towers, wildlife
from paint.materials import GRANITE, SNOWFIELD
from paint.picture import Light
from paint.relief import Relief

LIGHT = Light(sun=(940, 350), horizon=540, sky=("#2c3e56", "#6c86a2", "#c4c4c8", "#384c66"),
              glow="#ffe2c0", key="#ffe2c4", fill="#6c86ac", glow_strength=0.8)
STONE, SLATE = "#8e9094", "#3e4654"


def mother_house(picture):
    with Relief(picture, haze=0.36, mist=(400, 680)) as relief:
        for x, width, height in ((1015, 30, 270), (1098, 40, 400), (1236, 38, 370),
                                 (1335, 28, 260)):
            towers.steeple(relief, x, 540, width, height, STONE, lit=0.1)
    with Relief(picture, haze=0.16, mist=(500, 800)) as relief:
        masonry.arcade(relief, 470, 1010, 556, 800, 68, STONE)
        figures.host(relief, [(620, 557), (950, 557)], 16, (14, 14), flags=0.2)
    land.crag(picture, [(-40, 900), (-40, 450), (70, 420), (150, 520), (250, 490), (330, 550),
                        (500, 554), (520, 660), (580, 900)], GRANITE, 0.17, (45, 120),
              mist=(540, 800), sun=0.4)
    with Relief(picture, haze=0.18) as relief:
        towers.steeple(relief, 478, 566, 30, 150, STONE, lit=0.5)
    with Relief(picture, haze=0.1) as relief:
        towers.steeple(relief, 1160, 530, 74, 490, STONE)
        masonry.nave(relief, 1255, 530, 170, 150, STONE, SLATE)
        masonry.nave(relief, 1075, 545, 120, 115, STONE, SLATE)
        for x, width, height in ((1112, 36, 270), (1212, 38, 300), (1350, 34, 210),
                                 (1000, 30, 175)):
            towers.steeple(relief, x, 560, width, height, STONE)
        masonry.wall(relief, 975, 1390, 600, 62, STONE, merlon=4)
        for x in (985, 1090, 1290, 1385):
            towers.steeple(relief, x, 610, 24, 135, STONE, lit=0.5)
        for x in (1038, 1190, 1338):
            banners.hanging(relief, x, 542, 11, 46)
    land.crag(picture, [(955, 592), (1060, 580), (1150, 566), (1260, 590), (1410, 580), (1440, 690),
                        (1480, 790), (960, 790), (975, 700)], GRANITE, 0.13, (45, 120),
              mist=(620, 860))


def paint(picture):
    sky.cloud_deck(picture, cover=0.07, slant=0.2, dark=0.6, lit=0.7)
    land.mountains(picture, [(0, 400), (180, 330), (400, 420), (620, 370), (850, 470), (1100, 430),
                             (1400, 330), (1600, 380)], 580, SNOWFIELD, 0.68, size=130)
    land.mountains(picture, [(0, 380), (130, 330), (300, 235), (420, 360), (520, 400), (760, 570),
                             (1300, 600), (1520, 370), (1600, 330)], 650, SNOWFIELD, 0.36)
    sky.fog_bank(picture, 590, 40, 0.8)
    sky.cloud_sea(picture, 610, 710, dark=0.7, lit=0.9)
    mother_house(picture)
    sky.cloud_sea(picture, 790, 890, 2, dark=0.8, lit=1.1)
    effects.sunbeams(picture, 0.2)
    sky.fog_bank(picture, 740, 50, 0.45)
    land.ledge(picture, [(-40, 660), (120, 690), (260, 770), (480, 800), (640, 860), (720, 950)],
               GRANITE)
    with Relief(picture, haze=0.04, rim=0.3) as relief:
        wildlife.forest(relief, [(-10, 690), (120, 710), (300, 800)], 11, 230, 30)
    with Relief(picture, haze=0.3, rim=0) as relief:
        wildlife.flock(relief, 960, 250, 70, 16, 15)
