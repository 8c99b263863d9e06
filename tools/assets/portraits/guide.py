"""The tutorials' guide: a half figure on nothing, once for each of her moods."""

from dataclasses import replace

from .compose import document, half_figure
from .recipes import draw
from .wardrobe import choices_for

DRESSED_AS = {"nation": 3, "rank": 2, "role": "lady"}
LOOK = {"face": "oval", "hair": "loops", "hat": "lotus", "mark": "blossom", "outfit": "gown", "mantle": "none",
        "weapon": "feather-fan", "$cloth": "jade", "$accent": "ivory", "$trim": "gold", "$hair": "raven",
        "$skin": "fair"}
# In the order of a phase's charIndex: explaining, pleased, warning.
MOODS = [
    ({"eyes": "lashes", "brows": "fine", "mouth": "smile"}, 0),
    ({"eyes": "winking", "brows": "arched", "mouth": "laugh"}, 4),
    ({"eyes": "lashes", "brows": "worried", "mouth": "lips"}, -3),
]


def guide_pictures(sheets):
    plain = draw("guide", choices_for(DRESSED_AS), LOOK)
    for expression, head_tilt in MOODS:
        recipe = replace(plain, layers=plain.layers | expression, head_tilt=head_tilt)
        yield document(560, 640, recipe, half_figure(recipe, sheets))
