#include "workflow_test_support.h"

#include "find_window.h"
#include "kx_sqlite.h"
#include "kx_statement.h"
#include "kx_workflowCreator.h"
#include "kx_workflow_head.h"
#include "kx_workflow_node.h"
#include "kx_workflow_step.h"
#include "list_event.h"
#include "query_rows.h"
#include "wxResource.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dataview.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

wxWindow* descendant(wxWindow* parent, int id)
{
    // The search starts with the parent itself and goes down through all levels. Steps share
    // button ids, so the parent passed in decides whose button is found.
    wxWindow* found = parent->FindWindow(id);
    EXPECT_NE(found, nullptr) << "no window " << id;
    return found;
}

HeadBoxes boxesOf(const kx_workflow_head* head)
{
    const auto boxes = childrenOf<wxTextCtrl>(head);
    EXPECT_EQ(boxes.size(), 2u);
    return {boxes.at(0), boxes.at(1)};
}

NodeBoxes boxesOf(const kx_workflow_node* node)
{
    const auto boxes = childrenOf<wxTextCtrl>(node);
    EXPECT_EQ(boxes.size(), 4u);
    return {boxes.at(0), boxes.at(1), boxes.at(2), boxes.at(3)};
}

wxRadioButton* selectButton(const kx_workflow_node* node)
{
    for (wxRadioButton* button : childrenOf<wxRadioButton>(node))
        if (button->GetId() == ids::select)
            return button;
    ADD_FAILURE() << "no select button";
    return nullptr;
}

wxRadioButton* unselectedButton(const kx_workflow_node* node)
{
    for (wxRadioButton* button : childrenOf<wxRadioButton>(node))
        if (button->GetId() != ids::select)
            return button;
    ADD_FAILURE() << "no hidden button";
    return nullptr;
}

void chooseNode(kx_workflow_node* node)
{
    wxRadioButton* button = selectButton(node);
    ASSERT_TRUE(button->IsEnabled()) << "a disabled radio button cannot be clicked";
    // GTK checks the clicked button before it tells the program.
    button->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, ids::select);
    event.SetEventObject(button);
    // The 1 makes IsChecked() true for a handler that reads the state from the event and not from
    // the button.
    event.SetInt(1);
    button->ProcessWindowEvent(event);
}

void tick(wxWindow* panel, int timerId)
{
    // The timer is never started; it only lends the event its id and its owner, so a blink step
    // happens at once and without a wait.
    wxTimer timer(panel, timerId);
    wxTimerEvent event(timer);
    panel->ProcessWindowEvent(event);
}

std::vector<kx_workflow_node*> nodesOf(const kx_workflow_step* step)
{
    return step->getNodes();
}

std::vector<std::string> nodeIds(const kx_workflow_step* step)
{
    std::vector<std::string> ids;
    for (const kx_workflow_node* node : step->getNodes())
        ids.push_back(node->getNodeId());
    return ids;
}

void setTexts(kx_workflow_node* node, const std::string& name, const std::string& description)
{
    // SetValue, unlike ChangeValue, raises a text event, so handlers that listen for typing run
    // here too.
    const NodeBoxes boxes = boxesOf(node);
    boxes.name->SetValue(wxString::FromUTF8(name));
    boxes.description->SetValue(wxString::FromUTF8(description));
}

wxString shownJson(const wxWindow* dialog)
{
    const auto boxes = childrenOf<wxTextCtrl>(dialog);
    EXPECT_EQ(boxes.size(), 1u);
    return boxes.empty() ? wxString() : boxes.front()->GetValue();
}

bool isRed(const wxWindow* box)
{
    return box->GetBackgroundColour() == *wxRED;
}

nlohmann::json documentOf(long long number, const std::string& name,
                          const std::vector<std::vector<std::string>>& nodes)
{
    // Made an array explicitly, so that a template without nodes is written as [] and not as null.
    nlohmann::json array = nlohmann::json::array();
    for (const auto& node : nodes)
        array.push_back({{"node_id", node.at(0)},
                         {"node_name", node.at(1)},
                         {"node_description", node.at(2)},
                         {"node_executor", node.at(3).empty() ? nlohmann::json(nullptr) : nlohmann::json(node.at(3))}});
    // The JSON object sorts its keys, so the order written here does not affect a comparison or a
    // dump.
    return {{"workflow_nodes", array}, {"workflow_template_id", number}, {"workflow_template_name", name}};
}

// ---------------------------------------------------------------------------

ShownFrame::ShownFrame() : m_frame(new wxFrame(nullptr, wxID_ANY, "workflow", wxDefaultPosition, wxSize(1200, 900)))
{
    // hold() adds to this sizer, so it must exist before the first window is held.
    m_frame->SetSizer(new wxBoxSizer(wxVERTICAL));
    m_frame->Show();
}

ShownFrame::~ShownFrame()
{
    destroy();
}

void ShownFrame::hold(wxWindow* window)
{
    // Proportion 1 with wxEXPAND lets the window fill the frame; Layout() then gives it that size
    // at once, without waiting for a size event.
    m_frame->GetSizer()->Add(window, 1, wxEXPAND);
    m_frame->Layout();
}

void ShownFrame::destroy()
{
    // A plain delete takes the child windows along immediately, where Destroy() would put it off
    // until idle time. With the pointer nulled, the destructor deletes nothing after an explicit
    // destroy().
    delete m_frame;
    m_frame = nullptr;
    // Windows whose destruction was deferred go now.
    wxTheApp->ProcessIdle();
}

// ---------------------------------------------------------------------------

