#!/usr/bin/env python3
"""Writes data/templates/ranged.json: the 27 ranged items of each side, their shots and
projectiles, muzzle flashes, hit effects and the paired guns of the armour table.

The templates are plain data and may be edited by hand; this script keeps the two sides of every
item in step. Run it from the repository root after changing a value here.

Art: every item is drawn pointing along +x at 20 pixels per world unit, its pivot at the grip.
Left items are on the free-item layer and carry the left side's gun tag; the fighter that takes
one moves it to its side's weapon layer. Shots fly on their side's shot layer, which passes
through their own side's fighters.
"""
import json
import sys

PPU = 20
TEAM = {"L": {"team": "#3b6fd6", "teamDark": "#1d3a7a"}, "R": {"team": "#d64545", "teamDark": "#7a1d1d"}}
PALETTE = {
    "metal": "#3d4148", "metalDark": "#1f2126", "metalLight": "#8a9099", "wood": "#8a5a2b",
    "woodDark": "#5a3816", "olive": "#5d6b35", "oliveDark": "#3b4620", "brass": "#c9a13b",
    "glow": "#b05cff", "glowLight": "#f0d8ff", "cyan": "#48d8f0", "cyanDark": "#1a7f99",
    "fire": "#ff7a1a", "fireLight": "#ffe066", "rock": "#8d8f94", "rockDark": "#5f6166",
    "glass": "#5f8f3f", "cloth": "#efe6d2", "paper": "#f4efe1", "copper": "#c8743a",
}
GUN_TAG = {"L": "GunL", "R": "GunR"}
SHOT_LAYER = {"L": "ShotL", "R": "ShotR"}
WEAPON_LAYER = {"L": "WeaponL", "R": "WeaponR"}
ENEMY_TAG = {"L": "FighterR", "R": "FighterL"}


# --- shapes (pixel coordinates, (0, 0) bottom-left) ---

def rr(x, y, w, h, fill, r=1, outline=None, ow=1):
    s = {"shape": "roundRect", "rect": [x, y, w, h], "radius": r, "fill": fill}
    if outline:
        s["outline"], s["outlineWidth"] = outline, ow
    return s


def circle(cx, cy, r, fill, outline=None, ow=1):
    s = {"shape": "circle", "center": [cx, cy], "radius": r, "fill": fill}
    if outline:
        s["outline"], s["outlineWidth"] = outline, ow
    return s


def ellipse(cx, cy, rx, ry, fill, outline=None):
    s = {"shape": "ellipse", "center": [cx, cy], "radii": [rx, ry], "fill": fill}
    if outline:
        s["outline"], s["outlineWidth"] = outline, 1
    return s


def cap(a, b, r, fill, outline=None):
    s = {"shape": "capsule", "from": list(a), "to": list(b), "radius": r, "fill": fill}
    if outline:
        s["outline"], s["outlineWidth"] = outline, 1
    return s


def poly(points, fill, outline=None):
    s = {"shape": "polygon", "points": [list(p) for p in points], "fill": fill}
    if outline:
        s["outline"], s["outlineWidth"] = outline, 1
    return s


def art(w, h, pivot, shapes, palette=None):
    pal = dict(PALETTE)
    pal.update(palette or {})
    return {"size": [w, h], "pivot": [round(pivot[0] / w, 4), round(pivot[1] / h, 4)], "pixelsPerUnit": PPU,
            "palette": pal, "shapes": shapes}


def units(v):
    return round(v / PPU, 4)


# --- the items: art, grip pixel, muzzle pixels (x, y, turn in degrees) ---

def shift(shapes, dx, dy):
    """The same shapes moved by (dx, dy) pixels."""
    out = []
    for sh in shapes:
        sh = json.loads(json.dumps(sh))
        if "rect" in sh:
            sh["rect"][0] += dx
            sh["rect"][1] += dy
        for key in ("center", "from", "to"):
            if key in sh:
                sh[key] = [sh[key][0] + dx, sh[key][1] + dy]
        if "points" in sh:
            sh["points"] = [[x + dx, y + dy] for x, y in sh["points"]]
        out.append(sh)
    return out


def pistol_shapes():
    return [rr(3, 7, 19, 5, "$metal", 1, "$metalDark"), rr(20, 8, 4, 3, "$metalDark", 0),
            poly([(4, 0), (9, 0), (11, 7), (5, 7)], "$metalDark"), rr(9, 4, 6, 1.5, "$metalDark", 0.5),
            rr(5, 3, 3, 2, "$team", 0.5)]


def rifle_shapes():
    return [poly([(0, 5), (13, 8), (13, 13), (1, 13)], "$wood", "$woodDark"),
            rr(13, 8, 27, 6, "$metal", 1, "$metalDark"), rr(40, 10, 15, 2, "$metalDark", 0.5),
            rr(36, 9, 8, 4, "$wood", 1), poly([(26, 8), (31, 8), (29, 0), (24, 1)], "$metalDark"),
            poly([(17, 8), (21, 8), (19, 2), (16, 3)], "$metalDark"), rr(22, 14, 6, 2, "$metalDark", 0.5),
            rr(14, 10, 4, 2, "$team", 0.5)]


