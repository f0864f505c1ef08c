// Loaded into a probe to stand in for a file system that gives no locks, as NFS without its
// lock daemon: every flock() fails.
#include <cerrno>

extern "C" int flock(int /*fd*/, int /*operation*/) {
    errno = ENOLCK;
    return -1;
}
