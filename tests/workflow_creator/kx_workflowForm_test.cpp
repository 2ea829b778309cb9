/*
 * Drives the workflow page through its buttons and its list, then checks the form that results,
 * the boxes a refused save shows and the JSON text a successful save stores. The Form fixture
 * either builds a form by clicking New and the buttons of the steps, or stores a document in the
 * database and selects its row. The tests read step numbers, node ids and texts back from the
 * windows. Tests with a case table run all cases on one page, so a case ends by reloading the list
 * or deleting its stored row before the next begins.
 */
#include "dialog_script.h"
#include "kx_workflowCreator.h"
#include "kx_workflow_head.h"
#include "kx_workflow_node.h"
#include "kx_workflow_step.h"
#include "query_rows.h"
#include "tp_workflow.h"
#include "workflow_test_support.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/scrolwin.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <functional>

using spdlog::level::err;

namespace
{
// A form as the user builds it after New: step 1 with the start node, then
// further steps, each with the given number of nodes, named and described.
class Form : public PageTest
{
public:
    void startNew() { click(button(wxID_NEW)); }

    // Clicks the new-step button of the last step, so the step lands at the end, then fills it
    // through its own new-node button. Zero nodes give an empty step, which a save refuses. Each
    // node gets a valid name and description, so a case contains only the faults it adds itself.
    kx_workflow_step* appendStep(int nodes)
    {
        // A last step must exist already, so startNew has to run before this.
        const auto before = steps();
        click(descendant(before.back(), ids::newStep));
        // The steps are read again because the list taken before the click does not hold the new
        // one.
        kx_workflow_step* added = steps().back();
        for (int i = 0; i < nodes; ++i)
            click(descendant(added, ids::newNode));
        for (kx_workflow_node* node : nodesOf(added))
            setTexts(node, "审批", "审批说明");
        return added;
    }

    // For example newForm({1, 2}) gives step 1 with node "1", step 2 with node "2" and step 3 with
    // nodes "3.1" and "3.2".
    void newForm(const std::vector<int>& nodesOfLaterSteps)
    {
        startNew();
        for (int nodes : nodesOfLaterSteps)
            appendStep(nodes);
    }

    // The node ids of every step, in order.
    std::vector<std::vector<std::string>> idsOfSteps() const
    {
        // A step without nodes adds an empty list, so the outer size is still the number of steps.
        std::vector<std::vector<std::string>> ids;
        for (const kx_workflow_step* each : steps())
            ids.push_back(nodeIds(each));
        return ids;
    }

    // The steps are asked directly because an empty step has no node id that would show its
    // number.
    std::vector<std::uint64_t> stepNumbers() const
    {
        std::vector<std::uint64_t> numbers;
        for (const kx_workflow_step* each : steps())
            numbers.push_back(each->getStepNumber());
        return numbers;
    }

    // Saves and gives the one box the save showed, or none.
    std::vector<ShownDialog> save(int boxes)
    {
        // The answers are queued before the click because a message box is modal and opens while
        // the click is still being handled. With 0 boxes no answer is prepared, which suits a save
        // that must pass.
        DialogScript script;
        for (int i = 0; i < boxes; ++i)
            script.answerMessage(wxID_OK);
        click(button(wxID_SAVE));
        return script.shown();
    }

    // Stores `document` as template 5 and selects its row.
    void showStored(const std::string& document)
    {
        // The document goes in without passing the form's checks, so a test can show texts that a
        // save would refuse. The list is reloaded before the lookup so that the row of 5 is there
        // to be found.
        storeTemplate(5, "五", document);
        m_page->reloadDataIntoList();
        selectRow(rowOf("5"));
    }
};

using Ids = std::vector<std::vector<std::string>>;
} // namespace

