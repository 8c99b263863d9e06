"""What the topics share while the tables are made: the roster, the texts, the rewards and the finished files."""

import csv
import io
from dataclasses import dataclass
from xml.etree import ElementTree

from .rewards import Rewards
from .wording import LANGUAGES, Texts

NATIONS = range(5)
WEI, SHU, WU, HAN, WARLORDS = NATIONS
GRADES = range(4)
NORMAL, RARE, HERO, LEGEND = GRADES
START_CLASS = (1, 3, 5, 7)


@dataclass(frozen=True)
class General:
    id: int
    name: str
    nation: int
    rank: int
    category: int
    role: str
    year: int
    skill: str
    names: tuple

    @classmethod
    def read(cls, row):
        numbers = {key: int(row[key]) for key in ("id", "nation", "rank", "category", "year")}
        names = tuple(row["name" if language == "en" else language] for language in LANGUAGES)
        return cls(name=row["name"], role=row["role"], skill=row["skill"], names=names, **numbers)


class Index(dict):
    """A dictionary that says what kind of thing is missing."""

    def __init__(self, kind, items):
        super().__init__(items)
        self.kind = kind

    def __missing__(self, key):
        raise LookupError(f"there is no {self.kind} '{key}'")


def cell(value):
    if isinstance(value, (list, tuple)):
        return ",".join(map(cell, value))
    return f"{value:g}" if isinstance(value, float) else str(value)


def element(tag, attributes, wrapper=None, children=()):
    """A row of an XML table, with its child rows inside `wrapper`."""
    row = ElementTree.Element(tag, {name: cell(value) for name, value in attributes.items()})
    if wrapper:
        ElementTree.SubElement(row, wrapper).extend(children)
    return row


def rounded(amount):
    """Keeps two significant digits, so that prices and prizes look chosen."""
    return int(float(f"{amount:.2g}"))


class Content:
    def __init__(self, source):
        self.source = source
        self.files = {}
        phrase_files = sorted(source.glob("Source/Phrases/*.csv"))
        phrases = [row for file in phrase_files for row in self.read(f"Phrases/{file.stem}")]
        self.texts = Texts(Index("phrase", ((row["key"], row) for row in phrases)))
        self.rewards = Rewards(self.texts)
        self.generals = [General.read(row) for row in self.read("Generals")]
        self.named = Index("general", ((general.name, general) for general in self.generals))

    def read(self, sheet):
        with open(self.source / "Source" / f"{sheet}.csv", encoding="utf-8", newline="") as file:
            return list(csv.DictReader(file))

    def members(self, names):
        return [self.named[name] for name in names.split(";")]

    def of_nation(self, nation):
        return [general for general in self.generals if general.nation == nation]

    def add_sheet(self, name, rows):
        rows = list(rows)
        text = io.StringIO()
        writer = csv.DictWriter(text, rows[0].keys(), lineterminator="\n")
        writer.writeheader()
        writer.writerows({column: cell(value) for column, value in row.items()} for row in rows)
        self.files[f"Table/{name}.csv"] = text.getvalue()

    def add_document(self, name, root, wrapper, rows):
        document = element(root, {}, wrapper, list(rows))
        ElementTree.indent(document)
        self.files[f"Table/{name}.xml"] = ElementTree.tostring(document, "utf-8", xml_declaration=True) + b"\n"
