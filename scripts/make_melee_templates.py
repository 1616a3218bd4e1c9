#!/usr/bin/env python3
"""Writes data/templates/melee.json (melee weapons, their arm blades, shields, the flying sword and
the blade effects) and data/templates/armour.json (armour pick-ups and the pieces of every suit).

The templates are plain data and may be edited by hand; this script keeps the left and right
templates of each item in step and draws the art. Run it from the repository root.

Art is drawn in world units and turned into texture pixels at PPU pixels per unit. Weapons point
along +x from their grip, which is the sprite's pivot. Worn pieces are drawn in the body part's
own space (the part's centre at the origin, as the human fighter's parts are drawn) and pivot on
the point where the suit table places them, so each sits over its part wherever the table puts
its origin.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_fighter_templates import dumps  # noqa: E402  (the same layout as the fighters' file)

PPU = 20
TEAM = {"L": {"team": "#3b6fd6", "teamDark": "#1d3a7a"}, "R": {"team": "#d64545", "teamDark": "#7a1d1d"}}
STEEL = {"steel": "#cfd6de", "steelDark": "#6b7580", "edge": "#f4f8fb"}
WOOD = {"wood": "#9a6a3a", "woodDark": "#5c3b1c"}
GOLD = {"gold": "#e8b931", "goldDark": "#8a6412"}


class Art:
    """A sprite drawn in world units; (0, 0) is the pivot."""

    def __init__(self, palette=None, scale=1.0):
        self.scale = scale  # drawn units to world units
        self.shapes = []
        self.palette = dict(palette or {})
        self.lo = [1e9, 1e9]
        self.hi = [-1e9, -1e9]

    def _grow(self, x0, y0, x1, y1):
        self.lo = [min(self.lo[0], x0), min(self.lo[1], y0)]
        self.hi = [max(self.hi[0], x1), max(self.hi[1], y1)]

    def _style(self, s, fill, outline, ow, extra):
        s["fill"] = fill
        if outline:
            s["outline"] = outline
            s["outlineWidth"] = ow
        s.update(extra)
        self.shapes.append(s)
        return self

    def rect(self, x, y, w, h, fill, r=0.0, outline=None, ow=1, **extra):
        self._grow(x, y, x + w, y + h)
        return self._style({"shape": "roundRect", "rect": [x, y, w, h], "radius": r}, fill, outline, ow, extra)

    def circle(self, cx, cy, r, fill, outline=None, ow=1, **extra):
        self._grow(cx - r, cy - r, cx + r, cy + r)
        return self._style({"shape": "circle", "center": [cx, cy], "radius": r}, fill, outline, ow, extra)

    def ellipse(self, cx, cy, rx, ry, fill, outline=None, ow=1, **extra):
        self._grow(cx - rx, cy - ry, cx + rx, cy + ry)
        return self._style({"shape": "ellipse", "center": [cx, cy], "radii": [rx, ry]}, fill, outline, ow, extra)

    def capsule(self, a, b, r, fill, outline=None, ow=1, **extra):
        self._grow(min(a[0], b[0]) - r, min(a[1], b[1]) - r, max(a[0], b[0]) + r, max(a[1], b[1]) + r)
        return self._style({"shape": "capsule", "from": list(a), "to": list(b), "radius": r}, fill, outline, ow, extra)

    def poly(self, pts, fill, outline=None, ow=1, **extra):
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        self._grow(min(xs), min(ys), max(xs), max(ys))
        return self._style({"shape": "polygon", "points": [list(p) for p in pts]}, fill, outline, ow, extra)

    def bounds(self):
        k = self.scale
        return [self.lo[0] * k, self.lo[1] * k], [self.hi[0] * k, self.hi[1] * k]

    def describe(self, origin=(0.0, 0.0), margin=0.1):
        """The art description, pivoting on `origin` (units, in the drawing's space)."""
        ppu = PPU * self.scale  # a scaled drawing keeps its pixels per drawn unit
        margin /= self.scale
        x0, y0 = self.lo[0] - margin, self.lo[1] - margin
        x1, y1 = self.hi[0] + margin, self.hi[1] + margin
        w = max(2, int(round((x1 - x0) * ppu)))
        h = max(2, int(round((y1 - y0) * ppu)))
        PPU_ = ppu
        px = lambda v, o: round((v - o) * PPU_, 2)

        def conv(s):
            s = dict(s)
            if s["shape"] == "roundRect":
                x, y, rw, rh = s["rect"]
                s["rect"] = [px(x, x0), px(y, y0), round(rw * PPU_, 2), round(rh * PPU_, 2)]
                s["radius"] = round(s["radius"] * PPU_, 2)
            elif s["shape"] in ("circle",):
                s["center"] = [px(s["center"][0], x0), px(s["center"][1], y0)]
                s["radius"] = round(s["radius"] * PPU_, 2)
            elif s["shape"] == "ellipse":
                s["center"] = [px(s["center"][0], x0), px(s["center"][1], y0)]
                s["radii"] = [round(s["radii"][0] * PPU_, 2), round(s["radii"][1] * PPU_, 2)]
            elif s["shape"] == "capsule":
                s["from"] = [px(s["from"][0], x0), px(s["from"][1], y0)]
                s["to"] = [px(s["to"][0], x0), px(s["to"][1], y0)]
                s["radius"] = round(s["radius"] * PPU_, 2)
            elif s["shape"] == "polygon":
                s["points"] = [[px(p[0], x0), px(p[1], y0)] for p in s["points"]]
            return s

        d = {"size": [w, h], "pivot": [round((origin[0] - x0) / (w / ppu), 4), round((origin[1] - y0) / (h / ppu), 4)],
             "pixelsPerUnit": PPU, "shapes": [conv(s) for s in self.shapes]}
        if self.palette:
            d["palette"] = self.palette
        return d


def pal(*parts):
    out = {}
    for p in parts:
        out.update(p)
    return out


# ---------------------------------------------------------------- melee weapons (pointing +x)

def hilt(a, x0=-0.35, x1=0.3, r=0.09, pommel=True):
    a.capsule((x0, 0), (x1, 0), r, "$woodDark" if "woodDark" in a.palette else "#2b2b2b")
    a.rect(x0 + 0.12, -r, 0.14, 2 * r, "$team")
    if pommel:
        a.circle(x0 - 0.05, 0, r + 0.04, "$gold" if "gold" in a.palette else "$steelDark")


def guard(a, x, half, fill="$gold", outline="$goldDark"):
    a.rect(x, -half, 0.12, 2 * half, fill, 0.04, outline)


def straight_blade(a, x0, length, half, fill="$steel", outline="$steelDark", tip=0.35, fuller=True):
    x1 = x0 + length
    a.poly([(x0, -half), (x1 - tip, -half), (x1, 0), (x1 - tip, half), (x0, half)], fill, outline)
    if fuller:
        a.rect(x0 + 0.1, -0.02, length - tip - 0.15, 0.04, "$edge" if "edge" in a.palette else "#ffffff", 0.02)


def shaft(a, x0, x1, r=0.075, fill="$wood", outline="$woodDark"):
    a.capsule((x0, 0), (x1, 0), r, fill, outline)


def art_sword():
    a = Art(pal(STEEL, GOLD))
    hilt(a)
    guard(a, 0.28, 0.32)
    straight_blade(a, 0.4, 2.35, 0.12)
    return a


def art_woonden():
    a = Art(pal(WOOD, GOLD, {"pale": "#c8955a"}))
    hilt(a, pommel=False)
    a.rect(0.26, -0.28, 0.12, 0.56, "$woodDark", 0.04)
    a.poly([(0.38, -0.13), (2.35, -0.13), (2.6, 0), (2.35, 0.13), (0.38, 0.13)], "$pale", "$woodDark")
    a.rect(0.6, -0.03, 1.6, 0.06, "$wood", 0.03)
    return a


def art_knife():
    a = Art(pal(STEEL))
    a.capsule((-0.3, 0), (0.22, 0), 0.09, "#2b2b2b")
    a.rect(-0.16, -0.09, 0.1, 0.18, "$team")
    a.rect(0.22, -0.14, 0.06, 0.28, "$steelDark", 0.02)
    a.poly([(0.28, -0.1), (0.95, -0.1), (1.2, 0.06), (0.28, 0.12)], "$steel", "$steelDark")
    return a


def art_arbiter():
    a = Art(pal(GOLD, {"glow": "#b88cff", "glowDark": "#5b2ea6", "edge": "#f1e6ff", "steelDark": "#3d2a66"}))
    hilt(a, -0.5, 0.35, 0.1)
    a.poly([(0.3, -0.55), (0.5, -0.12), (0.5, 0.12), (0.3, 0.55), (0.45, 0.6), (0.62, 0.15), (0.62, -0.15), (0.45, -0.6)],
           "$gold", "$goldDark")
    a.poly([(0.62, -0.22), (2.9, -0.18), (3.45, 0), (2.9, 0.18), (0.62, 0.22)], "$glow", "$glowDark")
    a.poly([(0.75, -0.05), (2.9, -0.04), (3.2, 0), (2.9, 0.04), (0.75, 0.05)], "$edge")
    return a


def art_axe():
    a = Art(pal(WOOD, STEEL))
    shaft(a, -0.35, 2.1)
    a.rect(-0.2, -0.08, 0.14, 0.16, "$team")
    a.poly([(1.65, 0.06), (2.1, 0.06), (2.3, -0.25), (2.25, -0.75), (1.9, -0.6), (1.7, -0.1)], "$steel", "$steelDark")
    a.poly([(2.12, -0.2), (2.22, -0.7), (2.26, -0.26)], "$edge")
    return a


def art_hammer():
    a = Art(pal(WOOD, STEEL))
    shaft(a, -0.35, 1.95)
    a.rect(-0.2, -0.08, 0.14, 0.16, "$team")
    a.rect(1.75, -0.5, 0.6, 1.0, "$steelDark", 0.08, "#3b4148")
    a.rect(1.8, -0.42, 0.5, 0.14, "$steel", 0.04)
    a.rect(1.8, 0.28, 0.5, 0.14, "$steel", 0.04)
    return a


def art_mace():
    a = Art(pal(WOOD, STEEL))
    shaft(a, -0.35, 1.7)
    a.rect(-0.2, -0.08, 0.14, 0.16, "$team")
    c = (1.95, 0)
    for dx, dy in ((0.45, 0), (-0.45, 0), (0, 0.45), (0, -0.45), (0.32, 0.32), (0.32, -0.32), (-0.32, 0.32), (-0.32, -0.32)):
        a.poly([(c[0] + dx * 0.55 - dy * 0.2, c[1] + dy * 0.55 + dx * 0.2), (c[0] + dx, c[1] + dy),
                (c[0] + dx * 0.55 + dy * 0.2, c[1] + dy * 0.55 - dx * 0.2)], "$steel", "$steelDark")
    a.circle(c[0], c[1], 0.32, "$steelDark", "#3b4148")
    a.circle(c[0] - 0.08, c[1] + 0.08, 0.1, "$steel")
    return a


def art_pike():
    a = Art(pal(WOOD, STEEL))
    shaft(a, -0.5, 3.7, 0.065)
    a.poly([(3.55, -0.14), (3.75, -0.06), (4.35, 0), (3.75, 0.06), (3.55, 0.14)], "$steel", "$steelDark")
    a.poly([(3.5, 0.06), (3.3, 0.35), (3.42, 0.06)], "$team")
    a.poly([(3.5, -0.06), (3.3, -0.35), (3.42, -0.06)], "$team")
    return a


def art_pan():
    a = Art({"iron": "#2f3136", "ironLight": "#55595f", "grip": "#6b3f1f"})
    a.capsule((-0.35, 0), (0.85, 0), 0.08, "$grip")
    a.rect(-0.22, -0.08, 0.14, 0.16, "$team")
    a.circle(1.5, 0, 0.62, "$iron", "#141518", 2)
    a.circle(1.5, 0, 0.46, "$ironLight")
    a.ellipse(1.38, 0.14, 0.16, 0.08, "#8b9097")
    return a


def art_scissor():
    a = Art(pal(STEEL))
    a.circle(-0.25, 0.22, 0.22, "$team", "$teamDark", 2)
    a.circle(-0.25, 0.22, 0.11, "#000000", erase=True)
    a.circle(-0.25, -0.22, 0.22, "$team", "$teamDark", 2)
    a.circle(-0.25, -0.22, 0.11, "#000000", erase=True)
    a.poly([(-0.05, 0.18), (0.3, 0.05), (1.85, -0.12), (1.9, -0.06), (0.3, 0.16)], "$steel", "$steelDark")
    a.poly([(-0.05, -0.18), (0.3, -0.05), (1.85, 0.12), (1.9, 0.06), (0.3, -0.16)], "$steel", "$steelDark")
    a.circle(0.3, 0, 0.07, "$steelDark")
    return a


def art_shovel():
    a = Art(pal(WOOD, STEEL))
    a.rect(-0.45, -0.3, 0.1, 0.6, "$woodDark", 0.04)
    shaft(a, -0.4, 1.65, 0.07)
    a.poly([(1.55, -0.12), (1.7, -0.32), (2.25, -0.32), (2.6, 0), (2.25, 0.32), (1.7, 0.32), (1.55, 0.12)],
           "$steel", "$steelDark")
    a.rect(1.75, -0.03, 0.5, 0.06, "$steelDark", 0.03)
    return a


def art_stormbreaker():
    a = Art(pal(WOOD, STEEL, {"bolt": "#8fd8ff"}))
    shaft(a, -0.4, 2.1, 0.085)
    a.rect(-0.25, -0.09, 0.5, 0.18, "$team", 0.04)
    a.rect(1.8, -0.08, 0.55, 0.6, "$steelDark", 0.06, "#3b4148")
    a.poly([(1.75, -0.05), (2.4, -0.05), (2.62, -0.55), (2.3, -0.95), (1.65, -0.7)], "$steel", "$steelDark")
    a.poly([(2.0, 0.1), (2.15, 0.35), (2.05, 0.35), (2.2, 0.5)], "$bolt")
    return a


def art_lightsaber(colour, core="#ffffff"):
    a = Art({"glow": colour, "core": core, "metal": "#9aa3ad", "metalDark": "#3c4249"})
    a.rect(-0.4, -0.09, 0.8, 0.18, "$metal", 0.04, "$metalDark")
    a.rect(-0.2, -0.1, 0.08, 0.2, "$metalDark")
    a.rect(0.05, -0.1, 0.08, 0.2, "$team")
    a.capsule((0.45, 0), (3.0, 0), 0.1, "$glow")
    a.capsule((0.45, 0), (2.98, 0), 0.045, "$core")
    return a


def art_ice():
    a = Art({"ice": "#aee8ff", "iceDark": "#3c8fc4", "frost": "#f0fbff", "steelDark": "#3c8fc4"})
    a.capsule((-0.35, 0), (0.28, 0), 0.09, "#2d4f6b")
    a.rect(-0.2, -0.09, 0.12, 0.18, "$team")
    a.poly([(0.25, -0.38), (0.42, -0.12), (0.42, 0.12), (0.25, 0.38), (0.5, 0.2), (0.5, -0.2)], "$iceDark")
    a.poly([(0.45, -0.14), (1.1, -0.2), (1.25, -0.1), (1.9, -0.17), (2.8, 0), (1.9, 0.15), (1.3, 0.1),
            (1.1, 0.2), (0.45, 0.14)], "$ice", "$iceDark")
    a.poly([(0.6, -0.03), (2.4, 0), (0.6, 0.04)], "$frost")
    return a


def art_yamato():
    a = Art({"blade": "#e3e9ef", "bladeDark": "#7b8794", "wrap": "#1b1b24", "silk": "#3a3f9e", "gold": "#d8b04a"})
    a.rect(-0.55, -0.075, 0.85, 0.15, "$wrap", 0.05)
    a.rect(-0.45, -0.075, 0.65, 0.15, "$silk", 0.05, stripes={"color": "#1b1b24", "width": 1.5, "gap": 2.5, "angle": 45})
    a.rect(-0.15, -0.08, 0.1, 0.16, "$team")
    a.ellipse(0.34, 0, 0.06, 0.2, "$gold", "#7a5a12")
    a.poly([(0.4, -0.06), (1.6, -0.06), (2.6, 0.02), (3.1, 0.16), (2.6, 0.1), (1.6, 0.06), (0.4, 0.06)],
           "$blade", "$bladeDark")
    a.poly([(0.45, -0.015), (2.6, 0.05), (0.45, 0.015)], "#ffffff")
    return a


def art_redcrow():
    a = Art({"red": "#c1121f", "redDark": "#5a060c", "black": "#181014", "shine": "#ff6b6b"})
    a.rect(-0.45, -0.09, 0.8, 0.18, "$black", 0.05)
    a.rect(-0.2, -0.09, 0.1, 0.18, "$team")
    for s in (1, -1):
        a.poly([(0.3, 0), (0.15, 0.45 * s), (0.4, 0.3 * s), (0.32, 0.55 * s), (0.55, 0.2 * s)], "$black", "$redDark")
    a.poly([(0.42, -0.16), (1.2, -0.22), (1.35, -0.12), (2.1, -0.2), (3.05, 0.12), (2.2, 0.18), (1.3, 0.12),
            (0.42, 0.16)], "$red", "$redDark")
    a.poly([(0.55, -0.03), (2.6, 0.04), (0.55, 0.04)], "$shine")
    return a


def art_pollase():
    a = Art(pal(WOOD, STEEL))
    shaft(a, -0.6, 3.3, 0.065)
    a.rect(-0.45, -0.07, 0.14, 0.14, "$team")
    a.poly([(3.2, -0.05), (3.8, 0), (3.2, 0.05)], "$steel", "$steelDark")
    a.poly([(2.7, -0.05), (3.2, -0.05), (3.35, -0.35), (3.2, -0.75), (2.75, -0.6)], "$steel", "$steelDark")
    a.poly([(2.85, 0.05), (3.05, 0.05), (2.9, 0.42), (2.8, 0.4)], "$steelDark")
    return a


def art_chainsaw():
    a = Art({"body": "#f08a24", "bodyDark": "#8a4710", "bar": "#9aa3ad", "barDark": "#4a5058", "tooth": "#2a2d31"})
    a.rect(-0.45, -0.4, 1.05, 0.8, "$body", 0.12, "$bodyDark")
    a.rect(-0.35, 0.18, 0.6, 0.12, "$bodyDark", 0.05)
    a.rect(-0.3, -0.25, 0.25, 0.3, "$team", 0.05)
    a.capsule((0.6, 0), (2.75, 0), 0.2, "$tooth")
    a.capsule((0.6, 0), (2.72, 0), 0.15, "$bar", "$barDark")
    a.rect(0.7, -0.02, 1.9, 0.04, "$barDark")
    return a


def art_chainsword():
    a = Art(pal(STEEL, GOLD, {"tooth": "#2a2d31", "motor": "#c0392b"}))
    hilt(a)
    a.rect(0.28, -0.3, 0.2, 0.6, "$motor", 0.05, "#5a0d05")
    teeth = []
    x = 0.55
    while x < 2.45:
        teeth.append((x, -0.17))
        teeth.append((x + 0.07, -0.26))
        x += 0.15
    a.poly([(0.48, -0.17)] + teeth + [(2.55, -0.17), (2.85, 0), (2.55, 0.17), (0.48, 0.17)], "$steel", "$steelDark")
    a.rect(0.6, 0.03, 1.8, 0.05, "$tooth", 0.02)
    return a


def art_cerberus():
    a = Art(pal(STEEL, {"shaft": "#30343a", "shaftDark": "#15171a", "ember": "#ff7a1a"}))
    a.capsule((-0.5, 0), (2.9, 0), 0.08, "$shaft", "$shaftDark")
    a.rect(-0.3, -0.09, 0.25, 0.18, "$team")
    a.rect(2.75, -0.2, 0.2, 0.4, "$ember", 0.05)
    a.poly([(2.95, -0.1), (3.85, 0), (2.95, 0.1)], "$steel", "$steelDark")
    a.poly([(2.85, 0.12), (3.1, 0.5), (3.55, 0.62), (3.15, 0.3)], "$steel", "$steelDark")
    a.poly([(2.85, -0.12), (3.1, -0.5), (3.55, -0.62), (3.15, -0.3)], "$steel", "$steelDark")
    return a


def art_crossed(blade_len, colours, curved=False):
    """Two weapons crossed, the item picture of the paired kinds."""
    a = Art(colours)
    for s in (1, -1):
        c, si = 0.7071, 0.7071 * s
        rot = lambda p: (p[0] * c - p[1] * si, p[0] * si + p[1] * c)
        h = [rot(p) for p in ((-0.3, -0.08), (0.25, -0.08), (0.25, 0.08), (-0.3, 0.08))]
        a.poly(h, "$handle")
        if curved:
            b = [rot(p) for p in ((0.25, -0.1), (blade_len * 0.6, -0.14), (blade_len, 0.1), (blade_len * 0.6, 0.06), (0.25, 0.1))]
        else:
            b = [rot(p) for p in ((0.25, -0.1), (blade_len - 0.25, -0.1), (blade_len, 0), (blade_len - 0.25, 0.1), (0.25, 0.1))]
        a.poly(b, "$blade", "$bladeDark")
    a.circle(0, 0, 0.12, "$team")
    return a


def art_short_sword():
    a = Art(pal(STEEL, GOLD))
    hilt(a, -0.3, 0.2, 0.08)
    guard(a, 0.2, 0.25)
    straight_blade(a, 0.32, 1.55, 0.1)
    return a


def art_war_axe():
    a = Art(pal(STEEL, {"wood": "#3b3f45", "woodDark": "#1c1e21", "tooth": "#2a2d31"}))
    shaft(a, -0.3, 1.7, 0.07)
    a.rect(-0.15, -0.08, 0.14, 0.16, "$team")
    a.poly([(1.25, 0.06), (1.75, 0.06), (2.0, -0.3), (1.95, -0.85), (1.55, -0.65), (1.3, -0.1)], "$steel", "$steelDark")
    a.poly([(1.3, 0.06), (1.5, 0.06), (1.4, 0.4)], "$steelDark")
    return a


def art_arm_blade():
    a = Art({"blade": "#d7dde4", "bladeDark": "#56606b", "strap": "#2b2b2b"})
    a.rect(-0.35, -0.16, 0.5, 0.32, "$strap", 0.06)
    a.rect(-0.25, -0.17, 0.12, 0.34, "$team")
    a.poly([(0.1, -0.12), (1.0, -0.2), (1.9, -0.02), (2.3, 0.22), (1.7, 0.1), (1.0, 0.08), (0.1, 0.12)],
           "$blade", "$bladeDark")
    return a


def art_ruyi(length=3.0):
    """The staff, drawn about its middle so it spins about its centre."""
    a = Art(pal(GOLD, {"pole": "#b3202a", "poleDark": "#5e0d12"}))
    h = length / 2
    a.capsule((-h, 0), (h, 0), 0.09, "$pole", "$poleDark")
    for s in (1, -1):
        a.rect(s * h - (0.35 if s > 0 else 0), -0.14, 0.35, 0.28, "$gold", 0.06, "$goldDark")
    a.rect(-0.15, -0.1, 0.3, 0.2, "$team", 0.04)
    return a


def art_flying_sword():
    a = Art({"blade": "#e6f1ff", "bladeDark": "#6a8fbf", "glow": "#9fd3ff", "gold": "#e8b931"})
    a.capsule((-0.2, 0), (2.3, 0), 0.22, "$glow", **{})
    a.rect(-0.4, -0.08, 0.5, 0.16, "$team", 0.04)
    a.rect(0.1, -0.28, 0.1, 0.56, "$gold", 0.04)
    a.poly([(0.2, -0.12), (2.0, -0.1), (2.45, 0), (2.0, 0.1), (0.2, 0.12)], "$blade", "$bladeDark")
    return a


# kind: (template base names, art, damage min, max, force, mass, sound)
MELEE = {
    "Woonden": (("woon_L", "woon_R"), art_woonden, 25, 40, 400, 0.5, "meleeSwing"),
    "Arbiter": (("arbiter_L", "arbiter_R"), art_arbiter, 70, 110, 1500, 0.9, "meleeHum"),
    "Axe": (("axe_L", "axe_R"), art_axe, 55, 85, 1200, 0.7, "meleeHeavy"),
    "Cerberus": (("cerberus_L", "cerberus_R"), art_cerberus, 45, 70, 1000, 0.9, "meleeSwing"),
    "ChainSword": (("chainSword_L", "chainSword_R"), art_chainsword, 40, 60, 600, 0.7, "meleeSaw"),
    "ChainSaw": (("chainSaw_L", "chainSaw_R"), art_chainsaw, 60, 90, 800, 1.0, "meleeSaw"),
    "Hammer": (("hammer_L", "hammer_R"), art_hammer, 65, 100, 2500, 1.0, "meleeHeavy"),
    "Knife": (("knife_L", "knife_R"), art_knife, 20, 35, 200, 0.3, "meleeSwing"),
    "LightBlue": (("lightBlue_L", "lightBlue_R"), lambda: art_lightsaber("#3fa7ff"), 50, 75, 500, 0.5, "meleeHum"),
    "LightRed": (("lightRed_L", "lightRed_R"), lambda: art_lightsaber("#ff3b3b"), 50, 75, 500, 0.5, "meleeHum"),
    "Mace": (("mace_L", "mace_R"), art_mace, 55, 85, 1800, 0.9, "meleeHeavy"),
    "Pike": (("pike_L", "pike_R"), art_pike, 40, 60, 900, 0.7, "meleeSwing"),
    "PowerPan": (("powerPan_L", "powerPan_R"), art_pan, 35, 55, 2000, 0.7, "meleeHeavy"),
    "Scissor": (("scissors_L", "scissors_R"), art_scissor, 30, 50, 300, 0.5, "meleeSwing"),
    "Shovel": (("shovel_L", "shovel_R"), art_shovel, 35, 55, 1200, 0.7, "meleeHeavy"),
    "Stormbreaker": (("stormbreaker_L", "stormbreake_R"), art_stormbreaker, 70, 105, 2200, 1.0, "meleeHeavy"),
    "Sword": (("sword_L", "sword_R"), art_sword, 45, 70, 600, 0.6, "meleeSwing"),
    "Dual_Sword": (("dual_sword_L", "dual_sword_R"),
                   lambda: art_crossed(1.9, pal(STEEL, {"handle": "#5c3b1c", "blade": "#cfd6de", "bladeDark": "#6b7580"})),
                   40, 60, 500, 0.6, "meleeSwing"),
    "Ruyi": (("ruyi_L", "ruyi_R"), art_ruyi, 35, 55, 900, 0.6, "meleeSwing"),
    "Pollase": (("pollase_L", "pollase_R"), art_pollase, 50, 80, 1300, 0.9, "meleeHeavy"),
    "ICE": (("ice_L", "ice_R"), art_ice, 40, 60, 400, 0.6, "meleeHum"),
    "Blade": (("blade_L", "blade_R"),
              lambda: art_crossed(2.1, {"handle": "#2b2b2b", "blade": "#d7dde4", "bladeDark": "#56606b"}, curved=True),
              40, 60, 500, 0.6, "meleeSwing"),
    "Yamato": (("yamato_L", "yamato_R"), art_yamato, 55, 80, 700, 0.6, "meleeSwing"),
    "RedCrow": (("redCrown_L", "redCrown_R"), art_redcrow, 55, 80, 700, 0.6, "meleeSwing"),
}

# The Cerberus's striking prongs: (centre, size) of each solid edge, and their fixed damage.
CERBERUS_EDGES = [((3.45, 0.0), (0.7, 0.18)), ((3.25, 0.45), (0.45, 0.2)), ((3.25, -0.45), (0.45, 0.2))]
CERBERUS_EDGE_DAMAGE = 45


def collider_box(a, margin=0.0):
    (x0, y0), (x1, y1) = a.bounds()
    w, h = x1 - x0 - margin, y1 - y0 - margin
    return {"type": "BoxCollider2D", "size": [round(w, 3), round(max(h, 0.2), 3)],
            "offset": [round((x0 + x1) / 2, 3), round((y0 + y1) / 2, 3)], "friction": 0.7}


def sprite(a, order, origin=(0, 0), team=None):
    d = a.describe(origin)
    if team:
        d.setdefault("palette", {}).update(TEAM[team])
    return {"type": "SpriteRenderer", "sortingOrder": order, "sprite": d}


WEAPON_SCALE = 1.3  # weapons are drawn a little under life size for the fighters
PIECE_SCALE = 1.2


def melee_item(kind, name, side):
    names, draw, lo, hi, force, mass, sound = MELEE[kind]
    a = draw()
    a.scale = WEAPON_SCALE
    left = side == "L"
    comps = [
        {"type": "Rigidbody2D", "mass": mass, "gravityScale": 1, "angularDrag": 0.5, "linearDrag": 0.1},
        collider_box(a, 0.1),
        sprite(a, 5, team=side),
        {"type": "AudioSource", "clip": sound, "volume": 0.8},
        {"type": "StabbingManager", "itemTypeStabbing": kind, "damge_Min": lo, "damge_Max": hi, "force": force,
         "isLeft": left, "audio": "."},
    ]
    if kind in ("Yamato", "RedCrow"):
        comps[-1]["Ef_Yamato"] = "YamatoSlash" if kind == "Yamato" else "RedCrowBurst"
    node = {"name": name, "tag": "StabL" if left else "StabR", "layer": "Default", "components": comps}
    if kind == "Cerberus":
        node["children"] = [
            {"name": "Edge%d" % (k + 1), "layer": "Default",
             "position": [round(c[0] * WEAPON_SCALE, 3), round(c[1] * WEAPON_SCALE, 3), 0],
             "components": [{"type": "BoxCollider2D", "size": [round(v * WEAPON_SCALE, 3) for v in s],
                             "friction": 0.5},
                            {"type": "Cerberus_Col", "Damage": CERBERUS_EDGE_DAMAGE, "isLeft": left}]}
            for k, (c, s) in enumerate(CERBERUS_EDGES)]
    return node


# Arm blades: (draw, damage min, max, force, extra components).
NEUTRAL = {"team": "#c8c8c8", "teamDark": "#6e6e6e"}


def arm_piece(name, draw, lo, hi, force, spin=None, origin=(0, 0)):
    a = draw()
    a.scale = PIECE_SCALE
    a.palette.update(NEUTRAL)
    comps = [collider_box(a, 0.05), sprite(a, 5, origin)]
    comps[0]["isTrigger"] = True
    comps.append({"type": "DualSword", "damge_Min": lo, "damge_Max": hi, "force": force})
    if spin:
        comps.append({"type": "RuyiRotation", "speed": spin})
    return {"name": name, "layer": "Default", "components": comps}


def effects():
    slash = Art({"a": "#bfe6ff", "b": "#ffffff"})
    slash.poly([(-0.9, -0.5), (0.2, -0.15), (0.95, 0.55), (0.1, 0.05)], "$a")
    slash.poly([(-0.6, -0.35), (0.2, -0.08), (0.7, 0.38), (0.1, 0.02)], "$b")
    burst = Art({"r": "#c1121f", "k": "#181014"})
    for dx, dy in ((0.6, 0.2), (-0.5, 0.35), (0.1, -0.6), (-0.3, -0.3), (0.4, 0.6)):
        burst.poly([(0, 0), (dx, dy + 0.12), (dx * 1.1, dy)], "$k")
    burst.circle(0, 0, 0.3, "$r")
    return {
        "YamatoSlash": {"name": "YamatoSlash", "components": [sprite(slash, 8)]},
        "RedCrowBurst": {"name": "RedCrowBurst", "components": [sprite(burst, 8)]},
    }


def flying_sword(side):
    left = side == "L"
    a = art_flying_sword()
    a.scale = WEAPON_SCALE
    s = 1 if left else -1
    sword = {"name": "Sword", "layer": "WeaponL" if left else "WeaponR", "position": [-1.2 * s, 8.8, 0], "rotation": 90,
             "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                            dict(collider_box(a, 0.05), isTrigger=True), sprite(a, 6, team=side),
                            {"type": "DualSword", "damge_Min": 40, "damge_Max": 60, "force": 600},
                            {"type": "SwordAttack", "pos": "WindUp", "pos3": "Rest", "speed": 6, "speed2": 22,
                             "isLeft": left, "str": "FighterR" if left else "FighterL"}]}
    return {"name": "FlyingSword_" + side, "children": [
        {"name": "Rest", "position": [-1.2 * s, 8.8, 0], "rotation": 90},
        {"name": "WindUp", "position": [-2.2 * s, 10.2, 0], "rotation": 90 + 45 * s},
        sword]}


