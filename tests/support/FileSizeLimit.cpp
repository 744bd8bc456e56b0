#include "tests/support/FileSizeLimit.h"

#include <gtest/gtest.h>

namespace testsupport {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    EXPECT_EQ(sigaction(SIGXFSZ, &ignore, &oldAction_), 0);
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &old_), 0);
    // Only the soft limit: an unprivileged process can raise it again afterwards.
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FileSizeLimit::~FileSizeLimit() {
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &old_), 0);
    EXPECT_EQ(sigaction(SIGXFSZ, &oldAction_, nullptr), 0);
}

}  // namespace testsupport
