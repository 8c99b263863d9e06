"""Renders the scores of Source/Sound/ as WAV files. score.py tells how a score is written."""

import io
import sys
import wave
from array import array
from concurrent.futures import ProcessPoolExecutor

from .instruments import RATE
from .mixer import render
from .score import read_scores

INPUTS = ["Source/Sound/*.score"]

FULL_SCALE = 32767
WORKERS = 3  # one for each piece of music and one for all the rest


def wav_file(score):
    out = io.BytesIO()
    with wave.open(out, "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(array("h", [round(sample * FULL_SCALE) for sample in render(score)]).tobytes())
    return out.getvalue()


def all_scores(source):
    for file in sorted(source.glob(INPUTS[0])):
        try:
            yield from read_scores(file.read_text(encoding="utf-8"))
        except ValueError as fault:
            sys.exit(f"{file.relative_to(source).as_posix()}:{fault}")


def generate(source):
    longest_first = sorted(all_scores(source), key=lambda score: -score.length * score.step)
    with ProcessPoolExecutor(WORKERS) as pool:
        for score, content in zip(longest_first, pool.map(wav_file, longest_first)):
            yield f"Sound/{score.name}.wav", content
