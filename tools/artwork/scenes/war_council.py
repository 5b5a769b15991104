"""The captains meet around one fire, with their camp spread out below them."""

from paint import banners, effects, figures, land, masonry, sky, wildlife
from paint.materials import CRIMSON, GRANITE, MOOR, WOOD
from paint.picture import Light
from paint.relief import Relief

LIGHT = Light(sun=(760, 470), horizon=480, sky=("#142032", "#3c4c64", "#a87c64", "#1c2028"),
              glow="#ffa860", key="#ffac68", fill="#4c5c78", glow_radius=400, glow_strength=0.55,
              key_strength=1.6)
CANVAS = "#84786a"
HILLTOP = [(-40, 800), (260, 740), (480, 672), (860, 655), (1300, 650), (1640, 610)]
HEARTH = (880, 712)

# x, y, height, cloak, whether they carry a spear
CAPTAINS = [(745, 684, 176, "#6c5838", True), (812, 674, 168, "#3c4450", False),
            (968, 676, 172, CRIMSON, False), (1040, 688, 182, "#4c5058", True),
            (590, 730, 215, "#3c4450", True), (1165, 736, 220, "#5c4830", True),
            (765, 800, 275, CRIMSON, False), (1075, 790, 258, "#40383c", False)]


def camp(picture):
    with Relief(picture, haze=0.26, rim=0.4) as relief:
        for y in range(530, 760, 11):
            for x in relief.rng.uniform(0, 1300, 9):
                masonry.tent(relief, x, y, 0.2 * (y - 460), CANVAS)
    for x, y in picture.rng.uniform((0, 505), (1300, 720), (70, 2)):
        effects.glow(picture.window(x - 60, y - 60, x + 60, y + 60), x, y, (y - 440) / 45, air=4)
    sky.fog_bank(picture, 560, 26, 0.5)
    sky.fog_bank(picture, 670, 36, 0.4)


def council(picture):
    effects.glow(picture, *HEARTH, 330, air=0.05, surfaces=38, flatten=3.6)
    land.long_shadows(picture, HEARTH, [captain[:2] for captain in CAPTAINS[4:]], 36)

    def draw(relief, captains):
        for x, y, height, tint, armed in captains:
            facing = 1 if x < HEARTH[0] else -1
            figures.warrior(relief, x, y, height, tint, relief.rng.uniform(4, 18), facing,
                            armed=armed)

    with Relief(picture, haze=0.05, rim=1.5, rounded=3) as relief:
        draw(relief, CAPTAINS[:4])
    effects.fire(picture, *HEARTH, 150, 48, halo=0.7)
    with Relief(picture, haze=0.02, sun=0.8, rim=2.5, rounded=4) as relief:
        for x in range(HEARTH[0] - 56, HEARTH[0] + 60, 16):
            masonry.body(relief, x, 730, 26, relief.rng.uniform(14, 24), WOOD, 0.5)
        figures.crouching(relief, 680, 722, 205, "#5c4830")
        figures.crouching(relief, 985, 738, 215, "#4c2428", facing=-1)
        draw(relief, CAPTAINS[4:])
    effects.specks(picture, (860, 500), (45, 110), 130, size=2.2)


def paint(picture):
    sky.stars(picture)
    sky.cloud_deck(picture, cover=0.04, slant=0.15, lit=1.3)
    land.plain(picture, MOOR, 0.1, 0.3)
    land.mountains(picture, [(0, 330), (230, 280), (500, 390), (780, 450), (1080, 390), (1330, 320),
                             (1600, 370)], 505, GRANITE, 0.5, size=130, mist=0, sun=0.5)
    camp(picture)
    with Relief(picture, haze=0.06, weathering=1.4) as relief:
        masonry.tent(relief, 1400, 665, 400, "#6c3032")
    land.ledge(picture, HILLTOP, MOOR, sun=0.8)
    with Relief(picture, haze=0.04) as relief:
        wildlife.grass(relief, HILLTOP, 150, 26)
        banners.banner(relief, 490, 690, 400, 170)
        banners.banner(relief, 1225, 680, 540, 250)
    council(picture)
