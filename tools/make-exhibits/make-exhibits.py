#!/usr/bin/env python3
"""Writes the stand-in art of the info boards, the tap props and the hall furniture that has no play of its own
(lamps, jars, railings ...): content/symbols/ex_boards.json, ex_props.json and ex_misc.json.

Each exhibit is drawn as a simple picture of the thing it stands for, in its hall's colours, with a short English
caption (its child "caption", which the game keeps upright). Run from anywhere; the files are rewritten whole.
"""
import json
import math
import os

from artkit import INK, OUTLINE, PAPER, ellipse, num, path, poly, rect, rrect, stroke, text

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "symbols")

# Each hall's frame wood (dark) and trim (light), from its wall colours.
HALL = {
    "shiqian": ("#7a5c3e", "#c4b4a3"),
    "shiqi": ("#86653d", "#ccbca7"),
    "guWenMing": ("#9a7a36", "#e8dec8"),
    "diguo": ("#7f3434", "#dec7c7"),
    "wyfx": ("#3d5a85", "#c8d1de"),
    "hhsd": ("#2f6670", "#c4d6d9"),
    "gygm": ("#505060", "#d0d0d4"),
    "aiji": ("#7a5c3e", "#c4b4a3"),  # the Egyptian lamp hangs in the prehistoric hall
}

SYMBOLS = {"boards": {}, "props": {}, "misc": {}}


def add(group, name, sym):
    SYMBOLS[group][name] = sym


def caption(group, owner, words, x, y, size=26, plate=True, width=None):
    """A caption symbol drawn around its own origin, and the placement of it as the owner's child "caption"."""
    if width:
        # Shrunk to fit on one line, but never below what a parent reads at a glance.
        size = max(20, min(size, int((width - 8) / (len(words) * 0.6))))
    w = width or max(90, int(len(words) * size * 0.62) + 24)
    h = int(size * 1.6)
    art = []
    if plate:
        art.append(rrect(-w / 2, -h / 2, w, h, 8, "#f4ecd8", stroke("#6a5a48", 2)))
    art.append(text(-w / 2, -h / 2 + size * 0.18, w, h, words, size))
    name = owner + "Caption"
    add(group, name, {"art": art})
    return {"name": "caption", "symbol": name, "x": num(x), "y": num(y)}


# ---- Info boards ---------------------------------------------------------------------------------------------

def sign_board(pkg, cls, title, bounds, picture):
    """A sign on two posts: a framed panel with an info badge, a small picture of the subject and its title."""
    wood, trim = HALL[pkg]
    bx, by, bw, bh = bounds
    name = f"ui.{pkg}.{cls}"
    top = by
    panel_h = bh * 0.62
    art = [
        rect(-bw * 0.3 - 6, top + panel_h - 10, 12, bh - panel_h + 10, wood, stroke(OUTLINE, 2)),
        rect(bw * 0.3 - 6, top + panel_h - 10, 12, bh - panel_h + 10, wood, stroke(OUTLINE, 2)),
        rrect(bx, top, bw, panel_h, 10, wood, stroke(OUTLINE, 3)),
        rrect(bx + 10, top + 10, bw - 20, panel_h - 20, 6, PAPER),
        ellipse(bx + 16, top + 16, 34, 34, "#2f7fd0", stroke("#ffffff", 2)),
        text(bx + 16, top + 18, 34, 34, "i", 24, "#ffffff"),
    ]
    art += picture(0, top + panel_h * 0.42, min(bw, panel_h) * 0.34)
    child = caption("boards", name, title, 0, top + panel_h - 34, size=24, plate=False, width=bw - 24)
    add("boards", name, {"bounds": [num(v) for v in bounds], "art": art, "children": [child]})


def frame_board(pkg, cls, title, bounds, picture):
    """A framed painting with a title plaque below it."""
    wood, _ = HALL[pkg]
    bx, by, bw, bh = bounds
    name = f"ui.{pkg}.{cls}"
    ph = bh - 50
    art = [
        rect(bx, by, bw, ph, "#c9a24a", stroke(OUTLINE, 3)),
        rect(bx + 16, by + 16, bw - 32, ph - 32, "#f0e6cc", stroke("#8a6a2a", 2)),
    ]
    art += picture(0, by + ph / 2, min(bw, ph) * 0.36)
    child = caption("boards", name, title, 0, by + ph + 26, size=24)
    add("boards", name, {"bounds": [num(v) for v in bounds], "art": art, "children": [child]})


def statue_board(pkg, cls, title, bounds, figure):
    """A statue on a pedestal with its plaque."""
    bx, by, bw, bh = bounds
    name = f"ui.{pkg}.{cls}"
    art = [rect(bx + 20, by + bh - 130, bw - 40, 130, "#d8d4cc", stroke(OUTLINE, 3))]
    art += figure(by, bh - 130)
    child = caption("boards", name, title, 0, by + bh - 70, size=22, width=bw - 50)
    add("boards", name, {"bounds": [num(v) for v in bounds], "art": art, "children": [child]})


def pic_mammoth(cx, cy, s):
    return [ellipse(cx - s, cy - s * 0.6, s * 1.7, s * 1.1, "#8a5a3a"), ellipse(cx + s * 0.4, cy - s * 0.8, s * 0.8,
            s * 0.8, "#8a5a3a"), rect(cx - s * 0.8, cy + s * 0.3, s * 0.3, s * 0.6, "#8a5a3a"),
            rect(cx + s * 0.2, cy + s * 0.3, s * 0.3, s * 0.6, "#8a5a3a"),
            path(f"M {num(cx + s * 0.9)} {num(cy)} q {num(s * 0.5)} {num(s * 0.5)} {num(s * 0.1)} {num(s * 0.7)}",
                 None, stroke("#f4f0e0", 5))]


def pic_dino(color, horns=False):
    def draw(cx, cy, s):
        art = [poly([(cx - s, cy + s * 0.3), (cx - s * 0.2, cy - s * 0.4), (cx + s * 0.5, cy - s * 0.3),
                     (cx + s, cy - s * 0.6), (cx + s, cy - s * 0.1), (cx + s * 0.5, cy + s * 0.3)], color),
               rect(cx - s * 0.3, cy + s * 0.2, s * 0.2, s * 0.6, color),
               rect(cx + s * 0.2, cy + s * 0.2, s * 0.2, s * 0.6, color)]
        if horns:
            art.append(poly([(cx + s * 0.7, cy - s * 0.6), (cx + s * 0.9, cy - s * 1.1), (cx + s, cy - s * 0.55)],
                            "#f4f0e0"))
        return art
    return draw


def pic_person(cx, cy, s):
    return [ellipse(cx - s * 0.3, cy - s, s * 0.6, s * 0.6, "#9a6a4a"),
            rrect(cx - s * 0.4, cy - s * 0.4, s * 0.8, s * 1.2, s * 0.2, "#7a5a3a")]


def pic_axe(cx, cy, s):
    return [rect(cx - s * 0.08, cy - s * 0.6, s * 0.16, s * 1.5, "#8a6a4a"),
            poly([(cx - s * 0.6, cy - s * 0.8), (cx + s * 0.1, cy - s * 0.6), (cx + s * 0.1, cy - s * 0.1),
                  (cx - s * 0.6, cy + s * 0.1)], "#9a9a9a", stroke(OUTLINE, 2))]


