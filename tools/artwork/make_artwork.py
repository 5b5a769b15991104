"""Paints the embedded pictures: make_artwork.py ASSETS_FOLDER [NAME...]

A name is the start of a file's name, such as 03; without names every picture is painted.
"""

import sys
import zlib
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

from paint.finish import develop
from paint.picture import HEIGHT, Picture
from scenes import PAINTINGS

WORKERS = 2


def paint_file(folder, name):
    (width, height), scene = PAINTINGS[name]
    # Small pictures are painted at one pixel to the unit too, and reduced.
    canvas = (round(width * HEIGHT / height), HEIGHT)
    picture = Picture(canvas, scene.LIGHT, seed=zlib.crc32(name.encode()))
    scene.paint(picture)
    quality = 88 if height == HEIGHT else 93
    develop(picture, (width, height)).save(folder / f"{name}.jpg", quality=quality, subsampling=0,
                                           optimize=True)


def main(assets, wanted):
    names = [name for name in PAINTINGS if name.startswith(tuple(wanted) or "")]
    if not names:
        sys.exit(f"No picture is called {' or '.join(wanted)}")
    folder = assets / "art"
    folder.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor(WORKERS) as pool:
        list(pool.map(partial(paint_file, folder), names))


if __name__ == "__main__":
    main(Path(sys.argv[1]), sys.argv[2:])
