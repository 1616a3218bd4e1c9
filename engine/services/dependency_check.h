#pragma once
// Stand-in for the platform's check that the analytics services can run. In this build it
// answers "available" unless scripted otherwise; a check that fails hands over an error text
// instead of a status. The answer arrives on the game thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine::services {

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};
const char* DependencyStatusName(DependencyStatus status);

struct DependencyCheckResult {
    std::optional<DependencyStatus> status;  // empty when the check itself failed
    std::string error;
};

class DependencyCheck {
public:
    void CheckAndFixDependenciesAsync(std::function<void(const DependencyCheckResult&)> onGameThread);

    DependencyStatus answer = DependencyStatus::Available;
    std::string failure;  // script: non-empty makes the check fail with this text
    float seconds = 0.1f;

    static DependencyCheck& Current();
    static void SetCurrent(DependencyCheck* check);

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine::services
