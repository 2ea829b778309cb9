#pragma once

#include "tp_partType.h"

#include <wx/string.h>

#include <string>

// What a catalogue's page and form read and write: the statements of its
// prefix and kind-list tables and its fixed kind table.
struct kx_partTables
{
    const std::string& listQuery;
    const std::string& insert;
    const std::string& remove;
    const std::string& kindListQuery;
    // The kind name shown for a stored letter (the first kind for any other).
    wxString (*kindName)(char letter);
    // The letter stored for a kind name (the first letter for any other).
    char (*kindLetter)(const wxString& name);
    // Whether the fixed kind table has a kind of that name.
    bool (*isKindName)(const wxString& name);
};

// The tables of a catalogue; null for NOTHING and any value outside the three.
const kx_partTables* partTablesOf(tp_partType partType);
