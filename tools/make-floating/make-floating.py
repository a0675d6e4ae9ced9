#!/usr/bin/env python3
"""Writes content/symbols/floating.json: the stand-in art of the floating items, their stands and the escalator.

The clown's nine bubbles and the ward's three balloons are drawn as what they are, each on a string that ends in a
knot (the child "holder", where a hand grips it); a stand shows one look per slot, its string running down to the
hand or the post that holds the bunch. The escalator has two lanes ("down" in front, "up" behind), each a band of
steps between landings with a glass balustrade and a handrail in front of the riders.

Run it from anywhere; it rewrites the file whole.
"""
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "content", "symbols", "floating.json")

BUBBLE_TINTS = ["#7fd4ff", "#ff9ad5", "#b8f07a", "#ffd86b", "#c9a2ff", "#7ff0d8", "#ffb37a", "#9fb8ff", "#ff8a8a"]
BALLOON_COLOURS = ["#e8403a", "#3a7be8", "#f2c230"]


def r(v):
    v = round(v, 2)
    return int(v) if v == int(v) else v


def ellipse(x, y, w, h, fill, stroke=None):
    e = {"type": "ellipse", "x": r(x), "y": r(y), "width": r(w), "height": r(h), "fill": fill}
    if stroke:
        e["stroke"] = stroke
    return e


def path(d, color, width, fill=None):
    p = {"type": "path", "d": d, "stroke": {"color": color, "width": width}}
    if fill:
        p["fill"] = fill
    return p


def text(x, y, w, h, s, size, color="#3a2e24"):
    return {"type": "text", "x": x, "y": y, "width": w, "height": h, "text": s, "fontSize": size, "bold": True,
            "align": "center", "color": color}


def translucent(hex_colour, alpha):
    return "#%02x%s" % (alpha, hex_colour[1:])


def bubble_look(tint, radius=40):
    """A soap bubble centred on the origin: a thin tinted film, a rim and two glints."""
    d = 2 * radius
    return [
        ellipse(-radius, -radius, d, d, translucent(tint, 0x55), {"color": tint, "width": 3}),
        ellipse(-radius * 0.62, -radius * 0.7, radius * 0.5, radius * 0.34, "#ccffffff"),
        ellipse(radius * 0.35, radius * 0.25, radius * 0.2, radius * 0.2, "#99ffffff"),
    ]


def balloon_look(colour):
    """A rubber balloon centred on the origin, its knot at (0, 58)."""
    return [
        ellipse(-45, -55, 90, 110, colour, {"color": "#40202020", "width": 2}),
        {"type": "polygon", "points": [[0, 52], [-8, 64], [8, 64]], "fill": colour},
        ellipse(-28, -40, 20, 30, "#88ffffff"),
    ]


def string(x0, y0, x1, y1):
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    return path("M %s %s Q %s %s %s %s" % (r(x0), r(y0), r(mx + 8), r(my), r(x1), r(y1)), "#6a6a6a", 2)


def grip():
    return {"art": [ellipse(-4, -4, 8, 8, "#4a4a4a")]}


