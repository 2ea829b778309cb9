/*
 * Declares a dialog that builds itself wholly in its constructor and reacts to one button through
 * a static event table. The private methods split that construction up, and the row and page
 * helpers return the new control for a member to keep.
 */
#pragma once

#include <wx/dialog.h>

class wxButton;
class wxDataViewColumn;
class wxDataViewListCtrl;
class wxHyperlinkCtrl;
class wxNotebook;
class wxPanel;
class wxTextCtrl;

// The About dialog: the program's facts (which the copy button puts on the
// clipboard), its licence and readme texts and the libraries it uses.
class dlg_about : public wxDialog
{
public:
    dlg_about(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
              long style, const wxString& name);

    void on_click_btn_copyInfo(wxCommandEvent& event);

private:
    void createSoftwareInfo(wxSizer* dialogSizer, int gap);
    void createPages(wxSizer* dialogSizer);
    // Both row helpers create their controls on pnl_softwareInfo, so that panel must exist before
    // the first call.
    wxTextCtrl* addTextRow(wxSizer* grid, const wxString& label, const wxString& value);
    wxHyperlinkCtrl* addLinkRow(wxSizer* grid, const wxString& label, const std::string& url);
    // Needs nb_about, the parent of the page.
    wxTextCtrl* addTextPage(const wxString& title, const std::string& textKey);

    // The toolkit deletes these windows along with their parents; the pointers own nothing and
    // must not be deleted here.
    wxPanel* pnl_softwareInfo = nullptr;
    wxTextCtrl* txt_softwareName = nullptr;
    wxTextCtrl* txt_codeName = nullptr;
    wxTextCtrl* txt_version = nullptr;
    wxTextCtrl* txt_svnVersion = nullptr;
    wxTextCtrl* txt_buildDate = nullptr;
    wxHyperlinkCtrl* lnk_website = nullptr;
    wxHyperlinkCtrl* lnk_docs = nullptr;
    wxHyperlinkCtrl* lnk_forum = nullptr;
    wxTextCtrl* txt_osInfo = nullptr;
    wxButton* btn_copyInfo = nullptr;
    wxNotebook* nb_about = nullptr;
    wxTextCtrl* txt_license = nullptr;
    wxTextCtrl* txt_readme = nullptr;
    wxDataViewListCtrl* dvl_thirdParty = nullptr;
    wxDataViewColumn* col_libraryName = nullptr;
    wxDataViewColumn* col_website = nullptr;
    wxDataViewColumn* col_license = nullptr;

    wxDECLARE_EVENT_TABLE();
};
