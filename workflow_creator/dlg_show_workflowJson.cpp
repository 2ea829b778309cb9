#include "dlg_show_workflowJson.h"

#include "kx_parseJson.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace
{
constexpr int textBorder = 5;
constexpr int jsonIndent = 4;
// Far deeper than any template, and shallow enough to print.
constexpr std::size_t maxDepth = 32;

} // namespace

void showDocumentReadFailure(const wxString& message)
{
    // Without wxICON_NONE the toolkit would add an information icon.
    wxMessageBox(message, wxS("解析错误"), wxOK | wxCENTRE | wxICON_NONE, nullptr);
}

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
    try
    {
        const nlohmann::json document = kx_parseJsonNestedAtMost(text.utf8_string(), maxDepth);
        txt_json->SetValue(wxString::FromUTF8(document.dump(jsonIndent)));
        return;
    }
    catch (const nlohmann::json::parse_error& error)
    {
        SPDLOG_ERROR("Parse error:{} .Error at position:{}", error.what(), error.byte);
        showDocumentReadFailure(wxS("特有属性解析错误"));
    }
    catch (const nlohmann::json::type_error& error)
    {
        SPDLOG_ERROR("Type error:{}", error.what());
        showDocumentReadFailure(wxS("读取特有属性时发生类型错误"));
    }
    catch (const std::exception& error)
    {
        SPDLOG_ERROR("Standard exception:{}", error.what());
        showDocumentReadFailure(wxS("解析或读取特有属性时发生未知错误"));
    }
    txt_json->Clear();
}