# ---------------------------------------------------------------- shields

def art_shield(kind):
    a = Art(pal(STEEL, GOLD, WOOD))
    if kind == "Iron":
        a.circle(0, 0, 0.8, "$steelDark", "#3b4148", 2)
        a.circle(0, 0, 0.62, "$steel")
        a.circle(0, 0, 0.2, "$steelDark", "#3b4148")
        a.rect(-0.62, -0.05, 1.24, 0.1, "$team")
    elif kind == "Magic":
        a.poly([(0, 0.9), (0.75, 0.45), (0.75, -0.45), (0, -0.9), (-0.75, -0.45), (-0.75, 0.45)], "#7b3fd6", "#3a1470", 2)
        a.poly([(0, 0.6), (0.5, 0.3), (0.5, -0.3), (0, -0.6), (-0.5, -0.3), (-0.5, 0.3)], "#c9a8ff")
        a.circle(0, 0, 0.18, "#ffffff")
    elif kind == "Police":
        a.rect(-0.5, -0.95, 1.0, 1.9, "#a9d8f5", 0.12, "#2c4f6b", 2)
        a.rect(-0.42, 0.35, 0.84, 0.22, "#1f3b8a", 0.04)
        a.rect(-0.3, 0.42, 0.6, 0.08, "#ffffff")
        a.rect(-0.42, -0.7, 0.84, 0.1, "$team")
    elif kind == "Power":
        a.ellipse(0, 0, 0.62, 0.95, "#5ff0ff", "#1b8fa6", 2)
        a.ellipse(0, 0, 0.42, 0.72, "#c9fbff")
        a.poly([(0.05, 0.45), (-0.2, 0.0), (0.02, 0.0), (-0.06, -0.45), (0.22, 0.05), (0.0, 0.05)], "#1b8fa6")
    elif kind == "Roman":
        a.rect(-0.55, -1.0, 1.1, 2.0, "#b3202a", 0.18, "$goldDark", 2)
        a.rect(-0.45, -0.05, 0.9, 0.1, "$gold")
        a.rect(-0.05, -0.9, 0.1, 1.8, "$gold")
        a.circle(0, 0, 0.2, "$gold", "$goldDark")
    elif kind == "Wooden":
        a.circle(0, 0, 0.78, "$wood", "$woodDark", 2)
        for x in (-0.3, 0, 0.3):
            a.rect(x - 0.015, -0.7, 0.03, 1.4, "$woodDark")
        a.circle(0, 0, 0.16, "$steelDark")
        a.rect(-0.6, -0.05, 1.2, 0.1, "$team")
    elif kind == "Tactical":
        a.rect(-0.55, -1.0, 1.1, 2.0, "#2b2f33", 0.1, "#121416", 2)
        a.rect(-0.35, 0.35, 0.7, 0.2, "#7fc8ff", 0.04)
        a.rect(-0.45, -0.6, 0.9, 0.12, "$team")
    return a


