"""The alarm passes from peak to peak through the night."""

from paint import banners, effects, figures, land, masonry, sky, towers
from paint.materials import GRANITE, SNOWFIELD
from paint.picture import Light
from paint.relief import Relief

LIGHT = Light(sun=(380, 200), horizon=560, sky=("#0e1826", "#22384e", "#58748c", "#141c2c"),
              glow="#9cb4dc", key="#b4c8ec", fill="#3c526c", glow_strength=0.4, key_strength=1.2)
STONE = "#77726e"

# crest, foot, haze and the height of the fire on the summit
RANGES = [
    ([(0, 470), (170, 410), (400, 480), (620, 400), (900, 470), (1600, 420)], 590, 0.72, 11),
    ([(0, 560), (300, 540), (600, 570), (830, 420), (1000, 520), (1600, 480)], 690, 0.46, 20),
    ([(0, 640), (200, 600), (400, 500), (560, 640), (900, 760), (1600, 760)], 830, 0.18, 34),
]


def paint(picture):
    sky.stars(picture, 1600)
    sky.disc(picture, 30, "#f0f4ff", 2, mottle=0.35)
    sky.cloud_deck(picture, cover=-0.08, slant=-0.2, lit=0.5)
    for crest, foot, haze, flame in RANGES:
        skyline = land.mountains(picture, crest, foot, SNOWFIELD, haze, size=160, rough=0.75,
                                 mist=95, sun=0.6)
        x, y = min(skyline, key=lambda point: point[1])
        effects.fire(picture, x, y + 4, flame, halo=2.4)
    sky.billows(picture, [(250, 850, 450, 90), (800, 800, 330, 90)], dark=0.9, lit=0.5)
    sky.smoke_plume(picture, (1235, 300), (1000, -60), 120, dark=0.5, opacity=0.7)
    with Relief(picture, haze=0.04) as relief:
        masonry.wall(relief, 1260, 1620, 720, 130, STONE, merlon=12)
        towers.bastion(relief, 1240, 720, 165, 350, STONE, 0.7, plan=masonry.ROUND)
        banners.banner(relief, 1470, 590, 210, 115)
    rock = [(800, 950), (930, 730), (1000, 690), (1150, 680), (1400, 700), (1640, 670)]
    land.ledge(picture, rock, GRANITE, sun=1)
    with Relief(picture, haze=0.03, rounded=2) as relief:
        figures.warrior(relief, 1030, 694, 120, wind=26)
    effects.fire(picture, 1243, 364, 140, 56, halo=0.9)
    effects.specks(picture, (1170, 190), (80, 90), 130, size=2.2)
