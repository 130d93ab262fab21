// Preloaded into a program by the allocation benchmarks: counts every heap allocation the
// process makes (its own, the C++ library's, ncurses', SDL's, Xlib's) by standing in front of
// the C library's allocator, and at the exit writes the count to the file named by
// ALLOCATION_COUNT_FILE.
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

std::atomic<unsigned long> allocations{0};

void counted() { allocations.fetch_add(1, std::memory_order_relaxed); }

// Runs when the process exits; written without the allocator, which it counts.
__attribute__((destructor)) void writeCount() {
    const char* path = std::getenv("ALLOCATION_COUNT_FILE");
    if (path == nullptr) return;
    const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return;
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%lu\n", allocations.load());
    if (length > 0) [[maybe_unused]] const ssize_t written = write(file, text, static_cast<std::size_t>(length));
    close(file);
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) {
    counted();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    counted();
    return __libc_calloc(count, size);
}

void* realloc(void* memory, std::size_t size) {
    counted();
    return __libc_realloc(memory, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
    counted();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    counted();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) {
    counted();
    *memory = __libc_memalign(alignment, size);
    return *memory == nullptr ? ENOMEM : 0;
}

void* valloc(std::size_t size) {
    counted();
    return __libc_memalign(static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), size);
}

}  // extern "C"
