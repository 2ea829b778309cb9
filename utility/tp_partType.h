#pragma once

#include <cstdint>

// Which catalogue a page, form or dialog serves.
enum tp_partType : int32_t
{
    NOTHING = 0,
    MATERIAL = 1,
    DOCUMENT = 2,
    SUPPLIER = 3,
};
