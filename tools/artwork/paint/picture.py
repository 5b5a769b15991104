"""The picture in progress and the light that it is painted in.

Scenes measure in units: every picture is 900 units high, whatever its size in pixels, with y
running down. Colours are linear light, and may be brighter than white until the picture is
developed. A direction is (right, up, towards the viewer).
"""

import copy
from dataclasses import dataclass

import numpy as np

from .fields import mix, smoothstep

HEIGHT = 900


def colour(code, strength=1.0):
    channels = np.frombuffer(bytes.fromhex(code[1:]), np.uint8).astype(np.float32) / 255
    return channels ** 2.2 * np.float32(strength)


@dataclass
class Light:
    sun: tuple  # where the sun or the moon stands in the picture
    horizon: float
    sky: tuple  # colours overhead, half way down, at the horizon and in the depths below it
    glow: str  # of the air around the sun
    key: str  # of the light on the faces turned to the sun
    fill: str  # of the light in the shadows
    glow_radius: float = 330
    glow_strength: float = 1.0
    key_strength: float = 2.5


class Picture:
    def __init__(self, size, light, seed):
        columns, rows = size
        self.light = light
        self.rng = np.random.default_rng(seed)
        self.scale = rows / HEIGHT
        self.width = columns / self.scale
        self.y, self.x = (np.indices((rows, columns), np.float32) + 0.5) / self.scale
        self.air = self.clear_air()
        self.rgb = self.air.copy()
        self.openness = np.ones_like(self.x)  # how much of the sky shows: the source of sunbeams

    def new_seed(self):
        return int(self.rng.integers(1 << 30))

    def distance(self, x, y, flatten=1.0):
        return np.hypot(self.x - x, (self.y - y) * flatten)

    def near_sun(self, reach=1.0):
        return np.exp(-self.distance(*self.light.sun, 1.35) / (self.light.glow_radius * reach))

    def clear_air(self):
        light = self.light
        top, middle, low, deep = map(colour, light.sky)
        air = mix(top, middle, smoothstep(-0.15, 0.6, self.y / light.horizon))
        air = mix(air, low, smoothstep(0.4, 1.05, self.y / light.horizon))
        air = mix(air, deep, smoothstep(light.horizon - 30, HEIGHT, self.y))
        air *= (0.35 + 0.85 * self.near_sun(2.6))[..., None]
        halo = 1.15 * self.near_sun(0.5) + 1.2 * self.near_sun(0.15)
        return air + halo[..., None] * colour(light.glow, light.glow_strength)

    def window(self, left=0, top=0, right=np.inf, bottom=np.inf):
        """A part of the picture that shares its pixels, so that a brush works on less."""
        def span(start, end, count):
            first = int(np.clip(start * self.scale, 0, count - 2))
            return slice(first, int(np.clip(end * self.scale, first + 2, count)))

        part = copy.copy(self)
        part.region = span(top, bottom, self.x.shape[0]), span(left, right, self.x.shape[1])
        for name in ("x", "y", "air", "rgb", "openness"):
            setattr(part, name, getattr(self, name)[part.region])
        return part

    def sun_side(self):
        """From -1 where the sun is to the left to 1 where it is to the right."""
        return np.tanh((self.light.sun[0] - self.x) / 70)

    def illuminate(self, albedo, sunlight, skylight):
        key = colour(self.light.key, self.light.key_strength)
        return albedo * (sunlight[..., None] * key + skylight[..., None] * colour(self.light.fill))

    def lay(self, paint, cover, haze=0.0, solid=1.0):
        """Paints over what is there, as seen through so much haze."""
        self.rgb[:] = mix(self.rgb, mix(paint, self.air, np.maximum(haze, 0) ** 1.35), cover)
        self.openness *= 1 - solid * cover

    def shine(self, tint, amount):
        self.rgb += tint * amount[..., None]
