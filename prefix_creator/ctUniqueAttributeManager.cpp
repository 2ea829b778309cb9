#include "ctUniqueAttributeManager.h"

#include <wx/wrapsizer.h>

wxBEGIN_EVENT_TABLE(ctUniqueAttributeManager, wxPanel)
wxEND_EVENT_TABLE()

ctUniqueAttributeManager::ctUniqueAttributeManager(wxWindow* parent, tp_operationStatus status, int id,
                                                   const wxPoint& pos, const wxSize& size, long style,
                                                   const wxString& name)
    : wxPanel(parent, id, pos, size, style, name), m_operationStatus(status)
{
}

ctUniqueAttributeManager::~ctUniqueAttributeManager() = default;

void ctUniqueAttributeManager::generateForm(const std::string&) {}
void ctUniqueAttributeManager::clearForm() {}
void ctUniqueAttributeManager::setOperationStatus(tp_operationStatus status)
{
    m_operationStatus = status;
}
bool ctUniqueAttributeManager::validityCheck() const
{
    return true;
}
std::string ctUniqueAttributeManager::genJsonString() const
{
    return "[]";
}
void ctUniqueAttributeManager::fillForm(const std::string&) {}
