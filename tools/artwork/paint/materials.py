"""What the world is made of."""

from .land import Ground

IRON, WOOD, CRIMSON, SAND = "#34333a", "#2a221e", "#8c1a26", "#b09468"

SNOWFIELD = Ground("#4c515c", "#e4e8ee", 0.42)
GRANITE = Ground("#5c5c62", "#8e9096", 0.25)
SANDSTONE = Ground("#86684e", "#7c6a44", 0.3)
MOOR = Ground("#4e463e", "#544c34", 0.3)
BASALT = Ground("#3c3638", "#58504e", 0.25)
