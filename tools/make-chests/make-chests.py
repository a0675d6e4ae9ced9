#!/usr/bin/env python3
"""Writes content/symbols/ex_chests.json: the age-of-sail hall's three treasure chests (their lids, holders, the
padlock and its hint bubble, the inner chest and the key), the food that the stores chest hands out, the galley
stove and the industrial hall's gear train with its lever.

Each piece is drawn as a simple picture of the thing it stands for, with a short English caption (the exhibit's
child "caption", which the game keeps upright). Run from anywhere; the file is rewritten whole.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "make-exhibits"))
from artkit import INK, OUTLINE, ellipse, num, path, poly, rect, rrect, stroke, text  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "symbols", "ex_chests.json")

WOOD = "#8a5a2a"
WOOD_LIGHT = "#a87038"
WOOD_DARK = "#4a2c14"
BRASS = "#c9a24a"
IRON = "#4a4a52"
STEEL = "#9a9aa4"

SYMBOLS = {}


def child(symbol, name=None, x=0, y=0, frames=None, keyframes=None, **more):
    c = {}
    if name:
        c["name"] = name
    c["symbol"] = symbol
    if frames:
        c["frames"] = list(frames)
    if x:
        c["x"] = num(x)
    if y:
        c["y"] = num(y)
    for k, v in more.items():
        c[k] = num(v)
    if keyframes:
        c["keyframes"] = [{k: v if k == "frame" else num(v) for k, v in key.items()} for key in keyframes]
    return c


def add(name, **sym):
    SYMBOLS[name] = {k: v for k, v in sym.items() if v is not None}


def caption(owner, words, x, y, size=26):
    """A caption drawn around its own origin, and its placement as the owner's child "caption"."""
    w = max(90, int(len(words) * size * 0.62) + 24)
    h = int(size * 1.6)
    add(owner + "Caption", art=[rrect(-w / 2, -h / 2, w, h, 8, "#f4ecd8", stroke("#6a5a48", 2)),
                                text(-w / 2, -h / 2 + size * 0.18, w, h, words, size)])
    return child(owner + "Caption", "caption", x, y)


# ---- Chests -------------------------------------------------------------------------------------------------
# A chest's rim is a straight line; its lid is hinged at the rim's right end and swings up past upright to open.

def lid_art(width, height, lock_plate):
    """A domed lid lying on its hinge at (0, 0), reaching left along the rim."""
    art = [path(f"M {num(-width)} 0 v {num(-height * 0.45)} q {num(width / 2)} {num(-height * 1.1)} {num(width)} 0 "
                f"v {num(height * 0.45)} z", WOOD_LIGHT, stroke(OUTLINE, 3)),
           rect(-width * 0.8 - 7, -height * 0.98, 14, height * 0.98, BRASS, stroke(OUTLINE, 1)),
           rect(-width * 0.2 - 7, -height * 0.98, 14, height * 0.98, BRASS, stroke(OUTLINE, 1)),
           rect(-width, -8, width, 8, BRASS, stroke(OUTLINE, 2))]
    if lock_plate:
        art += [rrect(-width / 2 - 14, -22, 28, 22, 4, BRASS, stroke(OUTLINE, 2))]
    return art


def front_art(left, rim, right, bottom, lock_plate=True):
    w = right - left
    art = [rect(left, rim, w, bottom - rim, WOOD, stroke(OUTLINE, 3)),
           rect(left, rim + (bottom - rim) * 0.45, w, 5, WOOD_DARK),
           rect(left + w * 0.2 - 7, rim, 14, bottom - rim, BRASS, stroke(OUTLINE, 1)),
           rect(left + w * 0.8 - 7, rim, 14, bottom - rim, BRASS, stroke(OUTLINE, 1)),
           rect(left, rim, w, 10, BRASS, stroke(OUTLINE, 2)),
           rrect(left + 4, bottom, 22, 14, 4, WOOD_DARK), rrect(right - 26, bottom, 22, 14, 4, WOOD_DARK)]
    if lock_plate:
        mid = (left + right) / 2
        art += [rrect(mid - 16, rim + 6, 32, 30, 4, BRASS, stroke(OUTLINE, 2)),
                ellipse(mid - 4, rim + 14, 8, 8, "#303030"), rect(mid - 2, rim + 20, 4, 10, "#303030")]
    return art


