// The screens as a player sees them at the window shapes the game must serve: every text
// legible (11 pixels at least), inside the screen and clear of every other visible text; every
// drawer name inside its button; every drawer button with its item's picture; the lock as a corner
// badge over a dimmed picture; the selected item marked; the unlock popup naming its item; the
// reset hint waiting for the result panel; and frames checked at given pixels. Then the layout of
// each shape: the level grid inside its panel, the drawer from edge to edge with its tabs apart and
// the floating name on its own tab, each card's picture, name and price apart, no two visible
// controls over one another unless one holds the other, the field framed with its ground just
// above the drawer (the whole field in a wide window, the fighting band filling a tall one), both
// endless towers with their hit points in view and covered by nothing, the endless bars covered
// by nothing, and the result panels clear of the fighters.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "engine/render/camera.h"
#include "engine/render/offscreen_target.h"
#include "engine/render/painter.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/template_look.h"
#include "engine/physics/box_collider.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/item_table.h"
#include "game/core/player_data.h"
#include "game/core/root_manager.h"
#include "game/core/scene_names.h"
#include "game/core/ui_bridge.h"
#include "game/modes/endless/endless_manager.h"
#include "game/modes/endless/tower_manager.h"
#include "game/spawning/camera_controller.h"
#include "game/spawning/field_frame.h"
#include "game/ui/panel_gameplay.h"
#include "screens_fixture.h"

namespace {

using engine::Vec2;
using testing_support::ScreensTest;

struct Window {
    const char* name;
    int w, h;
};
// Some tests pick windows by index: 0 is the wide 1280x720, 1 the squarer 1024x768 and 3 the tall
// 720x1280. A new shape belongs at the end, or those tests will look at another window.
constexpr Window kWindows[] = {{"1280x720", 1280, 720},   {"1024x768", 1024, 768},   {"1600x720", 1600, 720},
                               {"720x1280", 720, 1280},   {"1920x1080", 1920, 1080}, {"800x600", 800, 600},
                               {"1080x2340", 1080, 2340}, {"2560x1080", 2560, 1080}};
// Compared with the size a label reports for its drawn text, and with the rounded height of the
// towers' hit points.
constexpr int kLegiblePixels = 11;

// A screen rectangle in pixels with y growing upwards: `lo` is the lower left corner and `hi` the
// upper right.
struct Box {
    Vec2 lo, hi;
    // Boxes that touch or share no more than the slack count as apart. With one box ending at x =
    // 100, a neighbour starting at 99.6 is clear of it, while one starting at 99 overlaps, because
    // 99 is below 99.5.
    bool Overlaps(const Box& o, float slack = 0.5f) const {
        return lo.x < o.hi.x - slack && o.lo.x < hi.x - slack && lo.y < o.hi.y - slack && o.lo.y < hi.y - slack;
    }
    // Here the slack works the other way and forgives up to half a pixel sticking out. Callers
    // that need full containment pass 0.
    bool Inside(const Box& o, float slack = 0.5f) const {
        return lo.x >= o.lo.x - slack && lo.y >= o.lo.y - slack && hi.x <= o.hi.x + slack && hi.y <= o.hi.y + slack;
    }
};

// The object must have a RectTransform. Two opposite corners are taken as the extremes, which
// holds for a rectangle that is not rotated.
Box RectOf(const engine::GameObject& o) {
    Vec2 c[4];
    o.GetComponent<engine::ui::RectTransform>()->ScreenCorners(c);
    return {c[0], c[2]};
}

// Walks up from the object and puts each parent's name in front, so the result reads from the root
// down. The tab test searches these paths for pieces such as "/Tab2/Caption".
std::string PathOf(const engine::GameObject& o) {
    std::string path = o.name();
    for (const engine::Transform* t = o.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return path;
}

// The order comes from the same count that dates the opaque panels, so a text and a panel can be
// compared directly to tell which is drawn later.
struct Text {
    std::string path, text;
    Box block;
    int pixels = 0;
    int order = 0;  // drawing order across every canvas
};

class ScreenLayout : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        game::PlayerData::SetTutorialDone(1);
    }

    // The order matters: the size is set, a few frames let the fitting react, and then every
    // canvas is laid out so that rectangles read next belong to this size. Tests call it again
    // with the same window after showing something new, to have that laid out too.
    void UseWindow(const Window& w) {
        engine::Screen::SetSize(w.w, w.h);
        Run(3 * kDt);  // the screen fitting follows the new size
        for (engine::ui::Canvas* c : engine::ui::Canvas::All()) c->Layout();
    }
    void TearDown() override {
        // The size is shared by the whole test program, so the next test must not inherit the last
        // window of this one.
        engine::Screen::SetSize(1280, 720);
        ScreensTest::TearDown();
    }

