/*
 * Opens an SDL window, turns its events into engine input and puts drawn frames on the display.
 * Opening settles on a hardware or a software renderer, and that choice steers the rest:
 * presenting either swaps buffers or copies changed parts of the window surface. Events are to be
 * pumped before each frame, since that also refreshes the software draw target and the screen
 * size. Input positions are converted to frame pixels with y up before they reach the input feed.
 */
#include "engine/app/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "engine/input/input.h"
#include "engine/render/offscreen_target.h"
#include "engine/render/screen.h"

namespace engine {

namespace {

// The letter, digit and function key ranges are mapped by offset, so the KeyCode values in each
// range must stay consecutive and in SDL's order: SDLK_c is 2 past SDLK_a and becomes KeyCode::A +
// 2. Keys not listed give None, which callers drop.
KeyCode FromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        default: return KeyCode::None;
    }
}

int ButtonIndex(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

// Whether the renderer draws on a graphics card: not SDL's software renderer, nor a GL one on a
// CPU rasteriser (Mesa's llvmpipe, softpipe or swrast).
bool HardwareAccelerated(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return false;
    // The prefix also matches "opengles2". Other drivers, and a GL one without a current context
    // to ask, count as hardware.
    if (std::strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext()) return true;
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up at run time, so this code needs no link to a GL library.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return true;
    std::string lower(reinterpret_cast<const char*>(name));
    // Lower-cased so that "Software Rasterizer" matches too; the unsigned char cast matters
    // because tolower is undefined for negative values.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software"})
        if (lower.find(cpu) != std::string::npos) return false;
    return true;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& s, std::string& error) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // The constructor is private, so make_unique cannot be used. From here on each early return
    // runs the destructor, which releases whatever was made so far.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->window_ = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width, s.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, s.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    // Without a graphics card a GL renderer is a CPU rasteriser too, and a costlier one than our
    // own quads on SDL's software renderer; the window's surface then goes to the display
    // directly, not through GL again.
    if (w->renderer_ && !HardwareAccelerated(w->renderer_)) {
        // A window can have only one renderer, so this one must go before the software one is
        // created.
        SDL_DestroyRenderer(w->renderer_);
        w->renderer_ = nullptr;
    }
    if (!w->renderer_) {
        // Must be set before the window's surface is first obtained, as SDL reads the hint then.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    w->painter_ = std::make_unique<Painter>(w->renderer_);
    SDL_RendererInfo info;
    // Asks the renderer what it really is, since vsync may have been requested but not granted. A
    // software renderer reports no vsync here, which leaves the pacing to the frame loop.
    const bool known = SDL_GetRendererInfo(w->renderer_, &info) == 0;
    w->software_ = known && (info.flags & SDL_RENDERER_SOFTWARE);
    w->vsync_ = known && !w->software_ && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    Screen::SetSize(w->painter_->width(), w->painter_->height());
    Input::SetMousePresent(true);
    Input::SetTouchSupported(SDL_GetNumTouchDevices() > 0);
    return w;
}

SdlWindow::~SdlWindow() {
    // The painter was built on the renderer and the renderer on the window, so they go in reverse
    // order. The null checks serve a window whose opening failed halfway.
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlWindow::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e);
    // SDL's software renderer draws into the window's surface, which a resize replaces.
    if (software_) painter_->SetSoftwareTarget(SDL_GetWindowSurface(window_));
    // Read again after the events, so a resize takes effect before the next frame is simulated.
    Screen::SetSize(painter_->width(), painter_->height());
    return open_;
}