// With nodes {1, 2} and sender 1 the new empty step becomes step 2. The old step 2 turns from "2"
// into "3", and the old step 3 from "3.1", "3.2" into "4.1", "4.2".
TEST_F(Form, ANewStepGoesBelowTheSenderAndTheLaterStepsMoveDown)
{
    struct Case
    {
        std::vector<int> nodes;  // of steps 2..n
        std::size_t sender;
        Ids ids;
    } cases[] = {
        {{}, 1, {{"1"}, {}}},
        {{1, 2}, 1, {{"1"}, {}, {"3"}, {"4.1", "4.2"}}},
        {{1, 2}, 2, {{"1"}, {"2"}, {}, {"4.1", "4.2"}}},
        {{1, 2}, 3, {{"1"}, {"2"}, {"3.1", "3.2"}, {}}},
    };
    for (const Case& c : cases)
    {
        newForm(c.nodes);
        click(descendant(step(c.sender), ids::newStep));
        EXPECT_EQ(idsOfSteps(), c.ids) << "new step on " << c.sender;
        // The numbers must run from 1 without a gap, including the new step, whose number no node
        // id shows.
        std::vector<std::uint64_t> numbers(c.ids.size());
        for (std::size_t i = 0; i < numbers.size(); ++i)
            numbers[i] = i + 1;
        EXPECT_EQ(stepNumbers(), numbers);
        EXPECT_EQ(form().front(), head()) << "the head stays first";
        // Leaves the edited form behind, so that the next case can click New again.
        m_page->reloadDataIntoList();
    }
}

// With nodes {1, 2, 1}, deleting step 2 turns "3.1", "3.2" into "2.1", "2.2" and "4" into "3".
// Step 1 is not among the cases because its delete button is disabled.
TEST_F(Form, ADeletedStepGoesAndTheLaterStepsMoveUp)
{
    struct Case
    {
        std::vector<int> nodes;
        std::size_t deleted;
        Ids ids;
    } cases[] = {
        {{1, 2, 1}, 2, {{"1"}, {"2.1", "2.2"}, {"3"}}},
        {{1, 2, 1}, 3, {{"1"}, {"2"}, {"3"}}},
        {{1, 2, 1}, 4, {{"1"}, {"2"}, {"3.1", "3.2"}}},
    };
    for (const Case& c : cases)
    {
        newForm(c.nodes);
        // A weak reference turns null when its window is destroyed, so the step's end can be
        // tested without touching a dead pointer.
        wxWeakRef<wxWindow> deleted(step(c.deleted));
        click(descendant(step(c.deleted), ids::deleteStep));
        EXPECT_EQ(idsOfSteps(), c.ids) << "deleted step " << c.deleted;
        EXPECT_EQ(form().front(), head());
        // Its own button's event is still being handled: it goes at idle.
        ASSERT_TRUE(deleted);
        EXPECT_FALSE(deleted->IsShown());
        // Idle processing is started by hand here, and it is what deletes the windows waiting for
        // destruction.
        wxTheApp->ProcessIdle();
        EXPECT_FALSE(deleted) << "destroyed once idle";
        m_page->reloadDataIntoList();
    }
}

// No idle processing runs between the click and the end of the page, so the hidden step is still
// waiting for deletion when its parent goes. It must go with the parent and must not be deleted a
// second time afterwards.
TEST_F(Form, AStepDeletedJustBeforeThePageGoesIsDestroyedOnce)
{
    // Run under AddressSanitizer by the sanitized build.
    newForm({1, 1});
    wxWeakRef<wxWindow> deleted(step(2));
    click(descendant(step(2), ids::deleteStep));
    ASSERT_TRUE(deleted);
    m_shown->destroy();
    EXPECT_FALSE(deleted);
}

