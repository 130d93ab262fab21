// Preloaded into a program by the allocation benchmarks: counts every heap allocation the
// process makes (its own, the C++ library's, ncurses', SDL's, Xlib's) by standing in front of
// the C library's allocator, and at the exit writes to the file named by ALLOCATION_COUNT_FILE
// the count and, second, how many of them the program's own code made: those whose call
// stack, above the C and C++ libraries, is first in the program itself rather than in another
// library (SDL, Xlib, ncurses).
#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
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
std::atomic<unsigned long> programsOwn{0};

// The program's own code: the loaded segments of the executable, the first object the
// dynamic linker lists.
struct Segment {
    std::uintptr_t begin, end;
};
Segment programSegments[16];
int programSegmentCount = 0;

int noteProgram(dl_phdr_info* info, std::size_t, void*) {
    for (int i = 0; i < info->dlpi_phnum && programSegmentCount < 16; ++i) {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        if (header.p_type != PT_LOAD) continue;
        const std::uintptr_t begin = info->dlpi_addr + header.p_vaddr;
        programSegments[programSegmentCount++] = {begin, begin + header.p_memsz};
    }
    return 1;  // the executable alone
}

bool inProgram(void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    for (int i = 0; i < programSegmentCount; ++i)
        if (at >= programSegments[i].begin && at < programSegments[i].end) return true;
    return false;
}

// The C and C++ libraries and this counter, through which every allocation passes on its way
// from whoever asked for it.
bool inRuntime(void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return false;
    const char* name = std::strrchr(info.dli_fname, '/');
    name = name == nullptr ? info.dli_fname : name + 1;
    for (const char* runtime : {"libc.so", "libstdc++.so", "libgcc_s.so", "libm.so", "ld-linux", "liballocation_counter.so"})
        if (std::strncmp(name, runtime, std::strlen(runtime)) == 0) return true;
    return false;
}

// Whether the allocation being counted was asked for by the program's own code.
bool askedByTheProgram() {
    void* frames[48];
    const int count = backtrace(frames, 48);
    for (int i = 1; i < count; ++i) {
        if (inProgram(frames[i])) return true;
        if (!inRuntime(frames[i])) return false;
    }
    return false;
}

// Finding the caller allocates itself the first time (the unwinder is loaded); those
// allocations are counted, not looked into. Static thread storage, which needs no allocation.
__attribute__((tls_model("initial-exec"))) thread_local bool lookingIntoOne = false;

void counted() {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (lookingIntoOne || programSegmentCount == 0) return;
    lookingIntoOne = true;
    if (askedByTheProgram()) programsOwn.fetch_add(1, std::memory_order_relaxed);
    lookingIntoOne = false;
}

__attribute__((constructor)) void findTheProgram() {
    lookingIntoOne = true;
    void* warmUp[4];
    backtrace(warmUp, 4);
    dl_iterate_phdr(noteProgram, nullptr);
    lookingIntoOne = false;
}

// Runs when the process exits; written without the allocator, which it counts.
__attribute__((destructor)) void writeCount() {
    const char* path = std::getenv("ALLOCATION_COUNT_FILE");
    if (path == nullptr) return;
    const int file = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return;
    char text[64];
    const int length = std::snprintf(text, sizeof text, "%lu %lu\n", allocations.load(), programsOwn.load());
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
