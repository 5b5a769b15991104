"""Water, which mirrors whatever has been painted above it."""

from contextlib import contextmanager

import numpy as np
from scipy import ndimage

from .fields import fractal, noise, sample, smoothstep
from .picture import colour


def reflection(picture, part, mirror_y, ripple, source):
    below = np.maximum(part.y - picture.light.horizon, 0) + 22
    u, v, seed = (part.x - part.width / 2) / below * 3.5, 4200 / below, picture.new_seed()
    waves = fractal(u, v, seed, 5, 0.7)
    swing = ripple * (3 + 0.11 * below)
    rows = (2 * mirror_y - part.y + 1.6 * swing * waves) * part.scale
    columns = (part.x + 0.4 * swing * fractal(u, v, seed + 10, 3)) * part.scale
    smeared = ndimage.uniform_filter1d(source, max(1, round(9 * ripple * part.scale)), axis=0)
    paint = sample(smeared, np.minimum(rows, mirror_y * part.scale - 2), columns)
    paint *= (0.85 * np.exp(-below / 420) * (1 + 0.3 * ripple * waves))[..., None]

    path = np.exp(-((part.x - picture.light.sun[0]) / (25 + 0.4 * below)) ** 2)
    glitter = smoothstep(0.45, 0.9, fractal(3 * u, 5 * v, seed + 20, 3, 0.8)) * (path + 0.015)
    glitter *= np.exp(-below / 260)
    return paint + colour(picture.light.key, ripple) * glitter[..., None]


def lake(picture, shore, ripple=0.5):
    """Floods everything below `shore`."""
    part = picture.window(top=shore)
    paint = reflection(picture, part, shore, ripple, picture.rgb)
    part.lay(paint, np.ones_like(part.x), 0.06 + 0.35 * np.exp((shore - part.y) / 22))


@contextmanager
def afloat(picture, waterline):
    """Mirrors what is painted within the block in the water under it."""
    before = picture.rgb.copy()
    yield
    painted = (picture.rgb != before).any(axis=2).astype(np.float32)
    part = picture.window(top=waterline)
    sway = noise(part.x / 40, part.y / 5, picture.new_seed())
    where = (2 * waterline - part.y + 5 * sway) * part.scale, (part.x + 7 * sway) * part.scale
    fading = 0.85 * np.exp((waterline - part.y) / 130)
    part.lay(0.7 * sample(picture.rgb, *where), sample(painted, *where) * fading)


def river(picture, bed, sky):
    """Fills the bed that `plain` has cut with the image of `sky`."""
    part, cover = bed
    paint = reflection(picture, part, picture.light.horizon, 0.5, sky)
    part.lay(1.1 * paint + colour(picture.light.glow, 0.9) * part.near_sun(1.2)[..., None], cover)


def waterfall(picture, x, top, bottom, width):
    part = picture.window(x - 6 * width, top, x + 6 * width, bottom)
    fallen = (part.y - top) / (bottom - top)
    across = (part.x - x) / (width * (0.5 + 1.3 * fallen))
    strands = fractal(across * 2.2, part.y / 110, picture.new_seed(), 4, 0.7)
    cover = np.exp(-across ** 4) * np.clip(0.6 + 0.6 * strands, 0, 1) * smoothstep(1, 0.5, fallen)
    part.lay(colour(picture.light.key, 0.6), cover * smoothstep(0, 0.03, fallen), 0.45)
