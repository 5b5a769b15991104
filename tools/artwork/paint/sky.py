"""Clouds, smoke, fog and what shines behind them."""

import numpy as np

from .fields import blur, fractal, mix, noise, puffs, sample, shifted, smoothstep, warped
from .picture import colour


def towards_sun(picture, field, distance):
    """The field as it is so many units nearer the sun."""
    sun_x, sun_y = picture.light.sun
    step = distance * picture.scale / (picture.distance(sun_x, sun_y) + 60)
    rows, columns = np.indices(field.shape, np.float32)
    return sample(field, rows + (sun_y - picture.y) * step, columns + (sun_x - picture.x) * step)


def ellipses(picture, shapes):
    """1 at the centre of each (x, y, half width, half height), 0 on its edge, less outside."""
    return np.max([1 - picture.distance(x, y, across / down) / across
                   for x, y, across, down in shapes], axis=0)


def cloud_deck(picture, cover=0.0, size=1.0, slant=0.0, clearing=0.7, dark=0.4, lit=1.0):
    """A ceiling of cloud in perspective, torn open around the sun."""
    light, seed = picture.light, picture.new_seed()
    sky = picture.window(bottom=light.horizon + 40)
    across = sky.x - light.sun[0]
    height = light.horizon + 170 - sky.y
    height = np.maximum(height + slant * across * height / 700, 40)
    u, v = across / (height + 200) * 1.5 / size, np.log(height) * 3.3 / size
    u, v = warped(u, v, seed, 0.08, octaves=6, gain=0.6)
    field = 0.55 * fractal(u, v, seed + 20, 7, 0.62)
    field += 0.42 * fractal(2.4 * u, 2.4 * v, seed, 5, 0.62, puffs)
    field += cover + 0.35 * (1 - sky.y / light.horizon) - clearing * sky.near_sun(0.9)

    density = np.maximum(field, 0)
    depth = sum(towards_sun(sky, blur(density, reach / 6), reach) for reach in (5, 14, 34))
    facing = np.maximum(field - towards_sun(sky, blur(field, 2), 13), 0)
    sunlight = np.exp(-2.6 * depth) + 1.3 * facing * np.exp(-0.8 * depth)
    paint = sky.air * (dark * (0.55 + 0.9 * np.exp(-2 * density)))[..., None]
    paint += colour(light.key, lit) * (sunlight * (0.008 + 1.9 * sky.near_sun(0.7)))[..., None]
    opacity = smoothstep(-0.06, 0.3, field)
    opacity *= smoothstep(light.horizon + 30, light.horizon - 130, sky.y)
    sky.lay(paint, opacity, solid=0.85)


def billows(picture, shapes, size=130, dark=0.5, lit=0.8, haze=0.0, opacity=1.0):
    """Heaped cloud or smoke that fills the ellipses and dissolves at its underside."""
    seed = picture.new_seed()
    part = picture.window(min(x - 1.8 * w for x, _, w, _ in shapes),
                          min(y - 1.9 * h for _, y, _, h in shapes),
                          max(x + 1.8 * w for x, _, w, _ in shapes),
                          max(y + 1.9 * h for _, y, _, h in shapes))
    u, v = warped(part.x / size, part.y / size * 1.25, seed, 0.07, detail=2, octaves=4)
    heaps = fractal(u, v, seed + 20, 6, 0.56, puffs)
    body = ellipses(part, shapes)
    field = body + 0.36 * heaps

    density = smoothstep(0, 0.5, field)
    depth = sum(towards_sun(part, blur(density, reach / 5), reach) for reach in (8, 26, 70))
    facing = sum(heaps - towards_sun(part, blur(heaps, reach / 5), reach) for reach in (7, 24))
    crowns = heaps - blur(shifted(heaps, -10 * part.scale, 0), 7)
    sunlight = np.exp(-1.1 * depth)
    sunlight += 0.55 * smoothstep(-0.2, 1.6, facing + crowns) * np.exp(-0.3 * depth)
    paint = part.air * (dark * np.exp(0.25 * heaps + 0.35 * crowns))[..., None]
    sunlight *= 0.03 + 1.2 * part.near_sun(1.1)
    paint += colour(part.light.key, lit) * sunlight[..., None]

    underside = smoothstep(0, -1, np.gradient(blur(body, 12), axis=0) * size * part.scale)
    softness = 0.14 + 0.6 * underside + 0.4 * smoothstep(0, 0.6, noise(u / 2, v / 2, seed + 40))
    part.lay(paint, opacity * smoothstep(0, 1, field / softness), haze, solid=0.8)