    // Every drawn text, in drawing order, less those an opaque panel drawn later covers whole;
    // `covers` gets the opaque panels.
    std::vector<Text> VisibleTexts(std::vector<std::pair<Box, int>>& covers) {
        // This is a copy, so sorting it leaves the engine's own list alone. The stable sort keeps
        // canvases of equal sorting order in the sequence they already had.
        std::vector<engine::ui::Canvas*> canvases = engine::ui::Canvas::All();
        std::stable_sort(canvases.begin(), canvases.end(),
                         [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
        std::vector<Text> texts;
        int order = 0;
        for (engine::ui::Canvas* c : canvases) {
            c->Layout();
            Visit(c->transform(), order, texts, covers);
        }
        // A second pass is needed because a panel that hides a text is met after it, perhaps on a
        // later canvas. INT32_MAX as the upper end admits panels up to the end of the drawing.
        std::vector<Text> seen;
        for (const Text& t : texts)
            if (!Covered(t.block, t.order, INT32_MAX, covers)) seen.push_back(t);
        return seen;
    }
    // Whether a panel drawn after `from` (and before `to`) hides all of `box`.
    static bool Covered(const Box& box, int from, int to, const std::vector<std::pair<Box, int>>& covers) {
        // One panel has to hide the box by itself; two that cover half each do not count. With no
        // slack, a text that peeps out by a fraction of a pixel still counts as visible.
        for (const auto& [cover, at] : covers)
            if (at > from && at < to && box.Inside(cover, 0)) return true;
        return false;
    }

    // Goes through the tree parent first and raises `order` for each enabled graphic, whether or
    // not it ends up in a list. The count is passed by reference, so it runs on across children
    // and canvases. A panel gets its number before its children and so cannot hide its own texts.
    // An inactive object ends the walk for its whole branch.
    void Visit(engine::Transform& t, int& order, std::vector<Text>& texts, std::vector<std::pair<Box, int>>& covers) {
        engine::GameObject& o = t.gameObject();
        if (!o.activeInHierarchy()) return;
        for (engine::ui::Graphic* g : o.GetComponents<engine::ui::Graphic>()) {
            if (!g->enabled()) continue;
            ++order;
            if (auto* l = dynamic_cast<engine::ui::Label*>(g)) {
                Text x{PathOf(o), l->text, {}, 0, order};
                // A label that draws nothing reports no block and is left out, so the size and
                // overlap checks do not see it.
                if (l->ScreenBlock(x.block.lo, x.block.hi, &x.pixels)) texts.push_back(x);
            } else if (g->drawColor().a >= 0.99f) {
                // An almost opaque graphic hides whatever lies under its full rectangle, whatever
                // the shape of its picture. A see-through one hides nothing, so the texts below it
                // must still pass the checks.
                covers.push_back({RectOf(o), order});
            }
        }
        for (engine::Transform* child : t.children()) Visit(*child, order, texts, covers);
    }

    // Every visible text legible, on screen and clear of every other.
    void ExpectTextsClear(const Window& w, const std::string& where) {
        SCOPED_TRACE(std::string(w.name) + " " + where);
        std::vector<std::pair<Box, int>> covers;
        const std::vector<Text> texts = VisibleTexts(covers);
        // Guards against a pass on an empty screen, where the loops below would have nothing to
        // check.
        EXPECT_GT(texts.size(), 3u);
        const Box screen{{0, 0}, {static_cast<float>(w.w), static_cast<float>(w.h)}};
        for (size_t i = 0; i < texts.size(); ++i) {
            const Text& a = texts[i];
            EXPECT_GE(a.pixels, kLegiblePixels) << a.path << " \"" << a.text << "\"";
            EXPECT_TRUE(a.block.Inside(screen)) << a.path << " \"" << a.text << "\" leaves the screen";
            // The list is in drawing order, so `a` is always the earlier text of the pair and each
            // pair is compared once.
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const Text& b = texts[j];
                // Where both lie, a panel between them may hide the earlier one.
                const Box both{{std::max(a.block.lo.x, b.block.lo.x), std::max(a.block.lo.y, b.block.lo.y)},
                               {std::min(a.block.hi.x, b.block.hi.x), std::min(a.block.hi.y, b.block.hi.y)}};
                // The shared part alone decides. If `a` spans x from 10 to 60 and `b` from 50 to
                // 120, the strip from 50 to 60 has to be hidden by an opaque panel drawn after `a`
                // for the pair to pass. For boxes that lie apart `both` is turned inside out, but
                // then the overlap test has already failed and the cover test is not reached.
                EXPECT_FALSE(a.block.Overlaps(b.block) && !Covered(both, a.order, INT32_MAX, covers))
                    << a.path << " \"" << a.text << "\" overlaps " << b.path << " \"" << b.text << "\"";
            }
        }
    }

    // What a visible element of the interface covers: a text's block, any other graphic's
    // rectangle; nothing when it draws nothing.
    static bool DrawnBox(const engine::GameObject& o, Box& box) {
        // `box` is written when the first graphic proves to draw something, so a caller has to
        // look at the result before using it.
        bool drawn = false;
        for (const engine::ui::Graphic* g : o.GetComponents<engine::ui::Graphic>()) {
            if (!g->enabled() || !g->rectTransform()) continue;
            Box b;
            if (const auto* l = dynamic_cast<const engine::ui::Label*>(g)) {
                if (!l->ScreenBlock(b.lo, b.hi)) continue;
            } else {
                // A fully transparent graphic, such as one that just catches taps, takes up no
                // room for these checks.
                if (g->drawColor().a <= 0.01f) continue;
                b = RectOf(o);
            }
            // The first drawn graphic sets the box and later ones on the same object widen it to
            // hold both.
            box = drawn ? Box{{std::min(box.lo.x, b.lo.x), std::min(box.lo.y, b.lo.y)},
                              {std::max(box.hi.x, b.hi.x), std::max(box.hi.y, b.hi.y)}}
                        : b;
            drawn = true;
        }
        return drawn;
    }
    // The object is held by a plain pointer, so a list of these is good until the scene changes
    // and has to be gathered again after that.
    struct Drawn {
        const engine::GameObject* object;
        std::string path;
        Box box;
        bool control;  // a button, a bar, or the outermost drawn element of its branch
    };
    // Every visible element of every canvas, in drawing order.
    std::vector<Drawn> VisibleElements() {
        // The checks on this list compare boxes and parentage, not the drawing sequence, so the
        // canvases are not sorted here as they are for the texts.
        std::vector<Drawn> out;
        for (engine::ui::Canvas* c : engine::ui::Canvas::All()) {
            c->Layout();
            VisitElements(c->transform(), false, out);
        }
        return out;
    }
    // `underDrawn` tells whether some ancestor has drawn anything. A caption on a drawn panel is
    // then a part of that panel and not a control, while a button or slider on it still is one. An
    // ancestor that draws nothing does not count, so the first drawn element below it becomes a
    // control.
    static void VisitElements(engine::Transform& t, bool underDrawn, std::vector<Drawn>& out) {
        engine::GameObject& o = t.gameObject();
        if (!o.activeInHierarchy()) return;
        Box box;
        const bool drawn = o.GetComponent<engine::ui::RectTransform>() && DrawnBox(o, box);
        if (drawn) {
            const bool control =
                !underDrawn || o.GetComponent<engine::ui::Button>() || o.GetComponent<engine::ui::Slider>();
            out.push_back({&o, PathOf(o), box, control});
        }
        for (engine::Transform* child : t.children()) VisitElements(*child, underDrawn || drawn, out);
    }
    // An object also holds itself, since the walk up starts at `inner`.
    static bool Holds(const engine::GameObject& outer, const engine::GameObject& inner) {
        for (const engine::Transform* t = &inner.transform(); t; t = t->parent())
            if (&t->gameObject() == &outer) return true;
        return false;
    }
    // No two visible controls lie over one another unless one holds the other, and each is on
    // the screen.
    void ExpectControlsApart(const Window& w, const std::string& where) {
        SCOPED_TRACE(std::string(w.name) + " " + where);
        const Box screen{{0, 0}, {float(w.w), float(w.h)}};
        std::vector<Drawn> controls;
        for (const Drawn& d : VisibleElements())
            if (d.control) controls.push_back(d);
        // As with the texts, a screen that failed to build must not pass for want of anything to
        // compare.
        EXPECT_GT(controls.size(), 5u);
        for (size_t i = 0; i < controls.size(); ++i) {
            const Drawn& a = controls[i];
            EXPECT_TRUE(a.box.Inside(screen)) << a.path << " leaves the screen";
            for (size_t j = i + 1; j < controls.size(); ++j) {
                const Drawn& b = controls[j];
                // A panel and the buttons on it are meant to overlap, so such pairs are skipped
                // whichever of the two comes first. Two buttons on the same panel are still
                // compared.
                if (Holds(*a.object, *b.object) || Holds(*b.object, *a.object)) continue;
                EXPECT_FALSE(a.box.Overlaps(b.box)) << a.path << " and " << b.path << " lie over one another";
            }
        }
    }
    // The screen rectangle of a world object's sprites, from the ground line up (its foot stands
    // in the ground).
    static Box OnScreenAboveGround(const engine::Camera& cam, const engine::GameObject& o) {
        // Starts inside out, so the first corner sets all four sides.
        Box box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (const engine::SpriteRenderer* r : o.GetComponentsInChildren<engine::SpriteRenderer>()) {
            Vec2 c[4];
            if (!r->WorldCorners(c)) continue;
            for (Vec2 p : c) {
                // World height 0 is the ground line. A corner at -2 is lifted to 0 before it is
                // projected, so the buried foot does not count as lying behind the drawer.
                p = cam.WorldToScreenPoint(Vec2{p.x, std::max(p.y, 0.0f)});
                box.lo = {std::min(box.lo.x, p.x), std::min(box.lo.y, p.y)};
                box.hi = {std::max(box.hi.x, p.x), std::max(box.hi.y, p.y)};
            }
        }
        return box;
    }

    // The returned bar belongs to the scene loaded here and is gone after the next load. The
    // campaign flag is set but not cleared by this function, so tests that need both modes run
    // free play first.
    game::PanelGameplay& OpenMatch(bool campaign = false) {
        world().LoadSceneNow(game::kGameplayScene);
        Run(0.2f);
        auto* bar = world().FindObjectOfType<game::PanelGameplay>();
        if (campaign) {
            // The campaign's look of the bar: coins, price tags, the tab locks below level 9.
            game::RootManager::Instance->isCampaigns = true;
            game::PlayerData::SetUnlockedLevel(8);
            // The bar came up with the scene, before the flag and the stored level were set.
            // Turning it off and on makes it take up both.
            bar->gameObject().SetActive(false);
            bar->gameObject().SetActive(true);
            Run(0.1f);
        }
        return *bar;
    }

    // The frame as drawn at that window size, as the game draws it (its own quads into SDL's
    // software renderer's surface); saved when RB_SCREENS_SHOTS names a folder.
    std::unique_ptr<engine::OffscreenTarget> Frame(const Window& w, const std::string& name) {
        // The window is applied here, so rectangles read after this call match the pixels of the
        // returned frame. The frame is drawn once; a later change in the scene needs another call.
        UseWindow(w);
        auto target = std::make_unique<engine::OffscreenTarget>(w.w, w.h);
        engine::Painter painter(target->renderer(), target->surface());
        engine::RenderSystem render(world(), painter);
        render.DrawFrame();
        // An unset or empty variable writes nothing. Otherwise the name and the window make up the
        // file, such as locked_item_1280x720.png.
        if (const char* dir = std::getenv("RB_SCREENS_SHOTS"); dir && *dir) {
            std::filesystem::create_directories(dir);
            target->SavePng(std::string(dir) + "/" + name + "_" + w.name + ".png");
        }
        return target;
    }
    static Vec2 Middle(const engine::GameObject& o) {
        const Box b = RectOf(o);
        return (b.lo + b.hi) * 0.5f;
    }
    static engine::Color PixelAt(const engine::OffscreenTarget& t, Vec2 p) {
        // The cast cuts the fraction off, so a point at x = 1279.5 reads column 1279, the last one
        // of a 1280 pixel window.
        return t.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

// The tolerance holds for each colour channel by itself, and alpha is not compared.
bool Near(engine::Color a, engine::Color b, float tol = 0.08f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}
// The lock badge, the selection outline, the open tab and the chosen map are all tested against
// this one colour.
const engine::Color kGold = engine::Color::Parse("#f2c14e").value();

TEST_F(ScreenLayout, HomeScreenTextsAreLegibleAndApartInEveryWindow) {
    // Nothing below means anything on another screen, so the test stops if the home scene has not
    // come up within six seconds.
    ASSERT_TRUE(RunUntilScene(game::kHomeScene, 6.0f));
    Run(0.2f);
    for (const Window& w : kWindows) {
        UseWindow(w);
        for (const char* tab : {"TabSandbox", "TabCampaign", "TabEndless"}) {
            Tap(std::string("HomeScreen/Home/") + tab);
            ExpectTextsClear(w, tab);
        }
        // Leaves the sandbox tab open, so each window after the first is also applied to the same
        // starting screen.
        Tap("HomeScreen/Home/TabSandbox");
    }
}

TEST_F(ScreenLayout, MatchScreenTextsAreLegibleAndApartInEveryWindow) {
    for (bool campaign : {false, true}) {
        // The scene is loaded again for each mode, so the bar is taken from the fresh scene and
        // not kept across the loop.
        game::PanelGameplay& bar = OpenMatch(campaign);
        for (const Window& w : kWindows) {
            UseWindow(w);
            for (int tab = 0; tab < game::PanelGameplay::kTabCount; ++tab) {
                // The tabs are opened by index and not by a tap, since a tap on a locked campaign
                // tab would not have to open it.
                bar.PressTab(tab);  // (locked tabs open from code all the same)
                Run(2.1f);          // past the floating category label
                ExpectTextsClear(w, (campaign ? "campaign tab " : "free play tab ") + std::to_string(tab));
            }
        }
    }
}

TEST_F(ScreenLayout, PopupsPanelsAndWarningsAreLegibleAndApartInEveryWindow) {
    game::PanelGameplay& bar = OpenMatch();
    const struct {
        const char* name;
        std::vector<const char*> shown;
    } states[] = {
        {"settings", {"GameplayScreen/MatchPopups/SettingsPopup"}},
        {"unlock", {"GameplayScreen/MatchPopups/RewardPopup"}},
        {"coins", {"GameplayScreen/MatchPopups/CoinRewardPopup"}},
        {"blue wins", {"GameplayScreen/LeftWins", "GameplayScreen/Hand", "GameplayScreen/Warnings/LimitLeft"}},
        {"red wins", {"GameplayScreen/RightWins", "GameplayScreen/Warnings/LimitCoin"}},
        {"reset hint", {"GameplayScreen/Hand", "GameplayScreen/Warnings/LimitRight"}},
    };
    for (const Window& w : kWindows) {
        UseWindow(w);
        // Each state is put away before the next is shown, so what is measured is that state and
        // not a pile of them.
        for (const auto& state : states) {
            for (const char* path : state.shown) Obj(path)->SetActive(true);
            // Short on purpose: the warnings last a second and the result panels hide themselves
            // in free play, so all of them must be measured while still up.
            Run(0.1f);
            ExpectTextsClear(w, state.name);
            for (const char* path : state.shown) Obj(path)->SetActive(false);
        }
    }
    // The drawer's size is pinned here and in the next test, so adding or removing an item means
    // changing both.
    EXPECT_EQ(bar.itemButtons.size(), 118u);
}

TEST_F(ScreenLayout, EveryDrawerNameFitsItsButtonAndEveryButtonShowsItsPicture) {
    game::PanelGameplay& bar = OpenMatch();
    ASSERT_EQ(bar.itemButtons.size(), 118u);
    for (const Window& w : kWindows) {
        UseWindow(w);
        for (int tab = 0; tab < game::PanelGameplay::kTabCount; ++tab) {
            bar.PressTab(tab);
            // The list of the pressed tab has just been shown, so it is fitted and laid out before
            // its rectangles are read.
            UseWindow(w);
            for (const engine::Ref<engine::GameObject>& b : bar.TabButtons(tab)) {
                SCOPED_TRACE(std::string(w.name) + " " + b->name());
                const Box button = RectOf(*b);
                EXPECT_TRUE(button.Inside({{0, 0}, {float(w.w), float(w.h)}})) << "the button is on screen";
                auto* name = b->transform().Find("Name")->gameObject().GetComponent<engine::ui::Label>();
                Box block;
                int px = 0;
                // The block and the pixel size have meaning only when the label was drawn, so the
                // test stops here rather than judge empty values.
                ASSERT_TRUE(name->ScreenBlock(block.lo, block.hi, &px)) << "the name is drawn";
                EXPECT_TRUE(block.Inside(button)) << "\"" << name->text << "\" leaves its button";
                EXPECT_GE(px, kLegiblePixels) << "\"" << name->text << "\"";
            }
        }
    }
    // Every item family is built, so every button shows the look of its row's template.
    for (const game::PanelGameplay::ItemButton& b : bar.itemButtons) {
        SCOPED_TRACE(b.row->handler);
        engine::GameObject& picture = b.object->transform().Find("Picture")->gameObject();
        engine::SpritePtr shown = picture.GetComponent<engine::ui::Image>()->sprite.get();
        ASSERT_TRUE(shown);
        ASSERT_FALSE(b.row->thumbnail.empty()) << "a row without its picture";
        // The expected picture is asked for with the row's own template, path and crop, so the
        // check follows the item data instead of a list kept in the test. The 96 has to stay equal
        // to what the buttons use.
        EXPECT_EQ(shown, engine::TemplatePictureSprite(world(), world().templates().Get(b.row->thumbnail),
                                                       b.row->thumbnailPath, 96, b.row->thumbnailCrop));
    }
}

TEST_F(ScreenLayout, ALockIsABadgeOverADimmedPictureAndLeavesTheNameClear) {
    game::PanelGameplay& bar = OpenMatch();
    bar.PressTab(1);
    UseWindow(kWindows[0]);
    engine::GameObject* button = bar.ButtonFor("Melee_BlueLightSabre");
    ASSERT_NE(button, nullptr);
    engine::GameObject& picture = button->transform().Find("Picture")->gameObject();
    engine::Transform* lock = picture.transform().Find("RewardLock");
    ASSERT_NE(lock, nullptr);
    const Box badge = RectOf(lock->Find("Badge")->gameObject());
    EXPECT_TRUE(badge.Inside(RectOf(picture), 1.5f)) << "the badge sits in the picture's corner";
    // The badge's left edge is compared with the middle of the picture, so the whole badge must
    // lie in the right half.
    EXPECT_GT(badge.lo.x, Middle(picture).x) << "on its right";
    EXPECT_FALSE(RectOf(lock->gameObject()).Overlaps(RectOf(button->transform().Find("Name")->gameObject())))
        << "the dimming ends above the name";

    auto frame = Frame(kWindows[0], "locked_item");
    EXPECT_TRUE(Near(PixelAt(*frame, (badge.lo + badge.hi) * 0.5f + Vec2{-8, 0}), kGold)) << "the gold badge";
    // The same picture unlocked: brighter where the sabre is drawn.
    const Vec2 blade = Middle(picture);
    // Read before the lock is switched off. The same point is read again from a second frame,
    // which leaves the lock as the difference between the two colours.
    const engine::Color dimmed = PixelAt(*frame, blade);
    lock->gameObject().SetActive(false);
    frame = Frame(kWindows[0], "unlocked_item");
    const engine::Color plain = PixelAt(*frame, blade);
    // The three channels are added up, and the locked picture must be darker by more than 0.2. A
    // dimmed sum of 1.0 passes if the plain one is over 1.2.
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b + 0.2f, plain.r + plain.g + plain.b) << "the locked picture is darker";
}

TEST_F(ScreenLayout, TheSelectionMarkerFollowsTheSelection) {
    game::PanelGameplay& bar = OpenMatch();
    // Counts the direct children by name instead of asking whether one exists, so a marker added
    // twice fails as well.
    auto markers = [&](const char* handler) {
        int n = 0;
        for (engine::Transform* c : bar.ButtonFor(handler)->transform().children())
            n += c->gameObject().name() == "SelectionMarker";
        return n;
    };
    Run(0.2f);
    EXPECT_EQ(markers("Fighter_Human"), 1) << "the human fighter is chosen when the match opens";
    Tap("GameplayScreen/Drawer/Lists/List0/Fighter_Robot");
    Run(0.1f);
    EXPECT_EQ(markers("Fighter_Human"), 0);
    EXPECT_EQ(markers("Fighter_Robot"), 1);
    Run(3.0f);
    EXPECT_EQ(markers("Fighter_Robot"), 1) << "still marked after the floating label has gone";

    auto frame = Frame(kWindows[3], "selected_item");
    // The rectangles are read after the frame is drawn, since drawing it has changed the window to
    // the tall one. The sample lies one pixel inside the left edge at half height, where the
    // outline runs.
    const Box marked = RectOf(*bar.ButtonFor("Fighter_Robot"));
    EXPECT_TRUE(Near(PixelAt(*frame, {marked.lo.x + 1, (marked.lo.y + marked.hi.y) / 2}), kGold)) << "a gold outline";
    const Box other = RectOf(*bar.ButtonFor("Fighter_Skeleton"));
    EXPECT_FALSE(Near(PixelAt(*frame, {other.lo.x + 1, (other.lo.y + other.hi.y) / 2}), kGold));

    // Frame left the tall window in place, so the wide one is set again before the drawer is
    // tapped.
    UseWindow(kWindows[0]);
    Tap("GameplayScreen/Drawer/Lists/List0/Fighter_Robot");  // pressed again: deselected
    Run(0.1f);
    EXPECT_EQ(markers("Fighter_Robot"), 0);
    Tap("GameplayScreen/Drawer/Lists/List0/Fighter_Skeleton");
    Tap("GameplayScreen/Drawer/Tabs/Tab1");  // a tab deselects
    Run(0.1f);
    EXPECT_EQ(markers("Fighter_Skeleton"), 0);
}

TEST_F(ScreenLayout, TheUnlockPopupNamesItsItem) {
    OpenMatch();
    auto* bar = world().FindObjectOfType<game::PanelGameplay>();
    bar->PressTab(2);
    Tap("GameplayScreen/Drawer/Lists/List2/Ranged_TeslaGun");
    ASSERT_TRUE(Shown("GameplayScreen/MatchPopups/RewardPopup"));
    // The title must be the name a player reads, not the handler: Ranged_TeslaGun appears as
    // "Tesla Gun" and Pet_Dragon as "Dragon".
    EXPECT_EQ(game::GetText(Obj("GameplayScreen/MatchPopups/RewardPopup/Box/Title")), "Tesla Gun");
    Tap("GameplayScreen/MatchPopups/RewardPopup/Box/Close");
    bar->PressTab(5);
    Tap("GameplayScreen/Drawer/Lists/List5/Pet_Dragon");
    EXPECT_EQ(game::GetText(Obj("GameplayScreen/MatchPopups/RewardPopup/Box/Title")), "Dragon");
    // No pixel of this frame is checked. It is drawn for the saved picture, so without a folder
    // for the shots it tests no more than that drawing works.
    Frame(kWindows[3], "unlock_popup");
}

TEST_F(ScreenLayout, TheResetHintWaitsForTheResultPanelAndThePanelIsDrawn) {
    OpenMatch();
    engine::GameObject* panel = Obj("GameplayScreen/LeftWins");
    engine::GameObject* hand = Obj("GameplayScreen/Hand");
    // The end of a free-play battle: the board shows the result panel and the reset hint at once.
    panel->SetActive(true);
    hand->SetActive(true);
    Run(0.1f);
    // The hint's object stays active and its label alone is disabled. A test of activeSelf would
    // therefore not notice that the hint is held back.
    EXPECT_FALSE(hand->GetComponent<engine::ui::Label>()->enabled()) << "the panel's Play again says it already";
    for (const Window& w : {kWindows[0], kWindows[3]}) {
        auto frame = Frame(w, "result_panel");
        const Box p = RectOf(*panel);
        // Two pixels inside the left edge at half height, which is clear of the title and the
        // button inside the panel.
        EXPECT_TRUE(Near(PixelAt(*frame, {p.lo.x + 2, (p.lo.y + p.hi.y) / 2}), engine::Color::Parse("#3b6fd6").value()))
            << w.name << ": the blue panel";
        const Box again = RectOf(panel->transform().Find("Inner/FreeOnly/Again")->gameObject());
        EXPECT_TRUE(Near(PixelAt(*frame, {again.lo.x + 4, again.lo.y + 4}), engine::Color::Parse("#1d3a7a").value()))
            << w.name << ": its Play again button";
    }
    Run(4.2f);  // the panel hides itself outside the campaign
    EXPECT_FALSE(panel->activeSelf());
    // Nobody shows the hand again: it was active the whole time, and its label returns once the
    // panel has gone.
    EXPECT_TRUE(hand->GetComponent<engine::ui::Label>()->enabled()) << "then the hint shows";
}

TEST_F(ScreenLayout, FramesOfTheDrawerAndTheHomeScreenAtTwoWindowSizes) {
    game::PanelGameplay& bar = OpenMatch();
    bar.PressTab(2);
    Tap("GameplayScreen/Drawer/Lists/List2/Ranged_Pistol");
    Run(2.1f);
    for (const Window& w : {kWindows[0], kWindows[3]}) {
        auto frame = Frame(w, "drawer_ranged");
        // The open tab's gold highlight, a picture that is not the button's plain face, the name.
        const Box tab = RectOf(*Obj("GameplayScreen/Drawer/Tabs/Tab2"));
        EXPECT_TRUE(Near(PixelAt(*frame, {tab.lo.x + 1.5f, (tab.lo.y + tab.hi.y) / 2}), kGold)) << w.name;
        const engine::Color face = engine::Color::Parse("#2c3548").value();
        int drawn = 0;
        const Box pic = RectOf(bar.ButtonFor("Ranged_RocketLauncher")->transform().Find("Picture")->gameObject());
        // Walks along the middle row of the picture in steps of two pixels and counts the samples
        // that differ from the button's face. A picture 60 pixels wide gives 28 samples, and at
        // least six have to differ.
        for (float x = pic.lo.x + 2; x < pic.hi.x - 2; x += 2) drawn += !Near(PixelAt(*frame, {x, (pic.lo.y + pic.hi.y) / 2}), face);
        EXPECT_GT(drawn, 5) << w.name << ": the rocket launcher is drawn in its button";
    }
    for (const char* shots : {"home"}) {
        world().LoadSceneNow(game::kHomeScene);
        Run(0.3f);
        for (const Window& w : {kWindows[0], kWindows[3]}) {
            auto frame = Frame(w, shots);
            const Box free = RectOf(*Obj("HomeScreen/Home/TabSandbox"));
            EXPECT_TRUE(Near(PixelAt(*frame, (free.lo + free.hi) * 0.5f + Vec2{0, -20}), kGold)) << w.name << ": the chosen tab";
            const Box map = RectOf(*Obj("HomeScreen/Home/Content/Sandbox/Map0/Select"));
            EXPECT_TRUE(Near(PixelAt(*frame, {map.lo.x + 2, (map.lo.y + map.hi.y) / 2}), kGold)) << w.name << ": the chosen map";
            const Box sky = RectOf(*Obj("HomeScreen/Home/Content/Sandbox/Map0/Picture"));
            // Sampled three pixels below the picture's top edge, with a wider tolerance than the
            // default 0.08.
            EXPECT_TRUE(Near(PixelAt(*frame, {(sky.lo.x + sky.hi.x) / 2, sky.hi.y - 3}), engine::Color::Parse("#5aa8e8").value(), 0.12f))
                << w.name << ": the meadow's own sky";
        }
    }
}


TEST_F(ScreenLayout, TheLevelGridSitsInsideItsPanelUnderTheTabsInEveryWindow) {
    ASSERT_TRUE(RunUntilScene(game::kHomeScene, 6.0f));
    Run(0.2f);
    Tap("HomeScreen/Home/TabCampaign");
    constexpr float kRing = 6;  // the selection ring reaches this far around a level's button
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        UseWindow(w);
        const Box panel = RectOf(*Obj("HomeScreen/Home/Content/Inner"));
        const Box tabs = RectOf(*Obj("HomeScreen/Home/TabCampaign"));
        const Box play = RectOf(*Obj("HomeScreen/Home/PlayButton"));
        // The limit grows with the window's height: 40 pixels at 720, 60 at 1080 and 130 at 2340.
        EXPECT_LT(tabs.lo.y - panel.hi.y, 40.0f * w.h / 720) << "no wide gap between the tabs and the panel";
        EXPECT_GT(panel.lo.y, play.hi.y) << "the panel ends above the play button";
        for (int level = 1; level <= 30; ++level) {
            const Box b = RectOf(*Obj("HomeScreen/Home/Content/Campaign/Levels/Level" + std::to_string(level)));
            // The ring is added on all four sides and then tested without slack, so even a
            // fraction of it outside the panel fails.
            const Box ringed{b.lo - Vec2{kRing, kRing}, b.hi + Vec2{kRing, kRing}};
            EXPECT_TRUE(ringed.Inside(panel, 0)) << "level " << level << " and its ring inside the panel";
        }
    }
}

TEST_F(ScreenLayout, TheDrawersTabsKeepApartAndTheFloatingNameStandsOnItsOwnTabInEveryWindow) {
    game::PanelGameplay& bar = OpenMatch();
    for (const Window& w : kWindows) {
        UseWindow(w);
        const Box drawer = RectOf(*Obj("GameplayScreen/Drawer"));
        std::vector<Box> tabs;
        for (int i = 0; i < game::PanelGameplay::kTabCount; ++i)
            tabs.push_back(RectOf(*Obj("GameplayScreen/Drawer/Tabs/Tab" + std::to_string(i))));
        // The last tab's upper edge must lie below the first tab's lower edge, which cannot happen
        // while all the tabs share one row.
        if (w.w < w.h) { EXPECT_LT(tabs.back().hi.y, tabs.front().lo.y) << w.name << ": a turned window has two rows"; }
        for (int tab = 0; tab < game::PanelGameplay::kTabCount; ++tab) {
            SCOPED_TRACE(std::string(w.name) + " tab " + std::to_string(tab));
            bar.PressTab(tab);
            Run(0.1f);
            UseWindow(w);
            ASSERT_FALSE(bar.listLevelObject.empty());
            // The last entry is taken as the label of the tab just pressed, so it has to be read
            // before another tab is opened.
            const Box name = RectOf(*bar.listLevelObject.back());
            EXPECT_TRUE(name.Inside(tabs[tab])) << "the tab's name stands on its own tab";
            for (size_t i = 0; i < tabs.size(); ++i) {
                EXPECT_TRUE(tabs[i].Inside(drawer)) << "tab " << i << " in the drawer";
                // The name may lie on its own tab and nowhere else. The tabs are then compared
                // pair by pair, each pair once.
                if (static_cast<int>(i) != tab) { EXPECT_FALSE(name.Overlaps(tabs[i])) << "the floating name covers tab " << i; }
                for (size_t j = i + 1; j < tabs.size(); ++j) EXPECT_FALSE(tabs[i].Overlaps(tabs[j])) << i << " and " << j;
            }
            // Drawn after the caption, so the name is not doubled by it.
            int labelOrder = -1, captionOrder = -1;
            // Both orders start at -1, for a text that is not among the visible ones. A caption
            // that something opaque covers stays at -1 and needs no check. A visible caption with
            // no visible label fails, since -1 is not greater than the caption's order.
            std::vector<std::pair<Box, int>> covers;
            for (const Text& t : VisibleTexts(covers)) {
                if (t.path.find("/Tab" + std::to_string(tab) + "/Caption") != std::string::npos) captionOrder = t.order;
                if (t.path.find("/Tab" + std::to_string(tab) + "/CategoryLabel") != std::string::npos) labelOrder = t.order;
            }
            if (captionOrder >= 0) { EXPECT_GT(labelOrder, captionOrder); }
        }
    }
}

TEST_F(ScreenLayout, TheDrawerSpansTheWindowFromEdgeToEdge) {
    OpenMatch();
    auto* drawerImage = Obj("GameplayScreen/Drawer")->GetComponent<engine::ui::Image>();
    // The scene is loaded for this test, so the changed colour does not reach the others. `face`
    // is copied after the change and is the colour expected in the frame.
    drawerImage->color.a = 1;  // opaque, so its own colour shows wherever nothing lies on it
    const engine::Color face = drawerImage->color;
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        UseWindow(w);
        const Box drawer = RectOf(*Obj("GameplayScreen/Drawer"));
        EXPECT_LE(drawer.lo.x, 0.5f);
        EXPECT_GE(drawer.hi.x, w.w - 0.5f);
        EXPECT_LE(drawer.lo.y, 0.5f);
        // The fighters' list leaves the drawer's right end empty: there the drawer itself shows,
        // up to the last column of pixels.
        const Box list = RectOf(*Obj("GameplayScreen/Drawer/Lists"));
        auto frame = Frame(w, "drawer_edges");
        // Three pixels above the lower edge of the lists, low enough to lie within the drawer at
        // both ends of the row.
        const float y = list.lo.y + 3;
        // Half a pixel in from the right is cut down to the last column, 1279 in a 1280 pixel
        // window. The narrow tolerance of 0.02 tells the drawer from a similar colour behind it.
        EXPECT_TRUE(Near(PixelAt(*frame, {float(w.w) - 0.5f, y}), face, 0.02f)) << "the last column";
        EXPECT_TRUE(Near(PixelAt(*frame, {0.5f, y}), face, 0.02f)) << "the first column";
    }
}

