"""Mountains and plains, rendered from lit height fields, and crags carved from an outline."""

from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageDraw

from .fields import (blur, cells, fractal, mix, noise, profile, ridges, sample, shifted, smoothstep,
                     warped)
from .picture import HEIGHT, colour


@dataclass(frozen=True)
class Ground:
    rock: str
    cover: str  # snow, turf or ash: whatever lies where the slope is gentle
    coverage: float = 0.4

    def albedo(self, upward, mottle):
        lying = smoothstep(-0.05, 0.05, upward + 0.1 * mottle - (1 - self.coverage))
        return mix(colour(self.rock), colour(self.cover), lying) * (1 + 0.25 * mottle)[..., None]


def visible_rows(screen_y, wanted_y):
    """For each pixel, which row of a height field it shows; the rows run from near to far."""
    skyline = np.minimum.accumulate(screen_y, axis=0)
    index = np.arange(len(screen_y))
    return np.stack([np.interp(-wanted_y, -column, index) for column in skyline.T], axis=1)


def project(part, screen_y, layers):
    """The layers of a height field as the viewer sees them, and the pixels that they cover."""
    rows = visible_rows(screen_y, part.y[:, 0])
    cover = np.clip((part.y - screen_y.min(axis=0)) * part.scale + 0.5, 0, 1)
    return sample(np.dstack(layers).astype(np.float32), rows, np.arange(rows.shape[1])), cover


def sun_reach(height, fall, side):
    """0 in the shadows cast by a sun at one side whose rays drop by `fall` for each column."""
    height = height[:, ::-side]
    raised = height + fall * np.arange(height.shape[1], dtype=np.float32)
    shadow = (np.maximum.accumulate(raised, axis=1) - raised) / fall
    return np.exp(-shadow / 9)[:, ::-side]


def surface_light(slope_x, slope_away, side):
    """How squarely the sun meets the surface, and how level the surface is."""
    upward = 1 / np.sqrt(1 + slope_x ** 2 + slope_away ** 2)
    return np.maximum((-0.86 * side * slope_x + 0.36 - 0.2 * slope_away) * upward, 0), upward


def mountains(picture, crest, foot, ground, haze, size=190, rough=1.0, mist=70, sun=1.0):
    """A range under the line `crest`. It sinks into mist at `foot`, or has a shore if mist is 0.

    Returns the points of its skyline.
    """
    seed, summit = picture.new_seed(), min(crest, key=lambda point: point[1])
    side = 1 if picture.light.sun[0] > summit[0] else -1
    part = picture.window(top=summit[1] - 0.5 * size)
    step, reach = 1 / part.scale, (foot - summit[1]) * 1.15 + 0.4 * size
    x, away = np.meshgrid(part.x[0], np.arange(-reach, 0.3 * size, step, np.float32))

    wander = 0.3 * noise(x / size, away / size, seed + 50) * np.minimum(np.abs(away), size)
    height = foot - profile(crest, x + wander) - 0.85 * np.abs(away)
    height += 0.36 * rough * size * ridges(x / size, away / size * 0.75, seed, 7, 0.47)
    slope_away, slope_x = np.gradient(height, step)
    sunlight, upward = surface_light(slope_x, slope_away, side)
    sunlight *= sun * (0.1 + 0.9 * sun_reach(height, 0.42 * step, side))
    sunlight *= smoothstep(-0.9, 0.4, noise(x / 420, away / 260, seed + 60))
    hollow = np.clip(1 + (height - blur(height, 7)) * 0.1, 0.4, 1.4)
    albedo = ground.albedo(upward, fractal(x / 60, height / 16, seed + 70, 4, 0.7))
    paint = part.illuminate(albedo, sunlight, (0.3 + upward) * hollow)

    screen_y = foot - height - 0.22 * away
    seen, cover = project(part, screen_y, [paint, height])
    altitude = seen[..., 3]
    if mist:
        drift = 1 + 0.45 * fractal(part.x / 300, part.y / 90, seed + 80, 5)
        haze = 1 - (1 - haze) * smoothstep(-0.3, 2.2, altitude / mist * drift)
    else:
        cover *= smoothstep(-1, 1, altitude)
    part.lay(seen[..., :3], cover, haze)
    return list(zip(part.x[0], screen_y.min(axis=0)))


def plain(picture, ground, hills=0.2, haze=0.15, river=None, sun=1.0):
    """Rolling land out to the horizon. `river` lists its course as (y, x, half width).

    Returns the river's bed, for `water.river`.
    """
    horizon, seed = picture.light.horizon, picture.new_seed()
    part = picture.window(top=horizon - 20)
    below = np.geomspace(1.5 * (HEIGHT - horizon), 7, round(1100 * part.scale), dtype=np.float32)
    screen_x, below = np.meshgrid(part.x[0], below)
    x, away = (screen_x - part.width / 2) / below, 1100 / below

    height = hills * (0.55 + ridges(x / 2.2, away / 2.2, seed, 8, 0.46)) * smoothstep(0, 60, below)
    if river:
        ys, xs, widths = np.transpose(river)
        centre = blur(np.interp(horizon + below[:, :1], ys, xs), 9 * part.scale)
        offset = np.abs(screen_x - centre) / np.interp(horizon + below, ys, widths)
        offset += 0.45 * fractal(x * 1.6, away * 1.6, seed + 40, 5, 0.6)
        height = np.abs(height) * smoothstep(0.9, 5, offset) + 0.012 * np.clip(offset - 1, -1, 1)
    land = np.maximum(height, 0) if river else height
    slope_x = np.gradient(land, axis=1) * below * part.scale
    slope_away = np.gradient(land, axis=0) / np.gradient(away, axis=0) - slope_x * x / away
    side = np.tanh((part.light.sun[0] - screen_x) / 200)
    sunlight, upward = surface_light(2.5 * slope_x, 2.5 * slope_away, side)
    between_clouds = smoothstep(-0.3, 0.4, fractal(x / 3, away / 1.8, seed + 50, 2))
    sunlight *= sun * (0.12 + 0.88 * between_clouds)
    albedo = ground.albedo(upward, fractal(x * 3, away * 3, seed + 60, 6, 0.8))
    paint = part.illuminate(albedo, sunlight * smoothstep(520, 100, below), upward)

    seen, cover = project(part, horizon + below * (1 - land), [paint, away, height])
    part.lay(seen[..., :3], cover, 1 - (1 - haze * 0.1) * np.exp(-seen[..., 3] * haze / 4))
    return part, cover * smoothstep(0.001, -0.001, seen[..., 4])


