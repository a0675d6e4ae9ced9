"""The drawing primitives of the stand-in art generators: each returns one art entry of the content format, its
numbers written with at most four decimals."""

PAPER = "#fbf5e6"
INK = "#2a2420"
OUTLINE = "#3a3028"


def num(v):
    v = round(float(v), 4)
    return int(v) if v == int(v) else v


def stroke(color=OUTLINE, width=3):
    return {"color": color, "width": width}


def rect(x, y, w, h, fill, line=None):
    a = {"type": "rect", "x": num(x), "y": num(y), "width": num(w), "height": num(h)}
    if fill:
        a["fill"] = fill
    if line:
        a["stroke"] = line
    return a


def rrect(x, y, w, h, r, fill, line=None):
    a = rect(x, y, w, h, fill, line)
    a["type"] = "roundRect"
    a["radius"] = num(r)
    return a


def ellipse(x, y, w, h, fill, line=None):
    a = rect(x, y, w, h, fill, line)
    a["type"] = "ellipse"
    return a


def poly(points, fill, line=None):
    a = {"type": "polygon", "points": [[num(x), num(y)] for x, y in points], "fill": fill}
    if line:
        a["stroke"] = line
    return a


def path(d, fill=None, line=None):
    a = {"type": "path", "d": d}
    if fill:
        a["fill"] = fill
    if line:
        a["stroke"] = line
    return a


def text(x, y, w, h, words, size, color=INK, bold=True):
    return {"type": "text", "x": num(x), "y": num(y), "width": num(w), "height": num(h), "text": words,
            "fontSize": size, "bold": bold, "align": "center", "color": color}
