#!/usr/bin/env python3
"""Writes content/symbols/ex_stage.json: the industrial hall's wrapping desk with its gift box, the renaissance
hall's stage with its curtains, three backdrop buttons and the backdrop change, and the special sweet.

Run from anywhere; the file is rewritten whole, so edit this script rather than the file."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "make-exhibits"))
from artkit import OUTLINE, ellipse, num, path, poly, rect, rrect, stroke, text  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "symbols", "ex_stage.json")
SYMBOLS = {}


def caption(owner, words, x, y, size=30):
    """A caption plate drawn around its own origin, placed as the owner's child "caption"."""
    w = max(90, int(len(words) * size * 0.62) + 24)
    h = int(size * 1.6)
    SYMBOLS[owner + "Caption"] = {"art": [rrect(-w / 2, -h / 2, w, h, 8, "#f4ecd8", stroke("#6a5a48", 2)),
                                          text(-w / 2, -h / 2 + size * 0.18, w, h, words, size)]}
    return {"name": "caption", "symbol": owner + "Caption", "x": num(x), "y": num(y)}


def child(name, symbol, x=0, y=0, **more):
    c = {"name": name, "symbol": symbol, "x": num(x), "y": num(y)}
    c.update(more)
    return c


# ---- The wrapping desk --------------------------------------------------------------------------------------------
# Its top is seen from the front, from its back edge at 22 to its front edge at 120: things stand on it anywhere left
# of the paper roll. Its caption stands behind the paper roll, where nothing is put down.

def pack_desk():
    wood, dark, top = "#a07850", "#6a4a30", "#c8a070"
    art = [
        poly([(-404, 22), (406, 22), (406, 120), (-404, 120)], top, stroke(OUTLINE, 3)),
        rect(-404, 120, 810, 52, wood, stroke(OUTLINE, 3)),
        rect(-404, 164, 810, 8, dark),
        # the sheet of paper where things are wrapped, with its dots
        poly([(-370, 36), (60, 36), (70, 112), (-380, 112)], "#f8d0dc", stroke("#c07088", 2)),
    ]
    for i in range(5):
        for j in range(2):
            art.append(ellipse(-330 + i * 84 + j * 40, 52 + j * 30, 14, 14, "#e07898"))
    # the roll of paper on its holder, ribbon spools and scissors on the right of the top
    art += [
        rect(110, 30, 16, 70, dark, stroke(OUTLINE, 2)), rect(370, 30, 16, 70, dark, stroke(OUTLINE, 2)),
        rect(118, 44, 260, 44, "#e05a7a", stroke(OUTLINE, 2)),
        ellipse(360, 44, 30, 44, "#f08aa0", stroke(OUTLINE, 2)), ellipse(370, 58, 10, 16, "#a03050"),
        path("M 130 88 L 130 112 L 360 112 L 360 88", "#f08aa0", stroke(OUTLINE, 2)),
        ellipse(150, 92, 30, 22, "#f0d040", stroke(OUTLINE, 2)), ellipse(196, 92, 30, 22, "#40a0e0", stroke(OUTLINE, 2)),
        path("M 250 96 l 50 16 M 250 112 l 50 -16", None, stroke("#808088", 5)),
        ellipse(236, 88, 16, 14, None, stroke("#c03030", 3)), ellipse(236, 106, 16, 14, None, stroke("#c03030", 3)),
    ]
    SYMBOLS["ui.gygm.PackDesk"] = {
        "bounds": [-404, 22, 810, 150],
        "art": art,
        # the gift box waiting on the desk: its bottom rests at 70, on the sheet
        "children": [child("gb", "ui.common.GiftBox", -250, 20), caption("ui.gygm.PackDesk", "Gift wrapping", 250, -6)],
    }


# ---- The stage ------------------------------------------------------------------------------------------------------
# The backdrop stands between two narrow side curtains under a valance; the floor runs from the backdrop's foot at 150
# to the stage's front edge at 268. The buttons hang over the valance, the current backdrop's button lower than the
# others. The hall's own things around the stage (the code lock above its left end, a plant at its left foot, the
# standard lamps and the vase beside it) stand behind it, so the stage leaves their places open.

BACK = (-410, -290, 1070, 440)  # the backdrop's box: x, y, width, height
BUTTON_X = (-200, 0, 200)        # close together, as the three plaques of one sign
BACKDROPS = [
    # name, sky, ground
    ("Castle", "#9cc8f0", "#6aa850"),
    ("Forest", "#f4b868", "#2f6a34"),
    ("Sea", "#bfe6ff", "#2a70c0"),
]


