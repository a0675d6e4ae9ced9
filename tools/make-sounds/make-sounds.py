#!/usr/bin/env python3
"""Makes the game's stand-in audio from the sound list: effects, ambient loops, voices, hall music and quiz
voices, written into the content pack together with the sound library's module.json.

Uses only sox (with its mp3 format handler) and espeak-ng. Every run from the same list gives the same
files byte for byte (sox runs in repeatable mode, espeak-ng has no randomness), so the generated files can
be committed and compared.

Usage: make-sounds.py [--list FILE] [--content DIR] [--only ID ...]
"""

import argparse
import array
import json
import os
import shutil
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

RATE = 22050
HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent

# Where each kind goes: (folder below the content root, extension). Library kinds live in the sound module.
SOUND_MODULE = Path("sound")
KINDS = {
    "fx": (SOUND_MODULE / "fx", ".wav"),
    "loop": (SOUND_MODULE / "loop", ".wav"),
    "voice": (SOUND_MODULE / "voice", ".ogg"),
    "music": (Path("audio/bg"), ".mp3"),
    "quiz": (Path("audio/qa"), ".mp3"),
}
LIBRARY_KINDS = ("fx", "loop", "voice")
LOOP_CROSSFADE_S = 0.25
MUSIC_KBPS = "32"
SPEECH_KBPS = "24"
VORBIS_QUALITY = "1"
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class Entry:
    def __init__(self, line_no, sound_id, kind, args, what):
        self.line_no = line_no
        self.id = sound_id
        self.kind = kind
        self.args = args  # words after the kind: a voice's name and pitch, a loop's length...
        self.what = what

    def relative_file(self):
        folder, ext = KINDS[self.kind]
        return folder / (self.id + ext)


def fail(message):
    print("make-sounds: " + message, file=sys.stderr)
    sys.exit(1)


def read_list(path):
    entries = []
    seen = set()
    for no, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        fields = [f.strip() for f in line.split("|", 2)]
        if len(fields) != 3 or not fields[0] or not fields[2]:
            fail(f"{path}:{no}: expected 'id | kind [options] | text or recipe'")
        kind_words = fields[1].split()
        if not kind_words or kind_words[0] not in KINDS:
            fail(f"{path}:{no}: unknown kind '{fields[1]}' (one of {', '.join(KINDS)})")
        if fields[0] in seen:
            fail(f"{path}:{no}: {fields[0]} is listed twice")
        seen.add(fields[0])
        entries.append(Entry(no, fields[0], kind_words[0], kind_words[1:], fields[2]))
    return entries


def run(cmd):
    result = subprocess.run(cmd, capture_output=True, text=True)
    if result.returncode != 0:
        fail("failed: " + " ".join(cmd) + "\n" + result.stderr)
    return result.stderr


def sox_synth(out, recipe):
    """One sox recipe ('synth 0.1 sine 880 fade 0 0.1 0.05 ...') from silence into a mono 16-bit file.
    A recipe that clips is refused: lower it with 'vol' before the effect that clips."""
    warnings = run(["sox", "-R", "-n", "-r", str(RATE), "-c", "1", "-b", "16", str(out)] + recipe.split())
    if "clipped" in warnings:
        fail(f"the recipe clips: {recipe}\n{warnings}")


def render_parts(out, recipe, tmp):
    """A recipe of parts separated by ';', played one after another."""
    parts = [p.strip() for p in recipe.split(";") if p.strip()]
    files = []
    for i, part in enumerate(parts):
        f = tmp / f"part{i}.wav"
        sox_synth(f, part)
        files.append(str(f))
    joined = tmp / "joined.wav"
    if len(files) > 1:
        run(["sox", "-R"] + files + [str(joined)])
    else:
        shutil.copy(files[0], joined)
    run(["sox", "-R", str(joined), "-b", "16", str(out), "norm", "-3"])