void SdlWindow::Translate(const SDL_Event& e) {
    InputFeed& feed = Input::Feed();
    // Window points to frame pixels (they differ on high-density displays), y up.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    // In a 1280x720 window with a 2560x1440 frame both factors are 2, so a click at (100, 50)
    // becomes (200, 1340). The max avoids dividing by zero.
    const float sx = static_cast<float>(painter_->width()) / std::max(1, ww);
    const float sy = static_cast<float>(painter_->height()) / std::max(1, wh);
    auto point = [&](int x, int y) { return Vec2{x * sx, painter_->height() - y * sy}; };
    // SDL also reports touches as a mouse; those count for the mouse only, not as extra touches.
    auto& fingers = fingers_;
    switch (e.type) {
        case SDL_QUIT: open_ = false; break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: if (onPause) onPause(true); break;
                case SDL_WINDOWEVENT_RESTORED: if (onPause) onPause(false); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: if (onFocus) onFocus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: if (onFocus) onFocus(false); break;
                case SDL_WINDOWEVENT_EXPOSED: exposed_ = true; break;
                default: break;
            }
            break;
        case SDL_KEYDOWN:
            // Auto-repeat is dropped, so a held key counts as one press.
            if (!e.key.repeat)
                if (KeyCode k = FromSdl(e.key.keysym.sym); k != KeyCode::None) feed.KeyDown(k);
            break;
        case SDL_KEYUP:
            if (KeyCode k = FromSdl(e.key.keysym.sym); k != KeyCode::None) feed.KeyUp(k);
            break;
        case SDL_MOUSEMOTION: {
            const Vec2 p = point(e.motion.x, e.motion.y);
            feed.MouseMove(p);
            // A touch has no hover, so motion moves touch 0 only while the left button is held.
            if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK)) feed.TouchMove(0, p);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int b = ButtonIndex(e.button.button);
            if (b < 0) break;
            const Vec2 p = point(e.button.x, e.button.y);
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (down) feed.MouseDown(b, p);
            else feed.MouseUp(b, p);
            if (b == 0 && e.button.which != SDL_TOUCH_MOUSEID) {
                if (down) feed.TouchDown(0, p);
                else feed.TouchUp(0, p);
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            float dy = e.wheel.preciseY, dx = e.wheel.preciseX;
            // Undoes the system's reversed scrolling, so the sign means the same for either
            // setting.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dx = -dx, dy = -dy;
            feed.Wheel({dx, dy});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions come as fractions of the window, so they scale straight to frame
            // pixels: (0.25, 0.25) in a 1280x720 frame is (320, 540).
            const Vec2 p{e.tfinger.x * painter_->width(), (1 - e.tfinger.y) * painter_->height()};
            if (e.type == SDL_FINGERDOWN) {
                // Takes the lowest free id from 1 up: with fingers 1 and 2 down, lifting 1 gives
                // the next finger 1 again.
                int id = 1;
                while (true) {
                    bool used = false;
                    for (const auto& [fid, n] : fingers) used |= n == id;
                    if (!used) break;
                    ++id;
                }
                fingers[e.tfinger.fingerId] = id;
                feed.TouchDown(id, p);
            } else if (auto it = fingers.find(e.tfinger.fingerId); it != fingers.end()) {
                // Reached only for a finger whose press was recorded; other moves and lifts are
                // ignored.
                if (e.type == SDL_FINGERMOTION) {
                    feed.TouchMove(it->second, p);
                } else {
                    // The id is read before the erase, which invalidates the iterator and frees
                    // the id.
                    feed.TouchUp(it->second, p);
                    fingers.erase(it);
                }
            }
            break;
        }
        default: break;
    }
}

void SdlWindow::Present() {
    if (!software_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    // Draws that went through SDL's renderer (no raster of our own on this surface) wait in its
    // queue until flushed. The software frame goes to the display only where it changed, unless
    // the display lost what the window showed.
    SDL_RenderFlush(renderer_);
    if (exposed_) {
        // Cleared here, so one expose event costs one full copy, which covers any changed area as
        // well.
        exposed_ = false;
        SDL_UpdateWindowSurface(window_);
        return;
    }
    const SoftwareFrame::Area a = painter_->changedArea();
    if (a.empty()) return;
    // The area's x1 and y1 are exclusive, so x from 10 to 30 is 20 pixels wide.
    const SDL_Rect rect{a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0};
    SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
}

bool SdlWindow::SaveScreenshot(const std::string& path) {
    const int w = painter_->width(), h = painter_->height();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    // Reads the renderer's current target, so call this after drawing and before Present. The PNG
    // is written only if the read succeeded, and the surface is freed either way.
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
              SaveSurfacePng(s, path);
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
