"""The program's icon: the studio's mark on a dark plate, which reads on any task bar."""

import io
import struct

from PIL import Image, ImageDraw

import studio
from outlines import placed

PLATE, PLATE_EDGE = "#111115", "#55555F"
OVERSAMPLING = 16
ICO_SIZES = (16, 24, 32, 48, 64, 128, 256)


def plate_outline(side, inset):
    near, far = inset, side - 1 - inset
    cut = 0.19 * side - 0.586 * inset
    return [(near + cut, near), (far, near), (far, far - cut), (far - cut, far), (near, far),
            (near, near + cut)]


def draw_icon(size):
    side = size * OVERSAMPLING
    image = Image.new("RGBA", (side, side))
    draw = ImageDraw.Draw(image)
    draw.polygon(plate_outline(side, 0), PLATE_EDGE)
    draw.polygon(plate_outline(side, max(0.6, size / 64) * OVERSAMPLING), PLATE)

    # Whole pixels of margin keep the bar of the T sharp at the smallest sizes.
    margin = round(size * (0.14 if size <= 32 else 0.18)) * OVERSAMPLING
    top = max(margin, round(size * 0.2) * OVERSAMPLING)
    scale = (side - 2 * margin) / studio.MARK_WIDTH
    for fill, (outline,) in studio.mark_paths(scale=scale):
        draw.polygon(placed(outline, margin, top), fill)
    return image.resize((size, size), Image.BOX)


def png_bytes(size):
    stream = io.BytesIO()
    draw_icon(size).save(stream, "PNG", optimize=True)
    return stream.getvalue()


def ico_bytes():
    images = [png_bytes(size) for size in ICO_SIZES]
    directory = struct.pack("<3H", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    for size, image in zip(ICO_SIZES, images):
        side = size % 256  # The format writes 256 as 0.
        directory += struct.pack("<4B2H2I", side, side, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return directory + b"".join(images)
