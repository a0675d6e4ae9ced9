#!/usr/bin/env python3
"""Writes the stand-in hall intro videos that the stand-in service serves for the downloads.

One short clip per hall and language (the halls' own colours, a moving test pattern, a few seconds, 320 x 180),
written with the ffmpeg program into content/standin/videos/<lang>/<hall>.mov, and the list of the files with
their sizes in bytes (content/standin/videos/videos.json), from which the downloads take the sizes they expect.
The clips are committed, so builds and tests need no ffmpeg program; run this again only to change them.
"""
import json
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "content" / "standin" / "videos"

# Hall key, hue shift of the pattern (degrees), seconds of the clip.
HALLS = [
    ("DiGuo", 0, 3),
    ("GuWenMing", 50, 3),
    ("GYGM", 100, 2),
    ("HHSD", 150, 3),
    ("ShiQi", 200, 2),
    ("ShiQian", 250, 3),
    ("WYFX", 300, 2),
]
LANGS = ["en", "zh"]


def make(path, hue, seconds, lang):
    path.parent.mkdir(parents=True, exist_ok=True)
    # The Chinese clips run a little longer, so the two files of a hall never share a size by chance.
    duration = seconds + (0.5 if lang == "zh" else 0)
    cmd = [
        "ffmpeg", "-v", "error", "-y",
        "-f", "lavfi", "-i", f"testsrc2=size=320x180:rate=12:duration={duration}",
        "-vf", f"hue=h={hue}",
        "-an", "-c:v", "mpeg4", "-q:v", "8", "-pix_fmt", "yuv420p",
        "-map_metadata", "-1", "-fflags", "+bitexact", "-flags:v", "+bitexact",
        str(path),
    ]
    subprocess.run(cmd, check=True)


def main():
    sizes = {}
    for lang in LANGS:
        for hall, hue, seconds in HALLS:
            rel = f"{lang}/{hall}.mov"
            make(OUT / rel, hue, seconds, lang)
            sizes[rel] = (OUT / rel).stat().st_size
    (OUT / "videos.json").write_text(json.dumps({"files": sizes}, indent=2) + "\n")
    print(f"wrote {len(sizes)} videos into {OUT}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
