"""Stacks a recipe's layers into the two pictures."""

from .paints import INK, paint

BEHIND_BODY = ("hair-back", "hat-back")
HEAD = ("face", "beard", "mouth", "beard-front", "eyes", "mark", "hair", "brows", "hat")


def stack(recipe, sheets, *places):
    """A place is a kind of layer, or its optional companion such as "hair-back"."""
    layers = []
    for place in places:
        kind, dash, companion = place.partition("-")
        layers.append(sheets[kind].get(recipe.layers[kind] + dash + companion, ""))
    return "".join(layers)


def moved(transform, *markup):
    return f'<g transform="{transform}">{"".join(markup)}</g>'


def document(width, height, recipe, *markup):
    style = f'stroke="{INK}" stroke-width="4.5" stroke-linejoin="round" stroke-linecap="round"'
    content = paint(f'<g {style}>{"".join(markup)}</g>', recipe.colours)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{content}</svg>\n')


def face_picture(recipe, sheets):
    bust = moved("translate(128 2)",
                 stack(recipe, sheets, *BEHIND_BODY, "outfit"),
                 moved("translate(-94 272) rotate(-1) scale(.82)", stack(recipe, sheets, "weapon")),
                 stack(recipe, sheets, *HEAD))
    return document(256, 256, recipe, bust)


def half_figure(recipe, sheets):
    tilt = f"rotate({recipe.head_tilt} 0 200)"
    grip = "translate(-94 284) rotate(-5)"
    return moved("translate(262 40) scale(1.68)",
                 stack(recipe, sheets, "mantle", "outfit-back"),
                 moved(tilt, stack(recipe, sheets, *BEHIND_BODY)),
                 stack(recipe, sheets, "outfit"),
                 moved(tilt, stack(recipe, sheets, *HEAD)),
                 moved(grip, stack(recipe, sheets, "weapon"), sheets["weapon"]["hand"]))


def card_picture(recipe, sheets):
    return document(512, 640, recipe, stack(recipe, sheets, "sky", "scenery"), half_figure(recipe, sheets))
