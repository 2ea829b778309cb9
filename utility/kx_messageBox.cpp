/*
 * Wraps wxMessageBox so that callers choose an icon by enum and always name a parent. The named
 * failures go through kx_showBox with fixed captions, and so come out centred with a single OK
 * button.
 */
#include "kx_messageBox.h"

#include <wx/msgdlg.h>

namespace
{
long styleOf(tp_boxIcon icon)
{
    switch (icon)
    {
    case tp_boxIcon::error:
        return wxICON_ERROR;
    case tp_boxIcon::exclamation:
        return wxICON_EXCLAMATION;
    case tp_boxIcon::information:
        return wxICON_INFORMATION;
    case tp_boxIcon::none:
        break;
    }
    return wxICON_NONE;
}
} // namespace

void kx_showBox(const wxString& message, const wxString& caption, tp_boxIcon icon, wxWindow* parent)
{
    wxMessageBox(message, caption, wxOK | styleOf(icon) | wxCENTRE, parent);
}

void kx_showUncentredBox(const wxString& message, const wxString& caption, tp_boxIcon icon, wxWindow* parent)
{
    wxMessageBox(message, caption, wxOK | styleOf(icon), parent);
}

bool kx_askYesNo(const wxString& message, const wxString& caption, wxWindow* parent)
{
    // wxMessageBox answers with wxYES or wxNO, not with the wxID_YES a dialog's ShowModal gives,
    // so the comparison must use wxYES.
    return wxMessageBox(message, caption, wxYES_NO | wxICON_EXCLAMATION | wxCENTRE, parent) == wxYES;
}

void kx_showCheckFailure(const wxString& message, tp_boxIcon icon, wxWindow* parent)
{
    kx_showBox(message, wxS("数据有效性校验失败"), icon, parent);
}

void kx_showFileWriteFailure(wxWindow* parent)
{
    kx_showBox(wxS("无法写入数据到文件，请检查后重试"), wxS("错误"), tp_boxIcon::error, parent);
}

void kx_showInsertRefused(wxWindow* parent)
{
    // wxS covers only the first piece of the message; the adjacent literals join it into one
    // string of the same character type.
    kx_showBox(wxS("插入的数据不满足条件，可能是如下原因之一:\n"
                   "1，编码前缀不能与现有编码前缀重复\n"
                   "2，编码名称和编码模板不能为空\n"
                   "3，与既有数据完全一样"),
               wxS("写入数据失败"), tp_boxIcon::error, parent);
}