ITEMS = {
    "Piston": {"field": "Pistol", "size": (25, 13), "grip": (7, 4), "muzzle": [(24, 9.5, 0)], "shapes": pistol_shapes()},
    "revoler": {"field": "Revoler", "size": (29, 14), "grip": (6, 4), "muzzle": [(28.5, 9.8, 0)], "shapes": [
        rr(10, 8, 18, 3.5, "$metalLight", 1, "$metalDark"), ellipse(12, 9, 4, 3.5, "$metal", "$metalDark"),
        rr(4, 7, 9, 5, "$metal", 1), poly([(2, 0), (7, 0), (9, 7), (4, 8)], "$wood", "$woodDark"),
        rr(9, 4, 5, 1.5, "$metalDark", 0.5), circle(12, 9, 1, "$metalDark"), rr(3, 3, 3, 2, "$team", 0.5)]},
    "Rifle": {"field": "Rifle", "size": (56, 17), "grip": (19, 6), "muzzle": [(55, 11, 0)], "shapes": rifle_shapes()},
    "Machine": {"field": "Machine", "size": (66, 20), "grip": (20, 8), "muzzle": [(65, 12.5, 0)], "shapes": [
        poly([(0, 7), (12, 9), (12, 15), (2, 15)], "$metalDark"), rr(12, 9, 29, 7, "$metal", 1, "$metalDark"),
        rr(41, 11, 23, 3, "$metalDark", 0.5), rr(41, 10.5, 12, 4, "$metal", 1),
        rr(24, 1, 10, 8, "$olive", 1, "$oliveDark"), cap((52, 11), (47, 1), 0.8, "$metalDark"),
        cap((52, 11), (57, 1), 0.8, "$metalDark"), poly([(16, 9), (20, 9), (19, 3), (15, 4)], "$metalDark"),
        rr(30, 16, 6, 2, "$metalDark", 0.5), rr(13, 11, 5, 2, "$team", 0.5)]},
    "Sniper": {"field": "Sniper", "size": (74, 19), "grip": (18, 5), "muzzle": [(73, 11, 0)], "shapes": [
        poly([(0, 4), (11, 7), (11, 12), (3, 12)], "$olive", "$oliveDark"), rr(11, 7, 24, 6, "$olive", 1, "$oliveDark"),
        rr(35, 9.5, 38, 2.5, "$metalDark", 0.5), rr(70, 9, 4, 3.5, "$metalDark", 0.5),
        cap((17, 16), (31, 16), 2.3, "$metalDark"), circle(31.5, 16, 1.6, "$cyan"),
        rr(21, 13, 2, 2, "$metalDark", 0), rr(26, 13, 2, 2, "$metalDark", 0),
        poly([(15, 7), (19, 7), (18, 1), (14, 2)], "$metalDark"), rr(12, 9, 4, 2, "$team", 0.5)]},
    "Shotgun": {"field": "Shotgun", "size": (62, 16), "grip": (16, 5),
                "muzzle": [(61, 10.5, 0), (61, 10.5, 5), (61, 10.5, -5), (61, 10.5, 10), (61, 10.5, -10)], "shapes": [
        poly([(0, 3), (12, 7), (12, 12), (1, 11)], "$wood", "$woodDark"), rr(12, 7, 12, 6, "$metal", 1, "$metalDark"),
        rr(24, 9, 37, 3, "$metalDark", 0.5), rr(30, 5.5, 14, 3.5, "$wood", 1, "$woodDark"),
        poly([(14, 7), (18, 7), (17, 1), (13, 2)], "$metalDark"), rr(13, 9, 4, 2, "$team", 0.5)]},
    "ShotgunAuto": {"field": "ShotgunAuto", "size": (62, 20), "grip": (16, 7),
                    "muzzle": [(61, 13, 0), (61, 13, 4), (61, 13, -4), (61, 13, 8), (61, 13, -8)], "shapes": [
        poly([(0, 6), (12, 9), (12, 15), (1, 14)], "$metalDark"), rr(12, 9, 20, 7, "$metal", 1, "$metalDark"),
        rr(32, 11.5, 29, 3.5, "$metalDark", 0.5), rr(34, 8.5, 12, 3.5, "$metal", 1),
        circle(25, 6, 6, "$brass", "$metalDark"), circle(25, 6, 2, "$metalDark"),
        poly([(14, 9), (18, 9), (17, 3), (13, 4)], "$metalDark"), rr(13, 12, 4, 2, "$team", 0.5)]},
    "Cross": {"field": "cross", "size": (44, 30), "grip": (14, 11), "muzzle": [(41, 17, 0)], "shapes": [
        rr(0, 12, 32, 5, "$wood", 1, "$woodDark"), poly([(8, 12), (13, 12), (12, 5), (7, 6)], "$woodDark"),
        cap((31, 15), (35, 28), 1.6, "$metal"), cap((31, 15), (35, 2), 1.6, "$metal"),
        cap((35, 28), (25, 17), 0.4, "$cloth"), cap((35, 2), (25, 14), 0.4, "$cloth"),
        cap((12, 18), (40, 18), 0.9, "$woodDark"), poly([(40, 16), (44, 18), (40, 20)], "$metalLight"),
        rr(3, 13, 4, 3, "$team", 0.5)]},
    "Bow": {"field": "Bow", "size": (20, 50), "grip": (13, 25), "muzzle": [(16, 25, 0)], "shapes": [
        cap((4, 2), (10, 12), 1.8, "$wood"), cap((10, 12), (13, 25), 1.8, "$wood"), cap((13, 25), (10, 38), 1.8, "$wood"),
        cap((10, 38), (4, 48), 1.8, "$wood"), cap((4, 2), (4, 48), 0.4, "$cloth"),
        rr(11, 21, 5, 8, "$team", 1)]},
    "Flame": {"field": "Flame", "size": (58, 24), "grip": (20, 7), "muzzle": [(57, 12, 0)], "shapes": [
        cap((8, 5), (8, 18), 5.5, "#c0392b", "#6e1f17"), rr(6, 19, 4, 3, "$metalDark", 0.5),
        rr(13, 9, 22, 7, "$metal", 1, "$metalDark"), rr(35, 10, 17, 4, "$metalDark", 0.5),
        poly([(51, 9), (57, 8), (57, 16), (51, 15)], "$metalLight"), circle(57, 12, 1.6, "$fire"),
        poly([(18, 9), (22, 9), (21, 3), (17, 4)], "$metalDark"), cap((8, 12), (14, 12), 1, "$metalDark"),
        rr(24, 11, 4, 3, "$team", 0.5)]},
    "Magic": {"field": "Magic", "size": (62, 14), "grip": (24, 7), "muzzle": [(60, 7, 0)], "shapes": [
        cap((1, 7), (50, 7), 1.8, "$wood", "$woodDark"), poly([(48, 4), (53, 7), (48, 10)], "$brass"),
        circle(56, 7, 5.5, "$glow", "#5d1c99"), circle(54.5, 8.5, 1.8, "$glowLight"),
        rr(20, 5, 5, 4, "$team", 1)]},
    "Sonic": {"field": "Sonic", "size": (46, 26), "grip": (14, 7), "muzzle": [(42, 13, 0)], "shapes": [
        rr(6, 9, 24, 8, "$metal", 2, "$metalDark"), poly([(12, 9), (16, 9), (15, 2), (11, 3)], "$metalDark"),
        rr(29, 11, 5, 4, "$metalDark", 0.5), ellipse(37, 13, 4, 12, "$cyan", "$cyanDark"),
        ellipse(38, 13, 2, 8, "$cyanDark"), circle(40, 13, 1.5, "#ffffff"), rr(8, 13, 6, 2, "$team", 0.5)]},
    "Tesla": {"field": "tesla", "size": (52, 24), "grip": (12, 7), "muzzle": [(51, 12, 0)], "shapes": [
        rr(4, 8, 22, 8, "$metalDark", 2), poly([(10, 8), (14, 8), (13, 2), (9, 3)], "$metalDark"),
        rr(26, 11, 18, 2, "$metal", 0.5), circle(30, 12, 4, "$copper", "#7a4420"), circle(36, 12, 3.5, "$copper", "#7a4420"),
        circle(41, 12, 3, "$copper", "#7a4420"), circle(47, 12, 4, "$cyan", "$cyanDark"), circle(46, 13, 1.3, "#ffffff"),
        rr(6, 12, 6, 2, "$team", 0.5)]},
    "Rocket": {"field": "Rocket", "size": (60, 20), "grip": (20, 5), "muzzle": [(56, 10, 0)], "shapes": [
        rr(4, 7, 42, 6, "$olive", 1.5, "$oliveDark"), poly([(0, 6), (5, 7), (5, 13), (0, 14)], "$oliveDark"),
        poly([(45, 5), (55, 10), (45, 15)], "$metalDark"), ellipse(47, 10, 4, 5, "$olive", "$oliveDark"),
        rr(16, 1, 3, 6, "$metalDark", 0.5), rr(28, 2, 3, 5, "$metalDark", 0.5), rr(22, 13, 6, 4, "$metalDark", 0.5),
        rr(8, 9, 5, 2, "$team", 0.5)]},
    "bzk": {"field": "Bzk", "size": (72, 24), "grip": (26, 5), "muzzle": [(68, 12.5, 0)], "shapes": [
        rr(4, 7, 60, 10, "#2f4a2f", 2, "#1b2b1b"), poly([(0, 5), (6, 7), (6, 17), (0, 19)], "#1b2b1b"),
        poly([(63, 6), (71, 4), (71, 21), (63, 19)], "#1b2b1b"), rr(20, 7, 2, 10, "#1b2b1b", 0),
        rr(44, 7, 2, 10, "#1b2b1b", 0), rr(30, 17, 10, 5, "$metalDark", 1), circle(38, 19.5, 1.5, "$cyan"),
        rr(22, 1, 3, 6, "$metalDark", 0.5), rr(36, 2, 3, 5, "$metalDark", 0.5), rr(8, 10, 6, 3, "$team", 0.5)]},
    "XM25": {"field": "xm25", "size": (52, 24), "grip": (18, 6), "muzzle": [(51, 11.5, 0)], "shapes": [
        rr(8, 6, 32, 12, "#4d4a3d", 3, "#2a281f"), rr(40, 8, 11, 7, "$metalDark", 1),
        rr(18, 18, 14, 5, "$metalDark", 1), circle(31, 20.5, 1.6, "#ff4040"),
        poly([(14, 6), (19, 6), (18, 0), (13, 1)], "$metalDark"), poly([(0, 7), (8, 8), (8, 16), (2, 16)], "#2a281f"),
        rr(10, 10, 5, 3, "$team", 0.5)]},
    "Milkor": {"field": "Milkor", "size": (54, 24), "grip": (14, 6), "muzzle": [(53, 13, 0)], "shapes": [
        rr(30, 10, 23, 6, "$metalDark", 1), circle(22, 12, 8.5, "$metal", "$metalDark"),
        circle(19, 15, 1.8, "$metalDark"), circle(25, 15, 1.8, "$metalDark"), circle(19, 9, 1.8, "$metalDark"),
        circle(25, 9, 1.8, "$metalDark"), poly([(0, 8), (13, 10), (13, 14), (1, 15)], "$metalDark"),
        poly([(11, 8), (15, 8), (14, 2), (10, 3)], "$metalDark"), rr(40, 6, 4, 4, "$metalDark", 0.5),
        rr(34, 12, 5, 2, "$team", 0.5)]},
    "Stone": {"field": "stone", "size": (15, 13), "grip": (7.5, 6.5), "muzzle": [(8, 7, 0)], "shapes": [
        poly([(1, 4), (4, 1), (11, 0.5), (14.5, 5), (12, 11.5), (5, 12.5), (0.5, 8.5)], "$rock", "$rockDark"),
        circle(5, 8.5, 1.5, "#b4b6bb")]},
    "Javalin": {"field": "Java", "size": (84, 7), "grip": (34, 3.5), "muzzle": [(42, 3.5, 0)], "shapes": [
        cap((1, 3.5), (70, 3.5), 1.1, "$wood", "$woodDark"), poly([(68, 0.5), (84, 3.5), (68, 6.5)], "$metalLight", "$metal"),
        rr(30, 2, 8, 3, "$team", 1)]},
    "hatche": {"field": "Hatchet", "size": (26, 30), "grip": (7, 6), "muzzle": [(12, 20, 0)], "shapes": [
        cap((5, 2), (13, 27), 1.8, "$wood", "$woodDark"),
        poly([(11, 21), (22, 18), (25, 24), (22, 29), (12, 27)], "$metalLight", "$metal"), rr(4, 3, 4, 4, "$team", 1)]},
    "grenade": {"field": "Grenade", "size": (15, 19), "grip": (7, 7), "muzzle": [(7.5, 9, 0)], "shapes": [
        ellipse(7.5, 7.5, 6.5, 7.2, "$olive", "$oliveDark"), rr(1, 6.8, 13, 1.2, "$oliveDark", 0),
        rr(6.8, 1, 1.2, 13, "$oliveDark", 0), rr(5, 14, 5, 3, "$metal", 0.5), cap((10, 16), (13, 12), 0.8, "$metal"),
        circle(3.5, 17, 1.6, "$metalLight"), {**circle(3.5, 17, 0.8, "#000000"), "erase": True}]},
    "molotov": {"field": "Moloto", "size": (14, 30), "grip": (7, 8), "muzzle": [(7, 14, 0)], "shapes": [
        rr(1.5, 0, 11, 16, "$glass", 3, "#3b5a26"), rr(4.5, 15, 5, 7, "$glass", 1, "#3b5a26"),
        rr(3.5, 20, 7, 6, "$cloth", 1), poly([(4, 26), (7, 30), (10, 26)], "$fire"), circle(7, 26, 1.6, "$fireLight"),
        rr(3, 6, 8, 4, "$team", 1)]},
    "Ninja": {"field": "Ninja", "size": (18, 18), "grip": (9, 9), "muzzle": [(9, 9, 0)], "shapes": [
        poly([(9, 0), (11, 7), (18, 9), (11, 11), (9, 18), (7, 11), (0, 9), (7, 7)], "$metalLight", "$metal"),
        circle(9, 9, 2.2, "$team"), circle(9, 9, 1, "$metalDark")]},
    "bookMagic": {"field": "bookMagic", "size": (22, 26), "grip": (11, 13), "muzzle": [], "shapes": [
        rr(1, 1, 20, 24, "#5d1c99", 2, "#2f0c52"), rr(18, 2, 3, 22, "$paper", 0.5), circle(10, 13, 5, "$brass"), {**circle(10, 13, 4, "#000000"), "erase": True},
        poly([(10, 9), (13, 15), (7, 15)], "$brass"), rr(2, 2, 3, 22, "$team", 0.5)]},
    "Prisma": {"field": "prisma", "size": (64, 14), "grip": (8, 7), "muzzle": [], "shapes": [
        poly([(14, 4), (56, 5), (64, 7), (56, 9), (14, 10)], "#7fe9ff", "#3aa6c9"),
        poly([(14, 7), (56, 7), (64, 7), (56, 9), (14, 10)], "#ffb3f2"), rr(10, 1, 4, 12, "$brass", 1),
        rr(0, 5, 10, 4, "$woodDark", 1), rr(2, 5.5, 4, 3, "$team", 0.5)]},
    "M1911": {"field": "m1911", "size": (31, 22), "grip": (12, 8), "muzzle": [],
              "shapes": shift(pistol_shapes(), 6, 8) + pistol_shapes()},
    "M249": {"field": "m249", "size": (66, 22), "grip": (20, 8), "muzzle": [], "shapes": [
        poly([(0, 8), (12, 10), (12, 16), (2, 16)], "$metalDark"), rr(12, 10, 29, 7, "$metal", 1, "$metalDark"),
        rr(41, 12, 23, 3, "$metalDark", 0.5), rr(22, 2, 12, 8, "$olive", 1, "$oliveDark"),
        cap((52, 12), (47, 2), 0.8, "$metalDark"), cap((52, 12), (57, 2), 0.8, "$metalDark"),
        rr(30, 17, 8, 3, "$metalDark", 0.5), rr(13, 12, 5, 2, "$team", 0.5), rr(43, 15, 8, 4, "$team", 1)]},
}

