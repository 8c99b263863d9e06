"""The face and the card picture of every general, composed from the layers in Source/Portraits/.

Each SVG there is a sheet of layers of one kind (hat, beard, weapon ...). A row of Recipes.csv picks layers
("hat=hood") and colours ("$cloth=green") for a general; whatever it leaves open is drawn to suit the general.
"""

import csv

from .compose import card_picture, face_picture
from .guide import guide_pictures
from .layers import read_sheets
from .recipes import make_recipes

INPUTS = ["Source/Generals.csv", "Source/Portraits/*"]


def read_rows(file):
    with file.open(encoding="utf-8", newline="") as lines:
        return list(csv.DictReader(lines))


def generate(source):
    folder = source / "Source/Portraits"
    sheets = read_sheets(folder)
    recipes = make_recipes(read_rows(source / "Source/Generals.csv"), read_rows(folder / "Recipes.csv"), sheets)
    for general_id, recipe in recipes.items():
        yield f"FaceIcon/ICon{general_id}.svg", face_picture(recipe, sheets)
        yield f"CardImg/{general_id}.svg", card_picture(recipe, sheets)
    for index, picture in enumerate(guide_pictures(sheets)):
        yield f"Tutorial/Guide{index}.svg", picture
