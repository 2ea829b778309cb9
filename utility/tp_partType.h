#pragma once

#include <cstdint>

// Which catalogue a page, form or dialog serves.
enum tp_partType : std::int32_t
{
    NOTHING = 0,
    MATERIAL = 1,
    DOCUMENT = 2,
    SUPPLIER = 3,
};

// The editing state of a page, form or dialog.
enum tp_operationStatus : std::int32_t
{
    OS_NEW = 0,
    OS_EDIT = 1,
    OS_BROWSE = 3,
};
