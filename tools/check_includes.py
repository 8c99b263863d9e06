#!/usr/bin/env python3
"""Holds the includes below src/ to the layers of docs/architecture.md."""

import re
import sys
from graphlib import CycleError, TopologicalSorter
from pathlib import Path

BELOW_ROOMS = ("engine/", "core/")
BATTLE = ("battle/", "board/", "skills/", "match/")
ROOMS = BATTLE + ("title/", "lobby/", "cards/", "events/")
TUTORIAL_OVERLAY = ("title/tutorial/TutorialUI.h",)

# What each folder may include of the project.
ALLOWED = {
    "engine": ("engine/",),
    "platform": ("engine/", "platform/"),
    "core/tables": ("core/tables/",),
    "core": BELOW_ROOMS,
    "server": ("core/tables/", "server/"),
    **dict.fromkeys(("battle", "board", "skills"), BELOW_ROOMS + BATTLE + TUTORIAL_OVERLAY),
    **dict.fromkeys(("match", "title", "lobby", "cards", "events"), BELOW_ROOMS + ROOMS),
    "app": BELOW_ROOMS + ROOMS + ("app/", "platform/", "server/"),
}

# The libraries that reach no device, beside the standard one, whose headers have neither folder nor extension.
PORTABLE = ("fmt/", "glm/", "spdlog/", "nlohmann/", "CLI/", "utf8", "pugixml.hpp", "csv.h", "cxxabi.h")
NEAR_DEVICES = ("platform/", "server/")

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def is_allowed(file, quote, target):
    if quote == "<":
        return file.startswith(NEAR_DEVICES) or target.startswith(PORTABLE) or re.fullmatch(r"\w+", target)
    return target.startswith(next((allowed for folder, allowed in ALLOWED.items() if file.startswith(folder + "/")), ()))


def faults(source):
    includes = {}
    for path in sorted([*source.rglob("*.h"), *source.rglob("*.cpp")]):
        file = path.relative_to(source).as_posix()
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if match := INCLUDE.match(line):
                includes.setdefault(file, []).append(match[2])
                if not is_allowed(file, *match.groups()):
                    yield f"{path}:{number}: error: this layer may not include {match[2]}"
    try:
        TopologicalSorter(includes).prepare()
    except CycleError as cycle:
        yield "error: headers include each other: " + " <- ".join(cycle.args[1])


if __name__ == "__main__":
    sys.exit("\n".join(faults(Path(sys.argv[1]))) or 0)
