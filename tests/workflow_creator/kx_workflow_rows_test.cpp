#include "button_event.h"
#include "dialog_script.h"
#include "event.h"
#include "kx_workflow_head.h"
#include "kx_workflow_node.h"
#include "kx_workflow_step.h"
#include "sizer_placing.h"
#include "tp_workflow.h"
#include "workflow_test_support.h"
#include "wxResource.h"

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <optional>

namespace
{
// Head, step and node checks all show their refusal with this style and the caption below.
const long checkBox = wxOK | wxICON_ERROR | wxCENTRE;
const wxString checkCaption = wxS("数据有效性校验失败");

// The rows on a panel of a shown frame, as the page's form area holds them.
class Rows : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no row is built when the
        // resources could not be initialised.
        ASSERT_TRUE(wxResource::init(wxString::FromUTF8(TEST_RESOURCE_DB)));
        m_area = new wxPanel(m_shown.frame());
        m_area->SetSizer(new wxBoxSizer(wxVERTICAL));
        m_shown.hold(m_area);
    }

    // The step is a child of the panel, which destroys it, so tests need not delete it. The sizer
    // gives it a real size and position.
    kx_workflow_step* addStep(std::uint64_t number)
    {
        auto* step = new kx_workflow_step(m_area, number);
        m_area->GetSizer()->Add(step, 0, wxEXPAND);
        return step;
    }

    // The new nodes have empty names and descriptions, so they fail their check until a test fills
    // them in.
    kx_workflow_step* stepWithNodes(std::uint64_t number, int nodes)
    {
        kx_workflow_step* step = addStep(number);
        for (int i = 0; i < nodes; ++i)
            click(descendant(step, ids::newNode));
        return step;
    }

    // Each call adds another step with a single node, so a changed node from an earlier case does
    // not affect the next one.
    kx_workflow_node* validNode(std::uint64_t step)
    {
        kx_workflow_node* node = stepWithNodes(step, 1)->getNodes().at(0);
        setTexts(node, "审批", "审批说明");
        return node;
    }

    ShownFrame m_shown;
    wxPanel* m_area = nullptr;
};

std::string textOf(const wxTextCtrl* box)
{
    return box->GetValue().utf8_string();
}

// Runs a check that must fail with one box, which it gives back.
ShownDialog refusal(const std::function<bool()>& check)
{
    DialogScript script;
    script.answerMessage(wxID_OK);
    EXPECT_FALSE(check());
    return script.only();
}
} // namespace

// A node alone in its step has the step number as its id, and with more nodes the place follows
// after a dot. Deleting the second of three in step 2 turns "2.3" into "2.2". Deleting the first
// of two leaves one node, whose id shrinks from "2.2" to "2".
TEST_F(Rows, EachNodeIsNumberedByItsStepAndItsPlace)
{
    struct Case
    {
        std::uint64_t step;
        int nodes;
        std::optional<std::size_t> deleted;  // the place of the node selected and deleted
        std::vector<std::string> ids;
    } cases[] = {
        {2, 1, {}, {"2"}},
        {2, 2, {}, {"2.1", "2.2"}},
        {3, 3, {}, {"3.1", "3.2", "3.3"}},
        {2, 3, 1, {"2.1", "2.2"}},
        {2, 2, 0, {"2"}},
        {2, 1, 0, {}},
        {12, 1, {}, {"12"}},
        {12, 2, {}, {"12.1", "12.2"}},
        {999, 2, {}, {"999.1", "999.2"}},
        // Id parts hold three characters: the step after 999 gets the empty id.
        {1000, 1, {}, {""}},
    };
    for (const Case& c : cases)
    {
        kx_workflow_step* step = stepWithNodes(c.step, c.nodes);
        // This asks whether a place is given, not whether it is nonzero, so place 0 deletes the
        // first node.
        if (c.deleted)
        {
            kx_workflow_node* chosen = nodesOf(step).at(*c.deleted);
            chooseNode(chosen);
            click(descendant(step, ids::deleteNode));
            // The deleted node was the selected one, so nothing is left for the button to delete.
            EXPECT_FALSE(descendant(step, ids::deleteNode)->IsEnabled());
        }
        EXPECT_EQ(nodeIds(step), c.ids) << c.step << " with " << c.nodes;
        step->Destroy();
    }
}

