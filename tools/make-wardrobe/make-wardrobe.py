#!/usr/bin/env python3
"""Writes content/symbols/ex_wardrobe.json: the stand-in art of the exhibits that wear outfits and hats.

The mannequins are dress forms on a stand with a round head; what they wear is an outfit view (frame N: outfit N as
a dress in the outfit's own colours with its number, the last frame bare) and the characters' hat view. The
clothes stand has three hangers under a hat shelf, the loom a dress form of its own and a rail of hanging outfits.
Each exhibit has its caption as the child "caption". Run it from anywhere; it rewrites the file whole.
"""
import importlib.util
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "make-exhibits"))
from artkit import path  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "content", "symbols")

_spec = importlib.util.spec_from_file_location("wearables", os.path.join(HERE, "..", "make-wearables",
                                                                         "make-wearables.py"))
wearables = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(wearables)

OUTFIT_VIEW = "wardrobe.OutfitView"
HAT_VIEW = "ui.hats.HatView"
OUTLINE = "#3a3028"
FORM = "#e4d6bc"  # the dress form's linen
HALL = {"shiqi": "#86653d", "guWenMing": "#9a7a36", "wyfx": "#3d5a85", "gygm": "#505060"}

num = wearables.r4


def stroke(color=OUTLINE, width=3):
    return {"color": color, "width": width}


def rect(x, y, w, h, fill, line=None, radius=None):
    a = {"type": "roundRect" if radius else "rect", "x": num(x), "y": num(y), "width": num(w), "height": num(h),
         "fill": fill}
    if radius:
        a["radius"] = radius
    if line:
        a["stroke"] = line
    return a


def ellipse(x, y, w, h, fill, line=None):
    a = rect(x, y, w, h, fill, line)
    a["type"] = "ellipse"
    return a


def text(x, y, w, h, words, size, color="#2a2420"):
    return {"type": "text", "x": num(x), "y": num(y), "width": num(w), "height": num(h), "text": words,
            "fontSize": size, "bold": True, "align": "center", "color": color}


SYMBOLS = {}


def caption(owner, words, x, y, size=26):
    w = max(90, int(len(words) * size * 0.62) + 24)
    h = int(size * 1.6)
    name = owner + "Caption"
    SYMBOLS[name] = {"art": [rect(-w / 2, -h / 2, w, h, "#f4ecd8", stroke("#6a5a48", 2), radius=8),
                             text(-w / 2, -h / 2 + size * 0.18, w, h, words, size)]}
    return {"name": "caption", "symbol": name, "x": num(x), "y": num(y)}


# A dress around its origin: shoulders at -70, a narrow waist, the skirt flaring to +75.
DRESS = "M -34 -72 L -58 -60 L -64 -30 L -44 -26 L -34 -8 L -58 72 L 58 72 L 34 -8 L 44 -26 L 64 -30 L 58 -60 L 34 -72 " \
        "Q 0 -50 -34 -72 Z"


def outfit(i):
    c = wearables.colour(i, wearables.OUTFITS)
    dark = wearables.darker(c)
    return {"bounds": [-64, -72, 128, 144],
            "art": [path(DRESS, c, stroke(dark, 3)), path("M -34 -8 L 34 -8", None, stroke(dark, 4)),
                    ellipse(-22, 4, 44, 40, "#ffffff", stroke(dark, 2)), text(-22, 9, 44, 34, str(i), 24, dark)]}


def outfit_views():
    for i in range(1, wearables.OUTFITS + 1):
        SYMBOLS["%s.Outfit%d" % (OUTFIT_VIEW, i)] = outfit(i)
    SYMBOLS[OUTFIT_VIEW] = wearables.view(OUTFIT_VIEW + ".Outfit", wearables.OUTFITS + 1,
                                          range(1, wearables.OUTFITS + 1))


def dress_form(cx, cy, scale, feet, wood):
    """A linen torso at (cx, cy) on a pole down to a three-legged foot at y = feet, and a round head on a neck."""
    s = scale
    top = cy - 72 * s
    return [rect(cx - 4, cy + 60 * s, 8, feet - 14 - cy - 60 * s, wood, stroke(OUTLINE, 2)),
            path(f"M {num(cx - 46 * s)} {num(feet)} L {num(cx)} {num(feet - 18)} L {num(cx + 46 * s)} {num(feet)}",
                 None, stroke(wood, 6)),
            rect(cx - 6 * s, top - 20 * s, 12 * s, 22 * s, FORM, stroke(OUTLINE, 2)),
            ellipse(cx - 26 * s, top - 70 * s, 52 * s, 56 * s, FORM, stroke(OUTLINE, 3)),
            path(f"M {num(cx - 36 * s)} {num(top)} Q {num(cx)} {num(top + 16 * s)} {num(cx + 36 * s)} {num(top)} "
                 f"L {num(cx + 30 * s)} {num(cy + 64 * s)} Q {num(cx)} {num(cy + 74 * s)} {num(cx - 30 * s)} "
                 f"{num(cy + 64 * s)} Z", FORM, stroke(OUTLINE, 3))]


