"""The instruments. Each is a function (first pitch, last pitch, seconds held) -> samples."""

import random
from functools import cache
from itertools import accumulate, repeat
from math import exp, pi, sin, tau
from operator import add, mul

RATE = 22050
HIGHEST_PARTIAL_HZ = 0.42 * RATE
HIGHEST_TUNING = 0.75  # of the noise filter, which whistles above it
AUDIBLE_DECAYS = 5  # after five time constants a partial is 43 dB down
BEND_DECAY = 0.025
THUD_DECAY = 0.018
VIBRATO_HZ = 5.2
VIBRATO_ONSET = 0.5

# The loops over samples are written with map() and accumulate(), which run several times as fast as comprehensions.


def count_of(seconds):
    return round(seconds * RATE)


def scaled(samples, factor):
    return map(mul, samples, repeat(factor))


def mix_into(out, samples, start=0, level=1):
    end = start + len(samples)
    out[start:end] = map(add, out[start:end], scaled(samples, level) if level != 1 else samples)


@cache
def ease_in(count):
    return [sin(pi / 2 * index / count) ** 2 for index in range(count)]


def soften(samples, attack, release):
    """Eases both ends to silence, in place, so that nothing clicks."""
    rise, fall = (ease_in(min(count_of(seconds), len(samples))) for seconds in (attack, release))
    samples[:len(rise)] = map(mul, samples, rise)
    tail = len(samples) - len(fall)
    samples[tail:] = map(mul, samples[tail:], reversed(fall))
    return samples


def glide(from_hz, to_hz, seconds, count):
    """The pitch at each of `count` samples: it moves for `seconds` and then stays."""
    if from_hz == to_hz:
        return [from_hz] * count
    moving = max(1, count_of(seconds))
    return [from_hz * (to_hz / from_hz) ** min(1, index / moving) for index in range(count)]


def phases_of(pitches):
    return list(accumulate(scaled(pitches, tau / RATE)))


def harmonic(phases, multiple):
    return map(sin, scaled(phases, multiple))


def band_noise(pitches, width):
    """Noise around the given pitches, through a state-variable filter, with its peak at 1."""
    draw = random.Random(len(pitches)).random
    smooth, low, band, out = 0.0, 0.0, 0.0, []
    for tuning in map(min, scaled(pitches, tau / RATE), repeat(HIGHEST_TUNING)):
        smooth += 0.5 * (draw() - 0.5 - smooth)
        low += tuning * band
        band += tuning * (smooth - low - width * band)
        out.append(band)
    peak = max(map(abs, out))
    return list(scaled(out, 1 / peak))


@cache
def decay_curve(seconds):
    return soften([exp(-index / (seconds * RATE)) for index in range(count_of(AUDIBLE_DECAYS * seconds))], 0, seconds)


def decaying(samples, seconds):
    """Ends when it can no longer be heard."""
    return list(map(mul, samples, decay_curve(seconds)))


def struck(partials, attack=0.003, bend=0.0, thud=0.0):
    """Rings out however long it is held. A partial is (multiple of the pitch, level, seconds to decay).

    `bend` starts it that much sharp, like a stretched skin; `thud` adds the noise of the blow.
    """
    count = count_of(AUDIBLE_DECAYS * max(decay for _, _, decay in partials))

    @cache
    def ring(from_hz, to_hz, glide_seconds):
        pitches = glide(from_hz, to_hz, glide_seconds, count)
        mix_into(pitches, decay_curve(BEND_DECAY), level=bend * from_hz)
        phases, out = phases_of(pitches), [0.0] * count
        for multiple, level, decay in partials:
            if multiple * max(from_hz, to_hz) < HIGHEST_PARTIAL_HZ:
                mix_into(out, decaying(harmonic(phases, multiple), decay), level=level)
        if thud:
            mix_into(out, decaying(band_noise([from_hz * 7] * count_of(0.1), 1.0), THUD_DECAY), level=thud)
        return soften(out, attack, 0.01)

    return lambda from_hz, to_hz, seconds: ring(from_hz, to_hz, seconds if from_hz != to_hz else 0)


