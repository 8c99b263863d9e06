"""The shared pictures: theme, frames, icons, scenery. docs/pictures.md lists them."""

from . import logos, scenes, theme

INPUTS = []


def generate(_source):
    for family in (theme, logos, scenes):
        for path, picture in family.pictures():
            yield f"{path}.svg", picture
