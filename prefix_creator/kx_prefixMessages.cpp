#include "kx_prefixMessages.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>
#include <wx/msgdlg.h>

#include <exception>

void showErrorBox(const wxString& message, const wxString& caption, wxWindow* parent)
{
    wxMessageBox(message, caption, wxOK | wxICON_ERROR | wxCENTRE, parent);
}

void showHintBox(const wxString& message, const wxString& caption, wxWindow* parent)
{
    wxMessageBox(message, caption, wxOK | wxICON_EXCLAMATION | wxCENTRE, parent);
}

bool askYesNo(const wxString& message, const wxString& caption, wxWindow* parent)
{
    return wxMessageBox(message, caption, wxYES_NO | wxICON_EXCLAMATION | wxCENTRE, parent) == wxYES;
}

namespace
{
void showReadFault(const wxString& message)
{
    // These boxes carry no icon; without wxICON_NONE the toolkit would add
    // its information icon to a style that names none.
    wxMessageBox(message, wxS("解析错误"), wxOK | wxCENTRE | wxICON_NONE);
}
} // namespace

void showUnreadableAttributes()
{
    showReadFault(wxS("特有属性解析错误"));
}

bool readReportingFaults(const std::function<void()>& read)
{
    try
    {
        read();
        return true;
    }
    catch (const nlohmann::json::parse_error& e)
    {
        showUnreadableAttributes();
        SPDLOG_ERROR("Parse error:{}.Error at position:{}", e.what(), e.byte);
    }
    catch (const nlohmann::json::type_error& e)
    {
        showReadFault(wxS("读取特有属性时发生类型错误"));
        SPDLOG_ERROR("Type error:{}", e.what());
    }
    catch (const std::exception& e)
    {
        showReadFault(wxS("解析或读取特有属性时发生未知错误"));
        SPDLOG_ERROR("Standard exception:{}", e.what());
    }
    return false;
}