def ragged_mask(part, outline, ragged, grain, seed):
    origin = np.array([part.x[0, 0], part.y[0, 0]])
    mask = Image.new("L", part.x.shape[::-1])
    ImageDraw.Draw(mask).polygon([tuple((point - origin) * part.scale) for point in outline], 255)
    u, v = part.x / grain[0], part.y / grain[1]
    rows, columns = np.indices(part.x.shape, np.float32)
    push = [ragged * part.scale * (fractal(u, v, s, 4, 0.5, cells) / 2 + fractal(u, v, s, 5) / 2)
            for s in (seed, seed + 10)]
    pushed = sample(np.asarray(mask, np.float32) / 255, rows + 0.5 * push[0], columns + push[1])
    return smoothstep(0.25, 0.75, blur(pushed, 1))


def crag(picture, outline, ground, haze=0.0, grain=(70, 130), ragged=12, mist=None, sun=1.0):
    """Bare rock in planes of about the size `grain`. `mist` is the range of y where it fades."""
    seed, outline = picture.new_seed(), np.array(outline, float)
    part = picture.window(*(outline.min(axis=0) - 50), *(outline.max(axis=0) + 50))
    cover = ragged_mask(part, outline, ragged, grain, seed)

    u, v = part.x / grain[0], (part.y + 0.25 * part.x) / grain[1]
    u, v = warped(u, v, seed + 20, 0.09, detail=2, octaves=4)
    blocks = fractal(u, v, seed, 4, 0.6, cells)
    bulge = sum(blur(cover, radius * part.scale) * radius * part.scale for radius in (4, 14, 45))
    bulge_down, bulge_right = np.gradient(bulge)
    creases = ridges(u / 1.5, v / 1.5, seed + 60, 5, 0.42)
    crease_down, crease_right = np.gradient(creases * grain[0] * part.scale)
    right = 0.38 * blocks - 1.5 * bulge_right - 0.2 * crease_right
    up = 0.25 * fractal(u, v, seed + 40, 4, 0.7, cells) + 1.3 * bulge_down + 0.22 * crease_down
    length = np.sqrt(right ** 2 + up ** 2 + 0.8)

    sunlight = np.maximum((0.85 * part.sun_side() * right + 0.45 * up - 0.12) / length, 0)
    sunlight *= smoothstep(-0.8, 0.6, noise(part.x / 260, part.y / 200, seed + 70))
    overhung = np.clip(shifted(blocks, -3 * part.scale, 0) - blocks, 0, 0.6)
    skylight = (0.6 + 0.5 * up / length) * (1 - overhung)
    albedo = ground.albedo(0.35 + 0.8 * up / length, fractal(u * 3, v * 3, seed + 50, 4, 0.7))
    part.lay(part.illuminate(albedo, sun * sunlight, skylight), cover, haze_over(part, haze, mist))


def ledge(picture, line, ground, sun=0.3):
    """The dark ground that the viewer stands on, lit only along its edge."""
    before = picture.rgb.copy()
    skirt = [(line[-1][0], HEIGHT + 60), (line[0][0], HEIGHT + 60)]
    crag(picture, [*line, *skirt], ground, 0.03, (150, 80), 10, sun=sun)
    painted = (picture.rgb != before).any(axis=2)
    below_edge = picture.y - profile(line, picture.x)
    picture.rgb *= (1 - 0.7 * painted * smoothstep(-30, 110, below_edge))[..., None]


def long_shadows(picture, source, feet, width):
    """The shadows that a fire on the ground throws from whoever stands at `feet`."""
    across, down = picture.x - source[0], (picture.y - source[1]) * 3
    for x, y in feet:
        reach = np.hypot(x - source[0], (y - source[1]) * 3)
        heading = (x - source[0]) / reach, (y - source[1]) * 3 / reach
        along = across * heading[0] + down * heading[1]
        aside = down * heading[0] - across * heading[1]
        shadow = smoothstep(reach - 22, reach, along)
        shadow *= np.exp(-(aside * reach / (np.abs(along) + 1) / width) ** 2)
        picture.rgb *= (1 - 0.75 * shadow * (picture.y > source[1] - 15))[..., None]


def haze_over(part, haze, mist):
    """The haze of a thing whose foot is lost in mist between the two heights `mist`."""
    if not mist:
        return haze
    drift = 0.22 * (mist[1] - mist[0]) * fractal(part.x / 240, part.y / 80, part.new_seed(), 5)
    return haze + (1 - haze) * smoothstep(*mist, part.y + drift) ** 1.6
