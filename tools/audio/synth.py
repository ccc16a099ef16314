#!/usr/bin/env python3
"""Synthesises the game's sounds and its music loop.

    python3 tools/audio/synth.py [OUTPUT_FOLDER]

Writes Click, Sheep, Good and Sad, and Music/Meadow (a loop of 32 seconds), as OGG Vorbis through sox when it is
installed, else as WAV. The default folder is resources/Audio beside this script's project. Only the standard
library is used; the same script always makes the same sounds.

Every sound starts and ends in silence, and peaks at -3 dBFS at most; the softer ones are set lower still, so that
none startles next to the others. The loop is rendered on a circle: whatever
rings past its end is added to its start, so it repeats without a seam.
"""

import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 44100
PEAK = 10 ** (-3 / 20)  # -3 dBFS leaves room for the encoder's ripple below -1 dBFS
TAU = 2 * math.pi


def note(name):
    """Frequency of a note such as "C4" or "F#3"."""
    semitones = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semitones += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semitones -= 1
        rest = rest[1:]
    return 440.0 * 2 ** ((semitones + 12 * (int(rest) - 4)) / 12)


class Track:
    """A mono buffer that voices are mixed into; `loop` wraps what falls past the end onto the start."""

    def __init__(self, seconds, loop=False):
        self.samples = [0.0] * int(seconds * RATE)
        self.loop = loop

    def add(self, start, values):
        n = len(self.samples)
        first = int(start * RATE)
        for i, v in enumerate(values):
            j = first + i
            if self.loop:
                self.samples[j % n] += v
            elif j < n:
                self.samples[j] += v

    def finish(self, fade_in=0.003, fade_out=0.03, peak_db=-3.0):
        peak = max(abs(v) for v in self.samples) or 1.0
        gain = min(PEAK, 10 ** (peak_db / 20)) / peak
        out = [v * gain for v in self.samples]
        if not self.loop:
            fade(out, fade_in, fade_out)
        return out


def fade(values, fade_in, fade_out):
    """Raised-cosine edges, so a sound never begins or ends with a jump."""
    n_in, n_out = int(fade_in * RATE), int(fade_out * RATE)
    for i in range(min(n_in, len(values))):
        values[i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_in)
    for i in range(min(n_out, len(values))):
        values[-1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_out)
    if values:
        values[-1] = 0.0


def envelope(t, attack, decay):
    """Soft attack, then an exponential decay with time constant `decay`."""
    rise = min(1.0, t / attack) if attack > 0 else 1.0
    return rise * math.exp(-t / decay)


def mallet(freq, seconds, volume, decay=0.35):
    """A rounded marimba-like tone: a fundamental and a quickly fading fourth partial."""
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        body = math.sin(TAU * freq * t) * envelope(t, 0.004, decay)
        ping = 0.25 * math.sin(TAU * freq * 4 * t) * envelope(t, 0.002, decay * 0.15)
        out.append(volume * (body + ping))
    fade(out, 0.002, 0.05)
    return out


def pad(freq, seconds, volume):
    """Two slightly detuned sines that swell in and out: a warm bed under the tune."""
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        swell = min(1.0, t / 0.4) * min(1.0, (seconds - t) / 0.6)
        out.append(volume * swell * (math.sin(TAU * freq * t) + math.sin(TAU * freq * 1.003 * t + 1.0)) * 0.5)
    return out


def flute(freq, seconds, volume):
    """A breathy lead: a sine with a touch of octave, gentle vibrato that grows as the note is held."""
    out = []
    phase = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        vibrato = 1 + 0.004 * min(1.0, t / 0.3) * math.sin(TAU * 5.0 * t)
        phase += TAU * freq * vibrato / RATE
        level = min(1.0, t / 0.06) * min(1.0, (seconds - t) / 0.12)
        out.append(volume * level * (math.sin(phase) + 0.15 * math.sin(2 * phase)))
    return out


def bass(freq, seconds, volume):
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        level = envelope(t, 0.01, 0.5) * min(1.0, (seconds - t) / 0.05)
        out.append(volume * level * (math.sin(TAU * freq * t) + 0.3 * math.sin(TAU * 2 * freq * t)))
    return out


def smooth(points, x):
    """Points joined by straight lines, so that a wobble never jumps."""
    k = int(x)
    frac = x - k
    return points[k % len(points)] * (1 - frac) + points[(k + 1) % len(points)] * frac


def click():
    """A soft wooden tap."""
    track = Track(0.085)
    values = []
    for i in range(int(0.08 * RATE)):
        t = i / RATE
        values.append(math.sin(TAU * 880 * t) * envelope(t, 0.0015, 0.012)
                      + 0.4 * math.sin(TAU * 2350 * t) * envelope(t, 0.001, 0.005))
    track.add(0.005, values)
    return track.finish(0.0015, 0.02, peak_db=-6.0)


def sheep():
    """A lamb's bleat: a voiced tone shaped by an "a" vowel, with the bleat's quick wobble."""
    seconds = 0.85
    formants = ((750, 120, 1.0), (1250, 160, 0.6), (2600, 260, 0.25))
    rng = random.Random(3)
    jitter = [rng.uniform(-1, 1) for _ in range(64)]
    track = Track(seconds + 0.05)
    values = []
    phase = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        progress = t / seconds
        pitch = 230 + 40 * math.sin(math.pi * min(1.0, progress * 1.4)) - 25 * max(0.0, progress - 0.7) / 0.3
        pitch *= 1 + 0.02 * smooth(jitter, t * 40)
        phase += TAU * pitch / RATE
        wobble = 0.65 + 0.35 * math.sin(TAU * 11 * t)
        opening = min(1.0, t / 0.06)  # lips part: higher harmonics come in
        closing = 1 - 0.5 * max(0.0, progress - 0.75) / 0.25
        level = min(1.0, t / 0.03) * min(1.0, (seconds - t) / 0.18)
        sample = 0.0
        for h in range(1, 18):
            f = h * pitch
            weight = sum(a * math.exp(-((f - c * closing) / bw) ** 2) for c, bw, a in formants)
            weight *= opening if h > 2 else 1.0
            sample += weight * math.sin(h * phase) / h ** 0.3
        values.append(level * wobble * sample)
    track.add(0.01, values)
    return track.finish(0.004, 0.05)


