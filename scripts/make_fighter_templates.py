#!/usr/bin/env python3
"""Writes data/templates/fighters.json: the eight fighter templates (four skins, two sides).

The templates are plain data and may be edited by hand; this script only keeps the eight in
step with each other. Run it from the repository root after changing a value here.

Geometry: body parts are children of the fighter's root, at local scale 10, with sprites of
100 atlas pixels per unit, so one atlas pixel is 0.1 world units and a local unit of a part is
10 world units. The root stands at the feet.
"""
import json
import sys

PX = 0.1  # world units per atlas pixel

# --- atlases: where each part's picture lies (x, y, width, height in atlas pixels) ---
LAYOUT_A = {  # human, robot, skeleton
    "Head": (0, 40, 18, 16), "Body1": (0, 28, 18, 12), "Body2": (0, 15, 18, 12), "Body3": (0, 0, 18, 14),
    "UpHand": (19, 22, 10, 17), "LowHand": (19, 4, 10, 18),
    "UpLeg": (30, 25, 12, 20), "LowLeg": (30, 6, 12, 19),
}
LAYOUT_B = {  # bamboo
    "Head": (20, 40, 12, 17), "Body1": (20, 28, 12, 12), "Body2": (20, 15, 12, 12), "Body3": (20, 0, 12, 14),
    "UpHand": (34, 22, 8, 17), "LowHand": (34, 4, 8, 18),
    "UpLeg": (48, 25, 10, 20), "LowLeg": (48, 5, 10, 20),
}
FEET = {"human": (31, 0, 10, 6), "robot": (35, 0, 15, 4), "bamboo": (47, 0, 14, 4), "skeleton": (31, 0, 10, 6)}

TEAM = {
    "L": {"main": "#3b6fd6", "mainDark": "#1d3a7a"},
    "R": {"main": "#d64545", "mainDark": "#7a1d1d"},
}

def rr(x, y, w, h, fill, r=1, outline=None, ow=1):
    s = {"shape": "roundRect", "rect": [x, y, w, h], "radius": r, "fill": fill}
    if outline:
        s["outline"] = outline
        s["outlineWidth"] = ow
    return s

def circle(cx, cy, r, fill, outline=None):
    s = {"shape": "circle", "center": [cx, cy], "radius": r, "fill": fill}
    if outline:
        s["outline"] = outline
        s["outlineWidth"] = 1
    return s

def capsule(a, b, r, fill, outline=None):
    s = {"shape": "capsule", "from": list(a), "to": list(b), "radius": r, "fill": fill}
    if outline:
        s["outline"] = outline
        s["outlineWidth"] = 1
    return s

