/*
 * Drives the static kx_sqlite interface against real database files and checks what it leaves
 * behind: return value, held connection, remembered file name, stored rows and log lines. The
 * connection and the name are static state, so they carry over between calls, and the fixture
 * drops the connection after a test. Failures are provoked from outside, with clashing tables,
 * unreadable files, or an SQLite authorizer hooked in before the connection opens. Cases that end
 * the process run in a death-test child, which reports through its exit code and stderr.
 */
#include "dialog_script.h"
#include "kx_sqlPool.h"
#include "kx_sqlite.h"
#include "kx_statement.h"
#include "log_capture.h"
#include "query_rows.h"
#include "temp_dir.h"
#include "utility_log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <wx/msgdlg.h>

#include <regex>

using spdlog::level::critical;
using spdlog::level::err;
using spdlog::level::info;

namespace
{
// Listed in insertion order, since row i of tbl_workflow is compared with entry i. The comparison
// is byte for byte, so key order and missing keys count: the first node of template -3 has no
// node_executor key at all, while the other nodes carry it as null.
const char* const defaultWorkflowDocuments[] = {
    R"({"workflow_nodes":[{"node_description":"申请人提交申请","node_executor":null,"node_id":"1","node_name":"申请人提交申请"},{"node_description":"测试工程师依据测试结果审核是否通过","node_executor":null,"node_id":"2","node_name":"测试工程师审批"},{"node_description":"部门经理对产品进行产品开发质量和完整性评估","node_executor":null,"node_id":"3","node_name":"部门经理审批"}],"workflow_template_id":-1,"workflow_template_name":"发布物料编码到Released状态"})",
    R"({"workflow_nodes":[{"node_description":"申请人提交申请","node_executor":null,"node_id":"1","node_name":"申请人提交申请"},{"node_description":"部门经理对产品进行产品开发质量和完整性评估","node_executor":null,"node_id":"2","node_name":"部门经理审批"}],"workflow_template_id":-2,"workflow_template_name":"发布物料编码到Prototype状态"})",
    R"({"workflow_nodes":[{"node_description":"申请人提交申请","node_executor":null,"node_id":"1","node_name":"申请人提交申请"},{"node_description":"测试工程师依据测试结果审核是否通过","node_executor":null,"node_id":"2","node_name":"测试工程师审批"},{"node_description":"部门经理对产品进行产品开发质量和完整性评估","node_executor":null,"node_id":"3","node_name":"部门经理审批"}],"workflow_template_id":-100,"workflow_template_name":"发布文档编码到Released状态"})",
    R"({"workflow_nodes":[{"node_description":"申请人提交申请","node_executor":null,"node_id":"1","node_name":"申请人提交申请"},{"node_description":"部门经理对产品进行产品开发质量和完整性评估","node_executor":null,"node_id":"2","node_name":"部门经理审批"}],"workflow_template_id":-101,"workflow_template_name":"发布文档编码到Prototype状态"})",
    R"({"workflow_nodes":[{"node_description":"申请人提交申请","node_executor":null,"node_id":"1","node_name":"申请人提交申请"},{"node_description":"测试工程师依据测试结果审核是否通过","node_executor":null,"node_id":"2","node_name":"测试工程师审批"},{"node_description":"部门经理对产品进行产品开发质量和完整性评估","node_executor":null,"node_id":"3","node_name":"部门经理审批"}],"workflow_template_id":-200,"workflow_template_name":"发布供应商编码到Released状态"})",
    R"({"workflow_nodes":[{"node_description":"申请人提交申请","node_executor":null,"node_id":"1","node_name":"申请人提交申请"},{"node_description":"部门经理对产品进行产品开发质量和完整性评估","node_executor":null,"node_id":"2","node_name":"部门经理审批"}],"workflow_template_id":-201,"workflow_template_name":"发布供应商编码到Prototype状态"})",
    R"({"workflow_nodes":[{"node_description":"申请人提交申请","node_id":"1","node_name":"申请人提交申请"},{"node_description":"产品经理对EC必要性和输入完整性进行审批","node_executor":null,"node_id":"2","node_name":"产品经理审批"}],"workflow_template_id":-3,"workflow_template_name":"物料编码EC流程"})",
    R"({"workflow_nodes":[{"node_description":"申请人提交申请","node_executor":null,"node_id":"1","node_name":"申请人提交申请"},{"node_description":"部门经理对EC必要性和输入完整性进行审批","node_executor":null,"node_id":"2","node_name":"部门经理审批"}],"workflow_template_id":-102,"workflow_template_name":"文档编码EC流程"})",
    R"({"workflow_nodes":[{"node_description":"申请人提交申请","node_executor":null,"node_id":"1","node_name":"申请人提交申请"},{"node_description":"采购经理对EC必要性和输入完整性进行审批","node_executor":null,"node_id":"2","node_name":"采购经理审批"}],"workflow_template_id":-202,"workflow_template_name":"供应商编码EC流程"})",
};

// Denies inserts into one table on every connection opened while it lives,
// the way a locked-down or damaged database refuses a write.
class InsertDenied
{
public:
    // Must be constructed before the connection under test is opened, because SQLite runs
    // automatic extensions only while opening one. The table name is static, so two live instances
    // would share the later name.
    explicit InsertDenied(const char* table)
    {
        // Set before registration, so that a connection opened from then on already sees the right
        // table.
        s_table = table;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&install));
    }
    // Cancelling stops the hook for later connections only. One opened earlier keeps its
    // authorizer and goes on refusing the insert.
    ~InsertDenied() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&install)); }

