"""Pieces of interface templates shared by the screen generators: a rectangle, a label, an
object node. Import it from a generator in this folder."""


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None, anchor_max=None):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
            "pivot": list(pivot or anchor), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def full(inset=0):
    """A rectangle that fills its parent, `inset` units in from every edge."""
    return rect((0, 0), (0, 0), (-2 * inset, -2 * inset), pivot=(0.5, 0.5), anchor_max=(1, 1))


def label(text, size=22, color="#ffffff", bold=False, align="middleCenter"):
    return {"type": "Label", "text": text, "fontSize": size, "color": color, "bold": bold, "alignment": align,
            "raycastTarget": False}


def node(name, components, children=None, active=True):
    n = {"name": name, "components": components}
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n