def string(decay, brightness):
    """Plucked near the bridge: the higher harmonics die first."""
    return struck([(n, 0.6 * abs(sin(n * pi * 0.21)) / 0.61 / n ** (2.2 - brightness), decay / n ** 0.65)
                   for n in range(1, 10)], bend=0.004)


def blown(harmonics, attack, release, vibrato=0.0, breath=0.0, rasp=0.0):
    """Sounds as long as it is held. `rasp` makes it flutter like a throat."""

    def play(from_hz, to_hz, seconds):
        count = count_of(seconds + release / 2)
        times = [index / RATE for index in range(count)]
        pitches = [hz * (1 + vibrato * min(1, time / VIBRATO_ONSET) * sin(tau * VIBRATO_HZ * time))
                   for time, hz in zip(times, glide(from_hz, to_hz, seconds, count))]
        phases = phases_of(pitches)
        out = list(scaled(band_noise([2 * hz for hz in pitches], 0.4), breath)) if breath else [0.0] * count
        for multiple, level in enumerate(harmonics, 1):
            if multiple * max(from_hz, to_hz) < HIGHEST_PARTIAL_HZ:
                mix_into(out, list(harmonic(phases, multiple)), level=level)
        swell = (exp(-0.22 * time) * (1 - rasp * sin(pi * 31 * time) ** 2) for time in times)
        return soften(list(map(mul, out, swell)), attack, release)

    return play


def rushing(width, rise, crackle=0.0):
    """Noise that swells for the share `rise` of its length and then fades."""

    def play(from_hz, to_hz, seconds):
        count = count_of(seconds)
        out = band_noise(glide(from_hz, to_hz, seconds, count), width)
        if crackle:
            flicker = band_noise([23] * count, 1.0)
            out = [sample * (1 - crackle + 2 * crackle * abs(gust)) for sample, gust in zip(out, flicker)]
        return soften(out, max(0.003, rise * seconds), (1 - rise) * seconds)

    return play


INSTRUMENTS = {
    "zither": string(decay=0.55, brightness=0.9),
    "lute": string(decay=0.16, brightness=1.2),
    "bass": string(decay=0.3, brightness=0.8),
    "bell": struck([(1, 0.7, 0.3), (2, 0.2, 0.18), (2.76, 0.18, 0.1), (5.4, 0.05, 0.05)]),
    "coin": struck([(1, 0.6, 0.07), (1.48, 0.3, 0.05), (2.33, 0.15, 0.03)], attack=0.002),
    "gong": struck([(1, 0.5, 0.6), (1.01, 0.2, 0.55), (1.52, 0.3, 0.45), (2.01, 0.3, 0.45), (2.74, 0.25, 0.4),
                    (3.43, 0.18, 0.3), (4.61, 0.12, 0.25), (6.27, 0.07, 0.18)], attack=0.012, bend=0.03, thud=0.1),
    "wood": struck([(1, 0.8, 0.018), (2.57, 0.25, 0.008)], attack=0.002),
    "drum": struck([(1, 0.8, 0.13), (1.59, 0.35, 0.08), (2.3, 0.22, 0.05), (3.5, 0.12, 0.03)], bend=0.6, thud=0.45),
    "tom": struck([(1, 0.7, 0.04), (1.7, 0.3, 0.025)], bend=0.35, thud=0.5),
    "drop": struck([(1, 0.9, 0.035)], attack=0.006),
    "flute": blown([0.7, 0.2, 0.12, 0.03], attack=0.05, release=0.12, vibrato=0.007, breath=0.1),
    "horn": blown([0.45, 0.38, 0.26, 0.16, 0.09, 0.05], attack=0.045, release=0.12, vibrato=0.003, breath=0.03),
    "pipes": blown([0.6, 0.15, 0.15], attack=0.4, release=0.6),
    "throat": blown([0.3, 0.35, 0.4, 0.4, 0.3, 0.2, 0.12, 0.1], attack=0.08, release=0.3, vibrato=0.02, rasp=0.7),
    "wind": rushing(width=0.35, rise=0.4),
    "burst": rushing(width=0.9, rise=0.02),
    "flame": rushing(width=0.8, rise=0.12, crackle=0.8),
}


@cache
def play(instrument, from_hz, to_hz, seconds):
    return INSTRUMENTS[instrument](from_hz, to_hz, seconds)
