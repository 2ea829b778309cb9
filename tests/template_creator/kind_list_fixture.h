#pragma once

#include "click.h"
#include "log_capture.h"
#include "other_top_window.h"
#include "sizer_placing.h"
#include "template_creator_log.h"
#include "temp_dir.h"
#include "tp_partType.h"

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/frame.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

class kx_templateCreator;
class kx_tplCreator;
class wxDataViewListCtrl;
class wxDialog;
class wxSizerItem;
class wxTextCtrl;
struct sqlite3;

// One row of a kind list as shown, in UTF-8.
struct KindRow
{
    std::string name;
    std::string id;

    bool operator==(const KindRow& other) const { return name == other.name && id == other.id; }
};

void PrintTo(const KindRow& row, std::ostream* os);

// What a test knows about one catalogue's panel.
struct Catalogue
{
    const char* label;
    tp_partType partType;
    const char* table;
    kx_tplCreator* (*make)(wxWindow* parent);
    const char* heading;
    std::size_t presetCount;
    KindRow firstPreset;
    KindRow lastPreset;
    const char* filledJson;          // the presets as saved
    const char* readFailureLine;     // followed by SQLite's message
    const char* readFailureBox;
    const char* parseFailureLine;    // followed by why
    const char* writeFailureBox;
    const char* bindFailureBox;
    bool prepareFailureToToolkit;
    bool bindFailureLine;
    bool bindFailureToToolkit;
    bool logsReceivedItems;
    const wxEventType& newItem;
    const wxEventType& editItem;
};

// Materials, documents, suppliers.
const std::vector<Catalogue>& catalogues();
std::string catalogueName(const testing::TestParamInfo<int>& info);

wxDataViewListCtrl* listOf(const wxWindow* panel);
std::vector<KindRow> rowsShown(const wxWindow* panel);
// Replaces the list's rows, as in-place edits would leave them.
void showRows(wxWindow* panel, const std::vector<KindRow>& rows);
// The page's kind-list panels, left to right.
std::vector<kx_tplCreator*> panelsOf(const kx_templateCreator* page);
// The item dialog's name field and value field.
std::vector<wxTextCtrl*> fieldsOf(const wxDialog* dialog);

void expectPlacing(const wxSizerItem* item, const Placing& expected);

// A second connection to a database that holds the lock `begin` takes
// ("BEGIN IMMEDIATE", "BEGIN EXCLUSIVE") while it lives.
class OtherConnection
{
public:
    OtherConnection(const std::string& path, const std::string& begin);
    ~OtherConnection();
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

private:
    sqlite3* m_db;
};

// Window tests of the template editor: the resource store for the icons, a
// frame as the top-level window of what is tested, another shown frame as the
// application's active and top window (a box given no parent would take it),
// no database held, the library's log.
class TemplateTest : public FileTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates a new configuration database and holds it.
    void holdNewDatabase(const std::string& path = "kinds.db");
    // Runs `sql` on the held database.
    void execute(const std::string& sql);
    // The stored kind lists of `table`, oldest first.
    std::vector<std::string> stored(const std::string& table) const;

    std::unique_ptr<wxFrame> m_frame;
    std::unique_ptr<OtherTopWindow> m_otherWindow;
    LogCapture m_log{templateCreatorLogger()};
};
