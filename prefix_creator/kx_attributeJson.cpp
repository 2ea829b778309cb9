#include "kx_attributeJson.h"

#include "kx_attributeReading.h"
#include "kx_numberText.h"
#include "kx_storedJson.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace
{
json textOrNull(const wxString& text)
{
    return text.empty() ? json(nullptr) : json(text.utf8_string());
}

// Only the input kinds apply a regular expression; a row without a kind
// counts as boolean.
bool keepsRegularExpression(tp_unique_attribute_type type)
{
    return type == UA_NUMBER_INPUT || type == UA_TEXT_INPUT;
}

json objectOf(const kx_attributeJson::Row& row)
{
    using Cell = kx_attributeJson::Cell;
    const wxString& typeCell = row[Cell::TYPE];
    const tp_unique_attribute_type type = kx_uniqueAttribute::getTypeValue(typeCell);

    json object = json::object();
    object["allow_null"] = row[Cell::ALLOW_NULL] == kx_uniqueAttribute::m_allowNullText;
    // Every cell holds valid JSON once it is this long (an empty array is not).
    object["candidate_item"] =
        row[Cell::CANDIDATES].length() < 3 ? json(nullptr) : json::parse(row[Cell::CANDIDATES].utf8_string());
    object["multi_value"] = false;
    object["name"] = textOrNull(row[Cell::NAME]);
    object["regular_expression"] =
        keepsRegularExpression(type) ? textOrNull(row[Cell::REGULAR_EXPRESSION]) : json(nullptr);
    object["remark"] = textOrNull(row[Cell::REMARK]);
    object["type"] = typeCell.empty() ? json(nullptr) : json(static_cast<std::int32_t>(type));
    object["value"] = nullptr;
    return object;
}

// A missing member reads as null, and so does every member of a null element.
const json& memberOrNull(const json& element, const char* key)
{
    static const json null;
    if (element.is_null())
        return null;
    if (!element.is_object())
        throw json::type_error::create(302, "type must be object, but is " + std::string(element.type_name()),
                                       &element);
    const auto found = element.find(key);
    return found == element.end() ? null : *found;
}

wxString textCell(const json& node)
{
    return node.is_null() ? wxString() : wxString::FromUTF8(node.get<std::string>());
}

// A kind beyond 32 bits is no kind, and shows as boolean like every other
// value that is none of the five.
wxString typeCell(const json& node)
{
    if (node.is_null())
        return wxString();
    if (node.is_boolean())
        return kx_uniqueAttribute::getTypeName(static_cast<tp_unique_attribute_type>(node.get<bool>()));
    if (node.is_number())
    {
        try
        {
            return kx_uniqueAttribute::getTypeName(kx_attributeReading::kind(node));
        }
        catch (const json::type_error&)
        {
            return kx_uniqueAttribute::getTypeName(UA_BOOLEAN);
        }
    }
    return kx_uniqueAttribute::getTypeName(kx_attributeReading::kind(node));  // raises the type error
}

wxString candidatesCell(const json& node)
{
    return node.is_null() ? wxString()
                          : wxString::FromUTF8(node.dump(-1, ' ', false, json::error_handler_t::replace));
}

wxString allowNullCell(const json& node)
{
    if (node.is_null())
        return wxString();
    return node.get<bool>() ? kx_uniqueAttribute::m_allowNullText : kx_uniqueAttribute::m_notAllowNullText;
}

kx_attributeJson::Row rowOf(const json& element)
{
    using Cell = kx_attributeJson::Cell;
    kx_attributeJson::Row row;
    row[Cell::NAME] = textCell(memberOrNull(element, "name"));
    row[Cell::TYPE] = typeCell(memberOrNull(element, "type"));
    row[Cell::REGULAR_EXPRESSION] = textCell(memberOrNull(element, "regular_expression"));
    row[Cell::CANDIDATES] = candidatesCell(memberOrNull(element, "candidate_item"));
    row[Cell::REMARK] = textCell(memberOrNull(element, "remark"));
    row[Cell::ALLOW_NULL] = allowNullCell(memberOrNull(element, "allow_null"));
    return row;
}
} // namespace

std::string kx_attributeJson::write(const std::vector<Row>& rows)
{
    if (rows.empty())
        return std::string();
    json document = json::array();
    for (const Row& row : rows)
        document.push_back(objectOf(row));
    // A cell can hold code units without a UTF-8 form (a lone surrogate):
    // they are written as U+FFFD rather than failing the save.
    return document.dump(-1, ' ', false, json::error_handler_t::replace);
}

void kx_attributeJson::read(const wxString& text, const std::function<void(const Row&)>& append)
{
    if (text.length() < 4)
        return;
    // Iterating a JSON value walks an array's elements, an object's member
    // values in key order, nothing for null and any other value once.
    for (const json& element : kx_storedJson::parse(text.utf8_string()))
        append(rowOf(element));
}

wxArrayString kx_attributeJson::candidates(const wxString& cell, tp_unique_attribute_type type)
{
    wxArrayString texts;
    if (cell.length() < 3)
        return texts;
    const bool numbers = type == UA_NUMBER_SELECT || type == UA_NUMBER_INPUT;
    const bool words = type == UA_TEXT_SELECT || type == UA_TEXT_INPUT;
    for (const json& candidate : kx_storedJson::parse(cell.utf8_string()))
    {
        if (numbers)
            texts.push_back(kx_numberText::roundTrip(candidate.get<double>()));
        else if (words)
            texts.push_back(wxString::FromUTF8(candidate.get<std::string>()));
    }
    return texts;
}
