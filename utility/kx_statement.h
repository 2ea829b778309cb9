#pragma once

#include "utility_export.h"

#include <sqlite3.h>

#include <cstddef>
#include <memory>
#include <string>
#include <variant>

// One prepared statement on a borrowed connection, finalised when it goes
// out of scope. Parameters are bound by name; a statement that failed to
// prepare refuses every bind and step with SQLITE_MISUSE, so callers can run
// the whole prepare/bind/step sequence and look at the first failing result.
class UTILITY_EXPORT kx_statement
{
public:
    kx_statement(sqlite3* db, const std::string& sql);

    int prepareResult() const { return m_prepareResult; }
    bool isPrepared() const { return m_stmt != nullptr; }

    int bindText(const std::string& name, const std::string& value);
    int bindInt64(const std::string& name, sqlite3_int64 value);
    int bindNull(const std::string& name);

    // A parameter's value: text or a 64-bit integer.
    using ParameterValue = std::variant<std::string, sqlite3_int64>;
    int bind(const std::string& name, const ParameterValue& value);
    // Binds each `.value` to its `.parameter`, in order, and stops at the
    // first bind that fails. That binding is returned, for the caller to
    // report in its own words (errorMessage() still tells why); null when
    // every one was bound.
    template <class Binding, std::size_t N>
    const Binding* bindInOrder(const Binding (&bindings)[N])
    {
        for (const Binding& binding : bindings)
            if (bind(binding.parameter, binding.value) != SQLITE_OK)
                return &binding;
        return nullptr;
    }

    int step();
    // Whether a step's result says that the table's constraints refused the
    // write (a unique, not-null or check constraint, in any extended code).
    static bool isConstraintFailure(int stepResult);
    // True after a step gave SQLITE_ROW, until the next step: only then may
    // columns be read.
    bool hasRow() const { return m_hasRow; }

    int columnCount() const;
    // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL,
    // as stored. Ask before reading the column in another type: SQLite
    // reports the converted type afterwards (a blob read as text is text).
    int columnType(int column) const;
    bool columnIsNull(int column) const;
    // Whether columnText gives the stored value as text: false for a blob and
    // for text whose bytes are not UTF-8, which would show as nothing.
    bool columnIsReadableText(int column) const;
    std::string columnText(int column) const;
    std::string columnBytes(int column) const;
    sqlite3_int64 columnInt64(int column) const;

    // The rows that the connection's latest finished insert, update or
    // delete changed.
    int changes() const;

    // The connection's latest error message (also for a failed prepare).
    std::string errorMessage() const;
    // The statement's SQL text as prepared; empty when it failed to prepare.
    std::string sql() const;

private:
    int parameterIndex(const std::string& name) const;
    // Reading a column with no current row is a caller's mistake (it would
    // show an empty row as if one had been read).
    void assertRow() const;

    struct Finalizer
    {
        void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
    };

    sqlite3* m_db;
    std::unique_ptr<sqlite3_stmt, Finalizer> m_stmt;
    int m_prepareResult;
    bool m_hasRow = false;
};

// Opens a connection with `flags`. On failure the half-made connection is
// closed, `error` (when given) receives SQLite's message, and null is returned.
sqlite3* kx_openConnection(const std::string& path, int flags, std::string* error = nullptr);
