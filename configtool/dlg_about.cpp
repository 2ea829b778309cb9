#include "dlg_about.h"

#include "kx_messageBox.h"
#include "version_info.h"
#include "wxResource.h"

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dataview.h>
#include <wx/hyperlink.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace
{
// The event table ties this id to on_click_btn_copyInfo, so the button must be created with it or
// a click reaches no handler.
constexpr wxWindowID copyInfoId = 10052;

struct Library
{
    // wxString later decodes these plain char texts with the locale's encoding, so keep them to
    // ASCII; other letters would need wxString::FromUTF8.
    const char* name;
    const char* website;
    const char* licence;
};

const Library libraries[] = {
    {"wxWidgets", "https://www.wxwidgets.org/", "wxWindows Library Licence"},
    {"SQLite", "https://www.sqlite.org/", "Public Domain"},
    {"spdlog", "https://github.com/gabime/spdlog", "The MIT License"},
    {"nlohmann json", "https://json.nlohmann.me/", "The MIT License"},
    {"libsodium", "https://libsodium.org/", "ISC license"},
};

wxString versionText()
{
    return wxString::Format("%u.%u.%u", version::version_major, version::version_minor, version::version_patch);
}

wxString buildDateText()
{
    // Nothing is padded with zeros: 2024, 3 and 7 give "2024.3.7".
    return wxString::Format("%u.%u.%u", version::build_year, version::build_month, version::build_day);
}
} // namespace

wxBEGIN_EVENT_TABLE(dlg_about, wxDialog)
    EVT_BUTTON(copyInfoId, dlg_about::on_click_btn_copyInfo)
wxEND_EVENT_TABLE()

dlg_about::dlg_about(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                     long style, const wxString& name)
{
    // The default base constructor has made no window yet; Create must come first because the
    // child controls need an existing parent.
    Create(parent, id, title, pos, size, style, name);
    // Replaces the size the caller passed, and has to precede Centre, which places the dialog by
    // its current size.
    SetSize(FromDIP(wxSize(800, 600)));
    Centre(wxBOTH);
    const int gap = FromDIP(5);

    auto* dialogSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(dialogSizer);
    createSoftwareInfo(dialogSizer, gap);

    btn_copyInfo = new wxButton(this, copyInfoId, wxS("复制软件信息"), wxDefaultPosition, wxDefaultSize, 0);
    dialogSizer->Add(btn_copyInfo, 0, wxALIGN_RIGHT, 0);

    createPages(dialogSizer);
}

void dlg_about::createSoftwareInfo(wxSizer* dialogSizer, int gap)
{
    pnl_softwareInfo = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    dialogSizer->Add(pnl_softwareInfo, 0, wxEXPAND | wxALL, gap);

    // The nine calls below add two cells each, 9 x 2 = 18, which fills the grid exactly; a tenth
    // row needs the first number raised.
    auto* grid = new wxFlexGridSizer(9, 2, gap, gap);
    pnl_softwareInfo->SetSizer(grid);
    txt_softwareName = addTextRow(grid, wxS("软件名称"), wxS("vantrel数据定制工具"));
    txt_codeName = addTextRow(grid, wxS("软件代号"), wxString::FromUTF8(version::project_designation));
    txt_version = addTextRow(grid, wxS("软件版本"), versionText());
    txt_svnVersion = addTextRow(grid, wxS("svn版本"), wxString::Format("%u", version::source_revision));
    txt_buildDate = addTextRow(grid, wxS("构建日期"), buildDateText());
    lnk_website = addLinkRow(grid, wxS("官网"), wxResource::getVantrel());
    lnk_docs = addLinkRow(grid, wxS("官方文档网址"), wxResource::getDocsVantrel());
    lnk_forum = addLinkRow(grid, wxS("求助与问题反馈"), wxResource::getForumVantrel());
    txt_osInfo = addTextRow(grid, wxS("操作系统信息"), wxGetOsDescription());
    grid->AddGrowableCol(1);
}

