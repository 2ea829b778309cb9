// The workflow tab of the real program's main window, with the real
// libraries: a template made on a new file, saved, found again after Open,
// viewed as JSON and deleted.
#include "dialog_script.h"
#include "kx_workflowCreator.h"
#include "kx_workflow_head.h"
#include "kx_workflow_node.h"
#include "kx_workflow_step.h"
#include "main_window_fixture.h"
#include "query_rows.h"
#include "workflow_test_support.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/textctrl.h>

// The walk needs the main window and nothing beside it.
using Walk = MainWindowTest;

// The stages build on one another. An ASSERT stands before what later lines dereference or rely
// on, while a failed EXPECT lets the walk go on.
TEST_F(Walk, ATemplateIsMadeSavedReopenedViewedAndDeleted)
{
    const std::string path = file("walk.db");
    tool(wxID_NEW, path);
    auto* notebook = dynamic_cast<wxNotebook*>(m_frame->FindWindow(1));
    ASSERT_NE(notebook, nullptr);
    ASSERT_TRUE(notebook->IsShown());
    EXPECT_EQ(notebook->GetPageText(3), wxS("流程模板"));
    notebook->SetSelection(3);
    PageView page(dynamic_cast<kx_workflowCreator*>(notebook->GetPage(3)));
    ASSERT_NE(page.m_page, nullptr);
    // The nine rows of a new file are the baseline: the save makes ten of them, the deletion nine
    // again.
    EXPECT_EQ(page.listRows().size(), 9u) << "the presets";

    // Three steps, the second of two parallel nodes.
    click(page.button(wxID_NEW));
    boxesOf(page.head()).name->SetValue(wxS("三步流程"));
    // The order matters: step 2 can be looked up only once the click on step 1's button has made
    // it, and step 3 likewise after step 2's.
    click(descendant(page.step(1), ids::newStep));
    click(descendant(page.step(2), ids::newNode));
    click(descendant(page.step(2), ids::newNode));
    click(descendant(page.step(2), ids::newStep));
    click(descendant(page.step(3), ids::newNode));
    setTexts(nodesOf(page.step(2))[0], "甲审批", "甲方审核");
    setTexts(nodesOf(page.step(2))[1], "乙审批", "乙方审核");
    setTexts(nodesOf(page.step(3))[0], "总审批", "总经理审核");
    {
        DialogScript noBox;
        click(page.button(wxID_SAVE));
        EXPECT_TRUE(noBox.shown().empty());
    }
    // A lone node takes its step's number ("1", "3"), parallel nodes a suffix ("2.1", "2.2"). The
    // keys stand in alphabetical order because nlohmann::json sorts them, so the stored text can
    // be compared whole.
    const std::string saved =
        R"({"workflow_nodes":[{"node_description":"发起人发起流程","node_executor":null,"node_id":"1","node_name":"流程起点"},)"
        R"({"node_description":"甲方审核","node_executor":null,"node_id":"2.1","node_name":"甲审批"},)"
        R"({"node_description":"乙方审核","node_executor":null,"node_id":"2.2","node_name":"乙审批"},)"
        R"({"node_description":"总经理审核","node_executor":null,"node_id":"3","node_name":"总审批"}],)"
        R"("workflow_template_id":1,"workflow_template_name":"三步流程"})";
    // The condition leaves the presets out, so one row is expected here although the list shows
    // ten.
    EXPECT_EQ(rowsOf("select workflow_template, workflow_name, workflow from tbl_workflow where workflow_template > 0"),
              (std::vector<std::vector<std::string>>{{"1", "三步流程", saved}}));

    // Open reloads every page from the file.
    tool(wxID_OPEN, path);
    ASSERT_EQ(page.listRows().size(), 10u);
    // The row is looked up by template number, so the test doesn't depend on where the list places
    // it.
    page.selectRow(page.rowOf("1"));
    std::vector<std::vector<std::string>> ids;
    for (const kx_workflow_step* step : page.steps())
        ids.push_back(nodeIds(step));
    EXPECT_EQ(ids, (std::vector<std::vector<std::string>>{{"1"}, {"2.1", "2.2"}, {"3"}}));
    EXPECT_EQ(page.head()->getWorkflowName(), wxS("三步流程"));
    EXPECT_FALSE(page.formArea()->IsEnabled());

    // Declared outside the block because the handler fills it by reference while the dialog is up,
    // and it is compared after the script has gone.
    wxString viewed;
    {
        DialogScript script;
        script.answerWith([&](wxDialog* dialog) {
            EXPECT_EQ(dialog->GetTitle(), wxS("流程元数据"));
            viewed = shownJson(dialog);
            return wxID_CANCEL;
        });
        page.doubleClick();
        EXPECT_EQ(script.shown().size(), 1u);
    }
    // The view must hold the saved document itself, merely indented by four spaces.
    EXPECT_EQ(viewed.utf8_string(), nlohmann::json::parse(saved).dump(4));

    {
        DialogScript script;
        // The answer is set before the click, since the confirmation box is modal and would hold
        // up the test.
        script.answerMessage(wxID_YES);
        click(page.button(wxID_DELETE));
        EXPECT_EQ(script.only().message, wxS("请确认是否删除选中条目，删除后将无法恢复"));
    }
    EXPECT_TRUE(rowsOf("select * from tbl_workflow where workflow_template=1").empty());
    EXPECT_EQ(page.listRows().size(), 9u);
    EXPECT_TRUE(page.form().empty());
}