ART = {
    "human": {
        "palette": {"skin": "#f1c27d", "skinDark": "#b27a45", "hair": "#3b2a1a", "pants": "#2f3142",
                    "shoe": "#1b1b1b", "eye": "#141414"},
        "shapes": [
            rr(2, 41, 14, 13, "$skin", 6, "$skinDark"), rr(2, 50, 14, 5, "$main", 2, "$mainDark"),
            circle(12.5, 47.5, 1.2, "$eye"), rr(13, 43, 3, 1, "$skinDark", 0),
            rr(2, 28, 14, 12, "$main", 3, "$mainDark"), rr(2, 15, 14, 12, "$main", 2, "$mainDark"),
            rr(2, 0, 14, 14, "$pants", 2, "#1a1b25"), rr(2, 10, 14, 3, "$mainDark", 1),
            rr(21, 22, 6, 17, "$main", 3, "$mainDark"),
            rr(21, 8, 6, 14, "$skin", 3, "$skinDark"), circle(24, 7.5, 3.2, "$skin", "$skinDark"),
            rr(32, 25, 8, 20, "$pants", 3, "#1a1b25"), rr(32, 6, 8, 19, "$pants", 3, "#1a1b25"),
            rr(31, 0, 10, 5, "$shoe", 2), rr(33, 4, 6, 2, "$mainDark", 1),
        ],
    },
    "robot": {
        "palette": {"metal": "#9aa3ad", "metalDark": "#5b626b", "glow": "#eaf6ff"},
        "shapes": [
            rr(4, 41, 14, 13, "$metal", 2, "$metalDark"), rr(10, 46, 7, 4, "$main", 1), rr(14, 47, 2, 2, "$glow", 0),
            rr(9, 54, 3, 2, "$metalDark", 0),
            rr(4, 28, 13, 12, "$metal", 2, "$metalDark"), rr(7, 31, 7, 6, "$main", 1, "$mainDark"),
            rr(4, 15, 13, 12, "$metalDark", 1, "#3a3f45"), rr(6, 18, 9, 6, "$main", 1),
            rr(4, 0, 13, 14, "$metal", 2, "$metalDark"), rr(4, 10, 13, 2, "$mainDark", 0),
            rr(23, 22, 6, 17, "$metal", 2, "$metalDark"), circle(26, 36, 2, "$main"),
            rr(23, 7, 6, 15, "$metalDark", 2, "#3a3f45"), rr(22, 4, 8, 4, "$main", 1, "$mainDark"),
            rr(34, 25, 8, 20, "$metal", 2, "$metalDark"), circle(38, 27, 2, "$main"),
            rr(34, 6, 8, 19, "$metalDark", 2, "#3a3f45"),
            rr(35, 0, 15, 4, "$main", 1, "$mainDark"),
        ],
    },
    "bamboo": {
        "palette": {"green": "#79b843", "greenDark": "#3f6e1f", "node": "#b7df86", "leaf": "#4f8f2a"},
        "shapes": [
            rr(22, 40, 9, 16, "$green", 3, "$greenDark"), rr(22, 46, 9, 2, "$main", 0), rr(22, 52, 9, 1, "$greenDark", 0),
            circle(28.5, 50, 1, "#1d2a10"), rr(29, 54, 3, 3, "$leaf", 1),
            rr(23, 28, 7, 12, "$green", 2, "$greenDark"), rr(23, 37, 7, 1, "$node", 0), rr(23, 32, 7, 3, "$main", 0),
            rr(23, 15, 7, 12, "$green", 2, "$greenDark"), rr(23, 21, 7, 1, "$node", 0), rr(23, 16, 7, 2, "$main", 0),
            rr(23, 0, 7, 14, "$green", 2, "$greenDark"), rr(23, 7, 7, 1, "$node", 0),
            rr(36, 22, 5, 17, "$green", 2, "$greenDark"), rr(36, 30, 5, 1, "$node", 0),
            rr(36, 4, 5, 18, "$green", 2, "$greenDark"), rr(36, 6, 5, 2, "$main", 0),
            rr(50, 25, 6, 20, "$green", 2, "$greenDark"), rr(50, 34, 6, 1, "$node", 0),
            rr(50, 5, 6, 20, "$green", 2, "$greenDark"), rr(50, 14, 6, 1, "$node", 0),
            rr(47, 0, 14, 4, "$greenDark", 1), rr(49, 3, 10, 1, "$main", 0),
        ],
    },
    "skeleton": {
        "palette": {"bone": "#efe8d8", "boneDark": "#a89c82", "hole": "#1c1c1c"},
        "shapes": [
            rr(2, 43, 14, 12, "$bone", 5, "$boneDark"), rr(5, 41, 9, 4, "$bone", 1, "$boneDark"),
            circle(11.5, 48.5, 2, "$hole"), rr(13, 44, 2, 1, "$hole", 0), rr(2, 51, 14, 3, "$main", 1),
            rr(7, 28, 4, 12, "$bone", 1, "$boneDark"), rr(3, 37, 12, 2, "$main", 1, "$mainDark"),
            rr(3, 34, 12, 1, "$bone", 0), rr(3, 31, 12, 1, "$bone", 0), rr(4, 28, 10, 1, "$bone", 0),
            rr(7, 15, 4, 12, "$bone", 1, "$boneDark"), rr(4, 23, 10, 1, "$bone", 0), rr(5, 19, 8, 1, "$bone", 0),
            rr(3, 4, 12, 8, "$bone", 3, "$boneDark"), rr(7, 11, 4, 3, "$bone", 0), rr(3, 0, 12, 5, "$main", 1, "$mainDark"),
            capsule((24, 24), (24, 37), 1.6, "$bone", "$boneDark"),
            capsule((24, 9), (24, 20), 1.3, "$bone", "$boneDark"), circle(24, 7, 2.2, "$bone", "$boneDark"),
            capsule((36, 27), (36, 43), 2, "$bone", "$boneDark"),
            capsule((36, 8), (36, 23), 1.7, "$bone", "$boneDark"),
            rr(32, 0, 9, 3, "$bone", 1, "$boneDark"),
        ],
    },
}

