/*
 * Opens or creates the process's SQLite configuration database and keeps its connection in a
 * static owning handle that other code borrows. Creating runs in a fixed order: open the file,
 * create the tables, fill the kind lists, then write the default workflows as JSON documents. A
 * table failure returns false, a kind list failure shows a message box and carries on, and a
 * workflow failure ends the process. Opening an existing file runs none of these stages. Replacing
 * the handle closes the previous connection, so a borrowed pointer must not be used after the next
 * open or create.
 */
#include "kx_sqlite.h"

#include "kx_messageBox.h"
#include "kx_sqlPool.h"
#include "kx_statement.h"
#include "tp_workflow.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>
#include <wx/intl.h>

#include <cstdlib>
#include <vector>

namespace
{
// The deleter may run while the library unloads, after the logging registry
// is gone; it keeps its own reference to the logger for that moment.
void closeDatabase(const std::shared_ptr<spdlog::logger>& log, sqlite3* db)
{
    if (!db)
        return;
    // SQLite refuses to close a connection that still has unfinalised statements, so every
    // kx_statement on it must be gone by now.
    sqlite3_close(db);
    SPDLOG_LOGGER_INFO(log, "The sqlite database has been freed");
}

// Runs one exec text; on failure hands back exec's error text (already released).
bool execute(sqlite3* db, const std::string& sql, std::string& error)
{
    char* message = nullptr;
    const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK;
    // exec leaves the message null on success, so error is then empty; the text is copied before
    // sqlite3_free releases it, and freeing null does nothing.
    error = message ? message : "";
    sqlite3_free(message);
    return ok;
}

enum class Severity { error, critical };

struct CreationStep
{
    const std::string& sql;
    const char* successLine;
    const char* failureLine;
    Severity failureSeverity;
};

struct DefaultKindList
{
    const std::string& sql;
    const char* successLine;
    const char* boxMessage;
    const char* failureLine;
};

struct DefaultNode
{
    const char* id;
    const char* name;
    const char* description;
    // True writes the executor key with a null value, false leaves the key out, so a reader can
    // tell the two apart.
    bool hasExecutor;
};

struct DefaultWorkflow
{
    // Stored twice: as the row's template number and inside the JSON document.
    int number;
    const char* name;
    std::vector<DefaultNode> nodes;
    const char* successLine;
};

bool createTables(sqlite3* db)
{
    const CreationStep steps[] = {
        {db_tbl_mat_prefix::m_sql_createTable, "Success to create material prefix table",
         "Fail to create table material:{}", Severity::critical},
        {db_tbl_doc_prefix::m_sql_createTable, "Success to create document prefix table",
         "Fail to create table document:{}", Severity::error},
        {db_tbl_sup_prefix::m_sql_createTable, "Success to create supplyer prefix table",
         "Fail to create table supplyer:{}", Severity::error},
        {db_tbl_mat_template::m_sql_createTable, "Success to create material template table",
         "Fail to create material template:{}", Severity::error},
        {db_tbl_doc_template::m_sql_createTable, "Success to create document template table",
         "Fail to create document template:{}", Severity::error},
        {db_tbl_sup_template::m_sql_createTable, "Success to create supplier template table",
         "Fail to create table supplyer template:{}", Severity::error},
        {db_tbl_workflow::m_sql_createTable, "Success to create workflow table",
         "Fail to create workflow table:{}", Severity::error},
    };
    // The first failure ends the loop, and nothing here drops the tables made before it: if the
    // third text fails, the first two tables stay.
    for (const CreationStep& step : steps)
    {
        std::string error;
        if (!execute(db, step.sql, error))
        {
            // The line is chosen at run time, so fmt::runtime turns off the compile-time format
            // check; a failure line may hold no more than one {}, for the error text.
            if (step.failureSeverity == Severity::critical)
                SPDLOG_CRITICAL(fmt::runtime(step.failureLine), error);
            else
                SPDLOG_ERROR(fmt::runtime(step.failureLine), error);
            return false;
        }
        SPDLOG_INFO(step.successLine);
    }
    return true;
}

// A kind list that cannot be written is reported and skipped: the database
// stays usable, only that list starts empty.
void insertDefaultKindLists(sqlite3* db)
{
    const DefaultKindList lists[] = {
        {db_tbl_mat_template::m_sql_insertDefaultValue, "Success to create default material template",
         "创建缺省物料模板信息失败", "Failed to create default material template:{}"},
        {db_tbl_doc_template::m_sql_insertDefaultValue, "Success to create default document template",
         "创建缺省文档模板信息失败", "Failed to create default document template:{}"},
        {db_tbl_sup_template::m_sql_insertDefaultValue, "Success to create default supplyer template",
         "创建缺省供应商模板信息失败", "Failed to create default supplyer template:{}"},
    };
    for (const DefaultKindList& list : lists)
    {
        std::string error;
        if (execute(db, list.sql, error))
        {
            SPDLOG_INFO(list.successLine);
            continue;
        }
        kx_showBox(wxGetTranslation(wxString::FromUTF8(list.boxMessage)),
                   wxGetTranslation(wxString::FromUTF8("初始化失败")), tp_boxIcon::error, nullptr);
        SPDLOG_CRITICAL(fmt::runtime(list.failureLine), error);
    }
}

// The built-in workflows, numbered below zero: materials from -1, documents from -100, suppliers
// from -200. The table is static and filled on the first call, so the returned reference stays
// valid after the call.
const std::vector<DefaultWorkflow>& defaultWorkflows()
{
    const DefaultNode submit{"1", "申请人提交申请", "申请人提交申请", true};
    const DefaultNode testEngineer{"2", "测试工程师审批", "测试工程师依据测试结果审核是否通过", true};
    // The same approval exists twice because a node's id follows its place in the workflow: second
    // in the prototype flow, third in the released flow after the test engineer.
    const DefaultNode managerAsSecond{"2", "部门经理审批", "部门经理对产品进行产品开发质量和完整性评估", true};
    const DefaultNode managerAsThird{"3", "部门经理审批", "部门经理对产品进行产品开发质量和完整性评估", true};
    const std::vector<DefaultNode> released{submit, testEngineer, managerAsThird};
    const std::vector<DefaultNode> prototype{submit, managerAsSecond};

    static const std::vector<DefaultWorkflow> workflows = {
        {-1, "发布物料编码到Released状态", released,
         "Success to create default workflow which is used to release material"},
        {-2, "发布物料编码到Prototype状态", prototype,
         "Success to create default workflow which is used to prototype material"},
        {-100, "发布文档编码到Released状态", released,
         "Success to create default workflow which is used to release document"},
        {-101, "发布文档编码到Prototype状态", prototype,
         "Success to create default workflow which is used to prototype document"},
        {-200, "发布供应商编码到Released状态", released,
         "Success to create default workflow which is used to release supplyer"},
        {-201, "发布供应商编码到Prototype状态", prototype,
         "Success to create default workflow which is used to prototype supplyer"},
        {-3, "物料编码EC流程",
         {{"1", "申请人提交申请", "申请人提交申请", false},
          {"2", "产品经理审批", "产品经理对EC必要性和输入完整性进行审批", true}},
         "Success to create default workflow which is used to change material by EC"},
        {-102, "文档编码EC流程",
         {submit, {"2", "部门经理审批", "部门经理对EC必要性和输入完整性进行审批", true}},
         "Success to create default workflow which is used to change document by EC"},
        {-202, "供应商编码EC流程",
         {submit, {"2", "采购经理审批", "采购经理对EC必要性和输入完整性进行审批", true}},
         "Success to create default workflow which is used to change supplyer by EC"},
    };
    return workflows;
}

// Builds the stored text. Workflow -2, for example, becomes an object with its number as a JSON
// integer, its name, and an array of two nodes with ids "1" and "2", both with a null executor.
// dump throws on bytes that are not UTF-8, so the literals above must be compiled as UTF-8.
std::string workflowDocument(const DefaultWorkflow& workflow)
{
    // Starts as an explicit array, so a workflow without nodes would be written as [] and not as
    // null.
    nlohmann::json nodes = nlohmann::json::array();
    for (const DefaultNode& node : workflow.nodes)
    {
        nlohmann::json object = {
            {tl_workflow_node::m_key_node_id, node.id},
            {tl_workflow_node::m_key_node_name, node.name},
            {tl_workflow_node::m_key_node_description, node.description},
        };
        if (node.hasExecutor)
            object[tl_workflow_node::m_key_node_executor] = nullptr;
        nodes.push_back(object);
    }
    const nlohmann::json document = {
        {tl_workflow_template::m_key_workflow_nodes, nodes},
        {tl_workflow_template::m_key_workflow_template_id, workflow.number},
        {tl_workflow_template::m_key_workflow_template_name, workflow.name},
    };
    return document.dump();
}

// Writes one default workflow; on failure gives the line naming the step that
// failed. The statement is finalised before the caller acts on the failure.
const char* insertDefaultWorkflow(sqlite3* db, const DefaultWorkflow& workflow)
{
    const std::string document = workflowDocument(workflow);
    kx_statement insert(db, db_tbl_workflow::m_sql_insert);
    const struct
    {
        const std::string& parameter;
        kx_statement::ParameterValue value;
        const char* failureLine;
    } binds[] = {
        {db_tbl_workflow::m_colName_atTemplate, sqlite3_int64{workflow.number},
         "Failed to bind tp_workflow_template:{}"},
        {db_tbl_workflow::m_colName_atName, std::string(workflow.name), "Failed to bind workflow_name:{}"},
        {db_tbl_workflow::m_colName_atWorkflow, document, "Failed to bind workflow:{}"},
    };
    // A statement that failed to prepare shows up here: its first bind returns SQLITE_MISUSE, so
    // the line about tp_workflow_template is returned and the caller adds SQLite's own message.
    if (const auto* failed = insert.bindInOrder(binds))
        return failed->failureLine;
    if (insert.step() != SQLITE_DONE)
        return "Failed to step:{}";
    return nullptr;
}

// A new database without its default workflows would mislead every later
// session, so a failure here ends the process.
void insertDefaultWorkflows(sqlite3* db)
{
    for (const DefaultWorkflow& workflow : defaultWorkflows())
    {
        if (const char* failureLine = insertDefaultWorkflow(db, workflow))
        {
            SPDLOG_ERROR(fmt::runtime(failureLine), sqlite3_errmsg(db));
            // exit still destroys static objects, so m_sqlite's deleter closes the database; the
            // failed statement was finalised when insertDefaultWorkflow returned.
            std::exit(1);
        }
        SPDLOG_INFO(workflow.successLine);
    }
}

} // namespace

