"""A company climbs to the watchtower in the pass, through falling snow."""

from paint import banners, effects, figures, land, masonry, sky, towers, wildlife
from paint.fields import profile
from paint.materials import SNOWFIELD
from paint.picture import Light
from paint.relief import Relief

LIGHT = Light(sun=(760, 260), horizon=590, sky=("#28344a", "#62748c", "#a0acba", "#44526a"),
              glow="#f4ecdc", key="#fff0dc", fill="#6c80a0", glow_strength=0.55, key_strength=1.1)
DRIFTS = land.Ground("#545862", "#e4e8ee", 0.75)
SNOW, STONE = "#d4dce6", "#62646c"
TRACK = [(620, 835), (760, 735), (860, 680), (930, 650)]


def paint(picture):
    sky.cloud_deck(picture, cover=0.15, slant=0.3, dark=0.65, lit=0.5)
    land.mountains(picture, [(0, 500), (600, 470), (800, 400), (980, 230), (1120, 370),
                             (1600, 450)], 620, SNOWFIELD, 0.65)
    land.mountains(picture, [(0, 90), (180, 130), (380, 300), (560, 420), (820, 640), (1600, 1100)],
                   700, SNOWFIELD, 0.4, size=230)
    land.mountains(picture, [(0, 1100), (850, 680), (1100, 520), (1300, 300), (1480, 140),
                             (1600, 110)], 720, SNOWFIELD, 0.36, size=230)
    land.plain(picture, DRIFTS, 0.16, 0.2, sun=1.3)
    sky.fog_bank(picture, 610, 40, 0.8)
    with Relief(picture, haze=0.14, mist=(600, 680)) as relief:
        masonry.wall(relief, 800, 1180, 655, 66, STONE, merlon=5)
        towers.bastion(relief, 1030, 658, 80, 230, STONE, lit=0.9)
        towers.bastion(relief, 860, 658, 56, 130, STONE, lit=0.9)
        relief.facet(masonry.pointed_arch(945, 652, 32, 50), masonry.DARKNESS, lamp=0.9)
        banners.banner(relief, 1030, 428, 60, 48)
    effects.glow(picture, 945, 645, 45, air=0.3)
    sky.fog_bank(picture, 660, 16, 0.5)
    with Relief(picture, haze=0.26, rim=0, mist=(620, 740)) as relief:
        wildlife.forest(relief, [(0, 640), (800, 660)], 90, 130, 30, snow=SNOW)
        wildlife.forest(relief, [(1130, 660), (1600, 650)], 60, 130, 40, snow=SNOW)
    with Relief(picture, haze=0.1, rim=0.3) as relief:
        for x, height in ((915, 30), (890, 36), (862, 44), (822, 56), (772, 72), (715, 96),
                          (630, 135)):
            figures.warrior(relief, x, float(profile(TRACK, x)), height, wind=26, hooded=True)
        banners.banner(relief, 738, 768, 200, 100)
    sky.fog_bank(picture, 835, 30, 0.5, 1.7)
    with Relief(picture, haze=0.04, rim=0) as relief:
        wildlife.forest(relief, [(-20, 900), (260, 940)], 5, 560, snow=SNOW)
        wildlife.forest(relief, [(1350, 930), (1620, 890)], 5, 500, snow=SNOW)
    effects.specks(picture, (800, 450), (700, 400), 1900, "#f0f4ff", 0.7, (-7, 4), 2.2)
