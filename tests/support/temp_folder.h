/*
 * Gives a test a randomly named folder that lives as long as its TempFolder object, plus helpers
 * to write text files and read JSON lines back.
 */
#pragma once
// A fresh folder per test, removed afterwards.
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() / ("rb_test_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string File(const std::string& name) const { return (path / name).string(); }
};

// Blank lines are skipped, a malformed line throws, and a file that cannot be opened gives an
// empty list.
inline std::vector<nlohmann::json> ReadJsonLines(const std::string& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(nlohmann::json::parse(line));
    return out;
}

// Replaces existing content; the temporary stream closes at the end of the statement, so the text
// can be read at once.
inline void WriteText(const std::string& file, const std::string& text) { std::ofstream(file) << text; }