# --- bodies: collider sizes (world units), masses, health ---
# Masses follow the skins' reset table; legs are 8 / 6 as the swing recovery restores them.
MASS = {
    "human":    {"Head": 4,  "Body1": 10, "Body2": 15, "Body3": 10, "UpHand": 3,  "LowHand": 2,  "UpLeg": 8, "LowLeg": 6},
    "skeleton": {"Head": 4,  "Body1": 10, "Body2": 15, "Body3": 10, "UpHand": 3,  "LowHand": 2,  "UpLeg": 8, "LowLeg": 6},
    "bamboo":   {"Head": 2,  "Body1": 6,  "Body2": 7,  "Body3": 6,  "UpHand": 3,  "LowHand": 2,  "UpLeg": 8, "LowLeg": 6},
    "robot":    {"Head": 14, "Body1": 35, "Body2": 52, "Body3": 35, "UpHand": 17, "LowHand": 14, "UpLeg": 8, "LowLeg": 6},
}
# A little above each skin's wound threshold, so a fresh part shows no wound.
HEALTH = {
    "human":    {"Head": 300, "Body1": 1100, "Body2": 1400, "Body3": 1000, "UpHand": 350, "LowHand": 290, "UpLeg": 420, "LowLeg": 230},
    "robot":    {"Head": 720, "Body1": 2800, "Body2": 3500, "Body3": 2500, "UpHand": 900, "LowHand": 720, "UpLeg": 1400, "LowLeg": 1050},
    "bamboo":   {"Head": 430, "Body1": 1300, "Body2": 1550, "Body3": 1050, "UpHand": 340, "LowHand": 280, "UpLeg": 660, "LowLeg": 600},
    "skeleton": {"Head": 300, "Body1": 900,  "Body2": 1100, "Body3": 800,  "UpHand": 330, "LowHand": 280, "UpLeg": 400, "LowLeg": 230},
}
WIDTH = {  # collider widths, world units
    "human":    {"Body": 1.3, "UpHand": 0.55, "LowHand": 0.55, "UpLeg": 0.75, "LowLeg": 0.75},
    "robot":    {"Body": 1.3, "UpHand": 0.6,  "LowHand": 0.6,  "UpLeg": 0.8,  "LowLeg": 0.8},
    "bamboo":   {"Body": 0.75, "UpHand": 0.5, "LowHand": 0.5,  "UpLeg": 0.6,  "LowLeg": 0.6},
    "skeleton": {"Body": 1.2, "UpHand": 0.35, "LowHand": 0.35, "UpLeg": 0.45, "LowLeg": 0.4},
}
SHADES = {  # red1a, red2a, red3a, red4a
    "human":    ["#7a0c0c", "#a81414", "#d02a2a", "#5a0808"],
    "robot":    ["#1e1e1e", "#3a3a3a", "#ff8a1a", "#111111"],
    "bamboo":   ["#6b4420", "#8a5a2b", "#c49a5a", "#4a2e15"],
    "skeleton": ["#7a0c0c", "#a81414", "#d02a2a", "#5a0808"],
}
SKIN_FLAGS = {"human": "isRagdoll", "robot": "isAndroid", "bamboo": "isBambo", "skeleton": "isBone"}
PART_FLAGS = {"human": "isHead_Ragdoll", "robot": "isHead_Android", "bamboo": "isHead_BamBo", "skeleton": "isHead_Bone"}
HEAD_FLAGS = {"robot": "isHead_Android_Head", "bamboo": "isHead_BamBo_Head"}
NAMES = {"human": "Ragdoll", "robot": "Android", "bamboo": "Bambo", "skeleton": "Bone"}
JUMP = {"human": 450, "skeleton": 450, "bamboo": 320, "robot": 1400}
TURN_FORCE = 20

PARTS = ["Head", "Body1", "Body2", "Body3", "UpHandLeft", "UpHandRight", "LowerHandLeft", "LowerHandRight",
         "UpLegLeft", "UpLegRight", "LowerLegLeft", "LowerLegRight"]
KIND = {"Head": "Head", "Body1": "Body1", "Body2": "Body2", "Body3": "Body3",
        "UpHandLeft": "UpHand", "UpHandRight": "UpHand", "LowerHandLeft": "LowHand", "LowerHandRight": "LowHand",
        "UpLegLeft": "UpLeg", "UpLegRight": "UpLeg", "LowerLegLeft": "LowLeg", "LowerLegRight": "LowLeg"}
