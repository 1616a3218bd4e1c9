#pragma once
// The window backend: a resizable SDL window with a vsync'd renderer (SDL's software renderer
// where there is no graphics card), whose events become input (the left mouse button also acts
// as one touch, the wheel as the zoom wheel, real touches as touches, keys as keys).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/render/painter.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

struct WindowSettings {
    std::string title = "Game";
    int width = 1280;
    int height = 720;
    bool vsync = true;
};

class SdlWindow {
public:
    // Null (with the reason in `error`) when there is no display or no window can be made.
    static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings, std::string& error);
    ~SdlWindow();

    // Feeds pending events to Input; false once the window was closed.
    bool PumpEvents();
    Painter& painter() { return *painter_; }
    // Whether presenting waits for the display's refresh; without it the frame loop keeps time.
    bool vsync() const { return vsync_; }
    // Shows the frame drawn, unless it is the same as the one on the display.
    void Present();
    // Writes what was last drawn as a PNG.
    bool SaveScreenshot(const std::string& path);

    // Called from PumpEvents when the window is minimised or restored, and loses or gains focus.
    std::function<void(bool paused)> onPause;
    std::function<void(bool focused)> onFocus;

private:
    SdlWindow() = default;
    void Translate(const SDL_Event& e);
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    std::map<int64_t, int> fingers_;  // device finger → touch id (1 up; 0 is the mouse)
    bool open_ = true;
    bool software_ = false;  // the renderer is SDL's software one
    bool vsync_ = false;
    bool exposed_ = false;  // the display wants the whole window again
};

}  // namespace engine