private:
    static int install(sqlite3* db, char**, const sqlite3_api_routines*)
    {
        // The callback gets no user data, which is why it reads the table name from a static
        // member.
        sqlite3_set_authorizer(db, &authorize, nullptr);
        return SQLITE_OK;
    }
    static int authorize(void*, int action, const char* table, const char*, const char*, const char*)
    {
        // SQLite asks this while it prepares a statement, so a denied insert fails at prepare with
        // "not authorized" and never reaches a step. The null check comes first because a
        // std::string must not be compared with a null pointer. Creating tables still works: the
        // inserts into SQLite's own schema table carry a different name.
        return action == SQLITE_INSERT && table && s_table == table ? SQLITE_DENY : SQLITE_OK;
    }
    static inline std::string s_table;
};

// A death-test child runs the test again from its start, in a directory of
// its own; this hands it the parent's value instead, through the environment
// it inherits.
std::string sharedWithDeathTestChild(const char* name, const std::string& value)
{
    // Found in the child, where the value passed in belongs to the child's own directory and is
    // dropped in favour of the parent's.
    if (const char* inherited = std::getenv(name))
        return inherited;
    // Reached in the parent. The variable stays set until the caller unsets it, and until then a
    // further call with the same name returns this value.
    setenv(name, value.c_str(), 1);
    return value;
}

// Gives a test its own log capture and makes sure no connection survives into the next test.
class ConfigurationDatabase : public FileTest
{
protected:
    void TearDown() override
    {
        // Goes before the base teardown, so the connection is closed before the base class does
        // its own cleanup. The capture member is still alive here and can take the close line.
        kx_sqlite::m_sqlite.reset();
        FileTest::TearDown();
    }

    // Captures from construction on, so tests that count lines clear it after their preparation
    // steps.
    LogCapture m_log{utilityLogger()};
};
} // namespace

