#pragma once

#include "kx_uniqueAttribute.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

// The prefix form's attribute list in its stored form: each list row is
// one attribute, each cell text, and the column `unique_attribute` holds
// the rows as one JSON array of attribute objects.
class kx_attributeJson
{
public:
    enum Cell
    {
        NAME,
        TYPE,
        REGULAR_EXPRESSION,
        CANDIDATES,  // empty, or compact JSON
        REMARK,
        ALLOW_NULL,
        CELL_COUNT
    };
    using Row = std::array<wxString, CELL_COUNT>;

    // The rows as compact JSON; the empty text for no rows.
    static std::string write(const std::vector<Row>& rows);

    // Hands one row per stored attribute to `append`, in stored order. A text
    // of fewer than 4 characters holds none. The JSON library's errors reach
    // the caller; the rows handed over before the fault stay handed over.
    static void read(const wxString& text, const std::function<void(const Row&)>& append);

    // The candidates of a row's cell as the definition dialog shows them:
    // numbers for the number kinds, texts for the text kinds, none for the
    // others. A candidate that does not fit the kind raises the JSON
    // library's type error.
    static wxArrayString candidates(const wxString& cell, tp_unique_attribute_type type);
};
