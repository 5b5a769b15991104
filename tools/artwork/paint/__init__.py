"""The brushes: everything that a scene is painted with."""
