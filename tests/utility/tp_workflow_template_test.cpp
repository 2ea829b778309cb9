/*
 * Checks that a tl_workflow_template can be built from JSON text or a parsed json value and
 * written back. Reading goes in stages, first the template number, then the name, then the nodes,
 * and a failing stage raises a runtime_error that names it. Text that cannot be parsed raises the
 * library's parse_error instead. Writing goes through to_json for the json value and to_jsonString
 * for indented text. The last test creates a database and reads its default documents through the
 * same model, using the static kx_sqlite connection that its fixture resets afterwards.
 */
#include "kx_sqlite.h"
#include "kx_statement.h"
#include "temp_dir.h"
#include "tp_workflow.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>
#include <vector>

namespace
{
using json = nlohmann::json;

std::vector<std::string> idsOf(const tl_workflow_template& workflow)
{
    std::vector<std::string> ids;
    for (const tl_workflow_node& node : workflow.m_nodes)
        ids.push_back(node.m_node_id.to_stdString());
    return ids;
}

// The message of the runtime_error that reading `text` raises ("" when it
// reads, "<other>" when something else is thrown).
std::string readingError(const std::string& text)
{
    try
    {
        tl_workflow_template workflow(text);
        return "";
    }
    catch (const std::runtime_error& error)
    {
        return error.what();
    }
    catch (...)
    {
        // nlohmann's exceptions derive from std::exception, not from runtime_error, so a library
        // error that escapes unwrapped ends up here and cannot pass for a staged message.
        return "<other>";
    }
}

void expectSameTemplate(const tl_workflow_template& actual, const tl_workflow_template& expected)
{
    EXPECT_EQ(actual.m_template_id, expected.m_template_id);
    EXPECT_EQ(actual.m_template_name, expected.m_template_name);
    // The sizes must match before the loop indexes both lists. ASSERT leaves only this helper, so
    // the caller carries on with its next check.
    ASSERT_EQ(actual.m_nodes.size(), expected.m_nodes.size());
    for (std::size_t i = 0; i < actual.m_nodes.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_TRUE(actual.m_nodes[i].m_node_id == expected.m_nodes[i].m_node_id);
        EXPECT_EQ(actual.m_nodes[i].m_node_name, expected.m_nodes[i].m_node_name);
        EXPECT_EQ(actual.m_nodes[i].m_node_description, expected.m_nodes[i].m_node_description);
        EXPECT_EQ(actual.m_nodes[i].m_node_executor, expected.m_nodes[i].m_node_executor);
    }
}

// A node that can be read, since the executor may be left out. It goes in front of a faulty node
// to show that a good one does not hide a later error.
const std::string aNode = R"({"node_id":"1","node_name":"n","node_description":"d"})";
} // namespace

TEST(WorkflowTemplate, KeyNames)
{
    EXPECT_EQ(tl_workflow_template::m_key_workflow_template_id, "workflow_template_id");
    EXPECT_EQ(tl_workflow_template::m_key_workflow_template_name, "workflow_template_name");
    EXPECT_EQ(tl_workflow_template::m_key_workflow_nodes, "workflow_nodes");
    EXPECT_EQ(tl_workflow_node::m_key_node_id, "node_id");
    EXPECT_EQ(tl_workflow_node::m_key_node_name, "node_name");
    EXPECT_EQ(tl_workflow_node::m_key_node_description, "node_description");
    EXPECT_EQ(tl_workflow_node::m_key_node_executor, "node_executor");
}

TEST(WorkflowTemplate, RecordConstructors)
{
    const tl_workflow_node plain;
    EXPECT_EQ(plain.getNodeId().to_stdString(), "1");
    EXPECT_EQ(plain.getNodeName(), "");
    const tl_workflow_node full(tl_workflow_node_id::m_node_2_1, "name", "description", "E007");
    const tl_workflow_template workflow(5, "five", {plain, full});
    const tl_workflow_template copy(workflow);
    EXPECT_EQ(copy.m_template_id, 5);
    EXPECT_EQ(copy.m_template_name, "five");
    ASSERT_EQ(copy.m_nodes.size(), 2u);
    EXPECT_EQ(copy.m_nodes[1].getNodeId().to_stdString(), "2.1");
    EXPECT_EQ(copy.m_nodes[1].getNodeName(), "name");
    EXPECT_EQ(copy.m_nodes[1].m_node_executor, "E007");
    EXPECT_EQ(tl_workflow_template().m_template_id, 0);
    EXPECT_TRUE(tl_workflow_template().m_nodes.empty());
}

