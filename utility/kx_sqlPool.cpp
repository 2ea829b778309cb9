/*
 * Builds, at load time, the SQL texts and column names declared in kx_sqlPool.h. The material
 * statements are written out in full; the document and supplier statements are copies with the
 * table names swapped by replaceAll, except for the default kind lists, which are separate texts.
 * Initialisation runs in order of definition, so each material text must stay above the copies
 * made from it; a copy placed higher would read a string not yet constructed. A change to a
 * material statement reaches both copies as long as the replaced pattern still occurs in it.
 */
#include "kx_sqlPool.h"

namespace
{
// Replaces each occurrence of from, working left to right on its own copy of the text. from must
// not be empty: an empty pattern matches at every position and the loop would not end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // pattern is not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
} // namespace

// The document and supplier tables are built from the material texts, so the
// three stay identical but for their names.

const std::string db_tbl_mat_prefix::m_sql_createTable =
    "create table tbl_mat_prefix(\n"
    "    id text PRIMARY KEY default(\n"
    "            lower(hex(randomblob(4)) || '-' ||\n"
    "            hex(randomblob(2)) || '-' ||\n"
    "            '4' || substr(hex(randomblob(2)), 2) || '-' ||\n"
    "            substr('89ab', abs(random() % 4) + 1, 1) || substr(hex(randomblob(2)), 2) || '-' ||\n"
    "            hex(randomblob(6)))),\n"
    "    prefix text,\n"
    "    name text NOT NULL,\n"
    "    template char NOT NULL,\n"
    "    remark text,\n"
    "    sample text,\n"
    "    unique_attribute text,\n"
    "    log_time TIMESTAMP default (datetime('now','localtime')));\n"
    "    CREATE UNIQUE INDEX mat_prefix_index ON tbl_mat_prefix\n"
    "    (prefix,name,template,remark,sample,unique_attribute)";
// The pattern is mat_prefix rather than tbl_mat_ because the index name has to change too: index
// names are unique within a SQLite database, so a second mat_prefix_index could not be created.
// Here tbl_mat_prefix becomes tbl_doc_prefix and mat_prefix_index becomes doc_prefix_index.
const std::string db_tbl_doc_prefix::m_sql_createTable =
    replaceAll(db_tbl_mat_prefix::m_sql_createTable, "mat_prefix", "doc_prefix");
const std::string db_tbl_sup_prefix::m_sql_createTable =
    replaceAll(db_tbl_mat_prefix::m_sql_createTable, "mat_prefix", "sup_prefix");

// One row holds a whole kind list as a single JSON text in the template column; there is no row
// per kind.
const std::string db_tbl_mat_template::m_sql_createTable =
    "create table tbl_mat_template(\n"
    "    id INTEGER PRIMARY KEY AUTOINCREMENT,\n"
    "    log_time TIMESTAMP default (datetime('now','localtime')),\n"
    "    template text)";
// No index is created with this table, so swapping the table name is enough.
const std::string db_tbl_doc_template::m_sql_createTable =
    replaceAll(db_tbl_mat_template::m_sql_createTable, "tbl_mat_", "tbl_doc_");
const std::string db_tbl_sup_template::m_sql_createTable =
    replaceAll(db_tbl_mat_template::m_sql_createTable, "tbl_mat_", "tbl_sup_");

// The tabs and newlines lie between the JSON tokens, where they are plain whitespace. The JSON
// sits inside a single-quoted SQL literal, so an apostrophe in a name would have to be doubled. An
// id has meaning only within its own table: 80 is 外购件 here, PCB图纸 in the document list and 来料加工型
// in the supplier list.
const std::string db_tbl_mat_template::m_sql_insertDefaultValue =
    "insert into tbl_mat_template(template)values\n('[\n"
    "\t{\n\t\t\"id\": 80,\n\t\t\"name\": \"外购件\"\n\t},\n"
    "\t{\n\t\t\"id\": 83,\n\t\t\"name\": \"自制件\"\n\t},\n"
    "\t{\n\t\t\"id\": 87,\n\t\t\"name\": \"PCBA焊接件\"\n\t},\n"
    "\t{\n\t\t\"id\": 69,\n\t\t\"name\": \"半成品组装件\"\n\t},\n"
    "\t{\n\t\t\"id\": 77,\n\t\t\"name\": \"组装件\"\n\t}\n]')\n   ";

