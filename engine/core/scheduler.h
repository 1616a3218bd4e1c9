#pragma once
// Delayed calls, repeating calls and routines, each bound to an owner component (or to no one,
// for engine-owned work such as a timed destroy). Run once per frame, after the per-frame steps:
// due work runs in order of due time, then of creation; work added during a run waits for the
// next run.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Component;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    void AddCall(const Component* owner, std::function<void()> fn, double due, float period, bool repeating);
    void CancelCalls(const Component* owner);
    bool HasCalls(const Component* owner) const;

    RoutineHandle StartRoutine(const Component* owner, Routine routine, double now, uint64_t frame);
    void StopRoutine(const Component* owner, RoutineHandle handle);
    void StopRoutines(const Component* owner);
    size_t RoutineCount(const Component* owner) const;
    // Whether the routine of that handle is still under way (not ended, stopped or orphaned).
    bool IsRunning(const Component* owner, RoutineHandle handle) const;

    // Runs what is due at `now` in frame `frame`.
    void Run(double now, uint64_t frame);
    // Drops everything, for world shutdown.
    void Clear();

private:
    struct Task;
    void Settle(Task& t, double now, uint64_t frame);
    bool Due(const Task& t, double now, uint64_t frame) const;
    void Finish(Task& t);
    void Compact();

    std::vector<std::unique_ptr<Task>> tasks_;
    uint64_t nextSeq_ = 1;
    bool running_ = false;
};

}  // namespace engine
