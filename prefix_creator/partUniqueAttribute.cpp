/*
 * Builds one form row from an attribute's JSON definition: a label, a text field for the value
 * and, for kinds chosen from a list, a button that pops up the candidates. The constructor first
 * reads the definition into members, then makes the controls from them. From then on the text
 * field holds the current value, and m_value keeps only the starting one. validityCheck judges the
 * field's text, and genJson writes it back under the same keys that readDefinition reads. A kind
 * without a value field has no txt_value, so the methods that can meet such a row test for it
 * first.
 */
#include "partUniqueAttribute.h"

#include "candidate_icon_svg.h"
#include "kx_attributeReading.h"
#include "kx_numberText.h"
#include "kx_numberValidator.h"
#include "kx_storedJson.h"
#include "wxResource.h"

#include <wx/bmpbuttn.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using nlohmann::json;

// readDefinition and genJson share these keys; a changed spelling would no longer match
// definitions already stored.
const std::string stPartUniqueAttribute::m_key_name = "name";
const std::string stPartUniqueAttribute::m_key_type = "type";
const std::string stPartUniqueAttribute::m_key_multiValue = "multi_value";
const std::string stPartUniqueAttribute::m_key_regularExpression = "regular_expression";
const std::string stPartUniqueAttribute::m_key_candidateItem = "candidate_item";
const std::string stPartUniqueAttribute::m_key_remark = "remark";
const std::string stPartUniqueAttribute::m_key_allowNull = "allow_null";
const std::string stPartUniqueAttribute::m_key_value = "value";

namespace
{
constexpr int ID_BTN_SHOW_CANDIDATES = 5102;

using Keys = stPartUniqueAttribute;

// For these kinds genJson writes value and candidates as JSON numbers; the text kinds keep them as
// strings, so "12" becomes 12 here but stays "12" there.
bool isNumberKind(tp_unique_attribute_type type)
{
    return type == UA_NUMBER_SELECT || type == UA_NUMBER_INPUT;
}

// These kinds are typed into when editable. The other kinds with a field keep it read-only and
// take their value from the candidate menu.
bool isInputKind(tp_unique_attribute_type type)
{
    return type == UA_NUMBER_INPUT || type == UA_TEXT_INPUT;
}

bool hasValueField(tp_unique_attribute_type type)
{
    return type == UA_NUMBER_SELECT || type == UA_NUMBER_INPUT || type == UA_TEXT_SELECT || type == UA_TEXT_INPUT ||
           type == UA_BOOLEAN;
}

wxString textOf(const json& node)
{
    return wxString::FromUTF8(node.get<std::string>());
}

// A JSON number for a number text: an integer within 32 bits, else the
// number the text begins with.
json numberOf(const wxString& text)
{
    // "12" becomes the integer 12, while "3000000000" is beyond 32 bits and is left to
    // leadingNumber.
    if (const std::optional<std::int32_t> whole = kx_attributeReading::integer(text))
        return *whole;
    return kx_attributeReading::leadingNumber(text);
}

// A menu label shows "&" only when doubled; an empty label is refused.
wxString menuLabelOf(const wxString& candidate)
{
    // The blank stands in the menu only: the choice goes by index, so picking it still sets the
    // empty candidate.
    if (candidate.empty())
        return wxS(" ");
    // The copy is changed, not the candidate: "A&B" is listed as "A&&B", drawn as "A&B" and chosen
    // as "A&B".
    wxString label = candidate;
    label.Replace(wxS("&"), wxS("&&"));
    return label;
}

wxString tooltipOf(const wxString& remark, bool allowNull)
{
    return remark + wxS("。\n") + (allowNull ? wxS("允许为空") : wxS("不允许为空"));
}
} // namespace

partUniqueAttribute::partUniqueAttribute(wxWindow* parent, const json& definition, tp_operationStatus status, int id,
                                         const wxPoint& pos, const wxSize& size, long style, const wxString& name)
    : m_operationStatus(status)
{
    // Read before the window exists: a definition that cannot be read
    // leaves nothing behind.
    readDefinition(definition);
    // The controls below take this window as their parent, so it has to exist before them.
    Create(parent, id, pos, size, style, name);
    m_sizer = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(m_sizer);

    lbl_attributeName = new wxStaticText(this, wxID_ANY, m_name);
    const wxBitmap icon = wxResource::loadSvgBaseHeightFromMem(candidate_icon_svg, FromDIP(16));
    if (!hasValueField(m_type))
        return;

    const bool browsing = m_operationStatus == OS_BROWSE;
    makeValueField(!isInputKind(m_type) || browsing, m_value, tooltipOf(m_remark, m_allowNull));
    if (!isInputKind(m_type))
    {
        btn_showCandidates = new wxBitmapButton(this, ID_BTN_SHOW_CANDIDATES, icon);
        if (m_type == UA_BOOLEAN)
            btn_showCandidates->SetToolTip(wxS("显示候选项以供选择"));
        // The button's click is bound on the button, but the menu's on this window, because
        // PopupMenu is called on it and sends the choice here.
        btn_showCandidates->Bind(wxEVT_BUTTON, &partUniqueAttribute::showCandidates, this);
        Bind(wxEVT_MENU, &partUniqueAttribute::chooseCandidate, this);
        // Hidden instead of left out, so that setOperationStatus can show it when the row leaves
        // OS_BROWSE.
        btn_showCandidates->Show(!browsing);
    }
    placeItems();
}