SHIELDS = {  # kind: (art name, health bonus)
    "Shield_Iron": ("Iron", 250), "Shield_Magic": ("Magic", 300), "Shield_Police": ("Police", 200),
    "Shield_Power": ("Power", 350), "Shield_Roman": ("Roman", 250), "Shield_Wooden": ("Wooden", 120),
    "Shield_Tactical": ("Tactical", 220),
}


def shield_item(kind, side):
    art_name, bonus = SHIELDS[kind]
    a = art_shield(art_name)
    left = side == "L"
    return {"name": kind.replace("Shield_", "shield_") + "_" + side, "tag": "ShieldL" if left else "ShieldR",
            "layer": "Default",
            "components": [{"type": "Rigidbody2D", "mass": 0.8, "gravityScale": 1, "angularDrag": 0.5},
                           collider_box(a, 0.1), sprite(a, 5, team=side),
                           {"type": "ShieldManager", "item": kind, "healthy": bonus}]}


def carried_shield(kind):
    a = art_shield(SHIELDS[kind][0])
    a.palette.update(NEUTRAL)
    box = collider_box(a, 0.2)
    return {"name": kind.replace("Shield_", "shield_"), "layer": "Default",
            "components": [box, sprite(a, 5)]}


# ---------------------------------------------------------------- armour