// The lambda copies the logger's shared pointer at static initialisation, so the closing line goes
// to that logger even if another becomes the default later.
kx_sqlite::Handle kx_sqlite::m_sqlite{
    nullptr, [log = spdlog::default_logger()](sqlite3* db) { closeDatabase(log, db); }};
std::string kx_sqlite::m_sqliteFullFileName;

bool kx_sqlite::openSqlite(const std::string& path)
{
    // Closes the old connection first, so after a failed open getDatabase returns null and not the
    // previous database.
    m_sqlite.reset();
    std::string error;
    // Without the create flag a missing file is an error, and no empty database appears in its
    // place. SQLite reads the file lazily, so success does not prove that it holds a database.
    sqlite3* db = kx_openConnection(path, SQLITE_OPEN_READWRITE, &error);
    if (!db)
    {
        SPDLOG_ERROR("Fail to open the database:{}", error);
        return false;
    }
    m_sqliteFullFileName = path;
    m_sqlite.reset(db);
    return true;
}

bool kx_sqlite::createNewSqlite(const std::string& path)
{
    m_sqliteFullFileName = path;
    std::string error;
    sqlite3* db = kx_openConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &error);
    if (!db)
    {
        SPDLOG_CRITICAL("Fail to open the database:{}", error);
        return false;
    }
    // Ownership is taken before the tables are made, so a false from createTables leaves the new
    // connection in the handle.
    m_sqlite.reset(db);
    SPDLOG_INFO("Success to open the database,the database pointer is {}", static_cast<const void*>(db));

    if (!createTables(db))
        return false;
    insertDefaultKindLists(db);
    insertDefaultWorkflows(db);
    SPDLOG_INFO("Success to create all default record in sqlite database");
    return true;
}

sqlite3* kx_sqlite::getDatabase()
{
    return m_sqlite.get();
}
