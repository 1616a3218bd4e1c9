#!/usr/bin/env python3
"""Writes data/templates/screens.json: the screens around a match.

  StartupScreen    the start-up scene's spinning loading panel
  HomeScreen       the home screen: mode tabs, map choice, play, the not-available panel and the
                   match-loading panel
  MatchPopups      added to the gameplay screen: settings, home loading, item unlock, coin reward
                   and the no-internet warning
  RewardLock       the lock icon put over a rewarded item's button
  MatchBackground  the background chooser of the gameplay scene
  EndlessCoinRewardPopup  the endless mode's coin popup

Every layout is made for a 1280 x 720 canvas and keeps its content within 1040 units of the
centre line, so it still fits when the screen fitting leaves the canvas 1080 units wide. The
map pictures are the maps' own backgrounds. Hand edits of the JSON are fine, but keep this
script in step.
"""
import importlib.util
import json
import os

from ui_kit import full, label, node, rect

HERE = os.path.dirname(os.path.abspath(__file__))

BLUE, BLUE_DARK = "#3b6fd6", "#1d3a7a"
RED, RED_DARK = "#d64545", "#7a1d1d"
GREEN, GREEN_DARK = "#2e9e4f", "#1c5e30"
PANEL = "#1b2130f0"
PANEL_LIGHT = "#2c3548"
GREY = "#59627a"
GOLD = "#f2c14e"
WHITE = "#ffffff"
DIM = "#000000a8"


def round_sprite(fill, outline=None, width=0):
    shape = {"shape": "roundRect", "rect": [0, 0, 48, 48], "radius": 14, "fill": fill}
    if outline:
        shape["outline"] = outline
        shape["outlineWidth"] = width
    return {"size": [48, 48], "pixelsPerUnit": 100, "border": [16, 16, 16, 16], "shapes": [shape]}


ROUND = round_sprite("#ffffff")
FRAME = round_sprite("#ffffff00", GOLD, 6)
TAB_ON = round_sprite(GOLD, "#fff3c4", 3)
TAB_OFF = round_sprite(GREY, "#7c86a0", 3)
GRADIENT = {"size": [64, 64], "pixelsPerUnit": 100,
            "shapes": [{"shape": "rect", "rect": [0, 0, 64, 64], "fill": "#101a33",
                        "gradient": {"to": "#31518a", "direction": "vertical"}}]}
SPINNER = {"size": [96, 96], "pixelsPerUnit": 100,
           "shapes": [{"shape": "circle", "center": [48, 48], "radius": 44, "fill": "#ffffff00",
                       "outline": "#ffffff40", "outlineWidth": 8},
                      {"shape": "circle", "center": [48, 88], "radius": 8, "fill": GOLD},
                      {"shape": "circle", "center": [76, 76], "radius": 6, "fill": GOLD + "c0"},
                      {"shape": "circle", "center": [88, 48], "radius": 4, "fill": GOLD + "80"}]}
GEAR = {"size": [96, 96], "pixelsPerUnit": 100,
        "shapes": [{"shape": "capsule", "from": [48, 6], "to": [48, 90], "radius": 9, "fill": GOLD},
                   {"shape": "capsule", "from": [6, 48], "to": [90, 48], "radius": 9, "fill": GOLD},
                   {"shape": "capsule", "from": [18, 18], "to": [78, 78], "radius": 9, "fill": GOLD},
                   {"shape": "capsule", "from": [18, 78], "to": [78, 18], "radius": 9, "fill": GOLD},
                   {"shape": "circle", "center": [48, 48], "radius": 30, "fill": GOLD},
                   {"shape": "circle", "center": [48, 48], "radius": 12, "fill": "#ffffff00", "erase": True}]}
PADLOCK = {"size": [32, 32], "pixelsPerUnit": 100,
           "shapes": [{"shape": "circle", "center": [16, 20], "radius": 8, "fill": "#ffffff00",
                       "outline": GOLD, "outlineWidth": 3},
                      {"shape": "roundRect", "rect": [5, 2, 22, 16], "radius": 3, "fill": GOLD},
                      {"shape": "circle", "center": [16, 10], "radius": 2.5, "fill": "#5a4210"}]}


