"""Colours. In a layer, "$cloth" is a soft gradient of the recipe's cloth colour, and "$cloth_light", "$cloth_flat",
"$cloth_dark" and "$cloth_deep" are its plain tones. Any name of the palette works in the same way."""

import re
from functools import cache

INK = "#22130E"
PALETTE = {
    "blue": "#3C6FD6", "navy": "#2C4494", "azure": "#58A8EC", "indigo": "#5550C4", "ice": "#B4DDF5",
    "green": "#3AA657", "forest": "#24774A", "lime": "#8CC04A", "jade": "#2EB68E", "teal": "#1F8F9C",
    "red": "#D6453C", "crimson": "#A32438", "orange": "#EE7F32", "coral": "#F27C6C", "pink": "#F59BBB",
    "yellow": "#F7D22E", "amber": "#E6A82A", "ochre": "#B98436", "straw": "#E3BC6A", "ivory": "#F3E4C0",
    "purple": "#8E56C9", "plum": "#683483", "lilac": "#BE9AEA", "magenta": "#C4459A", "white": "#F1F3F8",
    "gold": "#F2B838", "bronze": "#B9803F", "silver": "#CBD6E4", "steel": "#DCE6F0", "iron": "#8290A3",
    "gunmetal": "#525A70", "black": "#37323F", "leather": "#8A5433", "wood": "#94582C",
    "raven": "#302B3C", "brown": "#5E3A28", "chestnut": "#8C4A28", "ginger": "#C4532A", "grey": "#A3A5B0",
    "fair": "#FFE3CC", "peach": "#FBCFA4", "tan": "#E8AE7C", "swarthy": "#BC7E52", "ruddy": "#E2694E",
    "pale": "#EFE2D4", "stone": "#9AA3AB",
}
HIGHLIGHT = "#FFFBEA"
SHADOW = "#2A1030"
TONES = {"light": (HIGHLIGHT, 0.4), "flat": (SHADOW, 0), "dark": (SHADOW, 0.4), "deep": (SHADOW, 0.7)}
PLACEHOLDER = re.compile(r"\$([a-z]+)(?:_([a-z]+))?")


@cache
def mix(colour, other, share):
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(own + (theirs - own) * share) for own, theirs in pairs).hex()


def tone(colour, name):
    return mix(colour, *TONES[name])


def gradient(name, colour, depth):
    stops = (mix(colour, HIGHLIGHT, depth), colour, mix(colour, SHADOW, depth))
    inner = "".join(f'<stop offset="{50 * i}%" stop-color="{stop}"/>' for i, stop in enumerate(stops))
    return f'<linearGradient id="{name}" x1="35%" y1="0%" x2="65%" y2="100%">{inner}</linearGradient>'


def paint(markup, colours):
    """Fills in the placeholders, and puts the gradients they need in front."""
    gradients = {}

    def fill_in(match):
        name, tone_name = match.groups()
        colour = PALETTE[colours.get(name, name)]
        if tone_name:
            return tone(colour, tone_name)
        if name not in gradients:
            gradients[name] = gradient(name, colour, 0.07 if name == "skin" else 0.24)
        return f"url(#{name})"

    painted = PLACEHOLDER.sub(fill_in, markup)
    return f"<defs>{''.join(gradients.values())}</defs>{painted}"