TEST_F(Rows, DeletingWithoutASelectedNodeOnlyRenumbers)
{
    kx_workflow_step* step = stepWithNodes(4, 2);
    boxesOf(nodesOf(step)[0]).id->SetValue("x");
    // The button is disabled while no node is selected; its handler still renumbers.
    sendButtonEvent(descendant(step, ids::deleteNode));
    EXPECT_EQ(nodeIds(step), (std::vector<std::string>{"4.1", "4.2"}));
}

// Step 3 becomes step 12 once with one node and once with two, since the two forms of id are built
// differently: "12" against "12.1" and "12.2".
TEST_F(Rows, ANewStepNumberRelabelsTheStepAndRenumbersItsNodes)
{
    kx_workflow_step* one = stepWithNodes(3, 1);
    kx_workflow_step* two = stepWithNodes(3, 2);
    one->setStepNumber(12);
    two->setStepNumber(12);
    EXPECT_EQ(nodeIds(one), (std::vector<std::string>{"12"}));
    EXPECT_EQ(nodeIds(two), (std::vector<std::string>{"12.1", "12.2"}));
    EXPECT_EQ(one->getStepNumber(), 12u);
    const auto labels = one->GetChildren();
    // The number label is expected to be the first child of the step, so creating another child
    // before it would break this lookup.
    auto* label = dynamic_cast<wxStaticText*>(labels.front());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetLabel(), "12");
}

TEST_F(Rows, AnIdPartBeyondThreeDigitsIsEmptyAndTheNodeCheckRefusesIt)
{
    kx_workflow_node* node = validNode(5);
    // 999 is the largest place that fits. One more digit empties the whole id, not just the part
    // after the dot, so the text does not fall back to "5".
    node->setNodeId(5, 999);
    EXPECT_EQ(node->getNodeId(), "5.999");
    node->setNodeId(5, 1000);
    EXPECT_EQ(node->getNodeId(), "");
    // Name and description are valid here, so only the id can be the reason for the refusal.
    const ShownDialog box = refusal([&] { return node->validityCheck(); });
    EXPECT_EQ(box.message, wxS("节点ID不能为空"));
    EXPECT_EQ(box.caption, checkCaption);
    EXPECT_EQ(box.style, checkBox);
}

TEST_F(Rows, TheFirstStepIsLockedAndShowsOnlyTheStartNode)
{
    kx_workflow_step* step = addStep(1);
    kx_workflow_node* added = step->addNode();
    // Locking comes after the node is added and must cover the node already there as well as the
    // step's buttons.
    step->setAsFirstStep(true);

    ASSERT_EQ(nodesOf(step), (std::vector<kx_workflow_node*>{added}));
    const NodeBoxes boxes = boxesOf(added);
    EXPECT_EQ(textOf(boxes.id), "1");
    EXPECT_EQ(textOf(boxes.name), "流程起点");
    EXPECT_EQ(textOf(boxes.description), "发起人发起流程");
    EXPECT_EQ(textOf(boxes.executor), "");
    for (const wxTextCtrl* box : {boxes.id, boxes.name, boxes.description, boxes.executor})
        EXPECT_FALSE(box->IsEditable());
    EXPECT_FALSE(selectButton(added)->IsEnabled());
    EXPECT_FALSE(descendant(step, ids::newNode)->IsEnabled());
    EXPECT_FALSE(descendant(step, ids::deleteNode)->IsEnabled());
    EXPECT_FALSE(descendant(step, ids::deleteStep)->IsEnabled());
    // The new-step button stays usable because the second step of a form is created from step 1.
    EXPECT_TRUE(descendant(step, ids::newStep)->IsEnabled());
}