def cloud_sea(picture, far, near, rows=3, **looks):
    """Rows of billows from the height `far` to the height `near`, larger as they come closer."""
    rng = picture.rng
    for y in np.linspace(far, near, rows):
        size = 40 + 0.28 * (y - 480)
        shapes = [(x, y + rng.normal(0, 0.12 * size), 2.6 * size, size * rng.uniform(0.4, 0.75))
                  for x in np.arange(0, picture.width + 2 * size, 2.6 * size)]
        billows(picture, shapes, size, **looks)


def smoke_plume(picture, foot, head, width, dark=0.14, lit=0.3, opacity=0.92):
    """A column of smoke that widens as it rises and bends with the wind."""
    steps = np.linspace(0, 1, 16) ** 1.5
    radii = width * (0.22 + 0.78 * steps)
    shapes = [(foot[0] + (head[0] - foot[0]) * t ** 1.7, foot[1] + (head[1] - foot[1]) * t, r, r)
              for t, r in zip(steps, radii)]
    billows(picture, shapes, 0.6 * width, dark, lit, opacity=opacity)


def fog_bank(picture, y, depth, opacity=0.7, brightness=1.15):
    part, seed = picture.window(top=y - 3 * depth, bottom=y + 3 * depth), picture.new_seed()
    u, v = part.x / (depth * 4 + 150), part.y / (depth * 1.1 + 15)
    wisps = fractal(u + 0.25 * fractal(2 * u, v, seed + 9, 3), v, seed, 6, 0.55)
    band = np.exp(-((part.y - y) / depth + 0.55 * wisps) ** 2 * 1.3)
    paint = part.air * (brightness * (1 + 0.22 * wisps))[..., None]
    part.lay(paint, np.clip(opacity * band * (0.8 + 0.4 * wisps), 0, 1), solid=0)


def disc(picture, radius, tint, strength=2.0, mottle=0.0):
    """The sun or the moon itself."""
    u, v = picture.x / radius * 1.4, picture.y / radius * 1.4
    marks = smoothstep(-0.4, 0.6, fractal(u, v, seed=7, octaves=6, gain=0.6))
    paint = colour(tint, strength) * (1 - mottle * marks)[..., None]
    picture.lay(paint, smoothstep(radius + 1.5, radius - 1.5, picture.distance(*picture.light.sun)),
                solid=0)


def eclipse(picture, radius, tint):
    sun_x, sun_y = picture.light.sun
    beyond = picture.distance(sun_x, sun_y) - radius
    angle = np.arctan2(picture.y - sun_y, picture.x - sun_x)
    streamers = 1 + 0.6 * fractal(2 * np.cos(angle), 2 * np.sin(angle), picture.new_seed(), 4, 0.7)
    corona = 3 * np.exp(-np.abs(beyond) / 4)
    corona += np.exp(-np.abs(beyond) / (26 * np.maximum(streamers, 0.2)))
    picture.shine(colour(tint), corona)
    face = mix(colour(picture.light.sky[0]), picture.air * 0.1, smoothstep(-30, 10, beyond))
    picture.lay(face, smoothstep(1, -2, beyond))


def stars(picture, count=900):
    specks = np.zeros_like(picture.x)
    where = picture.rng.integers(specks.size, size=count)
    specks.flat[where] = 0.15 + 2 * picture.rng.random(count) ** 6
    picture.shine(colour("#dfe8ff"), specks * smoothstep(picture.light.horizon, 0, picture.y))