PARENT = {"Head": "Body1", "Body1": "Body2", "Body2": "Body3", "Body3": "Body2",
          "UpHandLeft": "Body1", "UpHandRight": "Body1", "LowerHandLeft": "UpHandLeft", "LowerHandRight": "UpHandRight",
          "UpLegLeft": "Body3", "UpLegRight": "Body3", "LowerLegLeft": "UpLegLeft", "LowerLegRight": "UpLegRight"}
# Hinge limits (degrees, this part against its parent, facing +x): they hold only once the
# fighter is dead, so the corpse folds like a body.
LIMITS = {"Head": (-40, 40), "Body1": (-25, 25), "Body2": (-25, 25), "Body3": (-25, 25),
          "UpHand": (-60, 170), "LowHand": (0, 140), "UpLeg": (-30, 110), "LowLeg": (-130, 0)}
ORDER = {"Head": 3, "Body1": 2, "Body2": 2, "Body3": 2, "UpHandLeft": 0, "LowerHandLeft": 0, "UpLegLeft": 1,
         "LowerLegLeft": 1, "UpHandRight": 4, "LowerHandRight": 4, "UpLegRight": 3, "LowerLegRight": 3}


def rect_h(layout, kind):
    return layout[kind][3] * PX


def geometry(skin):
    """World centres (x, y) of the parts above the feet, and the joint points."""
    L = LAYOUT_B if skin == "bamboo" else LAYOUT_A
    foot = FEET[skin][3] * PX
    ov = 0.1  # overlap at each joint, so the pictures meet
    c, joint = {}, {}
    low = foot + rect_h(L, "LowLeg") / 2 - ov / 2
    knee = low + rect_h(L, "LowLeg") / 2 - ov / 2
    up = knee + rect_h(L, "UpLeg") / 2 - ov / 2
    hip = up + rect_h(L, "UpLeg") / 2 - ov / 2
    b3 = hip + rect_h(L, "Body3") / 2 - 0.3
    b2 = b3 + rect_h(L, "Body3") / 2 + rect_h(L, "Body2") / 2 - ov
    b1 = b2 + rect_h(L, "Body2") / 2 + rect_h(L, "Body1") / 2 - ov
    neck = b1 + rect_h(L, "Body1") / 2 - ov
    head = neck + rect_h(L, "Head") / 2 - 0.1
    shoulder = b1 + rect_h(L, "Body1") / 2 - 0.3
    uarm = shoulder - rect_h(L, "UpHand") / 2 + 0.25
    elbow = uarm - rect_h(L, "UpHand") / 2 + 0.25
    larm = elbow - rect_h(L, "LowHand") / 2 + 0.25
    for side in ("Left", "Right"):
        c["UpLeg" + side] = up
        c["LowerLeg" + side] = low
        c["UpHand" + side] = uarm
        c["LowerHand" + side] = larm
        joint["UpLeg" + side] = hip
        joint["LowerLeg" + side] = knee
        joint["UpHand" + side] = shoulder
        joint["LowerHand" + side] = elbow
    c.update({"Body3": b3, "Body2": b2, "Body1": b1, "Head": head})
    joint.update({"Head": neck, "Body1": b1 - rect_h(L, "Body1") / 2 + ov / 2,
                  "Body2": b2 - rect_h(L, "Body2") / 2 + ov / 2, "Body3": b3 + rect_h(L, "Body3") / 2 - ov / 2})
    return L, foot, c, joint


def r4(v):
    return round(v, 4)


def collider(skin, part, L):
    kind = KIND[part]
    if kind == "Head":
        return {"type": "CircleCollider2D", "radius": r4(0.62 / 10), "friction": 0.6}
    w = WIDTH[skin]["Body" if kind.startswith("Body") else kind]
    h = rect_h(L, kind) - (0.15 if kind.startswith("Body") else 0.05)
    return {"type": "BoxCollider2D", "size": [r4(w / 10), r4(h / 10)], "friction": 0.6}