TEST_F(ScreenLayout, EveryCardKeepsItsPictureNameAndPriceApartWithNamesOfOneSize) {
    // Opened as a campaign, because each card must show its price tag for the three parts to be
    // compared.
    game::PanelGameplay& bar = OpenMatch(true);
    for (const Window& w : {kWindows[0], kWindows[1], kWindows[3]}) {
        UseWindow(w);
        for (int tab = 0; tab < game::PanelGameplay::kTabCount; ++tab) {
            bar.PressTab(tab);
            UseWindow(w);
            // Starts again for each tab: the first name sets the size and the rest of that tab
            // must match it. Different tabs may use different sizes.
            int size = 0;
            for (const engine::Ref<engine::GameObject>& b : bar.TabButtons(tab)) {
                SCOPED_TRACE(std::string(w.name) + " " + b->name());
                const Box card = RectOf(*b);
                const Box picture = RectOf(b->transform().Find("Picture")->gameObject());
                const Box name = RectOf(b->transform().Find("Name")->gameObject());
                engine::GameObject& priceTag = b->transform().Find("Price")->gameObject();
                ASSERT_TRUE(priceTag.activeSelf()) << "the campaign shows prices";
                const Box price = RectOf(priceTag);
                for (const Box* part : {&picture, &name, &price}) EXPECT_TRUE(part->Inside(card));
                EXPECT_FALSE(picture.Overlaps(name));
                EXPECT_FALSE(picture.Overlaps(price));
                EXPECT_FALSE(name.Overlaps(price));
                // More than 35 percent of the card's height, so on a card 100 pixels high the
                // picture must be taller than 35.
                EXPECT_GT(picture.hi.y - picture.lo.y, 0.35f * (card.hi.y - card.lo.y)) << "a real picture area";
                if (tab == 0) {
                    // A fighter is drawn by its head and shoulders, not as a sliver of the whole body.
                    const engine::SpritePtr look =
                        b->transform().Find("Picture")->gameObject().GetComponent<engine::ui::Image>()->sprite.get();
                    ASSERT_TRUE(look);
                    // Judged on the sprite's own proportions, not on the rectangle it is shown in.
                    // A sprite 40 wide and 100 high has a ratio of 0.4 and fails, while one 60 by
                    // 100 passes.
                    EXPECT_GT(float(look->rect.width) / float(look->rect.height), 0.5f);
                }
                Box block;
                int px = 0;
                ASSERT_TRUE(b->transform().Find("Name")->gameObject().GetComponent<engine::ui::Label>()->ScreenBlock(
                    block.lo, block.hi, &px));
                if (size == 0) size = px;
                EXPECT_EQ(px, size) << "every name of the row in one size";
            }
        }
    }
}

