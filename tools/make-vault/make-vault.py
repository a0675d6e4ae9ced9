#!/usr/bin/env python3
"""Writes the stand-in art of the renaissance hall's gem vault and its key: content/symbols/ex_vault.json.

The vault is drawn in its own space around the point where the hall places it: a steel vault with a round-dialled
door (three dials, each with its knob, lamp and a gold mark at the quarter it wants) that swings open over its 46
frames; behind it a barred gate with a padlock, which rises when opened, and a hint bubble asking for the key;
inside, the room with five shelves, whose markers line1 to line5 give the shelf lines, and the layers c1 to c4.
Run from anywhere; the file is rewritten whole.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "make-exhibits"))
from artkit import INK, OUTLINE, ellipse, num, path, poly, rect, rrect, stroke, text  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "symbols", "ex_vault.json")

STEEL = "#6e7886"
STEEL_DARK = "#4a525e"
STEEL_LIGHT = "#a4aebb"
BRASS = "#c9a24a"
GOLD = "#e8b830"
ROOM = "#2c2630"
WOOD = "#8a5a30"
RED = "#d03a30"
GREEN = "#3ac050"

DOOR_FRAMES = 46
GATE_FRAMES = 14
BUBBLE_FRAMES = 40

# The room, in vault space: the walls the vault's drop test names, and the door that covers them.
ROOM_LEFT, ROOM_RIGHT, ROOM_TOP, ROOM_BOTTOM = -320, 310, -400, 180
DOOR_LEFT, DOOR_TOP, DOOR_W, DOOR_H = -330, -410, 650, 600
ROOM_AT = (0, -20)  # the room clip's place in the vault
DIAL_Y = -300
DIALS = [(-200, 1), (-5, 2), (190, 3)]  # x in vault space, the quarter each wants
# Shelf lines in vault space, top to bottom; the fourth slopes and the second stops short of the right wall.
SHELVES = [
    [(-310, -310), (300, -310)],
    [(-310, -215), (100, -215)],
    [(-310, -120), (300, -120)],
    [(-310, -40), (0, -30), (300, -10)],
    [(-318, 160), (308, 160)],
]


def circle(cx, cy, r, fill, line=None):
    return ellipse(cx - r, cy - r, 2 * r, 2 * r, fill, line)


SYMBOLS = {}


def add(name, sym):
    assert name not in SYMBOLS, name
    SYMBOLS[name] = sym


def caption(owner, words, x, y, size=30):
    """The owner's child "caption": a plate drawn around its own origin, which the game keeps upright."""
    w = max(90, int(len(words) * size * 0.62) + 24)
    h = int(size * 1.6)
    name = owner + "Caption"
    add(name, {"art": [rrect(-w / 2, -h / 2, w, h, 8, "#f4ecd8", stroke("#6a5a48", 2)),
                       text(-w / 2, -h / 2 + size * 0.18, w, h, words, size)]})
    return {"name": "caption", "symbol": name, "x": num(x), "y": num(y)}


# ---- the dials ---------------------------------------------------------------------------------------------------

def dials():
    face = "ui.wyfx.DoorLockerFace"
    art = [circle(0, 0, 74, STEEL_DARK, stroke(OUTLINE, 4)), circle(0, 0, 64, "#d8dde4", stroke(OUTLINE, 2))]
    for q in range(4):
        a = math.radians(q * 90 - 90)
        art.append(path(f"M {num(52 * math.cos(a))} {num(52 * math.sin(a))} "
                        f"L {num(63 * math.cos(a))} {num(63 * math.sin(a))}", None, stroke(INK, 4)))
    add(face, {"art": art})
    knob = "ui.wyfx.DoorLockerKnob"
    # Drawn pointing up: its turn is the dial's position.
    add(knob, {"art": [circle(0, 0, 46, "#8a94a2", stroke(OUTLINE, 3)), circle(0, 0, 30, STEEL_LIGHT, stroke(OUTLINE, 2)),
                       poly([(0, -50), (14, -24), (-14, -24)], RED, stroke(OUTLINE, 2)),
                       rect(-5, -26, 10, 26, RED), circle(0, 0, 8, OUTLINE)]})
    lamp = "ui.wyfx.DoorLockerLamp"
    add(lamp, {"frames": 2, "children": [{"symbol": lamp + "Off", "frames": [1, 1]},
                                         {"symbol": lamp + "On", "frames": [2, 2]}]})
    add(lamp + "Off", {"art": [circle(0, 0, 13, "#6a1a16", stroke(OUTLINE, 2)), circle(-4, -4, 4, "#a04038")]})
    add(lamp + "On", {"art": [circle(0, 0, 22, "#6080ff80"), circle(0, 0, 13, GREEN, stroke(OUTLINE, 2)),
                              circle(-4, -4, 4, "#d0ffd8")]})
    for _, want in DIALS:
        a = math.radians(want * 90 - 90)
        mark = circle(69 * math.cos(a), 69 * math.sin(a), 9, GOLD, stroke(OUTLINE, 2))
        add(f"ui.wyfx.DoorLocker{want}", {"art": [], "children": [
            {"symbol": face}, {"symbol": "ui.wyfx.DoorLockerMark" + str(want)},
            {"name": "btn", "symbol": knob}, {"name": "s", "symbol": lamp, "y": 96}]})
        add("ui.wyfx.DoorLockerMark" + str(want), {"art": [mark]})