def part_node(skin, side, part, L, foot, centre, joint):
    kind = KIND[part]
    left_side = side == "L"
    y = centre[part]
    comps = [{"type": "Rigidbody2D", "mass": MASS[skin][kind], "gravityScale": 6, "angularDrag": 0.5,
              "linearDrag": 0.1}]
    comps.append(collider(skin, part, L))
    parent = PARENT[part]
    anchor = [0, r4((joint[part] - y) / 10)]
    lo, hi = LIMITS[kind]
    hinge = {"type": "HingeJoint2D", "connectedBody": parent, "anchor": anchor, "useLimits": False,
             "lowerAngle": lo, "upperAngle": hi}
    torso = kind.startswith("Body")
    if torso:
        hinge["enabled"] = False  # held by the weld while alive
    comps.append(hinge)
    if torso:
        comps.append({"type": "FixedJoint2D", "connectedBody": parent, "anchor": anchor})
    comps.append({"type": "SpriteRenderer", "sortingOrder": ORDER[part]})
    b = {"type": "Blance", "body": part, "force": TURN_FORCE, "player": ".", "healthy": HEALTH[skin][kind],
         PART_FLAGS[skin]: True, "blance": PARTS,
         "bla_Uphand_L": "UpHandLeft", "bla_Uphand_R": "UpHandRight",
         "bla_Lowhand_L": "LowerHandLeft", "bla_Lowhand_R": "LowerHandRight",
         "bla_Upleg_L": "UpLegLeft", "bla_Upleg_R": "UpLegRight",
         "bla_Lowleg_L": "LowerLegLeft", "bla_Lowleg_R": "LowerLegRight",
         "Effect_Bleed": "FighterBleed", "effectRagdoll": "FighterHit",
         "effect_S_L": "FighterSplinter", "effect_S_R": "FighterSplinter"}
    s1, s2, s3, s4 = SHADES[skin]
    b.update({"red1a": s1, "red2a": s2, "red3a": s3, "red4a": s4})
    if part == "Head" and skin in HEAD_FLAGS:
        b[HEAD_FLAGS[skin]] = True
    if kind == "LowLeg" and skin != "skeleton":
        b["pixel_L"] = "LowerLegLeft/LegLeft"
        b["pixel_R"] = "LowerLegRight/LegRight"
    comps.append(b)
    node = {"name": part, "layer": "PlayerL" if left_side else "PlayerR", "position": [0, r4(y), 0],
            "scale": [10, 10, 10], "components": comps}
    # Bare fists hurt the other side's parts.
    if kind == "LowHand":
        node["tag"] = "BlowR" if left_side else "BlowL"
    if kind == "LowLeg":
        fx, fy, fw, fh = FEET[skin]
        lx, ly, lw, lh = L["LowLeg"]
        foot_x = (fx + fw / 2) - (lx + lw / 2)
        foot_y = foot / 2 - y
        leg = "LegLeft" if part.endswith("Left") else "LegRight"
        # The sole is the same for every skin, whatever the picture: a short box under the leg,
        # reaching a little toward the toes.
        sole_x = 0.1 - foot_x * PX
        fcomps = [{"type": "BoxCollider2D", "size": [r4(1.0 / 10), r4(0.4 / 10)], "offset": [r4(sole_x / 10), r4((0.2 - fh * PX / 2) / 10)],
                   "friction": 0.9},
                  {"type": "SpriteRenderer", "sortingOrder": ORDER[part]}]
        if skin != "skeleton":
            s = SHADES[skin]
            fcomps.append({"type": "PixelColor", "red1a": s[0], "red2a": s[1], "red3a": s[2], "red4a": s[3]})
        node["children"] = [{"name": leg, "layer": node["layer"],
                             "position": [r4(foot_x * PX / 10), r4(foot_y / 10), 0], "components": fcomps}]
    return node


def clip(name, keys_by_part, length, wrap):
    curves = [{"path": p, "property": "targetRotation", "keys": k} for p, k in keys_by_part.items()]
    return {"name": name, "length": length, "wrap": wrap, "curves": curves}


def walk(sign):
    """Legs only: the arms stay free for the attack poses. sign +1 walks toward +x."""
    a = [[0, 25], [0.25, 0], [0.5, -25], [0.75, 0], [1, 25]]
    knee_l = [[0, 15], [0.25, 0], [0.5, -25], [0.75, -55], [1, 15]]
    b = [[0, -25], [0.25, 0], [0.5, 25], [0.75, 0], [1, -25]]
    knee_r = [[0, -25], [0.25, -55], [0.5, 15], [0.75, 0], [1, -25]]
    f = lambda ks: [[t, v * sign] for t, v in ks]
    return {"UpLegLeft": f(a), "LowerLegLeft": f(knee_l), "UpLegRight": f(b), "LowerLegRight": f(knee_r)}


def clips():
    stand = {p: [[0, 0]] for p in ("UpLegLeft", "LowerLegLeft", "UpLegRight", "LowerLegRight")}
    out = [clip("stand", stand, 0.1, "once")]
    for name, sign in (("walkLeft", -1), ("walkRight", 1), ("walkLeftR", -1), ("walkRightR", 1)):
        out.append(clip(name, walk(sign), 1.0, "loop"))
        out.append(clip(name + "Book", walk(sign), 1.0, "loop"))
    return out