def image(color=WHITE, sprite=ROUND, raycast=True, kind="sliced"):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite is not None:
        c["sprite"] = sprite
        c["imageType"] = kind
    return c


def text(name, value, box, size=22, color=WHITE, bold=False, align="middleCenter"):
    return node(name, [box, label(value, size, color, bold, align)])


def button(name, box, color, caption, calls, size=24, active=True, sprite=ROUND, argument=None):
    call = lambda t, c: dict({"target": t, "call": c}, **({"argument": argument} if argument else {}))
    comps = [box, image(color, sprite), {"type": "Button", "onClick": [call(t, c) for t, c in calls]}]
    return node(name, comps, [text("Text", caption, full(), size, WHITE, True)] if caption else None, active)


def dimmer(name, children, active=False, components=()):
    """A full-screen shade that takes the pointer, with a box of content in the middle."""
    return node(name, [full(), image(DIM, None)] + list(components), children, active)


def box(size, children, pos=(0, 0)):
    return node("Box", [rect((0.5, 0.5), pos, size), image(PANEL_LIGHT)],
                [node("Inner", [full(4), image(PANEL, raycast=False)])] + children)


def canvas(name, children, components=()):
    return {"name": name,
            "components": [{"type": "Canvas", "sortingOrder": 0},
                           {"type": "CanvasScaler", "uiScaleMode": "scaleWithScreenSize",
                            "referenceResolution": [1280, 720], "matchWidthOrHeight": 1},
                           {"type": "UIMeage"}] + list(components),
            "children": children}


def backdrop():
    return node("Backdrop", [full(), image(WHITE, GRADIENT, raycast=False, kind="simple")])


