#include "engine/core/json_text.h"

#include <vector>

namespace engine {

using nlohmann::json;

namespace {

// Cuts `text` to at most `most` bytes without splitting a UTF-8 sequence.
std::string Cut(const std::string& text, size_t most) {
    if (text.size() <= most) return text;
    size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end) + "...";
}

// Whether some list or object of `text` opens below kJsonNestingLimit others. Brackets inside
// texts do not count. A quick pass over the bytes, so the common case costs little.
bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (c == '\\') ++i;
            else if (c == '"') inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kJsonNestingLimit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

// Reads the document again without building it, only to say where the limit is passed (or to
// meet the syntax error that comes first).
class NestingWatch : public nlohmann::json_sax<json> {
public:
    bool null() override { return Element(); }
    bool boolean(bool) override { return Element(); }
    bool number_integer(number_integer_t) override { return Element(); }
    bool number_unsigned(number_unsigned_t) override { return Element(); }
    bool number_float(number_float_t, const string_t&) override { return Element(); }
    bool string(string_t&) override { return Element(); }
    bool binary(binary_t&) override { return Element(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool key(string_t& k) override {
        frames_.back().key = k;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        throw e;
    }

private:
    struct Frame {
        bool list = false;
        long index = -1;
        std::string key;
    };
    bool Element() {
        if (!frames_.empty() && frames_.back().list) ++frames_.back().index;
        return true;
    }
    bool Open(bool list) {
        Element();
        if (static_cast<int>(frames_.size()) >= kJsonNestingLimit) throw JsonTextError(Where());
        frames_.push_back({list, -1, {}});
        return true;
    }
    bool Close() {
        frames_.pop_back();
        return true;
    }
    // "events[0].tap[0][0]...: lists and objects nested more than 64 deep".
    std::string Where() const {
        constexpr size_t kShown = 10;
        std::string path;
        for (size_t i = 0; i < frames_.size() && i < kShown; ++i) {
            const Frame& f = frames_[i];
            if (f.list) path += "[" + std::to_string(f.index) + "]";
            else path += (path.empty() ? "" : ".") + Cut(f.key, 40);
        }
        if (frames_.size() > kShown) path += "...";
        return path + ": lists and objects nested more than " + std::to_string(kJsonNestingLimit) + " deep";
    }
    std::vector<Frame> frames_;
};

// The parser's message, its quote of the text it last read cut short: a text of a million
// letters with a bad escape at its end would be quoted whole.
std::string ParserMessage(const json::exception& e) {
    std::string text = e.what();
    const std::string mark = "last read: '";
    const size_t at = text.find(mark);
    if (at != std::string::npos) {
        const size_t from = at + mark.size();
        const size_t to = text.rfind('\'');
        if (to != std::string::npos && to > from && to - from > 40) {
            size_t start = to - 40;
            while (start < to && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) ++start;
            text = text.substr(0, from) + "..." + text.substr(start);
        }
    }
    return Cut(text, 300);
}

void Brief(const json& j, std::string& out, size_t most) {
    if (out.size() > most) return;
    if (j.is_array() || j.is_object()) {
        const bool list = j.is_array();
        out += list ? '[' : '{';
        bool first = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (out.size() > most) return;
            if (!first) out += ',';
            first = false;
            if (!list) out += json(Cut(it.key(), most)).dump(-1, ' ', false, json::error_handler_t::replace) + ":";
            Brief(it.value(), out, most);
        }
        out += list ? ']' : '}';
    } else if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        out += json(s.substr(0, most + 1)).dump(-1, ' ', false, json::error_handler_t::replace);
    } else {
        out += j.dump();
    }
}

}  // namespace

json ParseJsonText(std::string_view text) {
    try {
        if (NestsTooDeep(text)) {
            NestingWatch watch;
            json::sax_parse(text, &watch);
        }
        return json::parse(text);
    } catch (const json::exception& e) {
        // A syntax error, or a number beyond a double ("1e999"), which the parser reports apart.
        throw JsonTextError("not valid JSON: " + ParserMessage(e));
    }
}

std::string JsonExcerpt(const json& value, size_t most) {
    std::string out;
    Brief(value, out, most);
    if (out.size() <= most) return out;
    return Cut(out, most);
}

}  // namespace engine