TEST_F(Rows, EveryNodeOfAStepNumberedOneIsTheStartNode)
{
    // As a stored step 1 with two nodes shows them.
    kx_workflow_step* step = addStep(1);
    for (const char* id : {"1.1", "1.2"})
    {
        // The node is created as a child of the step's node container before it is handed to
        // addNode.
        auto* node = new kx_workflow_node(step->getNodeContainer(), tl_workflow_node_id(id), wxS("名称"),
                                          wxS("描述"), "E1");
        step->addNode(node);
    }
    step->setAsFirstStep(true);
    // The stored id, name and approver "E1" give way to the fixed start texts, and both nodes show
    // "1" instead of "1.1" and "1.2".
    for (const kx_workflow_node* node : nodesOf(step))
    {
        EXPECT_EQ(textOf(boxesOf(node).id), "1");
        EXPECT_EQ(textOf(boxesOf(node).name), "流程起点");
        EXPECT_EQ(textOf(boxesOf(node).executor), "");
    }
}

TEST_F(Rows, ANodeMadeFromARecordIsAddedBehindTheOthersWhoseIdsStay)
{
    kx_workflow_step* step = stepWithNodes(3, 1);
    const tl_workflow_node record(tl_workflow_node_id("9"), "会签", "会签说明", "E7");
    kx_workflow_node* added = step->addNode(record);
    // The record's own id "9" is not used: the node is second in step 3 and becomes "3.2". The
    // first node keeps "3" and is not turned into "3.1", unlike when nodes are added with the
    // button.
    EXPECT_EQ(nodeIds(step), (std::vector<std::string>{"3", "3.2"}));
    const NodeBoxes boxes = boxesOf(added);
    EXPECT_EQ(textOf(boxes.name), "会签");
    EXPECT_EQ(textOf(boxes.description), "会签说明");
    EXPECT_EQ(textOf(boxes.executor), "E7");
    EXPECT_FALSE(boxes.executor->IsEnabled());
}

TEST_F(Rows, ANodeMadeFromARecordOnStepOneMakesEveryNodeOfItTheStartNode)
{
    kx_workflow_step* step = addStep(1);
    step->addNode(new kx_workflow_node(step->getNodeContainer(), tl_workflow_node_id("1.1"), wxS("名称"),
                                       wxS("描述"), "E1"));
    step->addNode(tl_workflow_node(tl_workflow_node_id("9"), "会签", "会签说明", "E7"));
    ASSERT_EQ(nodesOf(step).size(), 2u);
    for (const kx_workflow_node* node : nodesOf(step))
    {
        EXPECT_EQ(textOf(boxesOf(node).id), "1");
        EXPECT_EQ(textOf(boxesOf(node).name), "流程起点");
        EXPECT_EQ(textOf(boxesOf(node).executor), "");
        EXPECT_FALSE(selectButton(node)->IsEnabled());
    }
}