# What each gun fires and how (the shapes by timer slot are in data/weapons/fire_slots.json).
GUNS = {
    "Piston": {"shot": "PistolShot", "speed": 45, "time": 0.7, "force": -20},
    "revoler": {"shot": "RevolverShot", "speed": 50, "time": 1.0, "force": -40},
    "Rifle": {"shot": "RifleShot", "speed": 50, "time": 1.3, "limit": 8, "force": -15},
    "Machine": {"shot": "MachineShot", "speed": 50, "time": 1.2, "limit": 14, "force": -15},
    "Sniper": {"shot": "SniperShot", "speed": 90, "time": 2.6, "force": -80},
    "Shotgun": {"shot": "Pellet", "speed": 40, "time": 1.7, "force": -80},
    "ShotgunAuto": {"shot": "Pellet", "speed": 40, "time": 1.6, "limit": 5, "force": -60},
    "Cross": {"shot": "Bolt", "speed": 55, "time": 1.6, "force": 0},
    "Bow": {"shot": "Arrow", "speed": 42, "time": 1.5, "bow": True},
    "Flame": {"shot": "FlameShot", "speed": 14, "time": 0.8, "limit": 12},
    "Magic": {"shot": "MagicOrb", "speed": 26, "time": 1.3},
    "Sonic": {"shot": "SonicWave", "speed": 34, "time": 1.1},
    "Tesla": {"shot": "TeslaBall", "speed": 30, "time": 1.3},
    "Rocket": {"shot": "RocketShot", "speed": 30, "time": 2.3, "force": -60},
    "bzk": {"shot": "HomingRocket", "speed": 18, "time": 3.2, "force": -80},
    "XM25": {"shot": "AirburstShell", "speed": 40, "time": 1.5, "force": -40},
    "Milkor": {"shot": "GrenadeShell", "speed": 26, "time": 2.0, "limit": 7, "force": -20},
    "Stone": {"shot": "ThrownStone", "speed": 22, "time": 1.2, "stone": True},
    "Javalin": {"shot": "ThrownJavelin", "speed": 30, "time": 1.5, "stone": True},
    "hatche": {"shot": "ThrownHatchet", "speed": 30, "time": 1.5, "stone": True},
    "grenade": {"shot": "ThrownGrenade", "speed": 19, "time": 2.0, "stone": True},
    "molotov": {"shot": "ThrownMolotov", "speed": 18, "time": 2.2, "stone": True},
    "Ninja": {"shot": "ThrownStar", "speed": 36, "time": 0.6, "inHand": True},
}
# The firing sound of each gun (data/sounds.json); magazine guns loop theirs until the reload.
SOUND = {"Piston": "shotLight", "revoler": "shotHeavy", "Rifle": "shotBurst", "Machine": "shotBurst",
         "Sniper": "shotHeavy", "Shotgun": "shotHeavy", "ShotgunAuto": "shotHeavy", "Cross": "shotBow", "Bow": "shotBow",
         "Flame": "shotFlame", "Magic": "shotEnergy", "Sonic": "shotEnergy", "Tesla": "shotEnergy", "Rocket": "shotRocket",
         "bzk": "shotRocket", "XM25": "shotRocket", "Milkor": "shotRocket", "Stone": "shotThrow", "Javalin": "shotThrow",
         "hatche": "shotThrow", "grenade": "shotThrow", "molotov": "shotThrow", "Ninja": "shotThrow"}