// Written out because the kinds differ from the material ones. The ids run from 65 to 89 without
// 73 and 79, and each occurs once.
const std::string db_tbl_doc_template::m_sql_insertDefaultValue =
    "insert into tbl_doc_template(template)values\n('[\n"
    "\t{\n\t\t\"id\": 65,\n\t\t\"name\": \"需求规格书\"\n\t},\n"
    "\t{\n\t\t\"id\": 66,\n\t\t\"name\": \"规格书\"\n\t},\n"
    "\t{\n\t\t\"id\": 67,\n\t\t\"name\": \"自述文件\"\n\t},\n"
    "\t{\n\t\t\"id\": 68,\n\t\t\"name\": \"质量控制要点\"\n\t},\n"
    "\t{\n\t\t\"id\": 69,\n\t\t\"name\": \"装配图\"\n\t},\n"
    "\t{\n\t\t\"id\": 70,\n\t\t\"name\": \"印刷文件\"\n\t},\n"
    "\t{\n\t\t\"id\": 71,\n\t\t\"name\": \"标准作业指导书\"\n\t},\n"
    "\t{\n\t\t\"id\": 72,\n\t\t\"name\": \"标准检验指导书\"\n\t},\n"
    "\t{\n\t\t\"id\": 74,\n\t\t\"name\": \"用户手册\"\n\t},\n"
    "\t{\n\t\t\"id\": 75,\n\t\t\"name\": \"快速手册\"\n\t},\n"
    "\t{\n\t\t\"id\": 76,\n\t\t\"name\": \"维修手册\"\n\t},\n"
    "\t{\n\t\t\"id\": 77,\n\t\t\"name\": \"施工指导书\"\n\t},\n"
    "\t{\n\t\t\"id\": 78,\n\t\t\"name\": \"机械结构图纸\"\n\t},\n"
    "\t{\n\t\t\"id\": 80,\n\t\t\"name\": \"PCB图纸\"\n\t},\n"
    "\t{\n\t\t\"id\": 81,\n\t\t\"name\": \"贴片加工文件\"\n\t},\n"
    "\t{\n\t\t\"id\": 82,\n\t\t\"name\": \"文档模板\"\n\t},\n"
    "\t{\n\t\t\"id\": 83,\n\t\t\"name\": \"流程用文件\"\n\t},\n"
    "\t{\n\t\t\"id\": 84,\n\t\t\"name\": \"测试指导书\"\n\t},\n"
    "\t{\n\t\t\"id\": 85,\n\t\t\"name\": \"报告\"\n\t},\n"
    "\t{\n\t\t\"id\": 86,\n\t\t\"name\": \"PCB原理图\"\n\t},\n"
    "\t{\n\t\t\"id\": 87,\n\t\t\"name\": \"PCB Layout文件\"\n\t},\n"
    "\t{\n\t\t\"id\": 88,\n\t\t\"name\": \"证书\"\n\t},\n"
    "\t{\n\t\t\"id\": 89,\n\t\t\"name\": \"标准规范\"\n\t}\n]')\n   ";

// The stored text starts with a newline before the bracket, which a JSON parser skips.
const std::string db_tbl_sup_template::m_sql_insertDefaultValue =
    "insert into tbl_sup_template(template)values(\n   '\n[\n"
    "\t{\n\t\t\"id\": 84,\n\t\t\"name\": \"贸易型\"\n\t},\n"
    "\t{\n\t\t\"id\": 77,\n\t\t\"name\": \"制造加工型\"\n\t},\n"
    "\t{\n\t\t\"id\": 80,\n\t\t\"name\": \"来料加工型\"\n\t},\n"
    "\t{\n\t\t\"id\": 68,\n\t\t\"name\": \"设计型\"\n\t},\n"
    "\t{\n\t\t\"id\": 67,\n\t\t\"name\": \"咨询型\"\n\t}\n]')\n   ";

