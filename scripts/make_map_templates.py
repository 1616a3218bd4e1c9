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
BOUNDS = (-60, 60, -15, 45)             # min x, max x, min y, max y of the camera
BG_PPU, GROUND_PPU, SHAPE_PPU = 5, 8, 16

# Scenery in world units: the sun (x, y, radius), hills (centre x, centre y, radius x, radius y,
# palette key), extra rectangles (left, bottom, width, height, key) and polygons ([[x, y], ...], key).
MAPS = [
    dict(name="map1", title="Meadow",
         palette=dict(skyLow="#cfeeff", skyHigh="#5aa8e8", far="#9fd08a", near="#6fae5c", sun="#fff1a8",
                      grass="#58b04a", soil="#7a5232", soilDark="#5b3b22", rock="#8d8f94", rockDark="#5f6166"),
         sun=(14, 18, 3), hills=[(-30, -2, 30, 9, "far"), (22, -3, 36, 10, "far"), (-4, -4, 30, 6, "near")],
         rects=[], polys=[],
         shapes=[("rock", -38, [[-3, 0], [3, 0], [2, 2.5], [-1.5, 3.2]]),
                 ("rock", 41, [[-2.5, 0], [2.5, 0], [1.2, 2.2], [-2, 1.6]])]),
    dict(name="map2", title="Desert",
         palette=dict(skyLow="#ffe2b0", skyHigh="#f29a4a", far="#eec486", near="#d9a05c", sun="#fff6d8",
                      grass="#e9c37c", soil="#c98f4e", soilDark="#a8733a", rock="#6f9a4e", rockDark="#4d7234"),
         sun=(-12, 16, 4), hills=[(-26, -3, 30, 7, "far"), (20, -4, 34, 8, "near")],
         rects=[], polys=[([[-8, 0], [2, 0], [-3, 7]], "far"), ([[4, 0], [12, 0], [8, 5]], "far")],
         shapes=[("rock", -35, [[-0.8, 0], [0.8, 0], [0.8, 6], [-0.8, 6]]),
                 ("rock", 37, [[-0.8, 0], [0.8, 0], [0.8, 4.5], [-0.8, 4.5]])]),
    dict(name="map3", title="Snowfield",
         palette=dict(skyLow="#f3f8ff", skyHigh="#9cc3e6", far="#e2ecf6", near="#cddced", sun="#ffffff",
                      grass="#f7fbff", soil="#a9c0d6", soilDark="#7f9bb6", rock="#bfe3f5", rockDark="#7fb4d1"),
         sun=(-16, 19, 2.5), hills=[(-18, -2, 34, 11, "far"), (26, -3, 28, 9, "near")],
         rects=[], polys=[([[-30, 0], [-20, 0], [-25, 12]], "near"), ([[18, 0], [30, 0], [24, 14]], "far")],
         shapes=[("rock", -42, [[-3, 0], [3, 0], [3, 3], [-3, 3]]),
                 ("rock", 39, [[-2, 0], [2, 0], [0, 4]])]),
    dict(name="map4", title="Night City",
         palette=dict(skyLow="#2b3a67", skyHigh="#0e1530", far="#1e2850", near="#151c3a", sun="#f4f1c9",
                      grass="#5c6170", soil="#3b3f4a", soilDark="#2a2d35", rock="#6d7382", rockDark="#474c58"),
         sun=(18, 19, 2), hills=[],
         rects=[(x, 0, w, h, "far") for x, w, h in
                [(-40, 7, 14), (-32, 6, 10), (-25, 8, 17), (-16, 5, 11), (-10, 9, 15), (0, 6, 13), (7, 7, 19),
                 (15, 6, 11), (22, 8, 15), (31, 5, 9), (37, 7, 13)]],
         polys=[],
         shapes=[("rock", -40, [[-4, 0], [4, 0], [4, 1.5], [-4, 1.5]]),
                 ("rock", 40, [[-4, 0], [4, 0], [4, 1.5], [-4, 1.5]])]),
    dict(name="map5", title="Volcano",
         palette=dict(skyLow="#ff7b3d", skyHigh="#5a1616", far="#3e2222", near="#2a1717", sun="#ffcf5a",
                      grass="#3b3434", soil="#221d1d", soilDark="#141111", rock="#4c4242", rockDark="#2c2525"),
         sun=(2, 17, 1.5), hills=[(-34, -3, 24, 7, "near"), (34, -3, 24, 7, "near")],
         rects=[], polys=[([[-20, 0], [20, 0], [5, 15], [-1, 15]], "far")],
         shapes=[("rock", -36, [[-2.5, 0], [2.5, 0], [0.5, 3.5]]),
                 ("rock", 43, [[-3, 0], [3, 0], [1, 2.5], [-2, 2]])]),
    dict(name="map6", title="Beach",
         palette=dict(skyLow="#dff6ff", skyHigh="#7ccaf0", far="#2f8fc4", near="#54b4dd", sun="#fff7c2",
                      grass="#f2dca2", soil="#dfc07e", soilDark="#c4a161", rock="#b08b5a", rockDark="#80633d"),
         sun=(-14, 17, 3), hills=[],
         rects=[(-60, -15, 120, 19, "far"), (-60, -15, 120, 16, "near")], polys=[],
         shapes=[("rock", -44, [[-2, 0], [2, 0], [1.5, 1.8], [-1.5, 1.8]]),
                 ("rock", 34, [[-1.5, 0], [1.5, 0], [0, 2.2]])]),
    dict(name="map7", title="Arena",
         palette=dict(skyLow="#c09ae0", skyHigh="#4b2a78", far="#6a4c8c", near="#573c77", sun="#ffe0f2",
                      grass="#b9aa96", soil="#8c7e6c", soilDark="#6b5f50", rock="#d3c6b3", rockDark="#9c8f7c"),
         sun=(0, 19, 2.5), hills=[],
         rects=[(x, 0, 3, 18, "far") for x in (-40, -28, -16, 13, 25, 37)] + [(-60, 16, 120, 2, "near")],
         polys=[],
         shapes=[("rock", -46, [[-1, 0], [1, 0], [1, 7], [-1, 7]]),
                 ("rock", 46, [[-1, 0], [1, 0], [1, 7], [-1, 7]])]),
]