# ---- the door ----------------------------------------------------------------------------------------------------

def door():
    panel = "ui.wyfx.LockedDoor1Panel"
    # Drawn from its hinge (the origin) to the right, so that squeezing it sideways swings it on the hinge.
    art = [rrect(0, 0, DOOR_W, DOOR_H, 18, STEEL, stroke(OUTLINE, 5)),
           rrect(18, 18, DOOR_W - 36, DOOR_H - 36, 12, None, stroke(STEEL_DARK, 4)),
           rect(-16, 60, 24, 90, STEEL_DARK, stroke(OUTLINE, 3)),
           rect(-16, DOOR_H - 150, 24, 90, STEEL_DARK, stroke(OUTLINE, 3))]
    for x in range(40, DOOR_W, 70):
        art += [circle(x, 34, 5, STEEL_LIGHT), circle(x, DOOR_H - 34, 5, STEEL_LIGHT)]
    # The handle wheel below the dials.
    wheel_x, wheel_y = DOOR_W / 2, 330
    art.append(circle(wheel_x, wheel_y, 70, None, stroke(STEEL_DARK, 10)))
    for k in range(4):
        a = math.radians(k * 45)
        art.append(path(f"M {num(wheel_x - 70 * math.cos(a))} {num(wheel_y - 70 * math.sin(a))} "
                        f"L {num(wheel_x + 70 * math.cos(a))} {num(wheel_y + 70 * math.sin(a))}", None,
                        stroke(STEEL_DARK, 8)))
    art.append(circle(wheel_x, wheel_y, 16, BRASS, stroke(OUTLINE, 3)))
    add(panel, {"art": art})

    last = -0.3  # at rest open the door stands out to the left of its hinge, clear of the room
    children = [{"name": "panel", "symbol": panel, "x": DOOR_LEFT, "y": DOOR_TOP,
                 "keyframes": [{"frame": 1, "scaleX": 1}, {"frame": DOOR_FRAMES, "scaleX": last}]}]
    for x, want in DIALS:
        along = x - DOOR_LEFT
        children.append({"name": f"s{want}", "symbol": f"ui.wyfx.DoorLocker{want}", "x": x, "y": DIAL_Y,
                         "keyframes": [{"frame": 1, "x": x, "scaleX": 1},
                                       {"frame": DOOR_FRAMES, "x": num(DOOR_LEFT + along * last), "scaleX": last}]})
    add("ui.wyfx.LockedDoor1", {"frames": DOOR_FRAMES, "art": [], "children": children})


# ---- the gate and its hint -----------------------------------------------------------------------------------------

