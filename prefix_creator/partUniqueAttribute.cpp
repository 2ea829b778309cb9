#include "partUniqueAttribute.h"

const std::string stPartUniqueAttribute::m_key_name = "name";
const std::string stPartUniqueAttribute::m_key_type = "type";
const std::string stPartUniqueAttribute::m_key_multiValue = "multi_value";
const std::string stPartUniqueAttribute::m_key_regularExpression = "regular_expression";
const std::string stPartUniqueAttribute::m_key_candidateItem = "candidate_item";
const std::string stPartUniqueAttribute::m_key_remark = "remark";
const std::string stPartUniqueAttribute::m_key_allowNull = "allow_null";
const std::string stPartUniqueAttribute::m_key_value = "value";

partUniqueAttribute::partUniqueAttribute(wxWindow* parent, const nlohmann::json&, tp_operationStatus status, int id,
                                         const wxPoint& pos, const wxSize& size, long style, const wxString& name)
    : wxPanel(parent, id, pos, size, style, name), m_operationStatus(status)
{
}

partUniqueAttribute::~partUniqueAttribute() = default;

wxString partUniqueAttribute::getName() const
{
    return m_name;
}
void partUniqueAttribute::clearForm() {}
void partUniqueAttribute::setOperationStatus(tp_operationStatus status)
{
    m_operationStatus = status;
}
bool partUniqueAttribute::validityCheck()
{
    return true;
}
nlohmann::json partUniqueAttribute::genJson() const
{
    return nlohmann::json::object();
}
void partUniqueAttribute::fillForm(const std::string&) {}
void partUniqueAttribute::readDefinition(const nlohmann::json&) {}
void partUniqueAttribute::showCandidates(wxCommandEvent&) {}
