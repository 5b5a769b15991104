"""Writes the SVG marks and the icons: make_marks.py ASSETS_FOLDER"""

import sys
from pathlib import Path

import game
import icons
import studio


def main(assets):
    files = {
        "svg/studio-mark.svg": studio.mark_svg().encode(),
        "svg/studio-wordmark.svg": studio.wordmark_svg().encode(),
        "svg/game-symbol.svg": game.symbol_svg().encode(),
        "svg/game-wordmark.svg": game.wordmark_svg().encode(),
        "icons/tray.png": icons.png_bytes(32),
        "icons/window.png": icons.png_bytes(64),
        "icons/app.ico": icons.ico_bytes(),
    }
    for name, content in files.items():
        (assets / name).parent.mkdir(parents=True, exist_ok=True)
        (assets / name).write_bytes(content)


if __name__ == "__main__":
    main(Path(sys.argv[1]))
