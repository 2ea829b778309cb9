#pragma once

#include "utility_export.h"

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/variant.h>
#include <wx/vector.h>

#include <cstdint>
#include <string>

// The kind of a unique attribute, one bit each.
enum tp_unique_attribute_type : std::int32_t
{
    UA_NUMBER_SELECT = 2,
    UA_NUMBER_INPUT = 4,
    UA_TEXT_SELECT = 8,
    UA_TEXT_INPUT = 16,
    UA_BOOLEAN = 32,
};

// One unique attribute of a prefix, as the definition dialog hands it to the
// prefix form. It crosses library boundaries on the heap: whoever receives
// one deletes it.
class UTILITY_EXPORT kx_uniqueAttribute
{
public:
    kx_uniqueAttribute();
    ~kx_uniqueAttribute();
    kx_uniqueAttribute(const kx_uniqueAttribute&) = default;
    kx_uniqueAttribute& operator=(const kx_uniqueAttribute&) = default;

    wxString getName() const;

    // Unknown texts and values stand for the boolean kind.
    static tp_unique_attribute_type getTypeValue(const wxString& text);
    static wxString getTypeName(tp_unique_attribute_type type);

    // The six cells of the prefix form's attribute list, in its column order.
    wxVector<wxVariant> toRowData() const;
    // One compact JSON object; never fails, whatever the fields hold.
    std::string toJson() const;
    // Reads one JSON object; the JSON library's parse and type errors reach the caller.
    static kx_uniqueAttribute toObject(const std::string& json);

    wxString m_name;
    tp_unique_attribute_type m_type = UA_BOOLEAN;
    bool m_multiValue = false;
    wxString m_regularExpression;
    wxArrayString m_candidateItems;
    wxString m_remark;
    bool m_allowNull = false;
    wxString m_value;

    // The kinds in display order, boolean first.
    static constexpr std::uint64_t m_qty_unique_attribute = 5;
    static const wxString m_unique_attribute_text[m_qty_unique_attribute];
    static constexpr tp_unique_attribute_type m_unique_attribute_value[m_qty_unique_attribute] = {
        UA_BOOLEAN, UA_NUMBER_SELECT, UA_NUMBER_INPUT, UA_TEXT_SELECT, UA_TEXT_INPUT,
    };

    static const wxString m_allowNullText;
    static const wxString m_notAllowNullText;
    static constexpr bool m_allowNullValue = true;
    static constexpr bool m_notAllowNullValue = false;
};