TEST_F(Rows, TheRowsAreBuiltWithTheirNamesIdsTextsAndStyles)
{
    auto* head = new kx_workflow_head(m_area, -3, wxS("名称"));
    kx_workflow_step* step = stepWithNodes(2, 1);
    kx_workflow_node* node = nodesOf(step).at(0);

    EXPECT_EQ(head->GetName(), "947cb754-ef6f-2b07-7204-b15d08712986");
    EXPECT_EQ(step->GetName(), "7df102e7-2515-6a52-9f20-26400210440a");
    EXPECT_EQ(node->GetName(), "ac9e9acc-85d9-b089-f180-baf51fd67162");
    EXPECT_TRUE(head->HasFlag(wxBORDER_THEME));
    EXPECT_TRUE(step->HasFlag(wxBORDER_THEME));
    EXPECT_TRUE(node->HasFlag(wxBORDER_RAISED));

    const HeadBoxes headBoxes = boxesOf(head);
    EXPECT_EQ(textOf(headBoxes.number), "-3");
    EXPECT_EQ(head->getWorkflowTemplate(), -3);
    EXPECT_EQ(head->getWorkflowName(), wxS("名称"));
    EXPECT_FALSE(headBoxes.number->IsEditable());
    EXPECT_EQ(headBoxes.number->GetToolTipText(), wxS("这里填写一个正整数,用以区分不同的流程"));
    EXPECT_TRUE(headBoxes.name->IsEditable());
    EXPECT_EQ(headBoxes.name->GetToolTipText(), wxS("这里填写流程名称"));

    // Deleting a node starts disabled because no node is selected yet.
    const struct
    {
        int id;
        const char* tooltip;
        bool enabled;
    } buttons[] = {{ids::newNode, "添加一个新节点", true},
                   {ids::deleteNode, "删除选中的节点", false},
                   {ids::newStep, "在本流程环节下方创建一个新的流程环节", true},
                   {ids::deleteStep, "删除本流程环节", true}};
    for (const auto& expected : buttons)
    {
        auto* button = dynamic_cast<wxBitmapButton*>(descendant(step, expected.id));
        ASSERT_NE(button, nullptr) << expected.id;
        EXPECT_EQ(button->GetToolTipText(), wxString::FromUTF8(expected.tooltip));
        EXPECT_EQ(button->IsEnabled(), expected.enabled) << expected.id;
        // The icon is 32 pixels high at normal scaling and grows with the display's scale, so the
        // expected height is converted too.
        EXPECT_EQ(button->GetBitmap().GetHeight(), step->FromDIP(32));
    }

    const NodeBoxes boxes = boxesOf(node);
    EXPECT_FALSE(boxes.id->IsEditable());
    EXPECT_FALSE(boxes.executor->IsEnabled()) << "a new node's approver is not entered here";
    const std::pair<wxTextCtrl*, const char*> tooltips[] = {
        {boxes.id, "节点ID由系统自动填写，不能手动更改"},
        {boxes.name, "填写本节点的名称"},
        {boxes.description, "填写本节点的详细描述"},
        {boxes.executor, "填写员工ID，该ID需被罗列在员工名单中"}};
    for (const auto& [box, tooltip] : tooltips)
        EXPECT_EQ(box->GetToolTipText(), wxString::FromUTF8(tooltip));
    // The labels are collected in the order in which the children were created, so this also fixes
    // their sequence.
    std::vector<wxString> labels;
    for (wxWindow* child : node->GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child))
            labels.push_back(label->GetLabel());
    EXPECT_EQ(labels, (std::vector<wxString>{wxS("节点ID"), wxS("节点名称"), wxS("节点描述"), wxS("节点审批人")}));
    wxRadioButton* select = selectButton(node);
    EXPECT_EQ(select->GetLabel(), "");
    EXPECT_EQ(select->GetSize(), node->FromDIP(wxSize(20, 20)));
    EXPECT_FALSE(select->GetToolTipText().empty()) << "the unlabelled button is named for screen readers";
    // A node has a second radio button beside the visible one, and the user must not see it.
    EXPECT_FALSE(unselectedButton(node)->IsShown());
}

TEST_F(Rows, TheRowsPlaceTheirParts)
{
    auto* head = new kx_workflow_head(m_area, 1, wxS("名称"));
    kx_workflow_step* step = stepWithNodes(2, 2);
    const kx_workflow_node* node = nodesOf(step).at(0);

    const int d = head->FromDIP(15);
    EXPECT_EQ(placingsOf(head->GetSizer()),
              (std::vector<Placing>{{0, wxALIGN_CENTRE | wxLEFT, d},
                                    {0, 0, 0},
                                    {1, wxEXPAND | wxTOP | wxBOTTOM, d},
                                    {0, wxALIGN_CENTRE | wxLEFT, d},
                                    {0, 0, 0},
                                    {1, wxEXPAND | wxRIGHT | wxTOP | wxBOTTOM, d}}));
    for (const size_t spacer : {size_t{1}, size_t{4}})
    {
        const wxSizerItem* item = head->GetSizer()->GetItem(spacer);
        ASSERT_TRUE(item && item->IsSpacer()) << spacer;
        EXPECT_EQ(item->GetMinSize().GetWidth(), d / 2);
    }

    EXPECT_EQ(placingsOf(step->GetSizer()), (std::vector<Placing>{{0, wxEXPAND, 0}, {0, 0, 0}, {1, wxEXPAND, 0}}));
    EXPECT_EQ(step->GetSizer()->GetItem(size_t{0})->GetMinSize(), step->FromDIP(wxSize(32, 32)));
    EXPECT_EQ(placingsOf(step->GetSizer()->GetItem(size_t{1})->GetSizer()), std::vector<Placing>(4, {0, 0, 0}))
        << "the four buttons, one above the other";
    EXPECT_EQ(placingsOf(node->GetContainingSizer()),
              std::vector<Placing>(2, {0, wxALIGN_CENTRE | wxLEFT | wxRIGHT, step->FromDIP(10)}));

    EXPECT_EQ(placingsOf(node->GetSizer()), (std::vector<Placing>{{0, 0, 0}, {0, 0, 0}}));
    const auto* grid = dynamic_cast<const wxFlexGridSizer*>(node->GetSizer()->GetItem(size_t{1})->GetSizer());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetRows(), 4);
    EXPECT_EQ(grid->GetCols(), 2);
    EXPECT_EQ(grid->GetVGap(), 5) << "not scaled";
    EXPECT_EQ(grid->GetHGap(), 5);
    std::vector<Placing> rows;
    for (int row = 0; row < 4; ++row)
        rows.insert(rows.end(), {{0, wxALIGN_CENTRE, 0}, {0, wxEXPAND, 0}});
    EXPECT_EQ(placingsOf(grid), rows) << "a label, then its box";
}

