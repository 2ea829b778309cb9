#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

// Runs a query on a connection (the held database when none is given) and
// gives every row, each column as text ("NULL" for NULL).
std::vector<std::vector<std::string>> rowsOf(const std::string& sql, sqlite3* db = nullptr);

// The first column of every row of the query.
std::vector<std::string> columnOf(const std::string& sql, sqlite3* db = nullptr);

// Makes (or adds to) the database file at `path` by running `sql` on it, for
// fixtures of whatever tables and rows a case needs.
void makeDatabase(const std::string& path, const std::string& sql);
