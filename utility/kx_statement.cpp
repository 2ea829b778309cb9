/*
 * Wraps SQLite's C calls for one prepared statement and for opening a connection, handing SQLite's
 * result codes back to the caller. Callers bind by name, step, and read columns while a row is
 * current; step keeps the flag that the column readers assert on. Binding must come before the
 * first step, because the class offers no reset and SQLite refuses a bind on a stepped statement.
 * The connection is borrowed and must outlive the statement.
 */
#include "kx_statement.h"

#include <wx/debug.h>

#include <string_view>

namespace
{
// Well-formed UTF-8 as the Unicode standard defines it: no overlong forms,
// no surrogates, nothing beyond U+10FFFF.
bool isUtf8(std::string_view text)
{
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    const auto continues = [&](size_t at, unsigned char low, unsigned char high) {
        return at < text.size() && byte(at) >= low && byte(at) <= high;
    };
    size_t i = 0;
    while (i < text.size())
    {
        const unsigned char lead = byte(i);
        size_t length = 0;
        // The allowed range of the second byte; the later ones are 80-BF.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80)
            length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            length = 3;
            // E0 and F0 raise the lower bound to refuse overlong forms; ED and F4 lower the upper
            // one. E0 A0 80 is U+0800 and passes, E0 80 80 is refused; ED 9F BF is U+D7FF and
            // passes, ED A0 80 is a surrogate and is refused.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        else
            return false;
        if (length > 1 && !continues(i + 1, low, high))
            return false;
        for (size_t k = 2; k < length; ++k)
            if (!continues(i + k, 0x80, 0xBF))
                return false;
        i += length;
    }
    return true;
}
} // namespace

kx_statement::kx_statement(sqlite3* db, const std::string& sql)
    : m_db(db)
{
    sqlite3_stmt* stmt = nullptr;
    // Only the first statement of the text is prepared. An empty text gives SQLITE_OK with a null
    // statement, so isPrepared, not the result code, tells whether there is something to step.
    m_prepareResult = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()) + 1, &stmt, nullptr);
    m_stmt.reset(stmt);
}

int kx_statement::parameterIndex(const std::string& name) const
{
    // An unknown name gives 0, which no parameter has, so the bind that follows fails with
    // SQLITE_RANGE. The name includes its prefix character, such as a colon.
    return sqlite3_bind_parameter_index(m_stmt.get(), name.c_str());
}

int kx_statement::bindText(const std::string& name, const std::string& value)
{
    if (!m_stmt)
        return SQLITE_MISUSE;
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so value may be a temporary.
    return sqlite3_bind_text(m_stmt.get(), parameterIndex(name), value.data(), static_cast<int>(value.size()),
                             SQLITE_TRANSIENT);
}

int kx_statement::bindInt64(const std::string& name, sqlite3_int64 value)
{
    if (!m_stmt)
        return SQLITE_MISUSE;
    return sqlite3_bind_int64(m_stmt.get(), parameterIndex(name), value);
}

int kx_statement::bindNull(const std::string& name)
{
    if (!m_stmt)
        return SQLITE_MISUSE;
    return sqlite3_bind_null(m_stmt.get(), parameterIndex(name));
}

int kx_statement::bind(const std::string& name, const ParameterValue& value)
{
    if (const auto* number = std::get_if<sqlite3_int64>(&value))
        return bindInt64(name, *number);
    return bindText(name, std::get<std::string>(value));
}

int kx_statement::step()
{
    m_hasRow = false;
    if (!m_stmt)
        return SQLITE_MISUSE;
    const int result = sqlite3_step(m_stmt.get());
    m_hasRow = result == SQLITE_ROW;
    return result;
}

bool kx_statement::isConstraintFailure(int stepResult)
{
    // Extended codes keep the primary code in the low byte: SQLITE_CONSTRAINT_UNIQUE is 2067, and
    // 2067 & 0xFF is 19, SQLITE_CONSTRAINT.
    return (stepResult & 0xFF) == SQLITE_CONSTRAINT;
}

void kx_statement::assertRow() const
{
    wxASSERT_MSG(m_hasRow, "a column is read while the statement has no current row");
}

int kx_statement::columnCount() const
{
    return sqlite3_column_count(m_stmt.get());
}

int kx_statement::columnType(int column) const
{
    assertRow();
    return sqlite3_column_type(m_stmt.get(), column);
}

bool kx_statement::columnIsNull(int column) const
{
    return columnType(column) == SQLITE_NULL;
}

bool kx_statement::columnIsReadableText(int column) const
{
    // The type is asked before columnText can convert the value; numbers and NULL count as
    // readable, NULL as empty text.
    switch (columnType(column))
    {
    case SQLITE_BLOB:
        return false;
    case SQLITE_TEXT:
        return isUtf8(columnText(column));
    default:
        return true;
    }
}

std::string kx_statement::columnText(int column) const
{
    assertRow();
    // Must run before sqlite3_column_bytes, which then counts the converted text: the integer 42
    // gives "42" and 2 bytes.
    const unsigned char* text = sqlite3_column_text(m_stmt.get(), column);
    if (!text)
        return std::string();
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(m_stmt.get(), column)));
}

std::string kx_statement::columnBytes(int column) const
{
    assertRow();
    const void* blob = sqlite3_column_blob(m_stmt.get(), column);
    // An empty blob gives a null pointer too; columnIsNull tells it from NULL.
    if (!blob)
        return std::string();
    return std::string(static_cast<const char*>(blob),
                       static_cast<size_t>(sqlite3_column_bytes(m_stmt.get(), column)));
}

sqlite3_int64 kx_statement::columnInt64(int column) const
{
    assertRow();
    return sqlite3_column_int64(m_stmt.get(), column);
}

int kx_statement::changes() const
{
    // Counted per connection, so read it before another write runs on the same one.
    return sqlite3_changes(m_db);
}

std::string kx_statement::errorMessage() const
{
    return sqlite3_errmsg(m_db);
}

std::string kx_statement::sql() const
{
    const char* text = m_stmt ? sqlite3_sql(m_stmt.get()) : nullptr;
    return text ? std::string(text) : std::string();
}

sqlite3* kx_openConnection(const std::string& path, int flags, std::string* error)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) == SQLITE_OK)
        return db;
    // The message belongs to the connection, so it is copied before the close.
    if (error)
        *error = sqlite3_errmsg(db);
    sqlite3_close(db);
    return nullptr;
}