# Body parts of the human fighter, drawn about their centres (world units).
PART = {
    "Head": (-0.7, -0.7, 0.7, 0.6), "Body1": (-0.7, -0.6, 0.7, 0.6), "Body2": (-0.7, -0.6, 0.7, 0.6),
    "Body3": (-0.7, -0.7, 0.7, 0.7), "UpHand": (-0.3, -0.85, 0.3, 0.85), "LowerHand": (-0.3, -0.9, 0.3, 0.9),
    "UpLeg": (-0.4, -1.0, 0.4, 1.0), "LowerLeg": (-0.4, -0.95, 0.4, 0.95),
}
ORDER = {"Head": 3, "Body1": 2, "Body2": 2, "Body3": 2, "UpHandLeft": 0, "UpHandRight": 4, "LowerHandLeft": 0,
         "LowerHandRight": 4, "UpLegLeft": 1, "UpLegRight": 3, "LowerLegLeft": 1, "LowerLegRight": 3}
SUFFIX = {"Head": "Head", "Body1": "Body1", "Body2": "Body2", "Body3": "Body3", "UpHandLeft": "Uphandleft",
          "UpHandRight": "UphandRight", "LowerHandLeft": "LowerHandLeft", "LowerHandRight": "LowerHandRight",
          "UpLegLeft": "Uplegleft", "UpLegRight": "UplegRight", "LowerLegLeft": "Lowerlegleft",
          "LowerLegRight": "LowerlegRight"}
