#!/usr/bin/env python3
"""Synthesises every sound of the game into assets/sounds (mono, 16 bits, 44.1 kHz).

A voice is a function from seconds since its start to amplitude; a sound is a score of voices.
"""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 44100
FOLDER = Path(__file__).resolve().parents[1] / "assets" / "sounds"


def sine(hertz, t):
    return math.sin(math.tau * hertz * t)


def ramp(t, seconds):
    """Rises smoothly from 0 at t = 0 to 1 at t = seconds."""
    return math.sin(math.pi / 2 * min(max(t / seconds, 0), 1)) ** 2


def struck(*modes, attack=0.0005):
    """A struck body. Each mode of vibration is (hertz, level, decay time in seconds)."""
    return lambda t: ramp(t, attack) * sum(level * math.exp(-t / decay) * sine(hertz, t)
                                           for hertz, level, decay in modes)


def impact(low, high, decay):
    """The noise of a contact: a dense, short-lived cluster of modes between two frequencies."""
    chance = random.Random(low)
    return struck(*((chance.uniform(low, high), chance.uniform(-0.2, 0.2), decay)
                    for _ in range(40)))


def beep(hertz, seconds, harmonics):
    """A steady note with soft edges; `harmonics` are levels from the fundamental upwards."""
    return lambda t: ramp(t, 0.008) * ramp(seconds - t, 0.025) * sum(
        level * sine(hertz * number, t) for number, level in enumerate(harmonics, 1))


def thump(hertz, decay):
    """A beat that sags in pitch, with overtones that a small loudspeaker can reproduce."""
    def voice(t):
        sagging = t + 0.012 * (1 - math.exp(-t / 0.025))
        return ramp(t, 0.007) * sum(
            number ** -0.35 * math.exp(-t * (1 + 0.1 * number) / decay)
            * math.sin(math.tau * hertz * number * sagging + number ** 2)
            for number in range(1, 10))
    return voice


def render(seconds, peak, *score):
    """Mixes (start time, level, voice) entries, fades the end to silence and scales to `peak`."""
    count = round(seconds * RATE)
    samples = [ramp(count - 1 - i, count / 8) * sum(level * voice(i / RATE - start)
                                                    for start, level, voice in score
                                                    if i / RATE >= start) for i in range(count)]
    gain = peak / max(map(abs, samples))
    return [sample * gain for sample in samples]


def sounds():
    tick = struck((1180, 1, 0.009), (1950, 0.6, 0.006), (3100, 0.3, 0.004))
    yield "coge_pieza", render(0.08, 0.45, (0, 1, tick), (0, 0.3, impact(2000, 6000, 0.002)))

    wood = struck((205, 0.7, 0.028), (415, 1, 0.022), (690, 0.8, 0.015), (1130, 0.5, 0.009))
    yield "soltar_pieza", render(0.2, 0.78, (0, 1, wood), (0, 1, impact(700, 3800, 0.004)),
                                 (0.032, 0.2, wood))

    reed = 1, 0.35, 0.3, 0.08, 0.06
    yield "error", render(0.34, 0.5, (0, 1, beep(392, 0.11, reed)), (0.13, 1, beep(277, 0.2, reed)))

    latch = struck((2450, 1, 0.005), (3720, 0.7, 0.007), (5300, 0.4, 0.004))
    casing = struck((330, 0.7, 0.016), (860, 0.8, 0.011), (1640, 0.6, 0.012))
    yield "botonera_reloj", render(0.17, 0.7, (0, 0.6, latch), (0, 0.5, impact(2500, 8000, 0.002)),
                                   (0.048, 1, casing), (0.048, 0.7, latch),
                                   (0.048, 0.8, impact(1500, 7000, 0.003)))

    # These two loop and may sound together, so their peaks add up to less than full scale.
    yield "latido_corazon", render(1, 0.66, (0, 1, thump(58, 0.075)), (0.3, 0.8, thump(72, 0.055)))
    pip = beep(1320, 0.09, (1, 0.15, 0.12))
    yield "alarma", render(0.5, 0.32, (0, 1, pip), (0.14, 1, pip))

    # Close pairs of modes beat against each other; the high ones swell just after the blow.
    bronze = struck((147, 0.8, 0.9), (148.6, 0.4, 0.9), (296, 1, 0.8), (299, 0.5, 0.7),
                    (409, 0.7, 0.65), (563, 0.6, 0.55), (567, 0.3, 0.5), (781, 0.45, 0.4),
                    (1043, 0.3, 0.3), attack=0.003)
    shimmer = struck((1291, 1, 0.4), (1297, 0.6, 0.4), (1702, 0.7, 0.3), (2239, 0.5, 0.25),
                     (2893, 0.3, 0.2), attack=0.09)
    yield "gong", render(2.2, 0.78, (0, 1, bronze), (0, 0.2, shimmer),
                         (0, 0.7, impact(200, 1800, 0.015)))


def write(file, samples):
    with wave.open(str(file), "wb") as output:
        output.setnchannels(1)
        output.setsampwidth(2)
        output.setframerate(RATE)
        output.writeframes(b"".join(struct.pack("<h", round(value * 32767)) for value in samples))


if __name__ == "__main__":
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, samples in sounds():
        write(FOLDER / f"{name}.wav", samples)