TEST_F(Rows, EveryNodeShowsItsWholeLabelsAndBoxes)
{
    // Sizes are measured once and then given to every later node.
    kx_workflow_step* step = stepWithNodes(2, 3);
    for (const kx_workflow_node* node : nodesOf(step))
        for (wxWindow* child : node->GetChildren())
        {
            // Only labels and text boxes are compared with their best size; other children pass.
            // Three nodes are needed because a size taken over wrongly would show on the later
            // ones.
            const bool measured = dynamic_cast<wxStaticText*>(child) || dynamic_cast<wxTextCtrl*>(child);
            EXPECT_TRUE(!measured || child->GetSize() == child->GetBestSize())
                << child->GetClassInfo()->GetClassName();
        }
}

// Character 31 is the last control character and is refused, while 32, the space, is allowed. The
// empty text counts as safe here because the node check refuses emptiness with a message of its
// own.
TEST_F(Rows, NodeSafeTextsHoldNoControlCharacterQuoteOrBackslash)
{
    const std::pair<wxString, bool> cases[] = {
        {wxString(), true},          {wxS("测试工程师审批"), true}, {"a'b/c", true},
        {"a\tb", false},             {"line\n", false},             {"say \"x\"", false},
        {"C:\\path", false},         {wxString(wxUniChar(31)), false}, {wxString(wxUniChar(32)), true},
    };
    for (const auto& [text, safe] : cases)
        EXPECT_EQ(kx_workflow_node::isSafeForJson(text), safe) << text.utf8_string();
}

// The name is checked before the description, and emptiness before bad characters. With both
// fields empty only the name is reported.
TEST_F(Rows, TheNodeCheckRefusesTheFirstBadFieldAndMakesItBlink)
{
    struct Case
    {
        const char* name;
        const char* description;
        const char* message;
        // A pointer to a member lets the table name a box before the node that holds it exists.
        wxTextCtrl* NodeBoxes::*box;
    } cases[] = {
        {"", "说明", "节点名称不能为空", &NodeBoxes::name},
        {"", "", "节点名称不能为空", &NodeBoxes::name},
        {"a\tb", "说明", "节点名称中包含非法字符，请修改后重试", &NodeBoxes::name},
        {"\"引号\"", "说明", "节点名称中包含非法字符，请修改后重试", &NodeBoxes::name},
        {"名称", "", "节点描述不能为空", &NodeBoxes::description},
        {"名称", "a\\b", "节点描述中包含非法字符，请修改后重试", &NodeBoxes::description},
        {"名称", "line\n", "节点描述中包含非法字符，请修改后重试", &NodeBoxes::description},
    };
    for (const Case& c : cases)
    {
        kx_workflow_node* node = validNode(2);
        setTexts(node, c.name, c.description);
        const ShownDialog box = refusal([&] { return node->validityCheck(); });
        EXPECT_EQ(box.message, wxString::FromUTF8(c.message)) << c.name << "/" << c.description;
        EXPECT_EQ(box.caption, checkCaption);
        EXPECT_EQ(box.style, checkBox);
        wxTextCtrl* blinking = boxesOf(node).*c.box;
        // The refusal only starts the blinking, so one tick is needed before the box turns red.
        tick(node, ids::nodeTimer);
        EXPECT_TRUE(isRed(blinking)) << c.message;
        EXPECT_EQ(textOf(boxesOf(node).name), c.name) << "a check changes no field";
    }
    kx_workflow_node* valid = validNode(2);
    // The approver's text may hold a quote and a backslash, which would be refused in the name or
    // the description.
    boxesOf(valid).executor->SetValue("anything \" \\");
    EXPECT_TRUE(valid->validityCheck()) << "the approver takes no part";
}