def good():
    """A bright rising chime."""
    track = Track(1.1)
    for k, name in enumerate(("C6", "E6", "G6", "C7")):
        track.add(0.01 + 0.09 * k, mallet(note(name), 0.9, 1.0 if k < 3 else 0.8, decay=0.3))
    return track.finish(0.002, 0.1, peak_db=-5.0)


def sad():
    """Two soft falling notes, the second sagging at its end: a gentle "aww", not an alarm."""
    track = Track(1.2)
    for start, length, frm, to in ((0.02, 0.35, note("E4"), note("E4")), (0.4, 0.7, note("C4"), note("A3"))):
        values = []
        phase = 0.0
        for i in range(int(length * RATE)):
            t = i / RATE
            glide = max(0.0, (t - length * 0.45) / (length * 0.55))
            freq = frm + (to - frm) * glide * glide
            freq *= 1 + 0.006 * math.sin(TAU * 5.5 * t)
            phase += TAU * freq / RATE
            level = min(1.0, t / 0.05) * min(1.0, (length - t) / 0.15)
            values.append(level * sum(math.sin(h * phase) / h ** 2 for h in range(1, 6)))
        track.add(start, values)
    return track.finish(0.004, 0.1, peak_db=-9.0)


# The loop: 16 bars of 4 beats at 120 beats a minute, 32 seconds, ending on G so that it falls back into C.
BEAT = 0.5
BAR = 4 * BEAT
CHORDS = ["C", "Am", "F", "G", "C", "Am", "F", "G", "F", "G", "Em", "Am", "F", "G", "C", "G"]
CHORD_NOTES = {"C": ("C", "E", "G"), "Am": ("A", "C", "E"), "F": ("F", "A", "C"), "G": ("G", "B", "D"),
               "Em": ("E", "G", "B")}
# (bar, beat, note, beats)
TUNE = [
    (0, 0, "E5", 1.5), (0, 1.5, "D5", 0.5), (0, 2, "C5", 2),
    (1, 0, "E5", 1), (1, 1, "G5", 1), (1, 2, "A5", 2),
    (2, 0, "A5", 1), (2, 1, "G5", 1), (2, 2, "E5", 1), (2, 3, "C5", 1),
    (3, 0, "D5", 3),
    (4, 0, "E5", 1.5), (4, 1.5, "D5", 0.5), (4, 2, "C5", 2),
    (5, 0, "E5", 1), (5, 1, "G5", 1), (5, 2, "C6", 2),
    (6, 0, "A5", 1), (6, 1, "G5", 1), (6, 2, "F5", 1), (6, 3, "E5", 1),
    (7, 0, "D5", 2), (7, 2, "G4", 2),
    (8, 0, "A5", 2), (8, 2, "C6", 2),
    (9, 0, "B5", 1), (9, 1, "A5", 1), (9, 2, "G5", 2),
    (10, 0, "G5", 1), (10, 1, "E5", 1), (10, 2, "B4", 2),
    (11, 0, "C5", 1), (11, 1, "E5", 1), (11, 2, "A5", 2),
    (12, 0, "A5", 1.5), (12, 1.5, "G5", 0.5), (12, 2, "F5", 2),
    (13, 0, "D5", 1), (13, 1, "E5", 1), (13, 2, "F5", 1), (13, 3, "D5", 1),
    (14, 0, "C5", 4),
    (15, 0, "B4", 2), (15, 2, "D5", 2),
]


def meadow():
    track = Track(len(CHORDS) * BAR, loop=True)
    for bar, chord in enumerate(CHORDS):
        start = bar * BAR
        tones = CHORD_NOTES[chord]
        for k, tone in enumerate(tones):
            track.add(start, pad(note(tone + ("3" if k == 0 else "4")), BAR + 0.5, 0.06))
        root = note(tones[0] + "2")
        track.add(start, bass(root, 2 * BEAT, 0.22))
        track.add(start + 2 * BEAT, bass(root * 1.5, 2 * BEAT, 0.16))
        arpeggio = [tones[0] + "4", tones[1] + "4", tones[2] + "4", tones[1] + "5"]
        for step in range(8):
            track.add(start + step * BEAT / 2, mallet(note(arpeggio[step % 4]), 0.7, 0.09, decay=0.25))
    for bar, beat, name, beats in TUNE:
        track.add(bar * BAR + beat * BEAT, flute(note(name), beats * BEAT, 0.16))
    return track.finish()


def write_wav(path, values):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, v)) * 32767))) for v in values))


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "resources", "Audio")
    sounds = {"Click": click, "Sheep": sheep, "Good": good, "Sad": sad, os.path.join("Music", "Meadow"): meadow}
    sox = shutil.which("sox")
    with tempfile.TemporaryDirectory() as scratch:
        for name, make in sounds.items():
            target = os.path.join(folder, name)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            wav = os.path.join(scratch, os.path.basename(name) + ".wav")
            write_wav(wav, make())
            if sox:
                subprocess.run([sox, wav, "-C", "5", target + ".ogg"], check=True)
                print(target + ".ogg")
            else:
                shutil.copy(wav, target + ".wav")
                print(target + ".wav")


if __name__ == "__main__":
    main()
