#pragma once

#include "utility_export.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One kind of a stored kind list.
struct tp_kind
{
    std::string name;   // UTF-8
    std::uint8_t code;  // the low 8 bits of its "id": the character code of its letter
};

// Why a stored kind list cannot be read, in the words of each page that
// reads one.
struct tp_kindListFault
{
    // The JSON library's error, as the prefix form logs it, e.g.
    // "[json.exception.type_error.302] type must be number, but is boolean".
    std::string jsonError;
    // As the template panels log it, e.g. "element 2 is not an object",
    // "the document is a number", or the parse error's text.
    std::string description;
};

struct tp_kindListReading
{
    std::vector<tp_kind> kinds;  // none when there is a fault
    std::optional<tp_kindListFault> fault;
};

// Reads a kind list as stored with a catalogue's template table: an array of
// objects with a text "name" and a numeric "id"; an object gives its member
// values in key order, null no kinds. The text is parsed as stored JSON
// (strictly, at most 32 levels deep). An id is taken by its low 8 bits, a
// floating id truncated toward zero; a boolean, or a floating id too large
// for 64 bits, is refused. The first faulty element, and in it "name" before
// "id", is the one reported.
UTILITY_EXPORT tp_kindListReading kx_readKindList(const std::string& text);
