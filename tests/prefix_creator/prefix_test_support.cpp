/*
 * Gives the form tests a new database, a shown frame, and ways to read lists and the database
 * file. SetUp opens the database before a test builds its form; showFrame and findFormFields then
 * work on that form, and TearDown takes everything down in reverse. The second connection looks at
 * the same file apart from the open database, and execute runs SQL on either of them.
 */
#include "prefix_test_support.h"

#include "find_window.h"
#include "kx_sqlite.h"
#include "prefix_form_fields.h"
#include "wxResource.h"

#include <gtest/gtest.h>
#include <wx/dataview.h>
#include <wx/frame.h>

wxWindow* fieldBeside(wxWindow* parent, const wxString& label)
{
    // A missing field fails the test but the null is still returned, so callers have to cope with
    // it.
    wxWindow* field = findFieldBeside(parent, label);
    EXPECT_NE(field, nullptr) << "no field beside " << label.utf8_str();
    return field;
}

std::vector<std::vector<std::string>> cellsOf(const wxDataViewListCtrl* list)
{
    std::vector<std::vector<std::string>> rows;
    for (unsigned r = 0; r < static_cast<unsigned>(list->GetItemCount()); ++r)
    {
        std::vector<std::string> row;
        for (unsigned c = 0; c < list->GetColumnCount(); ++c)
            row.push_back(list->GetTextValue(r, c).utf8_string());
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> cellsInColumn(const wxDataViewListCtrl* list, unsigned column)
{
    std::vector<std::string> cells;
    for (const auto& row : cellsOf(list))
        cells.push_back(row.at(column));
    return cells;
}

void PrefixDatabaseTest::SetUp()
{
    FileTest::SetUp();
    ASSERT_TRUE(wxResource::init(wxString::FromUTF8(TEST_RESOURCE_DB)));
    m_path = file("prefix.db");
    ASSERT_TRUE(kx_sqlite::createNewSqlite(m_path));
}

void PrefixDatabaseTest::TearDown()
{
    // Windows go before the database, so no form outlives the connection it uses.
    m_otherWindow.reset();
    m_frame.reset();
    kx_sqlite::m_sqlite.reset();
    FileTest::TearDown();
}

void PrefixDatabaseTest::findFormFields(wxWindow* form)
{
    const PrefixFormFields fields(form);
    m_prefix = fields.prefix;
    m_name = fields.name;
    m_kind = fields.kind;
    m_remark = fields.remark;
    m_sample = fields.sample;
    ASSERT_TRUE(fields.found()) << "a field is missing or of another kind";
}

void PrefixDatabaseTest::showFrame()
{
    m_frame->Show();
    // Assignment alone would create the new window while the old one still exists.
    m_otherWindow.reset();
    m_otherWindow = std::make_unique<OtherTopWindow>();
}

const wxWindow* PrefixDatabaseTest::parentless() const
{
    return m_otherWindow->get();
}

Connection secondConnection(const std::string& path)
{
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // The handle is owned even when opening failed, since SQLite may hand one out then that still
    // has to be closed.
    return Connection(db, sqlite3_close);
}

void execute(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    // The error text belongs to the caller, so it is printed first and freed after; freeing null
    // does nothing.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
}
