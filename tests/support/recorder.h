/*
 * Components write "label.step" entries into one journal that the test owns, so the order of
 * engine steps can be compared across several objects. Count and IndexOf then query that journal
 * by exact entry, such as "r.Start".
 */
#pragma once
// A component that records its engine steps into a shared journal, for order tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    Journal* journal = nullptr;
    std::string label = "r";
    std::function<void(Recorder&)> onUpdate;

    void note(const std::string& step) {
        // Without a journal the step is dropped. A journal that is set must outlive the component,
        // since OnDestroy writes too.
        if (journal) journal->push_back(label + "." + step);
    }
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void FixedUpdate() override { note("FixedUpdate"); }
    void Update() override {
        // Noted before the hook runs, so whatever the hook triggers lands after this entry.
        note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }
};

inline int Count(const Journal& j, const std::string& entry) {
    int n = 0;
    for (const auto& e : j) n += e == entry;
    return n;
}

inline int IndexOf(const Journal& j, const std::string& entry) {
    for (size_t i = 0; i < j.size(); ++i)
        if (j[i] == entry) return static_cast<int>(i);
    // -1 sorts before every real index, so check that an entry exists before comparing positions.
    return -1;
}

}  // namespace testing_support