// Pins the SQL texts by byte count, so that an accidental change of even one space shows up.
TEST(ConfigurationDatabaseTexts, StatementTextsHaveTheirExactLengths)
{
    const struct
    {
        const std::string& text;
        size_t bytes;
    } texts[] = {
        {db_tbl_mat_prefix::m_sql_createTable, 648},
        {db_tbl_doc_prefix::m_sql_createTable, 648},
        {db_tbl_sup_prefix::m_sql_createTable, 648},
        {db_tbl_mat_template::m_sql_createTable, 153},
        {db_tbl_doc_template::m_sql_createTable, 153},
        {db_tbl_sup_template::m_sql_createTable, 153},
        {db_tbl_workflow::m_sql_createTable, 576},
        {db_tbl_mat_template::m_sql_insertDefaultValue, 273},
        {db_tbl_doc_template::m_sql_insertDefaultValue, 1098},
        {db_tbl_sup_template::m_sql_insertDefaultValue, 276},
    };
    // The text is printed on a mismatch, because the two numbers alone would not tell which entry
    // failed.
    for (const auto& t : texts)
        EXPECT_EQ(t.text.size(), t.bytes) << t.text;

    EXPECT_EQ(db_tbl_workflow::m_sql_insert, "insert into tbl_workflow(workflow_template,workflow_name,workflow)\n"
                                             "    values (@workflow_template,@workflow_name,@workflow)");
    // The three prefix texts are all 648 bytes long, so a table name left over from the material
    // text would pass the length check. These two searches catch that.
    EXPECT_EQ(db_tbl_doc_prefix::m_sql_createTable.find("mat"), std::string::npos);
    EXPECT_NE(db_tbl_sup_prefix::m_sql_createTable.find("CREATE UNIQUE INDEX sup_prefix_index ON tbl_sup_prefix\n"),
              std::string::npos);
}

// The child turns the two conditions into its exit code: 0 when there is no connection and the
// file name is empty, otherwise 1.
TEST(ConfigurationDatabaseStart, NothingIsHeldBeforeTheFirstNewOrOpen)
{
    // A fresh process shows the state at load, whatever other tests did here.
    EXPECT_EXIT(std::exit(kx_sqlite::getDatabase() == nullptr && kx_sqlite::m_sqliteFullFileName.empty() ? 0 : 1),
                testing::ExitedWithCode(0), "");
}

