"""Reads scores. A file holds any number of them:

    # A comment has a line of its own.
    [Ui/Chime] step=0.1 peak=0.4 room=0.2    starts the score of Sound/Ui/Chime.wav; the options are Score's fields
    rise = D4 E4 A4                          names a phrase
    zither gain=0.5: $rise D5+A5! - . A4>D5  is a track: an instrument of instruments.py and what it does on each step

A step is a note (F#4), a glide (A4>D5), a chord (D4+A4), "-" to hold the last one or "." to rest. "!" after it plays
it louder and "?" softer. A track's `every=2` makes each of its steps last two of the score's. An indented line continues
the line before it. "|" ends a bar, and the bars of a track must be equally long.
A score with loop=1 lasts as long as its longest track, and the shorter tracks repeat to fill it.
"""

import re
from dataclasses import dataclass, field, replace

from .instruments import INSTRUMENTS

SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
ACCENTS = {"!": 1.5, "?": 0.55}


@dataclass(frozen=True)
class Note:
    """Its start and length are counted in the score's steps."""
    start: int
    length: int
    from_hz: float
    to_hz: float
    level: float


@dataclass
class Track:
    instrument: str
    notes: list
    length: int


@dataclass
class Score:
    name: str
    step: float = 0.06  # seconds
    peak: float = 0.5  # of full scale
    room: float = 0.0  # how much reverberation is added
    loop: bool = False
    tracks: list = field(default_factory=list)

    @property
    def length(self):
        return max(track.length for track in self.tracks)


def frequency(name):
    match = re.fullmatch(r"([A-G])(#?)([0-8])", name)
    if not match:
        raise ValueError(f'"{name}" is not a note')
    semitones = SEMITONES_FROM_A[match[1]] + len(match[2]) + 12 * (int(match[3]) - 4)
    return 440 * 2 ** (semitones / 12)


def read_options(words, known):
    options = {}
    for word in words:
        key, _, value = word.partition("=")
        if key not in known or not re.fullmatch(r"\d+(\.\d+)?", value) or float(value) == 0:
            raise ValueError(f'"{word}" must set one of {", ".join(known)} to a number above 0')
        options[key] = float(value)
    return options


def expand(text, phrases):
    def phrase(match):
        if match[1] not in phrases:
            raise ValueError(f'there is no phrase "{match[1]}"')
        return phrases[match[1]]

    return re.sub(r"\$(\w+)", phrase, text)


def read_steps(text):
    bars = [bar.split() for bar in text.split("|") if bar.strip()]
    for number, bar in enumerate(bars, 1):
        if len(bar) != len(bars[0]):
            raise ValueError(f"bar {number} has {len(bar)} steps, the first has {len(bars[0])}")
    return [step for bar in bars for step in bar]


def read_track(head, text):
    instrument, *words = head.split() or [""]
    if instrument not in INSTRUMENTS:
        raise ValueError(f'there is no instrument "{instrument}"')
    options = read_options(words, ("gain", "every"))
    every, steps, notes = max(1, round(options.get("every", 1))), read_steps(text), []
    for index, step in enumerate(steps):
        if step in ("-", "."):
            continue
        held = next((count for count, later in enumerate(steps[index + 1:]) if later != "-"), len(steps) - index - 1)
        level = options.get("gain", 1) * ACCENTS.get(step[-1], 1)
        for voice in step.rstrip("!?").split("+"):
            first, _, last = voice.partition(">")
            notes.append(Note(index * every, (held + 1) * every, frequency(first), frequency(last or first), level))
    if not notes:
        raise ValueError("the track has no notes")
    return Track(instrument, notes, len(steps) * every)


def repeat_to_fill(track, length):
    if length % track.length:
        raise ValueError(f"{track.length} steps of {track.instrument} do not repeat evenly in {length}")
    notes = [replace(note, start=note.start + start) for start in range(0, length, track.length) for note in track.notes]
    return Track(track.instrument, notes, length)


def read_score(head, lines):
    number, line = head
    try:
        match = re.fullmatch(r"\[([\w/]+)\](.*)", line)
        if not match:
            raise ValueError("a score starts with its [Name]")
        score, phrases = Score(match[1], **read_options(match[2].split(), ("step", "peak", "room", "loop"))), {}
        for number, line in lines:
            if match := re.fullmatch(r"(\w+) += (.*)", line):
                phrases[match[1]] = expand(match[2], phrases)
            else:
                track_head, _, text = line.partition(":")
                score.tracks.append(read_track(track_head, expand(text, phrases)))
        number = head[0]
        if not score.tracks or score.peak > 1:
            raise ValueError("a score needs a track, and a peak of at most 1")
        if score.loop:
            score.tracks = [repeat_to_fill(track, score.length) for track in score.tracks]
        return score
    except ValueError as fault:
        raise ValueError(f"{number}: {fault}") from None


def statements(text):
    """The (line number, text) of each statement, without comments and with its continuations."""
    found = []
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        if line[0].isspace() and found:
            found[-1] = (found[-1][0], f"{found[-1][1]} {line.strip()}")
        else:
            found.append((number, line.strip()))
    return found


def read_scores(text):
    """Raises ValueError("line: what is wrong")."""
    groups = []
    for statement in statements(text):
        if statement[1].startswith("[") or not groups:
            groups.append([])
        groups[-1].append(statement)
    return [read_score(head, lines) for head, *lines in groups]
