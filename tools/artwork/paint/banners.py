"""Spears and the cloth that hangs from them."""

import numpy as np

from .fields import noise
from .materials import CRIMSON, SAND, WOOD


def spear(relief, foot, tip, width):
    foot, tip = np.array(foot), np.array(tip)
    blade = (tip - foot) / np.hypot(*(tip - foot)) * width
    relief.rod(foot, tip, width, WOOD)
    relief.rod(tip, tip + 11 * blade, 2.4 * width, "#66625e", 0, facing=(0, 0.3))


def kestrel(across, down):
    """Where the bird with raised wings lies in the square from -1 to 1."""
    out = np.abs(across)
    feathers = 0.3 * ((down + 0.5 * out) * 2.6 % 1)
    wings = (down > -0.05 - 0.95 * out) & (down < 0.45 - 0.5 * out)
    wings &= out < 0.62 - 0.5 * down - feathers
    return wings | (out / 0.2 + np.abs(down - 0.2) / 0.85 < 1)


def hanging(relief, x, top, width, length, tint=CRIMSON):
    """A ragged banner let down a wall."""
    relief.step_forward()
    edges = np.linspace(-0.5, 0.5, 7)
    for left, right in zip(edges, edges[1:]):
        ends = [(x + edge * width, top + length * relief.rng.uniform(0.68, 1))
                for edge in (right, left)]
        relief.facet([(x + left * width, top), (x + right * width, top), *ends], tint,
                     (relief.rng.uniform(-0.5, 0.5), 0), sheer=relief.rng.uniform(0.04, 0.14))


def banner(relief, x, y, height, length, tint=CRIMSON, wind=-1, droop=0.25):
    """A torn flag with the kestrel on it, on a pole planted at (x, y)."""
    top, hoist, seed = y - height, 0.46 * length, int(relief.rng.integers(1 << 30))
    columns = int(np.clip(length * 0.8, 8, 170))
    along, down = np.meshgrid(np.linspace(0, 1, columns), np.linspace(0, 1, columns // 2))
    phase = 10 * along - 2.6 * down + seed % 7 + 1.6 * noise(2 * along, down, seed)
    xs = x + wind * length * (along + 0.025 * along * np.cos(phase) - 0.1 * down * along)
    ys = top + hoist * (down * (1 - 0.4 * along) + 0.17 * np.sqrt(along) * np.sin(phase))
    ys += droop * length * along ** 1.3
    torn = along > 0.62 + 0.6 * np.abs(down - 0.5) + 0.3 * noise(along, 7 * down, seed + 1)
    torn |= noise(6 * along, 7 * down, seed + 2) * along > 0.42
    emblem = kestrel((along - 0.27) / 0.17, (down - 0.5) / 0.36) & (length > 100)

    relief.step_forward()
    for row, column in np.argwhere(~torn[:-1, :-1]):
        corners = [row, row, row + 1, row + 1], [column, column + 1, column + 1, column]
        fold = np.cos(phase[row, column])
        relief.facet(zip(xs[corners], ys[corners]), SAND if emblem[row, column] else tint,
                     (0.5 * fold, 0),
                     sheer=0.03 + 0.08 * (1 + fold) ** 2 * (0.3 + along[row, column]))
    spear(relief, (x, y), (x, top - 0.02 * height), max(0.7, 0.011 * height))