def to_bg(x, y):
    # World units to background pixels; the background covers the camera bounds.
    return [(x - BOUNDS[0]) * BG_PPU, (y - BOUNDS[2]) * BG_PPU]


def background(m):
    w, h = (BOUNDS[1] - BOUNDS[0]) * BG_PPU, (BOUNDS[3] - BOUNDS[2]) * BG_PPU
    shapes = [{"shape": "rect", "rect": [0, 0, w, h], "fill": "$skyLow",
               "gradient": {"to": "$skyHigh", "direction": "vertical"}}]
    sx, sy, sr = m["sun"]
    shapes.append({"shape": "circle", "center": to_bg(sx, sy), "radius": sr * BG_PPU, "fill": "$sun"})
    for x, y, rw, rh, key in m["rects"]:
        shapes.append({"shape": "rect", "rect": to_bg(x, y) + [rw * BG_PPU, rh * BG_PPU], "fill": "$" + key})
    for points, key in m["polys"]:
        shapes.append({"shape": "polygon", "points": [to_bg(x, y) for x, y in points], "fill": "$" + key})
    for cx, cy, rx, ry, key in m["hills"]:
        shapes.append({"shape": "ellipse", "center": to_bg(cx, cy), "radii": [rx * BG_PPU, ry * BG_PPU],
                       "fill": "$" + key})
    # Below the field's top the ground's colour runs on to the bottom, so the field never floats.
    shapes.append({"shape": "rect", "rect": [0, 0, w, -BOUNDS[2] * BG_PPU], "fill": "$soilDark"})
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
        {"name": "Background", "position": [(BOUNDS[0] + BOUNDS[1]) / 2, (BOUNDS[2] + BOUNDS[3]) / 2, 5],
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
            "components": [{"type": "FieldBounds", "minX": BOUNDS[0], "maxX": BOUNDS[1], "minY": BOUNDS[2],
                            "maxY": BOUNDS[3]}],
            "children": children}


def main():
    doc = {"comment": "The seven free-play maps, written by scripts/make_map_templates.py: a ground whose "
                      "top is y = 0, kill zones below and beside the field, the camera bounds, a background "
                      "and a few static shapes, each map in its own palette.",
           "templates": {m["name"]: map_template(m) for m in MAPS}}
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "data", "templates", "maps.json")
    with open(out, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