// Several cases hold two faults at once, and the message tells which one was found first. The
// check stops there, so one box is expected even when more is wrong.
TEST_F(Form, TheWholeFormIsCheckedHeadFirstThenStepByStepThenTheStepCount)
{
    struct Case
    {
        const char* what;
        // Builds the whole form of the case. This and the lookup of the blinking box are functions
        // because the windows do not exist yet when the table is made.
        std::function<void(Form&)> change;
        const char* message;
        // The box that blinks: of the head (number, name) or of a node.
        std::function<wxWindow*(Form&)> blinking;
        // The id of the timer that drives the blinking, or 0 where the fault belongs to no single
        // box.
        int timer;
    } cases[] = {
        {"head and step 1 only", [](Form& f) { f.newForm({}); }, "一个流程至少应该包含两个步骤", nullptr, 0},
        {"a step without nodes", [](Form& f) { f.newForm({0}); }, "步骤2中不能没有节点", nullptr, 0},
        {"a nameless node",
         [](Form& f) {
             f.newForm({2});
             setTexts(nodesOf(f.step(2))[1], "", "说明");
         },
         "节点名称不能为空", [](Form& f) { return static_cast<wxWindow*>(boxesOf(nodesOf(f.step(2))[1]).name); },
         ids::nodeTimer},
        {"the head before the steps",
         [](Form& f) {
             // Step 2 is empty as well, so the message about the name shows that the head is
             // checked first.
             f.newForm({0});
             boxesOf(f.head()).name->Clear();
         },
         "流程名称不能为空", [](Form& f) { return static_cast<wxWindow*>(boxesOf(f.head()).name); }, ids::headTimer},
        {"step 2 before step 3",
         [](Form& f) {
             // Step 3 has no nodes, but the quote in step 2's description must be reported before
             // it.
             f.newForm({1, 0});
             setTexts(nodesOf(f.step(2))[0], "名称", "a\"b");
         },
         "节点描述中包含非法字符，请修改后重试",
         [](Form& f) { return static_cast<wxWindow*>(boxesOf(nodesOf(f.step(2))[0]).description); }, ids::nodeTimer},
        {"a step beyond 999",
         [](Form& f) {
             // As step 1000 of a long form is numbered.
             f.newForm({1});
             // 1000 does not fit into the three characters of an id part, so the node's id becomes
             // empty and the node's own check refuses it.
             f.step(2)->setStepNumber(1000);
         },
         "节点ID不能为空", [](Form& f) { return static_cast<wxWindow*>(boxesOf(nodesOf(f.step(2))[0]).id); },
         ids::nodeTimer},
        {"a new template numbered 0",
         [](Form& f) {
             f.newForm({1});
             f.head()->setWorkflowTemplateNumber(0);
         },
         "用户自定义的流程模板不能为0", [](Form& f) { return static_cast<wxWindow*>(boxesOf(f.head()).number); },
         ids::headTimer},
    };
    for (const Case& c : cases)
    {
        c.change(*this);
        const std::vector<ShownDialog> boxes = save(1);
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        EXPECT_EQ(boxes[0].message, wxString::FromUTF8(c.message)) << c.what;
        EXPECT_EQ(boxes[0].caption, wxS("数据有效性校验失败"));
        EXPECT_EQ(boxes[0].style, wxOK | wxICON_ERROR | wxCENTRE);
        if (c.blinking)
        {
            // The timer belongs to the row that holds the box, which is the box's parent. The
            // first tick after a refusal paints the box red.
            wxWindow* box = c.blinking(*this);
            tick(box->GetParent(), c.timer);
            EXPECT_TRUE(isRed(box)) << c.what;
        }
        EXPECT_TRUE(editing()) << "a refused save keeps the form open: " << c.what;
        EXPECT_EQ(listRows().size(), 9u) << "nothing saved: " << c.what;
        m_page->reloadDataIntoList();
    }
}

