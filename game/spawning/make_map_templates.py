#!/usr/bin/env python3
"""Writes data/templates/maps.json: the seven free-play maps map1 .. map7.

Every map has the same playfield (a ground whose top is y = 0 from x = -50 to 50, kill zones
below and beside it, the camera bounds) with its own palette, background scenery and a few
static shapes near the edges, clear of the middle where the two sides meet. Hand edits of the
JSON are fine, but keep this script in step.
"""
import json
import os

GROUND_W, GROUND_H = 100, 8          # world units; top edge at y = 0
BG_W, BG_H, BG_CENTER = 150, 90, (0, 15)
BG_PPU, GROUND_PPU, SHAPE_PPU = 5, 8, 16

MAPS = [
    dict(name="map1", title="Meadow",
         palette=dict(skyLow="#bfe6ff", skyHigh="#5aa8e8", far="#8cc47a", near="#5f9e4f", sun="#fff1a8",
                      grass="#58b04a", soil="#7a5232", soilDark="#5b3b22", rock="#8d8f94", rockDark="#5f6166"),
         sun=(110, 330, 28), hills=[(150, 120, 220, 70, "far"), (520, 110, 260, 80, "far"), (350, 90, 300, 60, "near")],
         extra=[],
         shapes=[("rock", -38, [[-3, 0], [3, 0], [2, 2.5], [-1.5, 3.2]]),
                 ("rock", 41, [[-2.5, 0], [2.5, 0], [1.2, 2.2], [-2, 1.6]])]),
    dict(name="map2", title="Desert",
         palette=dict(skyLow="#ffd9a0", skyHigh="#f29a4a", far="#e8b873", near="#d69a55", sun="#fff6d8",
                      grass="#e9c37c", soil="#c98f4e", soilDark="#a8733a", rock="#6f9a4e", rockDark="#4d7234"),
         sun=(560, 320, 40), hills=[(120, 100, 260, 60, "far"), (470, 95, 300, 70, "near")],
         extra=[],
         shapes=[("rock", -35, [[-0.8, 0], [0.8, 0], [0.8, 6], [-0.8, 6]]),
                 ("rock", 37, [[-0.8, 0], [0.8, 0], [0.8, 4.5], [-0.8, 4.5]])]),
    dict(name="map3", title="Snowfield",
         palette=dict(skyLow="#eef6ff", skyHigh="#9cc3e6", far="#dfe9f3", near="#c8d8e8", sun="#ffffff",
                      grass="#f7fbff", soil="#a9c0d6", soilDark="#7f9bb6", rock="#bfe3f5", rockDark="#7fb4d1"),
         sun=(140, 340, 22), hills=[(200, 110, 280, 90, "far"), (560, 100, 220, 80, "near")],
         extra=[],
         shapes=[("rock", -42, [[-3, 0], [3, 0], [3, 3], [-3, 3]]),
                 ("rock", 39, [[-2, 0], [2, 0], [0, 4]])]),
    dict(name="map4", title="Night City",
         palette=dict(skyLow="#2b3a67", skyHigh="#0e1530", far="#1c2547", near="#141b36", sun="#f4f1c9",
                      grass="#5c6170", soil="#3b3f4a", soilDark="#2a2d35", rock="#6d7382", rockDark="#474c58"),
         sun=(600, 360, 20), hills=[],
         extra=[("rect", x, 60, w, h, "far") for x, w, h in
                [(20, 60, 170), (90, 50, 120), (150, 70, 210), (235, 45, 140), (290, 80, 190), (385, 55, 160),
                 (450, 65, 230), (530, 50, 130), (590, 70, 180), (670, 40, 110)]],
         shapes=[("rock", -40, [[-4, 0], [4, 0], [4, 1.5], [-4, 1.5]]),
                 ("rock", 40, [[-4, 0], [4, 0], [4, 1.5], [-4, 1.5]])]),
    dict(name="map5", title="Volcano",
         palette=dict(skyLow="#ff7b3d", skyHigh="#5a1616", far="#3a2020", near="#2a1717", sun="#ffcf5a",
                      grass="#3b3434", soil="#221d1d", soilDark="#141111", rock="#4c4242", rockDark="#2c2525"),
         sun=(350, 300, 18), hills=[(120, 100, 240, 70, "near"), (600, 100, 240, 70, "near")],
         extra=[("poly", [[220, 60], [480, 60], [380, 300], [320, 300]], "far")],
         shapes=[("rock", -36, [[-2.5, 0], [2.5, 0], [0.5, 3.5]]),
                 ("rock", 43, [[-3, 0], [3, 0], [1, 2.5], [-2, 2]])]),
    dict(name="map6", title="Beach",
         palette=dict(skyLow="#d8f3ff", skyHigh="#7ccaf0", far="#2f8fc4", near="#54b4dd", sun="#fff7c2",
                      grass="#f2dca2", soil="#dfc07e", soilDark="#c4a161", rock="#b08b5a", rockDark="#80633d"),
         sun=(520, 350, 30), hills=[],
         extra=[("rect", 0, 60, 750, 90, "far"), ("rect", 0, 60, 750, 40, "near")],
         shapes=[("rock", -44, [[-2, 0], [2, 0], [1.5, 1.8], [-1.5, 1.8]]),
                 ("rock", 34, [[-1.5, 0], [1.5, 0], [0, 2.2]])]),
    dict(name="map7", title="Arena",
         palette=dict(skyLow="#b68bd9", skyHigh="#4b2a78", far="#6a4c8c", near="#573c77", sun="#ffe0f2",
                      grass="#b9aa96", soil="#8c7e6c", soilDark="#6b5f50", rock="#d3c6b3", rockDark="#9c8f7c"),
         sun=(360, 360, 24), hills=[],
         extra=[("rect", x, 60, 36, 200, "far") for x in (60, 180, 300, 420, 540, 660)],
         shapes=[("rock", -46, [[-1, 0], [1, 0], [1, 7], [-1, 7]]),
                 ("rock", 46, [[-1, 0], [1, 0], [1, 7], [-1, 7]])]),
]


