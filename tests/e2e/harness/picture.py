"""Finding things on the screen by their colour."""

import re


class Picture:
    def __init__(self, ppm):
        header = re.match(rb"P6\s(\d+) \d+\s255\s", ppm)
        self.width = int(header[1])
        self.pixels = ppm[header.end():]

    def find_bar(self, colour, length):
        """Where the topmost row of so many pixels of one colour, such as "a8162b", begins."""
        for match in re.finditer(re.escape(bytes.fromhex(colour) * length), self.pixels):
            index, channel = divmod(match.start(), 3)
            if channel == 0:
                return index % self.width, index // self.width
        return None
