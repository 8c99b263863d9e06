"""Turns a score into samples: places its notes, adds the room, and closes the loop or trims the end."""

from operator import add

from .instruments import count_of, mix_into, play, scaled, soften

ROOM_TAIL = 1.5
ROOM_DECAY = 1.3  # seconds for an echo to fall by 60 dB
ECHO_DELAYS = (0.0431, 0.0533, 0.0617, 0.0719)
DIFFUSER_DELAYS = (0.0113, 0.0049)
DIFFUSION = 0.6
INAUDIBLE = 0.012  # of the peak
FADE_OUT = 0.03


def place_notes(score):
    placed = []
    for track in score.tracks:
        for note in track.notes:
            samples = play(track.instrument, note.from_hz, note.to_hz, note.length * score.step)
            placed.append((count_of(note.start * score.step), note.level, samples))
    end = max(count_of(score.length * score.step), *(start + len(samples) for start, _, samples in placed))
    out = [0.0] * end
    for start, level, samples in placed:
        mix_into(out, samples, start, level)
    return out


def echoes(samples, seconds, feedback):
    """The samples delayed again and again, each time by `seconds`. Works a whole delay at a time."""
    delay = count_of(seconds)
    out = [0.0] * delay
    for start in range(0, len(samples) - delay, delay):
        out += map(add, samples[start:start + delay], scaled(out[start:], feedback))
    return out[:len(samples)]


def add_room(samples, amount):
    dry = samples + [0.0] * count_of(ROOM_TAIL)
    wet = [0.0] * len(dry)
    for delay in ECHO_DELAYS:
        mix_into(wet, echoes(dry, delay, 0.001 ** (delay / ROOM_DECAY)))
    for delay in DIFFUSER_DELAYS:
        wet = [(1 - DIFFUSION ** 2) * late - DIFFUSION * now for now, late in zip(wet, echoes(wet, delay, DIFFUSION))]
    mix_into(dry, wet, level=amount / len(ECHO_DELAYS))
    return dry


def close_loop(samples, count):
    """What rings on after the end is heard over the beginning, so the seam is a moment like any other."""
    out = samples[:count]
    for start in range(count, len(samples), count):
        mix_into(out, samples[start:start + count])
    return out


def trim(samples):
    floor = INAUDIBLE * max(map(abs, samples))
    end = next(index for index in reversed(range(len(samples))) if abs(samples[index]) > floor)
    return soften(samples[:end + count_of(FADE_OUT)], 0, FADE_OUT)


def render(score):
    samples = place_notes(score)
    if score.room:
        samples = add_room(samples, score.room)
    samples = close_loop(samples, count_of(score.length * score.step)) if score.loop else trim(samples)
    return list(scaled(samples, score.peak / max(map(abs, samples))))
