#pragma once

#include "prefix_creator_export.h"

#include <wx/dataview.h>

#include <string>

class kx_statement;
struct kx_catalogue;

// The rows of a prefix page's list as its reload makes them, from the rows
// of its catalogue's list query. Exported so that the benchmarks time the
// page's own code.
class PREFIX_CREATOR_EXPORT PrefixListRows
{
public:
    // The list's columns, those of the list query.
    enum Column : unsigned
    {
        PREFIX,
        NAME,
        KIND,
        REMARK,
        SAMPLE,
        UNIQUE_ATTRIBUTE,
        COLUMN_COUNT
    };

    struct Row
    {
        wxVector<wxVariant> cells;
        // The stored columns that hold unreadable bytes, named for the log;
        // empty for a readable row.
        std::string unreadableColumns;
    };

    // An empty store of the list's columns, which the list takes over once
    // it is filled.
    static wxObjectDataPtr<wxDataViewListStore> newStore();
    // The row of the list query's current row; the stored kind letter is
    // shown by its name in `tables`.
    static Row rowOf(const kx_statement& query, const kx_catalogue& tables);
};
