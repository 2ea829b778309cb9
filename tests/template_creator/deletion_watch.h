#pragma once

#include <cstddef>

// Tells which of a few heap blocks made with `new` were deleted while it
// lives. The test binary replaces the global operator new and delete (on
// malloc and free) for this; a leaked block never reaches delete, and no
// other block can be deleted at its address while it is still alive.
class DeletionWatch
{
public:
    static constexpr std::size_t m_capacity = 16;

    DeletionWatch();
    ~DeletionWatch();
    DeletionWatch(const DeletionWatch&) = delete;
    DeletionWatch& operator=(const DeletionWatch&) = delete;

    // Watches `block`, which must be alive.
    void watch(const void* block);
    bool deleted(const void* block) const;
};