// An empty number is refused for OS_NEW and OS_EDIT alike, but the sign matters only for OS_NEW:
// "-2" is refused there and passes for OS_EDIT. OS_BROWSE lets even "abc" pass. The number is
// checked before the name, as the case with "-2" and no name shows. "4294967297" is 2^32 + 1 and
// would turn into a valid 1 if it were cut to 32 bits.
TEST_F(Rows, TheHeadChecksTheNumberOfANewTemplateOnly)
{
    struct Case
    {
        tp_operationStatus status;
        const char* number;
        const char* name;
        const char* message;  // none: passes
        bool numberBlinks;
    } cases[] = {
        {OS_NEW, "", "名称", "流程模板不能为空", true},
        {OS_EDIT, "", "名称", "流程模板不能为空", true},
        {OS_NEW, "abc", "名称", "用户自定义的流程模板只能是一个正整数，负整数被系统保留使用", true},
        {OS_NEW, "4294967297", "名称", "用户自定义的流程模板只能是一个正整数，负整数被系统保留使用", true},
        {OS_NEW, "0", "名称", "用户自定义的流程模板不能为0", true},
        {OS_NEW, "-2", "名称", "用户自定义的流程模板不能为小于0", true},
        {OS_NEW, "3", "", "流程名称不能为空", false},
        {OS_NEW, "-2", "", "用户自定义的流程模板不能为小于0", true},
        {OS_EDIT, "-2", "", "流程名称不能为空", false},
        {OS_NEW, "3", "名称", nullptr, false},
        {OS_EDIT, "-2", "名称", nullptr, false},
        {OS_BROWSE, "abc", "名称", nullptr, false},
    };
    for (const Case& c : cases)
    {
        auto* head = new kx_workflow_head(m_area, 0, wxS("名称"));
        head->setOperationStatus(c.status);
        const HeadBoxes boxes = boxesOf(head);
        // The number box cannot be edited by the user in a fresh head, but SetValue still changes
        // it from code.
        boxes.number->SetValue(c.number);
        boxes.name->SetValue(wxString::FromUTF8(c.name));
        // No answer is queued for a check that must pass, since no box is expected.
        if (!c.message)
        {
            EXPECT_TRUE(head->validityCheck()) << c.number;
            continue;
        }
        const ShownDialog box = refusal([&] { return head->validityCheck(); });
        EXPECT_EQ(box.message, wxString::FromUTF8(c.message)) << c.status << " " << c.number;
        EXPECT_EQ(box.caption, checkCaption);
        EXPECT_EQ(box.style, checkBox);
        tick(head, ids::headTimer);
        EXPECT_TRUE(isRed(c.numberBlinks ? boxes.number : boxes.name)) << c.message;
        head->Destroy();
    }
}

// Text that is not a number from start to end gives 0, so "12abc" is not read as 12. 2147483647 is
// the largest value that fits, and one more gives 0 as well. The result alone therefore does not
// tell an unreadable number from a typed 0.
TEST_F(Rows, TheHeadReadsItsNumberAsAWholeThirtyTwoBitNumber)
{
    auto* head = new kx_workflow_head(m_area, 7, wxS("名称"));
    const std::pair<const char*, int> cases[] = {
        {"7", 7}, {"-201", -201}, {"", 0}, {"12abc", 0}, {"2147483647", 2147483647}, {"2147483648", 0}};
    for (const auto& [text, number] : cases)
    {
        boxesOf(head).number->SetValue(text);
        EXPECT_EQ(head->getWorkflowTemplate(), number) << text;
    }
    head->setWorkflowTemplateNumber(-100);
    EXPECT_EQ(textOf(boxesOf(head).number), "-100");
}