// Walks through a complete creation: schema, default kind lists, default workflows, then the log
// of the whole run.
TEST_F(ConfigurationDatabase, NewCreatesTheSchemaAndTheDefaultRows)
{
    const std::string path = file("new.db");
    ASSERT_TRUE(kx_sqlite::createNewSqlite(path));
    EXPECT_EQ(kx_sqlite::m_sqliteFullFileName, path);
    ASSERT_NE(kx_sqlite::getDatabase(), nullptr);

    // sqlite_sequence is made by SQLite itself as soon as a table uses AUTOINCREMENT, so it
    // belongs in the expected list.
    EXPECT_EQ(columnOf("select name from sqlite_master where type='table' order by name"),
              (std::vector<std::string>{"sqlite_sequence", "tbl_doc_prefix", "tbl_doc_template", "tbl_mat_prefix",
                                        "tbl_mat_template", "tbl_sup_prefix", "tbl_sup_template", "tbl_workflow"}));
    // Indexes that SQLite makes for its own constraints have a null sql column, so the filter
    // leaves the explicitly created ones.
    EXPECT_EQ(columnOf("select name from sqlite_master where type='index' and sql is not null order by name"),
              (std::vector<std::string>{"doc_prefix_index", "mat_prefix_index", "sup_prefix_index", "workflow_index"}));
    // The file keeps each creation text as written, from its CREATE keyword on.
    // (SQLite only rewrites the leading keywords.)
    const std::string& created = db_tbl_mat_prefix::m_sql_createTable;
    // "CREATE TABLE" is 12 characters long. The cut starts at 12 and takes (position of the first
    // semicolon - 12) characters, so the semicolon and the index statement behind it stay out.
    EXPECT_EQ(columnOf("select sql from sqlite_master where name='tbl_mat_prefix'").at(0),
              "CREATE TABLE" + created.substr(12, created.find(";") - 12));
    EXPECT_EQ(columnOf("select sql from sqlite_master where name='workflow_index'").at(0),
              "CREATE UNIQUE INDEX workflow_index ON tbl_workflow\n    (workflow_template,workflow_name,workflow)\n    ");

    // The letters are the item ids read as character codes, in stored order: 80, 83, 87, 69, 77
    // gives "PSWEM". The supplier text starts with a newline before its bracket, and that is
    // checked too.
    const struct
    {
        const char* table;
        const char* letters;
        const char* leading;
    } kindLists[] = {
        {"tbl_mat_template", "PSWEM", "["},
        {"tbl_doc_template", "ABCDEFGHJKLMNPQRSTUVWXY", "["},
        {"tbl_sup_template", "TMPDC", "\n["},
    };
    for (const auto& list : kindLists)
    {
        const auto rows = rowsOf(std::string("select id, template from ") + list.table);
        // Stops the test unless there is exactly one row, as the lines below index rows[0].
        ASSERT_EQ(rows.size(), 1u) << list.table;
        EXPECT_EQ(rows[0][0], "1");
        const std::string& stored = rows[0][1];
        // With a start position of 0, rfind can match only at the beginning, which makes this a
        // "starts with" test.
        EXPECT_EQ(stored.rfind(list.leading, 0), 0u) << list.table;
        std::string letters;
        for (const auto& item : nlohmann::json::parse(stored))
            letters += static_cast<char>(item.at("id").get<int>());
        EXPECT_EQ(letters, list.letters);
    }
    EXPECT_EQ(nlohmann::json::parse(columnOf("select template from tbl_doc_template").at(0)).at(20).at("name"),
              "PCB Layout文件");

    // Sorting by rowid gives the order of insertion, which lines the rows up with
    // defaultWorkflowDocuments.
    const auto workflows = rowsOf("select workflow_template, workflow_name, workflow, id, log_time "
                                  "from tbl_workflow order by rowid");
    ASSERT_EQ(workflows.size(), 9u);
    // Accepts only a random (version 4) UUID in lower case: the third group starts with 4 and the
    // fourth with 8, 9, a or b.
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    const std::regex localTime("\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}");
    for (size_t i = 0; i < workflows.size(); ++i)
    {
        const auto document = nlohmann::json::parse(defaultWorkflowDocuments[i]);
        EXPECT_EQ(workflows[i][2], defaultWorkflowDocuments[i]);
        // The id and name columns repeat values from inside the document, so the expected ones are
        // parsed out of it rather than listed again.
        EXPECT_EQ(workflows[i][0], std::to_string(document.at("workflow_template_id").get<int>()));
        EXPECT_EQ(workflows[i][1], document.at("workflow_template_name").get<std::string>());
        EXPECT_TRUE(std::regex_match(workflows[i][3], uuid)) << workflows[i][3];
        EXPECT_TRUE(std::regex_match(workflows[i][4], localTime)) << workflows[i][4];
    }
    // Checks the expected documents above rather than the database. The lengths are bytes, and a
    // Chinese character takes three in UTF-8, so a source file saved in another encoding fails
    // here.
    const size_t expectedLengths[] = {526, 381, 528, 383, 531, 386, 337, 360, 363};
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(std::string(defaultWorkflowDocuments[i]).size(), expectedLengths[i]);

    const auto texts = m_log.texts();
    // 1 open line, 7 tables, 3 kind lists, 9 workflows and 1 closing line make 21.
    ASSERT_EQ(texts.size(), 21u);
    // Only the start is compared, because the address differs from run to run.
    EXPECT_EQ(texts[0].rfind("Success to open the database,the database pointer is 0x", 0), 0u) << texts[0];
    // The range covers entries 1 to 12: seven tables, three kind lists and the first two
    // workflows.
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.begin() + 13),
              (std::vector<std::string>{
                  "Success to create material prefix table", "Success to create document prefix table",
                  "Success to create supplyer prefix table", "Success to create material template table",
                  "Success to create document template table", "Success to create supplier template table",
                  "Success to create workflow table", "Success to create default material template",
                  "Success to create default document template", "Success to create default supplyer template",
                  "Success to create default workflow which is used to release material",
                  "Success to create default workflow which is used to prototype material"}));
    EXPECT_EQ(texts.back(), "Success to create all default record in sqlite database");
    for (const LogLine& line : m_log.lines())
        EXPECT_EQ(line.level, info) << line.text;
}