GROUP = {"Head": "Head", "Body1": "Body1", "Body2": "Body2", "Body3": "Body3", "UpHandLeft": "UpHand",
         "UpHandRight": "UpHand", "LowerHandLeft": "LowerHand", "LowerHandRight": "LowerHand",
         "UpLegLeft": "UpLeg", "UpLegRight": "UpLeg", "LowerLegLeft": "LowerLeg", "LowerLegRight": "LowerLeg"}


def helmet(a, st):
    """The suit's head piece, over a head drawn facing +x."""
    m, d, k = "$main", "$dark", "$accent"
    h = st["helmet"]
    if h == "dome":  # military, WW
        a.poly([(-0.78, 0.05), (-0.72, 0.4), (-0.4, 0.68), (0.0, 0.76), (0.42, 0.68), (0.72, 0.42), (0.8, 0.05)], m, d, 2)
        a.rect(-0.85, -0.02, 1.7, 0.12, d, 0.05)
        if st.get("brim"):
            a.rect(-0.95, -0.04, 1.9, 0.1, d, 0.05)
        a.rect(-0.2, 0.3, 0.3, 0.2, k, 0.05)
    elif h == "knight":  # iron
        a.rect(-0.78, -0.75, 1.56, 1.45, m, 0.35, d, 2)
        a.rect(0.05, -0.1, 0.72, 0.1, "#1a1a1a", 0.03)
        for y in (-0.35, -0.5):
            a.rect(0.35, y, 0.4, 0.05, "#1a1a1a")
        a.rect(-0.1, 0.45, 0.2, 0.38, k, 0.08)
    elif h == "cap":  # leather
        a.poly([(-0.76, 0.0), (-0.7, 0.42), (-0.3, 0.66), (0.3, 0.66), (0.7, 0.42), (0.76, 0.0)], m, d, 2)
        a.rect(0.35, -0.05, 0.55, 0.12, d, 0.05)
    elif h == "samurai":
        a.poly([(-0.8, 0.0), (-0.75, 0.4), (-0.3, 0.66), (0.3, 0.66), (0.75, 0.4), (0.8, 0.0)], m, d, 2)
        a.poly([(-0.95, 0.05), (-0.8, -0.45), (-0.5, -0.3), (-0.55, 0.05)], m, d)
        a.poly([(0.0, 0.55), (-0.45, 1.35), (-0.25, 1.4), (0.05, 0.75), (0.35, 1.4), (0.55, 1.35), (0.1, 0.55)], k, "$accentDark")
        a.circle(0.05, 0.62, 0.12, k)
    elif h == "roman":
        a.poly([(-0.78, -0.1), (-0.72, 0.4), (-0.3, 0.68), (0.35, 0.68), (0.72, 0.4), (0.76, 0.0)], m, d, 2)
        a.poly([(0.1, -0.05), (0.45, -0.6), (0.6, -0.55), (0.55, -0.05)], m, d)
        a.ellipse(-0.1, 0.9, 0.7, 0.28, k, "$accentDark")
    elif h == "turban":  # persian
        a.ellipse(0, 0.45, 0.85, 0.42, m, d, 2)
        a.ellipse(-0.1, 0.55, 0.62, 0.28, k)
        a.poly([(0.05, 0.8), (0.15, 1.2), (0.25, 0.8)], "$accentDark")
        a.circle(0.3, 0.5, 0.1, "#2fd0c0")
    elif h == "space":  # star
        a.circle(0.0, 0.0, 0.86, m, d, 2)
        a.rect(-0.05, -0.25, 0.8, 0.42, "#1b1b2b", 0.16)
        a.rect(0.1, 0.02, 0.4, 0.07, "#8fd8ff", 0.03)
        a.poly([(-0.5, 0.55), (-0.3, 0.95), (-0.2, 0.55)], k)
    elif h == "china":
        a.poly([(-0.8, -0.05), (-0.74, 0.4), (-0.3, 0.66), (0.3, 0.66), (0.74, 0.4), (0.8, -0.05)], m, d, 2)
        a.poly([(-0.95, 0.05), (-0.85, -0.5), (-0.55, -0.4), (-0.6, 0.05)], m, d)
        a.capsule((0.0, 0.66), (0.0, 0.95), 0.05, "$accentDark")
        a.ellipse(0.0, 1.0, 0.16, 0.12, k)
        a.poly([(-0.05, 0.95), (-0.6, 0.7), (-0.45, 0.95)], k)
    elif h == "mask":  # a hood and a mask over the face
        a.poly([(-0.85, -0.75), (-0.85, 0.35), (-0.4, 0.78), (0.35, 0.78), (0.78, 0.4), (0.8, -0.75)], m, d, 2)
        a.rect(-0.1, -0.55, 0.86, 0.78, k, 0.25, "$accentDark")
        a.rect(0.25, -0.1, 0.32, 0.1, "#111111", 0.04)
        a.poly([(-0.05, 0.78), (0.0, 1.25), (0.25, 0.78)], d)
    elif h == "hat":  # suit
        a.rect(-0.85, 0.52, 1.7, 0.12, m, 0.05, d)
        a.rect(-0.55, 0.6, 1.1, 0.55, m, 0.08, d)
        a.rect(-0.55, 0.62, 1.1, 0.1, k)
        a.rect(0.15, -0.12, 0.6, 0.18, "#111111", 0.06)
    elif h == "doctor":
        a.ellipse(0, 0.55, 0.8, 0.26, m, d, 2)
        a.circle(0.45, 0.35, 0.22, "#dfe8ee", "#7b8794")
        a.circle(0.45, 0.35, 0.09, "#ffffff")
    elif h == "swat":
        a.poly([(-0.8, -0.05), (-0.74, 0.42), (-0.3, 0.7), (0.3, 0.7), (0.74, 0.42), (0.82, -0.05)], m, d, 2)
        a.rect(0.1, -0.28, 0.72, 0.32, "#3b4a5a", 0.08, "#0c0f12")
        a.rect(-0.35, 0.25, 0.5, 0.18, k, 0.04)
    elif h == "dracula":  # slick hair and a high collar behind the head
        a.poly([(-0.8, -0.1), (-0.7, 0.45), (-0.2, 0.7), (0.45, 0.62), (0.72, 0.3), (0.1, 0.35), (0.0, 0.15), (-0.3, 0.2)],
               m, d, 2)
        a.poly([(-0.9, -0.75), (-1.05, 0.35), (-0.6, -0.2), (-0.55, -0.75)], k, "$accentDark")


