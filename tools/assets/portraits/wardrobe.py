"""What a general may be given. Each table maps a trait to its choices; a choice named twice is twice as likely."""

EVERYONE = {
    "face": "oval oval round square slim", "mark": "none", "mantle": "none",
    "$skin": "fair peach peach tan", "$hair": "raven raven raven brown brown chestnut grey",
    "$iris": "brown chestnut leather ochre gunmetal",
}

BY_NATION = [
    {"scenery": "walls", "$sky": "blue", "$cloth": "blue blue navy azure indigo", "$accent": "white ice gold red",
     "$hat": "blue navy azure indigo", "$plume": "azure white blue red", "$gem": "azure", "$cape": "navy",
     "$helm": "blue navy azure silver iron"},
    {"scenery": "peaks", "$sky": "green", "$cloth": "green green forest lime jade", "$accent": "ivory amber red",
     "$hat": "green forest lime jade", "$plume": "lime white red green", "$gem": "jade", "$cape": "forest",
     "$helm": "green forest jade silver iron"},
    {"scenery": "river", "$sky": "red", "$cloth": "red red crimson orange coral", "$accent": "ivory amber white teal",
     "$hat": "red crimson orange", "$plume": "red orange white", "$gem": "red", "$cape": "crimson",
     "$helm": "red crimson orange silver gunmetal"},
    {"scenery": "palace", "$sky": "amber", "$cloth": "amber amber ochre straw", "$accent": "crimson white teal red",
     "$hat": "amber ochre crimson ivory", "$plume": "red amber white", "$gem": "red jade", "$cape": "crimson",
     "$helm": "amber bronze ivory silver gunmetal"},
    {"scenery": "camp", "$sky": "purple", "$cloth": "purple purple plum lilac magenta", "$accent": "ivory amber teal",
     "$hat": "purple plum magenta", "$plume": "magenta lilac red white", "$gem": "magenta", "$cape": "plum",
     "$helm": "purple plum magenta black iron"},
]

BY_GRADE = [
    {"sky": "normal", "$grade": "stone", "$trim": "bronze", "$metal": "iron iron gunmetal", "$wing": "iron"},
    {"sky": "rare", "$grade": "azure", "$trim": "silver gold", "$metal": "iron silver gunmetal", "$wing": "silver"},
    {"sky": "hero", "$grade": "purple", "$trim": "gold", "$metal": "silver gunmetal", "$wing": "white",
     "mantle": "cape"},
    {"sky": "legend", "$grade": "gold", "$trim": "gold", "$metal": "silver gunmetal", "$wing": "gold",
     "mantle": "cape"},
]

SOLDIER = {
    "eyes": "bright keen keen fierce fierce calm glaring beady", "brows": "level sword sword bushy thick",
    "mouth": "smile smirk stern grin shout gritted", "hair": "swept fringe sidelock",
    "beard": "none none none stubble moustache curled goatee tuft trimmed full forked",
    "mark": "none none none none none scar eye-scar",
}
SOLDIER_BY_GRADE = [
    {"outfit": "leather lamellar", "hat": "pot-helm brim-helm spire-helm headband topknot turban spiked tassel-helm"},
    {"outfit": "lamellar plate", "hat": "tassel-helm brim-helm spire-helm crest-helm horned-helm headband"},
    {"outfit": "plate war-robe beast-plate", "hat": "tassel-helm horned-helm winged-helm crest-helm"},
    {"outfit": "beast-plate", "hat": "horned-helm winged-helm lion-helm", "mantle": "banners"},
]
SOLDIER_ROLES = ("warrior", "rider", "archer")

COURTIER = {
    "eyes": "bright calm calm narrow keen smiling beady", "brows": "level level worried arched thick",
    "mouth": "smile smile smirk stern laugh", "hair": "swept swept parted long sidelock",
    "beard": "none none moustache whiskers goatee tuft scholar", "outfit": "robe robe cloak",
}

BY_ROLE = {
    "warrior": SOLDIER | {"weapon": "sword sabre axe mace glaive dagger-axe", "face": "oval square square round"},
    "rider": SOLDIER | {"weapon": "spear spear trident glaive dagger-axe banner"},
    "archer": SOLDIER | {"weapon": "bow bow crossbow"},
    "bandit": SOLDIER | {"weapon": "sabre axe mace", "hat": "turban spiked headband", "outfit": "tunic bare furs",
                         "hair": "fringe mane", "$skin": "tan swarthy"},
    "strategist": COURTIER | {"weapon": "feather-fan scroll sword", "hat": "scholar-cap silk-cap square-cap coronet"},
    "scholar": COURTIER | {"weapon": "scroll brush tablet", "hat": "scholar-cap winged-cap square-cap topknot"},
    "mystic": COURTIER | {"weapon": "staff staff gourd", "hat": "lotus silk-cap straw-hat", "hair": "long",
                          "eyes": "closed calm narrow", "$hair": "raven grey white"},
    "ruler": COURTIER | {"weapon": "sword tablet", "hat": "lord-crown coronet winged-cap", "outfit": "court-robe",
                         "$trim": "gold"},
    "lady": {"weapon": "round-fan flute scroll", "hat": "flower tiara", "outfit": "gown", "face": "slim oval",
             "hair": "bangs flowing buns loops chignon", "eyes": "lashes lashes alluring", "brows": "fine",
             "mouth": "lips lips smile", "beard": "none", "mark": "none none blossom mole", "$skin": "fair",
             "$hair": "raven raven brown chestnut", "$plume": "pink coral white", "$trim": "gold"},
}


def choices_for(general):
    grade, role = int(general["rank"]), general["role"]
    tables = EVERYONE | BY_NATION[int(general["nation"])] | BY_GRADE[grade] | BY_ROLE[role]
    if role in SOLDIER_ROLES:
        tables |= SOLDIER_BY_GRADE[grade]
    return {trait: choices.split() for trait, choices in tables.items()}