// The step first refuses to be empty, naming its own number, and then asks its nodes in order
// until one fails.
TEST_F(Rows, AStepWithoutNodesOrWithABadNodeFailsItsCheck)
{
    kx_workflow_step* empty = addStep(7);
    ShownDialog box = refusal([&] { return empty->validityCheck(); });
    EXPECT_EQ(box.message, wxS("步骤7中不能没有节点"));
    EXPECT_EQ(box.caption, checkCaption);
    EXPECT_EQ(box.style, checkBox);

    kx_workflow_step* step = stepWithNodes(3, 3);
    const auto nodes = nodesOf(step);
    // The middle node keeps its empty texts, so the check has to get past a valid node to find it.
    setTexts(nodes[0], "一", "说明");
    setTexts(nodes[2], "三", "说明");
    box = refusal([&] { return step->validityCheck(); });
    EXPECT_EQ(box.message, wxS("节点名称不能为空")) << "the second node, the first bad one";
    tick(nodes[1], ids::nodeTimer);
    EXPECT_TRUE(isRed(boxesOf(nodes[1]).name));

    setTexts(nodes[1], "二", "说明");
    EXPECT_TRUE(step->validityCheck());
}

// Odd ticks paint the box red and even ones restore it, except that the seventh ends the blinking
// in the normal colour. That gives red on ticks 1, 3 and 5 and normal on 2, 4, 6 and 7.
TEST_F(Rows, ARefusedBoxBlinksRedSevenTicksAndEndsInItsNormalColour)
{
    auto* head = new kx_workflow_head(m_area, 1, wxString());
    const HeadBoxes boxes = boxesOf(head);
    // Taken from the number box, which is not at fault here and so keeps its colour.
    const wxColour normal = boxes.number->GetBackgroundColour();
    refusal([&] { return head->validityCheck(); });
    EXPECT_FALSE(isRed(boxes.name)) << "nothing before the first tick";

    std::vector<bool> red;
    for (int i = 0; i < 7; ++i)
    {
        tick(head, ids::headTimer);
        red.push_back(isRed(boxes.name));
    }
    EXPECT_EQ(red, (std::vector<bool>{true, false, true, false, true, false, false}));
    EXPECT_EQ(boxes.name->GetBackgroundColour(), normal);

    // A later failure starts over on the same count.
    refusal([&] { return head->validityCheck(); });
    tick(head, ids::headTimer);
    EXPECT_TRUE(isRed(boxes.name));
}

// The second refusal comes while the first blinking is still running, after tick 1 of seven. The
// colour of the old box must return at once, without a tick, because later ticks only reach the
// new box.
TEST_F(Rows, ABlinkMovedToAnotherBoxGivesThePreviousOneItsColourBack)
{
    kx_workflow_node* node = validNode(2);
    const NodeBoxes boxes = boxesOf(node);
    const wxColour normal = boxes.id->GetBackgroundColour();
    setTexts(node, "", "说明");
    refusal([&] { return node->validityCheck(); });
    tick(node, ids::nodeTimer);
    ASSERT_TRUE(isRed(boxes.name));

    setTexts(node, "名称", "");
    refusal([&] { return node->validityCheck(); });
    EXPECT_EQ(boxes.name->GetBackgroundColour(), normal) << "left red otherwise";
    // The count goes on: tick 2 is a normal one, tick 3 red.
    tick(node, ids::nodeTimer);
    EXPECT_FALSE(isRed(boxes.description));
    tick(node, ids::nodeTimer);
    EXPECT_TRUE(isRed(boxes.description));
    EXPECT_FALSE(isRed(boxes.name));
}

