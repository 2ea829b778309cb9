#pragma once

#include "click.h"
#include "log_capture.h"
#include "temp_dir.h"
#include "workflow_creator_log.h"

#include <nlohmann/json.hpp>
#include <wx/colour.h>
#include <wx/string.h>

#include <string>
#include <vector>

class kx_workflowCreator;
class kx_workflow_head;
class kx_workflow_node;
class kx_workflow_step;
class wxDataViewListCtrl;
class wxFrame;
class wxRadioButton;
class wxScrolledWindow;
class wxTextCtrl;
class wxWindow;

// Ids the tests find the controls by.
namespace ids
{
constexpr int list = 20;
constexpr int select = 1056;
constexpr int headTimer = 1523;
constexpr int nodeTimer = 1057;
constexpr int newNode = 1125;
constexpr int deleteNode = 1126;
constexpr int newStep = 1127;
constexpr int deleteStep = 1128;
} // namespace ids

// The descendant with `id`, failing the test when there is none.
wxWindow* descendant(wxWindow* parent, int id);

struct HeadBoxes
{
    wxTextCtrl* number;
    wxTextCtrl* name;
};
HeadBoxes boxesOf(const kx_workflow_head* head);

struct NodeBoxes
{
    wxTextCtrl* id;
    wxTextCtrl* name;
    wxTextCtrl* description;
    wxTextCtrl* executor;
};
NodeBoxes boxesOf(const kx_workflow_node* node);

wxRadioButton* selectButton(const kx_workflow_node* node);
// The hidden button that stands for "not selected".
wxRadioButton* unselectedButton(const kx_workflow_node* node);
// What a click on the node's radio button does.
void chooseNode(kx_workflow_node* node);
// One tick of a blink timer, as the toolkit delivers it.
void tick(wxWindow* panel, int timerId);

std::vector<std::string> nodeIds(const kx_workflow_step* step);
std::vector<kx_workflow_node*> nodesOf(const kx_workflow_step* step);
void setTexts(kx_workflow_node* node, const std::string& name, const std::string& description);

// A shown frame holding one window, the size of the program's.
class ShownFrame
{
public:
    ShownFrame();
    ~ShownFrame();
    ShownFrame(const ShownFrame&) = delete;
    ShownFrame& operator=(const ShownFrame&) = delete;

    wxFrame* frame() const { return m_frame; }
    // Puts `window` (a child of the frame) in the frame's sizer.
    void hold(wxWindow* window);
    // Destroys the frame now (the fixture does nothing more).
    void destroy();

private:
    wxFrame* m_frame;
};

// The workflow page as its user sees and drives it.
class PageView
{
public:
    explicit PageView(kx_workflowCreator* page = nullptr) : m_page(page) {}

    wxDataViewListCtrl* list() const;
    wxScrolledWindow* formArea() const;
    wxWindow* button(int id) const;
    // The form's panels, in order.
    std::vector<wxWindow*> form() const;
    kx_workflow_head* head() const;
    std::vector<kx_workflow_step*> steps() const;
    kx_workflow_step* step(std::size_t number) const;

    // The list as it stands: number, name and document of every row.
    std::vector<std::vector<std::string>> listRows() const;
    int rowOf(const std::string& number) const;
    // What a user's click on a row, a click beside the rows and a double
    // click do (the toolkit sends no event for a selection made by code).
    void selectRow(int row);
    void unselect();
    void doubleClick();

    // Which toolbar buttons are enabled: new, copy, edit, delete.
    std::vector<bool> toolbar() const;
    // The form shown for editing, save and abort beside it.
    bool editing() const;

    kx_workflowCreator* m_page;
};

// The workflow page on a new configuration database, shown and loaded.
class PageTest : public FileTest, public PageView
{
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // The row of `number` in the table, written `logTime` (old enough, by
    // default, for any later save to be the newest).
    void storeTemplate(long long number, const std::string& name, const std::string& document,
                       const std::string& logTime = "2000-01-01 00:00:00");
    void exec(const std::string& sql);
    std::vector<std::string> documentsOf(long long number) const;

    std::string m_path;
    ShownFrame* m_shown = nullptr;
    LogCapture m_log{workflowCreatorLogger()};
};

// A document of a template whose nodes are given as id, name, description
// and approver (an empty approver is written as null).
nlohmann::json documentOf(long long number, const std::string& name,
                          const std::vector<std::vector<std::string>>& nodes);

// The text of the JSON view's box.
wxString shownJson(const wxWindow* dialog);

// What the user sees: a red blinking box, or its normal colour.
bool isRed(const wxWindow* box);
