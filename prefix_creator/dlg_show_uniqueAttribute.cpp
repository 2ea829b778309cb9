/*
 * Shows one prefix's attribute JSON twice, as a form for trying out values and as indented
 * read-only text. setJson() parses the text for the text view and hands the same UTF-8 to the
 * form, which builds its rows from it; if either step fails, both views are emptied. The check
 * button asks the form for one verdict over its rows, and values typed there never get into the
 * text view.
 */
#include "dlg_show_uniqueAttribute.h"

#include "ctUniqueAttributeManager.h"
#include "kx_messageBox.h"
#include "kx_prefixMessages.h"
#include "kx_storedJson.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

using nlohmann::json;

namespace
{
constexpr int ID_BTN_CHECK = 5000;
} // namespace

wxBEGIN_EVENT_TABLE(dlg_show_uniqueAttribute, wxDialog)
    EVT_BUTTON(ID_BTN_CHECK, dlg_show_uniqueAttribute::on_btn_click)
wxEND_EVENT_TABLE()

dlg_show_uniqueAttribute::dlg_show_uniqueAttribute(wxWindow* parent, int id, const wxString& title,
                                                   const wxPoint& pos, const wxSize& size, long style,
                                                   const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
    SetSize(FromDIP(wxSize(800, 600)));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const int border = FromDIP(5);

    m_attributeForm = new ctUniqueAttributeManager(this, OS_NEW, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                   wxTAB_TRAVERSAL, wxPanelNameStr);
    sizer->Add(m_attributeForm, 1, wxEXPAND | wxALL, border);
    btn_check = new wxButton(this, ID_BTN_CHECK, wxS("检查"));
    sizer->Add(btn_check, 0, wxALIGN_RIGHT | wxALL, border);
    txt_json = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                              wxTE_MULTILINE | wxTE_READONLY);
    sizer->Add(txt_json, 1, wxEXPAND | wxALL, border);
    SetSizer(sizer);
}

dlg_show_uniqueAttribute::~dlg_show_uniqueAttribute() = default;

bool dlg_show_uniqueAttribute::setJson(const wxString& text)
{
    const bool shown = readReportingFaults([&] {
        const std::string utf8 = text.utf8_string();
        // Parsing comes first, so a malformed text fails before either view is touched.
        const json document = kx_storedJson::parse(utf8);
        txt_json->SetValue(wxString::FromUTF8(document.dump(4, ' ', false, json::error_handler_t::replace)));
        // generateForm() appends, so without this call the previous prefix's rows would stay in
        // front of the new ones.
        m_attributeForm->clearForm();
        m_attributeForm->generateForm(utf8);
    });
    if (shown)
    {
        // The rows were made after the dialog got its sizer, so they need a layout pass to be
        // placed.
        Layout();
        return true;
    }
    // Neither the previous prefix's text nor a part of this one stays.
    txt_json->Clear();
    m_attributeForm->clearForm();
    return false;
}

void dlg_show_uniqueAttribute::on_btn_click(wxCommandEvent&)
{
    if (m_attributeForm->validityCheck())
        kx_showBox(wxS("数据有效性检查通过"), wxS("有效性检查"), tp_boxIcon::information, nullptr);
    else
        kx_showBox(wxS("数据有效性检查未通过，请重试"), wxS("有效性检查"), tp_boxIcon::error, nullptr);
}
