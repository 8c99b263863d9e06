"""Joins the texts of Source/Texts/ and those that the table rows name into the game's one text table."""

import csv
import io
import re
import sys

from . import tables

INPUTS = ["Source/Texts/*.csv"]
USES = ["tables"]

COLUMNS = ["Id", "krString", "enString", "jpString", "cnString", "twString"]
PLACEHOLDER = re.compile(r"\{\d+[^}]*\}")

# A season's name has the id of the first plus its number, and seasons go on: the written names repeat.
FIRST_SEASON_NAME = 24100
WRITTEN_SEASON_NAMES = 12
NAMED_SEASONS = 240


def written_rows(source):
    """Yields (where it stands, row) for the files written by hand."""
    for file in sorted(source.glob(INPUTS[0])):
        name = file.relative_to(source).as_posix()
        with file.open(encoding="utf-8", newline="") as lines:
            reader = csv.reader(lines)
            if next(reader, None) != COLUMNS:
                sys.exit(f"{name}:1: the header must be {','.join(COLUMNS)}")
            yield from ((f"{name}:{reader.line_num}", row) for row in reader if row)


def table_rows(source):
    return (("tools/assets/tables", row) for row in tables.text_rows(source))


def fault_of(row):
    if len(row) != len(COLUMNS):
        return f"has {len(row)} columns, not {len(COLUMNS)}"
    if not str(row[0]).isdecimal():
        return "needs a whole number as its id"
    placeholders = sorted(PLACEHOLDER.findall(row[1]))
    for column, text in zip(COLUMNS[1:], row[1:]):
        if not text.strip():
            return f"has an empty {column}"
        if sorted(PLACEHOLDER.findall(text)) != placeholders:
            return f"has other placeholders in {column} than in {COLUMNS[1]}"
    return None


def join(rows):
    """The five texts of each id. Stops the build at the first row that is at fault."""
    texts, places = {}, {}
    for place, row in rows:
        if fault := fault_of(row):
            sys.exit(f"{place}: text {row[0]} {fault}")
        text_id = int(row[0])
        if text_id in texts:
            sys.exit(f"{place}: text {text_id} is already given in {places[text_id]}")
        texts[text_id], places[text_id] = row[1:], place
    return texts


def repeat_season_names(texts):
    for season in range(WRITTEN_SEASON_NAMES, NAMED_SEASONS):
        texts.setdefault(FIRST_SEASON_NAME + season, texts[FIRST_SEASON_NAME + season % WRITTEN_SEASON_NAMES])


def generate(source):
    texts = join([*written_rows(source), *table_rows(source)])
    repeat_season_names(texts)
    out = io.StringIO()
    out.write(",".join(COLUMNS) + "\n")
    # Always quoted, because a reader trims bare fields and some texts begin or end with a space.
    writer = csv.writer(out, quoting=csv.QUOTE_NONNUMERIC, lineterminator="\n")
    writer.writerows([text_id, *texts[text_id]] for text_id in sorted(texts))
    yield "Table/LocalTextExcel.csv", out.getvalue()
