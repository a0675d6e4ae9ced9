#!/usr/bin/env python3
"""Writes content/symbols/wearables.json: the stand-in art of the loose outfits, hats, glasses and folded suits.

Every outfit id has a shirt of its own colour with its number on it, spread out (Cloth_Expanded) and folded
(Cloth_Folded); every hat id a hat of one of ten shapes in a colour of its own; the three glasses a round, a square
and a dark pair. The views have one frame per id and an empty last frame. Run it from anywhere; it writes the file
in place, the same bytes each time.
"""
import colorsys
import json
import os

OUTFITS = 39  # ids 1..39; frame 40 of each outfit view is bare
HATS = [i for i in range(1, 32) if i != 20]  # there is no hat 20; frame 32 of the hat view is bare
GLASSES = 3  # frame 4 of the glasses view is bare


def r4(v):
    v = round(v, 4)
    return int(v) if v == int(v) else v


def colour(i, n, sat=0.62, val=0.86):
    # Hues spread by the golden ratio, so neighbouring ids never look alike; saturation and value alternate.
    h = (i * 0.618034) % 1.0
    s = sat if i % 2 else sat * 0.7 + 0.25
    v = val if i % 3 else val * 0.78
    r, g, b = colorsys.hsv_to_rgb(h, min(s, 1), min(v, 1))
    return "#%02x%02x%02x" % (round(r * 255), round(g * 255), round(b * 255))


def darker(hexc, f=0.55):
    r, g, b = (int(hexc[k:k + 2], 16) for k in (1, 3, 5))
    return "#%02x%02x%02x" % (round(r * f), round(g * f), round(b * f))


def stroke(c, w=2):
    return {"color": darker(c), "width": w}


def poly(points, fill, w=2):
    return {"type": "polygon", "points": [[r4(x), r4(y)] for x, y in points], "fill": fill, "stroke": stroke(fill, w)}


def ellipse(x, y, w, h, fill, sw=2):
    return {"type": "ellipse", "x": r4(x), "y": r4(y), "width": r4(w), "height": r4(h), "fill": fill,
            "stroke": stroke(fill, sw)}


def rect(x, y, w, h, fill, sw=2):
    return {"type": "rect", "x": r4(x), "y": r4(y), "width": r4(w), "height": r4(h), "fill": fill,
            "stroke": stroke(fill, sw)}


def number(n, x, y, w, h, size, colour_="#ffffff"):
    return {"type": "text", "x": x, "y": y, "width": w, "height": h, "text": str(n), "fontSize": size,
            "bold": True, "align": "center", "color": colour_}


SHIRT = [(-14, -36), (-38, -30), (-54, -6), (-40, 4), (-30, -8), (-30, 36), (30, 36), (30, -8), (40, 4),
         (54, -6), (38, -30), (14, -36), (7, -28), (0, -26), (-7, -28)]


def outfit_spread(i):
    c = colour(i, OUTFITS)
    return {"bounds": [-55, -37, 110, 74],
            "art": [poly(SHIRT, c), poly([(-14, -36), (0, -22), (14, -36), (7, -28), (0, -26), (-7, -28)], "#f4f0e8", 1),
                    number(i, -30, -16, 60, 40, 26)]}


def outfit_folded(i):
    c = colour(i, OUTFITS)
    return {"bounds": [-29, -20, 58, 40],
            "art": [{"type": "roundRect", "x": -28, "y": -19, "width": 56, "height": 38, "radius": 5, "fill": c,
                     "stroke": stroke(c)},
                    {"type": "path", "d": "M -28 -6 L 28 -6", "stroke": {"color": darker(c), "width": 1.5}},
                    poly([(-10, -19), (0, -9), (10, -19)], "#f4f0e8", 1),
                    number(i, -20, -6, 40, 24, 16)]}