def pic_cave_art(cx, cy, s):
    return [rrect(cx - s, cy - s * 0.7, s * 2, s * 1.4, 12, "#c99a6a"),
            ellipse(cx - s * 0.5, cy - s * 0.3, s * 0.8, s * 0.4, "#7a2a1a"),
            path(f"M {num(cx + s * 0.3)} {num(cy + s * 0.3)} l {num(s * 0.3)} {num(-s * 0.6)} l {num(s * 0.3)} "
                 f"{num(s * 0.6)}", None, stroke("#7a2a1a", 4))]


def pic_pot(cx, cy, s):
    return [path(f"M {num(cx - s * 0.4)} {num(cy - s * 0.8)} h {num(s * 0.8)} q {num(s * 0.6)} {num(s * 0.6)} "
                 f"{num(s * 0.2)} {num(s * 1.6)} h {num(-s * 1.2)} q {num(-s * 0.4)} {num(-s)} {num(s * 0.2)} "
                 f"{num(-s * 1.6)} z", "#b06a3a", stroke(OUTLINE, 2))]


def pic_tablet(cx, cy, s):
    art = [rrect(cx - s * 0.7, cy - s, s * 1.4, s * 2, 10, "#c8a878", stroke(OUTLINE, 2))]
    for i in range(4):
        y = cy - s * 0.7 + i * s * 0.4
        art.append(path(f"M {num(cx - s * 0.5)} {num(y)} l {num(s * 0.2)} {num(s * 0.15)} l {num(s * 0.2)} "
                        f"{num(-s * 0.15)} l {num(s * 0.2)} {num(s * 0.15)} l {num(s * 0.2)} {num(-s * 0.15)}",
                        None, stroke("#5a4020", 3)))
    return art


def pic_coffin(cx, cy, s):
    return [poly([(cx, cy - s * 1.1), (cx + s * 0.5, cy - s * 0.6), (cx + s * 0.35, cy + s), (cx - s * 0.35, cy + s),
                  (cx - s * 0.5, cy - s * 0.6)], "#e0b030", stroke("#7a5a10", 3)),
            ellipse(cx - s * 0.25, cy - s * 0.75, s * 0.5, s * 0.45, "#f4d070")]


def pic_compass(cx, cy, s):
    return [ellipse(cx - s * 0.8, cy - s * 0.8, s * 1.6, s * 1.6, "#e8d8b0", stroke(OUTLINE, 3)),
            poly([(cx, cy - s * 0.7), (cx + s * 0.15, cy), (cx, cy + s * 0.7), (cx - s * 0.15, cy)], "#c03030")]


def pic_helmet(cx, cy, s):
    return [path(f"M {num(cx - s * 0.6)} {num(cy + s * 0.7)} v {num(-s * 0.9)} q 0 {num(-s * 0.7)} {num(s * 0.6)} "
                 f"{num(-s * 0.7)} q {num(s * 0.6)} 0 {num(s * 0.6)} {num(s * 0.7)} v {num(s * 0.9)} z", "#a8a8b0",
                 stroke(OUTLINE, 3)),
            rect(cx - s * 0.45, cy - s * 0.1, s * 0.9, s * 0.12, "#303030")]


def pic_elephant(cx, cy, s):
    return [ellipse(cx - s, cy - s * 0.5, s * 1.6, s, "#8a8a90"), ellipse(cx + s * 0.3, cy - s * 0.8, s * 0.7, s * 0.7,
            "#8a8a90"), rect(cx - s * 0.7, cy + s * 0.3, s * 0.3, s * 0.6, "#8a8a90"),
            rect(cx + s * 0.1, cy + s * 0.3, s * 0.3, s * 0.6, "#8a8a90"),
            rect(cx - s * 0.5, cy - s * 1.0, s * 0.8, s * 0.3, "#c03030", stroke(OUTLINE, 2))]


def pic_sword(cx, cy, s):
    return [ellipse(cx - s, cy + s * 0.2, s * 2, s * 0.9, "#8a8a80"),
            rect(cx - s * 0.08, cy - s * 1.0, s * 0.16, s * 1.4, "#d0d8e0", stroke(OUTLINE, 2)),
            rect(cx - s * 0.4, cy - s * 0.9, s * 0.8, s * 0.14, "#c9a24a")]


def pic_portrait(skin, dress, extra=None):
    def draw(cx, cy, s):
        art = [rect(cx - s * 1.2, cy - s * 1.3, s * 2.4, s * 2.6, "#6a7a5a"),
               ellipse(cx - s * 0.9, cy + s * 0.1, s * 1.8, s * 1.6, dress),
               ellipse(cx - s * 0.45, cy - s * 0.9, s * 0.9, s * 1.1, skin)]
        if extra:
            art += extra(cx, cy, s)
        return art
    return draw


def pearl(cx, cy, s):
    return [ellipse(cx - s * 0.6, cy - s * 1.1, s * 0.7, s * 0.7, "#2a50a0"), ellipse(cx + s * 0.3, cy - s * 0.3,
            s * 0.18, s * 0.18, "#ffffff")]


def scream(cx, cy, s):
    return [rect(cx - s * 1.2, cy - s * 1.3, s * 2.4, s * 1.2, "#e07030"),
            ellipse(cx - s * 0.35, cy - s * 0.8, s * 0.7, s * 1.0, "#e8d8a8"),
            ellipse(cx - s * 0.12, cy - s * 0.35, s * 0.24, s * 0.34, "#303030")]


def starry(cx, cy, s):
    art = [rect(cx - s * 1.2, cy - s * 1.3, s * 2.4, s * 2.6, "#1a3070")]
    for dx, dy in ((-0.7, -0.8), (0.1, -1.0), (0.7, -0.5), (-0.2, -0.3)):
        art.append(ellipse(cx + dx * s, cy + dy * s, s * 0.3, s * 0.3, "#f0d040"))
    art.append(poly([(cx - s * 1.2, cy + s * 1.3), (cx - s * 0.9, cy - s * 0.5), (cx - s * 0.6, cy + s * 1.3)],
                    "#1a1a10"))
    return art


def figure(bottom_offset_y, height):
    def draw(by, ph):
        h = ph
        return [ellipse(-30, by + 10, 60, 64, "#e8e4dc", stroke(OUTLINE, 2)),
                rrect(-45, by + 70, 90, h * 0.45, 20, "#e8e4dc", stroke(OUTLINE, 2)),
                rect(-38, by + 70 + h * 0.45 - 10, 30, h * 0.5 - 60, "#e8e4dc", stroke(OUTLINE, 2)),
                rect(8, by + 70 + h * 0.45 - 10, 30, h * 0.5 - 60, "#e8e4dc", stroke(OUTLINE, 2))]
    return draw


