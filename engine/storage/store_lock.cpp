/*
 * Polls flock until it gets the lock or the wait runs out. Failure throws nothing and leaves fd_
 * at -1 with a reason, so callers must check held(). flock treats each open separately, so a
 * second StoreLock on the same store within one thread waits out the full time.
 */
#include "engine/storage/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace engine {

StoreLock::StoreLock(const std::string& storePath) {
    const std::string path = storePath + ".lock";
    // O_CLOEXEC keeps a started program from inheriting the descriptor and holding the lock on.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        failure_ = "cannot open " + path + " (" + std::strerror(errno) + ")";
        return;
    }
    using Clock = std::chrono::steady_clock;
    const auto giveUp = Clock::now() + std::chrono::duration<double>(kWaitSeconds);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because later calls may overwrite errno.
        const int error = errno;
        if ((error != EWOULDBLOCK && error != EINTR) || Clock::now() >= giveUp) {
            failure_ = error == EWOULDBLOCK ? path + " stayed taken for " + std::to_string(static_cast<int>(kWaitSeconds)) + " s"
                                            : "cannot lock " + path + " (" + std::strerror(error) + ")";
            ::close(fd);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    fd_ = fd;
}

StoreLock::~StoreLock() {
    // Closing the only descriptor of the open file releases its lock.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
