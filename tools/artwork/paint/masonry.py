"""The parts of buildings. Each stands on (x, base), the middle of its foot."""

import numpy as np

from .relief import FRONT, LEFT, RIGHT, TOP, UNDER

DARKNESS = "#131114"

# The faces seen of a body with this plan: (left edge, right edge, how far it faces right).
SQUARE = ((-1, -0.35, -0.85), (-0.35, 0.6, 0.05), (0.6, 1, 0.85))
ROUND = tuple((edge, edge + 0.2, edge + 0.1) for edge in np.arange(-1, 0.9, 0.2))


def body(relief, x, base, width, height, tint, taper=1.0, plan=SQUARE):
    """A prism, or with a taper of 0 a spire."""
    low, high, top = width / 2, width / 2 * taper, base - height
    lean = np.clip((low - high) / height * 0.8, -0.7, 0.7)
    for left, right, facing in plan:
        relief.facet([(x + left * low, base), (x + left * high, top), (x + right * high, top),
                      (x + right * low, base)], tint, (facing, lean))


def pointed_arch(x, base, width, height, sharpness=0.9):
    rise = min(sharpness * width, height)
    curve = [(width * (np.cos(a) - 0.5), rise * np.sin(a) / np.sin(np.pi / 3))
             for a in np.linspace(0, np.pi / 3, 9)]
    spring = base - height + rise
    right = [(x + across, spring - up) for across, up in curve]
    return [(x + width / 2, base), *right, *[(2 * x - px, py) for px, py in right[::-1]],
            (x - width / 2, base)]


def windows(relief, x, base, width, height, count, lit):
    for at in (np.arange(count) + 0.5) / count - 0.5:
        lamp = relief.rng.uniform(0.4, 1) if relief.rng.random() < lit else 0
        lamp *= min(1, 22 / height) ** 0.7
        relief.facet(pointed_arch(x + at * width, base, min(0.42 * width / count, 0.4 * height),
                                  height), DARKNESS, lamp=lamp)


def cornice(relief, x, y, width, tint, plan=SQUARE):
    relief.step_forward()
    body(relief, x, y + 0.035 * width, 1.06 * width, 0.035 * width + 0.6, tint, plan=plan)


def merlons(relief, left, right, y, size, tint):
    count = max(2, round((right - left) / size / 1.7))
    for x in np.linspace(left + size / 2, right - size / 2, count):
        if relief.rng.random() > 0.06:
            body(relief, x, y + 1, size, size * 1.1 + 1, tint)


def pinnacle(relief, x, base, width, height, tint):
    body(relief, x, base, width, 0.45 * height, tint)
    body(relief, x, base - 0.45 * height, 1.25 * width, 0.55 * height, tint, 0)


def wall(relief, left, right, base, height, tint, merlon=6):
    relief.step_forward()
    top = base - height
    relief.box(left, top, right, base, tint)
    merlons(relief, left, right, top, merlon, tint)
    relief.step_forward()
    for x in np.arange(left + 3 * merlon, right, 7 * merlon):
        body(relief, x, base, 2.4 * merlon, height - 2 * merlon, tint, 0.45)
    for x in np.arange(left + merlon, right, 1.4 * merlon):
        relief.box(x, top + merlon, x + 0.5 * merlon, top + 1.9 * merlon, tint, UNDER)
    relief.box(left, top + 0.6 * merlon, right, top + merlon, tint, TOP)


def arcade(relief, left, right, deck, base, span, tint):
    """A bridge on tall piers. Its arches are cut through whatever the relief holds already."""
    relief.box(left, deck, right, base, tint)
    for x in np.arange(left + span / 2, right, span):
        height = base - deck - 0.26 * span
        relief.facet(pointed_arch(x, base, 0.78 * span, height, 0.7), tint, LEFT)
        relief.cut(pointed_arch(x - 0.04 * span, base + 1, 0.68 * span, height - 0.03 * span, 0.7))
    relief.step_forward()
    relief.box(left, deck, right, deck + 0.05 * span, tint, TOP)
    for x in np.arange(left, right, span):
        body(relief, x, base, 0.2 * span, base - deck, tint, 0.5)
        pinnacle(relief, x, deck, 0.08 * span, 0.34 * span, tint)


def nave(relief, x, base, width, height, tint, roof, lit=0.3):
    relief.step_forward()
    eaves, half = base - 0.68 * height, width / 2
    relief.facet([(x - half, eaves), (x - 0.85 * half, base - height),
                  (x + 0.85 * half, base - height), (x + half, eaves)], roof, (0, 0.6))
    relief.box(x - half, eaves, x + half, base, tint)
    bays = max(2, round(width / 19))
    windows(relief, x, base - 0.25 * height, width, 0.33 * height, bays, lit)
    relief.step_forward()
    for at in np.linspace(x - half, x + half, bays + 1):
        body(relief, at, base, 7, 0.68 * height, tint, 0.55)
        pinnacle(relief, at, eaves, 3.4, 0.24 * height, tint)


def house(relief, x, base, width, height, tint, roof, lit=0.25):
    relief.step_forward()
    body(relief, x, base + height, width, 2 * height, tint)
    windows(relief, x, base - 0.4 * height, 0.7 * width, 0.26 * height, relief.rng.integers(1, 4),
            lit)
    relief.step_forward()
    body(relief, x, base - height, 1.14 * width, 0.3 * width, roof, relief.rng.uniform(0, 0.6))


def tent(relief, x, base, width, tint):
    relief.step_forward()
    body(relief, x, base, width, 0.32 * width, tint, 0.88, ROUND)
    relief.facet([(x - 0.1 * width, base), (x, base - 0.3 * width), (x + 0.1 * width, base)],
                 DARKNESS, FRONT, lamp=relief.rng.uniform(0.3, 0.6))
    relief.step_forward()
    body(relief, x, base - 0.31 * width, 0.98 * width, 0.2 * width, tint, 0.4, ROUND)
    body(relief, x, base - 0.5 * width, 0.4 * width, 0.22 * width, tint, 0.03, ROUND)
    relief.rod((x, base - 0.7 * width), (x, base - 0.86 * width), 0.012 * width, DARKNESS,
               facing=RIGHT)