def pic_ship(cx, cy, s):
    return [poly([(cx - s * 1.2, cy + s * 0.3), (cx + s * 1.2, cy + s * 0.3), (cx + s * 0.8, cy + s * 0.8),
                  (cx - s * 0.8, cy + s * 0.8)], "#8a5a30", stroke(OUTLINE, 2)),
            rect(cx - s * 0.05, cy - s * 1.1, s * 0.1, s * 1.4, "#5a3a20"),
            poly([(cx + s * 0.1, cy - s), (cx + s * 0.9, cy + s * 0.1), (cx + s * 0.1, cy + s * 0.1)], "#f4f0e0",
                 stroke(OUTLINE, 2)),
            poly([(cx - s * 0.1, cy - s * 0.8), (cx - s * 0.8, cy + s * 0.1), (cx - s * 0.1, cy + s * 0.1)],
                 "#f4f0e0", stroke(OUTLINE, 2))]


def pic_viking(cx, cy, s):
    return pic_helmet(cx, cy, s) + [poly([(cx - s * 0.6, cy - s * 0.4), (cx - s * 1.0, cy - s * 1.1),
                                          (cx - s * 0.45, cy - s * 0.7)], "#f4f0e0"),
                                    poly([(cx + s * 0.6, cy - s * 0.4), (cx + s * 1.0, cy - s * 1.1),
                                          (cx + s * 0.45, cy - s * 0.7)], "#f4f0e0")]


def pic_loom(cx, cy, s):
    art = [rect(cx - s, cy - s * 0.8, s * 2, s * 1.6, "#b08a5a", stroke(OUTLINE, 3))]
    for i in range(5):
        art.append(rect(cx - s * 0.8 + i * s * 0.4, cy - s * 0.7, s * 0.06, s * 1.4, "#f4f0e0"))
    return art


def pic_engine(cx, cy, s):
    return [rrect(cx - s, cy - s * 0.3, s * 1.5, s * 0.9, 8, "#404048", stroke(OUTLINE, 2)),
            rect(cx - s * 0.8, cy - s * 1.0, s * 0.3, s * 0.7, "#303038"),
            ellipse(cx + s * 0.3, cy - s * 0.3, s * 0.9, s * 0.9, "#a03030", stroke(OUTLINE, 2)),
            ellipse(cx - s * 1.0, cy - s * 1.4, s * 0.6, s * 0.4, "#e0e0e0")]


def pic_car(cx, cy, s):
    return [rrect(cx - s * 1.1, cy - s * 0.2, s * 2.2, s * 0.6, 10, "#c03030", stroke(OUTLINE, 2)),
            rrect(cx - s * 0.6, cy - s * 0.6, s * 1.0, s * 0.5, 8, "#c03030", stroke(OUTLINE, 2)),
            ellipse(cx - s * 0.9, cy + s * 0.2, s * 0.5, s * 0.5, "#303030"),
            ellipse(cx + s * 0.4, cy + s * 0.2, s * 0.5, s * 0.5, "#303030")]


def pic_book(cx, cy, s):
    return [rect(cx - s, cy - s * 0.7, s, s * 1.4, "#f4f0e0", stroke(OUTLINE, 2)),
            rect(cx, cy - s * 0.7, s, s * 1.4, "#f4f0e0", stroke(OUTLINE, 2)),
            path(f"M {num(cx - s * 0.8)} {num(cy - s * 0.3)} h {num(s * 0.6)} M {num(cx + s * 0.2)} "
                 f"{num(cy - s * 0.3)} h {num(s * 0.6)}", None, stroke("#808080", 3))]


def pic_bulb(cx, cy, s):
    return [ellipse(cx - s * 0.6, cy - s * 1.0, s * 1.2, s * 1.2, "#f8e070", stroke(OUTLINE, 3)),
            rect(cx - s * 0.3, cy + s * 0.15, s * 0.6, s * 0.4, "#a0a0a8", stroke(OUTLINE, 2))]


SIGN = [
    ("shiqian", "MengMaXiangZiLiao", "Mammoth", pic_mammoth),
    ("shiqian", "BaWangLongZiLiao", "T. rex", pic_dino("#4a7a3a")),
    ("shiqian", "SanJiaoLongZiLiao", "Triceratops", pic_dino("#7a6a3a", horns=True)),
    ("shiqi", "YuanRenZiLiao", "Ape-man", pic_person),
    ("shiqi", "ShiQiZiLiao", "Stone tools", pic_axe),
    ("shiqi", "BiHuaZiLiao", "Cave art", pic_cave_art),
    ("shiqi", "TaoGuanZiLiao", "Pottery", pic_pot),
    ("guWenMing", "XieXingWenZiZiLiao", "Cuneiform", pic_tablet),
    ("guWenMing", "GuAiJiZiLiao", "Gold coffin", pic_coffin),
    ("guWenMing", "SiDaFaMingZiLiao", "Inventions", pic_compass),
    ("diguo", "QiShiZiLiao", "Knights", pic_helmet),
    ("diguo", "ZhanXiangZiLiao", "Elephants", pic_elephant),
    ("diguo", "SwordZiLiao", "Magic sword", pic_sword),
    ("wyfx", "ShenQuZiLiao", "Divine Comedy", pic_book),
    ("hhsd", "VJZL", "Vikings", pic_viking),
    ("hhsd", "BoatZiLiao", "Sailing ship", pic_ship),
    ("gygm", "ZhengQiJiZiLiao", "Steam engine", pic_engine),
    ("gygm", "CarZiLiao", "Cars", pic_car),
]
STAND_BOUNDS = {
    "ShenQuZiLiao": (-100, -300, 200, 300), "VJZL": (-110, -340, 220, 340), "BoatZiLiao": (-300, -400, 600, 400),
    "ZhengQiJiZiLiao": (-250, -420, 500, 420), "CarZiLiao": (-280, -320, 560, 320),
}
for pkg, cls, title, pic in SIGN:
    sign_board(pkg, cls, title, STAND_BOUNDS.get(cls, (-100, -320, 200, 320)), pic)

# The three boards that stand in the art of an exhibit (the stele, the loom, the electric lamp), beside it.
for pkg, cls, title, pic in (("guWenMing", "FaDianZiLiao", "Code of laws", pic_tablet),
                             ("gygm", "FangZhiJiZiLiao", "Textile machine", pic_loom),
                             ("gygm", "LightZiLiao", "Electric light", pic_bulb)):
    sign_board(pkg, cls, title, (-100, -300, 200, 300), pic)


# Their hosts (the stele, the loom, the lamp) are exhibits of their own, drawn in ex_forge.json and ex_seats.json,
# where each places its board as a child beside it.


for cls, title, pic in (("Pic1", "Pearl earring", pic_portrait("#f0d0b0", "#d0b040", pearl)),
                        ("Pic3", "The Scream", pic_portrait("#e8d8a8", "#303030", scream)),
                        ("Pic2", "Starry night", starry),
                        ("MengLaLiShaDeWeiXiao", "The smile", pic_portrait("#e0c090", "#4a3a20"))):
    frame_board("wyfx", cls, title, (-125, -160, 250, 320), pic)

statue_board("wyfx", "WeiNaSi", "Slave statue", (-100, -470, 200, 470), figure(0, 0))
statue_board("wyfx", "David", "David", (-100, -470, 200, 470), figure(0, 0))


