#pragma once

#include "utility_export.h"

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>

// Holder of the one open configuration database of the process. The editors
// borrow the raw handle for each action and never close it.
class UTILITY_EXPORT kx_sqlite
{
public:
    using Handle = std::unique_ptr<sqlite3, std::function<void(sqlite3*)>>;

    static Handle m_sqlite;
    static std::string m_sqliteFullFileName;

    static bool createNewSqlite(const std::string& path);
    static bool openSqlite(const std::string& path);
    static sqlite3* getDatabase();
};
