#include "kx_sqlPool.h"

namespace
{
std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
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
const std::string db_tbl_doc_prefix::m_sql_createTable =
    replaceAll(db_tbl_mat_prefix::m_sql_createTable, "mat_prefix", "doc_prefix");
const std::string db_tbl_sup_prefix::m_sql_createTable =
    replaceAll(db_tbl_mat_prefix::m_sql_createTable, "mat_prefix", "sup_prefix");

const std::string db_tbl_mat_template::m_sql_createTable =
    "create table tbl_mat_template(\n"
    "    id INTEGER PRIMARY KEY AUTOINCREMENT,\n"
    "    log_time TIMESTAMP default (datetime('now','localtime')),\n"
    "    template text)";
const std::string db_tbl_doc_template::m_sql_createTable =
    replaceAll(db_tbl_mat_template::m_sql_createTable, "tbl_mat_", "tbl_doc_");
const std::string db_tbl_sup_template::m_sql_createTable =
    replaceAll(db_tbl_mat_template::m_sql_createTable, "tbl_mat_", "tbl_sup_");

const std::string db_tbl_mat_template::m_sql_insertDefaultValue =
    "insert into tbl_mat_template(template)values\n('[\n"
    "\t{\n\t\t\"id\": 80,\n\t\t\"name\": \"外购件\"\n\t},\n"
    "\t{\n\t\t\"id\": 83,\n\t\t\"name\": \"自制件\"\n\t},\n"
    "\t{\n\t\t\"id\": 87,\n\t\t\"name\": \"PCBA焊接件\"\n\t},\n"
    "\t{\n\t\t\"id\": 69,\n\t\t\"name\": \"半成品组装件\"\n\t},\n"
    "\t{\n\t\t\"id\": 77,\n\t\t\"name\": \"组装件\"\n\t}\n]')\n   ";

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

const std::string db_tbl_sup_template::m_sql_insertDefaultValue =
    "insert into tbl_sup_template(template)values(\n   '\n[\n"
    "\t{\n\t\t\"id\": 84,\n\t\t\"name\": \"贸易型\"\n\t},\n"
    "\t{\n\t\t\"id\": 77,\n\t\t\"name\": \"制造加工型\"\n\t},\n"
    "\t{\n\t\t\"id\": 80,\n\t\t\"name\": \"来料加工型\"\n\t},\n"
    "\t{\n\t\t\"id\": 68,\n\t\t\"name\": \"设计型\"\n\t},\n"
    "\t{\n\t\t\"id\": 67,\n\t\t\"name\": \"咨询型\"\n\t}\n]')\n   ";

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
const std::string db_tbl_workflow::m_sql_insert =
    "insert into tbl_workflow(workflow_template,workflow_name,workflow)\n"
    "    values (@workflow_template,@workflow_name,@workflow)";
const std::string db_tbl_workflow::m_colName_atTemplate = "@workflow_template";
const std::string db_tbl_workflow::m_colName_atName = "@workflow_name";
const std::string db_tbl_workflow::m_colName_atWorkflow = "@workflow";
