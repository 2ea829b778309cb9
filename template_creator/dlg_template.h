#pragma once

#include "templateItemInfo.h"
#include "template_creator_export.h"
#include "tp_partType.h"

#include <wx/dialog.h>

#include <cstdint>

class wxButton;
class wxTextCtrl;

// The dialog in which one kind-list item is entered or changed. It stays
// alive with its panel and only hides itself; on OK it posts the item to its
// parent as a heap templateItemInfo (template_event.h).
class TEMPLATE_CREATOR_EXPORT dlg_template : public wxDialog
{
public:
    static constexpr int m_id_btn_ok = 5100;
    static constexpr int m_id_btn_cancel = 5101;

    dlg_template(tp_partType partType, wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                 const wxSize& size, long style, const wxString& name);
    ~dlg_template() override;

    void setOperationStatus(tp_operationStatus status);
    void clearDlgForm();
    void setTemplateName(const wxString& name);
    void setTemplateValue(const wxString& value);
    void setTemplateInfo(const templateItemInfo& info);

private:
    void onClick_btn_ok(wxCommandEvent& event);
    void onClick_btn_cancel(wxCommandEvent& event);
    void onClose(wxCloseEvent& event);
    void clearAndHide();

    tp_partType m_partType;
    tp_operationStatus m_operationStatus = OS_EDIT;
    std::uint32_t m_itemIndex = 0;
    wxTextCtrl* txt_templateName = nullptr;
    wxTextCtrl* txt_templateValue = nullptr;
    wxButton* btn_ok = nullptr;
    wxButton* btn_cancel = nullptr;

    wxDECLARE_EVENT_TABLE();
};
