// A global operator new that fails once the live heap of C++ objects would
// pass a fixed cap, as it fails when memory runs out. Linked into a test copy
// of chisq-lines so that its long-line handling runs the same way with and
// without AddressSanitizer (whose own allocator does not throw bad_alloc and
// does not run under an address-space limit).
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

constexpr std::size_t kHeapCap = 8 * 1024 * 1024;
std::atomic<std::size_t> g_live_bytes{0};

void* Allocate(std::size_t size) {
    if (size <= kHeapCap && g_live_bytes.load() + size <= kHeapCap) {
        if (void* p = std::malloc(size == 0 ? 1 : size)) {
            g_live_bytes += malloc_usable_size(p);
            return p;
        }
    }
    throw std::bad_alloc();
}

void Release(void* p) noexcept {
    if (p == nullptr) return;
    g_live_bytes -= malloc_usable_size(p);
    std::free(p);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
