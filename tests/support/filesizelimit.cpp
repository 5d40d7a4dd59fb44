/*
 * Lowers the soft file size limit and ignores SIGXFSZ for the object's lifetime.
 */
#include "support/filesizelimit.h"

#include <csignal>
#include <gtest/gtest.h>

FileSizeLimit::FileSizeLimit(qint64 bytes) {
    ::getrlimit(RLIMIT_FSIZE, &m_old);
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit stays as it is, since an unprivileged process could not raise it again.
    const rlimit lowered = {rlim_t(bytes), m_old.rlim_max};
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
}