def symbols():
    s = {"ui.base.FloatGrip": grip()}

    # The clown's bubbles: the item carries its string and knot below it.
    for i, tint in enumerate(BUBBLE_TINTS):
        s["ui.shiwai.BubbleLook%d" % i] = {"art": bubble_look(tint)}
        s["ui.shiwai.Bubble%d" % i] = {
            "art": [string(0, 40, 0, 130)],
            "children": [{"name": "art", "symbol": "ui.shiwai.BubbleLook%d" % i},
                         {"name": "holder", "symbol": "ui.base.FloatGrip", "y": 130}],
        }

    # The clown: its raised hand holds the bunch; its body is where a bubble is given back.
    hand = (62, -40)
    clown_art = [
        # legs and shoes
        {"type": "rect", "x": -34, "y": 230, "width": 24, "height": 62, "fill": "#3a5ab0"},
        {"type": "rect", "x": 2, "y": 230, "width": 24, "height": 62, "fill": "#3a5ab0"},
        ellipse(-60, 284, 54, 22, "#c0302a"),
        ellipse(-2, 284, 54, 22, "#c0302a"),
        # the costume: the give-back zone
        {"type": "roundRect", "x": -46, "y": 83, "width": 82, "height": 152, "radius": 26, "fill": "#f4d23c",
         "stroke": {"color": "#8a6a10", "width": 3}},
        ellipse(-22, 110, 14, 14, "#e0407a"), ellipse(8, 140, 14, 14, "#3aa0e0"), ellipse(-26, 175, 14, 14, "#40b050"),
        ellipse(6, 200, 14, 14, "#e0407a"),
        # the raised arm and the hand holding the strings
        path("M 30 100 Q 62 60 %d %d" % hand, "#f4d23c", 18),
        ellipse(hand[0] - 11, hand[1] - 11, 22, 22, "#fbe3c8", {"color": "#8a6a50", "width": 2}),
        # collar, head, nose, hat
        {"type": "polygon", "points": [[-50, 84], [-30, 70], [-5, 82], [20, 70], [40, 84], [-5, 96]], "fill": "#ffffff",
         "stroke": {"color": "#b0b0b0", "width": 2}},
        ellipse(-36, 8, 62, 66, "#fbe3c8", {"color": "#8a6a50", "width": 2}),
        ellipse(-20, 28, 10, 10, "#2a2a2a"), ellipse(0, 28, 10, 10, "#2a2a2a"),
        ellipse(-13, 38, 16, 16, "#e02020"),
        path("M -22 54 Q -5 66 12 54", "#a02020", 3),
        {"type": "polygon", "points": [[-30, 14], [20, 14], [-8, -40]], "fill": "#3aa0e0",
         "stroke": {"color": "#20608a", "width": 2}},
        ellipse(-14, -48, 14, 14, "#ffffff"),
        text(-90, 306, 180, 30, "Bubbles", 22),
    ]
    clown_children = []
    for i in range(9):
        angle = math.radians(-150 + i * 15)
        ring = 2 if i % 2 else 1
        dist = 170 + 70 * (ring - 1)
        sx, sy = hand[0] + dist * math.cos(angle) * 1.1, hand[1] - 90 + dist * math.sin(angle) * 0.9
        slot = "ui.shiwai.BubbleSlot%d" % i
        s[slot] = {"art": [string(0, 40, hand[0] - sx, hand[1] - sy)],
                   "children": [{"name": "look", "symbol": "ui.shiwai.BubbleLook%d" % i}]}
        clown_children.append({"name": "b%d" % i, "symbol": slot, "x": r(sx), "y": r(sy)})
    s["ui.shiwai.ClawnBubbles"] = {"art": clown_art, "children": clown_children}

    # The ward's balloons and their weighted post.
    for n, colour in enumerate(BALLOON_COLOURS, start=1):
        s["ui.bingfang.BalloonLook%d" % n] = {"art": balloon_look(colour)}
        s["ui.bingfang.BingFangBalloon%d" % n] = {
            "art": [string(0, 64, 0, 170)],
            "children": [{"name": "art", "symbol": "ui.bingfang.BalloonLook%d" % n},
                         {"name": "holder", "symbol": "ui.base.FloatGrip", "y": 170}],
        }
    top = (11, -30)
    post_art = [
        {"type": "rect", "x": 6, "y": top[1], "width": 10, "height": 176, "fill": "#9a9aa6"},
        ellipse(top[0] - 9, top[1] - 9, 18, 18, "#6a6a76"),
        {"type": "roundRect", "x": -59, "y": 146, "width": 140, "height": 138, "radius": 14, "fill": "#e6e9f2",
         "stroke": {"color": "#5a6070", "width": 3}},
        {"type": "rect", "x": -59, "y": 176, "width": 140, "height": 12, "fill": "#e8403a"},
        text(-59, 212, 140, 34, "Balloons", 24),
    ]
    post_children = []
    for n, (sx, sy) in enumerate([(-70, -260), (20, -330), (105, -250)], start=1):
        slot = "ui.bingfang.BalloonSlot%d" % n
        s[slot] = {"art": [string(0, 64, top[0] - sx, top[1] - sy)],
                   "children": [{"name": "look", "symbol": "ui.bingfang.BalloonLook%d" % n}]}
        post_children.append({"name": "p%d" % n, "symbol": slot, "x": sx, "y": sy})
    s["ui.bingfang.BingFangBalloonC"] = {"art": post_art, "children": post_children}

    # The big bubble of its own, from the South Pole: an icy bubble with a snowflake in it.
    flake = " ".join("M 0 -30 L %s %s" % (r(28 * math.cos(math.radians(a))), r(-30 + 28 * math.sin(math.radians(a))))
                     for a in range(0, 360, 60))
    s["ui.nanji.Bubble3"] = {
        "bounds": [-80, -99, 160, 200],
        "art": [path("M 0 41 Q 8 70 0 98", "#6a6a6a", 2), *bubble_look("#a8e4ff", 70), path(flake, "#ffffff", 4)],
        "children": [{"name": "holder", "symbol": "ui.base.FloatGrip", "y": 98}],
    }
    # bubble_look is centred on the origin; the big one sits 30 px higher
    for p in s["ui.nanji.Bubble3"]["art"][1:4]:
        p["y"] = r(p["y"] - 30)

    # One lane of the escalator, in its own space: landings at the foot (y -20) and the top (y -340), steps
    # between x 240 and 600. The riders stand between the steps (child 0) and the front rail (child 1).
    n_steps = 12
    dx, dy = 360 / n_steps, -320 / n_steps
    d = "M 140 -20 L 240 -20"
    for k in range(n_steps):
        d += " l %s 0 l 0 %s" % (r(dx), r(dy))
    d += " L 700 -340"
    s["ui.f1.EscalatorSteps"] = {"art": [
        {"type": "polygon", "points": [[140, -20], [240, -20], [600, -340], [700, -340], [700, -318], [610, -318],
                                       [250, 2], [140, 2]], "fill": "#8a8f9a"},
        path(d, "#3a3d44", 4),
    ]}
    s["ui.f1.EscalatorRail"] = {"art": [
        {"type": "polygon", "points": [[150, -20], [230, -20], [590, -340], [690, -340], [690, -440], [590, -440],
                                       [230, -120], [150, -120]], "fill": "#4cbfe4f0",
         "stroke": {"color": "#90b0c0", "width": 2}},
        path("M 150 -120 L 230 -120 L 590 -440 L 690 -440", "#202020", 9),
        {"type": "polygon", "points": [[140, 2], [250, 2], [610, -318], [700, -318], [700, -296], [616, -296],
                                       [256, 24], [140, 24]], "fill": "#c0c4cc", "stroke": {"color": "#6a6e78", "width": 2}},
    ]}
    s["ui.f1.AutoEscalator"] = {"children": [{"name": "steps", "symbol": "ui.f1.EscalatorSteps"},
                                             {"name": "rail", "symbol": "ui.f1.EscalatorRail"}]}
    s["ui.base.BaseEscalator"] = {
        "art": [
            # the truss under both lanes and the two landings
            {"type": "polygon", "points": [[80, 24], [260, 24], [640, -320], [760, -320], [760, -260], [660, -260],
                                           [300, 60], [80, 60]], "fill": "#5a5e68"},
            {"type": "rect", "x": 60, "y": 24, "width": 220, "height": 16, "fill": "#3a3d44"},
            {"type": "rect", "x": 600, "y": -420, "width": 200, "height": 16, "fill": "#3a3d44"},
            text(300, 70, 300, 34, "Escalator", 26),
        ],
        "children": [{"name": "up", "symbol": "ui.f1.AutoEscalator", "x": -50, "y": -60, "alpha": 0.85},
                     {"name": "down", "symbol": "ui.f1.AutoEscalator"}],
    }
    return s


def main():
    doc = {"version": 1, "symbols": symbols()}
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")
    print("wrote", OUT)


if __name__ == "__main__":
    main()
