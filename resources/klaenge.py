#!/usr/bin/env python3
"""Makes the program's two sounds: a cheerful chime for a right answer
(Richtig.WAV) and a soft falling two-tone for a wrong one (Falsch.WAV).
Run from this folder; the WAV files are kept in the repository."""
import math
import struct
import wave

RATE = 22050


def write(name, samples):
    with wave.open(name, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b''.join(struct.pack('<h', int(max(-1, min(1, s)) * 32000)) for s in samples))


def bell(freq, t):
    # A struck bell: fundamental and a quieter octave, decaying.
    env = math.exp(-t * 6.0) * min(1.0, t * 400)
    return env * (0.6 * math.sin(2 * math.pi * freq * t) + 0.25 * math.sin(2 * math.pi * 2 * freq * t))


def chime():
    notes = [(0.00, 1046.5), (0.11, 1318.5), (0.22, 1568.0), (0.33, 2093.0)]
    n = int(RATE * 0.9)
    out = []
    for i in range(n):
        t = i / RATE
        out.append(0.55 * sum(bell(f, t - s) for s, f in notes if t >= s))
    return out


def soft_wrong():
    out = []
    for freq, length in [(392.0, 0.22), (311.1, 0.38)]:
        n = int(RATE * length)
        for i in range(n):
            t = i / RATE
            env = min(1.0, t * 60) * min(1.0, (length - t) * 12)
            out.append(0.45 * env * (math.sin(2 * math.pi * freq * t) + 0.15 * math.sin(2 * math.pi * 3 * freq * t)))
    return out


if __name__ == '__main__':
    write('Richtig.WAV', chime())
    write('Falsch.WAV', soft_wrong())
