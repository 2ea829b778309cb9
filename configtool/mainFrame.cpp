#include "mainFrame.h"

#include "app_icon_svg.h"
#include "dlg_about.h"
#include "event.h"
#include "kx_messageBox.h"
#include "kx_prefixCreator.h"
#include "kx_sqlite.h"
#include "kx_templateCreator.h"
#include "kx_workflowCreator.h"
#include "wxResource.h"

#include <spdlog/spdlog.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/iconbndl.h>
#include <wx/notebook.h>
#include <wx/toolbar.h>
#include <wx/wupdlock.h>

#include <iterator>

namespace
{
constexpr wxWindowID notebookId = 1;

// The chosen file, or an empty text when the user cancelled. The full path
// is put together from directory and name: some choosers report the path
// itself only later.
wxString chosenFile(wxFileDialog& dialog)
{
    if (dialog.ShowModal() != wxID_OK)
    {
        SPDLOG_INFO("The operation has been canceled");
        return wxString();
    }
    return wxFileName(dialog.GetDirectory(), dialog.GetFilename()).GetFullPath();
}
} // namespace

wxBEGIN_EVENT_TABLE(mainFrame, wxFrame)
    EVT_MENU(wxID_NEW, mainFrame::onClick_new)
    EVT_MENU(wxID_OPEN, mainFrame::onClick_open)
    EVT_MENU(wxID_ABOUT, mainFrame::onClick_about)
    EVT_NOTEBOOK_PAGE_CHANGED(notebookId, mainFrame::pageSelected)
wxEND_EVENT_TABLE()

mainFrame::mainFrame(wxWindow* readyTarget, wxWindow* parent, wxWindowID id, const wxString& title,
                     const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    Create(parent, id, title, pos, size, style, name);
    setApplicationIcons();
    Maximize();
    createToolBar();
    createPages();

    if (readyTarget)
    {
        wxCommandEvent ready(EVENT_MAIN_FRAME_READY, wxID_ANY);
        ready.SetClientData(this);
        wxPostEvent(readyTarget, ready);
    }
}

void mainFrame::setApplicationIcons()
{
#ifdef __WXMSW__
    // The program's resource script holds the icon group in every size.
    SetIcons(wxIconBundle(wxS("aaaaaaaa"), nullptr));
#else
    wxIconBundle icons;
    for (int size : {16, 24, 32, 48, 64})
    {
        // A size that failed to render is left out: the bundle takes no
        // invalid icon.
        const wxBitmap picture = wxResource::loadSvgBaseHeightFromMem(app_icon_svg, size);
        if (!picture.IsOk())
            continue;
        wxIcon icon;
        icon.CopyFromBitmap(picture);
        icons.AddIcon(icon);
    }
    SetIcons(icons);
#endif
}

void mainFrame::createToolBar()
{
    m_toolBar = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTB_HORIZONTAL | wxTB_TEXT);
    SetToolBar(m_toolBar);
    m_toolNew = addTool(wxID_NEW, wxS("新建"), "YTEU001");
    m_toolOpen = addTool(wxID_OPEN, wxS("打开"), "YTEU002");
    m_toolAbout = addTool(wxID_ABOUT, wxS("关于"), "YTEU008");
    m_toolBar->Realize();
}

wxToolBarToolBase* mainFrame::addTool(int id, const wxString& label, const std::string& iconKey)
{
    return m_toolBar->AddTool(id, label, wxResource::loadSvgBaseHeight(iconKey, 32), wxEmptyString, wxITEM_NORMAL);
}

void mainFrame::createPages()
{
    m_notebook = new wxNotebook(this, notebookId, wxDefaultPosition, wxDefaultSize, 0);
    m_templatePage = new kx_templateCreator(m_notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                            wxPanelNameStr);
    m_materialPage = new kx_prefixCreator(m_notebook, MATERIAL, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxTAB_TRAVERSAL, wxPanelNameStr);
    m_documentPage = new kx_prefixCreator(m_notebook, DOCUMENT, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxTAB_TRAVERSAL, wxPanelNameStr);
    m_supplierPage = new kx_prefixCreator(m_notebook, SUPPLIER, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxTAB_TRAVERSAL, wxPanelNameStr);
    m_workflowPage = new kx_workflowCreator(m_notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                            wxPanelNameStr);

    // The template page is built and reloaded like the others but is no tab.
    m_templatePage->Hide();
    m_notebook->InsertPage(0, m_materialPage, wxS("物料编码前缀"), false);
    m_notebook->InsertPage(1, m_documentPage, wxS("文档编码前缀"), false);
    m_notebook->InsertPage(2, m_supplierPage, wxS("供应商编码前缀"), false);
    m_notebook->InsertPage(3, m_workflowPage, wxS("流程模板"), false);
    m_notebook->Hide();
}

