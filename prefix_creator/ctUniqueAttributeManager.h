#pragma once

#include "prefix_creator_export.h"
#include "partUniqueAttribute.h"
#include "tp_partType.h"

#include <wx/panel.h>

#include <list>
#include <string>

class wxWrapSizer;

// The value form of one prefix: one row per unique-attribute definition of
// its stored JSON, each with a field for a value of its kind.
class PREFIX_CREATOR_EXPORT ctUniqueAttributeManager : public wxPanel
{
public:
    ctUniqueAttributeManager(wxWindow* parent, tp_operationStatus status, int id, const wxPoint& pos,
                             const wxSize& size, long style, const wxString& name);
    ~ctUniqueAttributeManager() override;

    // Appends one row per definition of the UTF-8 JSON text. The JSON
    // library's errors leave by exception; the rows made before stay.
    void generateForm(const std::string& json);
    void clearForm();
    void setOperationStatus(tp_operationStatus status);
    // Checks the rows in order and stops at the first that fails.
    bool validityCheck() const;
    // The rows with their values as one compact JSON array.
    std::string genJsonString() const;
    // Puts the values of a JSON array of attribute objects into the rows of the same names.
    void fillForm(const std::string& json);

private:
    wxWrapSizer* m_sizer = nullptr;
    std::list<partUniqueAttribute*> m_parts;  // child windows, in creation order
    tp_operationStatus m_operationStatus;

    wxDECLARE_EVENT_TABLE();
};
