#include "deletion_watch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
// Constant-initialised, so usable by allocations made before main. Other
// threads of the toolkit may delete at any time: every entry is atomic.
struct WatchedBlock
{
    std::atomic<const void*> block{nullptr};
    std::atomic<bool> deleted{false};
};

WatchedBlock watched[DeletionWatch::m_capacity];
std::atomic<std::size_t> watchedCount{0};

void noteDeletion(const void* block) noexcept
{
    if (!block)
        return;
    const std::size_t count = watchedCount.load();
    for (std::size_t i = 0; i < count; ++i)
        if (watched[i].block.load() == block)
            watched[i].deleted.store(true);
}

void* allocate(std::size_t size)
{
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

void release(void* block) noexcept
{
    noteDeletion(block);
    std::free(block);
}
} // namespace

// Every unaligned form, so that no block of one allocator reaches the other
// (the address sanitizer brings its own operator new and delete). The
// aligned forms stay the library's: they are paired among themselves.
void* operator new(std::size_t size)
{
    return allocate(size);
}

void* operator new[](std::size_t size)
{
    return allocate(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return std::malloc(size ? size : 1);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return std::malloc(size ? size : 1);
}

void operator delete(void* block) noexcept
{
    release(block);
}

void operator delete[](void* block) noexcept
{
    release(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    release(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    release(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept
{
    release(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    release(block);
}

DeletionWatch::DeletionWatch()
{
    EXPECT_EQ(watchedCount.load(), 0u) << "one watch at a time";
}

DeletionWatch::~DeletionWatch()
{
    const std::size_t count = watchedCount.exchange(0);
    for (std::size_t i = 0; i < count; ++i)
    {
        watched[i].block.store(nullptr);
        watched[i].deleted.store(false);
    }
}

void DeletionWatch::watch(const void* block)
{
    const std::size_t count = watchedCount.load();
    ASSERT_LT(count, m_capacity);
    watched[count].deleted.store(false);
    watched[count].block.store(block);
    watchedCount.store(count + 1);
}

bool DeletionWatch::deleted(const void* block) const
{
    const std::size_t count = watchedCount.load();
    for (std::size_t i = 0; i < count; ++i)
        if (watched[i].block.load() == block)
            return watched[i].deleted.load();
    ADD_FAILURE() << "a block that is not watched";
    return false;
}