// Choosing a node clears the other choice in the same step only. Step 3 is chosen from first, so
// that the later choices in step 2 would clear it if both shared one group.
TEST_F(Rows, ASelectedNodeIsTheOnlyOneShownSelectedInItsStep)
{
    kx_workflow_step* two = stepWithNodes(2, 3);
    kx_workflow_step* three = stepWithNodes(3, 2);
    const auto shownSelected = [](const kx_workflow_step* step) {
        std::vector<bool> selected;
        for (const kx_workflow_node* node : nodesOf(step))
            selected.push_back(selectButton(node)->GetValue());
        return selected;
    };
    EXPECT_EQ(shownSelected(two), (std::vector<bool>{false, false, false})) << "none at first";

    chooseNode(nodesOf(three)[0]);
    chooseNode(nodesOf(two)[1]);
    EXPECT_EQ(shownSelected(two), (std::vector<bool>{false, true, false}));
    chooseNode(nodesOf(two)[2]);
    EXPECT_EQ(shownSelected(two), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(shownSelected(three), (std::vector<bool>{true, false})) << "each step keeps its own";
    EXPECT_TRUE(descendant(two, ids::deleteNode)->IsEnabled());

    click(descendant(two, ids::deleteNode));
    EXPECT_EQ(nodeIds(two), (std::vector<std::string>{"2.1", "2.2"}));
    // After the deletion the choice does not move on to a neighbouring node.
    EXPECT_EQ(shownSelected(two), (std::vector<bool>{false, false}));
}

// A step does not create or remove steps itself. It sends a command event that reaches the parent,
// with the step's own pointer as client data, so the receiver knows which step was meant. The
// handlers here only record, so the step is still there for the second click.
TEST_F(Rows, StepButtonsAskTheParentForANewStepOrTheStepsRemoval)
{
    kx_workflow_step* step = stepWithNodes(2, 1);
    std::vector<std::tuple<wxEventType, int, void*>> received;
    // The loop variable is a plain event type, so the tag is needed to tell Bind which event class
    // the handler takes.
    for (wxEventType type : {EVENT_CREATE_NEW_STEP, EVENT_DELETE_STEP})
        m_area->Bind(wxEventTypeTag<wxCommandEvent>(type), [&](wxCommandEvent& event) {
            received.emplace_back(event.GetEventType(), event.GetId(), event.GetClientData());
        });
    click(descendant(step, ids::newStep));
    click(descendant(step, ids::deleteStep));
    EXPECT_EQ(received, (std::vector<std::tuple<wxEventType, int, void*>>{{EVENT_CREATE_NEW_STEP, 0, step},
                                                                           {EVENT_DELETE_STEP, 0, step}}));
}

// An empty approver becomes null and a given one a string, while the other three fields are
// strings. The setters change what the next getJsonObject returns, and the id stays "2.1"
// throughout.
TEST_F(Rows, ANodesObjectHoldsItsFourTextsAndNullForNoApprover)
{
    auto* node = new kx_workflow_node(m_area, tl_workflow_node_id("2.1"), wxS("审批"), wxS("说明"), wxString());
    EXPECT_EQ(node->getJsonObject().dump(),
              R"({"node_description":"说明","node_executor":null,"node_id":"2.1","node_name":"审批"})");
    node->setNodeExecutor(std::string("E042"));
    node->setNodeName(std::string("会签"));
    node->setNodeDescription(wxS("会签说明"));
    EXPECT_EQ(node->getJsonObject().dump(),
              R"({"node_description":"会签说明","node_executor":"E042","node_id":"2.1","node_name":"会签"})");
}

// The right edge of the first node must lie strictly to the left of the second one, so the nodes
// neither overlap nor touch.
TEST_F(Rows, NodesAddedByTheUserAreLaidOutSideBySide)
{
    kx_workflow_step* step = stepWithNodes(2, 2);
    auto nodes = nodesOf(step);
    EXPECT_LT(nodes[0]->GetPosition().x + nodes[0]->GetSize().x, nodes[1]->GetPosition().x);
    // Kept before the deletion, because afterwards the node at index 0 is the former second one.
    const int firstPlace = nodes[0]->GetPosition().x;
    chooseNode(nodes[0]);
    click(descendant(step, ids::deleteNode));
    EXPECT_EQ(nodesOf(step).at(0)->GetPosition().x, firstPlace) << "the remaining node moves into the gap";
}
