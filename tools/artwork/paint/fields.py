"""Noise and other smooth fields. Coordinates count features: one unit is about one bump."""

from functools import cache

import numpy as np
from scipy import ndimage, spatial

TILE = 1024
FEATURES_PER_TILE = 24


def smoothstep(low, high, value):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def mix(a, b, amount):
    """Blends two colours, or images, by a number or by a field of numbers."""
    return a + (b - a) * np.asarray(amount, np.float32)[..., None]


def blur(field, radius):
    """Close to a Gaussian blur, at a cost that does not grow with the radius."""
    size = 2 * max(1, round(radius)) + 1
    for _ in range(3):
        field = ndimage.uniform_filter(field, (size, size, 1)[:field.ndim], mode="nearest")
    return field


def sample(field, rows, columns):
    where = np.broadcast_arrays(rows, columns)
    if field.ndim == 2:
        return ndimage.map_coordinates(field, where, order=1, mode="nearest")
    return np.dstack([sample(field[..., channel], *where) for channel in range(field.shape[2])])


def shifted(field, down, right):
    """What lies so many pixels down and right of each pixel."""
    return ndimage.shift(field, (-round(down), -round(right)), order=0, mode="nearest")


def profile(points, x):
    """The height at x of the line through the points."""
    return np.interp(x, *zip(*points)).astype(np.float32)


@cache
def smooth_tile():
    frequency = np.hypot(*np.meshgrid(*[np.fft.fftfreq(TILE, 1 / TILE)] * 2))
    band = np.exp(-(frequency / (0.62 * FEATURES_PER_TILE) - 1) ** 2 * 5)
    white = np.random.default_rng(1).standard_normal((TILE, TILE))
    tile = np.fft.ifft2(np.fft.fft2(white) * band).real
    return (0.4 * tile / tile.std()).astype(np.float32)


@cache
def cell_tiles():
    """Round puffs, and one random level, for each cell of a Voronoi pattern."""
    rng = np.random.default_rng(2)
    tree = spatial.cKDTree(rng.uniform(0, TILE, (FEATURES_PER_TILE ** 2, 2)), boxsize=TILE)
    distance, cell = tree.query(np.indices((TILE, TILE)).transpose(1, 2, 0))
    puffs = np.exp(-(distance * FEATURES_PER_TILE / TILE) ** 2 * 1.3)
    return (2 * (puffs - puffs.mean())).astype("f4"), rng.uniform(-1, 1, tree.n).astype("f4")[cell]


def read_tile(tile, x, y, seed, order=1):
    offset = np.random.default_rng(seed).uniform(0, TILE, 2).astype(np.float32)
    x, y = x * (TILE / FEATURES_PER_TILE), y * (TILE / FEATURES_PER_TILE)
    where = [0.8 * y - 0.6 * x + offset[0], 0.8 * x + 0.6 * y + offset[1]]
    return ndimage.map_coordinates(tile, where, order=order, mode="grid-wrap")


def noise(x, y, seed):
    return read_tile(smooth_tile(), x, y, seed)


def puffs(x, y, seed):
    return read_tile(cell_tiles()[0], x, y, seed)


def cells(x, y, seed):
    return read_tile(cell_tiles()[1], x, y, seed, order=0)


def fractal(x, y, seed, octaves=5, gain=0.5, basis=noise):
    return sum(gain ** octave * basis(x * 2.07 ** octave, y * 2.07 ** octave, seed + octave)
               for octave in range(octaves))


def warped(x, y, seed, amount, detail=1, **roughness):
    """The coordinates pushed about, so that what is read through them curls."""
    return (x + amount * fractal(detail * x, detail * y, seed, **roughness),
            y + amount * fractal(detail * x, detail * y, seed + 10, **roughness))


def ridges(x, y, seed, octaves=7, gain=0.5):
    """Sharp crests that branch, with smooth valleys between them: the look of eroded rock."""
    x, y = warped(x, y, seed + 20, 0.16, octaves=3)
    total, weight = 0, 1
    for octave in range(octaves):
        crest = 1 - np.abs(noise(x * 2.1 ** octave, y * 2.1 ** octave, seed + octave))
        total = total + gain ** octave * weight * (crest - 0.7)
        weight = np.clip(0.35 + 0.85 * crest * crest * weight, 0, 1)
    return total