def lid_clip(name, hinge, width, height, shut_frames, lock_plate=True):
    """A timeline of the lid alone: shut on frame 1, swung open by `open_at`, shut again on its last frame."""
    open_at, rest_at, last = shut_frames
    keys = [{"frame": 1, "rotation": 0}, {"frame": open_at, "rotation": 100}]
    if rest_at != open_at:
        keys.append({"frame": rest_at, "rotation": 100})
    keys.append({"frame": last, "rotation": 0})
    add(name + ".Lid", art=lid_art(width, height, lock_plate))
    return child(name + ".Lid", "lid", hinge[0], hinge[1], keyframes=keys)


def interior(left, rim, right):
    """The dark inside of the chest, seen over the rim once the lid is up."""
    return [poly([(left + 6, rim), (left + 18, rim - 26), (right - 18, rim - 26), (right - 6, rim)], "#2a180a",
                 stroke(OUTLINE, 2)),
            ellipse(left - 6, 70, right - left + 12, 18, "#00000030")]


def open_chest(cls, words, holder):
    """An age-of-sail chest opened with a tap: the lid (child "cover") opens on frame 13 and shuts by frame 24."""
    name = f"ui.hhsd.{cls}"
    left, rim, right, bottom = -107, -60, 103, 59
    add(name + ".Cover", frames=24, children=[lid_clip(name + ".Cover", (right, rim), right - left, 44, (13, 13, 24))])
    add(name + ".Front", art=front_art(left, rim, right, bottom))
    children = [child(name + ".Cover", "cover")]
    if holder:
        add(name + ".Holder", bounds=[-100, -50, 200, 50], art=[rect(-100, -50, 200, 50, "#00000000")])
        children.append(child(name + ".Holder", "container", 0, -40))
    children += [child(name + ".Front", "front"), caption(name, words, 0, 18)]
    add(name, bounds=[-111, -90, 214, 149], art=interior(left, rim, right), children=children)


open_chest("TreasureBox1", "Treasure chest", holder=False)
open_chest("TreasureBox2", "Food chest", holder=True)