wxTextCtrl* dlg_about::addTextRow(wxSizer* grid, const wxString& label, const wxString& value)
{
    // The grid fills from left to right, so the label must be added before the value to land in
    // the first column.
    grid->Add(new wxStaticText(pnl_softwareInfo, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0), 0,
              wxALIGN_CENTER_VERTICAL, 0);
    auto* text = new wxTextCtrl(pnl_softwareInfo, wxID_ANY, value, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    grid->Add(text, 1, wxEXPAND, 0);
    return text;
}

wxHyperlinkCtrl* dlg_about::addLinkRow(wxSizer* grid, const wxString& label, const std::string& url)
{
    grid->Add(new wxStaticText(pnl_softwareInfo, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0), 0,
              wxALIGN_CENTER_VERTICAL, 0);
    // One text serves as both label and target. FromUTF8 gives an empty string for invalid UTF-8,
    // and the control asserts when both are empty.
    const wxString address = wxString::FromUTF8(url);
    auto* link = new wxHyperlinkCtrl(pnl_softwareInfo, wxID_ANY, address, address, wxDefaultPosition, wxDefaultSize,
                                     wxHL_DEFAULT_STYLE);
    grid->Add(link, 1, wxEXPAND, 0);
    return link;
}

void dlg_about::createPages(wxSizer* dialogSizer)
{
    nb_about = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
    dialogSizer->Add(nb_about, 1, wxEXPAND, 0);

    txt_license = addTextPage(wxS("本软件许可证"), "HKTG0001");
    txt_readme = addTextPage(wxS("本软件自述"), "HKTG0004");

    dvl_thirdParty = new wxDataViewListCtrl(nb_about, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxDV_ROW_LINES);
    nb_about->AddPage(dvl_thirdParty, wxS("第三方软件许可证"), false);
    col_libraryName = dvl_thirdParty->AppendTextColumn(wxS("库名称"));
    col_website = dvl_thirdParty->AppendTextColumn(wxS("官网"));
    col_license = dvl_thirdParty->AppendTextColumn("license");
    for (const Library& library : libraries)
    {
        wxVector<wxVariant> row;
        row.push_back(wxVariant(wxString(library.name)));
        row.push_back(wxVariant(wxString(library.website)));
        row.push_back(wxVariant(wxString(library.licence)));
        dvl_thirdParty->AppendItem(row);
    }
    for (wxDataViewColumn* column : {col_libraryName, col_website, col_license})
        column->SetWidth(wxCOL_WIDTH_AUTOSIZE);
}

wxTextCtrl* dlg_about::addTextPage(const wxString& title, const std::string& textKey)
{
    auto* text = new wxTextCtrl(nb_about, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxTE_READONLY);
    // Bytes that are not valid UTF-8 turn into an empty string, which leaves the page blank.
    text->SetValue(wxString::FromUTF8(wxResource::loadText(textKey)));
    nb_about->AddPage(text, title, false);
    return text;
}

void dlg_about::on_click_btn_copyInfo(wxCommandEvent&)
{
    const wxString info = wxS("软件名称：") + txt_softwareName->GetValue() + wxS("\n软件代号：") +
                          txt_codeName->GetValue() + wxS("\n软件版本：") + txt_version->GetValue() +
                          wxS("\nSVN版本：") + txt_svnVersion->GetValue() + wxS("\n构建日期：") +
                          txt_buildDate->GetValue() + wxS("\n系统信息：") + txt_osInfo->GetValue();
    if (!wxTheClipboard->Open())
    {
        kx_showBox(wxS("无法打开剪贴板进行操作"), wxS("操作失败"), tp_boxIcon::error, this);
        return;
    }
    // The clipboard owns the data object from here on.
    wxTheClipboard->SetData(new wxTextDataObject(info));
    wxTheClipboard->Close();
}
