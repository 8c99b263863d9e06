"""Reads the sheets of layers.

A layer is a top-level group with an id, drawn around x = 0. A group of class "mirrored" within it is drawn a second
time on the other side. Colours are placeholders, which paints.py describes.
"""

from xml.etree import ElementTree


def markup(element):
    tag = element.tag.rpartition("}")[2]
    inner = "".join(map(markup, element))
    if element.get("class") == "mirrored":
        return f'{inner}<g transform="scale(-1 1)">{inner}</g>'
    attributes = "".join(f' {name}="{value}"' for name, value in element.items())
    return f"<{tag}{attributes}>{inner}</{tag}>" if inner else f"<{tag}{attributes}/>"


def read_sheets(folder):
    """Returns {kind: {layer name: markup}}."""
    return {
        file.stem: {layer.get("id"): "".join(map(markup, layer)) for layer in ElementTree.parse(file).getroot()}
        for file in folder.glob("*.svg")
    }
