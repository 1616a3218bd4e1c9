/*
 * Turns strings into textures through SDL_ttf, with one cache of opened fonts and another of
 * recent renderings. Render and Measure both get their font from Font, which starts the library on
 * first use, and their line breaks from Lines, so they agree on the layout. Once a font fails to
 * open, failed_ makes later requests give up at once, until SetFontPaths clears it.
 */
#include "engine/render/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "engine/core/log.h"

namespace engine {

namespace {
constexpr size_t kKeep = 256;
}

Fonts& Fonts::Current() {
    static Fonts fonts;
    return fonts;
}

Fonts::~Fonts() { CloseAll(); }

// Mixes all five parts of the key. Collisions cost only time, since the map still compares whole
// keys.
size_t Fonts::KeyHash::operator()(const Key& k) const {
    return std::hash<std::string>()(std::get<0>(k)) ^ (std::get<1>(k) * 131) ^ (std::get<2>(k) * 7) ^ std::get<3>(k) ^
           (static_cast<size_t>(std::get<4>(k)) << 20);
}

// index_ holds iterators into recent_, so the two must be emptied together.
void Fonts::CloseAll() {
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    fonts_.clear();
    recent_.clear();
    index_.clear();
}

void Fonts::SetFontPaths(std::string regular, std::string bold) {
    // Neither cache has the font path in its key, so entries from the old files would otherwise
    // still be found.
    CloseAll();
    regular_ = std::move(regular);
    bold_ = bold.empty() ? regular_ : std::move(bold);
    failed_ = false;
}

bool Fonts::available() { return Font(16, false) != nullptr; }

TTF_Font* Fonts::Font(int pixelSize, bool bold) {
    if (failed_) return nullptr;
    if (!initialised_) {
        // The library is started only if nothing else has done so already.
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            LogWarning("text is not drawn: SDL_ttf did not start: ", TTF_GetError());
            failed_ = true;
            return nullptr;
        }
        initialised_ = true;
    }
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((bold ? bold_ : regular_).c_str(), pixelSize);
    // A missing bold file falls back to the regular one, and the result is cached under the bold
    // key, so the fallback is not repeated for that size.
    if (!f && bold) f = TTF_OpenFont(regular_.c_str(), pixelSize);
    if (!f) {
        LogWarning("text is not drawn: cannot open the font \"", bold ? bold_ : regular_, "\": ", TTF_GetError());
        failed_ = true;
        return nullptr;
    }
    fonts_[key] = f;
    return f;
}

int Fonts::lineHeight(int pixelSize, bool bold) {
    TTF_Font* f = Font(std::clamp(pixelSize, 1, 512), bold);
    // Without a font the requested size is returned as given, not clamped.
    return f ? TTF_FontLineSkip(f) : pixelSize;
}

Fonts::Extent Fonts::Measure(const std::string& text, int pixelSize, bool bold, int wrapWidth) {
    if (text.empty() || pixelSize <= 0) return {};
    TTF_Font* font = Font(std::min(pixelSize, 512), bold);
    if (!font) return {};
    Extent e;
    const std::vector<std::string> lines = Lines(font, text, wrapWidth);
    for (const std::string& line : lines) {
        int w = 0, h = 0;
        if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &w, &h);
        e.width = std::max(e.width, w);
    }
    e.height = TTF_FontLineSkip(font) * static_cast<int>(lines.size());
    return e;
}

// Wraps greedily: a word joins the line while the result fits, otherwise it starts the next one. A
// single word wider than wrapWidth is not split and overflows. Wrapping collapses runs of spaces
// to one; unwrapped paragraphs keep them.
std::vector<std::string> Fonts::Lines(TTF_Font* font, const std::string& text, int wrapWidth) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string para;
    while (std::getline(in, para)) {
        if (wrapWidth <= 0) {
            out.push_back(para);
            continue;
        }
        std::istringstream words(para);
        std::string word, line;
        bool any = false;
        while (words >> word) {
            const std::string candidate = line.empty() ? word : line + " " + word;
            int w = 0, h = 0;
            TTF_SizeUTF8(font, candidate.c_str(), &w, &h);
            if (w > wrapWidth && !line.empty()) {
                out.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            any = true;
        }
        out.push_back(any ? line : std::string());
    }
    // getline reports no empty line after a final '\n', so it is added here: "a\n" gives "a" and
    // "".
    if (!text.empty() && text.back() == '\n') out.push_back({});
    return out;
}

TexturePtr Fonts::Render(const std::string& text, int pixelSize, TextAnchor align, bool bold, int wrapWidth) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    pixelSize = std::min(pixelSize, 512);
    const float across = AnchorX(align);
    // Doubling keeps an alignment of one half distinct as an integer. Negative wrap widths become
    // 0, as both mean no wrapping and can share an entry.
    const Key key{text, pixelSize, static_cast<int>(across * 2), bold, std::max(0, wrapWidth)};
    if (auto it = index_.find(key); it != index_.end()) {
        // splice moves the entry to the front without invalidating iterators, so index_ stays
        // correct.
        recent_.splice(recent_.begin(), recent_, it->second);
        return it->second->second;
    }
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return nullptr;

    std::vector<SDL_Surface*> lines;
    int width = 0;
    const int lineHeight = TTF_FontLineSkip(font);
    for (const std::string& line : Lines(font, text, wrapWidth)) {
        SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
        // RGBA32 fixes the byte order in memory on every platform, which puts alpha at offset 3
        // for the loop below.
        SDL_Surface* conv = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (s) SDL_FreeSurface(s);
        // Empty lines are stored as null so that a line's index still gives its vertical place.
        lines.push_back(conv);
        if (conv) width = std::max(width, conv->w);
    }
    const int height = lineHeight * static_cast<int>(lines.size());
    auto tex = std::make_shared<Texture>(std::max(1, width), std::max(1, height), Color::Clear(), "text");
    for (size_t li = 0; li < lines.size(); ++li) {
        SDL_Surface* s = lines[li];
        if (!s) continue;
        const int x0 = static_cast<int>((width - s->w) * across);
        const int top = static_cast<int>(li) * lineHeight;
        SDL_LockSurface(s);
        // A glyph surface can be taller than the line skip, so rows past the bottom of the texture
        // are cut off.
        for (int y = 0; y < s->h && top + y < height; ++y) {
            const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < s->w; ++x) {
                const uint8_t a = row[x * 4 + 3];
                // Rows are flipped, as the texture's y runs upward: with height 40, the first row
                // of the second line (top = 20) lands at y = 19. Skipping zero alpha keeps a
                // line's empty pixels from erasing parts of the line above.
                if (a) tex->SetPixel32(x0 + x, height - 1 - (top + y), {255, 255, 255, a});
            }
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
    }
    tex->Apply();
    recent_.emplace_front(key, tex);
    index_[key] = recent_.begin();
    if (recent_.size() > kKeep) {
        // The key lives in the list node, so the index entry goes first. One removal is enough
        // because each call adds at most one entry.
        index_.erase(recent_.back().first);
        recent_.pop_back();
    }
    return tex;
}

}  // namespace engine
