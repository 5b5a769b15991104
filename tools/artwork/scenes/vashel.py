"""The highlands of Vashel and their river, in the dust of a golden evening."""

from paint import banners, effects, figures, land, masonry, sky, towers, water, wildlife
from paint.fields import profile
from paint.materials import MOOR, SANDSTONE
from paint.picture import Light
from paint.relief import Relief

LIGHT = Light(sun=(945, 300), horizon=430, sky=("#344858", "#847c68", "#e49c4c", "#463626"),
              glow="#ffc470", key="#ffc878", fill="#7c7c88")
STONE, COPPER = "#b89a70", "#94603c"
RIVER = [(436, 930, 10), (455, 950, 16), (475, 820, 22), (505, 900, 30), (545, 960, 38),
         (590, 760, 50), (650, 700, 60), (730, 900, 80), (820, 960, 100), (950, 760, 140)]


def hill_town(picture):
    slope = [(1090, 430), (1200, 375), (1300, 360), (1420, 400), (1500, 420)]
    with Relief(picture, haze=0.15) as relief:
        for x, height in ((1188, 180), (1352, 240), (1450, 140)):
            towers.lantern_tower(relief, x, 410, 21, height, STONE, COPPER)
        for x, width, height in ((1290, 88, 92), (1228, 42, 66), (1395, 40, 50), (1150, 32, 28)):
            towers.domed_tower(relief, x, 390, width, height, STONE, COPPER)
        masonry.wall(relief, 1130, 1470, 440, 46, STONE, merlon=3)
        for drop in range(0, 48, 12):
            for x in relief.rng.uniform(1110, 1490, 15):
                masonry.house(relief, x, min(profile(slope, x) + drop, 432),
                              *relief.rng.uniform((16, 13), (32, 24)), STONE, COPPER)
        masonry.wall(relief, 1085, 1510, 462, 36, STONE, merlon=3.5)
        for x in (1090, 1190, 1310, 1430):
            towers.bastion(relief, x, 468, 30, 62, STONE)
    land.crag(picture, [(1062, 462), (1140, 448), (1230, 462), (1370, 444), (1480, 456),
                        (1550, 410), (1640, 390), (1640, 740), (1020, 700), (1075, 590),
                        (1085, 510)], SANDSTONE, 0.17, (42, 130))
    land.mountains(picture, [(0, 1200), (900, 760), (1080, 590), (1250, 570), (1600, 520)], 690,
                   SANDSTONE, 0.12, size=130, rough=0.7, mist=0)


def paint(picture):
    sky.disc(picture, 30, "#fff0cc", 3)
    sky.cloud_deck(picture, cover=0.05, slant=-0.15)
    open_sky = picture.rgb.copy()
    water.river(picture, land.plain(picture, SANDSTONE, 0.3, 0.2, RIVER), open_sky)
    land.mountains(picture, [(0, 330), (250, 300), (520, 370), (740, 385), (930, 430), (1090, 365),
                             (1300, 330), (1600, 290)], 440, SANDSTONE, 0.72, size=90, mist=0)
    sky.fog_bank(picture, 445, 18)
    land.mountains(picture, [(0, 300), (150, 285), (330, 300), (400, 380), (560, 420), (740, 500),
                             (1600, 900)], 495, SANDSTONE, 0.4, size=130, mist=0)
    sky.fog_bank(picture, 520, 26, 0.4)
    hill_town(picture)
    with Relief(picture, haze=0.17, rim=0.3) as relief:
        for bank in ([(930, 612), (1100, 700)], [(1080, 725), (1600, 745)],
                     [(470, 575), (640, 600)]):
            wildlife.forest(relief, bank, 60, 0.05 * bank[1][1] - 12, 30, tint="#33321e")
    sky.fog_bank(picture, 690, 45, 0.35)
    effects.sunbeams(picture, 0.25)
    ledge = [(-40, 640), (200, 690), (400, 716), (560, 722)]
    land.ledge(picture, [*ledge, (600, 780), (720, 950)], MOOR)
    with Relief(picture, haze=0.02, sun=0.4, rounded=2) as relief:
        wildlife.grass(relief, ledge, 70, 24)
        banners.banner(relief, 494, 690, 170, 78)
        figures.rider(relief, 475, 724, 84)
    with Relief(picture, haze=0.25, rim=0) as relief:
        wildlife.flock(relief, 1100, 170, 60, 11, 16)
