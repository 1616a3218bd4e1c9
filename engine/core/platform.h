#pragma once
// Facts the platform would report on a device, as settings on this build.
#include <string>
#include <vector>

namespace engine {

enum class Reachability { NotReachable, ViaMobileData, ViaLocalNetwork };

struct Platform {
    std::string applicationIdentifier = "com.example.flopfieldfray";
    // Identifiers the application had before, newest first: a store found under one is carried over.
    std::vector<std::string> formerIdentifiers = {"com.example.ragdollbattle"};
    std::string version = "1.0.0";
    Reachability reachability = Reachability::ViaLocalNetwork;
    int vibrations = 0;  // how often Vibrate was called, for tests

    // Logs in this build; a device would buzz.
    void Vibrate();

    static Platform& Current();
};

}  // namespace engine
