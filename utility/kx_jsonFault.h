#pragma once

#include "utility_export.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

// A fault met while stored JSON was read, of the three kinds the editors
// tell apart. Each reader logs it in its own words (the reporting is the
// reader's, and so is its logger) and chooses whether to show its box, and
// in which order.
enum class tp_jsonFaultKind
{
    parse,
    type,
    other
};

struct tp_jsonFault
{
    tp_jsonFaultKind kind;
    // The exception's text.
    std::string what;
    // Where a parse error was found; 0 for the other kinds.
    std::size_t byte = 0;
};

// A reader's log formats: `parse` takes the text and the byte, the others
// the text.
struct tp_jsonFaultLines
{
    const char* parse;
    const char* type;
    const char* other;
};

// Runs `read`. A JSON parse error, else a JSON type error, else any other
// standard exception it raises is the fault; what is no standard exception
// goes on to the caller.
UTILITY_EXPORT std::optional<tp_jsonFault> kx_catchJsonFault(const std::function<void()>& read);

// The box of a fault of this kind: no icon and no parent.
UTILITY_EXPORT void kx_showJsonFault(tp_jsonFaultKind kind);

// The fault's log line in the reader's format.
UTILITY_EXPORT std::string kx_jsonFaultLine(const tp_jsonFault& fault, const tp_jsonFaultLines& lines);
