/*
 * Converts an attribute definition between its fields, a row of list cells and a JSON object. Kind
 * names and kind values sit in parallel arrays that two lookups read in opposite directions.
 * Writing picks the JSON form of the candidates by kind and turns empty optional texts into null;
 * reading parses the text and turns null or missing optional texts back into empty ones.
 */
#include "kx_uniqueAttribute.h"

#include "kx_attributeReading.h"
#include "kx_lookup.h"
#include "kx_parseJson.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

const wxString kx_uniqueAttribute::m_allowNullText = wxS("允许为空");
const wxString kx_uniqueAttribute::m_notAllowNullText = wxS("不能为空");
// Paired by position with m_unique_attribute_value, so both arrays must change together: index 2
// here is the name of UA_NUMBER_INPUT, whose value is 4.
const wxString kx_uniqueAttribute::m_unique_attribute_text[m_qty_unique_attribute] = {
    wxS("布尔型"), wxS("数字选择型"), wxS("数字输入型"), wxS("文字选择型"), wxS("文字输入型"),
};

namespace
{
// Compares whole values, not bits: a combination such as 2 | 4 = 6 is no number kind.
bool isNumberKind(tp_unique_attribute_type type)
{
    return type == UA_NUMBER_SELECT || type == UA_NUMBER_INPUT;
}

bool isTextKind(tp_unique_attribute_type type)
{
    return type == UA_TEXT_SELECT || type == UA_TEXT_INPUT;
}

json numbersOf(const wxArrayString& candidates)
{
    // Starting from an array rather than a null value makes an empty list come out as [] and not
    // as null.
    json numbers = json::array();
    for (const wxString& candidate : candidates)
        numbers.push_back(kx_attributeReading::jsonNumber(candidate));
    return numbers;
}

json textsOf(const wxArrayString& candidates)
{
    json texts = json::array();
    for (const wxString& candidate : candidates)
        texts.push_back(candidate.utf8_string());
    return texts;
}

// The counterpart of optionalText, which reads the null back as an empty text.
json textOrNull(const wxString& text)
{
    return text.empty() ? json(nullptr) : json(text.utf8_string());
}

// A wxString can hold code units that have no UTF-8 form (a lone surrogate);
// they are written as U+FFFD instead of making the JSON library throw.
std::string compact(const json& document)
{
    return document.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Takes the document as mutable because indexing then inserts null for a missing key, which a
// const document cannot do. A value that is neither null nor text throws the library's type error.
wxString optionalText(json& document, const char* key)
{
    const json& node = document[key];
    return node.is_null() ? wxString() : wxString::FromUTF8(node.get<std::string>());
}
} // namespace

kx_uniqueAttribute::kx_uniqueAttribute() = default;
kx_uniqueAttribute::~kx_uniqueAttribute() = default;

wxString kx_uniqueAttribute::getName() const
{
    return m_name;
}

tp_unique_attribute_type kx_uniqueAttribute::getTypeValue(const wxString& text)
{
    return pairedOrFirst(m_unique_attribute_text, m_unique_attribute_value, text);
}

wxString kx_uniqueAttribute::getTypeName(tp_unique_attribute_type type)
{
    return pairedOrFirst(m_unique_attribute_value, m_unique_attribute_text, type);
}

wxVector<wxVariant> kx_uniqueAttribute::toRowData() const
{
    // Only number kinds show numbers; any other kind that carries candidates
    // shows them as the texts they are.
    wxString candidates;
    // Without candidates the cell stays blank instead of showing [].
    if (!m_candidateItems.empty())
        candidates = wxString::FromUTF8(
            compact(isNumberKind(m_type) ? numbersOf(m_candidateItems) : textsOf(m_candidateItems)));

    wxVector<wxVariant> row;
    row.push_back(wxVariant(m_name));
    row.push_back(wxVariant(getTypeName(m_type)));
    row.push_back(wxVariant(m_regularExpression));
    row.push_back(wxVariant(candidates));
    row.push_back(wxVariant(m_remark));
    row.push_back(wxVariant(m_allowNull ? m_allowNullText : m_notAllowNullText));
    return row;
}

std::string kx_uniqueAttribute::toJson() const
{
    // The library's default object sorts its keys, so the output starts with "allow_null" whatever
    // the order of these assignments.
    json object = json::object();
    object["name"] = m_name.utf8_string();
    object["type"] = static_cast<std::int32_t>(m_type);
    object["multi_value"] = false;
    object["regular_expression"] = textOrNull(m_regularExpression);
    // Boolean attributes have nothing to choose from and write null. A type outside the five kinds
    // matches no branch, so its object has no "candidate_item" at all.
    if (m_type == UA_BOOLEAN)
        object["candidate_item"] = nullptr;
    else if (isNumberKind(m_type))
        object["candidate_item"] = numbersOf(m_candidateItems);
    else if (isTextKind(m_type))
        object["candidate_item"] = textsOf(m_candidateItems);
    object["remark"] = textOrNull(m_remark);
    object["allow_null"] = m_allowNull;
    object["value"] = textOrNull(m_value);
    return compact(object);
}

kx_uniqueAttribute kx_uniqueAttribute::toObject(const std::string& text)
{
    // Indexing a mutable document makes a missing key read as null, so a
    // required key that is absent fails its typed conversion.
    json document = kx_parseJson(text);
    // Filled locally and returned only when every conversion has succeeded, so an error never
    // leaves the caller with a half-read attribute.
    kx_uniqueAttribute attribute;
    attribute.m_name = wxString::FromUTF8(document["name"].get<std::string>());
    attribute.m_type = kx_attributeReading::kind(document["type"]);
    attribute.m_multiValue = document["multi_value"].get<bool>();
    attribute.m_regularExpression = optionalText(document, "regular_expression");
    // Iterating null makes no passes, so a missing or null list leaves the candidates empty.
    for (const json& candidate : document["candidate_item"])
        attribute.m_candidateItems.push_back(wxString::FromUTF8(candidate.get<std::string>()));
    attribute.m_remark = optionalText(document, "remark");
    attribute.m_allowNull = document["allow_null"].get<bool>();
    attribute.m_value = optionalText(document, "value");
    return attribute;
}