// The keys appear in alphabetical order, as nlohmann::json sorts them. The only node of step 2 has
// the id "2" without a place, and a missing approver is written as null, not as an empty text.
TEST_F(Form, TheSavedDocumentIsWrittenExactlyAsTheFormHoldsIt)
{
    newForm({1});
    setTexts(nodesOf(step(2))[0], "测试工程师审批", "测试工程师依据测试结果审核是否通过");
    EXPECT_TRUE(save(0).empty());
    EXPECT_EQ(documentsOf(1),
              (std::vector<std::string>{
                  R"({"workflow_nodes":[{"node_description":"发起人发起流程","node_executor":null,"node_id":"1","node_name":"流程起点"},{"node_description":"测试工程师依据测试结果审核是否通过","node_executor":null,"node_id":"2","node_name":"测试工程师审批"}],"workflow_template_id":1,"workflow_template_name":"流程名称"})"}));
    EXPECT_EQ(rowsOf("select workflow_name from tbl_workflow where workflow_template=1"),
              (std::vector<std::vector<std::string>>{{"流程名称"}}));
}

TEST_F(Form, ApproversAndPresetNumbersAreWrittenAsTheyStand)
{
    // An approver can only come from a stored node; an edited preset keeps
    // its negative number.
    storeTemplate(-300, "预置",
                  documentOf(-300, "预置",
                             {{"1", "起", "起", ""}, {"2.1", "甲", "甲审", "E001"}, {"2.2", "乙", "乙审", ""}})
                      .dump());
    m_page->reloadDataIntoList();
    selectRow(rowOf("-300"));
    // Editing a stored template lets the negative number pass, which a new template could not
    // have.
    click(button(wxID_EDIT));
    boxesOf(head()).name->SetValue(wxS("预置二"));
    EXPECT_TRUE(save(0).empty());
    // The start node was stored with the texts "起" but is written with the fixed ones the form
    // gives it. The approver "E001" passes through unchanged although its box is disabled.
    EXPECT_EQ(documentsOf(-300).back(),
              R"({"workflow_nodes":[{"node_description":"发起人发起流程","node_executor":null,"node_id":"1","node_name":"流程起点"},)"
              R"({"node_description":"甲审","node_executor":"E001","node_id":"2.1","node_name":"甲"},)"
              R"({"node_description":"乙审","node_executor":null,"node_id":"2.2","node_name":"乙"}],)"
              R"("workflow_template_id":-300,"workflow_template_name":"预置二"})");
}

// Nodes 1 and 3 give three steps, with an empty step 2 between them. Nodes keep the order and the
// ids of the document, so "2.2" stays before "2.1" and "02" stays "02" in step 2. Step 1 is the
// exception: its nodes show "1" and the start name whatever was stored.
TEST_F(Form, TheLoaderBuildsEveryStepUpToTheLargestAndKeepsTheStoredIds)
{
    struct Case
    {
        const char* what;
        std::vector<std::vector<std::string>> nodes;
        Ids ids;
        std::vector<std::vector<std::string>> names;
    } cases[] = {
        {"a gap", {{"1", "a", "a", ""}, {"3", "c", "c", ""}}, {{"1"}, {}, {"3"}}, {{"流程起点"}, {}, {"c"}}},
        {"document order",
         {{"2.2", "b2", "b2", ""}, {"1", "a", "a", ""}, {"2.1", "b1", "b1", ""}},
         {{"1"}, {"2.2", "2.1"}},
         {{"流程起点"}, {"b2", "b1"}}},
        {"no nodes", {}, {{}}, {{}}},
        {"two start nodes",
         {{"1.1", "a", "a", "E1"}, {"1.2", "b", "b", ""}, {"2", "c", "c", ""}},
         {{"1", "1"}, {"2"}},
         {{"流程起点", "流程起点"}, {"c"}}},
        {"ids as stored", {{"1", "a", "a", ""}, {"02", "b", "b", ""}}, {{"1"}, {"02"}}, {{"流程起点"}, {"b"}}},
    };
    for (const Case& c : cases)
    {
        showStored(documentOf(5, "五", c.nodes).dump());
        ASSERT_NE(head(), nullptr) << c.what;
        EXPECT_EQ(head()->getWorkflowTemplate(), 5);
        EXPECT_EQ(head()->getWorkflowName(), wxS("五"));
        EXPECT_EQ(idsOfSteps(), c.ids) << c.what;
        std::vector<std::vector<std::string>> names;
        for (const kx_workflow_step* each : steps())
        {
            names.emplace_back();
            for (const kx_workflow_node* node : nodesOf(each))
            {
                names.back().push_back(boxesOf(node).name->GetValue().utf8_string());
                EXPECT_FALSE(boxesOf(node).executor->IsEnabled());
            }
        }
        EXPECT_EQ(names, c.names) << c.what;
        EXPECT_FALSE(descendant(step(1), ids::deleteStep)->IsEnabled()) << "step 1 is locked";
        EXPECT_TRUE(m_log.lines().empty()) << c.what;
        // Frees number 5, which the next case stores again.
        exec("delete from tbl_workflow where workflow_template=5");
    }
}

