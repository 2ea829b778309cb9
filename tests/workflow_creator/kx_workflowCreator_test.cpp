/*
 * Drives the workflow template page through its own buttons, list and form, against a database
 * that starts with nine presets under negative numbers, and checks what the page then shows,
 * stores and logs. Page adds the steps that tests repeat, such as answering message boxes, filling
 * in a new template and telling browsing from editing. New, Copy and Edit lead from browsing to
 * editing; a successful save, a confirmed abort or a reload leads back. Rows written straight into
 * tbl_workflow reach the list with reloadDataIntoList, so tests call it between storing and
 * selecting.
 */
#include "dialog_script.h"
#include "dlg_show_workflowJson.h"
#include "find_window.h"
#include "gtk_log_capture.h"
#include "kx_sqlite.h"
#include "kx_workflowCreator.h"
#include "kx_workflow_head.h"
#include "kx_workflow_node.h"
#include "kx_workflow_step.h"
#include "query_rows.h"
#include "sizer_placing.h"
#include "workflow_test_support.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/dataview.h>
#include <wx/frame.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

using spdlog::level::err;
using spdlog::level::info;
using spdlog::level::warn;

namespace
{
const long errorBox = wxOK | wxICON_ERROR | wxCENTRE;
const long confirmBox = wxYES_NO | wxICON_EXCLAMATION | wxCENTRE;
// Expected states of the four tools. With no row selected New alone is enabled, a selected row
// enables all of them, and while a form is being edited none is, so an open entry cannot be
// replaced from the toolbar.
const std::vector<bool> onlyNew{true, false, false, false};
const std::vector<bool> allTools{true, true, true, true};
const std::vector<bool> noTools{false, false, false, false};
// A view whose number column cannot be read: stepping it fails.
const char* overflowingView =
    "drop table tbl_workflow;"
    "create view tbl_workflow(workflow_template,workflow_name,workflow,log_time)"
    " as select abs(-9223372036854775807 - 1),'n','{}','2000-01-01 00:00:00'";

// The members are public because tables in the tests hold functions that take a Page&. Each test
// is a class derived from Page, and protected members could not be called from there through a
// reference to the base.
class Page : public PageTest
{
public:
    // Runs `action`, answering each box with `answers`, and gives the boxes.
    std::vector<ShownDialog> answering(const std::vector<int>& answers, const std::function<void()>& action)
    {
        // The answers are queued before the action runs, because a message box blocks the action
        // until it is answered. The script has to outlive the action, and what it recorded is
        // returned by value.
        DialogScript script;
        for (int answer : answers)
            script.answerMessage(answer);
        action();
        return script.shown();
    }

    // For actions that must raise exactly one box. When none came up, the count fails and an empty
    // ShownDialog is returned, so the caller's comparisons fail as well instead of reading the
    // front of an empty vector.
    ShownDialog onlyBox(const std::vector<int>& answers, const std::function<void()>& action)
    {
        const auto boxes = answering(answers, action);
        EXPECT_EQ(boxes.size(), 1u);
        return boxes.empty() ? ShownDialog() : boxes.front();
    }

    void expectBox(const ShownDialog& box, const char* message, const char* caption, long style = errorBox) const
    {
        EXPECT_EQ(box.kind, ShownDialog::Kind::message);
        EXPECT_EQ(box.message, wxString::FromUTF8(message));
        EXPECT_EQ(box.caption, wxString::FromUTF8(caption));
        EXPECT_EQ(box.style, style);
    }

    // A new template of two steps, ready to save.
    void newTemplate(const char* name)
    {
        // New opens the head and step 1, the button in step 1 adds step 2, and step 2 then needs a
        // node with its texts. Two steps are the least that a save accepts, so leaving out any of
        // these clicks would make the later save end in a validation box.
        click(button(wxID_NEW));
        boxesOf(head()).name->SetValue(wxString::FromUTF8(name));
        click(descendant(step(1), ids::newStep));
        click(descendant(step(2), ids::newNode));
        setTexts(nodesOf(step(2))[0], "审批", "审批说明");
    }

    void save() { click(button(wxID_SAVE)); }

    void reloadShowing(const char* message)
    {
        expectBox(onlyBox({wxID_OK}, [&] { m_page->reloadDataIntoList(); }), message, "操作失败");
    }

    // Looks at the save button as well as the editing state, so a page that left editing but kept
    // its buttons on show does not count as browsing.
    bool browsing() const { return !editing() && !button(wxID_SAVE)->IsShown(); }

    // Sorted as texts, which puts "-100" before "-2". Tests that use this compare which templates
    // are listed and say nothing about the order of the rows.
    std::vector<std::string> numbers() const
    {
        std::vector<std::string> column;
        for (const auto& row : listRows())
            column.push_back(row[0]);
        std::sort(column.begin(), column.end());
        return column;
    }
};

// The smallest document that can be saved, with one node in each of two steps. It names template 7
// inside, even where a test stores it under another number, so the number of the row and that of
// the document can be told apart.
const std::string twoSteps = documentOf(7, "七", {{"1", "起", "起", ""}, {"2", "审", "审批", ""}}).dump();
} // namespace