// The default id is a random version 4 UUID: 8, 4, 4, 4 and 12 hex digits. The third group is a
// fixed 4 plus three digits, since substr(..., 2) drops the first of four; the fourth starts with
// 8, 9, a or b, as abs(random() % 4) + 1 gives 1 to 4. Table and index are two statements in one
// text, so it needs sqlite3_exec; a single prepare compiles just the first. The unique index
// leaves out id and log_time, so an exact repeat of the three non-null values is refused.
const std::string db_tbl_workflow::m_sql_createTable =
    "\n"
    "    create table tbl_workflow(\n"
    "    id text PRIMARY KEY default\n"
    "    (\n"
    "        lower(hex(randomblob(4)) || '-' ||\n"
    "        hex(randomblob(2)) || '-' ||\n"
    "        '4' || substr(hex(randomblob(2)), 2) || '-' ||\n"
    "        substr('89ab', abs(random() % 4) + 1, 1) || substr(hex(randomblob(2)), 2) || '-' ||\n"
    "        hex(randomblob(6)))\n"
    "     ),\n"
    "    workflow_template INTEGER,\n"
    "    workflow_name text,\n"
    "    workflow text,\n"
    "    log_time TIMESTAMP default (datetime('now','localtime')));\n"
    "    CREATE UNIQUE INDEX workflow_index ON tbl_workflow\n"
    "    (workflow_template,workflow_name,workflow)\n"
    "    ";
// id and log_time are left to their column defaults. Saving a number again adds a row, and the
// newest-row query then picks the later one.
const std::string db_tbl_workflow::m_sql_insert =
    "insert into tbl_workflow(workflow_template,workflow_name,workflow)\n"
    "    values (@workflow_template,@workflow_name,@workflow)";
// These are parameter names, not column names: SQLite looks a parameter up with its leading @, so
// they must match the insert text exactly.
const std::string db_tbl_workflow::m_colName_atTemplate = "@workflow_template";
const std::string db_tbl_workflow::m_colName_atName = "@workflow_name";
const std::string db_tbl_workflow::m_colName_atWorkflow = "@workflow";

// The newest row of each prefix: every row whose log_time is its prefix's
// latest, so saves within one second all come back.
const std::string db_tbl_mat_prefix::m_sql_queryAllItem =
    "SELECT p.prefix, p.name,p.template,p.remark,p.sample,p.unique_attribute\n"
    "        FROM tbl_mat_prefix p\n"
    "        INNER JOIN (\n"
    "            SELECT prefix,MAX(log_time) AS latest_edit_time\n"
    "            FROM tbl_mat_prefix\n"
    "            GROUP BY prefix\n"
    "        ) latest\n"
    "        ON p.prefix = latest.prefix AND p.log_time = latest.latest_edit_time";
// Earlier rows of the same prefix stay in the table. A row equal to an existing one in all six
// columns, none of them null, breaks the unique index and is refused.
const std::string db_tbl_mat_prefix::m_sql_insertNewItem =
    "insert into tbl_mat_prefix(prefix,name,template,remark,sample,unique_attribute)values\n"
    "    (@prefix,@name,@template,@remark,@sample,@unique_attribute)";
// Removes every row of the prefix, older ones included; deleting just the newest would let the one
// before it come back in the query above.
const std::string db_tbl_mat_prefix::m_sql_deleteItem = "delete from tbl_mat_prefix where prefix=@prefix";
// Bare column names in the order of the query's select list. The insert's parameters are the same
// words with @ in front.
const std::string db_tbl_mat_prefix::m_colName_prefix = "prefix";
const std::string db_tbl_mat_prefix::m_colName_name = "name";
const std::string db_tbl_mat_prefix::m_colName_template = "template";
const std::string db_tbl_mat_prefix::m_colName_remark = "remark";
const std::string db_tbl_mat_prefix::m_colName_sample = "sample";
const std::string db_tbl_mat_prefix::m_colName_uniqueAttribute = "unique_attribute";

// The table name occurs twice in this query, in the outer FROM and in the subquery. Both must
// change, or document rows would be joined to the latest times of materials.
const std::string db_tbl_doc_prefix::m_sql_queryAllItem =
    replaceAll(db_tbl_mat_prefix::m_sql_queryAllItem, "tbl_mat_", "tbl_doc_");
const std::string db_tbl_doc_prefix::m_sql_insertNewItem =
    replaceAll(db_tbl_mat_prefix::m_sql_insertNewItem, "tbl_mat_", "tbl_doc_");
const std::string db_tbl_doc_prefix::m_sql_deleteItem =
    replaceAll(db_tbl_mat_prefix::m_sql_deleteItem, "tbl_mat_", "tbl_doc_");
