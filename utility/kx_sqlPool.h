/*
 * Declares the constant SQL texts and names that database code hands to SQLite, grouped by table.
 * Classes for the same sort of table use the same member names, so code written for one can be
 * pointed at another. The strings are built during static initialisation in kx_sqlPool.cpp, so a
 * static initialiser in another source file must not read them.
 */
#pragma once

#include "utility_export.h"

#include <string>

// Every SQL text run on the configuration database, one holder per table.

class UTILITY_EXPORT db_tbl_mat_prefix
{
public:
    // Two statements, table and unique index, to be run with sqlite3_exec.
    static const std::string m_sql_createTable;
    static const std::string m_sql_queryAllItem;
    static const std::string m_sql_insertNewItem;
    // Takes @prefix and removes all rows of that prefix.
    static const std::string m_sql_deleteItem;
    static const std::string m_colName_prefix;
    static const std::string m_colName_name;
    static const std::string m_colName_template;
    static const std::string m_colName_remark;
    static const std::string m_colName_sample;
    static const std::string m_colName_uniqueAttribute;
};

// Same columns as the material table, with its own table and index names.
class UTILITY_EXPORT db_tbl_doc_prefix
{
public:
    static const std::string m_sql_createTable;
    static const std::string m_sql_queryAllItem;
    static const std::string m_sql_insertNewItem;
    static const std::string m_sql_deleteItem;
    static const std::string m_colName_prefix;
    static const std::string m_colName_name;
    static const std::string m_colName_template;
    static const std::string m_colName_remark;
    static const std::string m_colName_sample;
    static const std::string m_colName_uniqueAttribute;
};

// Follows the material texts in the same way, so a column added there appears here too.
class UTILITY_EXPORT db_tbl_sup_prefix
{
public:
    static const std::string m_sql_createTable;
    static const std::string m_sql_queryAllItem;
    static const std::string m_sql_insertNewItem;
    static const std::string m_sql_deleteItem;
    static const std::string m_colName_prefix;
    static const std::string m_colName_name;
    static const std::string m_colName_template;
    static const std::string m_colName_remark;
    static const std::string m_colName_sample;
    static const std::string m_colName_uniqueAttribute;
};

class UTILITY_EXPORT db_tbl_mat_template
{
public:
    static const std::string m_sql_createTable;
    // A complete statement with its values inside; nothing is bound.
    static const std::string m_sql_insertDefaultValue;
    static const std::string m_sql_insert;
    // Yields the latest list alone, as one JSON text.
    static const std::string m_sql_query;
    static const std::string m_colName_template;
};

// Its default list is separate from the material one; the other statements are derived.
class UTILITY_EXPORT db_tbl_doc_template
{
public:
    static const std::string m_sql_createTable;
    static const std::string m_sql_insertDefaultValue;
    static const std::string m_sql_insert;
    static const std::string m_sql_query;
    static const std::string m_colName_template;
};

class UTILITY_EXPORT db_tbl_sup_template
{
public:
    static const std::string m_sql_createTable;
    static const std::string m_sql_insertDefaultValue;
    static const std::string m_sql_insert;
    static const std::string m_sql_query;
    static const std::string m_colName_template;
};

// Unlike the prefix holders, it names its bind parameters, with the leading @, and not its
// columns.
class UTILITY_EXPORT db_tbl_workflow
{
public:
    static const std::string m_sql_createTable;
    static const std::string m_sql_insert;
    static const std::string m_colName_atTemplate;
    static const std::string m_colName_atName;
    static const std::string m_colName_atWorkflow;
    static const std::string m_sql_queryAllItem;
    static const std::string m_sql_deleteItem;
    // Gives a single row whose value is NULL when there are no workflows.
    static const std::string m_sql_getMaxTemplate;
};