def hat_art(i):
    c = colour(i + 7, 40, 0.7, 0.8)
    shape = i % 10
    if shape == 1:  # top hat
        art = [rect(-20, -50, 40, 44, c), rect(-20, -16, 40, 6, "#f0e6c8", 1), ellipse(-36, -8, 72, 12, c)]
    elif shape == 2:  # cap with a visor
        art = [{"type": "path", "d": "M -30 0 C -30 -40 30 -40 30 0 Z", "fill": c, "stroke": stroke(c)},
               ellipse(14, -6, 34, 10, darker(c, 0.8)), ellipse(-4, -34, 8, 6, darker(c, 0.7), 1)]
    elif shape == 3:  # wide-brimmed hat
        art = [ellipse(-46, -10, 92, 16, c), {"type": "path", "d": "M -20 -4 C -22 -40 22 -40 20 -4 Z", "fill": c,
                                             "stroke": stroke(c)}, rect(-20, -12, 40, 5, darker(c, 0.7), 1)]
    elif shape == 4:  # crown
        art = [poly([(-30, 0), (-30, -36), (-16, -18), (0, -42), (16, -18), (30, -36), (30, 0)], "#f2c230"),
               ellipse(-5, -12, 10, 10, c, 1)]
    elif shape == 5:  # bobble hat
        art = [{"type": "path", "d": "M -28 0 C -28 -44 28 -44 28 0 Z", "fill": c, "stroke": stroke(c)},
               rect(-30, -8, 60, 10, "#f4f0e8", 1), ellipse(-8, -48, 16, 16, "#f4f0e8", 1)]
    elif shape == 6:  # pointed hat
        art = [poly([(0, -58), (22, -6), (-22, -6)], c), ellipse(-38, -10, 76, 12, c),
               poly([(0, -30), (4, -22), (-4, -22)], "#f2e060", 1)]
    elif shape == 7:  # helmet
        art = [{"type": "path", "d": "M -30 0 C -30 -46 30 -46 30 0 Z", "fill": c, "stroke": stroke(c)},
               rect(-34, -6, 68, 8, darker(c, 0.75)), rect(-3, -40, 6, 34, darker(c, 0.75), 1)]
    elif shape == 8:  # beret
        art = [ellipse(-34, -22, 68, 22, c), rect(-2, -30, 4, 9, darker(c, 0.7), 1)]
    elif shape == 9:  # bowler
        art = [{"type": "path", "d": "M -22 -4 C -22 -42 22 -42 22 -4 Z", "fill": c, "stroke": stroke(c)},
               ellipse(-32, -9, 64, 10, c)]
    else:  # hat with a feather
        art = [{"type": "path", "d": "M -24 -4 C -24 -36 24 -36 24 -4 Z", "fill": c, "stroke": stroke(c)},
               ellipse(-36, -10, 72, 12, c),
               {"type": "path", "d": "M 10 -24 C 30 -50 44 -56 40 -40 C 36 -30 22 -26 10 -24 Z", "fill": "#fafafa",
                "stroke": {"color": "#909090", "width": 1}}]
    return {"bounds": [-46, -58, 92, 60], "art": art}


def glass_art(i):
    frame = ["#303030", "#8a4a20", "#202020"][i - 1]
    lens = ["#d8ecf8", "#e6f2f8", "#203040"][i - 1]
    s = {"color": frame, "width": 3}
    if i == 2:
        lenses = [{"type": "roundRect", "x": -34, "y": -11, "width": 28, "height": 22, "radius": 3, "fill": lens,
                   "stroke": s},
                  {"type": "roundRect", "x": 6, "y": -11, "width": 28, "height": 22, "radius": 3, "fill": lens,
                   "stroke": s}]
    else:
        w = 30 if i == 3 else 26
        lenses = [{"type": "ellipse", "x": -6 - w, "y": -w / 2 + 1, "width": w, "height": w - 2, "fill": lens,
                   "stroke": s},
                  {"type": "ellipse", "x": 6, "y": -w / 2 + 1, "width": w, "height": w - 2, "fill": lens, "stroke": s}]
    bridge = {"type": "path", "d": "M -6 -2 Q 0 -8 6 -2", "stroke": s}
    arms = {"type": "path", "d": "M -36 -4 L -44 -8 M 36 -4 L 44 -8", "stroke": s}
    return {"bounds": [-45, -16, 90, 32], "art": [arms] + lenses + [bridge]}


def view(name, frames, ids):
    return {"frames": frames,
            "children": [{"name": "item", "symbol": name + str(k), "frames": [k, k]} for k in ids]}


def main():
    s = {}
    for i in range(1, OUTFITS + 1):
        s["Cloth_Expanded.Outfit%d" % i] = outfit_spread(i)
        s["Cloth_Folded.Outfit%d" % i] = outfit_folded(i)
    s["Cloth_Expanded"] = view("Cloth_Expanded.Outfit", OUTFITS + 1, range(1, OUTFITS + 1))
    s["Cloth_Folded"] = view("Cloth_Folded.Outfit", OUTFITS + 1, range(1, OUTFITS + 1))
    # The loose outfit: its own frames follow its views.
    s["ui.clothesstore.Cloth"] = {"frames": OUTFITS + 1}
    for k, cid in ((1, 38), (2, 39)):
        s["ui.clothesstore.Suit%d" % k] = {"children": [{"name": "view", "symbol": "Cloth_Folded.Outfit%d" % cid,
                                                           "scaleX": 1.5, "scaleY": 1.5}]}
    for i in HATS:
        s["ui.hats.HatView.Hat%d" % i] = hat_art(i)
        s["ui.hats.Hat%d" % i] = {"children": [{"name": "view", "symbol": "ui.hats.HatView.Hat%d" % i}]}
    # A hat part as the characters and the mannequins show it: frame = hat id, the last frame bare.
    s["ui.hats.HatView"] = view("ui.hats.HatView.Hat", HATS[-1] + 1, HATS)
    for i in range(1, GLASSES + 1):
        s["ui.glasses.GlassView.Glass%d" % i] = glass_art(i)
        s["ui.glasses.Glass%d" % i] = {"children": [{"name": "view", "symbol": "ui.glasses.GlassView.Glass%d" % i}]}
    s["ui.glasses.GlassView"] = view("ui.glasses.GlassView.Glass", GLASSES + 1, range(1, GLASSES + 1))
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "symbols", "wearables.json")
    with open(out, "w", encoding="utf-8") as f:
        json.dump({"version": 1, "symbols": s}, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