// The column names are the same in all three prefix tables, so they are copied unchanged.
const std::string db_tbl_doc_prefix::m_colName_prefix = db_tbl_mat_prefix::m_colName_prefix;
const std::string db_tbl_doc_prefix::m_colName_name = db_tbl_mat_prefix::m_colName_name;
const std::string db_tbl_doc_prefix::m_colName_template = db_tbl_mat_prefix::m_colName_template;
const std::string db_tbl_doc_prefix::m_colName_remark = db_tbl_mat_prefix::m_colName_remark;
const std::string db_tbl_doc_prefix::m_colName_sample = db_tbl_mat_prefix::m_colName_sample;
const std::string db_tbl_doc_prefix::m_colName_uniqueAttribute = db_tbl_mat_prefix::m_colName_uniqueAttribute;

// Made from the material text directly, not from the document copy, whose tbl_mat_ is already
// gone.
const std::string db_tbl_sup_prefix::m_sql_queryAllItem =
    replaceAll(db_tbl_mat_prefix::m_sql_queryAllItem, "tbl_mat_", "tbl_sup_");
const std::string db_tbl_sup_prefix::m_sql_insertNewItem =
    replaceAll(db_tbl_mat_prefix::m_sql_insertNewItem, "tbl_mat_", "tbl_sup_");
const std::string db_tbl_sup_prefix::m_sql_deleteItem =
    replaceAll(db_tbl_mat_prefix::m_sql_deleteItem, "tbl_mat_", "tbl_sup_");
const std::string db_tbl_sup_prefix::m_colName_prefix = db_tbl_mat_prefix::m_colName_prefix;
const std::string db_tbl_sup_prefix::m_colName_name = db_tbl_mat_prefix::m_colName_name;
const std::string db_tbl_sup_prefix::m_colName_template = db_tbl_mat_prefix::m_colName_template;
const std::string db_tbl_sup_prefix::m_colName_remark = db_tbl_mat_prefix::m_colName_remark;
const std::string db_tbl_sup_prefix::m_colName_sample = db_tbl_mat_prefix::m_colName_sample;
const std::string db_tbl_sup_prefix::m_colName_uniqueAttribute = db_tbl_mat_prefix::m_colName_uniqueAttribute;

// Adds a new list beside the earlier ones; log_time, filled in by its default, decides which is
// current.
const std::string db_tbl_mat_template::m_sql_insert = "insert into tbl_mat_template(template)values(@template)";
// Returns at most one row, the list with the latest log_time, and no row when the table is empty.
const std::string db_tbl_mat_template::m_sql_query =
    "select template from tbl_mat_template order by datetime(log_time) desc limit 1";
const std::string db_tbl_mat_template::m_colName_template = "template";

const std::string db_tbl_doc_template::m_sql_insert =
    replaceAll(db_tbl_mat_template::m_sql_insert, "tbl_mat_", "tbl_doc_");
const std::string db_tbl_doc_template::m_sql_query =
    replaceAll(db_tbl_mat_template::m_sql_query, "tbl_mat_", "tbl_doc_");
const std::string db_tbl_doc_template::m_colName_template = db_tbl_mat_template::m_colName_template;

const std::string db_tbl_sup_template::m_sql_insert =
    replaceAll(db_tbl_mat_template::m_sql_insert, "tbl_mat_", "tbl_sup_");
const std::string db_tbl_sup_template::m_sql_query =
    replaceAll(db_tbl_mat_template::m_sql_query, "tbl_mat_", "tbl_sup_");
const std::string db_tbl_sup_template::m_colName_template = db_tbl_mat_template::m_colName_template;

// Same newest-row rule as the prefixes, keyed by template number.
const std::string db_tbl_workflow::m_sql_queryAllItem =
    "\n"
    "    select p.workflow_template,p.workflow_name,p.workflow,p.log_time\n"
    "    FROM tbl_workflow p\n"
    "    INNER JOIN\n"
    "    (\n"
    "        select workflow_template, MAX(log_time) AS latest_edit_time\n"
    "        FROM tbl_workflow\n"
    "        GROUP BY workflow_template\n"
    "    ) latest\n"
    "    ON p.workflow_template = latest.workflow_template AND p.log_time = latest.latest_edit_time\n"
    "    ";
// Takes away all saved rows of the number, so that no earlier one becomes the newest again.
const std::string db_tbl_workflow::m_sql_deleteItem =
    "delete from tbl_workflow where workflow_template=@workflow_template";
// On an empty table this still yields one row, holding NULL, so the reader has to test for null
// and not for a missing row. With just the default workflows present the result is -1, as their
// numbers are all negative.
const std::string db_tbl_workflow::m_sql_getMaxTemplate = "select max(workflow_template) from tbl_workflow";