def load_maps():
    path = os.path.join(HERE, "make_map_templates.py")
    spec = importlib.util.spec_from_file_location("make_map_templates", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.MAPS, module.background


# --- start-up -------------------------------------------------------------------------------

def startup_screen():
    return canvas("StartupScreen", [
        backdrop(),
        text("Title", "Ragdoll Battle", rect((0.5, 0.5), (0, 130), (900, 90)), 64, GOLD, True),
        text("Subtitle", "a physics sandbox of tiny fighters", rect((0.5, 0.5), (0, 70), (900, 36)), 24, "#c9d6f2"),
        node("Spinner", [rect((0.5, 0.5), (0, -70), (110, 110)), image(WHITE, SPINNER, raycast=False, kind="simple")]),
        text("Loading", "Loading…", rect((0.5, 0.5), (0, -160), (400, 36)), 24, WHITE),
    ], [{"type": "PanelLoadingMain", "load": "Spinner", "speed": 270}])


# --- home -----------------------------------------------------------------------------------

MAP_W, MAP_H, MAP_GAP = 230, 150, 20


def map_buttons(maps, background):
    buttons = []
    for i, m in enumerate(maps):
        row, col = divmod(i, 4)
        count = 4 if row == 0 else len(maps) - 4
        x = (col - (count - 1) / 2) * (MAP_W + MAP_GAP)
        y = 85 - row * (MAP_H + MAP_GAP + 10)
        picture = background(m)
        buttons.append(node("Map%d" % i, [
            rect((0.5, 0.5), (x, y), (MAP_W, MAP_H)), image(PANEL_LIGHT),
            {"type": "Button", "onClick": [{"target": "Home", "call": "SelectMap",
                                            "argument": "Home/Content/Sandbox/Map%d/Select" % i}]}], [
            node("Picture", [rect((0, 1), (6, -6), (MAP_W - 12, MAP_H - 42), pivot=(0, 1)),
                             image(WHITE, picture, raycast=False, kind="simple")]),
            text("Name", m["title"], rect((0, 0), (0, 4), (0, 30), pivot=(0.5, 0), anchor_max=(1, 0)), 20, WHITE, True),
            node("Select", [rect((0, 0), (0, 0), (12, 12), pivot=(0.5, 0.5), anchor_max=(1, 1)),
                            image(WHITE, FRAME, raycast=False)], active=False),
        ]))
    return buttons


def notice(name, title, lines):
    return node(name, [full(), image("#00000060", None, raycast=False)], [
        text("Title", title, rect((0.5, 0.5), (0, 40), (900, 60)), 40, GOLD, True),
        text("Text", lines, rect((0.5, 0.5), (0, -30), (820, 70)), 22, "#d8e1f5"),
    ])


def home_panel(maps, background):
    tabs = [("TabSandbox", "Free play", "BtnSandbox", -250), ("TabCampaign", "Campaign", "BtnCampains", 0),
            ("TabEndless", "Endless", "BtnEndless", 250)]
    content = node("Content", [rect((0.5, 0.5), (0, -20), (1040, 400)), image(PANEL_LIGHT)], [
        node("Inner", [full(4), image(PANEL, raycast=False)]),
        node("Sandbox", [full()], [
            text("Caption", "Choose a map", rect((0.5, 1), (0, -10), (600, 30), pivot=(0.5, 1)), 22, "#c9d6f2", True),
        ] + map_buttons(maps, background)),
        node("Campaign", [full()], [
            node("Levels", [full(10)]),
            notice("Notice", "The campaign is not available yet",
                   "Thirty levels of set battles are on their way. Until then, free play is open."),
        ], active=False),
        node("Endless", [full()], [
            node("Card", [rect((0.5, 0.5), (0, 0), (420, 300)), image(PANEL_LIGHT)], [
                text("Title", "Endless", rect((0.5, 1), (0, -20), (400, 50), pivot=(0.5, 1)), 34, WHITE, True),
                text("Text", "Defend your tower against wave after wave.", rect((0.5, 0.5), (0, 0), (380, 80)), 20,
                     "#c9d6f2"),
                node("SelectEndless", [rect((0, 0), (0, 0), (12, 12), pivot=(0.5, 0.5), anchor_max=(1, 1)),
                                       image(WHITE, FRAME, raycast=False)], active=False),
            ]),
            notice("Notice", "The endless mode is not available yet",
                   "Tower defence against endless waves is on its way. Until then, free play is open."),
        ], active=False),
    ])
    not_ready = dimmer("NotReady", [box((560, 260), [
        text("Title", "Not available yet", rect((0.5, 1), (0, -22), (500, 50), pivot=(0.5, 1)), 34, GOLD, True),
        text("Text", "", rect((0.5, 0.5), (0, 10), (500, 60)), 22, WHITE),
        button("Back", rect((0.5, 0), (0, 24), (220, 60), pivot=(0.5, 0)), BLUE, "Back", [("Home", "BtnCloseNotReady")]),
    ])])
    children = [
        node("Gear", [rect((0.5, 1), (-300, -50), (64, 64), pivot=(0.5, 0.5)), image(WHITE, GEAR, raycast=False, kind="simple"),
                      {"type": "RotationWheel"}]),
        node("GearRight", [rect((0.5, 1), (300, -50), (64, 64), pivot=(0.5, 0.5)), image(WHITE, GEAR, raycast=False, kind="simple"),
                           {"type": "WheelDucati", "speed": 200}]),
        text("Title", "Ragdoll Battle", rect((0.5, 1), (0, -18), (640, 70), pivot=(0.5, 1)), 54, GOLD, True),
    ] + [button(n, rect((0.5, 1), (x, -112), (230, 58), pivot=(0.5, 1)), WHITE, caption, [("Home", call)], 26,
                sprite=TAB_OFF) for n, caption, call, x in tabs] + [
        content,
        button("PlayButton", rect((0.5, 0), (0, 22), (300, 78), pivot=(0.5, 0)), GREEN, "PLAY", [("Home", "BtnPlay")], 38),
        not_ready,
    ]
    home = {"type": "PanelHome",
            "select": ["Home/Content/Sandbox/Map%d/Select" % i for i in range(len(maps))],
            "panelLoadingGame": "MatchLoading",
            "sandbox": "Home/Content/Sandbox", "campains": "Home/Content/Campaign", "endless": "Home/Content/Endless",
            "srSanboxOn": TAB_ON, "srSanboxOff": TAB_OFF, "srCampainOn": TAB_ON, "srCampainOff": TAB_OFF,
            "srEndLessOn": TAB_ON, "srEndLessOff": TAB_OFF,
            "btnSandBox": "Home/TabSandbox", "btnCampaign": "Home/TabCampaign", "btnEndless": "Home/TabEndless",
            "selectEndless": "Home/Content/Endless/Card/SelectEndless",
            "selectLevel": "LevelSelect",
            "campaignNotice": "Home/Content/Campaign/Notice", "endlessNotice": "Home/Content/Endless/Notice",
            "panelNotReady": "Home/NotReady", "txtNotReady": "Home/NotReady/Box/Text"}
    return node("Home", [full(), home], children)


def loading_bar(fill_color=GOLD):
    """A bar whose fill (Bar/Fill) grows from the left."""
    return node("Bar", [rect((0.5, 0.5), (0, -40), (620, 34)), image("#ffffff30")], [
        node("Fill", [full(5), image(fill_color, None, raycast=False) | {"imageType": "filled", "fillMethod": "horizontal",
                                                                          "fillAmount": 0}]),
    ])


def match_loading():
    return node("MatchLoading", [full(), image("#0b1224f4", None),
                                 {"type": "LoadingMana", "imgFill": "MatchLoading/Bar/Fill", "timeLoad": 2},
                                 {"type": "RotationLoad", "load": "MatchLoading/SpinA", "load2": "MatchLoading/SpinB",
                                  "speed": 240, "panelHome": "Home", "panelLoading": "MatchLoading"}], [
        text("Title", "Getting the fighters ready…", rect((0.5, 0.5), (0, 60), (800, 50)), 34, WHITE, True),
        loading_bar(),
        node("SpinA", [rect((0.5, 0.5), (-380, -40), (64, 64)), image(WHITE, GEAR, raycast=False, kind="simple")]),
        node("SpinB", [rect((0.5, 0.5), (380, -40), (64, 64)), image(WHITE, GEAR, raycast=False, kind="simple")]),
    ], active=False)


def home_screen(maps, background):
    return canvas("HomeScreen", [backdrop(), home_panel(maps, background), match_loading()])


def level_select():
    return node("LevelSelect", [full(-6), image(WHITE, FRAME, raycast=False)])


# --- match popups ---------------------------------------------------------------------------

def close_button(call, target):
    return button("Close", rect((1, 1), (-10, -10), (52, 52), pivot=(1, 1)), GREY, "X", [(target, call)], 26)


def settings_popup():
    return dimmer("SettingsPopup", [box((500, 360), [
        text("Title", "Settings", rect((0.5, 1), (0, -22), (400, 50), pivot=(0.5, 1)), 36, WHITE, True),
        button("SoundOn", rect((0.5, 0.5), (0, 30), (300, 66)), GREEN, "Sound: ON", [("SettingsPopup", "Btn_SoundOn")], 28),
        button("SoundOff", rect((0.5, 0.5), (0, 30), (300, 66)), GREY, "Sound: OFF", [("SettingsPopup", "Btn_SoundOff")],
               28, active=False),
        button("HomeButton", rect((0.5, 0.5), (0, -70), (300, 66)), RED_DARK, "Back to home", [("SettingsPopup", "Btn_Exit")], 26),
        button("Resume", rect((0.5, 0), (0, 18), (200, 44), pivot=(0.5, 0)), PANEL_LIGHT, "Resume",
               [("SettingsPopup", "Btn_ExitPoup")], 20),
        close_button("Btn_ExitPoup", "SettingsPopup"),
    ])], components=[{"type": "PanelSettings", "btnSoundOn": "SettingsPopup/Box/SoundOn",
                      "btnSoundOff": "SettingsPopup/Box/SoundOff", "panelLoadHome": "HomeLoading"}])


def home_loading():
    return node("HomeLoading", [full(), image("#0b1224f4", None),
                                {"type": "LoadingHome", "imgFill": "HomeLoading/Bar/Fill", "load": "HomeLoading/Spinner",
                                 "timeLoad": 1.5}], [
        text("Title", "Back to the home screen…", rect((0.5, 0.5), (0, 60), (800, 50)), 34, WHITE, True),
        loading_bar(),
        node("Spinner", [rect((0.5, 0.5), (0, -130), (80, 80)), image(WHITE, SPINNER, raycast=False, kind="simple")]),
    ], active=False)


def reward_popup():
    return dimmer("RewardPopup", [box((560, 330), [
        node("Lock", [rect((0.5, 1), (0, -20), (64, 64), pivot=(0.5, 1)), image(WHITE, PADLOCK, raycast=False, kind="simple")]),
        text("Title", "Locked item", rect((0.5, 1), (0, -90), (500, 44), pivot=(0.5, 1)), 34, GOLD, True),
        text("Text", "Watch a short video to unlock it for as long as you stay in this match.",
             rect((0.5, 0.5), (0, -10), (480, 60)), 21, WHITE),
        button("Watch", rect((0.5, 0), (0, 24), (280, 66), pivot=(0.5, 0)), GREEN, "Watch video",
               [("RewardPopup", "WatchVideo")], 28),
        close_button("Btn_OffPopup", "RewardPopup"),
    ])], components=[{"type": "PanelReward", "panelNotInternet": "NoInternet"}])


def coin_popup(name, component, offer_size=44):
    return dimmer(name, [box((540, 330), [
        text("Title", "Free coins", rect((0.5, 1), (0, -22), (460, 50), pivot=(0.5, 1)), 36, GOLD, True),
        text("Offer", "", rect((0.5, 0.5), (0, 20), (500, 70)), offer_size, WHITE, True),
        button("Watch", rect((0.5, 0), (0, 24), (280, 66), pivot=(0.5, 0)), GREEN, "Watch video",
               [(name, "WatchAds_Coin")], 28),
        close_button("BtnExit", name),
    ])], components=[component])


def no_internet():
    return node("NoInternet", [rect((0.5, 1), (0, -150), (480, 54), pivot=(0.5, 1)), image("#8a2a2a", raycast=False),
                               {"type": "PanelNotInternet"}],
                [text("Text", "No internet connection", full(), 22, WHITE, True)], active=False)


def match_popups():
    return node("MatchPopups", [full()], [
        settings_popup(),
        reward_popup(),
        coin_popup("CoinRewardPopup", {"type": "PanelRewardCoin", "txtCoin": "CoinRewardPopup/Box/Offer",
                                       "panelNotInternet": "NoInternet"}, 32),
        home_loading(),
        no_internet(),
    ])


def endless_coin_popup():
    return node("EndlessCoinRewardPopup", [full()], [
        coin_popup("Popup", {"type": "PanelRewardCoinEndless", "txtCoin": "Popup/Box/Offer",
                             "panelNotInternet": "NoInternet"}),
        no_internet(),
    ])


def reward_lock():
    return node("RewardLock", [full(), image("#00000070", raycast=False)], [
        node("Icon", [rect((1, 1), (-2, -2), (26, 26), pivot=(1, 1)), image(WHITE, PADLOCK, raycast=False, kind="simple")]),
        text("Ad", "VIDEO", rect((0, 1), (3, -3), (50, 14), pivot=(0, 1)), 11, GOLD, True, "upperLeft"),
    ])


def main():
    maps, background = load_maps()
    doc = {"comment": "The screens around a match, written by scripts/make_screens.py.",
           "templates": {
               "StartupScreen": startup_screen(),
               "HomeScreen": home_screen(maps, background),
               "LevelSelect": level_select(),
               "MatchPopups": match_popups(),
               "EndlessCoinRewardPopup": endless_coin_popup(),
               "RewardLock": reward_lock(),
               "MatchBackground": {"name": "MatchBackground",
                                   "components": [{"type": "BGManager", "color": "#a7b4ff", "scrollSpeed": 0.5}]},
           }}
    with open(os.path.join(HERE, "..", "data", "templates", "screens.json"), "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