# ---- Sub-animation clips -------------------------------------------------------------------------------------
# They are placed in a frame of the prop whose animation they are, and drawn as marks of that motion: swishes
# that come back (ReturnAni), a glow that grows (StepAni), the code's four dots and a tick (PasscodeAni).

def swish_clip(name, frames):
    half = frames // 2
    mark = name + "Mark"
    add("props", mark, {"art": [path("M -20 -40 q 24 40 0 80", None, stroke("#ffffff", 9)),
                                path("M -20 -40 q 24 40 0 80", None, stroke("#3a4a3a", 4))]})
    add("props", name, {"frames": frames, "children": [
        {"symbol": mark, "x": -90, "keyframes": [{"frame": 1, "x": -90, "alpha": 0.3},
                                                 {"frame": half, "x": -120, "alpha": 1},
                                                 {"frame": frames, "x": -90, "alpha": 0}]},
        {"symbol": mark, "x": 90, "scaleX": -1, "keyframes": [{"frame": 1, "x": 90, "alpha": 0.3},
                                                              {"frame": half, "x": 120, "alpha": 1},
                                                              {"frame": frames, "x": 90, "alpha": 0}]}]})


def glow_clip(name, frames):
    glow = name + "Glow"
    add("props", glow, {"art": [ellipse(-30, -30, 60, 60, "#80fff0a0"), ellipse(-14, -14, 28, 28, "#c0fff8d0")]})
    add("props", name, {"frames": frames, "children": [
        {"symbol": glow, "keyframes": [{"frame": 1, "scaleX": 0.3, "scaleY": 0.3, "alpha": 0.4},
                                       {"frame": frames, "scaleX": 1.4, "scaleY": 1.4, "alpha": 1}]}]})


for n in (30, 53, 63):
    swish_clip(f"ReturnAni{n}", n)
for n in (10, 11, 20, 50):
    glow_clip(f"StepAni{n}", n)

add("props", "PasscodeAniDot", {"art": [ellipse(-9, -9, 18, 18, "#30e070", stroke("#104020", 2))]})
add("props", "PasscodeAniTick", {"art": [path("M -22 0 l 14 16 l 30 -34", None, stroke("#30c060", 8))]})
add("props", "PasscodeAni", {"frames": 71, "children": [
    {"symbol": "PasscodeAniDot", "frames": [2, 71], "x": -42, "y": -60},
    {"symbol": "PasscodeAniDot", "frames": [11, 71], "x": -14, "y": -60},
    {"symbol": "PasscodeAniDot", "frames": [20, 71], "x": 14, "y": -60},
    {"symbol": "PasscodeAniDot", "frames": [30, 71], "x": 42, "y": -60},
    {"symbol": "PasscodeAniTick", "frames": [40, 71], "y": -10}]})


# ---- Lamps ---------------------------------------------------------------------------------------------------
ON = "#fff070"
OFF = "#8a8470"
GLOW = "#60fff4a0"


def hanging_lamp(pkg, cls, title, bounds, shade, frames=2, on_frames=(2,), kindle=None):
    """A lamp hanging from the ceiling (origin at the ceiling): a chain, a shade and a bulb that lights."""
    bx, by, bw, bh = bounds
    name = f"ui.{pkg}.{cls}"
    wood, _ = HALL[pkg]
    chain_end = by + bh * 0.5
    art = [rect(-3, by, 6, chain_end - by, "#505050")]
    off_sym, on_sym = name + "Off", name + "On"
    cy = chain_end + (bh * 0.5) * 0.78
    add("props", off_sym, {"art": [ellipse(-bw * 0.22, cy - bw * 0.1, bw * 0.44, bw * 0.44, OFF)]})
    add("props", on_sym, {"art": [ellipse(-bw * 0.55, cy - bw * 0.45, bw * 1.1, bw * 1.1, GLOW),
                                  ellipse(-bw * 0.22, cy - bw * 0.1, bw * 0.44, bw * 0.44, ON)]})
    # The shade first, the bulb and its glow over it, so that a lit lamp shines.
    children = [{"symbol": name + "Shade"}, {"name": "bulb", "symbol": off_sym, "frames": [1, 1]}]
    if frames == 3:
        children.append({"name": "bulb", "symbol": off_sym, "frames": [2, 2]})
        children.append({"name": "kindling", "symbol": kindle, "frames": [2, 2], "y": num(cy)})
    for f in on_frames:
        children.append({"name": "bulb", "symbol": on_sym, "frames": [f, f]})
    add("props", name + "Shade", {"art": shade(chain_end, bw, bh * 0.5, wood)})
    children.append(caption("props", name, title, 0, by + bh + 24, size=22))
    add("props", name, {"frames": frames, "bounds": [num(v) for v in bounds], "art": art, "children": children})


def cone_shade(top, w, h, wood):
    return [poly([(-w * 0.2, top), (w * 0.2, top), (w * 0.5, top + h * 0.55), (-w * 0.5, top + h * 0.55)], wood,
                  stroke(OUTLINE, 2))]


def bowl_shade(top, w, h, wood):
    return [path(f"M {num(-w * 0.5)} {num(top + h * 0.2)} h {num(w)} q 0 {num(h * 0.5)} {num(-w * 0.5)} "
                 f"{num(h * 0.5)} q {num(-w * 0.5)} 0 {num(-w * 0.5)} {num(-h * 0.5)} z", wood, stroke(OUTLINE, 2)),
            rect(-4, top, 8, h * 0.2, "#505050")]


def lantern_shade(top, w, h, wood):
    return [rect(-w * 0.33, top + 10, w * 0.66, h * 0.8, "#50f8f0d8"),
            rect(-w * 0.35, top, w * 0.7, 10, wood, stroke(OUTLINE, 2)),
            rect(-w * 0.35, top + h * 0.9, w * 0.7, 10, wood, stroke(OUTLINE, 2)),
            rect(-w * 0.33, top + 10, 6, h * 0.8, wood), rect(w * 0.33 - 6, top + 10, 6, h * 0.8, wood)]


hanging_lamp("shiqian", "Lamp1", "Lamp", (-45, 0, 90, 170), lantern_shade)
hanging_lamp("shiqi", "DiaoDeng1", "Lamp", (-50, 0, 100, 200), bowl_shade)
hanging_lamp("shiqi", "DiaoDeng2", "Lamp", (-50, 0, 100, 200), cone_shade)
# The oil lamp that kindles: off, kindling (its glow grows, then it steps on by itself), burning.
hanging_lamp("aiji", "Lamp1", "Oil lamp", (-55, 0, 110, 210), bowl_shade, frames=3, on_frames=(3,),
             kindle="StepAni50")