def castle(x0, y0, w, h):
    base = y0 + h
    art = [poly([(x0, base - h * 0.3), (x0 + w * 0.3, base - h * 0.45), (x0 + w * 0.7, base - h * 0.35),
                 (x0 + w, base - h * 0.5), (x0 + w, base), (x0, base)], "#6aa850")]
    cx = x0 + w * 0.5
    art += [rect(cx - 160, base - h * 0.62, 320, h * 0.44, "#b0b0b8", stroke(OUTLINE, 3))]
    for tx in (-200, 130):
        art += [rect(cx + tx, base - h * 0.8, 70, h * 0.62, "#a0a0a8", stroke(OUTLINE, 3)),
                poly([(cx + tx - 10, base - h * 0.8), (cx + tx + 35, base - h * 0.98), (cx + tx + 80, base - h * 0.8)],
                     "#c03a3a", stroke(OUTLINE, 2))]
    for i in range(8):
        art.append(rect(cx - 160 + i * 42, base - h * 0.68, 24, 20, "#b0b0b8", stroke(OUTLINE, 2)))
    art += [path(f"M {num(cx - 40)} {num(base - h * 0.18)} q 40 -90 80 0 z", "#5a4030", stroke(OUTLINE, 2)),
            ellipse(x0 + 80, y0 + 40, 90, 90, "#fff2a0")]
    return art


def forest(x0, y0, w, h):
    base = y0 + h
    art = [rect(x0, base - h * 0.25, w, h * 0.25, "#3f7a3a"), ellipse(x0 + w - 220, y0 + 60, 130, 130, "#ffe080")]
    for i in range(9):
        tx = x0 + 60 + i * (w - 120) / 8
        th = h * (0.55 if i % 2 else 0.72)
        art += [rect(tx - 10, base - h * 0.22, 20, h * 0.14, "#6a4a30"),
                poly([(tx - 70, base - h * 0.2), (tx, base - h * 0.2 - th), (tx + 70, base - h * 0.2)], "#2f6a34",
                     stroke("#1a4020", 3))]
    return art


def sea(x0, y0, w, h):
    base = y0 + h
    art = [rect(x0, base - h * 0.42, w, h * 0.42, "#2a70c0"), ellipse(x0 + 140, y0 + 50, 110, 110, "#ffd040")]
    for row in range(3):
        y = base - h * 0.36 + row * h * 0.12
        d = f"M {num(x0)} {num(y)}" + "".join(" q 40 -24 80 0" for _ in range(int(w / 80)))
        art.append(path(d, None, stroke("#e8f6ff", 5)))
    sx, sy = x0 + w * 0.62, base - h * 0.42
    art += [path(f"M {num(sx - 120)} {num(sy - 10)} L {num(sx + 120)} {num(sy - 10)} L {num(sx + 80)} {num(sy + 40)} "
                 f"L {num(sx - 80)} {num(sy + 40)} Z", "#8a5a30", stroke(OUTLINE, 3)),
            rect(sx - 4, sy - 200, 8, 190, "#5a3a20"),
            poly([(sx + 6, sy - 190), (sx + 110, sy - 40), (sx + 6, sy - 40)], "#fbf5e6", stroke(OUTLINE, 2)),
            poly([(sx - 6, sy - 160), (sx - 90, sy - 40), (sx - 6, sy - 40)], "#fbf5e6", stroke(OUTLINE, 2))]
    return art


