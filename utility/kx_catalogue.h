#pragma once

#include "tp_partType.h"
#include "utility_export.h"

#include <wx/string.h>

#include <cstddef>
#include <string>

// What the editors know of one catalogue: the statements of its prefix and
// kind-list tables and its fixed kind table.
struct kx_catalogue
{
    tp_partType partType;
    const std::string& prefixListQuery;
    const std::string& prefixInsert;
    const std::string& prefixDelete;
    const std::string& kindListQuery;
    const std::string& kindListInsert;
    // The fixed kinds: kindNames[i] is stored as kindLetters[i].
    const wxString* kindNames;
    const char* kindLetters;
    std::size_t kindCount;
    // The kind name shown for a stored letter (the first kind for any other).
    wxString (*kindName)(char letter);
    // The letter stored for a kind name (the first letter for any other).
    char (*kindLetter)(const wxString& name);
    // Whether the fixed kind table has a kind of that name.
    bool (*isKindName)(const wxString& name);
};

// The catalogue of `partType`; null for NOTHING and any value outside the three.
UTILITY_EXPORT const kx_catalogue* kx_catalogueOf(tp_partType partType);

// The entry for `partType` of a table that holds one entry per catalogue,
// in the order material, document, supplier; null for NOTHING and any value
// outside the three.
template <class Entry>
const Entry* kx_entryOf(const Entry (&materialDocumentSupplier)[3], tp_partType partType)
{
    switch (partType)
    {
    case MATERIAL:
        return &materialDocumentSupplier[0];
    case DOCUMENT:
        return &materialDocumentSupplier[1];
    case SUPPLIER:
        return &materialDocumentSupplier[2];
    default:
        return nullptr;
    }
}
