#pragma once
// Every enabled instance of a type, in the order they were enabled, for the systems that walk
// them (drawing, sound, cameras). A type derives from LiveList<Itself> and calls Enlist() when
// it becomes enabled and Delist() when it stops; destruction delists.
#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class LiveList {
public:
    static const std::vector<T*>& Live() { return All(); }

protected:
    LiveList() = default;
    LiveList(const LiveList&) = delete;
    LiveList& operator=(const LiveList&) = delete;
    ~LiveList() { Delist(); }

    void Enlist() {
        if (self_) return;
        self_ = static_cast<T*>(this);
        All().push_back(self_);
    }
    // Safe in destructors: the entry is found by the pointer kept when enlisting.
    void Delist() {
        if (!self_) return;
        std::erase(All(), self_);
        self_ = nullptr;
    }

private:
    static std::vector<T*>& All() {
        static std::vector<T*> all;
        return all;
    }
    T* self_ = nullptr;
};

}  // namespace engine
