/*
 * Answers a dependency check from scripted fields. The result is settled when the check is asked
 * for and delivered later through the game-thread queue, so changing the script in between does
 * not affect an answer already on its way.
 */
#include "engine/services/dependency_check.h"

#include "engine/services/game_thread.h"

namespace engine::services {

namespace {
DependencyCheck* g_current = nullptr;
}

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // For integers outside the enumerators; UnavailableOther has its own name.
    return "Unknown";
}

DependencyCheck& DependencyCheck::Current() {
    static DependencyCheck standIn;
    return g_current ? *g_current : standIn;
}
void DependencyCheck::SetCurrent(DependencyCheck* check) { g_current = check; }

void DependencyCheck::CheckAndFixDependenciesAsync(std::function<void(const DependencyCheckResult&)> onGameThread) {
    DependencyCheckResult result;
    // A failure text leaves the status empty, so receivers need to test it before reading it.
    if (failure.empty()) result.status = answer;
    else result.error = failure;
    // The guard is a weak reference to alive_, which expires with this object, and the callback is
    // then skipped. The result is captured by value because the local one is gone by that time.
    PostToGameThread(alive_, seconds, [result, fn = std::move(onGameThread)] {
        if (fn) fn(result);
    });
}

}  // namespace engine::services