TEST(WorkflowTemplate, TemplateNumber)
{
    // An absent or null number reads as 0, booleans as 1 or 0, and fractions are cut towards zero:
    // 7.9 gives 7 and -7.9 gives -7. A fraction does not push the number out of range, so
    // 2147483647.9 is accepted as 2147483647. The lowest int is written as a subtraction because
    // the literal 2147483648 is too large for an int.
    const struct
    {
        // Carries its own trailing comma, so the empty case still yields valid JSON with the
        // number missing.
        const char* member;
        int number;
    } cases[] = {
        {"", 0},
        {R"("workflow_template_id":null,)", 0},
        {R"("workflow_template_id":7,)", 7},
        {R"("workflow_template_id":7.9,)", 7},
        {R"("workflow_template_id":-7.9,)", -7},
        {R"("workflow_template_id":true,)", 1},
        {R"("workflow_template_id":false,)", 0},
        {R"("workflow_template_id":-2147483648,)", -2147483647 - 1},
        {R"("workflow_template_id":2147483647.9,)", 2147483647},
    };
    for (const auto& c : cases)
    {
        const std::string text = std::string("{") + c.member + R"("workflow_nodes":[]})";
        EXPECT_EQ(tl_workflow_template(text).m_template_id, c.number) << text;
    }
}

TEST(WorkflowTemplate, NameAndNodesThatMayBeAbsent)
{
    // A null node list counts as empty, whereas a document without the key is refused. json can
    // also be made from a character pointer, so the explicit std::string keeps these calls on the
    // constructor that parses text.
    const tl_workflow_template nameNull(std::string(R"({"workflow_template_name":null,"workflow_nodes":null})"));
    EXPECT_EQ(nameNull.m_template_name, "");
    EXPECT_TRUE(nameNull.m_nodes.empty());

    const tl_workflow_template named(std::string(R"({"workflow_template_name":"审批","workflow_nodes":[]})"));
    EXPECT_EQ(named.m_template_name, "审批");
    EXPECT_TRUE(named.m_nodes.empty());
}

TEST(WorkflowTemplate, NodesAreReadInDocumentOrder)
{
    // Reading does not judge the nodes: the refused id 2.0 becomes an empty id but its node is
    // kept, the second 1 stays as a duplicate, and the unknown extra key is ignored. A null
    // executor and an absent one both read as empty.
    const tl_workflow_template workflow(std::string(R"({"workflow_nodes":[
        {"node_id":"1","node_name":"提交","node_description":"d1"},
        {"node_id":"2.1","node_name":"b","node_description":"d2","node_executor":null},
        {"node_id":"2.2","node_name":"c","node_description":"d3","node_executor":"E001"},
        {"node_id":"2.0","node_name":"d","node_description":"d4"},
        {"node_id":"1","node_name":"e","node_description":"d5","extra":true}]})"));
    EXPECT_EQ(idsOf(workflow), (std::vector<std::string>{"1", "2.1", "2.2", "", "1"}));
    EXPECT_EQ(workflow.m_nodes[0].m_node_name, "提交");
    EXPECT_EQ(workflow.m_nodes[0].m_node_executor, "");
    EXPECT_EQ(workflow.m_nodes[1].m_node_executor, "");
    EXPECT_EQ(workflow.m_nodes[2].m_node_executor, "E001");
    EXPECT_EQ(workflow.m_nodes[2].m_node_description, "d3");
    EXPECT_FALSE(workflow.m_nodes[3].m_node_id);
    // The editor sorts loaded nodes into steps by this number.
    EXPECT_EQ(workflow.m_nodes[2].m_node_id.getMajorNumber(), 2u);
}

TEST(WorkflowTemplate, NodesAsAnObjectAreReadInKeyOrder)
{
    // json keeps object members sorted by key, so a is read before b although b is written first.
    const tl_workflow_template workflow(std::string(R"({"workflow_nodes":{
        "b":{"node_id":"2","node_name":"second","node_description":""},
        "a":{"node_id":"1","node_name":"first","node_description":""}}})"));
    EXPECT_EQ(idsOf(workflow), (std::vector<std::string>{"1", "2"}));
}

