"""The great gate stands open across a black lake, and one traveller is crossing to it by night.

The Home page sets small print straight on this picture, so its bright lights are kept to the part
that the page's hero picture covers.
"""

import numpy as np

from paint import banners, effects, figures, land, masonry, sky, towers, water
from paint.fields import blur, fractal, smoothstep
from paint.materials import GRANITE, SNOWFIELD, WOOD
from paint.picture import Light, colour
from paint.relief import Relief

MIDDLE, SILL = 1160, 412
LIGHT = Light(sun=(MIDDLE, 325), horizon=400, sky=("#1a2a3e", "#263e54", "#34485a", "#1c2a38"),
              glow="#ffa038", key="#ffb468", fill="#3a526e", glow_radius=170, glow_strength=1.5,
              key_strength=2.0)
STONE = "#6e6c6c"
OPENING = (92, 158)  # its width and height
DARK_LIMIT = 0.026  # the most light that leaves grey print readable


def city_beyond(picture):
    """What shows through the opening: spires in a golden haze."""
    width, height = OPENING
    part = picture.window(MIDDLE - 0.6 * width, SILL - height - 5, MIDDLE + 0.6 * width, SILL)
    part.lay(0.55 * part.air + colour("#ffb050", 0.7), np.ones_like(part.x), solid=0)
    with Relief(picture, haze=0.55, mist=(340, 430), rim=0) as relief:
        for offset, width, height in ((-30, 6, 52), (30, 8, 76), (11, 13, 122), (-10, 9, 84)):
            towers.steeple(relief, MIDDLE + offset, SILL, width, height, STONE, 0)


def archway(relief):
    width, height = OPENING
    masonry.wall(relief, MIDDLE - 186, MIDDLE + 186, SILL, 80, STONE, merlon=4)
    relief.step_forward()
    relief.facet([(MIDDLE - 72, SILL), (MIDDLE - 72, 222), (MIDDLE, 172), (MIDDLE + 72, 222),
                  (MIDDLE + 72, SILL)], STONE)
    for step in range(7):
        for side in (-1, 1):
            masonry.pinnacle(relief, MIDDLE + side * 11 * step, 178 + 7.6 * step, 4, 28, STONE)
    masonry.windows(relief, MIDDLE, 214, 50, 16, 5, 1)
    masonry.windows(relief, MIDDLE, 240, 136, 13, 17, 0)
    masonry.cornice(relief, MIDDLE, 219, 136, STONE)
    relief.step_forward()
    for order in range(5, 0, -1):
        moulding = masonry.pointed_arch(MIDDLE, SILL, width + 8 * order, height + 6 * order)
        relief.facet(moulding, STONE, sheer=order % 2 * 0.8 / order)
    relief.cut(masonry.pointed_arch(MIDDLE, SILL + 1, width, height))
    for offset, width, height, lit in ((186, 24, 160, 0), (138, 24, 205, 0.15), (92, 42, 276, 0.5)):
        for side in (-1, 1):
            towers.steeple(relief, MIDDLE + side * offset, SILL, width, height, STONE, lit)
    for side in (-1, 1):
        masonry.body(relief, MIDDLE + side * 60, SILL, 10, 17, STONE, 0.8)
        banners.hanging(relief, MIDDLE + side * 92, 314, 18, 76)


def boat(picture, x, y):
    place = figures.placer(x, y, 76)
    with water.afloat(picture, y), Relief(picture, rim=0.12, sun=0.2, rounded=2) as relief:
        banners.banner(relief, *place([(-52, 8)])[0], 112, 58)
        figures.warrior(relief, *place([(8, 8)])[0], 76, wind=16, armed=False)
        relief.facet(place([(-98, 34), (-78, 18), (-30, 13), (40, 13), (78, 20), (96, 44), (90, 16),
                            (68, -2), (-70, -2), (-90, 14)]), WOOD)
        for pole in ([(74, 16), (84, 76)], [(84, 76), (100, 78)], [(98, 78), (98, 64)]):
            relief.rod(*place(pole), 1.8, WOOD)
    lantern, mirrored = place([(98, 62), (98, -56)])
    effects.glow(picture, *lantern, 4, "#ffa648", air=3)
    effects.glow(picture, *lantern, 34, air=0.03)
    effects.glow(picture, *mirrored, 6, "#ffa648", air=0.1, flatten=0.25)


def nightfall(picture):
    """Dims all but the gate. Whole areas darken together, which keeps their modelling."""
    spared = smoothstep(1.45, 0.2, picture.distance(MIDDLE + 20, 310, 1.4) / 275)
    spared *= smoothstep(SILL + 22, SILL - 8, picture.y)
    limit = DARK_LIMIT * 200 ** spared
    surroundings = blur(picture.rgb.max(axis=2), 30 * picture.scale)
    picture.rgb /= np.hypot(1, 1.4 * surroundings / limit)[..., None]
    picture.rgb /= ((1 + (picture.rgb.max(axis=2) / limit) ** 4) ** 0.25)[..., None]


def black_lake(picture):
    water.lake(picture, SILL, 0.4)
    lake = picture.window(top=SILL)
    lake.rgb[:] = blur(lake.rgb, 1) * 0.4 / (1 + 24 * blur(lake.rgb.max(axis=2), 40))[..., None]
    lake.rgb *= (1 - 0.55 * lake.near_sun(5))[..., None]
    lake.rgb += colour(LIGHT.fill, 0.022)


def path_of_light(picture):
    """The gate's glow, drawn out across the water in long, faint ripples."""
    lake = picture.window(top=SILL)
    across, below = lake.x - MIDDLE, lake.y - SILL
    u, v = 3 * across / (below + 60), 30 * np.log(below + 40)
    ripples = fractal(u, v, picture.new_seed(), 3, 0.6)
    path = np.exp(-(across / (48 + 0.17 * below) + 0.45 * ripples) ** 2)
    brightness = 0.034 + 0.034 * smoothstep(210, 320, below) + 0.8 * np.exp(-below / 6)
    lake.lay(colour("#ffb070") * brightness[..., None],
             path * (0.35 + 0.65 * smoothstep(-0.7, 0.7, ripples)))


def paint(picture):
    sky.cloud_deck(picture, cover=-0.04, size=0.8, slant=0.12, clearing=0.9, dark=0.3, lit=0.7)
    land.mountains(picture, [(0, 250), (200, 190), (420, 290), (620, 230), (790, 150), (940, 260),
                             (MIDDLE, 370), (1360, 250), (1490, 150), (1600, 200)], 420, SNOWFIELD,
                   0.26, size=130, mist=55, sun=0.025)
    city_beyond(picture)
    with Relief(picture, haze=0.02, mist=(350, 700), sun=0.35) as relief:
        archway(relief)
    land.mountains(picture, [(0, 330), (300, 370), (600, 350), (830, 310), (930, 360), (1020, 440),
                             (1290, 440), (1390, 350), (1600, 280)], 420, GRANITE, 0.08, size=80,
                   mist=0, sun=0.03)
    for side in (-1, 1):
        effects.fire(picture, MIDDLE + side * 60, SILL - 17, 13, halo=1.5)
    effects.sunbeams(picture, 0.16)
    black_lake(picture)
    sky.fog_bank(picture, SILL - 2, 12, 0.5, 0.9)
    sky.fog_bank(picture, 700, 46, 0.3, 1.8)
    nightfall(picture)
    path_of_light(picture)
    boat(picture, MIDDLE - 12, 772)
    effects.specks(picture, (MIDDLE, 345), (80, 28), 40, "#ffc080", 1.2, (-1, -2), 1.2)
