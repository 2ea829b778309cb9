/*
 * Builds a panel with one row per attribute definition in stored JSON and turns the rows back into
 * JSON. generateForm has to run before fillForm, which only puts values into rows that exist and
 * matches them by name. m_parts lists the rows for status changes, checks and output, while the
 * windows themselves belong to the panel.
 */
#include "ctUniqueAttributeManager.h"

#include "kx_numberText.h"
#include "kx_storedJson.h"

#include <wx/wrapsizer.h>

#include <optional>

using nlohmann::json;

namespace
{
// The text a row shows for a stored value; none for a value of another type.
std::optional<std::string> valueText(const json& value)
{
    if (value.is_boolean())
        return std::string(value.get<bool>() ? partUniqueAttribute::m_true_string
                                             : partUniqueAttribute::m_false_string);
    // Every number passes through double, so an integer beyond 2^53 may lose its last digits.
    if (value.is_number())
        return kx_numberText::general(value.get<double>()).utf8_string();
    if (value.is_string())
        return value.get<std::string>();
    return std::nullopt;
}

// The first definition of that name with a showable value wins: if a namesake before it holds
// null, an array or an object, the search goes on.
std::optional<std::string> storedValueOf(const json& definitions, const std::string& name)
{
    for (const json& definition : definitions)
        if (kx_storedJson::member(definition, stPartUniqueAttribute::m_key_name).get<std::string>() == name)
            if (std::optional<std::string> text =
                    valueText(kx_storedJson::member(definition, stPartUniqueAttribute::m_key_value)))
                return text;
    return std::nullopt;
}
} // namespace

wxBEGIN_EVENT_TABLE(ctUniqueAttributeManager, wxPanel)
wxEND_EVENT_TABLE()

ctUniqueAttributeManager::ctUniqueAttributeManager(wxWindow* parent, tp_operationStatus status, int id,
                                                   const wxPoint& pos, const wxSize& size, long style,
                                                   const wxString& name)
    : wxPanel(parent, id, pos, size, style, name), m_operationStatus(status)
{
    m_sizer = new wxWrapSizer(wxHORIZONTAL);
    SetSizer(m_sizer);
}

ctUniqueAttributeManager::~ctUniqueAttributeManager() = default;

void ctUniqueAttributeManager::generateForm(const std::string& text)
{
    // "", "[]" and "null" hold no definition.
    if (text.size() <= 4)
        return;
    const json definitions = kx_storedJson::parse(text);
    for (const json& definition : definitions)
    {
        // The row has to get the current status here, as setOperationStatus returns early when the
        // same status is set again.
        auto* row = new partUniqueAttribute(this, definition, m_operationStatus, wxID_ANY, wxDefaultPosition,
                                            wxDefaultSize, wxTAB_TRAVERSAL, wxPanelNameStr);
        m_parts.push_back(row);
        m_sizer->AddSpacer(FromDIP(40));
        m_sizer->Add(row, 1, wxEXPAND | wxALL, FromDIP(10));
    }
    Layout();
}

void ctUniqueAttributeManager::clearForm()
{
    // The argument true deletes the row windows as well as the sizer items, so the pointers in
    // m_parts dangle until the next line drops them.
    m_sizer->Clear(true);
    m_parts.clear();
}

void ctUniqueAttributeManager::setOperationStatus(tp_operationStatus status)
{
    if (status == m_operationStatus)
        return;
    m_operationStatus = status;
    for (partUniqueAttribute* row : m_parts)
        row->setOperationStatus(status);
    Layout();
}

bool ctUniqueAttributeManager::validityCheck() const
{
    for (partUniqueAttribute* row : m_parts)
        if (!row->validityCheck())
            return false;
    return true;
}

std::string ctUniqueAttributeManager::genJsonString() const
{
    json rows = json::array();
    for (const partUniqueAttribute* row : m_parts)
        rows.push_back(row->genJson());
    // The replace handler writes U+FFFD for invalid UTF-8 instead of throwing. A form without rows
    // gives "[]".
    return rows.dump(-1, ' ', false, json::error_handler_t::replace);
}

void ctUniqueAttributeManager::fillForm(const std::string& text)
{
    const json definitions = kx_storedJson::parse(text);
    // A row without a value in the text keeps what it shows.
    for (partUniqueAttribute* row : m_parts)
        if (const std::optional<std::string> value = storedValueOf(definitions, row->getName().utf8_string()))
            row->fillForm(*value);
}