partUniqueAttribute::~partUniqueAttribute() = default;

// The kind must be read before the candidates, since readCandidates interprets them by m_type. A
// member of the wrong JSON type, such as a text for multi_value, makes get throw, which ends the
// constructor before Create.
void partUniqueAttribute::readDefinition(const json& definition)
{
    m_name = textOf(kx_storedJson::member(definition, Keys::m_key_name));
    m_type = kx_attributeReading::kind(kx_storedJson::member(definition, Keys::m_key_type));
    if (const json& expression = kx_storedJson::member(definition, Keys::m_key_regularExpression);
        !expression.is_null())
        m_regularExpression = textOf(expression);
    m_multiValue = kx_storedJson::member(definition, Keys::m_key_multiValue).get<bool>();
    if (const json& candidates = kx_storedJson::member(definition, Keys::m_key_candidateItem); !candidates.is_null())
        readCandidates(candidates);
    m_remark = textOf(kx_storedJson::member(definition, Keys::m_key_remark));
    m_allowNull = kx_storedJson::member(definition, Keys::m_key_allowNull).get<bool>();

    // The JSON type of the value picks the branch, not the attribute's kind. A null matches none
    // of them and leaves the field empty.
    const json& value = kx_storedJson::member(definition, Keys::m_key_value);
    if (value.is_number())
        m_value = kx_numberText::fixed(value.get<double>());
    else if (value.is_string())
        m_value = textOf(value);
    else if (value.is_boolean())
        m_value = value.get<bool>() ? m_true_string : m_false_string;
}

void partUniqueAttribute::readCandidates(const json& candidates)
{
    // A boolean attribute ignores the stored list and takes the fixed pair.
    if (m_type == UA_BOOLEAN)
    {
        m_candidateItems = booleanCandidates();
        return;
    }
    const bool numbers = isNumberKind(m_type);
    if (!numbers && m_type != UA_TEXT_SELECT && m_type != UA_TEXT_INPUT)
        return;
    // A number kind needs numbers here and a text kind strings; get throws on a mix-up. The texts
    // made here are the ones the menu lists and validityCheck compares with.
    for (const json& candidate : candidates)
        m_candidateItems.push_back(numbers ? kx_numberText::general(candidate.get<double>()) : textOf(candidate));
}

wxArrayString partUniqueAttribute::booleanCandidates()
{
    wxArrayString candidates;
    candidates.push_back(m_true_string);
    candidates.push_back(m_false_string);
    return candidates;
}

// Makes the field but does not place it: the caller must run placeItems afterwards. Only an
// editable number input gets the validator.
void partUniqueAttribute::makeValueField(bool readOnly, const wxString& text, const wxString& tooltip)
{
    const long style = readOnly ? wxTE_READONLY : 0;
    if (m_type == UA_NUMBER_INPUT && !readOnly)
    {
        txt_value = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, style,
                                   kx_numberValidator(4));
    }
    else
        txt_value = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, style);
    txt_value->SetToolTip(tooltip);
    txt_value->SetValue(text);
}

// Expects an empty sizer, or the controls would be added twice. The field takes the spare width;
// label and button keep their own.
void partUniqueAttribute::placeItems()
{
    m_sizer->Add(lbl_attributeName, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(5));
    m_sizer->Add(txt_value, 1, wxEXPAND);
    if (btn_showCandidates)
        m_sizer->Add(btn_showCandidates);
}

wxString partUniqueAttribute::getName() const
{
    return m_name;
}

void partUniqueAttribute::clearForm()
{
    if (txt_value)
        txt_value->Clear();
}