def torso(a, st, part):
    m, d, k = "$main", "$dark", "$accent"
    x0, y0, x1, y1 = PART[part]
    t = st["torso"]
    if part == "Body3":
        if t in ("robe", "coat"):
            a.rect(x0 - 0.05, y0 - 0.1, x1 - x0 + 0.1, y1 - y0 + 0.1, m, 0.12, d, 2)
        elif t == "skirt":
            for i in range(5):
                xx = x0 + i * 0.29
                a.rect(xx, y0 - 0.1, 0.27, y1 - y0, m, 0.05, d)
        elif t == "cape":
            a.poly([(x0 - 0.1, y1), (x1 - 0.4, y1), (x1 - 0.3, y0 - 0.6), (x0 - 0.3, y0 - 0.5)], k, "$accentDark")
        else:
            a.rect(x0 - 0.04, y1 - 0.45, x1 - x0 + 0.08, 0.4, d, 0.06)
            a.rect(-0.15, y1 - 0.42, 0.3, 0.34, k, 0.04)
        return
    a.rect(x0 - 0.05, y0 - 0.02, x1 - x0 + 0.1, y1 - y0 + 0.04, m, 0.16, d, 2)
    if t == "plate":
        a.rect(x0 + 0.1, y0 + 0.2, x1 - x0 - 0.2, 0.08, d)
        if part == "Body1":
            a.circle(0.0, 0.1, 0.18, k)
    elif t == "vest":
        a.rect(0.1, y0 + 0.15, 0.45, 0.35, d, 0.06)
        a.rect(-0.55, y0 + 0.15, 0.45, 0.35, d, 0.06)
        if part == "Body1" and st.get("label"):
            a.rect(-0.5, 0.05, 1.0, 0.28, k, 0.04)
    elif t == "lamellar":
        for y in (y0 + 0.2, y0 + 0.5, y0 + 0.8):
            a.rect(x0 + 0.02, y, x1 - x0 - 0.04, 0.06, k)
    elif t == "segmented":
        for y in (y0 + 0.25, y0 + 0.55, y0 + 0.85):
            a.rect(x0 + 0.02, y, x1 - x0 - 0.04, 0.08, d)
    elif t == "robe":
        a.poly([(0.2, y1), (0.45, y1), (0.1, y0), (-0.1, y0)], k)
    elif t == "coat":  # a white coat open over a shirt
        a.poly([(-0.15, y1), (0.15, y1), (0.05, y0), (-0.05, y0)], "#9fb8c9")
        if part == "Body1":
            a.capsule((0.2, 0.3), (0.35, -0.35), 0.05, "#333333")
            a.circle(0.35, -0.4, 0.1, "#7b8794")
    elif t == "jacket":  # suit and tie
        a.poly([(-0.12, y1), (0.12, y1), (0.0, y0 + 0.1)], "#ffffff")
        a.poly([(-0.05, y1 - 0.05), (0.05, y1 - 0.05), (0.08, y0 + 0.2), (0.0, y0 + 0.05), (-0.08, y0 + 0.2)], k)
    elif t == "starplate":
        a.rect(x0 + 0.1, y0 + 0.1, x1 - x0 - 0.2, y1 - y0 - 0.2, "#eef2f7", 0.1)
        a.rect(-0.3, -0.05, 0.6, 0.1, d)
    elif t == "cape":
        a.rect(x0 + 0.05, y0 + 0.1, x1 - x0 - 0.1, 0.1, k)