// Creating over a finished database must not alter it, yet the connection and the name are still
// taken over.
TEST_F(ConfigurationDatabase, NewOnAnExistingConfigurationDatabaseFailsAtTheFirstTableAndHoldsIt)
{
    const std::string path = file("existing.db");
    ASSERT_TRUE(kx_sqlite::createNewSqlite(path));
    const auto before = rowsOf("select * from tbl_workflow order by rowid");
    // Dropping the connection writes a log line, so the capture is cleared after it, not before.
    kx_sqlite::m_sqlite.reset();
    m_log.clear();

    EXPECT_FALSE(kx_sqlite::createNewSqlite(path));
    EXPECT_TRUE(m_log.has(critical, "Fail to create table material:table tbl_mat_prefix already exists"));
    EXPECT_EQ(m_log.texts().back(), "Fail to create table material:table tbl_mat_prefix already exists");
    ASSERT_NE(kx_sqlite::getDatabase(), nullptr);
    EXPECT_EQ(kx_sqlite::m_sqliteFullFileName, path);
    // The rows include the generated id and the time, so deleting and rewriting the defaults would
    // show as a difference.
    EXPECT_EQ(rowsOf("select * from tbl_workflow order by rowid"), before);
    EXPECT_EQ(columnOf("select count(*) from tbl_mat_template"), std::vector<std::string>{"1"});
}

// Each step prepares a file in which a single table already exists, so creation runs up to that
// table and stops. For tbl_sup_prefix, two tables succeed first, giving 2 + 2 = 4 lines.
TEST_F(ConfigurationDatabase, NewStopsAtTheFirstTableThatCannotBeCreated)
{
    const struct
    {
        const char* table;
        spdlog::level::level_enum level;
        const char* line;
        size_t successLines;
    } steps[] = {
        {"tbl_doc_prefix", err, "Fail to create table document:table tbl_doc_prefix already exists", 1},
        {"tbl_sup_prefix", err, "Fail to create table supplyer:table tbl_sup_prefix already exists", 2},
        {"tbl_mat_template", err, "Fail to create material template:table tbl_mat_template already exists", 3},
        {"tbl_doc_template", err, "Fail to create document template:table tbl_doc_template already exists", 4},
        {"tbl_sup_template", err, "Fail to create table supplyer template:table tbl_sup_template already exists", 5},
        {"tbl_workflow", err, "Fail to create workflow table:table tbl_workflow already exists", 6},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.table);
        const std::string path = file(std::string(step.table) + ".db");
        makeDatabase(path, std::string("create table ") + step.table + "(x)");
        // The previous pass leaves its connection held. Without this reset its close line would
        // land in the capture and upset the count.
        kx_sqlite::m_sqlite.reset();
        m_log.clear();

        EXPECT_FALSE(kx_sqlite::createNewSqlite(path));
        const auto lines = m_log.lines();
        // The open line, one success line per table made before, the failure.
        ASSERT_EQ(lines.size(), step.successLines + 2);
        EXPECT_EQ(lines.back(), (LogLine{step.level, step.line}));
        // A failed creation leaves the new connection held; it is not rolled back to none.
        EXPECT_NE(kx_sqlite::getDatabase(), nullptr);
    }
}

// SQLite does not read the file's header while opening it, so the failure appears at the first
// create statement. The content must come through untouched.
TEST_F(ConfigurationDatabase, NewOnAFileThatIsNoDatabaseFails)
{
    const std::string path = file("notes.db");
    writeFile(path, std::string(4096, 'x'));
    EXPECT_FALSE(kx_sqlite::createNewSqlite(path));
    EXPECT_TRUE(m_log.has(critical, "Fail to create table material:file is not a database"));
    EXPECT_EQ(readFile(path), std::string(4096, 'x'));
}

