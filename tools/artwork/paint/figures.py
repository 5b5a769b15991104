"""People and horses. Outlines are in hundredths of a man's height."""

import numpy as np

from .banners import banner, spear
from .fields import profile
from .materials import CRIMSON, IRON, WOOD

ARMOUR = [(0, 100), (4, 97), (5.5, 92), (5, 86), (4, 84), (11, 83), (16, 78), (16, 73), (18, 62),
          (16, 49), (13, 49), (13, 61), (10, 69), (9, 58), (12, 42), (10, 27), (11, 22), (10, 5),
          (14, 0), (5, 0), (4, 24), (0, 42), (-5, 24), (-8, 0), (-16, 0), (-13, 5), (-12, 23),
          (-11, 44), (-9, 60), (-15, 72), (-15, 78), (-11, 83), (-4, 84), (-5, 86), (-5.5, 92),
          (-4, 97)]
HOOD = [(-1, 101), (4, 98), (7, 91), (6, 85), (12, 80), (14, 68), (-14, 68), (-12, 80), (-7, 85),
        (-7, 94)]
MANTLE = [(0, 88), (7, 87), (11, 85), (16, 82), (18, 76), (15, 77), (14, 72), (10, 75), (7, 70),
          (3, 73), (-1, 68), (-4, 73), (-9, 70), (-11, 75), (-17, 72), (-16, 77), (-19, 77),
          (-15, 83), (-7, 87)]
HORSE = [(-46, 76), (-34, 83), (-16, 79), (6, 80), (20, 90), (32, 105), (43, 111), (45, 118),
         (49, 110), (55, 103), (64, 84), (62, 79), (56, 80), (46, 92), (41, 82), (38, 64),
         (36, 56), (50, 45), (51, 40), (44, 22), (39, 21), (44, 39), (29, 47), (27, 26), (26, 6),
         (30, 0), (22, 0), (21, 26), (18, 46), (0, 44), (-20, 49), (-26, 38), (-30, 26), (-25, 6),
         (-21, 0), (-29, 0), (-37, 27), (-35, 42), (-45, 27), (-47, 6), (-44, 0), (-52, 0),
         (-52, 30), (-47, 44), (-50, 60), (-49, 70), (-55, 62), (-57, 44), (-66, 28), (-65, 50),
         (-61, 69), (-54, 77)]
KNEELING = [(7, 71), (13, 68), (14, 61), (11, 56), (14, 51), (22, 43), (37, 41), (37, 37), (20, 37),
            (12, 41), (10, 32), (26, 29), (26, 5), (33, 0), (18, 0), (18, 20), (4, 19), (2, 0),
            (-24, 0), (-10, 24), (-9, 50), (2, 59), (2, 67)]
SEATED = [(0, 134), (5, 130), (6, 122), (4, 118), (10, 114), (13, 103), (24, 99), (24, 94), (9, 96),
          (7, 86), (19, 72), (16, 48), (21, 42), (10, 42), (9, 66), (-10, 78), (-10, 100),
          (-12, 113), (-5, 118), (-6, 128)]


def placer(x, y, height, facing=1):
    """A function that stands outlines on (x, y), turned to the left if `facing` is -1."""
    def place(points):
        return np.array(points) * (facing * height / 100, -height / 100) + (x, y)
    return place


def softened(outline):
    """The outline with its corners rounded off."""
    points = np.array(outline, float)
    following = np.roll(points, -1, axis=0)
    inset = 0.2 * (following - points)
    return np.hstack([points + inset, following - inset]).reshape(-1, 2)


def cloak(relief, place, shoulders, hem, wind, tint):
    """Folds that fan out from the shoulders and stream to the left by `wind`."""
    folds, fall = 15, np.linspace(0, 1, 9)
    ripple = relief.rng.uniform(0, 6)

    def seam(index, length):
        across, t = 2 * index / folds - 1, fall * length
        spread = 6 + 7 * np.minimum(5 * t, 1) + 6 * t
        x = across * spread - wind * t ** 1.8 * (1 - 0.5 * across)
        x += 1.5 * t * np.sin(7 * t + ripple + across)
        y = shoulders - (shoulders - hem) * t + 0.3 * wind * t ** 3 * (1 - across)
        return list(zip(x, y))

    relief.step_forward()
    for index in range(folds):
        length = relief.rng.uniform(0.84, 1)
        facing = 1.3 * (index / folds - 0.5) + relief.rng.uniform(-0.45, 0.45)
        relief.facet(place(seam(index, length) + seam(index + 1, 0.9)[::-1]), tint, (facing, 0.1),
                     sheer=0.012)


def warrior(relief, x, y, height, tint=CRIMSON, wind=14, facing=1, hooded=False, armed=True):
    place = placer(x, y, height, facing)
    relief.step_forward()
    relief.facet(place(ARMOUR), IRON)
    if armed:
        tip = relief.rng.uniform((13, 125), (27, 160))
        spear(relief, *place([(21, 0), tip]), max(0.8, 0.016 * height))
        relief.rod(*place([(15, 63), (23, 68)]), 0.055 * height, IRON)
    cloak(relief, place, 84, 0 if hooded else 7, wind, tint)
    relief.step_forward()
    relief.facet(place(HOOD if hooded else MANTLE), tint if hooded else "#403834", (0, 0.3))


def crouching(relief, x, y, height, tint, facing=1):
    """Someone down on one knee, with a hand held out."""
    place = placer(x, y, height, facing)
    relief.step_forward()
    relief.facet(place(softened(KNEELING)), IRON)
    cloak(relief, lambda points: place([(0.8 * a - 1, b) for a, b in points]), 56, -2, 16, tint)


def rider(relief, x, y, height, tint=CRIMSON, facing=1):
    place = placer(x, y, height, facing)
    relief.step_forward()
    relief.facet(place(softened(HORSE)), "#3a302c")
    for along in np.linspace(0, 1, 26):
        hair = relief.rng.normal(0, 2, 2)
        mane = np.array([12 + 31 * along, 84 + 27 * along])
        tail = np.array([-55 - 7 * along, 74 - 34 * along])
        relief.rod(*place([mane, mane + hair + (-11, 1)]), 0.035 * height, WOOD, 0)
        relief.rod(*place([tail, tail + hair + (-10, -14)]), 0.035 * height, WOOD, 0)
    relief.facet(place([(-22, 81), (12, 83), (16, 46), (4, 41), (-8, 44), (-24, 42)]), "#4a1c20")
    relief.step_forward()
    relief.facet(place(softened(SEATED)), IRON)
    relief.rod(*place([(23, 96), (57, 83)]), 0.01 * height, WOOD)
    cloak(relief, lambda points: place([(0.7 * a - 3, b) for a, b in points]), 118, 58, 44, tint)


def host(relief, line, count, heights, depth=0, flags=0.05, tints=(IRON, "#46262a"), horse=0.0):
    """Spearmen along a line, growing from the first of `heights` at its left to the second."""
    rng, ends = relief.rng, (line[0][0], line[-1][0])
    for back in np.sort(rng.random(count)):
        x = rng.uniform(*ends)
        y = float(profile(line, x)) + back * depth
        height = np.interp(x, ends, heights) * rng.uniform(0.9, 1.08)
        if rng.random() < flags:
            banner(relief, x + 0.2 * height, y, rng.uniform(2.1, 2.7) * height, 1.25 * height)
        if rng.random() < horse:
            rider(relief, x, y, height)
        else:
            warrior(relief, x, y, height, tints[rng.integers(len(tints))], rng.uniform(2, 14))