def read_samples(path):
    with wave.open(str(path), "rb") as w:
        if w.getsampwidth() != 2 or w.getnchannels() != 1:
            fail(f"{path}: expected mono 16-bit samples")
        data = array.array("h")
        data.frombytes(w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        data.byteswap()
    return data


def write_samples(path, data):
    if sys.byteorder == "big":
        data = array.array("h", data)
        data.byteswap()
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def make_loop(out, entry, tmp):
    """An endless sound: the recipe is made a crossfade longer than the loop, and its tail is faded into its
    head, so the last sample runs on into the first without a click."""
    if len(entry.args) != 1:
        fail(f"line {entry.line_no}: a loop gives its length in seconds: 'loop 1.6'")
    length_s = float(entry.args[0])
    n = round(length_s * RATE)
    fade = round(LOOP_CROSSFADE_S * RATE)
    recipe = entry.what.replace("$LEN", f"{length_s + LOOP_CROSSFADE_S:.3f}")
    raw = tmp / "loop.wav"
    render_parts(raw, recipe, tmp)
    a = read_samples(raw)
    if len(a) < n + fade:
        fail(f"line {entry.line_no}: the recipe of {entry.id} is shorter than its loop and crossfade")
    looped = array.array("h", a[:n])
    for i in range(fade):
        w = i / fade
        looped[i] = int(round(a[i] * w + a[n + i] * (1 - w)))
    write_samples(out, looped)


def note_hz(name):
    """'A4' = 440 Hz; 'C#5', 'Bb3'."""
    letter, rest = name[0].upper(), name[1:]
    semis = NOTE_NAMES[letter]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + semis
    return 440.0 * 2 ** ((midi - 69) / 12)


def make_music(out, entry, tmp):
    """A melody over a soft drone. Options: wave, beat (s), drone note; the text: notes such as 'C5 E5*2 -'
    (a '*n' holds a note n beats, '-' is a rest of one beat)."""
    if len(entry.args) != 3:
        fail(f"line {entry.line_no}: music gives 'music <wave> <beat seconds> <drone note>'")
    wave_name, beat, drone = entry.args[0], float(entry.args[1]), entry.args[2]
    notes = []
    for token in entry.what.split():
        name, _, beats = token.partition("*")
        dur = beat * (float(beats) if beats else 1)
        if name == "-":
            notes.append(f"synth {dur:.3f} sine 0 vol 0")
        else:
            notes.append(f"synth {dur:.3f} {wave_name} {note_hz(name):.2f} fade q 0.01 {dur:.3f} {dur * 0.4:.3f}")
    melody = tmp / "melody.wav"
    render_parts(melody, "; ".join(notes), tmp)
    total = read_duration(melody)
    pad = tmp / "drone.wav"
    sox_synth(pad, f"synth {total:.3f} sine {note_hz(drone):.2f} sine {note_hz(drone) * 1.5:.2f} "
                   f"remix - tremolo 0.5 40 vol 0.25")
    mixed = tmp / "mixed.wav"
    run(["sox", "-R", "-m", str(melody), str(pad), "-b", "16", str(mixed), "norm", "-3"])
    run(["sox", "-R", str(mixed), "-C", MUSIC_KBPS, str(out)])


def read_duration(path):
    with wave.open(str(path), "rb") as w:
        return w.getnframes() / w.getframerate()


def speak(out_wav, entry):
    """espeak-ng says the text: option 1 is the voice ('en-us', 'cmn', 'en-us+f3'), option 2 the pitch."""
    if not 1 <= len(entry.args) <= 2:
        fail(f"line {entry.line_no}: a voice gives '<kind> <espeak voice> [pitch]'")
    cmd = ["espeak-ng", "-v", entry.args[0], "-s", "150", "-w", str(out_wav)]
    if len(entry.args) == 2:
        cmd += ["-p", entry.args[1]]
    run(cmd + [entry.what])


def make_voice(out, entry, tmp, kbps=None):
    said = tmp / "said.wav"
    speak(said, entry)
    # Trim the silence espeak leaves at both ends, then encode.
    trimmed = tmp / "trimmed.wav"
    run(["sox", "-R", str(said), "-r", str(RATE), "-c", "1", "-b", "16", str(trimmed),
         "silence", "1", "0.02", "0.5%", "reverse", "silence", "1", "0.02", "0.5%", "reverse", "norm", "-3"])
    quality = kbps if kbps else VORBIS_QUALITY
    run(["sox", "-R", str(trimmed), "-C", quality, str(out)])


def make(entry, content, tmp):
    out = content / entry.relative_file()
    out.parent.mkdir(parents=True, exist_ok=True)
    if entry.kind == "fx":
        render_parts(out, entry.what, tmp)
    elif entry.kind == "loop":
        make_loop(out, entry, tmp)
    elif entry.kind == "voice":
        make_voice(out, entry, tmp)
    elif entry.kind == "music":
        make_music(out, entry, tmp)
    elif entry.kind == "quiz":
        make_voice(out, entry, tmp, kbps=SPEECH_KBPS)


def write_module(content, entries):
    sounds = {}
    for e in entries:
        if e.kind in LIBRARY_KINDS:
            sounds[e.id] = e.relative_file().relative_to(SOUND_MODULE).as_posix()
    module = content / SOUND_MODULE / "module.json"
    module.parent.mkdir(parents=True, exist_ok=True)
    text = json.dumps({"sounds": dict(sorted(sounds.items()))}, indent=2, ensure_ascii=False)
    module.write_text(text + "\n", encoding="utf-8")


def clear_generated(content):
    for folder, _ in KINDS.values():
        target = content / folder
        if target.is_dir():
            shutil.rmtree(target)


def main():
    parser = argparse.ArgumentParser(description="Makes the game's stand-in audio from the sound list.")
    parser.add_argument("--list", type=Path, default=HERE / "sounds.txt")
    parser.add_argument("--content", type=Path, default=ROOT / "content")
    parser.add_argument("--only", nargs="*", help="remake just these ids (the others stay as they are)")
    opts = parser.parse_args()

    for tool in ("sox", "espeak-ng"):
        if shutil.which(tool) is None:
            fail(f"{tool} is not installed (scripts/install-deps.sh installs it)")
    entries = read_list(opts.list)
    todo = entries
    if opts.only:
        unknown = set(opts.only) - {e.id for e in entries}
        if unknown:
            fail("not in the list: " + ", ".join(sorted(unknown)))
        todo = [e for e in entries if e.id in opts.only]
    else:
        clear_generated(opts.content)

    for e in todo:
        with tempfile.TemporaryDirectory(prefix="make-sounds-") as tmp:
            make(e, opts.content, Path(tmp))
    write_module(opts.content, entries)
    print(f"make-sounds: {len(todo)} sounds written under {opts.content}")


if __name__ == "__main__":
    os.environ.setdefault("LC_ALL", "C.UTF-8")
    main()
