#pragma once
// An exclusive lock shared by every process that opens one store: flock on "<store>.lock"
// beside it, held while the object lives. Saves read the file as it stands, merge and rename
// under it, so one process's save never lands between another's read and rename. The lock file
// stays (removing it would let two processes each lock a file of their own), and a link in its
// place is not followed.
#include <string>

namespace engine {

class StoreLock {
public:
    // Waits for the lock up to kWaitSeconds (a store's save takes milliseconds): a process
    // stopped while it holds the lock never freezes another.
    explicit StoreLock(const std::string& storePath);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    static constexpr double kWaitSeconds = 10;

    bool held() const { return fd_ >= 0; }
    // Why the lock is not held ("" when it is): the lock file cannot be opened, or it stayed taken.
    const std::string& failure() const { return failure_; }

private:
    int fd_ = -1;
    std::string failure_;
};

}  // namespace engine