void mainFrame::onClick_new(wxCommandEvent&)
{
    wxFileDialog dialog(nullptr, wxS("新建编码前缀数据库"), wxEmptyString, wxEmptyString, "db files (*.db)|*.db",
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    const wxString path = chosenFile(dialog);
    if (path.empty())
        return;

    // The title names the chosen file even when it cannot be created.
    SetTitle(wxS("编码分类创建器--") + path);
    SPDLOG_INFO("File name is:{}", path.utf8_string());
    loadDatabase(kx_sqlite::createNewSqlite, path, wxS("创建数据文件失败，请检查是否有权限在目标文件夹中进行写操作"),
                 wxS("创建数据文件失败"));
}

void mainFrame::onClick_open(wxCommandEvent&)
{
    wxFileDialog dialog(this, wxS("打开编码前缀数据库"), wxEmptyString, wxEmptyString, "db files (*.db)|*.db",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    const wxString path = chosenFile(dialog);
    if (path.empty())
        return;

    loadDatabase(kx_sqlite::openSqlite, path, wxS("打开数据文件失败，请检查目标文件内容是否正确"),
                 wxS("打开数据文件失败"));
}

void mainFrame::loadDatabase(bool (*load)(const std::string&), const wxString& path, const wxString& failureMessage,
                             const wxString& failureCaption)
{
    sqlite3* const before = kx_sqlite::getDatabase();
    if (!load(path.utf8_string()))
    {
        kx_showUncentredBox(failureMessage, failureCaption, tp_boxIcon::information, this);
        // A failed New may still hold the chosen file, a failed Open holds
        // none: the pages must not go on showing a database that is no longer
        // the one a save or delete would reach. New closes the handle it
        // replaces only after the new one opened, so a handle New newly holds
        // never has the address of the one before.
        sqlite3* const held = kx_sqlite::getDatabase();
        if (!held)
        {
            m_notebook->Hide();
            return;
        }
        if (held == before)
            return;
    }
    reloadPages();
}

void mainFrame::reloadPages()
{
    const bool wasHidden = !m_notebook->IsShown();
    {
        // Redrawn once, after every list is filled.
        wxWindowUpdateLocker noRedraw(this);
        m_templatePage->reloadDataIntoList();
        m_materialPage->reloadDataIntoList();
        m_documentPage->reloadDataIntoList();
        m_supplierPage->reloadDataIntoList();
        m_workflowPage->reloadDataIntoList();
        m_notebook->Show();
    }
    // The notebook has just been shown.
    Layout();
    if (wasHidden)
        sizePagesToNotebook();
}

void mainFrame::sizePagesToNotebook()
{
    // GTK first draws a page with its windows at the sizes they have, and
    // only then tells the page its own size. A page the hidden notebook
    // never showed has had none: its splitter still has the toolkit's default
    // size, and the list beside the sash that splitter's height, too low for
    // a scrolled list's scroll bars (GTK logs a critical line for each). Laid
    // out at the notebook's size now, each page is drawn at sizes that fit;
    // GTK's exact one follows at once. Whenever the notebook is shown again
    // after a failed open hid it, the pages are sized once more, which costs
    // nothing.
    for (size_t i = 0; i < m_notebook->GetPageCount(); ++i)
        m_notebook->GetPage(i)->SetSize(m_notebook->GetClientSize());
}

void mainFrame::onClick_about(wxCommandEvent&)
{
    dlg_about dialog(this, wxID_ANY, wxS("vantrel-Zenna"), wxDefaultPosition, wxDefaultSize,
                     wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER, wxDialogNameStr);
    dialog.ShowModal();
}

void mainFrame::pageSelected(wxBookCtrlEvent& event)
{
    // The prefix pages stand at tabs 0 to 2; the one now shown gets its kind
    // names afresh. The workflow tab needs nothing.
    kx_prefixCreator* const prefixPages[] = {m_materialPage, m_documentPage, m_supplierPage};
    const int selection = event.GetSelection();
    if (selection < 0 || selection >= static_cast<int>(std::size(prefixPages)))
        return;
    prefixPages[selection]->clearTemplateCtrl();
    prefixPages[selection]->fillTemplateCtrl();
}
