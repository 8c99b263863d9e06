"""Gives every general a recipe: the traits picked by hand, and for the rest a draw that is the same on every run."""

import zlib
from dataclasses import dataclass
from random import Random

from .paints import PALETTE
from .wardrobe import choices_for

HEAD_TILTS = (-3, 0, 2, 4)
MAX_DRAWS = 200


@dataclass
class Recipe:
    layers: dict
    colours: dict
    head_tilt: int

    def likeness(self):
        """What the eye goes by at the size of a unit. No two generals share it."""
        beard_or_hair = self.layers["hair" if self.layers["outfit"] == "gown" else "beard"]
        return self.layers["hat"], beard_or_hair, self.colours["cloth"]


def picked_traits(row, choices, sheets):
    traits = dict(trait.partition("=")[::2] for trait in row["traits"].split())
    for trait, choice in traits.items():
        if trait not in choices or choice not in sheets.get(trait, PALETTE):
            raise ValueError(f"Recipes.csv, general {row['id']}: there is no {trait}={choice}")
    return traits


def draw(seed, choices, picked):
    random = Random(zlib.crc32(seed.encode()))

    def one_of(options):
        # Of Random's methods, only random() is promised to give the same numbers in every Python.
        return options[int(random.random() * len(options))]

    traits = {trait: one_of(options) for trait, options in choices.items()} | picked
    return Recipe(layers={trait: choice for trait, choice in traits.items() if trait[0] != "$"},
                  colours={trait[1:]: choice for trait, choice in traits.items() if trait[0] == "$"},
                  head_tilt=one_of(HEAD_TILTS))


def distinct_recipe(general, row, sheets, taken):
    choices = choices_for(general)
    picked = picked_traits(row, choices, sheets) if row else {}
    for attempt in range(MAX_DRAWS):
        recipe = draw(f"{general['id']}/{attempt}", choices, picked)
        if recipe.likeness() not in taken:
            return recipe
    raise ValueError(f"general {general['id']} looks too much like general {taken[recipe.likeness()]}")


def make_recipes(generals, picked_rows, sheets):
    """Returns {general id: Recipe}."""
    rows = {row["id"]: row for row in picked_rows}
    names = {general["id"]: general["name"] for general in generals}
    for general_id, row in rows.items():
        if names.get(general_id) != row["name"]:
            raise ValueError(f"Recipes.csv: general {general_id} is not {row['name']}")

    recipes, taken = {}, {}
    for general in sorted(generals, key=lambda general: general["id"] not in rows):
        recipe = distinct_recipe(general, rows.get(general["id"]), sheets, taken)
        taken[recipe.likeness()] = general["id"]
        recipes[general["id"]] = recipe
    return recipes