def gate():
    bars = "ui.wyfx.JailGateBars"
    w, h = ROOM_RIGHT - ROOM_LEFT, ROOM_BOTTOM - ROOM_TOP
    # Drawn down from the room's top (its origin), so that raising it squeezes it up into the lintel. A clear pane
    # behind the bars takes a finger put between them.
    art = [rect(0, 0, w, h, "#00000000"), rect(0, 0, w, 22, STEEL_DARK, stroke(OUTLINE, 3)), rect(0, h / 2 - 10, w, 18, STEEL_DARK, stroke(OUTLINE, 2)),
           rect(0, h - 22, w, 22, STEEL_DARK, stroke(OUTLINE, 3))]
    for x in range(20, int(w), 44):
        art.append(rect(x - 6, 22, 12, h - 44, "#9aa2ac", stroke(OUTLINE, 2)))
    # The padlock, hanging from the bars around the lock.
    lx, ly = -6 - ROOM_LEFT, -40 - ROOM_TOP
    art += [path(f"M {num(lx - 26)} {num(ly - 20)} v -22 q 26 -40 52 0 v 22", None, stroke("#707884", 10)),
            rrect(lx - 46, ly - 24, 92, 80, 10, BRASS, stroke(OUTLINE, 4)),
            circle(lx, ly + 4, 11, "#302820"), poly([(lx - 7, ly + 8), (lx + 7, ly + 8), (lx + 10, ly + 36),
                                                      (lx - 10, ly + 36)], "#302820")]
    add(bars, {"art": art})

    bubble = "ui.wyfx.JailBubble"
    view = bubble + "View"
    key_art = key_picture(-84, -90, 0.62)
    add(view, {"art": [path("M -90 -120 h 180 q 16 0 16 16 v 60 q 0 16 -16 16 h -60 l 50 48 l -86 -48 h -84 "
                            "q -16 0 -16 -16 v -60 q 0 -16 16 -16 z", "#fffdf4", stroke(OUTLINE, 3)),
                       text(10, -100, 80, 50, "?", 40, RED)] + key_art})
    add(bubble, {"frames": BUBBLE_FRAMES, "art": [], "children": [
        {"name": "view", "symbol": view, "frames": [1, BUBBLE_FRAMES - 1],
         "keyframes": [{"frame": 1, "scaleX": 0.3, "scaleY": 0.3, "alpha": 0.4},
                       {"frame": 5, "scaleX": 1.08, "scaleY": 1.08, "alpha": 1},
                       {"frame": 7, "scaleX": 1, "scaleY": 1},
                       {"frame": BUBBLE_FRAMES - 8, "alpha": 1},
                       {"frame": BUBBLE_FRAMES - 1, "alpha": 0}]}]})

    add("ui.wyfx.JailGate", {"frames": GATE_FRAMES, "art": [], "children": [
        {"name": "bars", "symbol": bars, "x": ROOM_LEFT, "y": ROOM_TOP,
         "keyframes": [{"frame": 1, "scaleY": 1}, {"frame": 2, "scaleY": 0.97},
                       {"frame": GATE_FRAMES, "scaleY": 0.04}]},
        {"name": "bubble", "symbol": bubble, "x": -110, "y": -120}]})


def key_picture(x, y, s):
    """A key lying on its side, its bow at the left, in a box from (x, y), s times the size of the hall's key."""
    def at(px, py):
        return x + px * s, y + py * s
    bx, by = at(0, 0)
    art = [circle(bx + 20 * s, by + 22 * s, 20 * s, GOLD, stroke(OUTLINE, 3)),
           circle(bx + 20 * s, by + 22 * s, 8 * s, "#fbf5e6", stroke(OUTLINE, 2)),
           rect(bx + 38 * s, by + 17 * s, 74 * s, 10 * s, GOLD, stroke(OUTLINE, 2)),
           rect(bx + 96 * s, by + 25 * s, 10 * s, 16 * s, GOLD, stroke(OUTLINE, 1)),
           rect(bx + 78 * s, by + 25 * s, 10 * s, 12 * s, GOLD, stroke(OUTLINE, 1))]
    return art


# ---- the room ----------------------------------------------------------------------------------------------------