LOOPED = {"Rifle", "Machine", "Flame"}
THROWN_IN_HAND = {"Stone", "Javalin", "hatche", "grenade", "molotov", "Ninja"}
MASS = {"Piston": 0.3, "revoler": 0.35, "Stone": 0.4, "grenade": 0.3, "molotov": 0.3, "Ninja": 0.1, "Bow": 0.3,
        "Javalin": 0.5, "hatche": 0.4, "bookMagic": 0.3}


# --- shots and projectiles: art, collider, components ---

def shot_art(name):
    A = {
        "PistolShot": art(10, 4, (5, 2), [cap((1, 2), (9, 2), 1.5, "#ffe066"), circle(8.5, 2, 1.2, "#ffffff")]),
        "RevolverShot": art(12, 5, (6, 2.5), [cap((1, 2.5), (11, 2.5), 2, "#ffcc33"), circle(10, 2.5, 1.4, "#ffffff")]),
        "RifleShot": art(12, 4, (6, 2), [cap((1, 2), (11, 2), 1.4, "#ffd84d"), circle(10, 2, 1, "#ffffff")]),
        "MachineShot": art(12, 4, (6, 2), [cap((1, 2), (11, 2), 1.4, "#ffb84d"), circle(10, 2, 1, "#ffffff")]),
        "SniperShot": art(20, 4, (10, 2), [cap((1, 2), (19, 2), 1.2, "#fff6c0"), circle(18, 2, 1.3, "#ffffff")]),
        "Pellet": art(6, 6, (3, 3), [circle(3, 3, 2.2, "#ffcf40", "#b07c10")]),
        "Bolt": art(32, 6, (16, 3), [cap((2, 3), (26, 3), 0.8, "$woodDark"), poly([(25, 1), (32, 3), (25, 5)], "$metalLight"),
                                     poly([(0, 0.5), (5, 3), (0, 5.5)], "$team")]),
        "Arrow": art(40, 7, (20, 3.5), [cap((2, 3.5), (33, 3.5), 0.8, "$wood"), poly([(32, 1), (40, 3.5), (32, 6)], "$metalLight"),
                                        poly([(0, 0.5), (7, 3.5), (0, 6.5)], "$team"), poly([(3, 0.5), (9, 3.5), (3, 6.5)], "$cloth")]),
        "FlameShot": art(12, 12, (6, 6), [circle(6, 6, 5.5, "$fire"), circle(6.5, 6, 3, "$fireLight")]),
        "MagicOrb": art(14, 14, (7, 7), [circle(7, 7, 6, "$glow"), circle(7, 7, 3.5, "$glowLight"),
                                          poly([(7, 0), (8, 6), (14, 7), (8, 8), (7, 14), (6, 8), (0, 7), (6, 6)], "#ffffff")]),
        "SonicWave": art(10, 24, (5, 12), [ellipse(4, 12, 5, 11.5, "$cyan"), {**ellipse(2, 12, 4, 9.5, "#000000"), "erase": True}]),
        "TeslaBall": art(14, 14, (7, 7), [circle(7, 7, 6, "$cyan", "$cyanDark"),
                                           poly([(3, 10), (8, 8), (6, 6), (11, 3), (7, 6.5), (9, 8.5)], "#ffffff")]),
        "RocketShot": art(26, 9, (13, 4.5), [rr(4, 2.5, 16, 4, "$olive", 1.5, "$oliveDark"), poly([(19, 1.5), (26, 4.5), (19, 7.5)], "$metalDark"),
                                          poly([(4, 2.5), (1, 0), (7, 2.5)], "$oliveDark"), poly([(4, 6.5), (1, 9), (7, 6.5)], "$oliveDark"),
                                          circle(2.5, 4.5, 2.2, "$fire")]),
        "HomingRocket": art(30, 11, (15, 5.5), [rr(5, 3, 19, 5, "#2f4a2f", 2, "#1b2b1b"), poly([(23, 2), (30, 5.5), (23, 9)], "#d64545"),
                                                 poly([(6, 3), (2, 0), (10, 3)], "#1b2b1b"), poly([(6, 8), (2, 11), (10, 8)], "#1b2b1b"),
                                                 circle(3, 5.5, 2.6, "$fire"), circle(2.5, 5.5, 1.3, "$fireLight")]),
        "AirburstShell": art(9, 7, (4.5, 3.5), [ellipse(4.5, 3.5, 4, 3, "#4d4a3d", "#2a281f"), rr(0.5, 2.5, 3, 2, "$brass", 0.5)]),
        "GrenadeShell": art(9, 7, (4.5, 3.5), [ellipse(4.5, 3.5, 4, 3, "$olive", "$oliveDark"), rr(0.5, 2.5, 3, 2, "$brass", 0.5)]),
    }
    if name in A:
        return A[name]
    # Thrown projectiles look like the item they leave.
    kind = {"ThrownStone": "Stone", "ThrownJavelin": "Javalin", "ThrownHatchet": "hatche", "ThrownGrenade": "grenade",
            "ThrownMolotov": "molotov", "ThrownStar": "Ninja"}[name]
    it = ITEMS[kind]
    w, h = it["size"]
    return art(w, h, (w / 2, h / 2), it["shapes"])


