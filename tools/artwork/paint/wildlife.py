"""Trees, grass and birds."""

import numpy as np

from .fields import profile

BARK = "#26211f"


def pine(relief, x, y, height, tint="#1c2422", snow=None):
    rng = relief.rng
    relief.step_forward()
    relief.rod((x, y + 0.1 * height), (x, y - height), 0.03 * height, BARK, 0)
    heart, skirt = 0.13 * min(height, 90), y - 0.12 * height
    relief.facet([(x - heart, skirt), (x, y - 0.9 * height), (x + heart, skirt)], tint)
    for level in np.sort(rng.uniform(0.1, 0.98, int(np.clip(height * 0.7, 16, 190)))):
        reach = rng.uniform(-1, 1) * height * 0.23 * (1.03 - level)
        root = np.array([x, y - level * height])
        tip = root + (reach, abs(reach) * rng.uniform(0.25, 0.6))
        relief.rod(root, tip, 0.03 * height * (1.2 - level), tint, 0,
                   facing=(0.5 * np.sign(reach), 0.2))
        for along in rng.uniform(0.3, 1, int(height / 55)):
            twig = root + along * (tip - root)
            relief.rod(twig, twig + (0.12 * reach, 0.03 * height * rng.random()), 0.012 * height,
                       tint, 0)
        if snow and rng.random() < 0.45:
            relief.rod((root + tip) / 2 - (0, 2), tip - (0, 1), 0.011 * height, snow, 0,
                       facing=(0, 0.8))


def forest(relief, line, count, height, depth=0, **looks):
    for back in np.sort(relief.rng.random(count)):
        x = relief.rng.uniform(line[0][0], line[-1][0])
        pine(relief, x, float(profile(line, x)) + back * depth,
             height * relief.rng.uniform(0.5, 1.1), **looks)


def bare_tree(relief, x, y, height, lean=0.0):
    rng = relief.rng

    def grow(start, angle, length, width):
        for _ in range(3):
            angle += rng.normal(0, 0.2) - 0.06 * angle
            end = start + length / 3 * np.array([np.sin(angle), -np.cos(angle)])
            relief.rod(start - 0.08 * (end - start), end, width, BARK, 0.92 * width)
            start, width = end, 0.92 * width
        if width > 0.7:
            turn = rng.choice((-1, 1))
            grow(start, angle + turn * rng.uniform(0.1, 0.4), length * rng.uniform(0.68, 0.85),
                 0.85 * width)
            grow(start, angle - turn * rng.uniform(0.5, 1), length * rng.uniform(0.55, 0.8),
                 0.62 * width)

    grow(np.array([x, y], float), lean, 0.3 * height, 0.06 * height)


def grass(relief, line, tufts, height, tint="#4a4030"):
    rng = relief.rng
    for x in rng.uniform(line[0][0], line[-1][0], tufts):
        y, size = float(profile(line, x)) + rng.uniform(0, height), height * rng.uniform(0.3, 1)
        for _ in range(9):
            root, lean = np.array([x + rng.normal(0, 0.15 * size), y]), rng.normal(-0.2, 0.3)
            length = size * rng.uniform(0.3, 0.6)
            knee = root + (0.5 * lean * length, -length)
            relief.rod(root, knee, 0.03 * size, tint, 0.02 * size)
            relief.rod(knee, knee + (1.5 * lean * length, -0.8 * length), 0.02 * size, tint, 0)


def flock(relief, x, y, spread, count, span, tint="#1a1718"):
    rng = relief.rng
    for _ in range(count):
        drift = rng.normal(0, spread)
        centre = np.array([x + drift, y - 0.2 * drift + rng.normal(0, 0.25 * spread)])
        half = span / 2 * rng.uniform(0.5, 1)
        beat, bank = rng.uniform(-0.2, 0.7), rng.normal(0, 0.25)
        for side in (-1, 1):
            wing = np.array([(0, -0.06), (0.45, -0.25 - 0.4 * beat), (1, -0.7 * beat),
                             (0.45, -0.05 - 0.35 * beat), (0, 0.2)]) * (side * half, half)
            relief.facet(centre + wing + np.outer(wing[:, 0], (0, bank)), tint)