def locked_chest():
    """The padlocked chest: an inner chest ("box") with its own lid, the padlock ("locker") on its front, a hint
    bubble showing the key ("bubble") and, on the floor beside it, the key that opens it."""
    name = "ui.hhsd.TreasureBoxWithLocker"
    box = "ui.hhsd.TBox"
    left, rim, right, bottom = -95, -18, 100, 78
    # The inner chest: shut on 1, lid open by 14 where the treasures show, resting open on 18, shut again by 28.
    add(box + ".Front", art=front_art(left, rim, right, bottom, lock_plate=False))
    # Two gold coins wait inside the inner chest.
    add(box + ".Holder", children=[child("ui.hhsd.BigCoin1", x=-40), child("ui.hhsd.BigCoin2", x=40)])
    add(box + ".Lights", frames=8, children=[
        child(box + ".Star", x=x, y=y, keyframes=[{"frame": 1, "alpha": a0, "scaleX": s0, "scaleY": s0},
                                                   {"frame": 4, "alpha": 1 - a0, "scaleX": 1.4 - s0, "scaleY": 1.4 - s0},
                                                   {"frame": 8, "alpha": a0, "scaleX": s0, "scaleY": s0}])
        for x, y, a0, s0 in ((-60, -70, 0.2, 0.5), (0, -100, 1, 0.9), (55, -64, 0.3, 0.6))])
    star = []
    for i in range(8):
        a = i * math.pi / 4
        r = 22 if i % 2 == 0 else 7
        star.append((r * math.cos(a), r * math.sin(a)))
    add(box + ".Star", art=[poly(star, "#fff4a0", stroke("#d0a020", 2))])
    add(box, frames=28, bounds=[-97, -60, 199, 152], art=interior(left, rim, right), children=[
        lid_clip(box, (right, rim), right - left, 40, (14, 18, 28), lock_plate=False),
        child(box + ".Holder", "container", 0, -11),
        child(box + ".Front", "front"),
        child(box + ".Lights", "lights", 0, 0, frames=(14, 28)),
    ])
    # The padlock, hung on the front of the inner chest.
    add(name + ".Locker", art=[path("M -18 -20 v -16 q 18 -30 36 0 v 16", None, stroke("#707078", 8)),
                               rrect(-26, -22, 52, 44, 6, "#c0c0c8", stroke(OUTLINE, 3)),
                               ellipse(-6, -12, 12, 12, "#303030"), rect(-3, -4, 6, 16, "#303030")])
    # The hint: a bubble with a key in it pops up and fades away; it rests on its last frame, unseen.
    add(name + ".BubbleArt", art=[ellipse(-70, -56, 140, 100, "#ffffff", stroke(OUTLINE, 3)),
                                  poly([(-16, 38), (8, 40), (-24, 70)], "#ffffff", stroke(OUTLINE, 3)),
                                  ellipse(-50, -22, 34, 34, BRASS, stroke(OUTLINE, 3)),
                                  ellipse(-40, -12, 14, 14, "#ffffff"),
                                  rect(-18, -9, 60, 8, BRASS, stroke(OUTLINE, 2)),
                                  rect(28, -1, 8, 16, BRASS, stroke(OUTLINE, 2)),
                                  rect(14, -1, 8, 12, BRASS, stroke(OUTLINE, 2))])
    add(name + ".Bubble", frames=30, children=[child(name + ".BubbleArt", keyframes=[
        {"frame": 1, "scaleX": 0.2, "scaleY": 0.2, "alpha": 0}, {"frame": 6, "scaleX": 1, "scaleY": 1, "alpha": 1},
        {"frame": 24, "alpha": 1}, {"frame": 30, "alpha": 0}])])
    # Its own art is the inner chest's outline, unseen, so that a touch anywhere on the locked chest is its own.
    add(name, bounds=[-107, -70, 200, 158], art=[rect(left - 2, rim - 42, right - left + 4, bottom - rim + 56,
                                                      "#00000000")], children=[
        child(box, "box"),
        child(name + ".Locker", "locker", 2, 12),
        child(name + ".Bubble", "bubble", -10, -150),
        caption(name, "Locked chest", 0, 54),
        child("ui.hhsd.Key2", x=-170, y=80),
    ])


def key():
    """A big old key lying on its side: its bow at the left, its bit hanging under the shaft's right end."""
    art = [ellipse(-42, -46, 40, 40, BRASS, stroke(OUTLINE, 3)), ellipse(-30, -34, 16, 16, "#f4ecd8"),
           rect(-4, -31, 46, 10, BRASS, stroke(OUTLINE, 2)), rect(30, -22, 10, 20, BRASS, stroke(OUTLINE, 2)),
           rect(16, -22, 9, 14, BRASS, stroke(OUTLINE, 2))]
    add("ui.hhsd.Key2", bounds=[-42, -48, 84, 48], art=art)


locked_chest()
key()


# ---- The stores chest's food --------------------------------------------------------------------------------
# Loose food of the age-of-sail hall, each standing on its bottom middle.

def food(cls, bounds, art):
    add(f"ui.hhsd.{cls}", bounds=list(bounds), art=art)


food("DaMianBao", (-40, -34, 80, 34), [
    path("M -40 0 q -4 -34 40 -34 q 44 0 40 34 z", "#d8a050", stroke("#8a5a20", 3)),
    path("M -20 -24 l 8 10 M 0 -28 l 8 12 M 20 -24 l 8 10", None, stroke("#8a5a20", 3))])
food("Fish", (-45, -30, 90, 30), [
    path("M -30 -15 q 30 -22 60 0 q -30 22 -60 0 z", "#7aa0c0", stroke("#2a4a6a", 3)),
    poly([(-30, -15), (-45, -28), (-45, -2)], "#7aa0c0", stroke("#2a4a6a", 3)),
    ellipse(16, -20, 7, 7, "#1a1a1a")])
