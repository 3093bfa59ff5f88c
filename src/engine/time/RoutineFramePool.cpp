#include "engine/time/RoutineTask.h"

#include <array>
#include <cstdlib>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// A block on a free list reads as freed, so the address sanitizer still sees a routine's frame
// used after it ended.
#define BRAWL_FRAME_FREED(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define BRAWL_FRAME_IN_USE(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define BRAWL_FRAME_FREED(block, size) ((void)(block), (void)(size))
#define BRAWL_FRAME_IN_USE(block, size) ((void)(block), (void)(size))
#endif

namespace engine {
namespace {

// Free lists of blocks in sizes of 64-byte steps; larger frames come from the heap. Blocks are
// carved from 64 KiB slabs and never returned: the pool only grows to the most routines alive.
class FramePool {
public:
    static constexpr std::size_t Step = 64;
    static constexpr std::size_t Classes = 16;
    static constexpr std::size_t SlabSize = 64 * 1024;

    void* allocate(std::size_t size) {
        std::size_t cls = classOf(size);
        if (cls >= Classes) {
            return ::operator new(size);
        }
        std::vector<void*>& free = free_[cls];
        if (free.empty()) {
            refill(cls);
        }
        void* block = free.back();
        free.pop_back();
        BRAWL_FRAME_IN_USE(block, blockSize(cls));
        return block;
    }

    void release(void* block, std::size_t size) {
        std::size_t cls = classOf(size);
        if (cls >= Classes) {
            ::operator delete(block);
            return;
        }
        BRAWL_FRAME_FREED(block, blockSize(cls));
        free_[cls].push_back(block);
    }

private:
    static std::size_t classOf(std::size_t size) { return (size + Step - 1) / Step - 1; }
    static std::size_t blockSize(std::size_t cls) { return (cls + 1) * Step; }

    void refill(std::size_t cls) {
        auto* slab = static_cast<char*>(::operator new(SlabSize, std::align_val_t{Step}));
        slabs_.push_back(slab);
        BRAWL_FRAME_FREED(slab, SlabSize);
        std::size_t count = SlabSize / blockSize(cls);
        // Pushed in reverse so blocks are handed out in address order.
        for (std::size_t i = count; i-- > 0;) {
            free_[cls].push_back(slab + i * blockSize(cls));
        }
    }

    std::array<std::vector<void*>, Classes> free_;
    std::vector<char*> slabs_;
};

FramePool& pool() {
    // Lives as long as the program: frames may end during static destruction.
    static FramePool* instance = new FramePool();
    return *instance;
}

} // namespace

void* Routine::promise_type::operator new(std::size_t size) { return pool().allocate(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) { pool().release(frame, size); }

} // namespace engine
