#!/usr/bin/env python3
"""Writes the quiz's stand-in content: content/symbols/quiz.json (the quiz page and its clips) and the picture
modules content/pics/p<n>/ (module.json and symbols.json), one legible drawing of each exhibit's subject with
its number. Run it from anywhere; it rewrites the files reproducibly."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from quiz_texts import QUESTIONS  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CONTENT = os.path.join(ROOT, "content")

# exhibit: (subject in English, subject in Chinese, variants, upright)
EXHIBITS = [
    ("Mammoth", "猛犸象", 3, False), ("Tyrannosaurus", "霸王龙", 3, False), ("Triceratops", "三角龙", 3, False),
    ("Ape-man", "猿人", 3, False), ("Stone tools", "石器", 3, False), ("Cave paintings", "壁画", 3, False),
    ("Pottery", "陶罐", 3, False), ("Cuneiform", "楔形文字", 3, False), ("Code of laws", "法典", 3, False),
    ("Pharaoh's coffin", "法老", 3, False), ("Four great inventions", "四大发明", 2, False),
    ("Knights", "骑士", 3, False), ("War elephants", "战象", 2, False), ("Sword in the stone", "石中剑", 3, False),
    ("Girl with a pearl earring", "少女", 1, True), ("The scream", "呐喊", 3, True),
    ("Starry night", "星月夜", 1, False), ("Bound slave", "奴隶", 3, True), ("David", "大卫", 3, True),
    ("Portrait of a lady", "蒙娜丽莎", 2, True), ("Sailing ship", "帆船", 3, False), ("Vikings", "维京人", 3, False),
    ("Textile machine", "纺织机", 2, False), ("Steam engine", "蒸汽机", 3, False), ("Cars", "汽车", 3, False),
    ("Epic poem", "神曲", 3, False), ("Electric light", "电灯", 3, False),
]
ANSWERS = [2, 1, 3, 1, 3, 2, 1, 3, 1, 3, 3, 1, 3, 3, 1, 1, 3, 1, 1, 3, 1, 3, 1, 3, 1, 1, 2]
INTROS_EN = [
    "Mammoths were huge, woolly cousins of the elephant. They lived in the cold of the ice age.",
    "Tyrannosaurus was one of the biggest meat-eating dinosaurs, with strong jaws and tiny arms.",
    "Triceratops had three horns and a big bony frill to protect its neck. It ate plants.",
    "Ape-men walked upright, lived in groups and made the very first tools.",
    "Stone-age people chipped stones into axes, knives and scrapers.",
    "Early people painted animals and hands on the walls of their caves.",
    "Clay pots were shaped by hand, decorated with lines and baked in the fire.",
    "Cuneiform is one of the oldest kinds of writing: wedges pressed into wet clay with a reed.",
    "One of the first written codes of laws was carved on a tall black stone.",
    "The pharaohs of ancient Egypt were buried in golden coffins inside great tombs.",
    "Paper, printing, the compass and gunpowder: four great inventions of ancient China.",
    "Knights wore heavy armour, carried shields and rode horses into tournaments.",
    "Long ago some armies rode elephants into battle, with towers on their backs.",
    "In the old story only the true king could pull the sword out of the stone.",
    "A famous painting: a girl looks over her shoulder, a pearl shining at her ear.",
    "A famous painting: a figure on a bridge holds its face under a wild orange sky.",
    "A famous painting: swirling stars and a bright moon over a sleeping village.",
    "A marble statue of a slave straining against the bonds that hold him.",
    "David is a tall marble statue of a young hero, carved from one block of stone.",
    "One of the most famous portraits in the world: a lady with a quiet smile.",
    "Sailing ships crossed the great oceans, pushed along by the wind in their sails.",
    "The Vikings sailed long wooden ships with striped sails and dragon heads.",
    "Textile machines spun thread and wove cloth much faster than hands could.",
    "Steam engines turned wheels with the power of steam and pulled the first trains.",
    "The first cars were slow, noisy and had big thin wheels.",
    "The Divine Comedy is a long poem about a journey through three worlds.",
    "The electric light bulb lit up homes and streets at night.",
]
INTROS_ZH = [
    "猛犸象是长着长毛的大象的远亲，生活在寒冷的冰河时代。",
    "霸王龙是最大的食肉恐龙之一，有强壮的大嘴和小小的前肢。",
    "三角龙有三只角和保护脖子的大骨盾，它吃植物。",
    "猿人直立行走，成群生活，制造了最早的工具。",
    "石器时代的人把石头打制成斧头、刀和刮削器。",
    "远古的人在洞穴墙上画动物和手印。",
    "陶罐用手捏成，画上花纹，再用火烧制。",
    "楔形文字是最古老的文字之一：用芦苇在湿泥板上压出楔形。",
    "最早的成文法典之一刻在一块高高的黑色石头上。",
    "古埃及的法老被安葬在大墓里的金色棺材中。",
    "造纸术、印刷术、指南针和火药：中国古代的四大发明。",
    "骑士穿着沉重的盔甲，拿着盾牌，骑马参加比武。",
    "很久以前，有的军队骑着背上有塔楼的大象打仗。",
    "古老的故事里，只有真正的国王才能拔出石中剑。",
    "一幅名画：少女回眸，耳边的珍珠闪闪发光。",
    "一幅名画：狂野的橙色天空下，桥上的人捂着脸。",
    "一幅名画：旋转的星星和明亮的月亮照着安睡的村庄。",
    "一座大理石雕像：奴隶正在奋力挣脱身上的束缚。",
    "大卫是一座高大的年轻英雄大理石像，用一整块石头雕成。",
    "世界上最著名的肖像之一：一位带着安静微笑的女士。",
    "帆船借着风力横渡大洋。",
    "维京人驾驶着挂条纹帆、有龙头的木制长船。",
    "纺织机纺线织布，比手工快得多。",
    "蒸汽机用蒸汽的力量转动轮子，拉动了最早的火车。",
    "最早的汽车又慢又吵，有又大又细的轮子。",
    "《神曲》是一首讲述穿越三个世界的长诗。",
    "电灯在夜里照亮了家和街道。",
]


def rgb(c):
    return c


class Pen:
    """Draws in a box of w x h centred on the origin, with coordinates given as fractions 0..1."""

    def __init__(self, w, h):
        self.w, self.h, self.art = w, h, []

    def X(self, fx):
        return round(-self.w / 2 + fx * self.w, 1)

    def Y(self, fy):
        return round(-self.h / 2 + fy * self.h, 1)

    def box(self, kind, x, y, w, h, fill, stroke=None, **more):
        p = {"type": kind, "x": self.X(x), "y": self.Y(y), "width": round(w * self.w, 1),
             "height": round(h * self.h, 1)}
        if fill:
            p["fill"] = fill
        if stroke:
            p["stroke"] = {"color": stroke[0], "width": stroke[1]}
        p.update(more)
        self.art.append(p)

    def rect(self, x, y, w, h, fill, stroke=None):
        self.box("rect", x, y, w, h, fill, stroke)

    def round(self, x, y, w, h, fill, r=12, stroke=None):
        self.box("roundRect", x, y, w, h, fill, stroke, radius=r)

    def ell(self, x, y, w, h, fill, stroke=None):
        self.box("ellipse", x - w / 2, y - h / 2, w, h, fill, stroke)

    def poly(self, pts, fill, stroke=None):
        p = {"type": "polygon", "points": [[self.X(a), self.Y(b)] for a, b in pts]}
        if fill:
            p["fill"] = fill
        if stroke:
            p["stroke"] = {"color": stroke[0], "width": stroke[1]}
        self.art.append(p)

    def line(self, pts, color, width=6):
        d = "M %s %s " % (self.X(pts[0][0]), self.Y(pts[0][1]))
        d += " ".join("L %s %s" % (self.X(a), self.Y(b)) for a, b in pts[1:])
        self.art.append({"type": "path", "d": d, "stroke": {"color": color, "width": width}})

    def curve(self, a, c, b, color, width=6):
        d = "M %s %s Q %s %s %s %s" % (self.X(a[0]), self.Y(a[1]), self.X(c[0]), self.Y(c[1]), self.X(b[0]),
                                       self.Y(b[1]))
        self.art.append({"type": "path", "d": d, "stroke": {"color": color, "width": width}})

    def text(self, x, y, w, h, text, size, color="#FFFFFF", bold=True, align="center"):
        self.art.append({"type": "text", "x": self.X(x), "y": self.Y(y), "width": round(w * self.w, 1),
                         "height": round(h * self.h, 1), "text": text, "fontSize": size, "bold": bold,
                         "align": align, "color": color})


def figure(p, cx, top, color, arms="down", scale=1.0):
    s = scale
    p.ell(cx, top + 0.07 * s, 0.14 * s, 0.12 * s, color)
    p.round(cx - 0.08 * s, top + 0.14 * s, 0.16 * s, 0.3 * s, color, 10)
    if arms == "up":
        p.line([(cx - 0.07 * s, top + 0.17 * s), (cx - 0.16 * s, top + 0.02 * s)], color, 12)
        p.line([(cx + 0.07 * s, top + 0.17 * s), (cx + 0.16 * s, top + 0.02 * s)], color, 12)
    elif arms == "head":
        p.line([(cx - 0.07 * s, top + 0.17 * s), (cx - 0.09 * s, top + 0.07 * s)], color, 12)
        p.line([(cx + 0.07 * s, top + 0.17 * s), (cx + 0.09 * s, top + 0.07 * s)], color, 12)
    else:
        p.line([(cx - 0.08 * s, top + 0.17 * s), (cx - 0.13 * s, top + 0.38 * s)], color, 12)
        p.line([(cx + 0.08 * s, top + 0.17 * s), (cx + 0.13 * s, top + 0.38 * s)], color, 12)
    p.line([(cx - 0.04 * s, top + 0.42 * s), (cx - 0.06 * s, top + 0.62 * s)], color, 14)
    p.line([(cx + 0.04 * s, top + 0.42 * s), (cx + 0.06 * s, top + 0.62 * s)], color, 14)


def draw(i, p, v):
    g = "#5D8A3A"
    if i == 1:  # mammoth
        p.rect(0, 0.78, 1, 0.22, "#E8F0F8")
        p.ell(0.5, 0.5, 0.55, 0.38, "#7A4E2D")
        p.ell(0.25, 0.42, 0.24, 0.26, "#6B4226")
        p.curve((0.16, 0.45), (0.08, 0.65), (0.16, 0.78), "#6B4226", 16)
        p.curve((0.22, 0.52), (0.14, 0.7), (0.3, 0.68), "#FFFFF0", 8)
        for x in (0.32, 0.42, 0.6, 0.7):
            p.rect(x, 0.62, 0.07, 0.2, "#6B4226")
        p.ell(0.22, 0.38, 0.03, 0.03, "#000000")
    elif i == 2:  # tyrannosaurus
        p.rect(0, 0.82, 1, 0.18, g)
        p.poly([(0.35, 0.45), (0.05, 0.7), (0.4, 0.6)], "#4F7F3F")
        p.ell(0.5, 0.5, 0.35, 0.28, "#4F7F3F")
        p.round(0.58, 0.18, 0.3, 0.2, "#4F7F3F", 20)
        p.poly([(0.62, 0.33), (0.88, 0.33), (0.86, 0.37), (0.64, 0.37)], "#FFFFFF")
        p.ell(0.8, 0.24, 0.04, 0.04, "#000000")
        p.line([(0.6, 0.5), (0.68, 0.56)], "#4F7F3F", 8)
        p.rect(0.42, 0.6, 0.07, 0.24, "#4F7F3F")
        p.rect(0.53, 0.6, 0.07, 0.24, "#4F7F3F")
    elif i == 3:  # triceratops
        p.rect(0, 0.8, 1, 0.2, g)
        p.ell(0.45, 0.55, 0.5, 0.32, "#8A9A4A")
        p.ell(0.72, 0.42, 0.22, 0.34, "#B8A040")
        p.ell(0.78, 0.52, 0.2, 0.18, "#8A9A4A")
        p.poly([(0.8, 0.44), (0.98, 0.3), (0.84, 0.48)], "#FFFFF0")
        p.poly([(0.74, 0.42), (0.86, 0.22), (0.78, 0.44)], "#FFFFF0")
        p.poly([(0.86, 0.55), (0.96, 0.5), (0.87, 0.58)], "#FFFFF0")
        for x in (0.28, 0.38, 0.52, 0.6):
            p.rect(x, 0.64, 0.06, 0.18, "#7A8A3A")
    elif i == 4:  # ape-man
        p.rect(0, 0.85, 1, 0.15, "#A08050")
        figure(p, 0.45, 0.18, "#6B4A2A", "down", 1.0)
        p.line([(0.58, 0.55), (0.7, 0.2)], "#3A2A10", 10)
        p.ell(0.75, 0.8, 0.2, 0.08, "#E07020")
    elif i == 5:  # stone tools
        p.poly([(0.15, 0.3), (0.35, 0.2), (0.42, 0.5), (0.3, 0.75), (0.12, 0.6)], "#8C8C8C", ("#505050", 3))
        p.rect(0.5, 0.3, 0.05, 0.5, "#7A5030")
        p.poly([(0.45, 0.22), (0.7, 0.25), (0.65, 0.4), (0.47, 0.38)], "#A0A0A0", ("#505050", 3))
        p.poly([(0.72, 0.55), (0.92, 0.6), (0.88, 0.75), (0.7, 0.7)], "#909090", ("#505050", 3))
    elif i == 6:  # cave paintings
        p.rect(0, 0, 1, 1, "#B8875A")
        p.ell(0.35, 0.45, 0.3, 0.16, "#8B2A1A")
        p.poly([(0.22, 0.45), (0.16, 0.35), (0.25, 0.4)], "#8B2A1A")
        for x in (0.26, 0.32, 0.4, 0.46):
            p.line([(x, 0.5), (x, 0.65)], "#8B2A1A", 6)
        figure(p, 0.72, 0.3, "#3A1A10", "up", 0.6)
        p.ell(0.15, 0.78, 0.08, 0.1, "#C03A20")
    elif i == 7:  # pottery
        p.rect(0, 0.82, 1, 0.18, "#C8B088")
        p.ell(0.5, 0.55, 0.42, 0.5, "#B5552A")
        p.rect(0.42, 0.18, 0.16, 0.14, "#B5552A")
        p.line([(0.32, 0.5), (0.68, 0.5)], "#3A2010", 6)
        p.line([(0.3, 0.6), (0.7, 0.6)], "#3A2010", 6)
    elif i == 8:  # cuneiform
        p.round(0.2, 0.12, 0.6, 0.76, "#C9A36B", 18, ("#8A6A3A", 4))
        for r in range(6):
            for c in range(6):
                x, y = 0.26 + c * 0.09, 0.18 + r * 0.11
                p.poly([(x, y), (x + 0.05, y + 0.02), (x, y + 0.05)], "#5A3A1A")
    elif i == 9:  # code of laws
        p.round(0.3, 0.08, 0.4, 0.86, "#2E2E36", 60)
        p.rect(0.36, 0.15, 0.28, 0.2, "#4A4A56")
        for k in range(7):
            p.line([(0.36, 0.42 + k * 0.06), (0.64, 0.42 + k * 0.06)], "#9090A0", 3)
    elif i == 10:  # pharaoh's coffin
        p.ell(0.5, 0.5, 0.34, 0.9, "#D4A017", ("#7A5A00", 4))
        p.ell(0.5, 0.25, 0.18, 0.2, "#E8C060")
        p.rect(0.38, 0.14, 0.24, 0.06, "#1A3A8A")
        for k in range(4):
            p.rect(0.38, 0.42 + k * 0.09, 0.24, 0.04, "#1A3A8A")
    elif i == 11:  # four great inventions
        p.ell(0.25, 0.3, 0.26, 0.34, "#D8C090", ("#5A4020", 4))
        p.poly([(0.25, 0.16), (0.28, 0.3), (0.25, 0.44), (0.22, 0.3)], "#C02020")
        p.round(0.6, 0.14, 0.28, 0.3, "#F4EAD0", 6, ("#8A7A5A", 3))
        p.round(0.12, 0.6, 0.3, 0.24, "#8A5A30", 6)
        p.poly([(0.7, 0.55), (0.78, 0.55), (0.78, 0.85), (0.7, 0.85)], "#C02020")
        p.poly([(0.68, 0.55), (0.74, 0.45), (0.8, 0.55)], "#E0B020")
    elif i == 12:  # knights
        p.round(0.18, 0.15, 0.28, 0.36, "#B0B8C0", 40, ("#606870", 4))
        p.rect(0.22, 0.3, 0.2, 0.04, "#303840")
        p.poly([(0.55, 0.2), (0.85, 0.2), (0.85, 0.5), (0.7, 0.7), (0.55, 0.5)], "#1A4A9A", ("#E0C040", 4))
        p.rect(0.68, 0.24, 0.04, 0.36, "#E0C040")
        p.rect(0.58, 0.34, 0.24, 0.04, "#E0C040")
        p.line([(0.2, 0.85), (0.5, 0.6)], "#D0D0D8", 10)
    elif i == 13:  # war elephants
        p.rect(0, 0.82, 1, 0.18, "#C8B070")
        p.ell(0.45, 0.55, 0.46, 0.34, "#8A8A90")
        p.ell(0.72, 0.46, 0.2, 0.24, "#8A8A90")
        p.curve((0.8, 0.5), (0.9, 0.7), (0.82, 0.85), "#8A8A90", 16)
        p.rect(0.32, 0.2, 0.22, 0.2, "#A03020")
        p.poly([(0.3, 0.2), (0.43, 0.1), (0.56, 0.2)], "#E0B020")
        for x in (0.3, 0.4, 0.52, 0.6):
            p.rect(x, 0.66, 0.07, 0.18, "#7A7A80")
    elif i == 14:  # sword in the stone
        p.ell(0.5, 0.78, 0.7, 0.36, "#7E7E84", ("#505058", 4))
        p.rect(0.48, 0.2, 0.04, 0.45, "#D8D8E0")
        p.rect(0.4, 0.2, 0.2, 0.04, "#C8A020")
        p.rect(0.48, 0.06, 0.04, 0.14, "#7A4A20")
    elif i == 15:  # girl with a pearl earring
        p.rect(0, 0, 1, 1, "#1A1A20")
        p.ell(0.52, 0.52, 0.5, 0.42, "#F0D0B0")
        p.ell(0.5, 0.3, 0.56, 0.26, "#2A5AA8")
        p.rect(0.42, 0.16, 0.2, 0.14, "#E8C050")
        p.ell(0.36, 0.66, 0.06, 0.05, "#F8F8FF", ("#B0B0C0", 2))
        p.ell(0.6, 0.5, 0.05, 0.03, "#3A2A20")
        p.curve((0.52, 0.64), (0.58, 0.67), (0.64, 0.63), "#B04040", 4)
        p.rect(0.2, 0.76, 0.64, 0.24, "#A07830")
    elif i == 16:  # the scream
        for k, c in enumerate(["#E85A1A", "#F08A2A", "#E0A040", "#3A6A9A"]):
            p.rect(0, k * 0.12, 1, 0.12, c)
        p.rect(0, 0.48, 1, 0.52, "#5A4A3A")
        p.line([(0.0, 0.95), (1.0, 0.55)], "#A07040", 16)
        p.ell(0.5, 0.5, 0.3, 0.22, "#E8D8A0")
        p.ell(0.45, 0.48, 0.05, 0.04, "#202020")
        p.ell(0.55, 0.48, 0.05, 0.04, "#202020")
        p.ell(0.5, 0.56, 0.05, 0.06, "#202020")
        p.round(0.4, 0.6, 0.2, 0.36, "#202830", 20)
        p.line([(0.38, 0.52), (0.42, 0.7)], "#E8D8A0", 10)
        p.line([(0.62, 0.52), (0.58, 0.7)], "#E8D8A0", 10)
    elif i == 17:  # starry night
        p.rect(0, 0, 1, 1, "#1A2A6A")
        for (x, y, s) in [(0.2, 0.2, 0.16), (0.5, 0.3, 0.24), (0.7, 0.15, 0.12)]:
            p.ell(x, y, s, s * 0.6, None, ("#7AA0E0", 6))
        for (x, y) in [(0.15, 0.4), (0.35, 0.1), (0.6, 0.45), (0.45, 0.18), (0.25, 0.55)]:
            p.ell(x, y, 0.06, 0.06, "#F8E060")
        p.ell(0.85, 0.18, 0.14, 0.14, "#F8D040")
        p.poly([(0.08, 1.0), (0.14, 0.3), (0.2, 1.0)], "#10301A")
        p.rect(0.3, 0.8, 0.5, 0.2, "#2A3A5A")
        for x in (0.35, 0.5, 0.65):
            p.rect(x, 0.74, 0.08, 0.1, "#4A5A7A")
            p.rect(x + 0.025, 0.78, 0.03, 0.03, "#F8E060")
    elif i in (18, 19):  # marble statues
        p.rect(0, 0, 1, 1, "#3A3A48")
        p.rect(0.25, 0.86, 0.5, 0.14, "#C8C8C8")
        figure(p, 0.5, 0.14, "#F0F0EA", "head" if i == 18 else "down", 1.15)
        if i == 18:
            p.line([(0.36, 0.4), (0.64, 0.46)], "#8A7A6A", 5)
    elif i == 20:  # portrait of a lady
        p.rect(0, 0, 1, 1, "#6A8A6A")
        p.curve((0, 0.5), (0.5, 0.3), (1, 0.45), "#3A5A7A", 10)
        p.ell(0.5, 0.4, 0.5, 0.44, "#2A1A10")
        p.ell(0.5, 0.38, 0.34, 0.3, "#E0B890")
        p.ell(0.43, 0.35, 0.05, 0.03, "#3A2A20")
        p.ell(0.57, 0.35, 0.05, 0.03, "#3A2A20")
        p.curve((0.43, 0.45), (0.5, 0.49), (0.57, 0.45), "#8A3A2A", 4)
        p.round(0.24, 0.56, 0.52, 0.44, "#3A2A1A", 30)
    elif i == 21:  # sailing ship
        p.rect(0, 0, 1, 0.7, "#A8D0F0")
        p.rect(0, 0.7, 1, 0.3, "#2A6AA8")
        p.poly([(0.2, 0.66), (0.8, 0.66), (0.7, 0.8), (0.3, 0.8)], "#7A4A20")
        p.rect(0.49, 0.1, 0.02, 0.56, "#5A3A10")
        p.poly([(0.3, 0.16), (0.48, 0.14), (0.48, 0.6), (0.28, 0.58)], "#F8F8F0")
        p.poly([(0.52, 0.14), (0.72, 0.2), (0.74, 0.58), (0.52, 0.6)], "#F8F8F0")
    elif i == 22:  # vikings
        p.rect(0, 0, 1, 0.7, "#8AA8C0")
        p.rect(0, 0.7, 1, 0.3, "#2A4A6A")
        p.poly([(0.1, 0.6), (0.9, 0.6), (0.75, 0.78), (0.25, 0.78)], "#6A3A1A")
        p.curve((0.1, 0.6), (0.04, 0.4), (0.12, 0.36), "#6A3A1A", 10)
        for k in range(5):
            p.ell(0.3 + k * 0.1, 0.64, 0.08, 0.08, ["#C02020", "#E0C040"][k % 2])
        p.rect(0.49, 0.1, 0.02, 0.5, "#4A2A10")
        for k in range(4):
            p.rect(0.32 + k * 0.09, 0.14, 0.09, 0.36, ["#C02020", "#F0F0F0"][k % 2])
    elif i == 23:  # textile machine
        p.rect(0.1, 0.2, 0.8, 0.6, None, ("#6A4A2A", 12))
        for k in range(5):
            p.ell(0.22 + k * 0.14, 0.32, 0.08, 0.12, "#E8E0C8", ("#8A7A5A", 3))
            p.line([(0.22 + k * 0.14, 0.38), (0.22 + k * 0.14, 0.7)], "#E8E0C8", 3)
        p.rect(0.14, 0.68, 0.72, 0.08, "#C04040")
        p.ell(0.85, 0.5, 0.16, 0.16, None, ("#6A4A2A", 6))
    elif i == 24:  # steam engine
        p.rect(0, 0.86, 1, 0.14, "#6A6A6A")
        p.round(0.15, 0.45, 0.55, 0.28, "#2A2A3A", 20)
        p.rect(0.6, 0.3, 0.25, 0.43, "#8A1A1A")
        p.rect(0.22, 0.25, 0.08, 0.2, "#2A2A3A")
        for (x, y, s) in [(0.26, 0.18, 0.1), (0.32, 0.1, 0.12), (0.4, 0.06, 0.08)]:
            p.ell(x, y, s, s, "#D8D8D8")
        for x in (0.25, 0.45, 0.72):
            p.ell(x, 0.8, 0.14, 0.14, "#404050", ("#C0A020", 4))
    elif i == 25:  # cars
        p.rect(0, 0.82, 1, 0.18, "#5A5A5A")
        p.round(0.15, 0.45, 0.7, 0.22, "#C82A2A", 14)
        p.round(0.3, 0.25, 0.36, 0.22, "#A82020", 10)
        p.rect(0.34, 0.29, 0.13, 0.12, "#C8E0F0")
        p.rect(0.5, 0.29, 0.13, 0.12, "#C8E0F0")
        for x in (0.28, 0.72):
            p.ell(x, 0.7, 0.2, 0.24, "#202020")
            p.ell(x, 0.7, 0.08, 0.1, "#C0C0C0")
    elif i == 26:  # epic poem
        p.poly([(0.1, 0.25), (0.5, 0.32), (0.5, 0.85), (0.1, 0.78)], "#F4ECD8", ("#8A6A3A", 4))
        p.poly([(0.9, 0.25), (0.5, 0.32), (0.5, 0.85), (0.9, 0.78)], "#F4ECD8", ("#8A6A3A", 4))
        for k in range(6):
            p.line([(0.16, 0.38 + k * 0.07), (0.44, 0.43 + k * 0.07)], "#6A6A6A", 3)
            p.line([(0.56, 0.43 + k * 0.07), (0.84, 0.38 + k * 0.07)], "#6A6A6A", 3)
        p.curve((0.7, 0.05), (0.8, 0.15), (0.62, 0.4), "#5A3A8A", 8)
    elif i == 27:  # electric light
        p.rect(0, 0, 1, 1, "#1A1A2A")
        p.ell(0.5, 0.4, 0.9, 0.9, "#3A3A20")
        p.ell(0.5, 0.38, 0.36, 0.44, "#FFF0A0", ("#E0C040", 4))
        p.line([(0.44, 0.44), (0.48, 0.3), (0.52, 0.44), (0.56, 0.3)], "#E07020", 4)
        p.rect(0.42, 0.58, 0.16, 0.16, "#A0A0A8")
        for k in range(3):
            p.line([(0.42, 0.62 + k * 0.04), (0.58, 0.62 + k * 0.04)], "#606068", 3)


BACKGROUNDS = ["#F3E6C8", "#D8E8F0", "#E6DDF0"]


def picture(i, v):
    en, zh, total, upright = EXHIBITS[i - 1]
    if upright:
        # exhibit 19's second picture is exactly 0.8 as wide as high: the widest that still gives 3 columns
        w, h = (344, 430) if (i == 19 and v == 2) else (301, 430)
    else:
        w, h = 562, 424  # with its 4 px frame 570 x 432: whole tiles of 190 x 144
    p = Pen(w, h)
    p.rect(0, 0, 1, 1, BACKGROUNDS[v - 1], ("#5A4020", 8))
    draw(i, p, v)
    p.round(0.02, 0.86, 0.96, 0.12, "#000000", 8)
    p.art[-1]["fill"] = "#99000000"
    p.text(0.02, 0.865, 0.96, 0.11, "%d  %s  (%d/%d)" % (i, en, v, total), 18 if upright else 22)
    return w, h, p.art


def write_json(path, obj):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


def picture_modules():
    for i in range(1, 28):
        total = EXHIBITS[i - 1][2]
        for v in range(1, total + 1):
            n = (i - 1) * 3 + v
            base = "pics.p%d" % n
            w, h, art = picture(i, v)
            symbols = {
                base: {"children": [{"name": "picture", "symbol": base + ".Picture"}]},
                base + ".Picture": {"bounds": [-w / 2, -h / 2, w, h], "art": art},
            }
            folder = os.path.join(CONTENT, "pics", "p%d" % n)
            write_json(os.path.join(folder, "module.json"), {"root": base, "symbols": "symbols.json"})
            write_json(os.path.join(folder, "symbols.json"), {"version": 1, "symbols": symbols})


def T(x, y, w, h, text, size, color="#FFFFFF", bold=False, align="left"):
    return {"type": "text", "x": x, "y": y, "width": w, "height": h, "text": text, "fontSize": size, "bold": bold,
            "align": align, "color": color}


def R(x, y, w, h, fill, radius=None, stroke=None):
    p = {"type": "roundRect" if radius else "rect", "x": x, "y": y, "width": w, "height": h, "fill": fill}
    if radius:
        p["radius"] = radius
    if stroke:
        p["stroke"] = {"color": stroke[0], "width": stroke[1]}
    return p


def E(x, y, w, h, fill, stroke=None):
    p = {"type": "ellipse", "x": x, "y": y, "width": w, "height": h, "fill": fill}
    if stroke:
        p["stroke"] = {"color": stroke[0], "width": stroke[1]}
    return p


def star_points(r1, r2, n=5):
    pts = []
    for k in range(2 * n):
        r = r1 if k % 2 == 0 else r2
        a = -math.pi / 2 + k * math.pi / n
        pts.append([round(r * math.cos(a), 1), round(r * math.sin(a), 1)])
    return pts


def page_symbols():
    s = {}
    S = s.__setitem__
    # The page: a dimmed museum behind a board, and its parts.
    S("QA", {"art": [R(-2000, -1200, 5920, 3480, "#C8141A2A"),
                      R(40, 30, 1840, 1020, "#E62A3450", 36, ("#C8A050", 6))],
             "children": [
                 {"name": "title", "symbol": "QuizLangClip", "x": 960, "y": 60},
                 {"name": "pic", "symbol": "quiz.PictureHolder", "x": 960, "y": 330},
                 {"name": "enMc", "symbol": "quiz.IntroEn", "x": 110, "y": 560},
                 {"name": "zhMc", "symbol": "quiz.IntroZh", "x": 110, "y": 560},
                 {"name": "qView", "symbol": "quiz.QuestionPanel", "x": 139, "y": 600},
                 {"name": "timeView", "symbol": "quiz.TimeView", "x": 960, "y": 330},
                 {"name": "btnPrev", "symbol": "quiz.BtnPrev", "x": 110, "y": 470},
                 {"name": "btnNext", "symbol": "quiz.BtnNext", "x": 1810, "y": 470},
                 {"name": "btnClose", "symbol": "quiz.BtnClose", "x": 1820, "y": 95},
                 {"name": "caiDai", "symbol": "quiz.Confetti"},
                 {"name": "rewardBtn", "symbol": "quiz.MedalButton", "x": 161, "y": 141},
                 {"name": "rewardAni", "symbol": "quiz.MedalPopup", "x": 992, "y": 504},
             ]})
    S("QuizLangClip", {"frames": 2,
                       "children": [{"symbol": "quiz.TitleEn", "frames": [1, 1]},
                                    {"symbol": "quiz.TitleZh", "frames": [2, 2]}]})
    S("quiz.TitleEn", {"art": [T(-400, -30, 800, 60, "Museum Quiz", 40, "#F8E8B0", True, "center")]})
    S("quiz.TitleZh", {"art": [T(-400, -30, 800, 60, "博物馆问答", 40, "#F8E8B0", True, "center")]})
    S("quiz.PictureHolder", {"frames": 2})
    # The countdown: a ring that pulses once a second around the number.
    S("quiz.TimeView", {"frames": 24,
                        "children": [
                            {"symbol": "quiz.CountRing",
                             "keyframes": [{"frame": 1, "scaleX": 1.2, "scaleY": 1.2, "alpha": 1},
                                           {"frame": 24, "scaleX": 0.8, "scaleY": 0.8, "alpha": 0.5}]},
                            {"name": "txt", "symbol": "quiz.CountText", "x": -120, "y": -90}]})
    S("quiz.CountRing", {"art": [E(-110, -110, 220, 220, "#B4202840", ("#F8D040", 12))]})
    S("quiz.CountText", {"bounds": [0, 0, 240, 160]})
    # Intro texts, one frame per exhibit.
    for lang, intros, key in (("En", INTROS_EN, 0), ("Zh", INTROS_ZH, 1)):
        children = []
        for i in range(1, 28):
            name = "quiz.Intro%s.%d" % (lang, i)
            title = EXHIBITS[i - 1][key]
            S(name, {"art": [R(6, 4, 1688, 466, "#F2F4ECD8", 24, ("#8A6A3A", 4)),
                             T(40, 24, 1620, 70, title, 48, "#5A2A10", True),
                             T(40, 110, 1620, 340, intros[i - 1], 38, "#2A2A2A")]})
            children.append({"symbol": name, "frames": [i, i]})
        S("quiz.Intro" + lang, {"frames": 27, "children": children})
    # The question panel: q (a frame per exhibit, each a two-frame language clip with the question and the three
    # option texts) above the three option buttons.
    qchildren = []
    for i in range(1, 28):
        qen, oen, qzh, ozh = QUESTIONS[i - 1]
        lang_name = "quiz.QuestionText.%d" % i
        kids = []
        for frame, (q, opts) in enumerate(((qen, oen), (qzh, ozh)), start=1):
            text_name = "%s.%s" % (lang_name, "en" if frame == 1 else "zh")
            art = [T(0, 4, 1642, 60, q, 40, "#FFF4C0", True, "center")]
            for k, o in enumerate(opts):
                art.append(T(k * 550 + 106, 108, 420, 60, o, 34, "#2A2A2A", True))
            S(text_name, {"art": art})
            kids.append({"symbol": text_name, "frames": [frame, frame]})
        S(lang_name, {"frames": 2, "children": kids})
        qchildren.append({"symbol": lang_name, "frames": [i, i]})
    S("quiz.Question", {"frames": 27, "children": qchildren})
    for k in range(3):
        letter = "ABC"[k]
        S("quiz.Option%d" % (k + 1), {"frames": 2,
                                      "children": [{"symbol": "quiz.OptionPlain." + letter, "frames": [1, 1]},
                                                   {"symbol": "quiz.OptionRight." + letter, "frames": [2, 2]}]})
        S("quiz.OptionPlain." + letter, {"art": [R(0, 84, 530, 92, "#F4ECD8", 20, ("#8A6A3A", 4)),
                                                 E(14, 94, 72, 72, "#3A6AB8"),
                                                 T(14, 104, 72, 60, letter, 40, "#FFFFFF", True, "center")]})
        S("quiz.OptionRight." + letter, {"art": [R(0, 84, 530, 92, "#C8F0B0", 20, ("#2A8A2A", 6)),
                                                 E(14, 94, 72, 72, "#2A9A2A"),
                                                 {"type": "path", "d": "M 30 130 L 46 148 L 72 112",
                                                  "stroke": {"color": "#FFFFFF", "width": 8}}]})
    S("quiz.QuestionPanel", {"children": [{"name": "o1", "symbol": "quiz.Option1", "x": 6},
                                          {"name": "o2", "symbol": "quiz.Option2", "x": 556},
                                          {"name": "o3", "symbol": "quiz.Option3", "x": 1106},
                                          {"name": "q", "symbol": "quiz.Question"}]})
    # Buttons.
    S("quiz.BtnPrev", {"art": [E(-60, -60, 120, 120, "#3A8A3A", ("#FFFFFF", 6)),
                               {"type": "polygon", "points": [[18, -30], [18, 30], [-28, 0]], "fill": "#FFFFFF"}]})
    S("quiz.BtnNext", {"art": [E(-60, -60, 120, 120, "#3A8A3A", ("#FFFFFF", 6)),
                               {"type": "polygon", "points": [[-18, -30], [-18, 30], [28, 0]], "fill": "#FFFFFF"}]})
    S("quiz.BtnClose", {"art": [E(-50, -50, 100, 100, "#C83A2A", ("#FFFFFF", 6)),
                                {"type": "path", "d": "M -20 -20 L 20 20 M 20 -20 L -20 20",
                                 "stroke": {"color": "#FFFFFF", "width": 10}}]})
    # Confetti: rests empty on frame 1, falls over frames 2 to 36.
    pieces = []
    colours = ["#E84A3A", "#F8C830", "#3AA8E8", "#5AC85A", "#C85AE8"]
    for k in range(24):
        x = 80 + (k * 397) % 1760
        y0 = -60 - (k * 113) % 300
        # They fall out of sight and leave the last frame, where the clip rests, empty.
        pieces.append({"symbol": "quiz.ConfettiPiece%d" % (k % 5), "frames": [2, 35],
                       "keyframes": [{"frame": 2, "x": x, "y": y0, "rotation": 0},
                                     {"frame": 35, "x": x + (60 if k % 2 else -60), "y": y0 + 1500,
                                      "rotation": 170 if k % 2 else -170}]})
    for k, c in enumerate(colours):
        S("quiz.ConfettiPiece%d" % k, {"art": [R(-14, -8, 28, 16, c)]})
    S("quiz.Confetti", {"frames": 36, "children": pieces})
    # The medal: a pop-up with one face per medal, and the page's small medal button.
    faces = []
    for i in range(1, 28):
        name = "quiz.MedalFace.%d" % i
        S(name, {"art": [T(-150, -70, 300, 90, str(i), 80, "#7A4A00", True, "center"),
                         T(-160, 30, 320, 50, EXHIBITS[i - 1][0], 26, "#5A3000", True, "center")]})
        faces.append({"symbol": name, "frames": [i, i]})
    S("quiz.Medal", {"frames": 27, "children": faces})
    S("quiz.MedalPopup", {"art": [{"type": "polygon", "points": [[-90, 120], [-30, 120], [-60, 280], [-110, 250]],
                                   "fill": "#C82A2A"},
                                  {"type": "polygon", "points": [[90, 120], [30, 120], [60, 280], [110, 250]],
                                   "fill": "#2A5AC8"},
                                  E(-170, -170, 340, 340, "#F8C830", ("#B8860B", 12)),
                                  E(-135, -135, 270, 270, "#FFE070", ("#D8A020", 4))],
                          "children": [{"name": "reward", "symbol": "quiz.Medal"}]})
    S("quiz.MedalButton", {"art": [E(-50, -50, 100, 100, "#F8C830", ("#B8860B", 6)),
                                   {"type": "polygon", "points": star_points(34, 15), "fill": "#FFF4C0"}]})
    # A star burst that grows and fades over 14 frames.
    S("RightStarAni", {"frames": 16,
                       "children": [{"symbol": "quiz.Star",
                                     "keyframes": [{"frame": 1, "scaleX": 0.2, "scaleY": 0.2, "alpha": 1},
                                                   {"frame": 14, "scaleX": 1.3, "scaleY": 1.3, "alpha": 0.2,
                                                    "rotation": 60}]}]})
    S("quiz.Star", {"art": [{"type": "polygon", "points": star_points(60, 24), "fill": "#FFE040",
                             "stroke": {"color": "#FF9020", "width": 4}}]})
    return s


def main():
    picture_modules()
    write_json(os.path.join(CONTENT, "symbols", "quiz.json"), {"version": 1, "symbols": page_symbols()})


if __name__ == "__main__":
    main()