# name: Bullet_Ak47 settings (damage range, push, kind flags) or the thrown object's, and the body
SHOTS = {
    "PistolShot": {"bullet": {"damage_Min": 28, "damage_Max": 42, "force": 400, "isSungLuc": True}, "radius": 0.1},
    "RevolverShot": {"bullet": {"damage_Min": 50, "damage_Max": 70, "force": 900, "isSungLuc": True}, "radius": 0.12},
    "RifleShot": {"bullet": {"damage_Min": 16, "damage_Max": 24, "force": 300}, "radius": 0.1},
    "MachineShot": {"bullet": {"damage_Min": 14, "damage_Max": 22, "force": 300}, "radius": 0.1},
    "SniperShot": {"bullet": {"damage_Min": 170, "damage_Max": 240, "force": 2500}, "radius": 0.1},
    "Pellet": {"bullet": {"damage_Min": 20, "damage_Max": 32, "force": 600, "isSungLuc": True}, "radius": 0.1},
    "Bolt": {"bullet": {"damage_Min": 80, "damage_Max": 120, "force": 900, "isMachine": True}, "box": (1.5, 0.2),
             "gravity": 0.3, "arrow": True},
    "Arrow": {"heading": 6, "bullet": {"damage_Min": 55, "damage_Max": 85, "force": 600, "isMachine": True}, "box": (1.8, 0.2),
              "gravity": 0.5, "arrow": True},
    "FlameShot": {"bullet": {"damage_Min": 6, "damage_Max": 12, "force": 0, "isFlame": True, "flameLifetime": 0.7},
              "radius": 0.22, "gravity": -0.15},
    "MagicOrb": {"bullet": {"damage_Min": 45, "damage_Max": 70, "force": 1200, "isMagic": True}, "radius": 0.25, "spin": 360},
    "SonicWave": {"bullet": {"damage_Min": 30, "damage_Max": 50, "force": 4000}, "radius": 0.35},
    "TeslaBall": {"bullet": {"damage_Min": 40, "damage_Max": 65, "force": 600, "isTesla": True}, "radius": 0.25, "spin": 720},
    "RocketShot": {"bullet": {"damage_Min": 120, "damage_Max": 180, "force": 3000, "isRocket": True, "effectRock": "ShotBlast"},
               "radius": 0.18, "align": True},
    "HomingRocket": {"bullet": {"damage_Min": 150, "damage_Max": 220, "force": 3500, "isRocket": True, "effectRock": "ShotBlast"},
                     "radius": 0.2, "align": True, "homing": True},
    "AirburstShell": {"bullet": {"damage_Min": 60, "damage_Max": 90, "force": 1500, "isRocket": True, "effectRock": "SmallBlast"},
                      "radius": 0.15},
    "GrenadeShell": {"bullet": {"damage_Min": 40, "damage_Max": 70, "force": 1500, "isRocket": True, "isToilet": True,
                                "effectRock": "SmallBlast"}, "radius": 0.15, "gravity": 1},
    "ThrownGrenade": {"heading": 40, "bullet": {"damage_Min": 80, "damage_Max": 120, "force": 2500, "isToilet": True, "effectRock": "ShotBlast"},
                "radius": 0.3, "gravity": 2},
    "ThrownMolotov": {"heading": 40, "bullet": {"damage_Min": 30, "damage_Max": 50, "force": 300, "isMolotov": True, "isToilet": True,
                           "effectRock": "FireSplash", "effectMolotov": "FireBurn"}, "radius": 0.3, "gravity": 2},
    "ThrownStar": {"bullet": {"damage_Min": 22, "damage_Max": 36, "force": 300}, "radius": 0.2, "spin": 1080},
    "ThrownStone": {"heading": 30, "stone": {"damage_Min": 35, "damage_Max": 60, "force": 500}, "radius": 0.3, "gravity": 2},
    "ThrownJavelin": {"heading": 25, "stone": {"damage_Min": 90, "damage_Max": 140, "force": 800, "isJava": True}, "box": (4.0, 0.2),
                "gravity": 2.5, "javelin": True},
    "ThrownHatchet": {"heading": 20, "stone": {"damage_Min": 70, "damage_Max": 100, "force": 700}, "box": (1.0, 1.0), "gravity": 2,
                "hatchet": True},
}


