#!/usr/bin/env python3
"""Synthesises the fair's tune, a little country waltz in G major, as a WAV file.

Usage: music.py OUT.wav

Three voices: a reedy melody with a slow vibrato, a plucked bass on the first beat of each
bar and soft "pah-pah" chords on the second and third, then a short fade. About 19 s of
mono 16-bit sound at 32 kHz; make-media.sh encodes it to MP3.
"""
import array
import math
import sys
import wave

RATE = 32000
BEAT = 60 / 160  # seconds: 160 beats a minute, three to the bar

NOTE = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1, "A": 0, "A#": 1, "B": 2}


def freq(name):
    """'A4' -> 440.0; sharps as 'F#4'."""
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((NOTE[pitch] + 12 * (octave - 4)) / 12)


# The tune: (note, beats); "-" is a rest. Sixteen bars of three beats.
MELODY = [
    ("D5", 2), ("B4", 1),
    ("G4", 1), ("A4", 1), ("B4", 1),
    ("C5", 2), ("A4", 1),
    ("D5", 3),
    ("E5", 2), ("C5", 1),
    ("B4", 1), ("A4", 1), ("G4", 1),
    ("A4", 1.5), ("B4", 0.5), ("A4", 1),
    ("F#4", 2), ("A4", 1),
    ("D5", 2), ("B4", 1),
    ("G4", 1), ("A4", 1), ("B4", 1),
    ("C5", 1), ("E5", 1), ("C5", 1),
    ("B4", 2), ("G4", 1),
    ("A4", 1), ("B4", 1), ("C5", 1),
    ("B4", 1), ("A4", 1), ("F#4", 1),
    ("G4", 5),
    ("-", 1),
]

# One chord a bar: bass note and the three notes of the "pah-pah".
CHORDS = {
    "G": ("G2", ("G3", "B3", "D4")),
    "C": ("C3", ("G3", "C4", "E4")),
    "D": ("D3", ("F#3", "A3", "D4")),
    "Am": ("A2", ("A3", "C4", "E4")),
}
BARS = ["G", "G", "C", "D", "C", "G", "D", "D", "G", "G", "C", "G", "Am", "D", "G", "G"]


def envelope(t, length, attack, release):
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


def add_reed(buf, start, length, f, gain):
    """Melody: a few harmonics, gentle attack, a slight vibrato, decaying a little."""
    n0 = int(start * RATE)
    n = int((length + 0.08) * RATE)
    phase = 0.0
    for i in range(n):
        t = i / RATE
        vib = 1 + 0.004 * math.sin(2 * math.pi * 5.2 * t) * min(1.0, t / 0.25)
        phase += 2 * math.pi * f * vib / RATE
        s = math.sin(phase) + 0.45 * math.sin(2 * phase) + 0.22 * math.sin(3 * phase) + 0.08 * math.sin(5 * phase)
        env = envelope(t, length + 0.08, 0.03, 0.12) * (0.75 + 0.25 * math.exp(-t * 3))
        if n0 + i < len(buf):
            buf[n0 + i] += gain * env * s


def add_pluck(buf, start, f, gain, decay):
    """Bass and chords: a plucked tone, quick attack and exponential decay."""
    n0 = int(start * RATE)
    n = int(min(1.2, 5 / decay) * RATE)
    w = 2 * math.pi * f / RATE
    for i in range(n):
        t = i / RATE
        s = math.sin(w * i) + 0.3 * math.sin(2 * w * i) * math.exp(-t * 6)
        env = min(1.0, t / 0.006) * math.exp(-t * decay)
        if n0 + i < len(buf):
            buf[n0 + i] += gain * env * s


def render():
    total = sum(beats for _, beats in MELODY) * BEAT + 1.2
    buf = [0.0] * int(total * RATE)
    t = 0.0
    for name, beats in MELODY:
        if name != "-":
            add_reed(buf, t, beats * BEAT * 0.92, freq(name), 0.22)
        t += beats * BEAT
    for bar, chord in enumerate(BARS):
        bass, triad = CHORDS[chord]
        t0 = bar * 3 * BEAT
        add_pluck(buf, t0, freq(bass), 0.32, 3.0)
        if bar < len(BARS) - 1:
            for beat in (1, 2):
                for k, name in enumerate(triad):
                    add_pluck(buf, t0 + beat * BEAT + k * 0.008, freq(name), 0.07, 9.0)
        else:
            for k, name in enumerate(triad):
                add_pluck(buf, t0 + k * 0.03, freq(name), 0.09, 2.2)
    # fade out over the last second and normalise
    fade = int(1.0 * RATE)
    for i in range(fade):
        buf[len(buf) - fade + i] *= 1 - i / fade
    peak = max(abs(v) for v in buf)
    scale = 0.8 * 32767 / peak
    return array.array("h", (int(v * scale) for v in buf))


def main():
    samples = render()
    with wave.open(sys.argv[1], "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(samples.tobytes())


if __name__ == "__main__":
    main()