// The field's extent from the scene itself: the ground and the two touch areas, where a fighter
// can be placed, stand, or be thrown to and still be on the field.
Box FieldExtent(engine::World& world) {
    // The sides start inside out and are set by the first collider found. The lower edge is fixed
    // at the ground line, 0, and no collider moves it, even one that reaches below the ground.
    Box field{{1e9f, 0}, {-1e9f, 0}};
    for (const char* name : {"TouchLeft", "TouchRight", "Ground"}) {
        for (const auto& o : world.objects()) {
            if (o->name() != name) continue;
            const auto* box = o->GetComponent<engine::BoxCollider2D>();
            // An object may share one of the names and have no collider; it adds nothing to the
            // extent.
            if (!box) continue;
            const Vec2 at = o->transform().position().xy() + box->offset;
            // The collider is centred on the position plus its offset and reaches half its size
            // each way: a centre at -25 with a size of 40 spans -45 to -5. The object's scale is
            // not taken into account.
            field.lo.x = std::min(field.lo.x, at.x - box->size.x / 2);
            field.hi.x = std::max(field.hi.x, at.x + box->size.x / 2);
            field.hi.y = std::max(field.hi.y, at.y + box->size.y / 2);
        }
    }
    return field;
}

TEST_F(ScreenLayout, TheFieldIsFramedForTheWindowWithTheGroundJustAboveTheDrawer) {
    for (bool campaign : {false, true}) {
        OpenMatch(campaign);
        const Box field = FieldExtent(world());
        // If no collider had been found, the left side would still be at its huge starting value,
        // and the checks below would compare against nonsense.
        ASSERT_LT(field.lo.x, -40.0f) << "the scene has its ground and touch areas";
        const auto* gestures = world().FindObjectOfType<game::CameraController>();
        ASSERT_NE(gestures, nullptr);
        for (const Window& w : kWindows) {
            SCOPED_TRACE(std::string(w.name) + (campaign ? " campaign" : " free play"));
            UseWindow(w);
            Run(3 * kDt);  // the framing follows the new size and the drawer's new height
            // The rectangles are laid out once more after the extra frames, so the drawer's top
            // and the camera are read in the same state.
            UseWindow(w);
            const engine::Camera& cam = *engine::Camera::main();
            const float drawerTop = RectOf(*Obj("GameplayScreen/Drawer")).hi.y;
            const float ground = cam.WorldToScreenPoint(Vec2{0, 0}).y;
            // Together with the next check this holds the ground line in a strip of 12 pixels
            // above the drawer's upper edge, in wide and tall windows alike.
            EXPECT_GE(ground, drawerTop) << "the ground line is not behind the drawer";
            EXPECT_LE(ground, drawerTop + 12) << "nor far above it";
            const Vec2 low = cam.WorldToScreenPoint(field.lo), high = cam.WorldToScreenPoint(field.hi);
            if (w.w >= w.h) {
                // Every place a fighter can stand or be thrown to on the field is in view.
                EXPECT_GE(low.x, 0.0f);
                EXPECT_LE(high.x, float(w.w));
                EXPECT_LE(high.y, float(w.h));
            } else {
                // The field's band above the ground fills the window over the drawer, the fight
                // (two fighters' height) a third of the window at least; the field across is a
                // pan away.
                EXPECT_GE(cam.WorldToScreenPoint(Vec2{0, 22}).y - ground, w.h / 3.0f) << "the fighting band";
                // The allowance is a twentieth of the window's height, 64 pixels in a 720x1280
                // window.
                EXPECT_NEAR(cam.WorldToScreenPoint(Vec2{0, field.hi.y}).y, float(w.h), 0.05f * w.h)
                    << "the field's height fills the space above the drawer";
                // The bounds may be wider than the field but not narrower, or a pan would stop
                // before its edge.
                EXPECT_LE(gestures->boundMinX, field.lo.x);
                EXPECT_GE(gestures->boundMaxX, field.hi.x);
                EXPECT_GE(gestures->boundMaxY, field.hi.y);
                EXPECT_TRUE(gestures->useBounds);
                // Twice the half extent is the width of the world in view. It must be less than
                // the field, which is what makes the pan necessary.
                EXPECT_LT(2 * cam.halfExtent().x, field.hi.x - field.lo.x) << "larger than the whole field";
            }
            // Holds for both shapes: the world height at the window's upper edge, turned back from
            // pixels.
            EXPECT_GE(cam.ScreenToWorldPoint(Vec2{0, float(w.h)}).y, 21.5f) << "a fighter's height twice over above the ground";
        }
    }
}