def shot_template(name, side):
    d = SHOTS[name]
    left = side == "L"
    sprite = shot_art(name)
    sprite["palette"].update(TEAM[side])
    comps = [{"type": "SpriteRenderer", "sortingOrder": 7, "sprite": sprite}]
    body = {"type": "Rigidbody2D", "mass": 0.05 if "bullet" in d else 0.3, "gravityScale": d.get("gravity", 0),
            "continuous": True, "angularDrag": 0.05}
    comps.append(body)
    if "box" in d:
        comps.append({"type": "BoxCollider2D", "size": list(d["box"]), "friction": 0.4})
    else:
        comps.append({"type": "CircleCollider2D", "radius": d["radius"]})
    if "bullet" in d:
        b = {"type": "Bullet_Ak47", "effect": "ShotSpark"}
        b.update(d["bullet"])
        comps.append(b)
    if "stone" in d:
        s = {"type": "StoneObj", "isLeft": left}
        s.update(d["stone"])
        comps.append(s)
    if d.get("arrow"):
        comps.append({"type": "ArrowBullet"})
    if d.get("javelin"):
        comps.append({"type": "MoveJavan"})
    if d.get("hatchet"):
        comps.append({"type": "MoveHatche", "speed": -900 if left else 900, "isLeft": left})
    if d.get("align"):
        comps.append({"type": "ArrowBzk"})
    if d.get("homing"):
        comps.append({"type": "BzkBullet", "speed": 6, "speed2": 24, "isLeft": left, "targetTag": ENEMY_TAG[side]})
    if "spin" in d:
        comps.append({"type": "LazeBullet", "speed": d["spin"]})
    t = {"name": f"{name}_{side}", "layer": SHOT_LAYER[side], "components": comps}
    if "heading" in d:  # thrown along this heading, mirrored by the thrower's facing
        t["rotation"] = d["heading"]
    return t


