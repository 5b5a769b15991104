"""The great gate in the mountains stands open, and one traveller has reached it."""

from paint import banners, effects, figures, land, masonry, sky, towers, water, wildlife
from paint.materials import BASALT, GRANITE, SNOWFIELD
from paint.picture import Light
from paint.relief import LEFT, RIGHT, Relief

LIGHT = Light(sun=(1060, 400), horizon=640, sky=("#1e3c4e", "#406c7c", "#8a8c90", "#243440"),
              glow="#ffa038", key="#ffb468", fill="#6c88a4", glow_radius=400, glow_strength=1.3)
STONE = "#6e6c6c"
MIDDLE, SILL = 1080, 690


def archway(relief):
    masonry.wall(relief, 640, 1520, SILL, 250, STONE, merlon=7)
    relief.step_forward()
    relief.facet([(930, SILL), (930, 190), (MIDDLE, 85), (1230, 190), (1230, SILL)], STONE)
    for step, x in enumerate(range(0, 150, 21)):
        for side in (-1, 1):
            masonry.pinnacle(relief, MIDDLE + side * x, 100 + 15 * step, 7, 55, STONE)
    masonry.windows(relief, MIDDLE, 178, 110, 36, 7, 0.3)
    for y in (186, 232):
        masonry.cornice(relief, MIDDLE, y, 280, STONE)
    masonry.windows(relief, MIDDLE, 228, 290, 26, 21, 0)
    relief.step_forward()
    for order, width in enumerate(range(276, 190, -14)):
        outline = masonry.pointed_arch(MIDDLE, SILL, width, 505 - 11 * order)
        half = len(outline) // 2
        for points, facing in ((outline[:half], LEFT), (outline[half:], RIGHT)):
            turn = (facing[0] * (0.9 if order % 2 else 0.05), -0.3 * (order % 2))
            relief.facet([*points, (MIDDLE, SILL)], STONE, turn)
    relief.cut(masonry.pointed_arch(MIDDLE, SILL + 1, 184, 428))
    for offset, width, height in ((345, 52, 440), (265, 46, 520), (192, 92, 660)):
        for side in (-1, 1):
            towers.steeple(relief, MIDDLE + side * offset, SILL, width, height, STONE, 0.2)
    for side in (-1, 1):
        masonry.body(relief, MIDDLE + side * 122, SILL, 22, 40, STONE, 0.8)
        banners.hanging(relief, MIDDLE + side * 192, 462, 36, 170)


def paint(picture):
    sky.cloud_deck(picture, cover=0.08, slant=0.12, clearing=0.9, lit=1.7)
    land.mountains(picture, [(0, 330), (230, 250), (420, 330), (600, 230), (820, 400), (1080, 590),
                             (1300, 400), (1600, 250)], 680, SNOWFIELD, 0.55)
    with Relief(picture, haze=0.42, mist=(500, 680), rim=0) as relief:
        for x, width, height in ((1050, 12, 110), (1142, 15, 180), (1112, 26, 300),
                                 (1082, 16, 190)):
            towers.steeple(relief, x, 650, width, height, STONE, 0)
    land.mountains(picture, [(0, 480), (200, 420), (380, 440), (560, 330), (700, 380), (900, 620),
                             (1080, 760), (1600, 760)], 700, GRANITE, 0.25)
    with Relief(picture, haze=0.025, mist=(540, 1100)) as relief:
        archway(relief)
    land.crag(picture, [(1640, 90), (1540, 150), (1500, 330), (1450, 420), (1420, 590), (1340, 700),
                        (1640, 700)], GRANITE, 0.07, mist=(480, 900))
    land.crag(picture, [(330, 700), (470, 560), (560, 440), (650, 420), (700, 560), (810, 700)],
              GRANITE, 0.1, mist=(480, 850))
    for side in (-1, 1):
        effects.fire(picture, MIDDLE + side * 122, SILL - 40, 26, halo=1.5)
    water.lake(picture, SILL, 0.4)
    sky.fog_bank(picture, SILL - 5, 22, 0.6)
    effects.sunbeams(picture, 0.36)
    ledge = [(-40, 720), (250, 770), (600, 815), (900, 812), (1060, 800)]
    land.ledge(picture, [*ledge, (1130, 840), (1300, 950)], BASALT)
    with Relief(picture, haze=0.02, sun=0.5, rounded=2) as relief:
        wildlife.grass(relief, ledge, 60, 20)
        banners.banner(relief, 1040, 806, 215, 105)
        figures.warrior(relief, 1012, 808, 135, wind=30, armed=False)
    with Relief(picture, haze=0.2, rim=0) as relief:
        wildlife.flock(relief, 1070, 370, 45, 9, 14)
    effects.specks(picture, (1080, 600), (220, 130), 90, "#ffc080", 1.2)
