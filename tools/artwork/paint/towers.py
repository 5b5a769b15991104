"""The towers of the three peoples. Each stands on (x, base), the middle of its foot."""

import numpy as np

from .masonry import ROUND, SQUARE, body, cornice, merlons, pinnacle, windows


def steeple(relief, x, base, width, height, tint, lit=0.2):
    """The Order's tower: ever slimmer stages between pinnacles, and a needle."""
    for share in (0.36, 0.2, 0.14):
        stage = share * height
        relief.step_forward()
        body(relief, x, base, width, stage, tint, 0.95)
        storeys = max(1, round(stage / (1.3 * width)))
        for floor in base - stage * np.arange(storeys) / storeys:
            windows(relief, x, floor - 0.2 * stage / storeys, 0.66 * width, 0.55 * stage / storeys,
                    2 + (width > 40), lit)
            cornice(relief, x, floor - stage / storeys, 0.94 * width, tint)
        for side in (-0.48, 0.48):
            body(relief, x + side * width, base, 0.2 * width, stage, tint, 0.7)
            pinnacle(relief, x + side * width, base - stage, 0.13 * width, 0.95 * width, tint)
        base, width = base - stage, 0.7 * width
    body(relief, x, base, 1.15 * width, 0.3 * height, tint, 0)


def bastion(relief, x, base, width, height, tint, lit=0.3, plan=SQUARE):
    """A battered tower with an overhanging fighting top."""
    relief.step_forward()
    top, neck = base - height, 0.78 * width
    body(relief, x, base, width, height, tint, 0.76, plan)
    pitch = max(22, 0.42 * width)
    for floor in np.arange(top + 0.5 * width + pitch / 2, base - pitch, pitch):
        if relief.rng.random() < 0.7:
            windows(relief, x, floor, 0.55 * neck, 0.3 * pitch, relief.rng.integers(1, 5), lit)
        if relief.rng.random() < 0.4:
            cornice(relief, x, floor + 6, np.interp(floor, (top, base), (neck, width)), tint, plan)
    relief.step_forward()
    body(relief, x, top + 0.3 * width, neck, 0.13 * width, tint, 1.2, plan)
    windows(relief, x, top + 0.29 * width, 0.85 * width, 0.1 * width, 8, 0)
    body(relief, x, top + 0.17 * width, 1.2 * neck, 0.17 * width, tint, 1, plan)
    merlons(relief, x - 0.6 * neck, x + 0.6 * neck, top, min(0.085 * width, 10), tint)


def keep(relief, x, base, width, height, tint, lit=0.3):
    """The Empire's tower: a ribbed slab that leans in on itself, under a crown of blades."""
    rng, top = relief.rng, base - height

    def at(across, rise):
        return x + across * width / 2 * (1 - 0.44 * rise), base - rise * height

    relief.step_forward()
    body(relief, x, base, width, height, tint, 0.56)
    for rise in np.arange(0.2, 0.96, 17 / height):
        if rng.random() < 0.5:
            windows(relief, *at(rng.uniform(-0.3, 0.3), rise), 0.3 * width, 6, round(width / 22),
                    lit)
    for rise in (rng.uniform(0.5, 0.7), 0.88, 0.97):
        girth = width * (1.06 - 0.44 * rise)
        cornice(relief, *at(0, rise), girth, tint)
        windows(relief, x, at(0, rise)[1] + 0.04 * width + 8, girth, 7, round(girth / 5), 0)
    relief.step_forward()
    for across in np.linspace(-1, 1, 2 + round(width / 60)):
        blade = min(width, 130) * (0.16 + 0.36 * abs(across)) * rng.uniform(0.8, 1.4)
        rib, reach = 4 + 0.08 * width, 1 + blade / height
        for side in (-1, 1):
            foot, shoulder = at(across, 0), at(across, 0.97)
            relief.facet([foot, (foot[0] + side * rib, base),
                          (shoulder[0] + side * 0.6 * rib, shoulder[1]), at(1.3 * across, reach)],
                         tint, (0.48 * side, 0))
    for spike in np.arange(-0.25 * width, 0.25 * width, 6):
        body(relief, x + spike, top + 1, 3.5, rng.uniform(7, 15), tint, 0)


def lantern_tower(relief, x, base, width, height, tint, roof):
    """A slim shaft with balconies and a pointed cap."""
    for share in (0.55, 0.25):
        relief.step_forward()
        body(relief, x, base, width, share * height, tint, 0.86, ROUND)
        base -= share * height
        windows(relief, x, base + 20, 0.7 * width, 10, 2, 0.2)
        relief.step_forward()
        body(relief, x, base + 6, 0.86 * width, 6, tint, 1.5, ROUND)
        merlons(relief, x - 0.65 * width, x + 0.65 * width, base, 2.5, tint)
        width *= 0.72
    body(relief, x, base, width, 0.08 * height, tint, 1, ROUND)
    body(relief, x, base - 0.08 * height, 1.5 * width, 0.22 * height, roof, 0, ROUND)


def domed_tower(relief, x, base, width, height, tint, roof, lit=0.15):
    """Vashel's tower: a round shaft with an open gallery under a swelling dome."""
    relief.step_forward()
    top = base - height
    body(relief, x, base, 1.08 * width, height, tint, 0.88, ROUND)
    for floor in np.arange(top + 20, base, relief.rng.uniform(30, 46)):
        windows(relief, x, floor, 0.8 * width, 11, max(1, round(width / 11)), lit)
        cornice(relief, x, floor + 5, width, tint, ROUND)
    levels = np.linspace(0, 1, 12)
    girths = width * (0.02 + np.sqrt(1 - levels) * (0.9 + 0.9 * levels) * (1 - 0.55 * levels ** 2))
    for level, girth, next_girth in zip(levels, girths, girths[1:]):
        body(relief, x, top - 0.8 * width * level, girth, 0.075 * width, roof, next_girth / girth,
             ROUND)
    body(relief, x, top - 0.72 * width, 0.09 * width, 0.5 * width, roof, 0)
    cornice(relief, x, top, width, tint, ROUND)