def effect(name, size, shapes, order=8):
    return {"name": name, "components": [{"type": "SpriteRenderer", "sortingOrder": order,
                                          "sprite": art(size[0], size[1], (size[0] / 2, size[1] / 2), shapes)}]}


def effects():
    star = lambda r, c: poly([(r, 0), (r * 1.25, r * 0.75), (2 * r, r), (r * 1.25, r * 1.25), (r, 2 * r),
                              (r * 0.75, r * 1.25), (0, r), (r * 0.75, r * 0.75)], c)
    return [
        effect("ShotSpark", (8, 8), [circle(4, 4, 3.5, "#c9c2b0"), circle(4, 4, 1.8, "#efe9dc")]),
        effect("ShotBlast", (60, 60), [circle(30, 30, 29, "#ff7a1a"), circle(30, 30, 19, "#ffd24d"), circle(30, 30, 9, "#fff7d6")]),
        effect("SmallBlast", (30, 30), [circle(15, 15, 14, "#ff8a2a"), circle(15, 15, 8, "#ffe066")]),
        effect("FireSplash", (50, 24), [ellipse(25, 8, 24, 7, "#ff7a1a"), poly([(8, 8), (14, 24), (20, 8)], "#ffb020"),
                                        poly([(20, 8), (26, 22), (32, 8)], "#ff7a1a"), poly([(30, 8), (37, 20), (44, 8)], "#ffd24d")]),
        effect("FireBurn", (12, 16), [poly([(1, 2), (6, 16), (11, 2)], "#ff7a1a"), poly([(3, 2), (6, 10), (9, 2)], "#ffe066")], order=9),
        effect("MuzzleFlash", (12, 12), [star(6, "#ffd24d"), circle(6, 6, 2.5, "#ffffff")]),
    ]