def limb(a, st, group):
    m, d, k = "$main", "$dark", "$accent"
    x0, y0, x1, y1 = PART[group]
    w = x1 - x0
    if group == "UpHand":
        a.ellipse(0, y1 - 0.3, w / 2 + 0.16, 0.42, m, d, 2)
        a.rect(x0 - 0.05, y1 - 0.5, w + 0.1, 0.08, k)
    elif group == "LowerHand":
        a.rect(x0 - 0.06, -0.2, w + 0.12, 0.75, m, 0.1, d, 2)
        a.rect(x0 - 0.06, 0.35, w + 0.12, 0.08, k)
    elif group == "UpLeg":
        a.rect(x0 - 0.05, y0 + 0.25, w + 0.1, y1 - y0 - 0.35, m, 0.14, d, 2)
        a.rect(x0 - 0.05, y0 + 0.3, w + 0.1, 0.1, k)
    elif group == "LowerLeg":
        a.rect(x0 - 0.06, -0.35, w + 0.12, 1.05, m, 0.12, d, 2)
        a.circle(0, 0.55, 0.22, k, d)
        if st.get("boots"):
            a.rect(x0 - 0.08, y0 - 0.05, w + 0.3, 0.45, d, 0.1)


SUITS = {
    # kind: prefix, palette (main, dark, accent, accentDark), helmet, torso, extras, pick-up bonus, parts
    "MilitaryArmor": ("Military_", ("#5b6b3a", "#2f3a1c", "#8a9a5b", "#3f4a25"), "dome", "vest", {"boots": True}, 220),
    "IronArmor": ("Iron_", ("#b7c0c9", "#5b646d", "#e8b931", "#8a6412"), "knight", "plate", {}, 420),
    "LeatherArmor": ("Leather_", ("#8a5a2b", "#4a2e15", "#c49a5a", "#6b4420"), "cap", "vest", {}, 150),
    "DraculaArmor": ("Dracula_", ("#1a1a22", "#050507", "#a3101c", "#4a0509"), "dracula", "cape", {}, 300),
    "SamuraiArmor": ("Samurai_", ("#b3202a", "#4e0a0f", "#e8b931", "#8a6412"), "samurai", "lamellar", {}, 360),
    "RomanArmor": ("Roman_", ("#c99a3a", "#6b4c12", "#b3202a", "#5e0d12"), "roman", "segmented", {}, 300),
    "PersidenArmor": ("Persiden_", ("#5a2d82", "#2a1040", "#e8b931", "#8a6412"), "turban", "robe", {}, 260),
    "StarArmor": ("Star_", ("#e6ebf2", "#7b8794", "#3b6fd6", "#1d3a7a"), "space", "starplate", {"boots": True}, 450),
    "ChinaArmor": ("China_", ("#c0392b", "#5e140d", "#f1c40f", "#8a6d12"), "china", "lamellar", {}, 280),
    "MuskArmor": ("Mask_", ("#23262b", "#0b0c0e", "#e8e8e8", "#7a7a7a"), "mask", "vest", {}, 180),
    "WWArmor": ("WW_", ("#7a6f4a", "#3d3822", "#a89c6a", "#55502f"), "dome", "vest", {"brim": True, "boots": True}, 260),
    "suitArmor": ("Suit_", ("#2c2f38", "#111317", "#b3202a", "#5e0d12"), "hat", "jacket", {}, 120),
    "DocterArmor": ("docter_", ("#f4f7f9", "#9fb0bc", "#5fb3d9", "#2b6f8f"), "doctor", "coat", {}, 160),
    "SwatArmor": ("swat_", ("#1f2327", "#070809", "#e8e8e8", "#7a7a7a"), "swat", "vest", {"label": True, "boots": True}, 380),
}


def load_suit_offsets(path):
    with open(path) as f:
        return json.load(f)["suits"]


def offset_of(spec):
    """The facing-right offset a piece pivots on (side offsets use the left team's)."""
    if isinstance(spec, list):
        return spec
    if "facing" in spec:
        return spec["facing"]
    return spec["side"]["left"]


