#include "engine/core/json_file.h"

#include <algorithm>
#include <cctype>

#include "engine/core/json_text.h"
#include "engine/core/regular_file.h"

namespace engine {

nlohmann::json ReadJsonFile(const std::string& path, const std::string& what, size_t maxBytes) {
    std::string text;
    if (FileRead r = ReadRegularFile(path, text, maxBytes); r != FileRead::Ok)
        throw std::runtime_error(path + ": the " + what + " " + Describe(r, maxBytes));
    try {
        return ParseJsonText(text);
    } catch (const JsonTextError& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

namespace {
// "/events/3/hold" as "events[3].hold".
std::string FieldPath(const std::string& pointer) {
    std::string out;
    size_t at = 1;
    while (at <= pointer.size()) {
        size_t end = pointer.find('/', at);
        if (end == std::string::npos) end = pointer.size();
        std::string token = pointer.substr(at, end - at);
        for (size_t i; (i = token.find("~1")) != std::string::npos;) token.replace(i, 2, "/");
        for (size_t i; (i = token.find("~0")) != std::string::npos;) token.replace(i, 2, "~");
        const bool index = !token.empty() && std::all_of(token.begin(), token.end(), [](unsigned char c) {
            return std::isdigit(c);
        });
        if (index) out += "[" + token + "]";
        else out += (out.empty() ? "" : ".") + token;
        at = end + 1;
    }
    return out;
}
}  // namespace

std::string DescribeJsonError(const nlohmann::json::exception& e) {
    // "[json.exception.type_error.302] (/kinds/Sword/itemAnimator) type must be boolean, ..."
    std::string text = e.what();
    if (!text.empty() && text[0] == '[') {
        const size_t close = text.find("] ");
        if (close != std::string::npos) text.erase(0, close + 2);
    }
    if (text.rfind("(/", 0) == 0) {
        const size_t close = text.find(") ");
        if (close != std::string::npos) return FieldPath(text.substr(1, close - 1)) + ": " + text.substr(close + 2);
    }
    return text;
}

}  // namespace engine
