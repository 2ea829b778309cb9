#pragma once

#include "click.h"
#include "dialog_script.h"
#include "other_top_window.h"
#include "temp_dir.h"

#include <sqlite3.h>
#include <wx/window.h>

#include <memory>
#include <string>
#include <vector>

class wxComboBox;
class wxDataViewListCtrl;
class wxFrame;
class wxTextCtrl;

// The window that follows the label `label` in the sizer of `parent`.
wxWindow* fieldBeside(wxWindow* parent, const wxString& label);

// The list's cells as UTF-8 texts.
std::vector<std::vector<std::string>> cellsOf(const wxDataViewListCtrl* list);
std::vector<std::string> cellsInColumn(const wxDataViewListCtrl* list, unsigned column);

// A window test on a new configuration database at m_path, the open one.
// The window under test lives in m_frame; once the frame is shown, boxes of
// the window take the frame as their parent and boxes without a parent the
// other top window.
class PrefixDatabaseTest : public FileTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows m_frame, with a new other top window beside it.
    void showFrame();
    const wxWindow* parentless() const;
    // Finds the five fields of the prefix detail form `form` by their labels;
    // a missing one fails the test.
    void findFormFields(wxWindow* form);

    std::string m_path;
    std::unique_ptr<wxFrame> m_frame;
    wxTextCtrl* m_prefix = nullptr;
    wxTextCtrl* m_name = nullptr;
    wxComboBox* m_kind = nullptr;
    wxTextCtrl* m_remark = nullptr;
    wxTextCtrl* m_sample = nullptr;

private:
    std::unique_ptr<OtherTopWindow> m_otherWindow;
};

// A connection of its own to the database file, as another program would hold it.
using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
Connection secondConnection(const std::string& path);
// Runs `sql` on the connection; a failure fails the test.
void execute(sqlite3* db, const std::string& sql);