def item_template(kind, side):
    it = ITEMS[kind]
    w, h = it["size"]
    gx, gy = it["grip"]
    sprite = art(w, h, (gx, gy), it["shapes"], TEAM[side])
    name = f"{it['field']}_{side}"
    comps = [{"type": "SpriteRenderer", "sortingOrder": 5, "sprite": sprite},
             {"type": "Rigidbody2D", "mass": MASS.get(kind, 0.6), "gravityScale": 1, "angularDrag": 0.5},
             {"type": "BoxCollider2D", "size": [units(w), units(h)], "offset": [units(w / 2 - gx), units(h / 2 - gy)],
              "friction": 0.6},
             {"type": "RangedManager", "itemTypeRanged": kind}]
    children = []
    for k, (mx, my, turn) in enumerate(it["muzzle"]):
        children.append({"name": "Muzzle" + (str(k) if k else ""), "position": [units(mx - gx), units(my - gy), 0],
                         "rotation": turn})
    g = GUNS.get(kind)
    if g:
        shot = g["shot"]
        gun = {"type": "Gun2D", "bulletSpawnPoint": "Muzzle", "bulletPrefab_L": shot + "_L", "bulletPrefab_R": shot + "_R",
               "bulletSpeed": g["speed"], "rb": ".", "force": g.get("force", 0), "time": g["time"], "RangGun": ".",
               "limit": g.get("limit", 1), "isStone": g.get("stone", False), "isBow": g.get("bow", False)}
        for k in range(1, len(it["muzzle"])):
            gun[f"bulletSpawnPoint{k}"] = f"Muzzle{k}"
        comps.append({"type": "AudioSource", "clip": SOUND[kind], "loop": kind in LOOPED})
        gun["audio"] = "."
        if kind in THROWN_IN_HAND:
            gun["ninja"] = "."
        else:
            mx, my, _ = it["muzzle"][0]
            children.append({"name": "Flash", "active": False, "position": [units(mx - gx) + 0.25, units(my - gy), 0],
                             "template": "MuzzleFlash"})
            gun["effect"] = "Flash"
        comps.append(gun)
    return {"name": name, "tag": GUN_TAG[side], "components": comps, "children": children}


def paired_gun(name, kind, side):
    """A gun of the pair a fighter carries after taking the paired-pistol or machine-gun item."""
    pistol = kind == "M1911"
    it = ITEMS["Piston"] if pistol else ITEMS["Machine"]
    w, h = it["size"]
    gx, gy = it["grip"]
    mx, my, _ = it["muzzle"][0]
    gun = {"type": "DoubleGun", "item": kind, "bulletPrefab_L": ("PistolShot" if pistol else "MachineShot") + "_L",
           "bulletPrefab_R": ("PistolShot" if pistol else "MachineShot") + "_R", "bulletSpawnPoint": "Muzzle",
           "bulletSpeed": 45 if pistol else 50, "time": 0.8 if pistol else 1.4, "limit": 1 if pistol else 9,
           "str": ENEMY_TAG[side], "effect": "Flash", "audio": "."}
    sound = {"type": "AudioSource", "clip": "shotLight" if pistol else "shotBurst", "loop": not pistol}
    return {"name": name, "layer": WEAPON_LAYER[side],
            "components": [{"type": "SpriteRenderer", "sortingOrder": 5, "sprite": art(w, h, (gx, gy), it["shapes"], TEAM[side])},
                           sound, gun],
            "children": [{"name": "Muzzle", "position": [units(mx - gx), units(my - gy), 0]},
                         {"name": "Flash", "active": False, "position": [units(mx - gx) + 0.25, units(my - gy), 0],
                          "template": "MuzzleFlash"}]}


PAIRED = [("m1911_R", "M1911", "L"), ("m1911_L", "M1911", "L"), ("m1911_R1", "M1911", "R"), ("m1911_R2", "M1911", "R"),
          ("m249_L1", "M249", "L"), ("m249_L2", "M249", "L"), ("m249_R1", "M249", "R"), ("m249_R2", "M249", "R")]


def templates():
    out = {}
    for t in effects():
        out[t["name"]] = t
    for name in SHOTS:
        for side in "LR":
            t = shot_template(name, side)
            out[t["name"]] = t
    for kind in ITEMS:
        for side in "LR":
            t = item_template(kind, side)
            out[t["name"]] = t
    for name, kind, side in PAIRED:
        out["Pair_" + name] = paired_gun("Pair_" + name, kind, side)
    return out


def dumps(v, depth=0):
    """Compact for shapes and short lists, one entry a line above them."""
    flat = json.dumps(v)
    if len(flat) <= 110 or (isinstance(v, dict) and "shape" in v):
        return flat
    pad = "  " * (depth + 1)
    if isinstance(v, dict):
        items = [f"{pad}{json.dumps(k)}: {dumps(x, depth + 1)}" for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + "  " * depth + "}"
    if isinstance(v, list):
        items = [pad + dumps(x, depth + 1) for x in v]
        return "[\n" + ",\n".join(items) + "\n" + "  " * depth + "]"
    return flat


def main(path):
    doc = {"comment": "Ranged items of both sides, their shots, effects and the paired guns. Written by "
                      "game/weapons/make_ranged_templates.py; hand edits are fine but keep the sides in step.",
           "templates": templates()}
    with open(path, "w") as f:
        f.write(dumps(doc) + "\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "data/templates/ranged.json")
