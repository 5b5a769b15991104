"""A ship makes land by moonlight on a coast that no chart shows."""

from paint import effects, engines, land, masonry, sky, towers, water, wildlife
from paint.materials import BASALT, CRIMSON, GRANITE
from paint.picture import Light
from paint.relief import Relief

LIGHT = Light(sun=(1010, 250), horizon=570, sky=("#101a26", "#28404e", "#587880", "#122024"),
              glow="#c4e4d8", key="#d4f0e4", fill="#4c6c7c", glow_strength=0.55, key_strength=1.6)
SEA_ARCH = [(1130, 660), (1160, 470), (1190, 330), (1290, 270), (1450, 240), (1640, 170),
            (1640, 660), (1420, 660), (1410, 480), (1340, 400), (1270, 450), (1245, 660)]


def paint(picture):
    sky.stars(picture)
    sky.disc(picture, 66, "#f0f8e8", 1.5, mottle=0.45)
    sky.cloud_deck(picture, cover=0.05, slant=0.15, lit=0.6)
    land.mountains(picture, [(0, 400), (240, 350), (520, 480), (820, 570), (1100, 520),
                             (1600, 450)], 590, GRANITE, 0.62, size=130)
    water.lake(picture, 575, 0.8)
    for x, top, width, haze in ((640, 400, 36, 0.5), (720, 480, 22, 0.5), (450, 290, 66, 0.3)):
        land.crag(picture, [(x - 1.4 * width, 610), (x - 0.5 * width, top + 20),
                            (x + 0.2 * width, top), (x + 0.8 * width, top + 130),
                            (x + 1.3 * width, 610)], GRANITE, haze, (35, 90), 8, mist=(480, 680))
    with Relief(picture, haze=0.16) as relief:
        towers.bastion(relief, 1330, 300, 44, 165, "#808684", lit=0.6, plan=masonry.ROUND)
    land.crag(picture, SEA_ARCH, GRANITE, 0.09, (60, 100), 16, mist=(500, 860))
    water.lake(picture, 606, 1.0)
    sky.fog_bank(picture, 604, 20, 0.7)
    effects.sunbeams(picture, 0.2)
    with water.afloat(picture, 688), Relief(picture, haze=0.06, rim=0.4, weathering=0.4) as relief:
        engines.longship(relief, 930, 690, 270, CRIMSON)
    effects.glow(picture, 1068, 622, 7, "#ffb060", air=5)
    effects.glow(picture, 1068, 622, 50, "#ffb060", air=0.12)
    sky.fog_bank(picture, 694, 9, 0.45)
    land.ledge(picture, [(-40, 640), (130, 700), (300, 810), (560, 860), (700, 950)], BASALT)
    with Relief(picture, haze=0.2, rim=0) as relief:
        wildlife.flock(relief, 1120, 330, 50, 9, 20)