food("Apple", (-24, -48, 48, 48), [
    ellipse(-24, -44, 48, 44, "#d83a2a", stroke("#7a1a10", 3)), rect(-2, -50, 4, 10, "#5a3a1a"),
    path("M 2 -44 q 12 -12 20 -4 q -10 8 -20 4 z", "#4a9a3a", stroke("#2a5a1a", 2))])
food("XiHongShi", (-25, -46, 50, 46), [
    ellipse(-25, -40, 50, 40, "#e8442a", stroke("#8a1a10", 3)),
    poly([(0, -46), (6, -38), (16, -40), (8, -34), (-8, -34), (-16, -40), (-6, -38)], "#3a8a2a",
         stroke("#1a4a10", 2))])
grapes = [rect(-2, -58, 4, 12, "#5a3a1a")]
for gx, gy in ((-14, -46), (0, -46), (14, -46), (-7, -33), (7, -33), (0, -20)):
    grapes.append(ellipse(gx - 9, gy - 4, 18, 18, "#7a3a9a", stroke("#3a1a4a", 2)))
food("Grape", (-24, -58, 48, 58), grapes)


# ---- The galley stove ---------------------------------------------------------------------------------------

def stove():
    name = "ui.hhsd.HuoLu"
    add(name + ".Fire", frames=2, children=[child(name + ".Flames", frames=(1, 1)),
                                            child(name + ".Embers", frames=(2, 2))])
    add(name + ".Flames", art=[rrect(-50, -46, 100, 70, 30, "#2a1a14"),
                               path("M -30 20 q -10 -40 10 -60 q 0 24 14 30 q 6 -30 24 -42 q 4 36 14 52 q 0 20 -62 "
                                    "20 z", "#f08020", stroke("#c04010", 2)),
                               path("M -14 20 q -4 -20 8 -30 q 4 14 10 16 q 6 -10 12 -14 q 4 18 2 28 z", "#ffe060")])
    add(name + ".Embers", art=[rrect(-50, -46, 100, 70, 30, "#2a1a14"),
                               ellipse(-30, 6, 60, 14, "#5a3020"), ellipse(-14, 8, 10, 6, "#a04020"),
                               ellipse(6, 10, 8, 5, "#a04020")])
    add(name + ".Bubble", art=[ellipse(-8, -8, 16, 16, "#e0f0ff", stroke("#7090b0", 2))])
    add(name + ".Bubbles", frames=16, children=[
        child(name + ".Bubble", x=bx, keyframes=[{"frame": 1, "y": 0, "alpha": 1},
                                                 {"frame": 16, "y": -60, "alpha": 0}])
        for bx in (-14, 4, 18)])
    add(name + ".Wave", art=[path("M 0 0 q 10 -12 0 -24 q -10 -12 0 -24", None, stroke("#f0c0a0", 4))])
    add(name + ".Heat", frames=12, children=[
        child(name + ".Wave", x=hx, keyframes=[{"frame": 1, "y": 0, "alpha": 0.9}, {"frame": 12, "y": -40, "alpha": 0}])
        for hx in (-30, 0, 30)])
    art = [rect(52, -161, 26, 90, IRON, stroke(OUTLINE, 2)),
           rrect(-95, -70, 190, 190, 16, "#5a5a62", stroke(OUTLINE, 3)),
           rect(-105, -80, 210, 16, "#3a3a42", stroke(OUTLINE, 2)),
           rect(-86, 120, 20, 16, "#3a3a42"), rect(66, 120, 20, 16, "#3a3a42"),
           # the kettle on the hob
           path("M -70 -80 q -6 -56 40 -56 q 46 0 40 56 z", "#b0b8c0", stroke(OUTLINE, 3)),
           path("M 8 -110 l 30 -22", None, stroke("#b0b8c0", 8)),
           path("M -52 -130 q 22 -30 44 0", None, stroke(OUTLINE, 4))]
    add(name, bounds=[-105, -161, 244, 297], art=art, children=[
        child(name + ".Fire", "fire", 0, 30),
        child(name + ".Bubbles", "paopao", 30, -150),
        child(name + ".Heat", "airMc", -30, -90),
        caption(name, "Stove", 0, 96),
    ])