// A failed open in createNewSqlite leaves the earlier connection in place, while the file name
// already changes to the one asked for. After this the two refer to different files.
TEST_F(ConfigurationDatabase, NewThatCannotOpenKeepsTheDatabaseHeldBefore)
{
    const std::string held = file("held.db");
    ASSERT_TRUE(kx_sqlite::createNewSqlite(held));
    sqlite3* const before = kx_sqlite::getDatabase();
    m_log.clear();

    // SQLite creates a missing file but not a missing directory, which makes the open itself fail.
    const std::string unwritable = file("missing-dir/new.db");
    EXPECT_FALSE(kx_sqlite::createNewSqlite(unwritable));
    EXPECT_EQ(m_log.lines(), (std::vector<LogLine>{{critical, "Fail to open the database:unable to open database file"}}));
    EXPECT_EQ(kx_sqlite::getDatabase(), before);
    EXPECT_EQ(kx_sqlite::m_sqliteFullFileName, unwritable);
    EXPECT_EQ(columnOf("select count(*) from tbl_workflow"), std::vector<std::string>{"9"});
}

// Together with the previous test this fixes the order: the old connection is given up only when
// the new file can be opened, and its close line comes before the new open line.
TEST_F(ConfigurationDatabase, NewReplacingAHeldDatabaseClosesTheOldOneFirst)
{
    ASSERT_TRUE(kx_sqlite::createNewSqlite(file("first.db")));
    m_log.clear();
    ASSERT_TRUE(kx_sqlite::createNewSqlite(file("second.db")));
    const auto texts = m_log.texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "The sqlite database has been freed");
    EXPECT_EQ(texts[1].rfind("Success to open the database,the database pointer is ", 0), 0u);
}

// openSqlite works the other way round from createNewSqlite: it releases the held connection
// first, so a failed open leaves none, and the name stays that of the old file. It also does not
// create the missing file.
TEST_F(ConfigurationDatabase, OpenOnAMissingFileLeavesNoDatabaseHeld)
{
    ASSERT_TRUE(kx_sqlite::createNewSqlite(file("held.db")));
    m_log.clear();
    EXPECT_FALSE(kx_sqlite::openSqlite(file("absent.db")));
    EXPECT_EQ(kx_sqlite::getDatabase(), nullptr);
    EXPECT_EQ(kx_sqlite::m_sqliteFullFileName, file("held.db"));
    EXPECT_EQ(m_log.lines(), (std::vector<LogLine>{{info, "The sqlite database has been freed"},
                                                   {err, "Fail to open the database:unable to open database file"}}));
}

// A successful open proves only that the file exists; its content is first read when a statement
// needs the schema.
TEST_F(ConfigurationDatabase, OpenAcceptsAnyExistingFileWithoutLookingInside)
{
    for (const std::string& content : {std::string(), std::string("not a database at all")})
    {
        const std::string path = file("foreign.db");
        writeFile(path, content);
        m_log.clear();
        EXPECT_TRUE(kx_sqlite::openSqlite(path));
        EXPECT_NE(kx_sqlite::getDatabase(), nullptr);
        EXPECT_EQ(kx_sqlite::m_sqliteFullFileName, path);
        // Nothing is held on the first pass, so nothing is logged; the second pass releases the
        // first connection. A successful open writes no line of its own.
        EXPECT_TRUE(m_log.lines().empty() || m_log.texts() == std::vector<std::string>{"The sqlite database has been freed"});
    }
    // The plain text file is the one held after the loop, and preparing a query has to read it,
    // which fails.
    kx_statement query(kx_sqlite::getDatabase(), "select * from tbl_mat_prefix");
    EXPECT_FALSE(query.isPrepared());
}

