"""Closed outlines, as lists of (x, y) with y downwards, and the plain SVG that holds them."""

import math


def placed(outline, x=0.0, y=0.0, scale=1.0):
    return [(x + px * scale, y + py * scale) for px, py in outline]


def mirrored(half, axis):
    """Completes the right half of a symmetric outline that starts and ends on the axis."""
    return half + [(2 * axis - x, y) for x, y in reversed(half[1:-1])]


def arc(centre_x, centre_y, radius, from_degrees, to_degrees, steps=8):
    turn = (to_degrees - from_degrees) / steps
    angles = (math.radians(from_degrees + turn * step) for step in range(steps + 1))
    return [(centre_x + radius * math.cos(a), centre_y + radius * math.sin(a)) for a in angles]


def width_of(outlines):
    return max(x for outline in outlines for x, _ in outline)


def set_word(letters, word, width, kerning):
    """Spaces the letters of a word evenly so that it is exactly `width` wide."""
    pairs = [word[i:i + 2] for i in range(len(word))]
    advances = [width_of(letters[pair[0]]) + kerning.get(pair, 0) for pair in pairs]
    gap = (width - sum(advances)) / (len(word) - 1)
    outlines, pen = [], 0.0
    for letter, advance in zip(word, advances):
        outlines += [placed(outline, pen) for outline in letters[letter]]
        pen += advance + gap
    return outlines


def path_data(outlines):
    """Absolute commands with a space between all tokens, which the splash's reader relies on."""
    def closed(outline):
        return "M " + " L ".join(f"{round(x, 2):g} {round(y, 2):g}" for x, y in outline) + " Z"

    return " ".join(closed(outline) for outline in outlines)


def svg_document(title, width, height, paths):
    """`paths` lists (fill colour, outlines); an outline inside another is a hole."""
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" role="img">',
             f"  <title>{title}</title>"]
    for fill, outlines in paths:
        lines.append(f'  <path fill="{fill}" fill-rule="evenodd" d="{path_data(outlines)}"/>')
    return "\n".join(lines + ["</svg>", ""])