TEST_F(Page, IsBuiltWithItsToolbarListAndAHiddenForm)
{
    const struct
    {
        int id;
        const char* tooltip;
    } tools[] = {{wxID_NEW, "创建一个新条目"},
                 {wxID_COPY, "复制选中的条目到编辑区，根据已有的条目快速创建新条目"},
                 {wxID_EDIT, "编辑选中的条目"},
                 {wxID_DELETE, "删除选中的条目"}};
    for (const auto& tool : tools)
    {
        // The button is checked as a bitmap button before its bitmap is read, with a fatal check,
        // since the lines after it use the pointer.
        auto* bitmapButton = dynamic_cast<wxBitmapButton*>(button(tool.id));
        ASSERT_NE(bitmapButton, nullptr) << tool.id;
        EXPECT_EQ(bitmapButton->GetToolTipText(), wxString::FromUTF8(tool.tooltip));
        EXPECT_EQ(bitmapButton->GetBitmap().GetHeight(), m_page->FromDIP(32));
        EXPECT_TRUE(bitmapButton->GetParent()->HasFlag(wxBORDER_THEME));
    }
    EXPECT_EQ(toolbar(), onlyNew);

    ASSERT_NE(list(), nullptr);
    EXPECT_TRUE(list()->HasFlag(wxDV_ROW_LINES));
    ASSERT_EQ(list()->GetColumnCount(), 3u);
    const char* titles[] = {"流程ID", "流程名称", "详细描述"};
    for (unsigned int c = 0; c < 3; ++c)
    {
        const wxDataViewColumn* column = list()->GetColumn(c);
        EXPECT_EQ(column->GetTitle(), wxString::FromUTF8(titles[c]));
        EXPECT_TRUE(column->IsResizeable());
        // The number column alone can be sorted. All cells are inert, so the list cannot be edited
        // in place and changes have to go through the form.
        EXPECT_EQ(column->IsSortable(), c == 0);
        EXPECT_EQ(column->GetRenderer()->GetMode(), wxDATAVIEW_CELL_INERT);
        EXPECT_EQ(column->GetAlignment(), wxALIGN_LEFT);
    }

    auto* splitter = dynamic_cast<wxSplitterWindow*>(list()->GetParent());
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->GetName(), "splitter");
    EXPECT_TRUE(splitter->HasFlag(wxSP_3D));
    EXPECT_EQ(splitter->GetSplitMode(), wxSPLIT_VERTICAL);
    EXPECT_EQ(splitter->GetWindow1(), list());
    EXPECT_EQ(splitter->GetMinimumPaneSize(), 300);
    EXPECT_DOUBLE_EQ(splitter->GetSashGravity(), 0.5);

    // The form area starts both hidden and disabled. These are separate states: selecting a row
    // shows the area but leaves it disabled, and editing is what enables it.
    EXPECT_FALSE(formArea()->IsShown());
    EXPECT_FALSE(formArea()->IsEnabled());
    EXPECT_TRUE(formArea()->HasFlag(wxVSCROLL | wxHSCROLL | wxBORDER_THEME));
    EXPECT_TRUE(form().empty());
    EXPECT_EQ(dynamic_cast<wxButton*>(button(wxID_SAVE))->GetLabel(), wxS("保存"));
    EXPECT_EQ(dynamic_cast<wxButton*>(button(wxID_NO))->GetLabel(), wxS("放弃"));
    EXPECT_FALSE(button(wxID_SAVE)->IsShown());
    EXPECT_FALSE(button(wxID_NO)->IsShown());

    EXPECT_TRUE(childrenOf<dlg_show_workflowJson>(m_page).empty()) << "the JSON view is made when it is used";
}

TEST_F(Page, PlacesItsToolbarListFormAndButtons)
{
    const int five = m_page->FromDIP(5);
    EXPECT_EQ(placingsOf(m_page->GetSizer()), (std::vector<Placing>{{0, wxLEFT | wxTOP, five}, {1, wxEXPAND, 0}}));
    EXPECT_EQ(placingsOf(button(wxID_NEW)->GetParent()->GetSizer()), std::vector<Placing>(4, {0, 0, 0}));
    EXPECT_EQ(placingsOf(formArea()->GetParent()->GetSizer()),
              (std::vector<Placing>{{1, wxEXPAND, 0}, {0, wxALIGN_RIGHT | wxRIGHT | wxTOP | wxBOTTOM, five}}));
    int x = 0;
    int y = 0;
    formArea()->GetScrollPixelsPerUnit(&x, &y);
    EXPECT_EQ(wxSize(x, y), m_page->FromDIP(wxSize(10, 10)));

    // Each panel carries its gap at its own bottom edge, so a step added later needs no spacer,
    // and the count of placings equals the count of panels: two after New, three after one more
    // step.
    const Placing row{0, wxEXPAND | wxBOTTOM, m_page->FromDIP(20)};
    click(button(wxID_NEW));
    EXPECT_EQ(placingsOf(formArea()->GetSizer()), std::vector<Placing>(2, row)) << "the head and step 1, a gap below";
    click(descendant(step(1), ids::newStep));
    EXPECT_EQ(placingsOf(formArea()->GetSizer()), std::vector<Placing>(3, row));
}

TEST_F(Page, ListsTheNewestRowOfEveryTemplateWithItsNumberAsStored)
{
    // The nine presets. Later tests count on them: one stored template makes ten rows, and
    // deleting the rows of a test brings the count back to nine.
    EXPECT_EQ(numbers(), (std::vector<std::string>{"-1", "-100", "-101", "-102", "-2", "-200", "-201", "-202", "-3"}));
    // Two rows under number 8 with different times: the list must show the later one alone. The
    // number 4294967297 is 2 to the 32nd plus 1 and would be listed as 1 if it passed through 32
    // bits. With the nine presets this makes eleven rows.
    storeTemplate(8, "旧", twoSteps, "2001-01-01 00:00:00");
    storeTemplate(8, "新", twoSteps, "2002-01-01 00:00:00");
    storeTemplate(4294967297, "大", twoSteps);
    m_page->reloadDataIntoList();
    EXPECT_EQ(listRows().at(static_cast<std::size_t>(rowOf("8"))),
              (std::vector<std::string>{"8", "新", twoSteps}));
    EXPECT_EQ(listRows().at(static_cast<std::size_t>(rowOf("4294967297")))[1], "大");
    EXPECT_EQ(listRows().size(), 11u);
    EXPECT_TRUE(m_log.lines().empty());
}

// The two cases fail at different points. Without the table the query cannot be prepared. The view
// keeps the table's name and columns, so preparing works and the first step fails, because abs has
// no result for the smallest 64-bit integer. Either way one box and one log line are due, and the
// list ends up empty.
TEST_F(Page, AListThatCannotBeReadShowsWhyAndWhatItRead)
{
    const struct
    {
        const char* sql;
        const char* line;
    } cases[] = {
        {"drop table tbl_workflow", "Fail to inquire workflow infomation:no such table: tbl_workflow"},
        {overflowingView, "Fail to inquire workflow infomation:integer overflow"},
    };
    for (const auto& c : cases)
    {
        // Each case gets a database file of its own, named after its place in the table, because
        // the statements drop or replace tbl_workflow and the next case needs it whole again.
        ASSERT_TRUE(kx_sqlite::createNewSqlite(file(std::string("list") + std::to_string(&c - cases) + ".db")));
        exec(c.sql);
        m_log.clear();
        reloadShowing("读取流程模板信息失败");
        EXPECT_EQ(m_log.lines(), (std::vector<LogLine>{{err, c.line}}));
        EXPECT_TRUE(listRows().empty());
    }
}

// The next number is one more than the largest stored, but at least 1: presets are negative, so
// with them alone the result is 1, the same as for an empty table. A stored 41 gives 42, and
// 2147483646 gives the last number that 32 signed bits can hold.
TEST_F(Page, ANewTemplateIsNumberedAfterTheLargestStoredOne)
{
    const struct
    {
        const char* what;
        const char* sql;
        int number;
    } cases[] = {
        {"presets only", "", 1},
        {"an empty table", "delete from tbl_workflow", 1},
        {"a user template", "update tbl_workflow set workflow_template=41 where workflow_template=-1", 42},
        {"the last 32-bit number but one",
         "update tbl_workflow set workflow_template=2147483646 where workflow_template=-1", 2147483647},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(kx_sqlite::createNewSqlite(file(std::string("n") + std::to_string(&c - cases) + ".db")));
        exec(c.sql);
        click(button(wxID_NEW));
        EXPECT_EQ(head()->getWorkflowTemplate(), c.number) << c.what;
        // Reloading drops the form that New opened. While it is being edited the tools are
        // disabled, and the next case could not click New.
        m_page->reloadDataIntoList();
    }
}