def empire_wall_lamp():
    wood, _ = HALL["diguo"]
    add("props", "ui.diguo.Lamp1View", {"frames": 2, "children": [
        {"symbol": "ui.diguo.Lamp1Bulb", "frames": [1, 1]}, {"symbol": "ui.diguo.Lamp1Light", "frames": [2, 2]}]})
    add("props", "ui.diguo.Lamp1Bulb", {"art": [ellipse(-16, -52, 32, 40, OFF, stroke(OUTLINE, 2))]})
    add("props", "ui.diguo.Lamp1Light", {"art": [ellipse(-40, -72, 80, 80, GLOW),
                                                 ellipse(-16, -52, 32, 40, ON, stroke(OUTLINE, 2))]})
    art = [rect(-6, -20, 12, 80, "#c9a24a", stroke(OUTLINE, 2)), rrect(-30, 40, 60, 20, 6, wood, stroke(OUTLINE, 2)),
           poly([(-22, -14), (22, -14), (14, -2), (-14, -2)], "#c9a24a", stroke(OUTLINE, 2))]
    add("props", "ui.diguo.Lamp1", {"bounds": [-35, -60, 70, 120], "art": art, "children": [
        {"name": "view", "symbol": "ui.diguo.Lamp1View"},
        caption("props", "ui.diguo.Lamp1", "Lamp", 0, 82, size=22)]})


def rack_lamp(cls):
    name = f"ui.diguo.{cls}"
    add("props", name + "Off", {"art": [ellipse(-12, -40, 24, 30, OFF, stroke(OUTLINE, 2))]})
    add("props", name + "On", {"art": [ellipse(-32, -58, 64, 64, GLOW),
                                       ellipse(-12, -40, 24, 30, ON, stroke(OUTLINE, 2))]})
    add("props", name, {"frames": 2, "bounds": [-25, -50, 50, 60],
                        "art": [rect(-5, -12, 10, 22, "#c9a24a", stroke(OUTLINE, 2))],
                        "children": [{"symbol": name + "Off", "frames": [1, 1]},
                                     {"symbol": name + "On", "frames": [2, 2]}]})


empire_wall_lamp()
rack_lamp("Lamp2")
rack_lamp("Lamp3")


# ---- Tap props -----------------------------------------------------------------------------------------------

def banner(cls, cloth, emblem):
    name = f"ui.diguo.{cls}"
    add("props", name + "Cloth", {"art": [poly([(-60, 0), (60, 0), (60, 240), (0, 200), (-60, 240)], cloth,
                                               stroke(OUTLINE, 3))] + emblem})
    frames = 16
    keys = [{"frame": 1, "scaleX": 1, "rotation": 0}]
    for f, sx, r in ((4, 0.86, 3), (8, 1, -3), (12, 0.88, 2), (frames, 1, 0)):
        keys.append({"frame": f, "scaleX": sx, "rotation": r})
    add("props", name, {"frames": frames, "bounds": [-70, -150, 140, 300],
                        "art": [rect(-70, -150, 140, 10, "#c9a24a", stroke(OUTLINE, 2))],
                        "children": [{"symbol": name + "Cloth", "y": -140, "keyframes": keys},
                                     caption("props", name, "Banner", 0, 130, size=22)]})


banner("Flag1", "#b02a2a", [ellipse(-26, 60, 52, 52, "#e0b030", stroke(OUTLINE, 2))])
banner("Flag2", "#2a4ab0", [poly([(0, 50), (26, 110), (-26, 110)], "#e0b030", stroke(OUTLINE, 2))])


def shy_plant():
    name = "ui.f1.HanXiuCao"
    frames = 48
    leaf = name + "Leaf"
    add("props", leaf, {"art": [ellipse(0, -10, 70, 20, "#5aa04a", stroke("#2a5020", 2))]})
    children = []
    for i, (x, y, r) in enumerate(((-6, -120, -20), (-6, -90, -160), (-6, -60, -25), (-6, -40, -150))):
        # Open at rest, folded from frame 12 to 35, open again by 48.
        children.append({"symbol": leaf, "x": x, "y": y, "rotation": r, "keyframes": [
            {"frame": 1, "scaleY": 1, "scaleX": 1}, {"frame": 12, "scaleY": 0.2, "scaleX": 0.7},
            {"frame": 35, "scaleY": 0.2, "scaleX": 0.7}, {"frame": 48, "scaleY": 1, "scaleX": 1}]})
    children.append(caption("props", name, "Shy plant", 0, -150, size=22))
    art = [rect(-4, -140, 8, 110, "#3a7030"), poly([(-40, -30), (40, -30), (30, 0), (-30, 0)], "#b06a3a",
                                                      stroke(OUTLINE, 2))]
    add("props", name, {"frames": frames, "bounds": [-70, -160, 140, 160], "art": art, "children": children})


shy_plant()


def security_camera(pkg):
    name = f"ui.{pkg}.JianKong"
    body = name + "Body"
    add("props", body, {"art": [rrect(-10, -18, 70, 34, 6, "#e8e8ec", stroke(OUTLINE, 2)),
                                rect(56, -12, 12, 22, "#303038"), ellipse(40, -12, 8, 8, "#e03030")]})
    keys = [{"frame": 1, "rotation": 10}, {"frame": 20, "rotation": 45}, {"frame": 32, "rotation": 10}]
    add("props", name, {"frames": 32, "bounds": [-55, -35, 110, 70],
                        "art": [rect(-50, -30, 14, 44, "#808088", stroke(OUTLINE, 2))],
                        "children": [{"symbol": body, "x": -36, "y": -8, "keyframes": keys},
                                     caption("props", name, "Camera", 0, 52, size=20)]})


security_camera("gygm")
security_camera("guWenMing")


def telescope():
    name = "ui.wyfx.WangYuanJing"
    tube = name + "Tube"
    add("props", tube, {"art": [rect(0, -12, 120, 24, "#c9a24a", stroke(OUTLINE, 2)),
                                rect(110, -16, 20, 32, "#8a6a2a", stroke(OUTLINE, 2))]})
    keys = [{"frame": 1, "rotation": -10}, {"frame": 25, "rotation": -40}, {"frame": 40, "rotation": -10}]
    art = [path("M 0 -100 L -50 0 M 0 -100 L 50 0 M 0 -100 L 0 0", None, stroke("#5a3a20", 6))]
    add("props", name, {"frames": 40, "bounds": [-60, -170, 200, 170], "art": art,
                        "children": [{"symbol": tube, "x": -30, "y": -100, "keyframes": keys},
                                     caption("props", name, "Telescope", 0, 22, size=22)]})


telescope()


def camera_and_tel():
    cam = "ui.gygm.Camera"
    add("props", cam + "Flash", {"art": [ellipse(-50, -50, 100, 100, "#a0ffffff"),
                                         rect(-14, -10, 28, 20, "#f0f0f0", stroke(OUTLINE, 2))]})
    add("props", cam, {"frames": 2, "bounds": [-70, -110, 140, 110], "art": [
        rect(-50, -80, 100, 62, "#303038", stroke(OUTLINE, 2)), ellipse(-22, -72, 44, 44, "#a0b0c0",
                                                                         stroke(OUTLINE, 3)),
        path("M -30 -18 L -45 0 M 30 -18 L 45 0 M 0 -18 L 0 0", None, stroke("#5a3a20", 5))],
        "children": [{"symbol": cam + "Flash", "frames": [2, 2], "x": 30, "y": -92},
                     caption("props", cam, "Old camera", 0, 20, size=22)]})
    tel = "ui.gygm.Tel"
    add("props", tel + "Receiver", {"art": [path("M -40 0 q 40 -24 80 0", None, stroke("#202020", 12)),
                                            rect(-48, -6, 18, 14, "#202020"), rect(30, -6, 18, 14, "#202020")]})
    add("props", tel + "Ring", {"art": [path("M -60 -20 l -10 -10 M -60 0 h -14 M 60 -20 l 10 -10 M 60 0 h 14",
                                             None, stroke("#e03030", 4))]})
    add("props", tel, {"frames": 2, "bounds": [-70, -90, 140, 90], "art": [
        rrect(-50, -50, 100, 50, 10, "#202020", stroke(OUTLINE, 2)), ellipse(-18, -44, 36, 36, "#e8e0c8")],
        "children": [{"symbol": tel + "Receiver", "frames": [1, 1], "y": -54},
                     {"symbol": tel + "Receiver", "frames": [2, 2], "y": -80, "rotation": -15},
                     {"symbol": tel + "Ring", "frames": [2, 2], "y": -50},
                     caption("props", tel, "Telephone", 0, 20, size=22)]})


