"""The shared pictures: theme, frames, icons, scenery. docs/pictures.md lists them."""

from . import (battle, bosses, challenges, digits, fields, frames, icons, logos, particles, prizes, realm, scenes,
               skill_objects, skills, theme)

INPUTS = []
FAMILIES = (theme, logos, scenes, frames, icons, skills, prizes, bosses, digits, fields, battle, particles, realm,
            skill_objects, challenges)


def generate(_source):
    for family in FAMILIES:
        for path, picture in family.pictures():
            yield f"{path}.svg", picture