TEST_F(Page, NumberingAfterASaveGivesTheNextNumber)
{
    newTemplate("一");
    save();
    EXPECT_EQ(documentsOf(1).size(), 1u);
    click(button(wxID_NEW));
    EXPECT_EQ(head()->getWorkflowTemplate(), 2);
}

// A wrong number would let a new template be saved over an existing one, so New and Copy must stop
// with a box when no number can be worked out. SQLite orders integers and reals before texts and
// texts before blobs, so a single text or blob in the column is the maximum, whatever integers
// stand beside it.
TEST_F(Page, ANumberThatCannotBeFoundIsReportedAndNewOrCopyChangesNothing)
{
    const struct
    {
        const char* what;
        const char* sql;
        const char* line;
    } cases[] = {
        {"no table", "drop table tbl_workflow", "Fail to get max workflow template:no such table: tbl_workflow"},
        {"a failing step", overflowingView, "Failed to query the maximum template number:integer overflow"},
        {"no 32-bit successor", "update tbl_workflow set workflow_template=2147483647 where workflow_template=-1",
         "The largest template number 2147483647 leaves no number for a new template"},
        {"a number beyond 32 bits", "update tbl_workflow set workflow_template=4294967297 where workflow_template=-1",
         "The largest template number 4294967297 leaves no number for a new template"},
        // Numbered after them, a new template would replace 1 or 12.
        {"a text", "update tbl_workflow set workflow_template=1 where workflow_template=-1;"
                   "update tbl_workflow set workflow_template='zzz' where workflow_template=-2",
         "The largest template number is stored as text, not as an integer"},
        {"a text with digits first", "update tbl_workflow set workflow_template=12 where workflow_template=-1;"
                                     "update tbl_workflow set workflow_template='12abc' where workflow_template=-2",
         "The largest template number is stored as text, not as an integer"},
        {"a blob", "update tbl_workflow set workflow_template=X'07' where workflow_template=-1",
         "The largest template number is stored as a blob, not as an integer"},
        {"a real", "update tbl_workflow set workflow_template=7 where workflow_template=-1;"
                   "update tbl_workflow set workflow_template=7.5 where workflow_template=-2",
         "The largest template number is stored as a real, not as an integer"},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(kx_sqlite::createNewSqlite(file(std::string("max") + std::to_string(&c - cases) + ".db")));
        // The row is loaded while the table is still sound and the statement that spoils it runs
        // afterwards. That leaves a form on show, and comparing it before and after proves that
        // the failed click neither cleared nor rebuilt it.
        m_page->reloadDataIntoList();
        // Copy starts from the read-only view of a selected row.
        selectRow(0);
        const std::vector<wxWindow*> shownForm = form();
        exec(c.sql);
        for (int tool : {wxID_NEW, wxID_COPY})
        {
            m_log.clear();
            expectBox(onlyBox({wxID_OK}, [&] { click(button(tool)); }), "获取最大模板编号值失败", "操作失败");
            EXPECT_EQ(m_log.lines(), (std::vector<LogLine>{{err, c.line}})) << c.what;
            EXPECT_EQ(form(), shownForm) << c.what << ": nothing changes";
            EXPECT_FALSE(editing()) << c.what;
            EXPECT_EQ(toolbar(), allTools) << c.what;
        }
    }
}

// The last check saves a form with step 1 alone, which would also be refused for having too few
// steps. The box about the number is the one that appears, so the number is checked before the
// steps are counted.
TEST_F(Page, NewOpensAHeadAndTheLockedStartStepForEditing)
{
    click(button(wxID_NEW));
    EXPECT_TRUE(editing());
    EXPECT_EQ(toolbar(), noTools);
    ASSERT_EQ(form().size(), 2u);
    EXPECT_EQ(form()[0], head());
    EXPECT_EQ(head()->getWorkflowTemplate(), 1);
    EXPECT_EQ(head()->getWorkflowName(), wxS("流程名称"));
    EXPECT_EQ(nodeIds(step(1)), (std::vector<std::string>{"1"}));
    EXPECT_EQ(boxesOf(nodesOf(step(1))[0]).name->GetValue(), wxS("流程起点"));
    EXPECT_FALSE(descendant(step(1), ids::deleteStep)->IsEnabled());
    // A new template's number must be positive.
    head()->setWorkflowTemplateNumber(0);
    expectBox(onlyBox({wxID_OK}, [&] { save(); }), "用户自定义的流程模板不能为0", "数据有效性校验失败");
}

