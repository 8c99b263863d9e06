"""The game's colours, and ways to shade them."""

INK = "#22130E"
WHITE = "#FFFFFF"
BLACK = "#000000"
LACQUER_DARK, LACQUER, LACQUER_LIGHT = "#1B1116", "#2A171C", "#3F2126"
GOLD_DARK, GOLD, GOLD_LIGHT = "#8A5F1C", "#D9A441", "#FFDF8A"
PARCHMENT, PARCHMENT_DARK = "#F3E4C0", "#D9C193"
JADE = "#2E9E78"
VERMILION = "#C93B2C"
AMBER = "#FFBE36"
AZURE = "#3F94E8"
IVORY = "#F7EBD0"
STEEL = "#C3CEDA"
IRON = "#59606E"
BRONZE = "#C07A45"
WOOD = "#96592F"
STONE = "#A39C8E"

NATIONS = ("#3C6FD6", "#3AA657", "#D6453C", "#E6B52F", "#8E56C9")
GRADES = ("#9AA3AB", "#3F94E8", "#A85AE6", "#FFB52E")


def mix(first, second, share):
    """The colour `share` of the way from the first to the second."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex().upper()


# Lights are warm and shadows lean to plum, which keeps shaded colours from going grey.
def light(colour, share=0.35):
    return mix(colour, "#FFFBE8", share)


def dark(colour, share=0.3):
    return mix(colour, "#240A18", share)