def stage():
    x0, y0, w, h = BACK
    scenes = [castle, forest, sea]
    # The backdrop: one frame per backdrop, 1 the castle, 2 the forest, 3 the sea.
    frames = []
    for n, ((name, sky, _), draw) in enumerate(zip(BACKDROPS, scenes), start=1):
        sym = f"ui.wyfx.WuTai.Backdrop{n}"
        SYMBOLS[sym] = {"bounds": list(BACK), "art": [rect(x0, y0, w, h, sky)] + draw(x0, y0, w, h)}
        frames.append(child("scene", sym, frames=[n, n]))
    SYMBOLS["ui.wyfx.WuTai.Backdrop"] = {"frames": 3, "children": frames}

    # The change: the inner curtains close over the backdrop (frames 1 to 8), the new backdrop comes in on frame 9
    # behind them, and they open again (frames 9 to 16).
    half = w / 2
    curtain_art = [rect(0, y0, half, h, "#b03040", stroke(OUTLINE, 2))]
    for i in range(6):
        curtain_art.append(path(f"M {num(half * (i + 0.5) / 6)} {num(y0 + 10)} l 0 {num(h - 20)}", None,
                                stroke("#801a2a", 4)))
    SYMBOLS["ui.wyfx.WuTai.InnerCurtain"] = {"bounds": [0, y0, num(half), h], "art": curtain_art}
    shut = [{"frame": 1, "scaleX": 0.06}, {"frame": 8, "scaleX": 1}, {"frame": 9, "scaleX": 1},
            {"frame": 16, "scaleX": 0.06}]
    SYMBOLS["ui.wyfx.WuTai.View"] = {
        "frames": 16,
        "children": [
            child("o1", "ui.wyfx.WuTai.Backdrop"),
            child("o2", "ui.wyfx.WuTai.Backdrop", frames=[9, 16]),
            child("curtainL", "ui.wyfx.WuTai.InnerCurtain", x0, 0, keyframes=shut),
            child("curtainR", "ui.wyfx.WuTai.InnerCurtain", x0 + w, 0, scaleX=-0.06,
                  keyframes=[dict(k, scaleX=-k["scaleX"]) for k in shut]),
        ],
    }

    # The buttons: a plaque on a cord, with a small picture of its backdrop and its name.
    for n, (name, sky, ground) in enumerate(BACKDROPS, start=1):
        art = [rect(-3, -190, 6, 150, "#c9a24a"),
               rrect(-90, -50, 180, 100, 14, "#d9b04a", stroke("#6a4a10", 3)),
               rrect(-78, -40, 156, 48, 8, sky, stroke("#6a4a10", 2))]
        if n == 1:
            art += [rect(-78, -6, 156, 14, ground), rect(-22, -30, 44, 28, "#b0b0b8", stroke(OUTLINE, 1)),
                    poly([(-26, -30), (0, -44), (26, -30)], "#c03a3a")]
        elif n == 2:
            art += [poly([(x - 18, 6), (x, -36), (x + 18, 6)], ground) for x in (-40, 0, 40)]
        else:
            art += [rect(-78, -10, 156, 18, ground), path("M -70 -8 q 17 -10 34 0 q 17 -10 34 0 q 17 -10 34 0 q 17 "
                                                          "-10 34 0", None, stroke("#e8f6ff", 3)),
                    ellipse(-60, -36, 20, 20, "#ffd040")]
        art.append(text(-90, 10, 180, 38, name, 28, "#3a2008"))
        SYMBOLS[f"ui.wyfx.WuTai.Button{n}"] = {"bounds": [-90, -190, 180, 240], "art": art}

    # The frame of the stage: floor boards with their front lip, side curtains and the valance.
    right = x0 + w
    floor = [poly([(x0, 150), (right, 150), (right + 30, 268), (x0 - 30, 268)], "#b07840", stroke(OUTLINE, 3))]
    for i in range(1, 6):
        y = 150 + i * 20
        floor.append(path(f"M {num(x0 - i * 5)} {y} L {num(right + i * 5)} {y}", None, stroke("#8a5a2a", 2)))
    floor.append(rect(x0 - 30, 268, w + 60, 5, "#6a4420", stroke(OUTLINE, 1)))
    front = []
    for side, edge in ((-1, x0), (1, right)):
        inner = edge - side * 70
        front.append(path(f"M {edge} {y0} L {inner} {y0} Q {inner + side * 12} 20 {inner - side * 10} 150 "
                          f"L {edge} 150 Z", "#b03040", stroke(OUTLINE, 3)))
        front.append(path(f"M {num(edge - side * 35)} {y0 + 20} Q {num(edge - side * 40)} 20 {num(edge - side * 30)} 140",
                          None, stroke("#801a2a", 4)))
        front.append(ellipse(inner - side * 6 - 14, 30, 28, 20, "#f0c040", stroke(OUTLINE, 2)))
    front.append(rect(x0, y0, w, 50, "#a02a3a", stroke(OUTLINE, 3)))
    for x in range(x0, right - 40, 60):
        front.append(path(f"M {x} {y0 + 50} q 30 26 60 0", "#c03a4a", stroke(OUTLINE, 2)))
    SYMBOLS["ui.wyfx.WuTai.Front"] = {"art": front}
    # The floor is the stage's own art, under the backdrop's foot; the box reaches from the buttons' cords to the lip.
    SYMBOLS["ui.wyfx.WuTai"] = {
        "bounds": [x0 - 30, -485, w + 60, 758],
        "art": floor,
        "children": [child("view", "ui.wyfx.WuTai.View"), child("front", "ui.wyfx.WuTai.Front")]
                    + [child(f"b{n}", f"ui.wyfx.WuTai.Button{n}", x, -295) for n, x in enumerate(BUTTON_X, 1)]
                    + [child("container", "ui.base.Holder"), caption("ui.wyfx.WuTai", "Stage", 470, -265)],
    }


# ---- The special sweet ---------------------------------------------------------------------------------------------

def sweet():
    art = [poly([(-34, -30), (-60, -52), (-60, -8)], "#f070a0", stroke(OUTLINE, 2)),
           poly([(34, -30), (60, -52), (60, -8)], "#f070a0", stroke(OUTLINE, 2)),
           ellipse(-36, -56, 72, 52, "#ff90c0", stroke(OUTLINE, 3))]
    for i in range(3):
        art.append(path(f"M {-24 + i * 18} -52 q 10 22 0 44", None, stroke("#ffffff", 5)))
    SYMBOLS["ui.caidan.SpecialMHT"] = {"bounds": [-60, -60, 120, 60], "art": art}


def main():
    pack_desk()
    stage()
    sweet()
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump({"version": 1, "symbols": SYMBOLS}, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