TEST_F(Page, CopyOpensTheSelectedTemplateUnderTheNextNumberAndSavesItAsNew)
{
    // The copied preset -1 gets 1, the first positive number, as no user template is stored yet.
    // Its name and its three steps are taken over, and its nodes can be edited, unlike those in
    // the view of a selected row.
    selectRow(rowOf("-1"));
    click(button(wxID_COPY));
    EXPECT_TRUE(editing());
    EXPECT_EQ(toolbar(), noTools);
    EXPECT_EQ(head()->getWorkflowTemplate(), 1);
    EXPECT_EQ(head()->getWorkflowName(), wxS("发布物料编码到Released状态"));
    EXPECT_EQ((std::vector<std::string>{nodeIds(step(1))[0], nodeIds(step(2))[0], nodeIds(step(3))[0]}),
              (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(boxesOf(nodesOf(step(2))[0]).name->IsEditable());
    save();
    EXPECT_TRUE(browsing());
    EXPECT_EQ(documentsOf(1).size(), 1u);
    EXPECT_EQ(listRows().at(static_cast<std::size_t>(rowOf("1")))[1], "发布物料编码到Released状态");
}

// Copy goes on with whatever could be built from the document: nothing at all for malformed text,
// and the head alone when a node's id gives no step. What is missing cannot be saved by accident,
// because fewer than two steps are refused. The head of the second case gets 5 + 1 = 6.
TEST_F(Page, ACopyOfAnUnreadableDocumentOpensWhatCouldBeBuilt)
{
    const struct
    {
        const char* what;
        std::string document;
        std::size_t panels;
    } cases[] = {
        {"malformed text", "{", 0},
        {"a node id without step", documentOf(5, "五", {{"x", "a", "a", ""}}).dump(), 1},
    };
    for (const auto& c : cases)
    {
        storeTemplate(5, "五", c.document);
        m_page->reloadDataIntoList();
        selectRow(rowOf("5"));
        click(button(wxID_COPY));
        EXPECT_TRUE(editing()) << c.what;
        ASSERT_EQ(form().size(), c.panels) << c.what;
        if (c.panels == 1)
        {
            EXPECT_EQ(head()->getWorkflowTemplate(), 6) << "the head is numbered anew";
        }
        expectBox(onlyBox({wxID_OK}, [&] { save(); }), "一个流程至少应该包含两个步骤", "数据有效性校验失败");
        // The row is deleted so that the next case again finds a single template 5, and the reload
        // takes the page out of editing.
        exec("delete from tbl_workflow where workflow_template=5");
        m_page->reloadDataIntoList();
    }
}

// Such a row is refused as a whole, because a form filled from damaged text would replace the
// stored text on saving. The log line names each unreadable column, in the order of the list. A
// NULL name is the exception: it counts as empty, so the row opens as usual.
TEST_F(Page, EditAndCopyRefuseARowWithStoredTextThatCannotBeRead)
{
    // twoSteps with a byte that is no UTF-8 in the middle of a node's name.
    const std::size_t cut = twoSteps.find("审批");
    // The byte ff occurs nowhere in UTF-8, so one of them in the middle makes the whole text
    // invalid. It is joined on in SQL as a blob literal, and the result of joining is a text,
    // which keeps this case apart from the one stored as a blob.
    const std::string brokenDocument =
        "'" + twoSteps.substr(0, cut) + "' || X'ff' || '" + twoSteps.substr(cut) + "'";
    const std::string document = "'" + twoSteps + "'";
    const struct
    {
        const char* what;
        // The blob X'37' is the single byte of the character 7, so the list shows "7" just as it
        // does for the integer, and rowOf finds either of them.
        std::string number, name, document;
        const char* unreadable;
    } cases[] = {
        {"a name that is no UTF-8", "7", "CAST(X'e4b8ff' AS TEXT)", document, "workflow_name"},
        {"a document that is no UTF-8", "7", "'七'", brokenDocument, "workflow"},
        {"a document stored as a blob", "7", "'七'", "CAST(" + document + " AS BLOB)", "workflow"},
        {"a number stored as a blob", "X'37'", "'七'", document, "workflow_template"},
        {"all of them", "X'37'", "X'ff'", "X'ff'", "workflow_template,workflow_name,workflow"},
        {"a NULL name, which is empty", "7", "NULL", document, nullptr},
    };
    for (const auto& c : cases)
    {
        exec("insert into tbl_workflow(workflow_template,workflow_name,workflow) values(" + c.number + "," + c.name +
             "," + c.document + ")");
        m_page->reloadDataIntoList();
        const int row = rowOf("7");
        for (int tool : {wxID_EDIT, wxID_COPY})
        {
            selectRow(row);
            m_log.clear();
            if (!c.unreadable)
            {
                EXPECT_TRUE(answering({}, [&] { click(button(tool)); }).empty()) << c.what;
                EXPECT_TRUE(editing()) << c.what;
                // The NULL name opened the form, which has to be given up before the next tool can
                // be clicked.
                onlyBox({wxID_YES}, [&] { click(button(wxID_NO)); });
                continue;
            }
            expectBox(onlyBox({wxID_OK}, [&] { click(button(tool)); }), "特有属性解析错误", "解析错误",
                      wxOK | wxCENTRE | wxICON_NONE);
            const std::string line = "Row " + std::to_string(row) +
                                     " of the workflow list, template \"7\", cannot be read: " + c.unreadable +
                                     " holds a blob or text that is not UTF-8";
            EXPECT_EQ(m_log.lines(), (std::vector<LogLine>{{err, line}})) << c.what;
            EXPECT_FALSE(editing()) << c.what;
            EXPECT_EQ(toolbar(), allTools) << "the row stays on show: " << c.what;
        }
        // Both ways of storing the number are named, because an integer 7 does not match the blob
        // X'37' and that row would stay for the next case.
        exec("delete from tbl_workflow where workflow_template=7 or workflow_template=X'37'");
    }
}

TEST_F(Page, EditKeepsTheLoadedFormWhoseUnchangedSaveTheDatabaseRefuses)
{
    newTemplate("一");
    save();
    selectRow(rowOf("1"));
    // Holds the windows themselves, not their contents. Finding the same pointers after Edit shows
    // that the panels were unlocked in place and not built anew.
    const std::vector<wxWindow*> loaded = form();
    click(button(wxID_EDIT));
    EXPECT_TRUE(editing());
    EXPECT_EQ(toolbar(), noTools);
    EXPECT_EQ(form(), loaded) << "not loaded again";
    m_log.clear();
    // A save inserts a row, and the table allows each combination of number, name and document
    // once. An unchanged form repeats all three, so the insert fails at its step and the user is
    // told why.
    expectBox(onlyBox({wxID_OK}, [&] { save(); }),
              "插入的数据不满足条件：\n流程模板、流程名称、流程内容三者的组合不能与既有条目重复", "写入数据失败");
    EXPECT_EQ(m_log.lines(),
              (std::vector<LogLine>{{err, "Fail to step:UNIQUE constraint failed: tbl_workflow.workflow_template, "
                                          "tbl_workflow.workflow_name, tbl_workflow.workflow"}}));
    EXPECT_TRUE(editing()) << "the form stays for a correction";
    EXPECT_EQ(documentsOf(1).size(), 1u);
}

// Positive numbers are demanded of new templates, but a preset must keep its own or the save would
// create a different template. The save adds a second row under -2 and leaves the first in place.
TEST_F(Page, AnEditedPresetKeepsItsNegativeNumber)
{
    // The head keeps the browse rules in an edit.
    selectRow(rowOf("-2"));
    click(button(wxID_EDIT));
    save();
    EXPECT_EQ(documentsOf(-2).size(), 2u);
    EXPECT_TRUE(browsing());
}

TEST_F(Page, AnEditIsSavedAsTheNewestRowOfItsTemplate)
{
    storeTemplate(7, "七", twoSteps);
    m_page->reloadDataIntoList();
    selectRow(rowOf("7"));
    click(button(wxID_EDIT));
    boxesOf(head()).name->SetValue(wxS("七改"));
    save();
    // Saving an edit adds a row and keeps the older one, hence two documents for number 7. The
    // list shows the newest of them, so it stays at ten rows: nine presets and this template.
    EXPECT_EQ(documentsOf(7).size(), 2u);
    EXPECT_EQ(listRows().at(static_cast<std::size_t>(rowOf("7")))[1], "七改");
    EXPECT_EQ(listRows().size(), 10u);
    EXPECT_TRUE(browsing());
    EXPECT_EQ(toolbar(), onlyNew);
    EXPECT_TRUE(form().empty());
    EXPECT_FALSE(formArea()->IsShown());
}

// The number in the list decides where an edit is saved. If the document's own number were used,
// the second case would add its edit to template 1, which is stored here to show that it stays
// untouched. A null in the document is reported as 0. After saving, the new document carries 15,
// so the two numbers agree again.
TEST_F(Page, AnEditIsSavedUnderTheRowsNumberWhateverItsDocumentSays)
{
    const auto documentNamed = [](const char* number) {
        nlohmann::json document = nlohmann::json::parse(twoSteps);
        document["workflow_template_id"] = nlohmann::json::parse(number);
        return document.dump();
    };
    const struct
    {
        const char* what;
        const char* documentNumber;
        std::vector<LogLine> lines;
    } cases[] = {
        {"its own number", "15", {}},
        {"another template's number", "1",
         {{warn, "The document stored under workflow template 15 names template 1; the edit is saved under 15"}}},
        {"no number", "null",
         {{warn, "The document stored under workflow template 15 names template 0; the edit is saved under 15"}}},
    };
    storeTemplate(1, "一", documentOf(1, "一", {{"1", "起", "起", ""}, {"2", "审", "审批", ""}}).dump());
    for (const auto& c : cases)
    {
        storeTemplate(15, "十五", documentNamed(c.documentNumber));
        m_page->reloadDataIntoList();
        selectRow(rowOf("15"));
        m_log.clear();
        click(button(wxID_EDIT));
        EXPECT_EQ(head()->getWorkflowTemplate(), 15) << "what will be saved: " << c.what;
        EXPECT_EQ(m_log.lines(), c.lines) << c.what;
        boxesOf(head()).name->SetValue(wxS("十五改"));
        save();
        EXPECT_TRUE(browsing()) << c.what;
        ASSERT_EQ(documentsOf(15).size(), 2u) << c.what;
        EXPECT_EQ(nlohmann::json::parse(documentsOf(15).back())["workflow_template_id"], 15) << c.what;
        EXPECT_EQ(documentsOf(1).size(), 1u) << "template 1 stays as it was: " << c.what;
        // Removes both versions, so the next case starts with one row under 15 and can again
        // expect two after its save.
        exec("delete from tbl_workflow where workflow_template=15");
    }
}

TEST_F(Page, EditRefusesARowWhoseNumberItCannotReadExactly)
{
    storeTemplate(7, "七", twoSteps);
    // Cut to 32 bits it would be template 1; its document names template 7.
    storeTemplate(4294967297, "大", twoSteps);
    exec("insert into tbl_workflow(workflow_template,workflow_name,workflow) values('abc','字','" + twoSteps + "')");
    m_page->reloadDataIntoList();
    // The first number does not fit into 32 bits and the second is no number. Edit saves under the
    // row's number, so it has to stop when it cannot hold that number exactly; the row stays
    // selected and the tools stay enabled.
    for (const char* number : {"4294967297", "abc"})
    {
        selectRow(rowOf(number));
        expectBox(onlyBox({wxID_OK}, [&] { click(button(wxID_EDIT)); }), "无法获取选中行的流程模板信息", "操作失败");
        EXPECT_FALSE(editing()) << number;
        EXPECT_EQ(toolbar(), allTools) << number;
    }
}

TEST_F(Page, AbortAskedNoKeepsTheFormAndYesHidesItUncleared)
{
    newTemplate("草稿");
    const ShownDialog box = onlyBox({wxID_NO}, [&] { click(button(wxID_NO)); });
    expectBox(box, "请确认是否放弃编辑区的内容", "警告", confirmBox);
    EXPECT_TRUE(editing());

    // Abort hides the form without destroying its panels, so the same windows are still there
    // afterwards. The next New must therefore clear them itself: two panels, not the leftover
    // three, show that it does.
    const std::vector<wxWindow*> kept = form();
    onlyBox({wxID_YES}, [&] { click(button(wxID_NO)); });
    EXPECT_TRUE(browsing());
    EXPECT_FALSE(formArea()->IsShown());
    EXPECT_EQ(toolbar(), onlyNew);
    EXPECT_EQ(form(), kept) << "hidden, not cleared";
    click(button(wxID_NEW));
    EXPECT_EQ(form().size(), 2u) << "a new form";
}

TEST_F(Page, ASelectionLoadsTheRowReadOnlyOnlyWhileBrowsing)
{
    selectRow(rowOf("-3"));
    EXPECT_TRUE(formArea()->IsShown());
    EXPECT_FALSE(formArea()->IsEnabled());
    EXPECT_FALSE(button(wxID_SAVE)->IsShown());
    EXPECT_EQ(toolbar(), allTools);
    EXPECT_EQ(head()->getWorkflowTemplate(), -3);

    unselect();
    EXPECT_EQ(toolbar(), onlyNew);
    EXPECT_FALSE(formArea()->IsShown());

    // Selecting another row during an edit has to leave the form alone, or a click in the list
    // would throw away what the user typed. The reload at the end of each round returns the page
    // to browsing, where a selection loads a row again.
    for (int tool : {wxID_NEW, wxID_EDIT})
    {
        selectRow(rowOf("-3"));
        click(button(tool));
        const std::vector<wxWindow*> edited = form();
        selectRow(rowOf("-1"));
        EXPECT_EQ(form(), edited) << "the entry being edited stays";
        EXPECT_TRUE(editing());
        EXPECT_EQ(toolbar(), noTools);
        m_page->reloadDataIntoList();
    }

    // An empty list is a case of its own: dropping the selection when there are no rows left must
    // still bring the page back to New alone and a hidden form.
    exec("delete from tbl_workflow");
    m_page->reloadDataIntoList();
    unselect();
    EXPECT_EQ(toolbar(), onlyNew);
    EXPECT_FALSE(formArea()->IsShown());
    EXPECT_FALSE(button(wxID_SAVE)->IsShown());
}

// Step 2 holds two nodes side by side, and the form is laid out and drawn after every change,
// because the toolkit may complain only once the windows are measured or painted. The captured
// messages must stay empty through showing, reloading, showing again and replacing the form by
// that of another row.
TEST_F(Page, ATemplateOfSeveralNodesIsShownReloadedAndClearedWithoutAToolkitCritical)
{
    storeTemplate(7, "七",
                  documentOf(7, "七",
                             {{"1", "起", "起", ""}, {"2.1", "审", "审批", ""}, {"2.2", "核", "核对", ""},
                              {"3", "批", "批准", ""}})
                      .dump());
    m_page->reloadDataIntoList();
    GtkLogCapture gtk;

    selectRow(rowOf("7"));
    layOutAndDraw();
    m_page->reloadDataIntoList();
    layOutAndDraw();
    selectRow(rowOf("7"));
    layOutAndDraw();
    // Another row clears the form before it shows its own.
    selectRow(rowOf("-1"));
    layOutAndDraw();
    EXPECT_EQ(gtk.criticals(), std::vector<std::string>());
}

TEST_F(Page, ADoubleClickShowsTheStoredDocumentIndentedWhileBrowsingOnly)
{
    storeTemplate(7, "七", twoSteps);
    m_page->reloadDataIntoList();
    selectRow(rowOf("7"));
    wxString shownText;
    {
        // The dialog is gone after the double click returns, so its text is copied inside the
        // answer, while it is still open. The block ends this script before the next one is made.
        DialogScript script;
        script.answerWith([&](wxDialog* dialog) {
            EXPECT_NE(dynamic_cast<dlg_show_workflowJson*>(dialog), nullptr);
            shownText = shownJson(dialog);
            return wxID_CANCEL;
        });
        doubleClick();
        expectDialog(script.only(), wxS("流程元数据"), m_page, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX);
    }
    EXPECT_EQ(shownText.utf8_string(), nlohmann::json::parse(twoSteps).dump(4));
    EXPECT_TRUE(childrenOf<dlg_show_workflowJson>(m_page).empty()) << "the view goes once closed";

    click(button(wxID_EDIT));
    // No answer is queued: during an edit a double click must open nothing, and the script's empty
    // record proves it.
    DialogScript none;
    doubleClick();
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(Page, ADoubleClickOnAnUnreadableDocumentReportsItAndShowsAnEmptyView)
{
    storeTemplate(7, "七", twoSteps);
    storeTemplate(8, "八", "{\"broken\"");
    m_page->reloadDataIntoList();
    wxString shownText = "unset";
    const auto readView = [&](wxDialog* dialog) {
        shownText = shownJson(dialog);
        return wxID_CANCEL;
    };
    // A readable document is shown first, so that text left over from it would be noticed in the
    // view of the broken one. That second view still opens, but after the message box and with
    // nothing in it.
    selectRow(rowOf("7"));
    {
        DialogScript script;
        script.answerWith(readView);
        doubleClick();
    }
    ASSERT_FALSE(shownText.empty());
    m_log.clear();
    selectRow(rowOf("8"));
    DialogScript script;
    script.answerMessage(wxID_OK).answerWith(readView);
    doubleClick();
    ASSERT_EQ(script.shown().size(), 2u);
    expectBox(script.shown()[0], "特有属性解析错误", "解析错误", wxOK | wxCENTRE | wxICON_NONE);
    EXPECT_TRUE(shownText.empty()) << "not the previous template's document";
}

TEST_F(Page, ATemplateOfMoreNodesThanTheFormShowsIsRefusedAndStillViewedAsText)
{
    // The start node and the others side by side in step 2.
    const auto documentOfNodes = [](long long number, int nodes) {
        std::vector<std::vector<std::string>> list{{"1", "起", "起", ""}};
        for (int i = 1; i < nodes; ++i)
            list.push_back({"2." + std::to_string(i), "审", "审批", ""});
        return documentOf(number, "大", list).dump();
    };
    storeTemplate(7, "七", twoSteps);
    storeTemplate(8, "大", documentOfNodes(8, 300));
    storeTemplate(9, "太大", documentOfNodes(9, 301));
    m_page->reloadDataIntoList();

    const char* refusal = "流程模板的节点过多，无法在编辑区显示：共301个节点，最多可显示300个";
    // Called once after the template with 300 nodes and once after a small one, since the refused
    // selection has to clear whatever form was there before. All four tools remain enabled, so the
    // user can still delete the template.
    const auto expectRefusedAfter = [&](const char* shownBefore) {
        m_log.clear();
        const ShownDialog box = onlyBox({wxID_OK}, [&] { selectRow(rowOf("9")); });
        expectBox(box, refusal, "操作失败");
        EXPECT_EQ(box.parent, static_cast<wxWindow*>(m_shown->frame()));
        EXPECT_EQ(m_log.lines(),
                  (std::vector<LogLine>{{spdlog::level::warn,
                                         "The workflow template 9 holds 301 nodes, more than the 300 the form shows"}}));
        EXPECT_TRUE(form().empty()) << "nothing of template " << shownBefore << " stays";
        EXPECT_FALSE(formArea()->IsShown());
        EXPECT_EQ(toolbar(), allTools) << "it can still be deleted";
    };
    selectRow(rowOf("8"));
    ASSERT_EQ(steps().size(), 2u) << "the largest template shown";
    EXPECT_EQ(nodesOf(step(2)).size(), 299u);
    expectRefusedAfter("8");
    selectRow(rowOf("7"));
    expectRefusedAfter("7");

    // Nothing is built to edit or copy, so nothing cut short can be saved.
    for (int tool : {wxID_EDIT, wxID_COPY})
    {
        expectBox(onlyBox({wxID_OK}, [&] { click(button(tool)); }), refusal, "操作失败");
        EXPECT_TRUE(browsing()) << tool;
        EXPECT_TRUE(form().empty()) << tool;
        EXPECT_EQ(toolbar(), allTools) << tool;
    }

    wxString shownText;
    DialogScript script;
    script.answerWith([&](wxDialog* dialog) {
        shownText = shownJson(dialog);
        return wxID_CANCEL;
    });
    // The text view has no limit on nodes, so the refused document can still be read in full
    // there.
    doubleClick();
    EXPECT_EQ(script.shown().size(), 1u) << "the JSON view, and no box";
    EXPECT_EQ(shownText.utf8_string(), nlohmann::json::parse(documentOfNodes(9, 301)).dump(4));
    EXPECT_EQ(documentsOf(9).size(), 1u);
}

TEST_F(Page, DeleteRemovesEveryVersionOfAUserTemplateAfterConfirmation)
{
    // Two versions of template 7 and one of template 8. Deleting goes by number, so both versions
    // of 7 must go while 8 stays, which leaves nine presets and one template in the list.
    storeTemplate(7, "七", twoSteps, "2001-01-01 00:00:00");
    storeTemplate(7, "七改", twoSteps, "2002-01-01 00:00:00");
    storeTemplate(8, "八", twoSteps);
    m_page->reloadDataIntoList();
    selectRow(rowOf("7"));

    expectBox(onlyBox({wxID_NO}, [&] { click(button(wxID_DELETE)); }), "请确认是否删除选中条目，删除后将无法恢复",
              "删除操作", confirmBox);
    EXPECT_EQ(documentsOf(7).size(), 2u) << "only Yes deletes";

    onlyBox({wxID_YES}, [&] { click(button(wxID_DELETE)); });
    EXPECT_TRUE(documentsOf(7).empty());
    EXPECT_EQ(documentsOf(8).size(), 1u);
    EXPECT_EQ(listRows().size(), 10u);
    EXPECT_TRUE(form().empty());
    EXPECT_FALSE(formArea()->IsShown());
    EXPECT_EQ(toolbar(), allTools) << "the toolbar stays as it was";
    EXPECT_TRUE(m_log.lines().empty());

    // No row is selected now: Copy and Edit do nothing.
    click(button(wxID_COPY));
    click(button(wxID_EDIT));
    EXPECT_FALSE(editing());
    EXPECT_TRUE(form().empty());
}

// A delete statement that matches no row is no error for the database, so the page has to look at
// how many rows went and report none as a failure. In the first case the row disappears after it
// was selected; in the second the list shows 7, but the stored blob does not equal the integer 7.
TEST_F(Page, ADeleteThatRemovesNoRowIsReported)
{
    const struct
    {
        const char* what;
        std::function<void(Page&)> store;
        const char* afterSelection;
    } cases[] = {
        {"rows another program deleted", [](Page& p) { p.storeTemplate(7, "七", twoSteps); },
         "delete from tbl_workflow where workflow_template=7"},
        // Listed as 7, but no integer 7 matches it.
        {"a number stored as a blob",
         [](Page& p) {
             p.exec("insert into tbl_workflow(workflow_template,workflow_name,workflow) values(X'37','七','{}')");
         },
         ""},
    };
    for (const auto& c : cases)
    {
        c.store(*this);
        m_page->reloadDataIntoList();
        selectRow(rowOf("7"));
        const std::vector<wxWindow*> shown = form();
        exec(c.afterSelection);
        m_log.clear();
        // Yes to the question and OK to the failure box that follows it. Two boxes must come up,
        // and the second is the one under test.
        const auto boxes = answering({wxID_YES, wxID_OK}, [&] { click(button(wxID_DELETE)); });
        ASSERT_EQ(boxes.size(), 2u) << c.what;
        expectBox(boxes[1], "遇到未知错误", "操作失败");
        EXPECT_EQ(m_log.lines(), (std::vector<LogLine>{{err, "Fail to delete:no row of workflow template 7 was found"}}))
            << c.what;
        EXPECT_EQ(form(), shown) << "nothing cleared: " << c.what;
        EXPECT_EQ(listRows().size(), 10u) << c.what;
        // Matches by name, because the blob cannot be found by the number 7.
        exec("delete from tbl_workflow where workflow_name='七'");
    }
}

TEST_F(Page, DeleteRefusesPresetsAndNumbersItCannotReadExactly)
{
    storeTemplate(1, "一", twoSteps);
    storeTemplate(4294967297, "大", twoSteps);
    exec("insert into tbl_workflow(workflow_template,workflow_name,workflow) values('abc','字','{}')");
    m_page->reloadDataIntoList();
    const struct
    {
        const char* number;
        const char* message;
    } cases[] = {
        {"-1", "不能删除系统预置流程"},
        {"-202", "不能删除系统预置流程"},
        // Cut to 32 bits it would be template 1.
        {"4294967297", "无法获取选中行的流程模板信息"},
        {"abc", "无法获取选中行的流程模板信息"},
    };
    for (const auto& c : cases)
    {
        selectRow(rowOf(c.number));
        expectBox(onlyBox({wxID_OK}, [&] { click(button(wxID_DELETE)); }), c.message, "操作失败");
    }
    // Nine presets and the three rows stored above: none of the refused deletes removed anything.
    EXPECT_EQ(rowsOf("select count(*) from tbl_workflow")[0][0], "12");
}

TEST_F(Page, AReadOnlyDatabaseRefusesSaveAndDeleteWithABox)
{
    storeTemplate(7, "七", twoSteps);
    m_page->reloadDataIntoList();
    // From here on this connection refuses to write, so the template is stored beforehand. Reading
    // still works, which lets New find its number and the list be reloaded.
    exec("PRAGMA query_only=1");

    newTemplate("只读");
    expectBox(onlyBox({wxID_OK}, [&] { save(); }), "无法写入数据到文件，请检查后重试", "错误");
    EXPECT_EQ(m_log.lines(), (std::vector<LogLine>{{err, "Fail to step:attempt to write a readonly database"}}));
    EXPECT_TRUE(editing()) << "the form stays for another try";

    // Drops the form that the failed save left open; while it is being edited, a selection would
    // not load row 7 and Delete would be disabled.
    m_page->reloadDataIntoList();
    m_log.clear();
    selectRow(rowOf("7"));
    const auto boxes = answering({wxID_YES, wxID_OK}, [&] { click(button(wxID_DELETE)); });
    ASSERT_EQ(boxes.size(), 2u);
    expectBox(boxes[1], "遇到未知错误", "操作失败");
    EXPECT_EQ(m_log.lines(), (std::vector<LogLine>{{err, "Fail to step:attempt to write a readonly database"}}));
    EXPECT_EQ(documentsOf(7).size(), 1u);
    EXPECT_FALSE(form().empty()) << "nothing cleared";
}

TEST_F(Page, ANameOrDocumentTheDatabaseCannotTakeStopsTheSaveAtItsBind)
{
    // Texts longer than this are too big for the database.
    const int longest = 150;
    // Lowers the connection's limit on the size of one text, in bytes, and keeps the old limit for
    // the end of the test. A name of 151 characters goes over it at once. The short name passes,
    // and then the document, which is longer than 150 bytes, fails at its own bind, so each of the
    // two binds is reached.
    const int before = sqlite3_limit(kx_sqlite::getDatabase(), SQLITE_LIMIT_LENGTH, longest);
    const struct
    {
        std::string name;
        const char* message;
        const char* caption;
        const char* line;
    } cases[] = {
        {std::string(longest + 1, 'x'), "绑定流程名称失败", "绑定流程名称失败：string or blob too big",
         "Fail to bind workflow_name:string or blob too big"},
        {"短", "绑定流程内容失败", "绑定流程内容失败：string or blob too big",
         "Fail to bind workflowe:string or blob too big"},
    };
    for (const auto& c : cases)
    {
        newTemplate(c.name.c_str());
        m_log.clear();
        expectBox(onlyBox({wxID_OK}, [&] { save(); }), c.message, c.caption);
        EXPECT_EQ(m_log.lines(), (std::vector<LogLine>{{err, c.line}})) << c.message;
        EXPECT_TRUE(editing()) << "the form stays for another try";
        EXPECT_EQ(rowsOf("select count(*) from tbl_workflow")[0][0], "9") << "the presets only, " << c.message;
        onlyBox({wxID_YES}, [&] { click(button(wxID_NO)); });
    }
    sqlite3_limit(kx_sqlite::getDatabase(), SQLITE_LIMIT_LENGTH, before);
}

// The table is dropped after the row was loaded, so both statements already fail when they are
// prepared and not at a step. The form must survive the failed delete, because the edit that
// follows starts from it.
TEST_F(Page, SaveAndDeleteThatCannotPrepareAreReported)
{
    storeTemplate(7, "七", twoSteps);
    m_page->reloadDataIntoList();
    selectRow(rowOf("7"));
    const auto selected = form();
    exec("drop table tbl_workflow");
    const auto boxes = answering({wxID_YES, wxID_OK}, [&] { click(button(wxID_DELETE)); });
    ASSERT_EQ(boxes.size(), 2u);
    expectBox(boxes[1], "遇到未知错误", "操作失败");
    EXPECT_EQ(m_log.lines(), (std::vector<LogLine>{{err, "Fail to prepare:no such table: tbl_workflow"}}));
    EXPECT_EQ(form(), selected);

    // Edit of what is shown still works; its save cannot be prepared.
    click(button(wxID_EDIT));
    m_log.clear();
    expectBox(onlyBox({wxID_OK}, [&] { save(); }), "无法写入数据到文件，请检查后重试", "错误");
    EXPECT_EQ(m_log.lines(), (std::vector<LogLine>{{err, "Fail to prepare:no such table: tbl_workflow"}}));
}

// The four ways of having a form open, the last being a selected row that is merely shown. A
// reload has to end each of them the same way: windows destroyed, area hidden, New alone enabled.
TEST_F(Page, TheShellsReloadDropsAnOpenForm)
{
    const std::function<void(Page&)> opens[] = {
        [](Page& p) { p.newTemplate("新"); },
        [](Page& p) {
            p.selectRow(0);
            click(p.button(wxID_EDIT));
        },
        [](Page& p) {
            p.selectRow(0);
            click(p.button(wxID_COPY));
        },
        [](Page& p) { p.selectRow(0); },
    };
    for (const auto& open : opens)
    {
        open(*this);
        // Every window of the form goes, once: the step numbers, which have
        // a look of their own and go last, too.
        // (Shared: a window left behind would count after the test.)
        const auto destroyed = std::make_shared<std::map<wxWindow*, int>>();
        // Walks down through all children and enters each window with a count of zero, so a window
        // that is never destroyed stays at zero and is noticed. The function refers to itself,
        // which works because it lives until the end of the round.
        const std::function<void(wxWindow*)> watch = [&](wxWindow* window) {
            (*destroyed)[window] = 0;
            // Destroy events travel up to the parent windows, so a handler also receives those of
            // the children below it. Comparing the event's object with its own window makes each
            // handler count one window, and Skip passes the event on to the others.
            window->Bind(wxEVT_DESTROY, [destroyed, window](wxWindowDestroyEvent& event) {
                (*destroyed)[window] += event.GetEventObject() == window;
                event.Skip();
            });
            for (wxWindow* child : window->GetChildren())
                watch(child);
        };
        for (wxWindow* panel : form())
            watch(panel);
        m_page->reloadDataIntoList();
        // More than 20 windows must have been watched, or the check on all of them would pass for
        // an empty map. No idle processing happens after the reload, so the windows have to be
        // destroyed by the reload itself.
        EXPECT_GT(destroyed->size(), 20u);
        EXPECT_TRUE(std::all_of(destroyed->begin(), destroyed->end(), [](const auto& d) { return d.second == 1; }));
        EXPECT_TRUE(browsing());
        EXPECT_TRUE(form().empty());
        EXPECT_FALSE(formArea()->IsShown());
        EXPECT_EQ(toolbar(), onlyNew);
        // Browsing again: a selection loads the row.
        selectRow(0);
        EXPECT_FALSE(form().empty());
        m_page->reloadDataIntoList();
    }
}

TEST_F(Page, NodesAddedOnThePageAreLaidOutSideBySide)
{
    click(button(wxID_NEW));
    click(descendant(step(1), ids::newStep));
    for (int i = 0; i < 3; ++i)
        click(descendant(step(2), ids::newNode));
    const auto nodes = nodesOf(step(2));
    EXPECT_LT(nodes[0]->GetPosition().x + nodes[0]->GetSize().x, nodes[1]->GetPosition().x);
    EXPECT_LT(nodes[1]->GetPosition().x + nodes[1]->GetSize().x, nodes[2]->GetPosition().x);
    const int firstPlace = nodes[0]->GetPosition().x;
    // The delete button of a step acts on the chosen node, so one is chosen first. With the
    // leftmost node gone, the next has to take over its position, which shows that the step is
    // laid out again after a delete.
    chooseNode(nodes[0]);
    click(descendant(step(2), ids::deleteNode));
    EXPECT_EQ(nodesOf(step(2)).at(0)->GetPosition().x, firstPlace) << "the next node moves into the gap";
    EXPECT_GT(step(2)->GetPosition().y, step(1)->GetPosition().y + step(1)->GetSize().y);

    // A form longer than the area scrolls to its last step.
    for (int i = 0; i < 12; ++i)
        click(descendant(step(2), ids::newStep));
    const wxWindow* last = steps().back();
    EXPECT_GT(formArea()->GetVirtualSize().y, formArea()->GetClientSize().y);
    EXPECT_GE(formArea()->GetVirtualSize().y, last->GetPosition().y + last->GetSize().y);
}

TEST_F(Page, TheScrollRangeFollowsTheFormWhenStepsOrNodesAreDeleted)
{
    // What the area scrolls over: the form's size, or the area when the form fits.
    const auto range = [&] { return formArea()->GetVirtualSize(); };
    // The expected range is computed afresh from the sizer on each call, with the area's own size
    // as the lower bound, because the range does not become smaller than what is visible.
    const auto formSize = [&] {
        const wxSize form = formArea()->GetSizer()->GetMinSize();
        const wxSize area = formArea()->GetClientSize();
        return wxSize(std::max(form.x, area.x), std::max(form.y, area.y));
    };
    const struct
    {
        const char* what;
        // Adds `count` rows to the form of New; takes the last one away.
        std::function<void(Page&, int)> grow;
        std::function<void(Page&)> deleteOne;
        // A pointer to a member picks the direction in which the form grows, so one loop can check
        // the height for steps and the width for nodes.
        int wxSize::*axis;
    } cases[] = {
        {"steps",
         [](Page& p, int count) {
             for (int i = 0; i < count; ++i)
                 click(descendant(p.step(1), ids::newStep));
         },
         [](Page& p) { click(descendant(p.steps().back(), ids::deleteStep)); },
         &wxSize::y},
        {"nodes",
         [](Page& p, int count) {
             click(descendant(p.step(1), ids::newStep));
             for (int i = 0; i < count; ++i)
                 click(descendant(p.step(2), ids::newNode));
         },
         [](Page& p) {
             chooseNode(nodesOf(p.step(2)).back());
             click(descendant(p.step(2), ids::deleteNode));
         },
         &wxSize::x},
    };
    for (const auto& c : cases)
    {
        click(button(wxID_NEW));
        // Ten are added and eight taken away one at a time, so the form goes from scrolling
        // towards fitting and some are left at the end. Checking after each delete catches a range
        // that lags one step behind.
        c.grow(*this, 10);
        ASSERT_GT(range().*c.axis, formArea()->GetClientSize().*c.axis) << c.what << ": the form scrolls";
        for (int deleted = 0; deleted < 8; ++deleted)
        {
            c.deleteOne(*this);
            EXPECT_EQ(range().*c.axis, formSize().*c.axis) << c.what << " after " << deleted + 1 << " deletes";
        }
        onlyBox({wxID_YES}, [&] { click(button(wxID_NO)); });
        // Lets pending idle work finish before the next case builds its form on the same page.
        wxTheApp->ProcessIdle();
    }
}
