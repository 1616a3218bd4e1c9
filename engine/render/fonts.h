#pragma once
// Text drawn with SDL2_ttf. The font files are settings (default: DejaVu Sans from Debian's
// fonts-dejavu-core). Text is rendered to a white texture whose alpha is the glyph coverage, to
// be tinted when drawn; the last few hundred renderings are kept.
#include <list>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/text_anchor.h"
#include "engine/render/texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Fonts {
public:
    static constexpr const char* kDefaultRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kDefaultBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    static Fonts& Current();
    ~Fonts();

    void SetFontPaths(std::string regular, std::string bold = {});
    const std::string& regularPath() const { return regular_; }

    // Lines split at '\n' (and between words to stay within wrapWidth pixels, when it is above
    // 0), lined up left, centre or right by the anchor. Null for empty text or when no font
    // could be opened (reported once).
    TexturePtr Render(const std::string& text, int pixelSize, TextAnchor align = TextAnchor::UpperLeft, bool bold = false,
                      int wrapWidth = 0);
    // Pixel height of one line at that size.
    int lineHeight(int pixelSize, bool bold = false);
    // Width and height in pixels of what Render would draw, without drawing it; 0 × 0 for empty
    // text or no font.
    struct Extent {
        int width = 0, height = 0;
    };
    Extent Measure(const std::string& text, int pixelSize, bool bold = false, int wrapWidth = 0);
    bool available();

private:
    TTF_Font* Font(int pixelSize, bool bold);
    std::vector<std::string> Lines(TTF_Font* font, const std::string& text, int wrapWidth);
    void CloseAll();
    std::string regular_ = kDefaultRegular;
    std::string bold_ = kDefaultBold;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    using Key = std::tuple<std::string, int, int, bool, int>;
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    std::list<std::pair<Key, TexturePtr>> recent_;
    std::unordered_map<Key, std::list<std::pair<Key, TexturePtr>>::iterator, KeyHash> index_;
    bool initialised_ = false;
    bool failed_ = false;
};

}  // namespace engine
