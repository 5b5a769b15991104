"""The studio's mark, a T split down its stem with one glowing shard, and its wordmark."""

from outlines import arc, mirrored, placed, set_word, svg_document

WHITE, ORANGE, GREY = "#FFFFFF", "#FD822B", "#BDB8AE"
MARK_WIDTH, MARK_HEIGHT = 768, 753

LEFT_HALF = [(0, 0), (356, 0), (356, 753), (206, 603), *arc(162, 204, 44, 0, -90), (120, 160)]
RIGHT_HALF = [(412, 0), (768, 0), (648, 160), *arc(606, 204, 44, -90, -180), (562, 290), (412, 440)]
SHARD = [(412, 519), (562, 369), (562, 603), (412, 753)]

# Wide capitals, 100 high, with corners cut at 45 degrees like the launcher's panels.
LETTERS = {
    "T": [mirrored([(45, 0), (90, 0), (90, 19), (55, 19), (55, 100), (45, 100)], 45)],
    "O": [mirrored([(48, 0), (74, 0), (96, 22), (96, 78), (74, 100), (48, 100)], 48),
          mirrored([(48, 19), (66, 19), (76, 29), (76, 71), (66, 81), (48, 81)], 48)],
    "R": [[(0, 0), (70, 0), (90, 20), (90, 48), (73, 65), (93, 100), (70, 100), (51, 67), (20, 67),
           (20, 100), (0, 100)],
          [(20, 19), (62, 19), (70, 27), (70, 41), (62, 49), (20, 49)]],
    "V": [mirrored([(50, 76), (78, 0), (100, 0), (61, 100), (50, 100)], 50)],
    "Y": [mirrored([(49, 42), (75, 0), (98, 0), (59, 61), (59, 100), (49, 100)], 49)],
    "N": [[(0, 0), (20, 0), (72, 67), (72, 0), (92, 0), (92, 100), (72, 100), (20, 33), (20, 100),
           (0, 100)]],
    "S": [[(20, 0), (84, 0), (84, 19), (28, 19), (20, 27), (20, 33), (28, 41), (68, 41), (88, 61),
           (88, 80), (68, 100), (4, 100), (4, 81), (60, 81), (68, 73), (68, 67), (60, 59), (20, 59),
           (0, 39), (0, 20)]],
    "U": [mirrored([(46, 81), (62, 81), (72, 71), (72, 0), (92, 0), (92, 78), (70, 100), (46, 100)],
                   46)],
    "D": [[(0, 0), (68, 0), (92, 24), (92, 76), (68, 100), (0, 100)],
          [(20, 19), (60, 19), (72, 31), (72, 69), (60, 81), (20, 81)]],
    "I": [[(0, 0), (20, 0), (20, 100), (0, 100)]],
}
KERNING = {"TO": -6, "RV": -12, "VY": -10, "YN": -4}


def mark_paths(x=0.0, y=0.0, scale=1.0):
    parts = [(WHITE, LEFT_HALF), (WHITE, RIGHT_HALF), (ORANGE, SHARD)]
    return [(fill, [placed(outline, x, y, scale)]) for fill, outline in parts]


def text_line(word, x, y, width, height):
    scale = height / 100
    outlines = set_word(LETTERS, word, width / scale, KERNING)
    return [placed(outline, x, y, scale) for outline in outlines]


def mark_svg():
    return svg_document("TorvynStudio", MARK_WIDTH, MARK_HEIGHT, mark_paths())


def wordmark_svg():
    paths = mark_paths(0, 1, 38 / MARK_HEIGHT) + [
        (WHITE, text_line("TORVYN", 51, 3, 135, 20)),
        (GREY, text_line("STUDIO", 51, 29, 74, 8)),
    ]
    return svg_document("TorvynStudio", 186, 40, paths)