TEST(WorkflowTemplate, EachStageNamesItsErrorAndItself)
{
    // A message is the kind of error, the error's own text, then the stage. type_error has its own
    // prefix, while a missing key, which the library reports as out_of_range, goes under
    // std::exception. The first failing stage wins: the second case also has a bad name and no
    // nodes, but only the number is reported. When the document is an array or null, the number
    // and name stages let it pass and the nodes stage fails.
    const struct
    {
        // 4294967297 is 2 to the 32nd plus 1 and would turn into 1 if simply cut to 32 bits;
        // 18446744073709551615 would turn into -1. Both must be refused instead.
        std::string text;
        // Compared in full, library wording included, so a change in nlohmann's texts shows up
        // here too.
        std::string message;
    } cases[] = {
        {R"({"workflow_template_id":"7","workflow_nodes":[]})",
         "nlohmann::json::type_error:[json.exception.type_error.302] type must be number, but is string"
         ",when get m_template_id"},
        {R"({"workflow_template_id":[],"workflow_template_name":5})",
         "nlohmann::json::type_error:[json.exception.type_error.302] type must be number, but is array"
         ",when get m_template_id"},
        {R"({"workflow_template_id":4294967297,"workflow_nodes":[]})",
         "std::exception:template number 4294967297 is outside the 32-bit range,when get m_template_id"},
        {R"({"workflow_template_id":-2147483649,"workflow_nodes":[]})",
         "std::exception:template number -2147483649 is outside the 32-bit range,when get m_template_id"},
        {R"({"workflow_template_id":18446744073709551615,"workflow_nodes":[]})",
         "std::exception:template number 18446744073709551615 is outside the 32-bit range,when get m_template_id"},
        {R"({"workflow_template_id":1e10,"workflow_nodes":[]})",
         "std::exception:template number 10000000000.0 is outside the 32-bit range,when get m_template_id"},
        {R"({"workflow_template_name":5,"workflow_nodes":[]})",
         "nlohmann::json::type_error:[json.exception.type_error.302] type must be string, but is number"
         ",when get m_key_workflow_template_name"},
        {R"({"workflow_template_id":1})",
         "std::exception:[json.exception.out_of_range.403] key 'workflow_nodes' not found,when get workflow_nodes"},
        {"[]", "nlohmann::json::type_error:[json.exception.type_error.304] cannot use at() with array"
               ",when get workflow_nodes"},
        {"null", "nlohmann::json::type_error:[json.exception.type_error.304] cannot use at() with null"
                 ",when get workflow_nodes"},
        {R"({"workflow_nodes":[null]})",
         "nlohmann::json::type_error:[json.exception.type_error.304] cannot use at() with null"
         ",when get workflow_nodes"},
        {R"({"workflow_nodes":["1"]})",
         "nlohmann::json::type_error:[json.exception.type_error.304] cannot use at() with string"
         ",when get workflow_nodes"},
        {R"({"workflow_nodes":5})",
         "nlohmann::json::type_error:[json.exception.type_error.304] cannot use at() with number"
         ",when get workflow_nodes"},
        {R"({"workflow_nodes":[)" + aNode + R"(,{"node_id":"2","node_name":"n"}]})",
         "std::exception:[json.exception.out_of_range.403] key 'node_description' not found"
         ",when get workflow_nodes"},
        {R"({"workflow_nodes":[{"node_name":"n","node_description":"d"}]})",
         "std::exception:[json.exception.out_of_range.403] key 'node_id' not found,when get workflow_nodes"},
        {R"({"workflow_nodes":[{"node_id":2,"node_name":"n","node_description":"d"}]})",
         "nlohmann::json::type_error:[json.exception.type_error.302] type must be string, but is number"
         ",when get workflow_nodes"},
        {R"({"workflow_nodes":[{"node_id":"2","node_name":"n","node_description":"d","node_executor":7}]})",
         "nlohmann::json::type_error:[json.exception.type_error.302] type must be string, but is number"
         ",when get workflow_nodes"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readingError(c.text), c.message) << c.text;
}

TEST(WorkflowTemplate, ParsedValueIsReadLikeText)
{
    EXPECT_THROW(tl_workflow_template{json(nullptr)}, std::runtime_error);
    const tl_workflow_template workflow(json{{"workflow_template_id", -3}, {"workflow_nodes", json::array()}});
    EXPECT_EQ(workflow.m_template_id, -3);
}

TEST(WorkflowTemplate, AParsedValueWithoutANumberFailsInTheNumberStage)
{
    // Text cannot hold these, a parsed value can.
    const struct
    {
        // NaN is false in every ordering comparison, so a range check that only asks whether the
        // value is too low or too high would let it through.
        double number;
        // nlohmann dumps such values as null, so the message needs another way to show the number.
        const char* message;
    } cases[] = {
        {std::numeric_limits<double>::quiet_NaN(),
         "std::exception:template number nan is outside the 32-bit range,when get m_template_id"},
        {std::numeric_limits<double>::infinity(),
         "std::exception:template number inf is outside the 32-bit range,when get m_template_id"},
        {-std::numeric_limits<double>::infinity(),
         "std::exception:template number -inf is outside the 32-bit range,when get m_template_id"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.number);
        try
        {
            tl_workflow_template{json{{"workflow_template_id", c.number}, {"workflow_nodes", json::array()}}};
            // Reached only if the reading succeeds; without it a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << "read";
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(WorkflowTemplate, MalformedTextRaisesTheParseErrorItself)
{
    // parse_error is not a runtime_error, so a caller that handles bad documents has to catch
    // both. nlohmann itself raises out_of_range for a number too large for a double, yet here that
    // must arrive as parse_error too, even when the number stands under a key the model ignores.
    for (const std::string text : {"", "{", R"({"workflow_nodes":[]} x)", R"(/* note */ {"workflow_nodes":[]})",
                                   "{\"workflow_template_name\":\"\xff\",\"workflow_nodes\":[]}",
                                   // Numbers beyond the range of a double.
                                   R"({"workflow_template_id":1e949,"workflow_nodes":[]})",
                                   R"({"workflow_template_name":-1e949,"workflow_nodes":[]})",
                                   R"({"workflow_nodes":[{"node_id":"1","node_name":1e949,"node_description":""}]})",
                                   R"({"workflow_nodes":[],"extra":[1e400]})"})
    {
        SCOPED_TRACE(text);
        // The braces matter: with parentheses this statement would declare a new variable called
        // text, built by the default constructor, and parse nothing.
        EXPECT_THROW(tl_workflow_template{text}, json::parse_error);
    }
}

TEST(WorkflowTemplate, DefaultTemplateWritesNulls)
{
    // The default number 0 and the empty name are written as null, and reading null gives 0 and an
    // empty name again.
    EXPECT_EQ(tl_workflow_template().to_json().dump(),
              R"({"workflow_nodes":[],"workflow_template_id":null,"workflow_template_name":null})");
}

TEST(WorkflowTemplate, WritesCompactSortedUtf8)
{
    const tl_workflow_template workflow(
        12, "物料审批",
        {tl_workflow_node(tl_workflow_node_id::m_node_1, "提交", "申请人提交申请", ""),
         tl_workflow_node(tl_workflow_node_id::m_node_2_1, "审批", "d", "E001")});
    // Keys come out in alphabetical order, and Chinese text stays as raw UTF-8 instead of escapes.
    // An empty executor is written as an empty string, not left out or set to null.
    EXPECT_EQ(workflow.to_json().dump(),
              R"({"workflow_nodes":[{"node_description":"申请人提交申请","node_executor":"","node_id":"1","node_name":"提交"},)"
              R"({"node_description":"d","node_executor":"E001","node_id":"2.1","node_name":"审批"}],)"
              R"("workflow_template_id":12,"workflow_template_name":"物料审批"})");
}

TEST(WorkflowTemplate, IndentedTextForDisplay)
{
    const tl_workflow_template workflow(1, "名", {tl_workflow_node(tl_workflow_node_id::m_node_1, "n", "d", "")});
    EXPECT_EQ(workflow.to_jsonString(2), "{\n"
                                         "  \"workflow_nodes\": [\n"
                                         "    {\n"
                                         "      \"node_description\": \"d\",\n"
                                         "      \"node_executor\": \"\",\n"
                                         "      \"node_id\": \"1\",\n"
                                         "      \"node_name\": \"n\"\n"
                                         "    }\n"
                                         "  ],\n"
                                         "  \"workflow_template_id\": 1,\n"
                                         "  \"workflow_template_name\": \"名\"\n"
                                         "}");
    // An indent of 0 still breaks lines and only adds no leading spaces, so it differs from the
    // one-line dump().
    EXPECT_EQ(tl_workflow_template().to_jsonString(0), "{\n"
                                                       "\"workflow_nodes\": [],\n"
                                                       "\"workflow_template_id\": null,\n"
                                                       "\"workflow_template_name\": null\n"
                                                       "}");
}

TEST(WorkflowTemplate, InvalidUtf8DoesNotStopTheDisplay)
{
    // The byte 0xFF cannot occur in UTF-8, and a plain dump() throws on it. to_jsonString has to
    // put the replacement character U+FFFD, the bytes EF BF BD, in its place, so such text can be
    // shown but does not read back as it was.
    const tl_workflow_template workflow(1, "bad \xff name", {});
    std::string text;
    EXPECT_NO_THROW(text = workflow.to_jsonString(4));
    EXPECT_NE(text.find("bad \xEF\xBF\xBD name"), std::string::npos) << text;
}

TEST(WorkflowTemplate, WrittenDocumentReadsBackEqual)
{
    // The first goes out with nulls, the last has the largest int, and +3 must keep its sign
    // because ids are compared by text.
    const std::vector<tl_workflow_template> workflows = {
        tl_workflow_template(),
        tl_workflow_template(-100, "发布文档编码到Released状态",
                             {tl_workflow_node(tl_workflow_node_id("1"), "提交", "申请人提交申请", ""),
                              tl_workflow_node(tl_workflow_node_id("2.1"), "测试", "", "E001"),
                              tl_workflow_node(tl_workflow_node_id("2.2"), "经理", "评估", ""),
                              tl_workflow_node(tl_workflow_node_id("+3"), "", "", "E002")}),
        tl_workflow_template(2147483647, "max", {}),
    };
    for (const tl_workflow_template& workflow : workflows)
    {
        SCOPED_TRACE(workflow.m_template_name);
        // Three ways back: the json value directly, its compact text, and the indented text, whose
        // extra white space must not matter.
        expectSameTemplate(tl_workflow_template(workflow.to_json()), workflow);
        expectSameTemplate(tl_workflow_template(workflow.to_json().dump()), workflow);
        expectSameTemplate(tl_workflow_template(workflow.to_jsonString(4)), workflow);
    }
}

namespace
{
class DefaultWorkflows : public FileTest
{
protected:
    void TearDown() override
    {
        // The connection is static, so without the reset it would remain set for tests that
        // follow. By now the test body has ended, so its statement object is already destroyed
        // when the connection is let go.
        kx_sqlite::m_sqlite.reset();
        FileTest::TearDown();
    }
};
} // namespace

TEST_F(DefaultWorkflows, EveryDefaultDocumentReadsThroughTheModel)
{
    ASSERT_TRUE(kx_sqlite::createNewSqlite(file("config.db")));

    const std::vector<std::string> released{"1", "2", "3"};
    const std::vector<std::string> twoSteps{"1", "2"};
    const struct
    {
        int number;
        std::string name;
        std::vector<std::string> ids;
    } expected[] = {
        {-1, "发布物料编码到Released状态", released},  {-2, "发布物料编码到Prototype状态", twoSteps},
        {-100, "发布文档编码到Released状态", released}, {-101, "发布文档编码到Prototype状态", twoSteps},
        {-200, "发布供应商编码到Released状态", released}, {-201, "发布供应商编码到Prototype状态", twoSteps},
        {-3, "物料编码EC流程", twoSteps},               {-102, "文档编码EC流程", twoSteps},
        {-202, "供应商编码EC流程", twoSteps},
    };

    // Rows are matched to the expected list by position, and SQL promises no order unless it is
    // asked for.
    kx_statement query(kx_sqlite::getDatabase(),
                       "select workflow_template, workflow_name, workflow from tbl_workflow order by rowid");
    ASSERT_TRUE(query.isPrepared()) << query.errorMessage();
    // Declared outside the loop, since the final count shows whether rows were missing. An error
    // from step() ends the loop just as the last row does, and that count catches an early stop
    // too.
    std::size_t row = 0;
    for (; query.step() == SQLITE_ROW; ++row)
    {
        // Guards the index below against a table with more rows than expected.
        ASSERT_LT(row, std::size(expected));
        const auto& want = expected[row];
        SCOPED_TRACE(want.name);
        const tl_workflow_template workflow(query.columnText(2));
        EXPECT_EQ(workflow.m_template_id, want.number);
        // Number and name are stored twice, in their own columns and inside the document, and both
        // copies must agree.
        EXPECT_EQ(workflow.m_template_id, query.columnInt64(0));
        EXPECT_EQ(workflow.m_template_name, want.name);
        EXPECT_EQ(workflow.m_template_name, query.columnText(1));
        EXPECT_EQ(idsOf(workflow), want.ids);
        EXPECT_EQ(workflow.m_nodes.front().m_node_name, "申请人提交申请");
        for (const tl_workflow_node& node : workflow.m_nodes)
        {
            EXPECT_FALSE(node.m_node_description.empty());
            EXPECT_EQ(node.m_node_executor, "");
        }
    }
    EXPECT_EQ(row, std::size(expected));
}
