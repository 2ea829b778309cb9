/*
 * Lays out a read-only text view and fills it with a stored document, parsed and then written out
 * again with indentation. A failure on the way comes back as a fault, which is logged in this
 * view's own wording, shown to the user and followed by emptying the view.
 */
#include "dlg_show_workflowJson.h"

#include "kx_jsonFault.h"
#include "kx_storedJson.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace
{
constexpr int textBorder = 5;
constexpr int jsonIndent = 4;
// The view's own log formats, which differ from the form's.
const tp_jsonFaultLines viewFaultLines{"Parse error:{} .Error at position:{}", "Type error:{}",
                                       "Standard exception:{}"};
} // namespace

dlg_show_workflowJson::dlg_show_workflowJson(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                                             const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{
    SetSize(wxSize(600, 400));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    txt_json = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                              wxTE_MULTILINE | wxTE_READONLY);
    sizer->Add(txt_json, 1, wxEXPAND | wxALL, FromDIP(textBorder));
}

dlg_show_workflowJson::~dlg_show_workflowJson() = default;

void dlg_show_workflowJson::setJson(const wxString& text)
{
    // The control is set last inside the lambda, after both parse and dump have succeeded, so a
    // document that fails in either never replaces the text half way.
    const std::optional<tp_jsonFault> fault = kx_catchJsonFault([&] {
        const nlohmann::json document = kx_storedJson::parse(text.utf8_string());
        txt_json->SetValue(wxString::FromUTF8(document.dump(jsonIndent)));
    });
    if (!fault)
        return;
    SPDLOG_ERROR("{}", kx_jsonFaultLine(*fault, viewFaultLines));
    kx_showJsonFault(fault->kind);
    txt_json->Clear();
}
