/*
 * Lets tests check and prepare SQLite data with plain SQL. columnOf builds on rowsOf, while
 * makeDatabase opens and closes a connection of its own.
 */
#include "query_rows.h"

#include "kx_sqlite.h"
#include "kx_statement.h"

#include <gtest/gtest.h>

std::vector<std::vector<std::string>> rowsOf(const std::string& sql, sqlite3* db)
{
    kx_statement query(db ? db : kx_sqlite::getDatabase(), sql);
    EXPECT_TRUE(query.isPrepared()) << sql << ": " << query.errorMessage();
    std::vector<std::vector<std::string>> rows;
    while (query.step() == SQLITE_ROW)
    {
        std::vector<std::string> row;
        // SELECT 1, NULL gives {"1", "NULL"}; a stored text NULL looks the same as a real one.
        for (int c = 0; c < query.columnCount(); ++c)
            row.push_back(query.columnIsNull(c) ? "NULL" : query.columnText(c));
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> columnOf(const std::string& sql, sqlite3* db)
{
    std::vector<std::string> column;
    for (const auto& row : rowsOf(sql, db))
        column.push_back(row.at(0));
    return column;
}

void makeDatabase(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // EXPECT, not ASSERT, so that the message is freed and the connection closed after a failure
    // too.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}
