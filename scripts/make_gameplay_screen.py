#!/usr/bin/env python3
"""Writes data/templates/gameplay_screen.json: the in-match screen of the gameplay scene.

One canvas (1280 x 720 reference) with the side counters, the battle, clear, reset and settings
buttons along the top, the item drawer along the bottom (eight tabs over eight lists; the bar
fills the lists from the item table), the floating-label anchor, the two result panels, the
warnings, the pointer hand and the tutorial hints; plus the two label templates. Hand edits of
the JSON are fine, but keep this script in step.
"""
import json
import os

from ui_kit import full, label, node, rect

BLUE, BLUE_DARK = "#3b6fd6", "#1d3a7a"
RED, RED_DARK = "#d64545", "#7a1d1d"
PANEL = "#1b2130e6"
PANEL_LIGHT = "#2c3548"
GOLD = "#f2c14e"
WHITE = "#ffffff"

ROUND = {"size": [24, 24], "pixelsPerUnit": 100, "border": [8, 8, 8, 8],
         "shapes": [{"shape": "roundRect", "rect": [0, 0, 24, 24], "radius": 8, "fill": "#ffffff"}]}

TABS = [  # caption field, handler, lock pair, level that opens it (shown 1-based)
    ("character", "Item_People", None, None),
    ("stabbing", "Item_Stabbing", None, None),
    ("ranged", "Item_Ranger", ("lockRag", "btnRag"), 3),
    ("equipment", "Item_Colther", ("lockEquid", "btnEquid"), 6),
    ("machine", "Item_Bom", ("lockMan", "btnMan"), 9),
    ("pet", "Item_Pet", ("lockPet", "btnPet"), 14),
    ("bom", "Item_Bom2", ("lockBom", "btnBom"), 8),
    ("magic", "Item_Magic", ("lockMagic", "btnMagic"), 15),
]
TAB_TITLES = ["Fighters", "Melee", "Ranged", "Gear", "Machines", "Pets", "Bombs", "Magic"]
HINTS = ["Pick a fighter", "Tap the blue (left) half", "Now tap the red (right) half", "Open the melee tab",
         "Pick the sword", "Tap a side to drop it", "Open the ranged tab", "Pick the pistol",
         "Tap a side to drop it", "Press BATTLE!"]
HINT_NAMES = ["hint1", "hint2", "hint3", "hint4a", "hint4b", "hint4c", "hint5a", "hint5b", "hint5c", "hint6"]

DRAWER_H, TAB_H, LIST_W, LIST_H = 176, 38, 1264, 124
NEW_ITEMS = ["Stab_RedCrown", "Rang_Prisma", "Armor_Docter", "Pet_Car", "X_Rainbow", "X_BomLaze"]


def image(color, sliced=True, raycast=True):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sliced:
        c["sprite"] = ROUND
        c["imageType"] = "sliced"
    return c


def text_child(text, size=20, color=WHITE, bold=False, name="Text", box=None, align="middleCenter"):
    r = full() if box is None else box
    return node(name, [r, label(text, size, color, bold, align)])


def button(name, anchor, pos, size, color, text, calls, text_size=20, active=True, bold=True):
    comps = [rect(anchor, pos, size), image(color),
             {"type": "Button", "onClick": [{"target": t, "call": c} for t, c in calls]}]
    return node(name, comps, [text_child(text, text_size, WHITE, bold)], active)


def bar_call(call):
    return ("Bar", call)


