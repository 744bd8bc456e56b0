#pragma once

#include <sys/resource.h>

#include <csignal>

namespace testsupport {

// While it lives, no file of this process grows past `bytes`, as on a full disk: the write
// that crosses the limit is cut short and the next one fails ("File too large"; the
// signal the kernel sends for it is ignored). The earlier limit and signal handler come
// back when it goes. Writes to pipes and terminals are not limited.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();

    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    struct sigaction oldAction_ {};
};

}  // namespace testsupport
