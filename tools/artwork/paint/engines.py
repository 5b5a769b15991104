"""What is built of timber: siege engines, stakes and ships."""

import numpy as np

from .fields import profile
from .figures import placer, warrior
from .materials import IRON, SAND, WOOD


def trebuchet(relief, x, y, height, swing=50):
    place, beam = placer(x, y, height), 0.03 * height
    arm = np.array([-np.cos(np.radians(swing)), np.sin(np.radians(swing))])
    pivot = np.array([0, 62])
    tip, butt = pivot + 78 * arm, pivot - 22 * arm
    relief.step_forward()
    for timber in ([(-42, 2), (42, 2)], [(-32, 2), pivot], [(32, 2), pivot], [(0, 2), pivot],
                   [(-21, 24), (21, 24)], [(-11, 42), (11, 42)], [(-21, 24), (0, 2)],
                   [(21, 24), (0, 2)]):
        relief.rod(*place(timber), beam, WOOD)
    relief.rod(*place([butt, tip]), 1.6 * beam, WOOD, 0.5 * beam)
    relief.facet(place(butt + [(0, 2), (10, -9), (9, -22), (-9, -22), (-10, -9)]), WOOD)
    for rope in ([tip, (-40, 3)], [tip, tip + (-7, -24)]):
        relief.rod(*place(rope), 0.15 * beam, WOOD)


def stakes(relief, line, count, height):
    for x in relief.rng.uniform(line[0][0], line[-1][0], count):
        y, lean = float(profile(line, x)), relief.rng.normal(0.4, 0.3)
        length = height * relief.rng.uniform(0.5, 1.1)
        relief.rod((x, y), (x + lean * length, y - length), 0.09 * height, WOOD, 0.015 * height)


def longship(relief, x, y, length, sail=SAND):
    place = placer(x, y, length)
    relief.rod(*place([(0, 4), (0, 74)]), 0.014 * length, WOOD)
    for rope in ([(0, 72), (48, 20)], [(0, 72), (-46, 18)], [(-23, 64), (25, 68)]):
        relief.rod(*place(rope), 0.005 * length, WOOD)
    drop = np.linspace(0, 1, 8)
    for panel in range(8 if sail else 0):
        edges = [list(zip(-22 + 5.7 * edge + 8 * np.sin(drop * 2.6),
                          64 + 0.5 * edge - drop * (44 - 5 * np.sin(edge * np.pi / 8))))
                 for edge in (panel, panel + 1)]
        relief.facet(place(edges[0] + edges[1][::-1]), sail, (panel / 8 - 0.5, 0),
                     sheer=0.04 + 0.1 * (panel % 2))
    relief.facet(place([(-36, 0), (-46, 9), (-50, 25), (-45, 28), (-44, 15), (-32, 9), (0, 7),
                        (32, 9), (45, 17), (47, 32), (56, 30), (51, 27), (49, 11), (37, 0)]), WOOD)
    for seat in np.linspace(-28, 28, 7):
        warrior(relief, *place([(seat, 2)])[0], 0.14 * length, IRON, 2, armed=False)