TEST_F(Form, ADocumentThatCannotBeReadIsLoggedAndLeavesTheFormEmptyOrHeadOnly)
{
    // Gets the expected log line by parsing the same text here, so the test does not depend on the
    // wording of the JSON library. The parse error is caught first because it derives from
    // std::exception and also carries a position.
    const auto readError = [](const std::string& text) {
        try
        {
            tl_workflow_template{text};
        }
        catch (const nlohmann::json::parse_error& error)
        {
            return "Parse error: " + std::string(error.what()) + ".Error at position:" + std::to_string(error.byte);
        }
        catch (const std::exception& error)
        {
            return "Standard exception: " + std::string(error.what());
        }
        return std::string("no error");
    };
    // The same for a node id whose step number cannot be read. If nothing is thrown, "no error" is
    // expected, which no failed load would log.
    const auto majorError = [](const char* id) {
        try
        {
            tl_workflow_node_id(id).getMajorNumber();
        }
        catch (const std::exception& error)
        {
            return "Standard exception: " + std::string(error.what());
        }
        return std::string("no error");
    };
    struct Case
    {
        const char* what;
        std::string document;
        // A document that cannot be parsed leaves nothing in the form. A bad node id is met only
        // after the head is built, so the head stays but no step does, not even for the valid node
        // "1" ahead of "0".
        bool headOnly;
        std::string line;
    } cases[] = {
        {"malformed text", "{\"workflow_nodes\":[", false, readError("{\"workflow_nodes\":[")},
        {"an empty text", "", false, readError("")},
        {"no nodes member", R"({"workflow_template_id":5,"workflow_template_name":"五"})", false,
         readError(R"({"workflow_template_id":5,"workflow_template_name":"五"})")},
        {"a node without name", R"({"workflow_nodes":[{"node_id":"1","node_description":"a"}]})", false,
         readError(R"({"workflow_nodes":[{"node_id":"1","node_description":"a"}]})")},
        {"a name that is no text", R"({"workflow_nodes":[],"workflow_template_name":7})", false,
         readError(R"({"workflow_nodes":[],"workflow_template_name":7})")},
        {"node id 0", documentOf(5, "五", {{"1", "a", "a", ""}, {"0", "b", "b", ""}}).dump(), true, majorError("0")},
        {"a letter id", documentOf(5, "五", {{"x", "a", "a", ""}}).dump(), true, majorError("x")},
        {"a step of four digits", documentOf(5, "五", {{"1000", "a", "a", ""}}).dump(), true, majorError("1000")},
    };
    for (const Case& c : cases)
    {
        m_log.clear();
        showStored(c.document);
        EXPECT_EQ(m_log.lines(), (std::vector<LogLine>{{err, c.line}})) << c.what;
        EXPECT_EQ(form().size(), c.headOnly ? 1u : 0u) << c.what;
        EXPECT_EQ(head() != nullptr, c.headOnly) << c.what;
        EXPECT_TRUE(formArea()->IsShown()) << "shown, read-only, as any row: " << c.what;
        EXPECT_FALSE(formArea()->IsEnabled());
        // The area must be thawed on the failing path too, or it would no longer repaint.
        EXPECT_FALSE(formArea()->IsFrozen()) << c.what;
        exec("delete from tbl_workflow where workflow_template=5");
    }
}