def top_row():
    return [
        # Side counters.
        node("CountBlue", [rect((0, 1), (16, -12), (150, 54), pivot=(0, 1)), image(BLUE)],
             [text_child("Blue", 16, WHITE, True, "Side", rect((0, 1), (10, -4), (80, 20), pivot=(0, 1)), "upperLeft"),
              node("CountLeft", [rect((1, 0), (-12, 4), (80, 40), pivot=(1, 0)), label("0", 30, WHITE, True, "middleRight")])]),
        node("CountRed", [rect((1, 1), (-16, -12), (150, 54), pivot=(1, 1)), image(RED)],
             [text_child("Red", 16, WHITE, True, "Side", rect((1, 1), (-10, -4), (80, 20), pivot=(1, 1)), "upperRight"),
              node("CountRight", [rect((0, 0), (12, 4), (80, 40), pivot=(0, 0)), label("0", 30, WHITE, True, "middleLeft")])]),
        button("ClearBlue", (0, 1), (176, -12), (110, 40), BLUE_DARK, "Clear blue", [bar_call("Btn_RemoveObject_L")], 16),
        button("ClearRed", (1, 1), (-176, -12), (110, 40), RED_DARK, "Clear red", [bar_call("Btn_RemoveObject_R")], 16),
        button("BattleButton", (0.5, 1), (0, -10), (220, 62), "#2e9e4f", "BATTLE",
               [bar_call("Btn_Battle")], 30),
        button("ResetButton", (0.5, 1), (200, -14), (110, 44), PANEL_LIGHT, "Reset", [bar_call("Btn_Reset")], 18),
        button("SettingsButton", (0.5, 1), (-200, -14), (110, 44), PANEL_LIGHT, "Settings", [bar_call("Btn_Setting")], 18),
        node("Coins", [rect((0, 1), (300, -12), (150, 44), pivot=(0, 1)), image(PANEL)],
             [node("Coin", [full(), label("0", 22, GOLD, True)]),
              button("CoinRewardButton", (1, 0.5), (40, 0), (56, 40), GOLD, "+", [bar_call("Coin_Reward")], 24),
              node("HandCoin", [rect((1, 0), (40, -30), (60, 24)), label("^ free", 16, GOLD, True)], active=False)],
             active=False),
        node("Hand", [rect((0.5, 1), (200, -70), (150, 26)), label("^ press Reset", 18, GOLD, True)], active=False),
    ]


def drawer():
    tabs = []
    lists = []
    for i, (caption, handler, lock, level) in enumerate(TABS):
        children = [
            node("Select", [full(), image(GOLD, raycast=False)],
                 [node("Inner", [full(3),
                                 image(PANEL_LIGHT, raycast=False)])],
                 active=i == 0),
            text_child(TAB_TITLES[i], 18, WHITE, True, "Caption"),
        ]
        if lock:
            children.append(node("Lock", [full(),
                                          image("#000000b0", raycast=False)],
                                 [text_child("Level %d" % (level + 1), 14, GOLD, True)], active=False))
        tabs.append(node("Tab%d" % i, [rect((0, 1), (8 + i * 157, -6), (150, TAB_H), pivot=(0, 1)), image(PANEL_LIGHT),
                                        {"type": "Button", "onClick": [{"target": "Bar", "call": handler}]}],
                         children))
        lists.append(node("List%d" % i, [rect((0.5, 0), (0, 4), (LIST_W, LIST_H), pivot=(0.5, 0))], active=i == 0))
    return node("Drawer", [rect((0, 0), (0, 0), (0, DRAWER_H), pivot=(0.5, 0), anchor_max=(1, 0)), image(PANEL, sliced=False)],
                [node("Tabs", [rect((0.5, 1), (0, 0), (1264, TAB_H + 6), pivot=(0.5, 1))], tabs),
                 node("Lists", [full()], lists),
                 button("CloseDrawer", (1, 1), (-8, 44), (120, 34), PANEL_LIGHT, "Hide items v", [bar_call("BtnOnItem")], 16)])


def result_panel(name, green):
    color, dark = (BLUE, BLUE_DARK) if green else (RED, RED_DARK)
    title = "Blue wins!" if green else "Red wins!"
    children = [text_child(title, 44, WHITE, True, "Title", rect((0.5, 1), (0, -20), (420, 60), pivot=(0.5, 1)))]
    again = lambda x: button("Again", (0.5, 0), (x, 20), (160, 48), dark, "Play again", [bar_call("Btn_Reset")], 18)
    if green:
        # Outside the campaign: a caption and a new match; in the campaign the next level too.
        children.append(node("FreeOnly", [full()], [
            text_child("Well fought. Set up the next match!", 18, WHITE, False, "Caption",
                       rect((0.5, 1), (0, -86), (420, 30), pivot=(0.5, 1))),
            again(0)]))
        children.append(node("CampaignOnly", [full()], [
            text_child("Level cleared!", 20, GOLD, True, "Caption", rect((0.5, 1), (0, -86), (420, 30), pivot=(0.5, 1))),
            again(-90),
            button("NextLevel", (0.5, 0), (90, 20), (160, 48), "#2e9e4f", "Next level", [(name, "Btn_NextLevel")], 18)],
            active=False))
    else:
        children.append(again(0))
    comps = [rect((0.5, 0.5), (0, 60), (460, 220)), image(color),
             {"type": "PanelWinAll", "Time": 4, "isGreen": green, "gamePlay": "Bar"}]
    if green:
        comps[-1]["txtSan"] = name + "/Inner/FreeOnly"
        comps[-1]["txtCam"] = name + "/Inner/CampaignOnly"
    return node(name, comps, [node("Inner", [full(4),
                                             image(dark + "d0", raycast=False)], children)], active=False)


