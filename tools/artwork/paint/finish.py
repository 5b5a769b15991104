"""From light to a painting: exposure, brushwork and grain."""

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

from .effects import vignette
from .fields import blur, fractal, mix, sample, shifted, smoothstep

BLACK = np.float32([0.030, 0.027, 0.032])
SHADOW_TINT = np.float32([0.95, 1.0, 1.06])
HIGHLIGHT_TINT = np.float32([1.0, 0.985, 0.95])


def expose(picture):
    """Display colours: bright lights bleed, then burn towards white instead of clipping."""
    light = np.maximum(picture.rgb, 0)
    excess = np.maximum(light - 0.6, 0)
    light += 0.14 * blur(excess, 6 * picture.scale) + 0.16 * blur(excess, 36 * picture.scale)
    light += 0.07 * np.maximum(light.max(axis=2, keepdims=True) - 0.8, 0)
    return (light / (1 + light ** 1.8) ** (1 / 1.8)) ** (1 / 2.2)


def grade(image):
    """One look for the whole set: firm contrast, cool shadows and bone-coloured lights."""
    value = image.mean(axis=2, keepdims=True)
    image = (0.88 * image + 0.12 * value) * (1 + 0.55 * (value - blur(value, 28)))
    image = np.clip(image, 0, 1) ** 0.92
    image += 0.36 * (smoothstep(0, 1, image) - image)
    image *= mix(SHADOW_TINT, HIGHLIGHT_TINT, smoothstep(0.1, 0.7, value[..., 0]))
    return BLACK + (1 - BLACK) * image


def flatten_into_dabs(image):
    """Kuwahara's filter: each pixel takes the colour of its calmest neighbourhood."""
    mean = ndimage.uniform_filter(image, (3, 3, 1))
    unrest = (ndimage.uniform_filter(image ** 2, (3, 3, 1)) - mean ** 2).sum(axis=2)
    calm = 1 / (np.maximum(unrest, 0) + 2e-5) ** 2
    corners = [(down, right) for down in (-1, 1) for right in (-1, 1)]
    total = sum(np.dstack([shifted(calm * mean[..., channel], *corner) for channel in range(3)])
                for corner in corners)
    return total / sum(shifted(calm, *corner) for corner in corners)[..., None]


def stroke_angles(picture, image):
    """The way a brush would travel: along the edges nearby, and loosely level elsewhere."""
    down, right = np.gradient(blur(image.mean(axis=2), 1))
    double_cos, double_sin = blur(down ** 2 - right ** 2, 9) + 2e-7, blur(-2 * down * right, 9)
    wobble = fractal(picture.x / 110, picture.y / 110, picture.new_seed(), 2)
    return np.arctan2(double_sin, double_cos) / 2 + 0.25 * wobble


def brush_over(picture, image, angles, length, tolerance):
    """Strokes of one size. They stay only where they differ little from what they cover."""
    rng, (rows, columns) = picture.rng, angles.shape
    count = int(9 * rows * columns / length ** 2)
    ys, xs = rng.integers(rows, size=count), rng.integers(columns, size=count)
    turn = angles[ys, xs] + rng.normal(0, 0.14, count)
    along = (np.cos(turn) + 1j * np.sin(turn)) * length * rng.uniform(0.3, 0.7, count)
    dab = np.array([-1, -0.6 + 0.24j, 0.8 + 0.2j, 1 - 0.1j, -0.4 - 0.24j])
    corners = (xs + 1j * ys)[:, None] + along[:, None] * dab
    mismatch = rng.normal(0, 0.013, (count, 1)) + rng.normal(0, 0.004, (count, 3))
    tints = image[ys, xs] * (1 + mismatch)

    sheet = to_image(image)
    pen = ImageDraw.Draw(sheet)
    for outline, tint in zip(corners.view(float).tolist(), to_bytes(tints).tolist()):
        pen.polygon(outline, tuple(tint))
    strokes = np.asarray(sheet, np.float32) / 255
    error = blur(((strokes - image) ** 2).sum(axis=2), 1)
    return mix(image, strokes, 0.8 * np.exp(-error / tolerance ** 2))


def bristle_marks(picture, angles):
    white = picture.rng.standard_normal(angles.shape, np.float32)
    rows, columns = np.indices(angles.shape, np.float32)
    down, right = np.sin(angles), np.cos(angles)
    drags = (sample(white, rows + step * down, columns + step * right) for step in range(-5, 6))
    return sum(drags) / 3


def to_bytes(image):
    return np.clip(image * 255 + 0.5, 0, 255).astype(np.uint8)


def to_image(image):
    return Image.fromarray(to_bytes(image))


def develop(picture, size):
    vignette(picture)
    image = grade(expose(picture))
    image = mix(image, flatten_into_dabs(image), 0.4)
    angles = stroke_angles(picture, image)
    for length, tolerance in ((46, 0.03), (18, 0.05)):
        image = brush_over(picture, image, angles, length * picture.scale, tolerance)
    image *= 1 + 0.009 * bristle_marks(picture, angles)[..., None]

    image = np.asarray(to_image(image).resize(size, Image.LANCZOS), np.float32) / 255
    image += 0.35 * (image - ndimage.gaussian_filter(image, (1, 1, 0)))
    return to_image(image + picture.rng.normal(0, 0.005, (*image.shape[:2], 1)))