void partUniqueAttribute::setOperationStatus(tp_operationStatus status)
{
    if (status == m_operationStatus)
        return;
    m_operationStatus = status;
    // A row of an unknown kind has no field to change.
    if (!txt_value || (status != OS_NEW && status != OS_EDIT && status != 2 && status != OS_BROWSE))
        return;

    const bool browsing = status == OS_BROWSE;
    if (btn_showCandidates)
        btn_showCandidates->Show(!browsing);
    // Read-only style and validator are given when the field is made, so an input kind gets a new
    // field and its text is carried over. The other kinds are read-only in both modes and keep
    // theirs.
    if (isInputKind(m_type))
    {
        const wxString text = txt_value->GetValue();
        txt_value->Destroy();
        makeValueField(browsing, text, m_remark);
    }
    // Clear(false) takes the controls out of the sizer without destroying them. Adding all of them
    // again keeps the order label, field, button; a new field added alone would land behind the
    // others.
    m_sizer->Clear(false);
    placeItems();
    Layout();
}

bool partUniqueAttribute::validityCheck()
{
    if (!txt_value)
        return true;

    const wxString value = txt_value->GetValue();
    const wxString lower = value.Lower();
    const bool choice = m_type == UA_NUMBER_SELECT || m_type == UA_TEXT_SELECT;
    // One broken rule is enough. A choice must equal a candidate including its case: with "M6" and
    // "M8" offered, "m6" is refused.
    const bool invalid = (value.empty() && !m_allowNull) ||
                         (m_type == UA_BOOLEAN && lower != m_true_string && lower != m_false_string) ||
                         (isNumberKind(m_type) && !kx_attributeReading::number(value)) ||
                         (choice && m_candidateItems.Index(value, true) == wxNOT_FOUND);

    // The colour is set on every check, so a corrected field turns white again at the next one.
    txt_value->SetBackgroundColour(invalid ? wxColour(255, 216, 216) : wxColour(255, 255, 255));
    txt_value->Refresh();
    txt_value->Update();
    return !invalid;
}

json partUniqueAttribute::genJson() const
{
    const wxString text = txt_value ? txt_value->GetValue() : wxString();
    // Stays null when the field is empty or the row has none.
    json value = nullptr;
    if (!text.empty())
        value = isNumberKind(m_type)    ? numberOf(text)
                : m_type == UA_BOOLEAN ? json(text == m_true_string)
                                       : json(text.utf8_string());

    // Both number kinds write their candidates as numbers, which is what
    // reading a definition asks of them.
    json candidates = nullptr;
    // A boolean's candidates are written as null, because booleanCandidates can make them again at
    // any time.
    if (!m_candidateItems.empty() && m_type != UA_BOOLEAN)
    {
        candidates = json::array();
        for (const wxString& candidate : m_candidateItems)
            candidates.push_back(isNumberKind(m_type) ? numberOf(candidate) : json(candidate.utf8_string()));
    }

    json object = json::object();
    object[Keys::m_key_type] = static_cast<std::int32_t>(m_type);
    object[Keys::m_key_name] = m_name.utf8_string();
    object[Keys::m_key_value] = value;
    object[Keys::m_key_multiValue] = m_multiValue;
    // An empty expression is written as null, which readDefinition skips, so it comes back empty.
    object[Keys::m_key_regularExpression] =
        m_regularExpression.empty() ? json(nullptr) : json(m_regularExpression.utf8_string());
    object[Keys::m_key_candidateItem] = candidates;
    object[Keys::m_key_remark] = m_remark.utf8_string();
    object[Keys::m_key_allowNull] = m_allowNull;
    return object;
}

void partUniqueAttribute::fillForm(const std::string& value)
{
    if (txt_value)
        txt_value->SetValue(wxString::FromUTF8(value));
}

void partUniqueAttribute::showCandidates(wxCommandEvent&)
{
    // A boolean whose definition had null candidates never went through readCandidates, so the
    // pair is filled in here.
    if (m_type == UA_BOOLEAN)
        m_candidateItems = booleanCandidates();

    wxMenu menu;
    // The menu id is the candidate's index, which chooseCandidate uses to find the text again; the
    // two must stay in step.
    for (size_t i = 0; i < m_candidateItems.size(); ++i)
        menu.Append(static_cast<int>(i), menuLabelOf(m_candidateItems[i]));
    const wxPoint at = btn_showCandidates->GetPosition();
    // Button position and popup point are both relative to this window, so the menu opens at the
    // button's lower left corner.
    PopupMenu(&menu, at.x, at.y + btn_showCandidates->GetSize().GetHeight());
}

void partUniqueAttribute::chooseCandidate(wxCommandEvent& event)
{
    const int index = event.GetId();
    // With three candidates the ids 0 to 2 are taken; any other menu event is passed on to further
    // handlers.
    if (index < 0 || static_cast<size_t>(index) >= m_candidateItems.size())
        return event.Skip();
    txt_value->SetValue(m_candidateItems[static_cast<size_t>(index)]);
}