void PageTest::SetUp()
{
    FileTest::SetUp();
    // A failed ASSERT here skips the test body but not TearDown(), which then finds m_shown still
    // null and has nothing to delete.
    ASSERT_TRUE(wxResource::init(wxString::FromUTF8(TEST_RESOURCE_DB)));
    m_path = file("workflow.db");
    ASSERT_TRUE(kx_sqlite::createNewSqlite(m_path));
    m_shown = new ShownFrame;
    m_page = new kx_workflowCreator(m_shown->frame(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                    wxPanelNameStr);
    m_shown->hold(m_page);
    m_page->reloadDataIntoList();
    // Drops what set-up logged, so that a test sees only the messages of its own actions.
    m_log.clear();
}

void PageTest::TearDown()
{
    // The page is a child of the frame and goes with it, while the database is still open.
    delete m_shown;
    kx_sqlite::m_sqlite.reset();
    FileTest::TearDown();
}

wxDataViewListCtrl* PageView::list() const
{
    return dynamic_cast<wxDataViewListCtrl*>(m_page->FindWindow(ids::list));
}

wxScrolledWindow* PageView::formArea() const
{
    return findWindow<wxScrolledWindow>(m_page);
}

wxWindow* PageView::button(int id) const
{
    return descendant(m_page, id);
}

std::vector<wxWindow*> PageView::form() const
{
    // Taken from the sizer, whose order is the one on screen. Spacers and nested sizers hold no
    // window and are passed over.
    std::vector<wxWindow*> panels;
    for (const wxSizerItem* item : formArea()->GetSizer()->GetChildren())
        if (item->GetWindow())
            panels.push_back(item->GetWindow());
    return panels;
}

kx_workflow_head* PageView::head() const
{
    // The window name tells which class a panel has, and the static_cast rests on it. An empty
    // form gives null without failing the test.
    for (wxWindow* panel : form())
        if (panel->GetName() == kx_workflow_head::m_widgetName)
            return static_cast<kx_workflow_head*>(panel);
    return nullptr;
}

std::vector<kx_workflow_step*> PageView::steps() const
{
    std::vector<kx_workflow_step*> found;
    for (wxWindow* panel : form())
        if (panel->GetName() == kx_workflow_step::m_widgetName)
            found.push_back(static_cast<kx_workflow_step*>(panel));
    return found;
}

kx_workflow_step* PageView::step(std::size_t number) const
{
    // Steps count from 1, so step(2) is all[1].
    const auto all = steps();
    EXPECT_GE(all.size(), number) << "no step " << number;
    return all.size() >= number ? all[number - 1] : nullptr;
}

std::vector<std::vector<std::string>> PageView::listRows() const
{
    std::vector<std::vector<std::string>> rows;
    for (unsigned int row = 0; row < static_cast<unsigned int>(list()->GetItemCount()); ++row)
        rows.push_back({list()->GetTextValue(row, 0).utf8_string(), list()->GetTextValue(row, 1).utf8_string(),
                        list()->GetTextValue(row, 2).utf8_string()});
    return rows;
}

int PageView::rowOf(const std::string& number) const
{
    // Numbers are compared as the text shown in the first column, and the first match wins.
    const auto rows = listRows();
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (rows[row][0] == number)
            return static_cast<int>(row);
    ADD_FAILURE() << "no row for template " << number;
    return -1;
}

void PageView::selectRow(int row)
{
    ::selectRow(list(), row);
}

void PageView::unselect()
{
    ::selectRow(list(), -1);
}

void PageView::doubleClick()
{
    activateSelection(list());
}

void PageTest::storeTemplate(long long number, const std::string& name, const std::string& document,
                             const std::string& logTime)
{
    // Writes straight to the table without telling the page. Bound parameters let names and JSON
    // hold quotes without escaping.
    kx_statement insert(kx_sqlite::getDatabase(),
                        "insert into tbl_workflow(workflow_template,workflow_name,workflow,log_time)"
                        " values(@number,@name,@workflow,@time)");
    EXPECT_EQ(insert.bindInt64("@number", number), SQLITE_OK);
    EXPECT_EQ(insert.bindText("@name", name), SQLITE_OK);
    EXPECT_EQ(insert.bindText("@workflow", document), SQLITE_OK);
    EXPECT_EQ(insert.bindText("@time", logTime), SQLITE_OK);
    EXPECT_EQ(insert.step(), SQLITE_DONE) << insert.errorMessage();
}

void PageTest::exec(const std::string& sql)
{
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(kx_sqlite::getDatabase(), sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    // SQLite allocates the message, so it is released with sqlite3_free, which accepts null when
    // there was no error.
    sqlite3_free(error);
}

std::vector<std::string> PageTest::documentsOf(long long number) const
{
    // Times written like the default in storeTemplate sort as text in time order, which puts the
    // newest document last.
    return columnOf("select workflow from tbl_workflow where workflow_template=" + std::to_string(number) +
                    " order by log_time");
}

std::vector<bool> PageView::toolbar() const
{
    std::vector<bool> enabled;
    for (int id : {wxID_NEW, wxID_COPY, wxID_EDIT, wxID_DELETE})
        enabled.push_back(m_page->FindWindow(id)->IsEnabled());
    return enabled;
}

bool PageView::editing() const
{
    // A form that is shown but disabled is only being viewed, so visibility alone would not prove
    // editing.
    return formArea()->IsShown() && formArea()->IsEnabled() && m_page->FindWindow(wxID_SAVE)->IsShown() &&
           m_page->FindWindow(wxID_NO)->IsShown();
}