def warning(name, text, color):
    return node(name, [rect((0.5, 1), (0, -96), (460, 50), pivot=(0.5, 1)), image(color, raycast=False),
                       {"type": "PanelLimitHuman"}], [text_child(text, 20, WHITE, True)], active=False)


def hints():
    return node("Hints", [full()],
                [node("Hint_" + n, [rect((0.5, 0.5), (0, 150), (520, 44)), image("#000000a0", raycast=False)],
                      [text_child(t, 22, GOLD, True)], active=False) for n, t in zip(HINT_NAMES, HINTS)])


def screen():
    bar = {"type": "PanelGameplay",
           "panelItem": "Drawer", "btnOnItem": "Drawer/CloseDrawer", "btnOffItem": "OpenDrawer",
           "hand": "Hand", "panelSetting": "SettingsPopup", "panelRed": "RedWin", "panelGreen": "GreenWin",
           "btnXoaR": "ClearRed", "objCoin": "Coins", "handCoin": "Coins/HandCoin", "txtLevel": "Level",
           "panelCoinReward": "CoinRewardPopup",
           "select": ["Drawer/Tabs/Tab%d/Select" % i for i in range(8)],
           "content": ["Drawer/Lists/List%d" % i for i in range(8)],
           "textOption": "CategoryLabel", "itemButton": "ItemButton", "buttonSize": [82, 52], "buttonGap": 6,
           "newItems": NEW_ITEMS}
    for i, (_, _, lock, _) in enumerate(TABS):
        if lock:
            bar[lock[0]] = "Drawer/Tabs/Tab%d/Lock" % i
            bar[lock[1]] = "Drawer/Tabs/Tab%d" % i
    children = [
        drawer(),
        button("OpenDrawer", (0, 0), (12, 8), (140, 40), PANEL_LIGHT, "^ Items", [bar_call("BtnOffItem")], 18,
               active=False),
        node("LabelAnchor", [rect((0.5, 0), (0, DRAWER_H + 40), (10, 10))]),
        node("Level", [rect((0.5, 1), (0, -80), (300, 24)), label("", 18, WHITE)]),
        result_panel("GreenWin", True),
        result_panel("RedWin", False),
        warning("LimitLeft", "The blue side is full", BLUE),
        warning("LimitRight", "The red side is full", RED),
        warning("LimitCoin", "Not enough coins", "#8a6a1c"),
        node("SettingsPopup", [rect((0.5, 0.5), (0, 0), (10, 10))], active=False),
        node("CoinRewardPopup", [rect((0.5, 0.5), (0, 0), (10, 10))], active=False),
        hints(),
    ] + top_row()
    return {"name": "GameplayScreen",
            "components": [{"type": "Canvas", "sortingOrder": 0},
                           {"type": "CanvasScaler", "uiScaleMode": "scaleWithScreenSize",
                            "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}],
            "children": [node("Bar", [bar])] + children}


def floating_label(name, color):
    # The pivot lies below the rectangle, so the label floats above the point it is placed at.
    return {"name": name,
            "components": [rect((0.5, 0.5), (0, 0), (240, 40), pivot=(0.5, -0.3)), image(color, raycast=False),
                           {"type": "TextNameObj", "txtName": "Text"}],
            "children": [text_child("", 20, WHITE, True)]}


def item_button():
    return {"name": "ItemButton",
            "components": [rect((0, 1), (0, 0), (82, 52), pivot=(0, 1)), image(PANEL_LIGHT), {"type": "Button"}],
            "children": [
                node("Name", [rect((0, 0), (0, 4), (-6, -8), pivot=(0.5, 0.5), anchor_max=(1, 1)), label("", 14, WHITE, True)]),
                node("Price", [rect((1, 0), (-3, 2), (40, 14), pivot=(1, 0)), label("", 12, GOLD, True, "lowerRight")],
                     active=False),
                node("New", [rect((1, 1), (2, 4), (34, 16), pivot=(1, 1)), image("#e2453c", raycast=False)],
                     [text_child("NEW", 11, WHITE, True)], active=False),
            ]}


def main():
    doc = {"comment": "The in-match screen of the gameplay scene and its label and item-button templates, written "
                      "by scripts/make_gameplay_screen.py.",
           "templates": {
               "GameplayScreen": screen(),
               "EventSystem": {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
               "CategoryLabel": floating_label("CategoryLabel", "#000000b8"),
               "ItemLabel": floating_label("ItemLabel", BLUE_DARK + "e0"),
               "ItemButton": item_button(),
           }}
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "data", "templates", "gameplay_screen.json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