def mannequin(name, cx, cy, scale, feet, wood, cloth="cloth", hat="hat", words=None, bounds=None):
    """A dress form wearing the outfit view `cloth` over its torso and the hat view `hat` on its head."""
    s = scale
    top = cy - 72 * s
    sym = {"art": dress_form(cx, cy, s, feet, wood),
           "children": [{"name": cloth, "symbol": OUTFIT_VIEW, "x": num(cx), "y": num(cy), "scaleX": num(s),
                         "scaleY": num(s)},
                        {"name": hat, "symbol": HAT_VIEW, "x": num(cx), "y": num(top - 52 * s), "scaleX": num(s * 1.1),
                         "scaleY": num(s * 1.1)}]}
    if bounds:
        sym["bounds"] = bounds
    if words:
        sym["children"].append(caption(name, words, cx, feet - 44))
    SYMBOLS[name] = sym


def ancient_mannequins():
    # They stand beside the costume rack, on its floor line; the rack's art places them.
    for k in range(1, 5):
        mannequin("ui.guWenMing.Model%d" % k, 0, -190, 0.85, 0, HALL["guWenMing"], bounds=[-70, -360, 140, 360])


def stone_age_mannequins():
    # Origins in the middle of the figure, as their placement boxes have them; the second one is a child's size.
    mannequin("ui.shiqi.Model1", 0, -40, 1.1, 140, HALL["shiqi"], "clothView", "hatView", "Mannequin",
              [-68, -210, 250, 390])
    mannequin("ui.shiqi.Model2", 0, -10, 0.8, 110, HALL["shiqi"], "clothView", "hatView", "Mannequin",
              [-96, -140, 196, 280])


HANGERS = (-150, 0, 150)


def clothes_stand():
    wood = HALL["wyfx"]
    art = [rect(-300, -183, 16, 333, wood, stroke(OUTLINE, 2)), rect(284, -183, 16, 333, wood, stroke(OUTLINE, 2)),
           rect(-330, 140, 76, 14, wood, stroke(OUTLINE, 2)), rect(254, 140, 76, 14, wood, stroke(OUTLINE, 2)),
           rect(-284, -125, 568, 12, "#8a6a4a", stroke(OUTLINE, 2)),
           rect(-284, -100, 568, 8, "#a0a0a8", stroke(OUTLINE, 2))]
    for x in HANGERS:
        art.append(path(f"M {x} -96 v 8 M {x - 40} -72 L {x} -88 L {x + 40} -72", None, stroke("#505050", 4)))
    children = [{"name": "c%d" % (n + 1), "symbol": OUTFIT_VIEW, "x": x, "y": 0} for n, x in enumerate(HANGERS)]
    # The loose hats lie on the top board, each straddling its line.
    for n, (hid, x) in enumerate(((29, -170), (28, 0), (27, 170))):
        children.append({"name": "h%d" % (n + 1), "symbol": "ui.hats.Hat%d" % hid, "x": x, "y": -123})
    children.append(caption("ui.wyfx.YiJia", "Clothes stand", 0, 112, 28))
    SYMBOLS["ui.wyfx.YiJia"] = {"bounds": [-350, -183, 701, 341], "art": art, "children": children}


def loom_model():
    mannequin("ui.gygm.FangZhiModel", 0, -170, 1, 0, HALL["gygm"], "view", "head", "Loom model",
              [-70, -320, 140, 320])
    # no hat view: the loom's dress form wears outfits only
    SYMBOLS["ui.gygm.FangZhiModel"]["children"] = [c for c in SYMBOLS["ui.gygm.FangZhiModel"]["children"]
                                                 if c["name"] != "head"]


def cloth_rail():
    wood = HALL["gygm"]
    art = [rect(-86, -300, 10, 300, wood, stroke(OUTLINE, 2)), rect(76, -300, 10, 300, wood, stroke(OUTLINE, 2)),
           rect(-100, -310, 200, 12, wood, stroke(OUTLINE, 2)), rect(-110, -8, 220, 8, wood, stroke(OUTLINE, 2))]
    # the outfits hanging behind the front one
    for dx in (-24, 24):
        pts = [(-34, -72), (-58, -60), (-58, 72), (58, 72), (58, -60), (34, -72)]
        art.append({"type": "polygon", "points": [[x + dx, y - 200] for x, y in pts], "fill": "#9a9aa4",
                    "stroke": stroke(OUTLINE, 2)})
    art.append(path("M 0 -298 v 14 M -40 -272 L 0 -286 L 40 -272", None, stroke("#505050", 4)))
    SYMBOLS["ui.gygm.DiaoZheCloth"] = {"bounds": [-110, -310, 220, 310], "art": art, "children": [
        {"name": "view", "symbol": OUTFIT_VIEW, "x": 0, "y": -200},
        caption("ui.gygm.DiaoZheCloth", "Cloth rail", 0, -36, 24)]}


def main():
    outfit_views()
    ancient_mannequins()
    stone_age_mannequins()
    clothes_stand()
    loom_model()
    cloth_rail()
    body = {"version": 1, "symbols": dict(sorted(SYMBOLS.items()))}
    with open(os.path.join(ROOT, "ex_wardrobe.json"), "w", encoding="utf-8") as f:
        json.dump(body, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