def background(m):
    w, h = BG_W * BG_PPU, BG_H * BG_PPU
    shapes = [{"shape": "rect", "rect": [0, 0, w, h], "fill": "$skyLow",
               "gradient": {"to": "$skyHigh", "direction": "vertical"}}]
    sx, sy, sr = m["sun"]
    shapes.append({"shape": "circle", "center": [sx, sy], "radius": sr, "fill": "$sun"})
    for e in m["extra"]:
        if e[0] == "rect":
            _, x, y, ew, eh, key = e
            shapes.append({"shape": "rect", "rect": [x, y, ew, eh], "fill": "$" + key})
        else:
            _, points, key = e
            shapes.append({"shape": "polygon", "points": points, "fill": "$" + key})
    for cx, cy, rx, ry, key in m["hills"]:
        shapes.append({"shape": "ellipse", "center": [cx, cy], "radii": [rx, ry], "fill": "$" + key})
    # The ground's colour runs on below the field's edge, so the field never floats.
    shapes.append({"shape": "rect", "rect": [0, 0, w, 60], "fill": "$soilDark"})
    return {"size": [w, h], "pivot": [0.5, 0.5], "pixelsPerUnit": BG_PPU, "palette": m["palette"], "shapes": shapes}


def ground(m):
    w, h = GROUND_W * GROUND_PPU, GROUND_H * GROUND_PPU
    grass = GROUND_PPU  # one unit of grass on top
    return {"size": [w, h], "pivot": [0.5, 0.5], "pixelsPerUnit": GROUND_PPU, "palette": m["palette"],
            "shapes": [
                {"shape": "rect", "rect": [0, 0, w, h], "fill": "$soil",
                 "stripes": {"color": "$soilDark", "width": 3, "gap": 9, "angle": 20}},
                {"shape": "rect", "rect": [0, h - grass, w, grass], "fill": "$grass"},
            ]}


def shape_object(m, index, kind, x, points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    lo_x, hi_x, hi_y = min(xs), max(xs), max(ys)
    w, h = (hi_x - lo_x) * SHAPE_PPU, hi_y * SHAPE_PPU
    pix = [[(p[0] - lo_x) * SHAPE_PPU, p[1] * SHAPE_PPU] for p in points]
    art = {"size": [max(2, round(w)), max(2, round(h))], "pivot": [-lo_x / (hi_x - lo_x), 0],
           "pixelsPerUnit": SHAPE_PPU, "palette": m["palette"],
           "shapes": [{"shape": "polygon", "points": pix, "fill": "$" + kind, "outline": "$" + kind + "Dark",
                       "outlineWidth": 2}]}
    return {"name": "Shape%d" % index, "tag": "Ground", "layer": "Ground", "position": [x, 0, 0],
            "components": [{"type": "PolygonCollider2D", "points": points, "friction": 0.8},
                           {"type": "SpriteRenderer", "sortingOrder": -9, "sprite": art}]}


def kill_zone(name, x, y, w, h):
    return {"name": name, "tag": "KillZone", "position": [x, y, 0],
            "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [w, h]}, {"type": "LimitDestroy"}]}


def map_template(m):
    children = [
        {"name": "Background", "position": [BG_CENTER[0], BG_CENTER[1], 5],
         "components": [{"type": "SpriteRenderer", "sortingOrder": -100, "sprite": background(m)}]},
        {"name": "Ground", "tag": "Ground", "layer": "Ground", "position": [0, -GROUND_H / 2, 0],
         "components": [{"type": "BoxCollider2D", "size": [GROUND_W, GROUND_H], "friction": 0.8},
                        {"type": "SpriteRenderer", "sortingOrder": -10, "sprite": ground(m)}]},
        kill_zone("KillBelow", 0, -30, 400, 10),
        kill_zone("KillLeft", -75, 40, 10, 200),
        kill_zone("KillRight", 75, 40, 10, 200),
    ]
    for i, (kind, x, points) in enumerate(m["shapes"]):
        children.append(shape_object(m, i + 1, kind, x, points))
    return {"name": m["name"],
            "components": [{"type": "FieldBounds", "minX": -60, "maxX": 60, "minY": -15, "maxY": 45}],
            "children": children}


def main():
    doc = {"comment": "The seven free-play maps, written by game/spawning/make_map_templates.py: a ground whose "
                      "top is y = 0, kill zones below and beside the field, the camera bounds, a background "
                      "and a few static shapes, each map in its own palette.",
           "templates": {m["name"]: map_template(m) for m in MAPS}}
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "..", "data", "templates", "maps.json")
    with open(out, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
