"""Things made of flat facets (buildings, people, trees, cloth), drawn first and lit together."""

import numpy as np
from PIL import Image, ImageDraw

from .fields import blur, cells, fractal, shifted, smoothstep
from .land import haze_over
from .picture import colour

OVERSAMPLING = 2
FRONT, LEFT, RIGHT, TOP, UNDER = (0, 0), (-0.8, 0), (0.8, 0), (0, 0.85), (0, -0.8)


class Relief:
    """Use in a `with` block: the facets are lit and laid on the picture when it ends."""

    def __init__(self, picture, haze=0.0, mist=None, sun=1.0, rim=1.0, weathering=1.0,
                 lamps="#ffa648", rounded=0.0):
        self.picture, self.rng = picture, np.random.default_rng(picture.new_seed())
        self.haze, self.mist, self.sun, self.rim = haze, mist, sun, rim
        self.weathering, self.lamps, self.rounded = weathering, lamps, rounded
        self.scale = picture.scale * OVERSAMPLING
        size = [side * OVERSAMPLING for side in picture.x.shape[::-1]]
        # Colour and cover; facing right, facing up, lamplight and translucency; nearness.
        self.sheets = [Image.new(mode, size) for mode in ("RGBA", "RGBA", "F")]
        self.pens = [ImageDraw.Draw(sheet) for sheet in self.sheets]
        self.nearness = 0.0

    def __enter__(self):
        return self

    def __exit__(self, failure, *_):
        if not failure:
            self.lay()

    def step_forward(self):
        """What is drawn from now on casts its shadow on what was drawn before."""
        self.nearness += 1

    def draw(self, points, inks):
        corners = [(x * self.scale, y * self.scale) for x, y in points]
        for pen, ink in zip(self.pens, inks):
            pen.polygon(corners, ink)

    def facet(self, points, tint, facing=FRONT, lamp=0.0, sheer=0.0):
        right, up = np.clip(facing, -1, 1)
        surface = (128 + 127 * right, 128 + 127 * up, 255 * lamp, 255 * sheer)
        self.draw(points, (tint, tuple(map(int, surface)), self.nearness))

    def cut(self, points):
        self.draw(points, ((0, 0, 0, 0), (0, 0, 0, 0), 0.0))

    def box(self, left, top, right, bottom, tint, facing=FRONT):
        self.facet([(left, top), (right, top), (right, bottom), (left, bottom)], tint, facing)

    def rod(self, start, end, width, tint, end_width=None, **surface):
        start, end = np.array(start, float), np.array(end, float)
        across = (end - start)[::-1] * (0.5, -0.5) / (np.hypot(*(end - start)) + 1e-6)
        near, far = across * width, across * (width if end_width is None else end_width)
        self.facet([start - near, start + near, end + far, end - far], tint, **surface)

    def lay(self):
        left, top, right, bottom = np.array(self.sheets[0].getbbox()) / self.scale
        part = self.picture.window(left - 12, top - 12, right + 12, bottom + 12)
        rows, columns = part.region
        box = [OVERSAMPLING * edge for edge in (columns.start, rows.start, columns.stop, rows.stop)]
        paint, surface, nearness = (
            np.dstack([np.asarray(band.reduce(OVERSAMPLING), np.float32)
                       for band in sheet.crop(box).split()]) for sheet in self.sheets)
        cover = paint[..., 3] / 255
        weight = np.maximum(cover, 1e-3)[..., None]
        lit = self.shade(part, (paint[..., :3] / weight / 255) ** 2.2, surface / weight / 255,
                         (nearness / weight)[..., 0], cover)
        haze = haze_over(part, self.haze, self.mist)
        part.lay(lit, cover, haze)

        lamplight = (surface[..., 2] / 255) ** 2 * (1 - haze)
        part.shine(colour(self.lamps, 2.2), lamplight + 0.8 * blur(lamplight, 4 * part.scale))

    def shade(self, part, albedo, surface, nearness, cover):
        right, up = 2 * surface[..., 0] - 1, 2 * surface[..., 1] - 1
        if self.rounded:
            swell_down, swell_right = np.gradient(blur(cover, self.rounded) * self.rounded)
            right, up = right - 2.4 * swell_right, up + 2.4 * swell_down
        side, seed = part.sun_side(), part.new_seed()

        def sunwards(field, up_by, across_by):
            up_by, across_by = up_by * part.scale, across_by * part.scale
            return np.where(side > 0, shifted(field, -up_by, across_by),
                            shifted(field, -up_by, -across_by))

        def overshadowed(distances):
            steps = [sunwards(nearness, *by) - nearness for by in distances]
            return np.clip(steps, 0, 1).mean(axis=0)

        stains = fractal(part.x / 16, part.y / 80, seed, 4, 0.7)
        stones = fractal(part.x / 13, part.y / 6, seed + 10, 2, 0.8, cells)
        patches = fractal(part.x / 170, part.y / 130, seed + 20, 3)
        wear = 0.3 * stains + 0.17 * stones + 0.3 * patches
        albedo *= np.exp(self.weathering * wear)[..., None]

        sunlight = np.maximum(0.85 * side * (right + 0.06 * stones) + 0.4 * up + 0.02, 0)
        sunlight *= (1 - 0.9 * overshadowed([(3, 6), (7, 14)])) * smoothstep(-1, 0.5, patches)
        skylight = (0.65 + 0.4 * up) * (1 - 0.6 * overshadowed([(2, 0), (5, 1), (2, -3), (10, 4)]))
        rim = (1 - sunwards(cover, 1, 1.6)) * (0.15 + part.near_sun(1.2)) * (0.8 + 0.6 * stains)
        rim *= smoothstep(0.35, 0.6, blur(cover, 2))  # Spears and twigs stay dark.
        lit = part.illuminate(albedo, self.sun * sunlight + surface[..., 3], skylight)
        return lit + colour(part.light.key, 0.4 * self.rim) * np.maximum(rim, 0)[..., None]
