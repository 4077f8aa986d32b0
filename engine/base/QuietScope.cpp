/*
 * Points the process's standard error at /dev/null on construction and back on destruction,
 * keeping the real stream in a duplicate descriptor between them.
 */
#include "engine/base/QuietScope.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

QuietScope::QuietScope() : standardError(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (standardError < 0) return;
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (sink < 0) return;
    dup2(sink, STDERR_FILENO);
    close(sink);
}

QuietScope::~QuietScope() {
    if (standardError < 0) return;
    dup2(standardError, STDERR_FILENO);
    close(standardError);
}

}  // namespace engine