// A fighter standing at the field's edge, or high over it, is in view at every wide shape; in a
// tall one the player pans to it and the view stops at the field's bounds.
TEST_F(ScreenLayout, APanInATallWindowReachesTheFieldsEdges) {
    OpenMatch();
    const Box field = FieldExtent(world());
    for (const Window& w : kWindows) {
        // Wide windows already show the whole field, so there is nothing to pan to.
        if (w.w >= w.h) continue;
        SCOPED_TRACE(w.name);
        UseWindow(w);
        Run(3 * kDt);
        engine::Camera& cam = *engine::Camera::main();
        for (float edge : {field.lo.x, field.hi.x}) {
            engine::Vec3 p = cam.transform().position();
            // Puts the view's middle right on the field's edge, so half of the view would lie
            // beyond it. The frames that follow let the bounds pull the camera back, and the edge
            // itself must still be on screen then.
            cam.transform().SetPosition({edge, p.y, p.z});
            Run(2 * kDt);  // the gestures keep the view inside the bounds
            const float x = cam.WorldToScreenPoint(Vec2{edge, 0}).x;
            EXPECT_GE(x, 0.0f) << edge;
            EXPECT_LE(x, float(w.w)) << edge;
        }
    }
}

TEST_F(ScreenLayout, NothingCoversTheEndlessTowersTheirHitPointsOrTheBarsInEveryWindow) {
    // The endless screen at the start (the hint in the drawer), with the shop's three warnings at
    // once and an item's floating name, and when a tower has fallen (the end panel, the battle
    // button back, the warnings waiting).
    const char* const warnings[] = {"EndlessScreen/Warnings/NoCharacter", "EndlessScreen/Warnings/NoEquipment",
                                    "EndlessScreen/Warnings/LimitCoin"};
    enum class State { Start, Warnings, Fallen };
    for (const Window& w : kWindows) {
        // The stored flag is cleared before the load, in each window, because the hint belongs to
        // a first match. The scene is loaded anew as well, since the previous window's pass ended
        // with a fallen tower.
        game::PlayerData::SetEndlessHandShown(0);  // a first endless match
        world().LoadSceneNow(game::kEndlessScene);
        Run(0.5f);
        game::EndlessManager* endless = world().FindObjectOfType<game::EndlessManager>();
        ASSERT_NE(endless, nullptr);
        UseWindow(w);
        Run(3 * kDt);
        // The states build on one another and cannot be reordered: what was bought in one stays
        // for the next, and the fallen tower ends the match.
        for (State state : {State::Start, State::Warnings, State::Fallen}) {
            const char* name = state == State::Start ? "start" : state == State::Warnings ? "warnings" : "a tower fallen";
            SCOPED_TRACE(std::string(w.name) + " " + name);
            if (state == State::Start) {
                ASSERT_TRUE(endless->hand && endless->hand->activeInHierarchy()) << "the hint shows until a fighter is bought";
            } else {
                // Runs for both later states, so the floating name is fresh each time and does not
                // run out between them.
                Tap("GameplayScreen/Drawer/Lists/List0/Buy_Fighter_Robot");  // its floating name shows
                for (const char* path : warnings) Obj(path)->SetActive(true);
            }
            if (state == State::Fallen) {
                endless->leftTower->TakeDamage(1000000);
                Obj("GameplayScreen/Hand")->SetActive(true);
                Run(kDt);
                // Switched on again after the frame in which the match ends, so that they are
                // asked for while the end panel is up.
                for (const char* path : warnings) Obj(path)->SetActive(true);
                ASSERT_TRUE(Shown("EndlessScreen/PanelEndRightWins"));
                ASSERT_TRUE(Shown("GameplayScreen/BattleButton"));
            }
            Run(kDt);
            UseWindow(w);
            const engine::Camera& cam = *engine::Camera::main();
            const std::vector<Drawn> elements = VisibleElements();
            const engine::GameObject& progress = *Obj("EndlessScreen/Progress");
            const Box bars = RectOf(progress);
            const Box screen{{0, 0}, {float(w.w), float(w.h)}};
            EXPECT_TRUE(bars.Inside(screen)) << "the bars";
            for (game::TowerManager* tower : {endless->leftTower.get(), endless->rightTower.get()}) {
                ASSERT_NE(tower, nullptr);
                // The left tower stays reachable after it has fallen but is no longer active, so
                // it has no place on the screen to check.
                if (!tower->gameObject().activeInHierarchy()) continue;  // fallen
                const std::string towerName = tower->gameObject().name();
                const Box standing = OnScreenAboveGround(cam, tower->gameObject());
                EXPECT_TRUE(standing.Inside(screen)) << towerName << " whole in view";
                engine::GameObject& health = tower->transform().Find("Health")->gameObject();
                EXPECT_EQ(game::GetText(&health), std::to_string(tower->health)) << "the hit points on the tower";
                // The text's size is in world units, so dividing by the units in a pixel turns it
                // into pixels at the camera's present zoom.
                const float pixels = health.GetComponent<engine::TextRenderer>()->size / cam.unitsPerPixel() / 1.17f;
                // Rounded to the nearest pixel, so 10.5 passes as 11 and 10.4 does not.
                EXPECT_GE(std::lround(pixels), kLegiblePixels) << towerName << "'s hit points";
                // Compared with every drawn element, not just the controls, so a plain picture or
                // caption over a tower fails as well.
                for (const Drawn& d : elements)
                    EXPECT_FALSE(d.box.Overlaps(standing)) << d.path << " covers " << towerName;
            }
            for (const Drawn& d : elements)
                if (!Holds(progress, *d.object)) { EXPECT_FALSE(d.box.Overlaps(bars)) << d.path << " covers the bars"; }
            ExpectControlsApart(w, name);
            ExpectTextsClear(w, std::string("endless ") + name);
        }
    }
}

