"""The game's cover: a standard-bearer before the great spire, under a black sun."""

from paint import banners, effects, figures, land, sky, towers, wildlife
from paint.materials import BASALT
from paint.picture import Light
from paint.relief import Relief

LIGHT = Light(sun=(334, 215), horizon=600, sky=("#141018", "#541824", "#b04434", "#241214"),
              glow="#ff9860", key="#ffac78", fill="#6c5c6c", glow_radius=300, glow_strength=0.55)
STONE = "#6c6466"


def paint(picture):
    sky.cloud_deck(picture, cover=0.12, size=0.8, clearing=0.9)
    sky.eclipse(picture, 118, "#ffd0a0")
    land.mountains(picture, [(0, 400), (90, 440), (330, 590), (580, 430), (670, 380)], 660, BASALT,
                   0.55, size=130)
    with Relief(picture, haze=0.13, mist=(400, 700)) as relief:
        for offset, width, height in ((165, 26, 190), (110, 32, 260), (58, 38, 340), (0, 62, 520)):
            for side in (-1, 1):
                towers.steeple(relief, 334 + side * offset, 650, width, height + 14 * side, STONE,
                               0.3)
    sky.cloud_sea(picture, 640, 780, dark=0.9, lit=1.3)
    effects.sunbeams(picture, 0.12)
    rock = [(-40, 760), (120, 738), (280, 732), (360, 790), (500, 820), (710, 850)]
    land.ledge(picture, rock, BASALT)
    with Relief(picture, haze=0.03, sun=0.6, rim=1.6, rounded=3) as relief:
        banners.banner(relief, 236, 742, 330, 170)
        figures.warrior(relief, 190, 748, 215, wind=30, armed=False)
        wildlife.grass(relief, rock, 40, 22)
        wildlife.flock(relief, 540, 370, 45, 8, 20)
    effects.specks(picture, (334, 560), (200, 160), 110)