def room():
    ox, oy = ROOM_AT
    w, h = ROOM_RIGHT - ROOM_LEFT, ROOM_BOTTOM - ROOM_TOP
    left, top = ROOM_LEFT - ox, ROOM_TOP - oy
    art = [rect(left, top, w, h, ROOM), rect(left, top, w, 30, "#221e26")]
    # Bricks of the back wall.
    for row in range(int(h // 60)):
        y = top + 40 + row * 60
        shift = 0 if row % 2 else 40
        for x in range(int(left + shift), int(left + w - 60), 80):
            art.append(rrect(x + 4, y, 72, 52, 4, None, stroke("#3c3442", 2)))
    # The shelf boards under their lines.
    for line in SHELVES:
        pts = [(x - ox, y - oy) for x, y in line]
        top_edge = " ".join(f"L {num(x)} {num(y)}" for x, y in pts[1:])
        bottom_edge = " ".join(f"L {num(x)} {num(y + 16)}" for x, y in reversed(pts))
        art.append(path(f"M {num(pts[0][0])} {num(pts[0][1])} {top_edge} {bottom_edge} Z", WOOD, stroke(OUTLINE, 2)))
    # A few gems already on the top shelf, painted on the wall behind.
    for i, color in enumerate(("#e04060", "#40a0e0", "#60d070")):
        gx, gy = -220 + i * 70 - ox, SHELVES[0][0][1] - oy
        art.append(poly([(gx - 18, gy - 22), (gx + 18, gy - 22), (gx + 26, gy - 12), (gx, gy), (gx - 26, gy - 12)],
                        color, stroke(OUTLINE, 2)))
    point = "ui.wyfx.JailShelfPoint"
    add(point, {"art": []})
    layer = "ui.wyfx.JailLayer"
    add(layer, {"art": []})
    children = []
    for k, line in enumerate(SHELVES, start=1):
        # Each marker sits at its first point; its children are the points relative to it.
        mx, my = line[0][0] - ox, line[0][1] - oy
        marker = f"ui.wyfx.JailShelfLine{k}"
        add(marker, {"art": [], "children": [{"name": f"p{i + 1}", "symbol": point, "x": num(x - ox - mx),
                                              "y": num(y - oy - my)} for i, (x, y) in enumerate(line)]})
        children.append({"name": f"line{k}", "symbol": marker, "x": num(mx), "y": num(my)})
    for i in range(1, 5):
        children.append({"name": f"c{i}", "symbol": layer})
    add("ui.wyfx.JailRoom", {"art": art, "children": children})


def lights():
    art = []
    for x in (ROOM_LEFT - 4, ROOM_RIGHT + 4):
        art += [rect(x - 16, -452, 32, 14, STEEL_DARK, stroke(OUTLINE, 2)),
                circle(x, -464, 24, "#60ffb040"), path(f"M {x - 14} -452 a 14 14 0 0 1 28 0 z", "#f0a030",
                                                        stroke(OUTLINE, 2))]
    add("ui.wyfx.JailLights", {"art": art})


def vault():
    art = [rrect(-362, -440, 724, 644, 16, STEEL_DARK, stroke(OUTLINE, 5)),
           rrect(-350, -428, 700, 620, 12, STEEL, stroke(OUTLINE, 2)),
           rect(ROOM_LEFT - 6, ROOM_TOP - 6, ROOM_RIGHT - ROOM_LEFT + 12, ROOM_BOTTOM - ROOM_TOP + 12, "#1a161c"),
           rect(-380, 190, 760, 18, STEEL_DARK, stroke(OUTLINE, 3))]
    for x in range(-330, 340, 60):
        art += [circle(x, -434, 4, STEEL_LIGHT), circle(x, 196, 4, STEEL_LIGHT)]
    add("ui.wyfx.Jail", {"bounds": [-380, -480, 760, 688], "art": art, "children": [
        {"name": "container", "symbol": "ui.wyfx.JailRoom", "x": ROOM_AT[0], "y": ROOM_AT[1]},
        {"name": "door2", "symbol": "ui.wyfx.JailGate"},
        {"name": "door1", "symbol": "ui.wyfx.LockedDoor1"},
        {"name": "lights", "symbol": "ui.wyfx.JailLights"},
        caption("ui.wyfx.Jail", "Vault", 0, -452, size=30)]})


def key():
    art = key_picture(-56, -46, 1)
    add("ui.wyfx.Key1", {"bounds": [-56, -46, 112, 46], "art": art,
                         "children": [caption("ui.wyfx.Key1", "Key", 0, -74, size=26)]})


dials()
door()
gate()
room()
lights()
vault()
key()

with open(OUT, "w", encoding="utf-8") as f:
    json.dump({"version": 1, "symbols": SYMBOLS}, f, ensure_ascii=False, indent=1)
    f.write("\n")
