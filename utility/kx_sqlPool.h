#pragma once

#include "utility_export.h"

#include <string>

// Every SQL text run on the configuration database, one holder per table.

class UTILITY_EXPORT db_tbl_mat_prefix
{
public:
    static const std::string m_sql_createTable;
};

class UTILITY_EXPORT db_tbl_doc_prefix
{
public:
    static const std::string m_sql_createTable;
};

class UTILITY_EXPORT db_tbl_sup_prefix
{
public:
    static const std::string m_sql_createTable;
};

class UTILITY_EXPORT db_tbl_mat_template
{
public:
    static const std::string m_sql_createTable;
    static const std::string m_sql_insertDefaultValue;
};

class UTILITY_EXPORT db_tbl_doc_template
{
public:
    static const std::string m_sql_createTable;
    static const std::string m_sql_insertDefaultValue;
};

class UTILITY_EXPORT db_tbl_sup_template
{
public:
    static const std::string m_sql_createTable;
    static const std::string m_sql_insertDefaultValue;
};

class UTILITY_EXPORT db_tbl_workflow
{
public:
    static const std::string m_sql_createTable;
    static const std::string m_sql_insert;
    static const std::string m_colName_atTemplate;
    static const std::string m_colName_atName;
    static const std::string m_colName_atWorkflow;
};
