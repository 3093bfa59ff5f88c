#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define BRAWL_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRAWL_LEAK_CHECKS 1
#endif
#endif

#ifdef BRAWL_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

namespace backend::sdl {

// While one exists, the leak checker ignores what this thread allocates. For the GL driver only:
// Mesa keeps allocations past unloading itself, so they would read as our leaks.
class ForeignAllocations {
public:
#ifdef BRAWL_LEAK_CHECKS
    ForeignAllocations() {
        __lsan_disable();
    }
    ~ForeignAllocations() {
        __lsan_enable();
    }
#else
    // Not trivial, so a scope holding one is not an unused variable.
    ForeignAllocations() {}
    ~ForeignAllocations() {}
#endif
    ForeignAllocations(const ForeignAllocations&) = delete;
    ForeignAllocations& operator=(const ForeignAllocations&) = delete;
};

} // namespace backend::sdl