TEST_F(ScreenLayout, NoTwoMatchControlsLieOverOneAnotherInEveryWindow) {
    for (bool campaign : {false, true}) {
        game::PanelGameplay& bar = OpenMatch(campaign);
        const struct {
            const char* name;
            std::vector<const char*> shown;
        } states[] = {
            {"the drawer", {}},
            {"every warning", {"GameplayScreen/Warnings/LimitLeft", "GameplayScreen/Warnings/LimitRight",
                               "GameplayScreen/Warnings/LimitCoin"}},
            {"blue wins", {"GameplayScreen/LeftWins", "GameplayScreen/Hand", "GameplayScreen/Warnings/LimitLeft"}},
            {"red wins", {"GameplayScreen/RightWins", "GameplayScreen/Hand"}},
            {"the reset hint", {"GameplayScreen/Hand", "GameplayScreen/Warnings/LimitRight"}},
            {"a tutorial hint", {"GameplayScreen/Hints/Hint_hint2"}},
            {"the drawer closed", {"GameplayScreen/OpenDrawer"}},
        };
        for (const Window& w : kWindows) {
            UseWindow(w);
            for (int tab = 0; tab < game::PanelGameplay::kTabCount; ++tab) {
                bar.PressTab(tab);
                // Measured straight after the press, while the tab's floating name is still up.
                // That name must not lie over another control either.
                ExpectControlsApart(w, (campaign ? "campaign tab " : "free play tab ") + std::to_string(tab));
            }
            bar.PressTab(0);
            // Lets the floating name go, so the states below are measured without it.
            Run(2.1f);
            for (const auto& state : states) {
                // This state is known by its name, so the name in the table and the one here have
                // to be changed together. The drawer is hidden for it and shown again afterwards,
                // or the next window would be measured without one.
                const bool closed = std::string(state.name) == "the drawer closed";
                if (closed) Obj("GameplayScreen/Drawer")->SetActive(false);
                for (const char* path : state.shown) Obj(path)->SetActive(true);
                // One frame lets the hint react to the result panel, and is short enough that
                // nothing hides itself before it is measured.
                Run(kDt);
                ExpectControlsApart(w, std::string(campaign ? "campaign, " : "free play, ") + state.name);
                for (const char* path : state.shown) Obj(path)->SetActive(false);
                if (closed) Obj("GameplayScreen/Drawer")->SetActive(true);
            }
        }
    }
}

