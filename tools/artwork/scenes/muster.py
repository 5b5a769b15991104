"""The host gathers under its banners at sunrise, and its captain rides out to see it."""

from paint import banners, effects, figures, land, masonry, sky, towers, wildlife
from paint.materials import GRANITE, MOOR
from paint.picture import Light
from paint.relief import Relief

LIGHT = Light(sun=(1130, 400), horizon=500, sky=("#28384c", "#646878", "#d09468", "#3a2c28"),
              glow="#ffc890", key="#ffc088", fill="#727c94", glow_radius=380)
STONE = "#7c746c"


def paint(picture):
    sky.cloud_deck(picture, cover=0.12, slant=-0.25)
    land.plain(picture, MOOR, 0.12, 0.35)
    land.mountains(picture, [(0, 330), (220, 270), (480, 380), (760, 400), (1100, 480), (1380, 400),
                             (1600, 330)], 515, GRANITE, 0.6, size=130, mist=0)
    with Relief(picture, haze=0.3, mist=(440, 590)) as relief:
        masonry.wall(relief, 330, 720, 545, 50, STONE, merlon=4)
        for x, width, height in ((520, 56, 190), (455, 40, 135), (590, 42, 120), (340, 38, 85),
                                 (715, 38, 80)):
            towers.bastion(relief, x, 548, width, height, STONE)
    sky.fog_bank(picture, 540, 26, 0.8)
    for y, height, count, haze in ((560, 15, 900, 0.5), (595, 24, 640, 0.4), (650, 40, 400, 0.28),
                                   (745, 68, 220, 0.15)):
        with Relief(picture, haze=haze, mist=(y - 0.4 * height, y + 1.6 * height)) as relief:
            figures.host(relief, [(-20, y + 0.4 * height), (700, y), (1620, y - 0.2 * height)],
                         count, (height, height), 0.7 * height, flags=0.025)
        sky.fog_bank(picture, y + 0.9 * height, 0.7 * height, 0.75)
    effects.sunbeams(picture, 0.3)
    knoll = [(760, 930), (900, 770), (1020, 712), (1260, 700), (1420, 745), (1640, 780)]
    land.ledge(picture, knoll, MOOR)
    with Relief(picture, haze=0.04, sun=0.6, rounded=3) as relief:
        banners.banner(relief, 1395, 750, 520, 270)
        figures.warrior(relief, 1358, 742, 170, wind=20, armed=False)
        figures.rider(relief, 1140, 712, 205, facing=-1)
        banners.spear(relief, (1102, 640), (1078, 300), 3)
        wildlife.grass(relief, knoll, 110, 28)
        figures.host(relief, [(-20, 980), (620, 1010)], 22, (190, 170), 30, flags=0)
        wildlife.flock(relief, 820, 250, 90, 12, 16)