def fighter(skin, side):
    L, foot, centre, joint = geometry(skin)
    left = side == "L"
    parts = [part_node(skin, side, p, L, foot, centre, joint) for p in PARTS]
    pieces, rects = [], []
    for p in PARTS:
        pieces.append(p)
        rects.append(list(L[KIND[p]]))
    for leg in ("LowerLegLeft/LegLeft", "LowerLegRight/LegRight"):
        pieces.append(leg)
        rects.append(list(FEET[skin]))
    palette = dict(ART[skin]["palette"])
    palette.update(TEAM[side])
    atlas = {"size": [64, 64], "pixelsPerUnit": 100, "palette": palette, "shapes": ART[skin]["shapes"]}
    controller = {
        "type": "CharacterController",
        "body": PARTS,
        **{p: p for p in PARTS},  # each part by its rigid body, at the object of the same name
        "LegLeft": "LowerLegLeft/LegLeft", "LegRight": "LowerLegRight/LegRight",
        "speed": 2, "legWait": 0.5, "force": JUMP[skin], "anim": ".",
        "jetPack": "JetPack",
        "isPlayer_Left": left, SKIN_FLAGS[skin]: True,
        "layer_L": ["PlayerL"], "layer_R": ["PlayerR"],
        "limitX1": 3.2, "limitX2": 12, "isDected": True, "speed_Stabbing": 1,
    }
    children = parts + [{"name": "JetPack", "active": False}]
    return {
        "name": NAMES[skin] + ("_Xanh_L" if left else "_Do_R"),
        "tag": "FighterL" if left else "FighterR",
        "components": [
            {"type": "FighterLook", "atlas": atlas, "pieces": pieces, "rects": rects},
            controller,
            {"type": "ClipPlayer", "clips": clips()},
        ],
        "children": children,
    }


def effects():
    blob = lambda c, r: {"size": [8, 8], "pixelsPerUnit": 100,
                         "shapes": [{"shape": "circle", "center": [4, 4], "radius": r, "fill": c}]}
    return {
        "FighterBleed": {"name": "FighterBleed",
                         "components": [{"type": "SpriteRenderer", "sortingOrder": 6, "sprite": blob("#b01515", 2.5)}]},
        "FighterHit": {"name": "FighterHit",
                       "components": [{"type": "SpriteRenderer", "sortingOrder": 7, "sprite": blob("#fff3b0", 3.5)}]},
        "FighterSplinter": {"name": "FighterSplinter",
                            "components": [{"type": "SpriteRenderer", "sortingOrder": 7, "sprite": blob("#c9a46a", 3)}]},
    }


def main(path):
    templates = {}
    for skin in ("human", "robot", "bamboo", "skeleton"):
        for side in ("L", "R"):
            t = fighter(skin, side)
            templates[t["name"]] = t
    templates.update(effects())
    doc = {"comment": "The eight fighters (four skins, two sides) and their small effects. Written by "
                      "scripts/make_fighter_templates.py; hand edits are fine but keep the eight in step.",
           "templates": templates}
    with open(path, "w") as f:
        f.write(dumps(doc) + "\n")


def dumps(v, depth=0):
    """JSON with one object field per line and short lists (numbers, keyframes) kept on one line."""
    pad = " " * depth
    flat = lambda x: not isinstance(x, (dict, list)) or (isinstance(x, list) and all(flat(y) for y in x))
    if isinstance(v, dict):
        if not v:
            return "{}"
        line = json.dumps(v, separators=(", ", ": "))
        if all(flat(x) for x in v.values()) and len(line) + depth < 150:
            return line
        inner = ",\n".join(pad + " " + json.dumps(k) + ": " + dumps(x, depth + 1) for k, x in v.items())
        return "{\n" + inner + "\n" + pad + "}"
    if isinstance(v, list) and v and all(not isinstance(x, (dict, list)) or
                                         (isinstance(x, list) and all(not isinstance(y, (dict, list)) for y in x))
                                         for x in v):
        return json.dumps(v, separators=(", ", ": "))
    if isinstance(v, list):
        if not v:
            return "[]"
        inner = ",\n".join(pad + " " + dumps(x, depth + 1) for x in v)
        return "[\n" + inner + "\n" + pad + "]"
    return json.dumps(v)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "data/templates/fighters.json")
