"""Light that hangs in the air: fire, embers, snow and sunbeams."""

import numpy as np
from PIL import Image, ImageDraw

from .fields import blur, fractal, sample, smoothstep
from .picture import HEIGHT, colour

FIRELIGHT = "#ff9038"


def glow(picture, x, y, radius, tint=FIRELIGHT, air=0.3, surfaces=3.0, flatten=1.0):
    """A lamp's halo in the air, and the light that it throws on the surfaces around it."""
    falloff = (1 + (picture.distance(x, y, flatten) / radius) ** 2) ** -1.9
    dullness = 1 / (1 + 12 * picture.rgb.mean(axis=2))
    picture.shine(colour(tint), falloff * (air + surfaces * dullness * picture.rgb.mean(axis=2)))


def fire(picture, x, y, height, width=None, halo=1.0):
    width = width or 0.36 * height
    glow(picture, x, y - 0.25 * height, 1.3 * height, air=0.16 * halo, surfaces=7 * halo)
    part = picture.window(x - 3 * width, y - 2 * height, x + 3 * width, y + 0.3 * height)
    rise = (y - part.y) / height
    licks = fractal(part.x / height * 7, rise * 2.4, picture.new_seed(), 4, 0.6)
    across = (part.x - x) / width + rise * (0.25 + 0.4 * licks)
    heat = np.maximum(1 - across ** 2 - rise * (1 - 0.7 * licks), 0) * smoothstep(-0.08, 0.06, rise)
    heat *= np.clip(0.75 + 0.5 * licks, 0, 2) * smoothstep(1.5, 0.7, rise)
    part.shine(colour("#ff6a14", 1.1), smoothstep(0, 0.35, heat))
    part.shine(colour("#ffc050", 3), heat ** 2.5)


def streaks(picture, lines, tint):
    """Adds thin lights, each given as (start, end, width, brightness from 0 to 1)."""
    sheet = Image.new("L", [2 * side for side in picture.x.shape[::-1]])
    pen, scale = ImageDraw.Draw(sheet), 2 * picture.scale
    for start, end, width, brightness in lines:
        pen.line([scale * value for value in (*start, *end)], int(255 * brightness),
                 max(1, round(width * scale)))
    amount = np.asarray(sheet.reduce(2), np.float32) / 255
    picture.shine(tint, 0.6 * amount + 0.6 * blur(amount, 1))


def specks(picture, centre, spread, count, tint="#ff8a3a", strength=2.5, drift=(-3, -4), size=1.6):
    """Embers, ash or snow on the wind."""
    rng, lines = picture.rng, []
    for start in rng.normal(centre, spread, (count, 2)):
        nearness = 0.45 + 0.9 * rng.random() ** 5
        end = start + nearness * (drift + rng.normal(0, 1.2, 2))
        lines.append((start, end, size * nearness, rng.uniform(0.3, 1) ** 2))
    streaks(picture, lines, colour(tint, strength))


def fireball(picture, start, end, rise):
    t = np.linspace(0, 1, 60)
    path = np.outer(1 - t, start) + np.outer(t, end) - np.outer(4 * t * (1 - t), (0, rise))
    streaks(picture, [(a, b, 1 + 6 * age ** 4, age ** 3) for a, b, age in zip(path, path[1:], t)],
            colour("#ff9440", 2.5))
    glow(picture, *end, 9, "#ffb060", air=4)


def lava_flow(picture, start, end):
    t = np.linspace(0, 1, 50)
    path = np.outer(1 - t, start) + np.outer(t, end)
    path[:, 0] += picture.rng.normal(0, 3, len(t)).cumsum()
    lines = [(a, b, picture.rng.uniform(1, 4), (1 - run) * picture.rng.random())
             for a, b, run in zip(path, path[1:], t)]
    streaks(picture, lines, colour("#ff4c20", 1.6))


def sunbeams(picture, strength=0.3, reach=1.0):
    """Smears the open sky near the sun away from it, over everything painted so far."""
    sun_x, sun_y = picture.light.sun
    angle = np.arctan2(picture.y - sun_y, picture.x - sun_x)
    fan = fractal(2.2 * np.cos(angle), 2.2 * np.sin(angle), picture.new_seed(), 3, 0.6)
    beams = picture.openness * picture.near_sun(0.6)
    for pull in (0.006, 0.012, 0.025, 0.05, 0.1, 0.19, 0.35, 0.5):
        rows = (picture.y + (sun_y - picture.y) * pull) * picture.scale
        columns = (picture.x + (sun_x - picture.x) * pull) * picture.scale
        beams = (beams + sample(beams, rows, columns)) / 2
    beams *= np.maximum(1 + 0.6 * fan, 0) * picture.near_sun(2 * reach)
    picture.shine(colour(picture.light.glow, 1.3 * strength), beams)


def vignette(picture):
    off_centre = np.hypot(picture.x / picture.width - 0.55, picture.y / HEIGHT - 0.44)
    picture.rgb *= (1 - 0.55 * smoothstep(0.3, 0.8, off_centre))[..., None]
