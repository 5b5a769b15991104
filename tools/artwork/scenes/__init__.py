"""One module for each picture: its `LIGHT`, and `paint`, which works from far to near."""

from . import (ashen_causeway, cover, crimson_citadel, drowned_chapel, empire, gate, high_vashel,
               march, muster, next_cover, order, siege_lines, unknown_shore, vashel, war_council,
               watchfires, winter_pass)

BACKDROP, PORTRAIT, STILL = (1600, 900), (460, 620), (640, 360)

PAINTINGS = {
    "00-order": (BACKDROP, order),
    "01-vashel": (BACKDROP, vashel),
    "02-empire": (BACKDROP, empire),
    "03-gate": (BACKDROP, gate),
    "04-muster": (BACKDROP, muster),
    "05-march": ((1000, 400), march),
    "06-unknown-shore": ((800, 450), unknown_shore),
    "07-cover": (PORTRAIT, cover),
    "08-next-cover": (PORTRAIT, next_cover),
    "09-siege-lines": (STILL, siege_lines),
    "10-ashen-causeway": (STILL, ashen_causeway),
    "11-watchfires": (STILL, watchfires),
    "12-high-vashel": (STILL, high_vashel),
    "13-war-council": (STILL, war_council),
    "14-drowned-chapel": (STILL, drowned_chapel),
    "15-crimson-citadel": (STILL, crimson_citadel),
    "16-winter-pass": (STILL, winter_pass),
}