def suit_pieces(kind, offsets):
    prefix, colours, helm, body, extras, _ = SUITS[kind]
    main, dark, accent, accentDark = colours
    st = dict(extras, helmet=helm, torso=body)
    palette = {"main": main, "dark": dark, "accent": accent, "accentDark": accentDark}
    parts = offsets[kind]["parts"]
    suffix = dict(SUFFIX)
    suffix.update(offsets[kind].get("suffix", {}))
    out = {}
    for part, sfx in suffix.items():
        group = GROUP[part]
        if group not in parts:
            continue
        a = Art(palette)
        if group == "Head":
            helmet(a, st)
        elif group.startswith("Body"):
            torso(a, st, group)
        else:
            limb(a, st, group)
        name = prefix + sfx
        out[name] = {"name": name, "components": [sprite(a, ORDER[part], tuple(offset_of(parts[group])))]}
    return out


def armour_icon(kind):
    """The pick-up's picture: the suit's helmet over its chest piece."""
    prefix, colours, helm, body, extras, _ = SUITS[kind]
    a = Art({"main": colours[0], "dark": colours[1], "accent": colours[2], "accentDark": colours[3]})
    st = dict(extras, helmet=helm, torso=body)
    torso(a, st, "Body1")
    head = Art(a.palette)
    helmet(head, st)
    for s in head.shapes:  # the helmet above the chest, smaller
        a.shapes.append(shift(s, 0.0, 1.05, 0.7))
    (hx0, hy0), (hx1, hy1) = head.bounds()
    a._grow(hx0 * 0.7, hy0 * 0.7 + 1.05, hx1 * 0.7, hy1 * 0.7 + 1.05)
    return a


def shift(s, dx, dy, k):
    s = json.loads(json.dumps(s))
    mv = lambda p: [p[0] * k + dx, p[1] * k + dy]
    if s["shape"] == "roundRect":
        x, y, w, h = s["rect"]
        s["rect"] = [x * k + dx, y * k + dy, w * k, h * k]
        s["radius"] *= k
    elif s["shape"] == "circle":
        s["center"] = mv(s["center"])
        s["radius"] *= k
    elif s["shape"] == "ellipse":
        s["center"] = mv(s["center"])
        s["radii"] = [s["radii"][0] * k, s["radii"][1] * k]
    elif s["shape"] == "capsule":
        s["from"], s["to"] = mv(s["from"]), mv(s["to"])
        s["radius"] *= k
    elif s["shape"] == "polygon":
        s["points"] = [mv(p) for p in s["points"]]
    return s


def art_jetpack():
    a = Art({"metal": "#9aa3ad", "dark": "#4a5058", "flame": "#ff9a1a"})
    for x in (-0.35, 0.35):
        a.rect(x - 0.28, -0.6, 0.56, 1.3, "$metal", 0.25, "$dark", 2)
        a.poly([(x - 0.18, -0.6), (x + 0.18, -0.6), (x, -1.05)], "$flame")
    a.rect(-0.2, -0.1, 0.4, 0.5, "$team", 0.06)
    return a


def art_broom():
    a = Art(pal(WOOD, {"straw": "#e2c16b", "strawDark": "#9a7a2b"}))
    a.capsule((-1.6, 0), (0.8, 0), 0.07, "$wood", "$woodDark")
    a.poly([(0.7, -0.12), (1.7, -0.5), (1.85, 0), (1.7, 0.5), (0.7, 0.12)], "$straw", "$strawDark")
    a.rect(0.6, -0.16, 0.18, 0.32, "$team", 0.04)
    return a


ARMOUR_ITEMS = {  # kind: (left and right template names, health bonus or None for the suit's)
    "MilitaryArmor": ("armor_Miliki_L", "armor_Miliki_R"), "IronArmor": ("armor_Iron_L", "armor_Iron_R"),
    "LeatherArmor": ("armor_Leather_L", "armor_Leather_R"), "SamuraiArmor": ("armor_Samurai_L", "armor_Samurai_R"),
    "RomanArmor": ("armor_Roman_L", "armor_Roman_R"), "PersidenArmor": ("armor_Persion_L", "armor_Persion_R"),
    "StarArmor": ("armor_Star_L", "armor_Star_R"), "ChinaArmor": ("armor_China_L", "armor_China_R"),
    "MuskArmor": ("armor_Musk_L", "armor_Musk_R"), "WWArmor": ("armor_WW_L", "armor_WW_R"),
    "JetPack": ("armor_JetPack_L", "armor_JetPack_R"), "suitArmor": ("armor_Suit_L", "armor_Suit_R"),
    "DraculaArmor": ("armor_Dracula_L", "armor_Dracual_R"), "Broom": ("armor_Broom_L", "armor_Broom_R"),
    "DocterArmor": ("armor_Docter_L", "armor_Docter_R"), "SwatArmor": ("armor_Swat_L", "armor_Swat_R"),
}


def armour_item(kind, name, side):
    left = side == "L"
    if kind == "JetPack":
        a, bonus = art_jetpack(), 0
    elif kind == "Broom":
        a, bonus = art_broom(), 0
    else:
        a, bonus = armour_icon(kind), SUITS[kind][5]
    (x0, y0), (x1, y1) = a.bounds()
    reach = max(x1 - x0, y1 - y0) / 2 + 0.35
    return {"name": name, "tag": "ArmorL" if left else "ArmorR", "layer": "Default",
            "components": [{"type": "Rigidbody2D", "mass": 1, "gravityScale": 1, "angularDrag": 0.5},
                           collider_box(a, 0.2),
                           {"type": "CircleCollider2D", "isTrigger": True, "radius": round(reach, 3),
                            "offset": [round((x0 + x1) / 2, 3), round((y0 + y1) / 2, 3)]},
                           sprite(a, 5, team=side),
                           {"type": "ArmorManager", "item": kind, "healthy": bonus}]}


# ---------------------------------------------------------------- files

def melee_templates():
    t = {}
    for kind, (names, *_rest) in MELEE.items():
        for name, side in zip(names, ("L", "R")):
            t[name] = melee_item(kind, name, side)
    t["stab_Woon"] = arm_piece("stab_Woon", art_short_sword, 40, 60, 500)
    t["stab_WarAxe"] = arm_piece("stab_WarAxe", art_war_axe, 45, 65, 800)
    t["stab_blade_R"] = arm_piece("stab_blade_R", art_arm_blade, 40, 60, 500)
    t["stab_blade_L"] = arm_piece("stab_blade_L", art_arm_blade, 40, 60, 500)
    t["stab_arbiter"] = arm_piece("stab_arbiter", art_ruyi, 35, 55, 900, spin=540)
    for kind in SHIELDS:
        for side in ("L", "R"):
            node = shield_item(kind, side)
            t[node["name"]] = node
        node = carried_shield(kind)
        t[node["name"]] = node
    t.update(effects())
    for side in ("L", "R"):
        node = flying_sword(side)
        t[node["name"]] = node
    return t


def armour_templates(offsets):
    t = {}
    for kind, names in ARMOUR_ITEMS.items():
        for name, side in zip(names, ("L", "R")):
            t[name] = armour_item(kind, name, side)
    for kind in SUITS:
        t.update(suit_pieces(kind, offsets))
    return t


def write(path, comment, templates):
    with open(path, "w") as f:
        f.write(dumps({"comment": comment, "templates": templates}) + "\n")


def main(root):
    offsets = load_suit_offsets(root + "/data/weapons/armour_suits.json")
    write(root + "/data/templates/melee.json",
          "Melee weapons (left and right), the blades held on the arms in place of some of them, shields and "
          "carried shields, the flying sword and the blade effects. Written by scripts/make_melee_templates.py; "
          "hand edits are fine but keep the left and right templates in step.", melee_templates())
    write(root + "/data/templates/armour.json",
          "Armour pick-ups (left and right) and the pieces of every suit, drawn about their body parts. Written by "
          "scripts/make_melee_templates.py; hand edits are fine but keep the left and right templates in step.",
          armour_templates(offsets))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