TEST_F(ScreenLayout, TheResultPanelsStandClearOfTheFightersInEveryWindow) {
    OpenMatch();
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        UseWindow(w);
        Run(3 * kDt);
        const engine::Camera& cam = *engine::Camera::main();
        // A fighter is about 10 units tall; one standing on the ground stays below the panel.
        const float heads = cam.WorldToScreenPoint(Vec2{0, 10.5f}).y;
        for (const char* path : {"GameplayScreen/LeftWins", "GameplayScreen/RightWins"}) {
            engine::GameObject* panel = Obj(path);
            panel->SetActive(true);
            // The panel has just been shown, so it is laid out before its rectangle is read.
            UseWindow(w);
            const Box box = RectOf(*panel);
            EXPECT_GT(box.lo.y, heads) << path;
            EXPECT_TRUE(box.Inside({{0, 0}, {float(w.w), float(w.h)}})) << path;
            EXPECT_FALSE(box.Overlaps(RectOf(*Obj("GameplayScreen/ResetButton")))) << path;
            panel->SetActive(false);
        }
        // The red panel has no empty line between its title and its button.
        const Box title = RectOf(*Obj("GameplayScreen/RightWins/Inner/Title"));
        const Box again = RectOf(*Obj("GameplayScreen/RightWins/Inner/Again"));
        // The gap runs from the title's lower edge to the button's upper edge. The limit grows
        // with the window: 12 pixels at a height of 720, 18 at 1080.
        EXPECT_LT(title.lo.y - again.hi.y, 12.0f * w.h / 720);
    }
}

}  // namespace