stove()


# ---- The gear train -----------------------------------------------------------------------------------------
# Four meshing gears on a wall plate and the lever that sets them turning. A gear's turn repeats after one tooth,
# so its few frames loop without a jump.

def gear(name, radius, teeth, color, clockwise, frames=8):
    pts = []
    for i in range(teeth * 2):
        a = i * math.pi / teeth
        rr = radius if i % 2 == 0 else radius * 0.8
        for da in (-0.1, 0.1):
            pts.append((rr * math.cos(a + da), rr * math.sin(a + da)))
    add(name + ".Art", art=[poly(pts, color, stroke(OUTLINE, 3)),
                            ellipse(-radius * 0.5, -radius * 0.5, radius, radius, "#00000020"),
                            rect(-radius * 0.6, -4, radius * 1.2, 8, "#00000030"),
                            ellipse(-radius * 0.18, -radius * 0.18, radius * 0.36, radius * 0.36, IRON,
                                    stroke(OUTLINE, 2))])
    step = 360 / teeth * (frames - 1) / frames * (1 if clockwise else -1)
    add(name, frames=frames, children=[child(name + ".Art", keyframes=[{"frame": 1, "rotation": 0},
                                                                       {"frame": frames, "rotation": step}])])


def gears():
    """The plate hangs on the wall over the hall's car board, which stands in front of its lower part: the gears,
    the lever and the caption sit in the part the board leaves in sight."""
    name = "ui.gygm.ChiLun"
    specs = [("c1", -200, -70, 70, 10, STEEL, True), ("c2", -90, -50, 48, 8, BRASS, False),
             ("c3", -5, -90, 48, 8, STEEL, True), ("c4", 100, -60, 60, 10, BRASS, False)]
    view = []
    for cname, gx, gy, r, teeth, color, cw in specs:
        sym = f"{name}.Gear{cname[1]}"
        gear(sym, r, teeth, color, cw)
        view.append(child(sym, cname, gx, gy))
    add(name + ".View", children=view)
    # The lever: off leaning left on frame 1, on leaning right on frame 7, back to off by frame 12.
    add(name + ".Handle", art=[rect(-6, -90, 12, 90, IRON, stroke(OUTLINE, 2)),
                               ellipse(-18, -110, 36, 36, "#d83a2a", stroke(OUTLINE, 3))])
    add(name + ".Switcher", frames=12, art=[rrect(-40, -10, 80, 30, 8, "#3a3a42", stroke(OUTLINE, 2)),
                                            text(-62, -40, 44, 24, "OFF", 18, "#f4ecd8"),
                                            text(18, -40, 44, 24, "ON", 18, "#f4ecd8")],
        children=[child(name + ".Handle", keyframes=[{"frame": 1, "rotation": -35}, {"frame": 7, "rotation": 35},
                                                     {"frame": 12, "rotation": -35}])])
    art = [rrect(-298, -178, 596, 232, 18, "#8a8a94", stroke(OUTLINE, 4)),
           rrect(-284, -164, 568, 204, 12, "#6a6a74")]
    for bx, by in ((-270, -150), (270, -150), (-270, 26), (270, 26)):
        art.append(ellipse(bx - 8, by - 8, 16, 16, "#c0c0c8", stroke(OUTLINE, 2)))
    add(name, bounds=[-298, -178, 596, 370], art=art, children=[
        child(name + ".View", "view"),
        child(name + ".Switcher", "switcher", 220, 12),
        caption(name, "Gears", 20, 22),
    ])


gears()


with open(OUT, "w", encoding="utf-8") as f:
    json.dump({"version": 1, "symbols": dict(sorted(SYMBOLS.items()))}, f, ensure_ascii=False, indent=1)
    f.write("\n")
