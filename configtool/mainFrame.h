#pragma once

#include <wx/bookctrl.h>
#include <wx/frame.h>

#include <string>

class kx_prefixCreator;
class kx_templateCreator;
class kx_workflowCreator;
class wxNotebook;
class wxToolBar;
class wxToolBarToolBase;

// The main window: a toolbar with New, Open and About over the notebook of
// editor pages. The notebook stays hidden until a database is held.
class mainFrame : public wxFrame
{
public:
    // `readyTarget` (the splash window) is told by a queued
    // EVENT_MAIN_FRAME_READY that this window can be shown; without one the
    // caller shows it.
    mainFrame(wxWindow* readyTarget, wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
              const wxSize& size, long style, const wxString& name);

    void onClick_new(wxCommandEvent& event);
    void onClick_open(wxCommandEvent& event);
    void onClick_about(wxCommandEvent& event);
    void pageSelected(wxBookCtrlEvent& event);

private:
    void setApplicationIcons();
    void createToolBar();
    wxToolBarToolBase* addTool(int id, const wxString& label, const std::string& iconKey);
    void createPages();

    // New and Open: `load` makes the chosen file the held database. On
    // failure the box, then the pages follow whatever database is held now.
    void loadDatabase(bool (*load)(const std::string&), const wxString& path, const wxString& failureMessage,
                      const wxString& failureCaption);
    void reloadPages();
    void sizePagesToNotebook();

    wxToolBar* m_toolBar = nullptr;
    wxToolBarToolBase* m_toolNew = nullptr;
    wxToolBarToolBase* m_toolOpen = nullptr;
    wxToolBarToolBase* m_toolAbout = nullptr;
    wxNotebook* m_notebook = nullptr;
    kx_templateCreator* m_templatePage = nullptr;
    kx_prefixCreator* m_materialPage = nullptr;
    kx_prefixCreator* m_documentPage = nullptr;
    kx_prefixCreator* m_supplierPage = nullptr;
    kx_workflowCreator* m_workflowPage = nullptr;

    wxDECLARE_EVENT_TABLE();
};