camera_and_tel()

# The industrial hall's front counter carries the old camera and the telephone; the renaissance hall's desk the
# telescope.
add("props", "ui.gygm.FrontItem", {"bounds": [-400, -110, 800, 110], "art": [
    rect(-400, -110, 800, 24, "#8a6a4a", stroke(OUTLINE, 3)), rect(-380, -86, 760, 86, "#a08060", stroke(OUTLINE, 2)),
    rect(-360, -70, 720, 54, "#b89878")],
    "children": [{"symbol": "ui.gygm.Camera", "x": -200, "y": -110}, {"symbol": "ui.gygm.Tel", "x": 200, "y": -110}]})
add("props", "ui.wyfx.Desk", {"bounds": [-170, -190, 340, 190], "art": [
    rect(-170, -190, 340, 30, "#7a5030", stroke(OUTLINE, 3)), rect(-150, -160, 24, 160, "#6a4020"),
    rect(126, -160, 24, 160, "#6a4020"), rect(-120, -150, 240, 60, "#8a6040", stroke(OUTLINE, 2))],
    "children": [{"symbol": "ui.wyfx.WangYuanJing", "x": 20, "y": -190}]})


def floor_lights():
    name = "ui.guWenMing.DiShangDeng"
    wood, _ = HALL["guWenMing"]
    off, on = name + "Off", name + "On"
    add("props", off, {"art": [ellipse(-272 + i * 68, 18, 32, 32, OFF) for i in range(9)]})
    add("props", on, {"art": [ellipse(-282 + i * 68, 8, 52, 52, GLOW) for i in range(9)] +
                      [ellipse(-272 + i * 68, 18, 32, 32, ON) for i in range(9)]})
    add("props", name, {"frames": 3, "bounds": [-292, 3, 583, 61],
                        "art": [rrect(-292, 3, 583, 61, 12, wood, stroke(OUTLINE, 2))],
                        "children": [{"symbol": off, "frames": [1, 2]},
                                     {"symbol": "StepAni10", "frames": [2, 2], "y": 34},
                                     {"symbol": on, "frames": [3, 3]},
                                     caption("props", name, "Floor lights", 0, -24, size=22)]})


floor_lights()


def projector(pkg, frames, beam_frames, warm=None):
    name = f"ui.{pkg}.TouYing"
    beam = name + "Beam"
    add("props", beam, {"art": [poly([(-20, 0), (20, 0), (160, 520), (-160, 520)], "#50fff8c0")]})
    art = [rect(-4, 0, 8, 30, "#505050"), rrect(-80, 30, 160, 70, 12, "#606068", stroke(OUTLINE, 3)),
           ellipse(-22, 84, 44, 26, "#a0b8d0", stroke(OUTLINE, 2))]
    children = [{"symbol": beam, "frames": list(beam_frames), "y": 100}]
    if warm:
        children.append({"symbol": warm, "frames": [2, 2], "y": 96})
    children.append(caption("props", name, "Projector", 0, 128, size=22))
    add("props", name, {"frames": frames, "bounds": [-85, 0, 170, 110], "art": art, "children": children})


projector("guWenMing", 3, (2, 2))
projector("hhsd", 3, (3, 3), warm="StepAni20")


def plant(pkg, cls, bounds, clip, green):
    """A plant whose fronds lean in the breeze of a tap (frame 2, while its clip plays) and stand up again."""
    bx, by, bw, bh = bounds
    name = f"ui.{pkg}.{cls}"
    fronds = []
    for r in (-40, -15, 15, 40):
        fronds.append(poly([(0, 0), (bw * 0.4 * (r / 40) - 18, -bh * 0.85 + abs(r)),
                            (bw * 0.4 * (r / 40) + 18, -bh * 0.85 + abs(r))], green, stroke("#2a5020", 2)))
    add("props", name + "Fronds", {"art": [rect(-6, -bh * 0.7, 12, bh * 0.7, "#5a4020")] + fronds})
    base_y = by + bh * 0.95
    art = [ellipse(-bw * 0.35, by + bh - 40, bw * 0.7, 40, "#6a5030")]
    children = [{"symbol": name + "Fronds", "frames": [1, 1], "y": num(base_y)},
                {"symbol": name + "Fronds", "frames": [2, 2], "y": num(base_y), "rotation": 14},
                {"symbol": clip, "frames": [2, 2], "y": num(by + bh * 0.45)},
                caption("props", name, "Plant", 0, by + bh - 20, size=22)]
    add("props", name, {"frames": 2, "bounds": [num(v) for v in bounds], "art": art, "children": children})


plant("shiqian", "Plant1", (-130, -360, 260, 360), "ReturnAni30", "#4a8a3a")
plant("shiqi", "Plant", (-125, -380, 250, 380), "ReturnAni53", "#5a9a3a")
plant("shiqi", "Plant2", (-115, -330, 230, 330), "ReturnAni63", "#6aa04a")


def torch():
    name = "ui.shiqi.HuoBa"
    flame = name + "Flame"
    add("props", flame, {"art": [path("M 0 -60 q 26 30 14 56 q -14 10 -28 0 q -12 -26 14 -56 z", "#f08020"),
                                 path("M 0 -36 q 12 18 6 32 q -6 4 -12 0 q -6 -14 6 -32 z", "#ffe060")]})
    add("props", name, {"frames": 3, "bounds": [-25, -85, 50, 170], "art": [
        poly([(-10, -30), (10, -30), (5, 85), (-5, 85)], "#7a5030", stroke(OUTLINE, 2)),
        rect(-14, -36, 28, 12, "#5a3a20")],
        "children": [{"symbol": "StepAni11", "frames": [2, 2], "y": -50},
                     {"symbol": flame, "frames": [3, 3], "y": -34},
                     caption("props", name, "Torch", 0, 105, size=22)]})


torch()


def lock():
    name = "ui.wyfx.MiMaSuo"
    art = [rrect(-65, -85, 130, 170, 12, "#606878", stroke(OUTLINE, 3)), rect(-50, -72, 100, 26, "#203020")]
    for r in range(3):
        for c in range(3):
            art.append(rrect(-44 + c * 32, -30 + r * 32, 24, 24, 4, "#e0e0e8", stroke(OUTLINE, 1)))
    add("props", name, {"frames": 2, "bounds": [-65, -85, 130, 170], "art": art, "children": [
        {"symbol": "PasscodeAni", "frames": [2, 2]}, caption("props", name, "Code lock", 0, 108, size=22)]})