// A failed default kind list is not fatal: the user is told, the later defaults are still written,
// and the call returns true.
TEST_F(ConfigurationDatabase, ADefaultKindListThatCannotBeWrittenIsReportedAndSkipped)
{
    InsertDenied denied("tbl_doc_template");
    DialogScript dialogs;
    std::vector<std::string> loggedWhileTheBoxWasUp;
    // The handler runs while the box is open, so the copy it takes shows what had been logged by
    // that moment.
    dialogs.answerWith([&](wxDialog*) {
        loggedWhileTheBoxWasUp = m_log.texts();
        return wxID_OK;
    });

    EXPECT_TRUE(kx_sqlite::createNewSqlite(file("new.db")));

    const ShownDialog& box = dialogs.only();
    EXPECT_EQ(box.message, wxString::FromUTF8("创建缺省文档模板信息失败"));
    EXPECT_EQ(box.caption, wxString::FromUTF8("初始化失败"));
    EXPECT_EQ(box.style, wxOK | wxICON_ERROR | wxCENTRE);
    EXPECT_FALSE(m_log.has(info, "Success to create default document template"));
    EXPECT_TRUE(m_log.has(critical, "Failed to create default document template:not authorized"));
    // The line follows the user's closing of the box.
    EXPECT_EQ(loggedWhileTheBoxWasUp.back(), "Success to create default material template");
    EXPECT_TRUE(m_log.has(info, "Success to create default supplyer template"));
    // Counting still works on this connection, as the authorizer refuses nothing but inserts into
    // that one table.
    EXPECT_EQ(columnOf("select count(*) from tbl_doc_template"), std::vector<std::string>{"0"});
    EXPECT_EQ(columnOf("select count(*) from tbl_sup_template"), std::vector<std::string>{"1"});
    EXPECT_EQ(columnOf("select count(*) from tbl_workflow"), std::vector<std::string>{"9"});
}

// A default workflow that fails is fatal, unlike a kind list: the process exits with code 1.
TEST_F(ConfigurationDatabase, ADefaultWorkflowThatCannotBeWrittenEndsTheProcess)
{
    const std::string path = sharedWithDeathTestChild("ZENNA_TEST_DEATH_DB", file("new.db"));
    // The expected text is matched against the child's stderr, so the child adds a stderr sink to
    // the logger before it starts. The denial is also set up inside the child and never touches
    // the parent.
    EXPECT_EXIT(
        {
            utilityLogger()->sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
            InsertDenied denied("tbl_workflow");
            kx_sqlite::createNewSqlite(path);
        },
        testing::ExitedWithCode(1), "Failed to bind tp_workflow_template:not authorized");

    // What was committed before the failure stays in the file.
    sqlite3* db = nullptr;
    // Opens the file directly and read-only, since the parent itself holds no connection to it.
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    EXPECT_EQ(columnOf("select count(*) from tbl_workflow", db), std::vector<std::string>{"0"});
    // The kind list row survives the exit, so it was not waiting in one transaction with the
    // workflows.
    EXPECT_EQ(columnOf("select count(*) from tbl_mat_template", db), std::vector<std::string>{"1"});
    sqlite3_close(db);
    // Without this, a repeat of the test in the same process would take up the old path.
    unsetenv("ZENNA_TEST_DEATH_DB");
}

// std::exit destroys static objects, among them the held connection, and that is where the close
// line comes from.
TEST_F(ConfigurationDatabase, AHeldDatabaseIsClosedAndLoggedAtProcessExit)
{
    // The close line is written while the library unloads, after the
    // logging registry may already be gone.
    const std::string path = file("held.db");
    // The path needs no sharing with the child here, because the parent does not look at the file
    // afterwards. The sink is added after creation, so stderr shows only the lines written from
    // then on.
    EXPECT_EXIT(
        {
            kx_sqlite::createNewSqlite(path);
            utilityLogger()->sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
            std::exit(0);
        },
        testing::ExitedWithCode(0), "The sqlite database has been freed");
}
