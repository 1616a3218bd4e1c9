#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/component.h"

namespace engine {

struct Scheduler::Task {
    uint64_t seq = 0;
    const Component* owner = nullptr;
    LifeToken life;  // owner's life; empty for engine-owned work
    bool isRoutine = false;
    bool dead = false;
    bool running = false;
    // Calls.
    std::function<void()> fn;
    float period = 0;
    bool repeating = false;
    // Routines: the outermost frame and the innermost one currently waiting.
    Routine::Handle root;
    Routine::Handle current;
    uint64_t dueFrame = 0;
    double due = 0;

    bool ownerGone() const { return owner && (!life || !life->alive); }
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() { Clear(); }

void Scheduler::AddCall(const Component* owner, std::function<void()> fn, double due, float period,
                        bool repeating) {
    auto t = std::make_unique<Task>();
    t->seq = nextSeq_++;
    t->owner = owner;
    if (owner) t->life = owner->lifeToken();
    t->fn = std::move(fn);
    t->due = due;
    t->period = period;
    t->repeating = repeating;
    tasks_.push_back(std::move(t));
}

void Scheduler::CancelCalls(const Component* owner) {
    for (auto& t : tasks_)
        if (!t->isRoutine && t->owner == owner) t->dead = true;
    if (!running_) Compact();
}

bool Scheduler::HasCalls(const Component* owner) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [&](const auto& t) { return !t->isRoutine && !t->dead && !t->ownerGone() && t->owner == owner; });
}

RoutineHandle Scheduler::StartRoutine(const Component* owner, Routine routine, double now, uint64_t frame) {
    if (!routine.valid()) return 0;
    auto owned = std::make_unique<Task>();
    Task& t = *owned;
    t.seq = nextSeq_++;
    t.owner = owner;
    if (owner) t.life = owner->lifeToken();
    t.isRoutine = true;
    t.root = t.current = routine.release();
    tasks_.push_back(std::move(owned));
    // The first step runs at once.
    t.running = true;
    t.current.resume();
    t.running = false;
    Settle(t, now, frame);
    return t.seq;
}

// After a resume: descend into nested routines that just started, climb out of finished ones,
// and record what the innermost frame waits for.
void Scheduler::Settle(Task& t, double now, uint64_t frame) {
    while (!t.dead) {
        Routine::Handle cur = t.current;
        if (cur.done()) {
            if (cur == t.root) {
                Finish(t);
                return;
            }
            Routine::Handle outer = cur.promise().continuation;
            outer.promise().wait = Routine::WaitKind::None;
            outer.promise().nested = {};
            t.current = outer;
            t.running = true;
            outer.resume();  // destroys the finished nested frame as its awaiter goes
            t.running = false;
            continue;
        }
        auto& p = cur.promise();
        if (p.wait == Routine::WaitKind::Nested && p.nested) {
            t.current = p.nested;
            t.running = true;
            t.current.resume();
            t.running = false;
            continue;
        }
        t.due = now + (p.wait == Routine::WaitKind::Seconds ? std::max(0.0f, p.seconds) : 0.0f);
        t.dueFrame = frame + 1;
        return;
    }
    Finish(t);
}

bool Scheduler::Due(const Task& t, double now, uint64_t frame) const {
    if (!t.isRoutine) return t.due <= now;
    if (frame < t.dueFrame) return false;
    const auto& p = t.current.promise();
    switch (p.wait) {
        case Routine::WaitKind::Seconds: return t.due <= now;
        case Routine::WaitKind::Until: return !p.until || p.until();
        default: return true;
    }
}

void Scheduler::Finish(Task& t) {
    t.dead = true;
    if (t.root && !t.running) {
        t.root.destroy();
        t.root = t.current = {};
    }
}

void Scheduler::StopRoutine(const Component* owner, RoutineHandle handle) {
    for (auto& t : tasks_)
        if (t->isRoutine && t->seq == handle && t->owner == owner && !t->dead) Finish(*t);
    if (!running_) Compact();
}

void Scheduler::StopRoutines(const Component* owner) {
    for (auto& t : tasks_)
        if (t->isRoutine && t->owner == owner && !t->dead) Finish(*t);
    if (!running_) Compact();
}

void Scheduler::DropGoneOwners() {
    for (auto& t : tasks_) {
        if (t->dead || !t->ownerGone()) continue;
        if (t->isRoutine) Finish(*t);
        else t->dead = true;
    }
    if (!running_) Compact();
}

size_t Scheduler::RoutineCount(const Component* owner) const {
    return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(), [&](const auto& t) {
        return t->isRoutine && !t->dead && !t->ownerGone() && t->owner == owner;
    }));
}

bool Scheduler::IsRunning(const Component* owner, RoutineHandle handle) const {
    return handle != 0 && std::any_of(tasks_.begin(), tasks_.end(), [&](const auto& t) {
        return t->isRoutine && t->seq == handle && t->owner == owner && !t->dead && !t->ownerGone();
    });
}

void Scheduler::Run(double now, uint64_t frame) {
    running_ = true;
    // Only work that exists when the run starts; tasks_ may grow while it runs.
    std::vector<Task*> due;
    for (auto& t : tasks_) {
        if (t->dead) continue;
        if (t->ownerGone()) {
            Finish(*t);
            continue;
        }
        if (Due(*t, now, frame)) due.push_back(t.get());
    }
    // Sequence numbers are unique and a due task's time is a number (it compared at most `now`),
    // so the order is total: a plain sort gives the one order, without a stable sort's buffer.
    std::sort(due.begin(), due.end(), [](const Task* a, const Task* b) {
        return a->due != b->due ? a->due < b->due : a->seq < b->seq;
    });
    for (Task* t : due) {
        if (t->dead || t->ownerGone()) continue;
        if (!t->isRoutine) {
            if (t->repeating) {
                // Keeps its phase; a period of 0 (or one shorter than a frame) repeats every run.
                t->due = t->period > 0 ? t->due + t->period : now;
            } else {
                t->dead = true;
            }
            auto fn = t->fn;  // the call may cancel itself and drop its task's function
            fn();
        } else {
            t->running = true;
            t->current.resume();
            t->running = false;
            if (t->dead) {
                Finish(*t);  // stopped from inside its own step
                continue;
            }
            Settle(*t, now, frame);
        }
    }
    running_ = false;
    Compact();
}

void Scheduler::Compact() {
    for (auto& t : tasks_)
        if (t->dead && t->root && !t->running) Finish(*t);
    std::erase_if(tasks_, [](const auto& t) { return t->dead && !t->running; });
}

void Scheduler::Clear() {
    for (auto& t : tasks_) {
        t->running = false;
        Finish(*t);
    }
    tasks_.clear();
}

}  // namespace engine