lock()


def write(group, filename):
    body = {"version": 1, "symbols": dict(sorted(SYMBOLS[group].items()))}
    with open(os.path.join(ROOT, filename), "w", encoding="utf-8") as f:
        json.dump(body, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---- Hall furniture without play of its own -----------------------------------------------------------------
# Lamps, jars, railings and the like that the hall tables place: each is one frame of art, drawn inside
# its declared box, with its caption. Symbols whose exhibits gain play later keep these boxes and this look.

def misc(pkg, cls, bounds, art, words, cap_x, cap_y, size=30):
    name = f"ui.{pkg}.{cls}"
    # The caption never reaches below the box: the hall stacks its objects by their boxes' bottoms.
    cap_y = min(cap_y, bounds[1] + bounds[3] - size * 0.98)
    add("misc", name, {"bounds": [num(v) for v in bounds], "art": art,
                       "children": [caption("misc", name, words, cap_x, cap_y, size=size)]})


GLASS = "#c8e4f0"
BRASS = "#c9a24a"
IRON = "#4a4a52"


def ceiling_lamp(pkg, cls, bounds, shade_color, words="Lamp", style="cone"):
    """A lamp hanging from the ceiling (its origin): a chain and a shade with a lit bulb, a chandelier of candles,
    or a brass oil lamp with its flame."""
    bx, by, bw, bh = bounds
    top = by + bh * 0.42
    art = [rect(-3, by, 6, top - by + 4, "#505050")]
    if style == "cone":
        bulb_y = by + bh - bw * 0.5
        art += [ellipse(-bw * 0.5, by + bh - bw, bw, bw, GLOW),
                poly([(-bw * 0.16, top), (bw * 0.16, top), (bw * 0.48, bulb_y), (-bw * 0.48, bulb_y)], shade_color,
                     stroke(OUTLINE, 3)),
                ellipse(-bw * 0.16, bulb_y - bw * 0.12, bw * 0.32, bw * 0.3, ON, stroke(OUTLINE, 2))]
    elif style == "chandelier":
        arm_y = top + bh * 0.24
        art += [rect(-6, top, 12, bh * 0.5, BRASS, stroke(OUTLINE, 2)),
                path(f"M {num(-bw * 0.4)} {num(arm_y)} q {num(bw * 0.4)} {num(bh * 0.3)} {num(bw * 0.8)} 0", None,
                     stroke(BRASS, 7)),
                ellipse(-16, top + bh * 0.46, 32, 20, BRASS, stroke(OUTLINE, 2))]
        for x, y in ((-bw * 0.4, arm_y), (0, top + bh * 0.16), (bw * 0.4, arm_y)):
            art += [ellipse(x - 18, y - 62, 36, 36, GLOW),
                    rect(x - 7, y - 30, 14, 30, "#f8f4e8", stroke(OUTLINE, 2)),
                    path(f"M {num(x)} {num(y - 56)} q 10 12 0 22 q -10 -10 0 -22 z", "#ffb020"),
                    ellipse(x - 16, y - 4, 32, 10, BRASS, stroke(OUTLINE, 2))]
    else:  # an oil lamp: a bowl of brass with a flame on its rim
        rim = top + bh * 0.2
        art += [ellipse(-bw * 0.4, rim - bw * 0.75, bw * 0.8, bw * 0.8, GLOW),
                path(f"M 0 {num(rim - 54)} q 22 26 0 54 q -22 -28 0 -54 z", "#ffb020", stroke("#c06010", 2)),
                path(f"M 0 {num(rim - 34)} q 10 14 0 30 q -10 -14 0 -30 z", "#ffe060"),
                path(f"M {num(-bw * 0.46)} {num(rim)} h {num(bw * 0.92)} q 0 {num(bh * 0.34)} {num(-bw * 0.46)} "
                     f"{num(bh * 0.34)} q {num(-bw * 0.46)} 0 {num(-bw * 0.46)} {num(-bh * 0.34)} z", shade_color,
                     stroke(OUTLINE, 3))]
    misc(pkg, cls, bounds, art, words, 0, by + bh * 0.2)


def wall_lamp(pkg, cls, bounds, metal, words="Lamp"):
    """A lamp on an arm from the wall (the box's left side), its glass globe lit."""
    bx, by, bw, bh = bounds
    art = [rrect(bx, by + bh * 0.25, 18, bh * 0.5, 6, metal, stroke(OUTLINE, 2)),
           path(f"M {num(bx + 16)} {num(by + bh * 0.5)} q {num(bw * 0.4)} 0 {num(bw * 0.45)} {num(-bh * 0.2)}",
                None, stroke(metal, 7)),
           ellipse(bx + bw * 0.2, by, bw * 0.8, bw * 0.8, GLOW),
           ellipse(bx + bw * 0.38, by + bh * 0.08, bw * 0.44, bw * 0.44, ON, stroke(OUTLINE, 2)),
           rect(bx + bw * 0.44, by + bh * 0.08 + bw * 0.4, bw * 0.32, 12, metal, stroke(OUTLINE, 2))]
    misc(pkg, cls, bounds, art, words, 0, by + bh - 26)


def standing_lamp(pkg, cls, bounds, shade_color, words="Lamp", lantern=False):
    """A lamp on a pole that stands on the floor (its origin at the foot)."""
    bx, by, bw, bh = bounds
    art = [ellipse(bx + 2, -16, bw - 4, 16, IRON, stroke(OUTLINE, 2)),
           rect(-4, by + bh * 0.25, 8, bh * 0.75 - 8, IRON)]
    if lantern:
        art += [ellipse(bx, by, bw, bw, GLOW),
                rect(bx + 8, by + 12, bw - 16, bh * 0.2, "#f8f0c0", stroke(OUTLINE, 3)),
                rect(-4, by + 12, 8, bh * 0.2, IRON),
                poly([(bx + 2, by + 12), (bx + bw / 2, by), (bx + bw - 2, by + 12)], shade_color, stroke(OUTLINE, 2)),
                rect(bx + 4, by + 12 + bh * 0.2, bw - 8, 8, shade_color, stroke(OUTLINE, 2))]
    else:
        art += [ellipse(bx, by + bh * 0.08, bw, bw, GLOW),
                poly([(bx + bw * 0.25, by), (bx + bw * 0.75, by), (bx + bw, by + bh * 0.25), (bx, by + bh * 0.25)],
                     shade_color, stroke(OUTLINE, 3))]
    misc(pkg, cls, bounds, art, words, 0, -44)


def lantern(pkg, cls, bounds, metal, words="Lantern"):
    """A ship's lantern on a hook: a ring, a cap, a glass with a flame, a foot."""
    bx, by, bw, bh = bounds
    art = [ellipse(-12, by, 24, 22, None, stroke(metal, 5)),
           ellipse(bx, by + 22, bw, bw, GLOW),
           poly([(-bw * 0.3, by + 40), (0, by + 18), (bw * 0.3, by + 40)], metal, stroke(OUTLINE, 2)),
           rect(-bw * 0.28, by + 40, bw * 0.56, bh * 0.36, "#f8f0c0", stroke(OUTLINE, 3)),
           rect(-4, by + 40, 8, bh * 0.36, metal), path(f"M 0 {num(by + 56)} q 12 18 0 34 q -12 -16 0 -34 z",
                                                        "#ffa020"),
           rect(-bw * 0.34, by + 40 + bh * 0.36, bw * 0.68, 12, metal, stroke(OUTLINE, 2))]
    misc(pkg, cls, bounds, art, words, 0, by + bh - 26)




def jar(cls, color, band):
    art = [path("M -24 -116 h 48 v 14 q 30 18 30 50 q 0 46 -30 50 h -48 q -30 -4 -30 -50 q 0 -32 30 -50 z", color,
                stroke(OUTLINE, 3)),
           rect(-28, -120, 56, 10, color, stroke(OUTLINE, 2)),
           path("M -48 -60 h 96", None, stroke(band, 6))]
    misc("hhsd", cls, (-45, -120, 90, 120), art, "Jar", 0, -30)


def grilled_fish():
    art = [path("M -48 -26 q 40 -26 80 0 l 28 -18 v 40 l -28 -18 q -40 26 -80 0 z", "#c0783a",
                stroke(OUTLINE, 3)),
           ellipse(-40, -34, 10, 10, "#202020"),
           path("M -20 -40 l 10 22 M 0 -42 l 10 24 M 20 -40 l 8 20", None, stroke("#5a2a10", 4)),
           rect(-62, -10, 124, 8, "#7a5030", stroke(OUTLINE, 1))]
    misc("hhsd", "KaoYu", (-65, -50, 130, 50), art, "Grilled fish", 0, -76)


def bread_basket():
    art = [ellipse(-40, -60, 36, 26, "#d8a050", stroke(OUTLINE, 2)), ellipse(-4, -60, 40, 26, "#c88a3a",
                                                                           stroke(OUTLINE, 2)),
           ellipse(-22, -52, 50, 26, "#e0b060", stroke(OUTLINE, 2)),
           path("M -54 -40 h 108 l -12 40 h -84 z", "#a87840", stroke(OUTLINE, 3)),
           path("M -48 -26 h 96 M -42 -12 h 84", None, stroke("#6a4a20", 3))]
    misc("hhsd", "MianBaoC", (-55, -60, 110, 60), art, "Bread", 0, -86)


def notice_board():
    wood, _ = HALL["hhsd"]
    art = [rect(-8, -120, 16, 120, "#6a4a30", stroke(OUTLINE, 2)),
           rrect(-78, -258, 156, 150, 10, wood, stroke(OUTLINE, 3)), rect(-66, -246, 132, 126, PAPER),
           # A chart of the sea with a course and an X.
           path("M -54 -150 q 30 -60 60 -40 t 46 -40", None, stroke("#c03030", 3)),
           path("M 44 -238 l 14 14 M 58 -238 l -14 14", None, stroke("#c03030", 4)),
           ellipse(-50, -232, 36, 24, "#7ab06a", stroke(OUTLINE, 1))]
    misc("hhsd", "ZiLiaoPai", (-80, -260, 160, 260), art, "Sea chart", 0, -60)


def key_board():
    art = [rrect(-96, -72, 192, 144, 10, "#8a6a4a", stroke(OUTLINE, 3))]
    for x in (-60, 0, 60):
        art.append(ellipse(x - 5, -58, 10, 10, "#303030"))
        art += [ellipse(x - 12, -52, 24, 24, None, stroke(BRASS, 5)), rect(x - 3, -30, 6, 50, BRASS),
                rect(x + 2, 6, 10, 6, BRASS), rect(x + 2, 14, 8, 6, BRASS)]
    misc("hhsd", "KeyView", (-100, -75, 200, 150), art, "Keys", 0, 48)


def tall_torch():
    art = [poly([(-10, -230), (10, -230), (6, 0), (-6, 0)], "#7a5030", stroke(OUTLINE, 2)),
           ellipse(-30, -14, 60, 14, "#8a8070", stroke(OUTLINE, 2)),
           poly([(-20, -246), (20, -246), (12, -226), (-12, -226)], "#5a3a20", stroke(OUTLINE, 2)),
           ellipse(-35, -300, 70, 70, GLOW),
           path("M 0 -300 q 28 32 16 54 q -16 10 -32 0 q -12 -24 16 -54 z", "#f08020"),
           path("M 0 -278 q 12 18 6 30 q -6 4 -12 0 q -6 -14 6 -30 z", "#ffe060")]
    misc("shiqi", "HuoBa2", (-35, -300, 70, 300), art, "Torch", 0, -40)


def railing():
    art = [rect(-160, 0, 320, 20, "#c9a24a", stroke(OUTLINE, 3)), rect(-160, 180, 320, 20, "#8a6a3a",
                                                                       stroke(OUTLINE, 3))]
    for x in range(-140, 160, 40):
        art += [path(f"M {x - 8} 20 q -8 40 0 70 q 8 14 0 24 q -10 30 0 66 h 16 q 10 -36 0 -66 q -8 -10 0 -24 "
                     f"q 8 -30 0 -70 z", "#e8dcc0", stroke(OUTLINE, 2))]
    misc("diguo", "LanGan", (-160, 0, 320, 200), art, "Railing", 0, 100)


# Industrial revolution: electric lamps from the ceiling and the walls, and standard lamps along the floor.
for cls in ("NormalLamp1", "NormalLamp2", "Lamp4"):
    ceiling_lamp("gygm", cls, (-55, 0, 110, 200), "#4a5a50")
for cls in ("Lamp1", "Lamp5", "Lamp6"):
    wall_lamp("gygm", cls, (-50, -80, 100, 160), IRON)
standing_lamp("gygm", "FloorLamp1", (-30, -240, 60, 240), "#e8d8a0")

# Renaissance: candle chandeliers and standard lamps.
for cls in ("FloorLamp1", "FloorLamp2"):
    standing_lamp("wyfx", cls, (-40, -300, 80, 300), "#c8b070")
for cls in ("Lamp1", "Lamp2", "Lamp3", "Lamp4"):
    ceiling_lamp("wyfx", cls, (-60, 0, 120, 200), BRASS, "Chandelier", style="chandelier")

# Age of sail: the galley (jars, fish, bread), the chart, the keys and the lanterns.
jar("TaoGuan1", "#b06a3a", "#e8d8b0")
jar("TaoGuan2", "#8a7a5a", "#3a5a6a")
jar("TaoGuan3", "#a0503a", "#f0c060")
grilled_fish()
bread_basket()
notice_board()
key_board()
standing_lamp("hhsd", "FloorLamp", (-40, -300, 80, 300), "#2f6670", lantern=True)
for cls in ("Lamp1", "Lamp2"):
    lantern("hhsd", cls, (-50, -80, 100, 160), "#2f4a50")

# Stone age, ancient civilisations, empire.
tall_torch()
ceiling_lamp("guWenMing", "Lamp1", (-55, 0, 110, 190), BRASS, "Oil lamp", style="oil")
railing()


write("boards", "ex_boards.json")
write("props", "ex_props.json")
write("misc", "ex_misc.json")
