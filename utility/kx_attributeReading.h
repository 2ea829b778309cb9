#pragma once

#include "kx_uniqueAttribute.h"
#include "utility_export.h"

#include <nlohmann/json.hpp>
#include <wx/string.h>

#include <cstdint>
#include <optional>

// How every editor reads the numbers and kinds of unique attributes, so that
// the record, the definition dialog and the value form agree on what counts
// as a number. Texts are read in the "C" locale whatever the process runs in.
class UTILITY_EXPORT kx_attributeReading
{
public:
    // The whole text as a finite number, read by the C library's rules
    // (leading blanks, a sign or hexadecimal allowed, nothing after it);
    // "inf", "nan" and values beyond a double are no numbers.
    static std::optional<double> number(const wxString& text);
    // The whole text as a base-10 integer within the signed 32-bit range.
    static std::optional<std::int32_t> integer(const wxString& text);
    // The finite number the text begins with, 0 when it begins with none.
    static double leadingNumber(const wxString& text);
    // The JSON number a candidate stands for: an integer when it is one
    // within 32 bits, else its number, else 0.
    static nlohmann::json jsonNumber(const wxString& text);
    // The kind a JSON number holds, unchecked against the five kinds. A
    // value beyond 32 bits raises the JSON library's type error, as does a
    // value that is no number.
    static tp_unique_attribute_type kind(const nlohmann::json& node);
};
