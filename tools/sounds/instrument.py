"""The one instrument that plays every cue: a felt mallet on a bar, in a small stone room."""

import wave
from typing import NamedTuple

import numpy as np
from scipy import signal

SAMPLE_RATE = 48_000
SAMPLE_BYTES = 3

# (multiple of the pitch, level, share of the note's ring): upper partials die away first.
PARTIALS = ((1.0, 1.0, 1.0), (2.0, 0.22, 0.6), (3.01, 0.07, 0.35), (4.16, 0.04, 0.2))


class Note(NamedTuple):
    pitch: int  # MIDI number
    start: float = 0.0  # seconds, like ring and attack
    ring: float = 0.03
    level: float = 1.0
    pan: float = 0.0
    attack: float = 0.003


class Cue(NamedTuple):
    seconds: float
    peak_db: float
    room: float
    notes: list


def fade_in(time, seconds):
    return np.sin(np.clip(time / seconds, 0, 1) * np.pi / 2) ** 2


def strike(note, time):
    age = np.maximum(time - note.start, 0)
    frequency = 440 * 2 ** ((note.pitch - 69) / 12)
    tone = sum(level * np.sin(2 * np.pi * frequency * multiple * age)
               * np.exp(-age / (note.ring * share)) for multiple, level, share in PARTIALS)
    angle = (note.pan + 1) * np.pi / 4
    return np.outer(tone * fade_in(age, note.attack) * note.level, (np.cos(angle), np.sin(angle)))


def room_echo(sound, time):
    noise = np.random.default_rng(1).standard_normal(sound.shape)
    response = signal.sosfilt(signal.butter(2, 3200, fs=SAMPLE_RATE, output="sos"), noise, axis=0)
    response *= (fade_in(time, 0.012) * np.exp(-5 * time / time[-1]))[:, None]
    echo = signal.fftconvolve(sound, response, axes=0)[:len(time)]
    return echo * np.sqrt((sound ** 2).sum(axis=0) / (echo ** 2).sum(axis=0))


def render(cue):
    time = np.arange(round(cue.seconds * SAMPLE_RATE)) / SAMPLE_RATE
    sound = sum(strike(note, time) for note in cue.notes)
    sound += cue.room * room_echo(sound, time)
    sound *= fade_in(time[::-1], 0.35 * cue.seconds)[:, None]
    return sound * 10 ** (cue.peak_db / 20) / np.abs(sound).max()


def write_wav(path, sound):
    samples = np.round(sound * (2 ** (8 * SAMPLE_BYTES - 1) - 1)).astype("<i4")
    with wave.open(str(path), "wb") as file:
        file.setnchannels(2)
        file.setsampwidth(SAMPLE_BYTES)
        file.setframerate(SAMPLE_RATE)
        file.writeframes(samples.reshape(-1, 1).view(np.uint8)[:, :SAMPLE_BYTES].tobytes())
