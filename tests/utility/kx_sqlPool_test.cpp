/*
 * Runs the SQL texts of the template editor against a newly created database and pins what they
 * store, refuse, return and delete. The tables keep a history: a save adds a row with a save time,
 * and the queries pick the newest for each key or list. Since save times count whole seconds,
 * tests stamp rows with chosen times straight after inserting them. The material, document and
 * supplier tables are meant to behave alike, so most tests loop over a table of their statements.
 * The fixture creates the database and releases the shared static connection afterwards.
 */
#include "kx_sqlPool.h"
#include "kx_sqlite.h"
#include "kx_statement.h"
#include "lc_documentTemplate.h"
#include "lc_materialTemplate.h"
#include "lc_supplyerTemplate.h"
#include "query_rows.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <optional>

namespace
{
// The statements are held by reference. Binding a reference does not need the string to be
// constructed yet, so this table does not depend on the order in which static objects are
// initialised, as copies would.
struct PrefixHolder
{
    const char* table;
    const std::string& query;
    const std::string& insert;
    const std::string& remove;
};

const PrefixHolder prefixHolders[] = {
    {"tbl_mat_prefix", db_tbl_mat_prefix::m_sql_queryAllItem, db_tbl_mat_prefix::m_sql_insertNewItem,
     db_tbl_mat_prefix::m_sql_deleteItem},
    {"tbl_doc_prefix", db_tbl_doc_prefix::m_sql_queryAllItem, db_tbl_doc_prefix::m_sql_insertNewItem,
     db_tbl_doc_prefix::m_sql_deleteItem},
    {"tbl_sup_prefix", db_tbl_sup_prefix::m_sql_queryAllItem, db_tbl_sup_prefix::m_sql_insertNewItem,
     db_tbl_sup_prefix::m_sql_deleteItem},
};

// `letters` is a zero-terminated string with one letter for each kind, and its length is the
// number of kinds. `names` runs parallel to it and carries no length of its own, so it may only be
// indexed below that number.
struct KindList
{
    const char* table;
    const std::string& insert;
    const std::string& query;
    const char* letters;
    const wxString* names;
};

const KindList kindLists[] = {
    {"tbl_mat_template", db_tbl_mat_template::m_sql_insert, db_tbl_mat_template::m_sql_query,
     lc_materialTemplate::m_value, lc_materialTemplate::m_text},
    {"tbl_doc_template", db_tbl_doc_template::m_sql_insert, db_tbl_doc_template::m_sql_query,
     lc_documentTemplate::m_value, lc_documentTemplate::m_text},
    {"tbl_sup_template", db_tbl_sup_template::m_sql_insert, db_tbl_sup_template::m_sql_query,
     lc_supplyerTemplate::m_value, lc_supplyerTemplate::m_text},
};

// The six content columns of a prefix row; nullopt stands for NULL.
using PrefixRow = std::array<std::optional<std::string>, 6>;

// Fills the columns that the tests do not vary with fixed values. Two rows made with the same
// prefix, name and remark are therefore identical in content, which the tests on refused
// duplicates rely on.
PrefixRow prefixRow(const char* prefix, const char* name, const char* remark = "")
{
    return {prefix, name, "P", remark, "P01-0001", ""};
}

// Turns an expected row into plain text cells for comparison with query results. NULL becomes the
// word "NULL", so the result no longer tells it from a text with that content.
std::vector<std::string> asText(const PrefixRow& row)
{
    std::vector<std::string> text;
    for (const auto& cell : row)
        text.push_back(cell.value_or("NULL"));
    return text;
}

// Used on both sides of a comparison where the order of the rows is not part of what is being
// checked.
std::vector<std::vector<std::string>> sorted(std::vector<std::vector<std::string>> rows)
{
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Gives each test its own new database. The helpers return SQLite's result code instead of
// checking it, so that a test can expect a refusal as well as a success.
class EditorStatements : public FileTest
{
protected:
    void SetUp() override
    {
        // The base class goes first, as file() is needed for the database path on the next line.
        FileTest::SetUp();
        ASSERT_TRUE(kx_sqlite::createNewSqlite(file("config.db")));
    }
    void TearDown() override
    {
        // The connection is static and would outlast the test. It is released before the base
        // class tears down, while the database file is still in use by nobody else.
        kx_sqlite::m_sqlite.reset();
        FileTest::TearDown();
    }

    static sqlite3* db() { return kx_sqlite::getDatabase(); }

    // Saves a prefix the way the detail form does: one insert, every value bound by name.
    static int savePrefix(const PrefixHolder& holder, const PrefixRow& row)
    {
        // In the same order as the cells of a PrefixRow; the loop below pairs them by index.
        static const char* const parameters[] = {"@prefix", "@name",   "@template",
                                                 "@remark", "@sample", "@unique_attribute"};
        kx_statement insert(db(), holder.insert);
        // EXPECT is used here because the ASSERT macros return without a value and cannot stand in
        // a function that returns int.
        EXPECT_TRUE(insert.isPrepared()) << insert.errorMessage();
        for (size_t i = 0; i < row.size(); ++i)
            EXPECT_EQ(row[i] ? insert.bindText(parameters[i], *row[i]) : insert.bindNull(parameters[i]), SQLITE_OK);
        // SQLITE_DONE means the row was stored, SQLITE_CONSTRAINT that a unique index or a NOT
        // NULL column refused it.
        return insert.step();
    }

    // Adds a version of a workflow. An earlier one with the same number stays in the table as
    // history.
    static int saveWorkflow(sqlite3_int64 number, const std::string& name, const std::string& document)
    {
        kx_statement insert(db(), db_tbl_workflow::m_sql_insert);
        EXPECT_EQ(insert.bindInt64(db_tbl_workflow::m_colName_atTemplate, number), SQLITE_OK);
        EXPECT_EQ(insert.bindText(db_tbl_workflow::m_colName_atName, name), SQLITE_OK);
        EXPECT_EQ(insert.bindText(db_tbl_workflow::m_colName_atWorkflow, document), SQLITE_OK);
        return insert.step();
    }

    // Runs a statement that has a single text parameter and returns no rows, such as deleting a
    // prefix or storing a kind list.
    static int runWithText(const std::string& sql, const std::string& parameter, const std::string& value)
    {
        kx_statement statement(db(), sql);
        EXPECT_EQ(statement.bindText(parameter, value), SQLITE_OK) << statement.errorMessage();
        return statement.step();
    }

    static int deleteWorkflow(sqlite3_int64 number)
    {
        kx_statement remove(db(), db_tbl_workflow::m_sql_deleteItem);
        EXPECT_EQ(remove.bindInt64(db_tbl_workflow::m_colName_atTemplate, number), SQLITE_OK);
        return remove.step();
    }

    // Gives the row inserted last a chosen save time, so that tests decide
    // which saves share a second instead of racing the clock.
    static void stampLastInsert(const char* table, const std::string& logTime)
    {
        // A table name cannot be bound as a parameter, so it is put into the text. The row is
        // found by the connection's last insert id, so this has to be called before anything else
        // is inserted.
        kx_statement stamp(db(), std::string("update ") + table + " set log_time=@time where rowid=@row");
        ASSERT_EQ(stamp.bindText("@time", logTime), SQLITE_OK);
        ASSERT_EQ(stamp.bindInt64("@row", sqlite3_last_insert_rowid(db())), SQLITE_OK);
        ASSERT_EQ(stamp.step(), SQLITE_DONE);
    }

    // Gives the JSON text of the list a panel would load: one element, or none if the table is
    // empty.
    static std::vector<std::string> newestKindList(const KindList& list) { return columnOf(list.query); }
};
} // namespace

TEST(EditorStatementTexts, HaveTheirExactLengthsAndDifferOnlyInTheirTables)
{
    // The exact byte counts make any change to a statement visible, even one in white space only.
    // The material and workflow texts are enough here, because the others are compared with the
    // material ones below.
    const struct
    {
        const std::string& text;
        size_t bytes;
    } texts[] = {
        {db_tbl_mat_prefix::m_sql_queryAllItem, 336},   {db_tbl_mat_prefix::m_sql_insertNewItem, 149},
        {db_tbl_mat_prefix::m_sql_deleteItem, 47},      {db_tbl_mat_template::m_sql_insert, 55},
        {db_tbl_mat_template::m_sql_query, 78},         {db_tbl_workflow::m_sql_queryAllItem, 356},
        {db_tbl_workflow::m_sql_deleteItem, 67},        {db_tbl_workflow::m_sql_getMaxTemplate, 47},
    };
    for (const auto& t : texts)
        EXPECT_EQ(t.text.size(), t.bytes) << t.text;
    // The text is 356 bytes long, so position 351 starts its last five: it begins and ends with a
    // line break and four spaces.
    EXPECT_EQ(db_tbl_workflow::m_sql_queryAllItem.substr(0, 5), "\n    ");
    EXPECT_EQ(db_tbl_workflow::m_sql_queryAllItem.substr(351), "\n    ");

    // Each document or supplier text is the material text with its table renamed.
    const struct
    {
        const std::string& material;
        const std::string& document;
        const std::string& supplier;
    } families[] = {
        {db_tbl_mat_prefix::m_sql_queryAllItem, db_tbl_doc_prefix::m_sql_queryAllItem,
         db_tbl_sup_prefix::m_sql_queryAllItem},
        {db_tbl_mat_prefix::m_sql_insertNewItem, db_tbl_doc_prefix::m_sql_insertNewItem,
         db_tbl_sup_prefix::m_sql_insertNewItem},
        {db_tbl_mat_prefix::m_sql_deleteItem, db_tbl_doc_prefix::m_sql_deleteItem,
         db_tbl_sup_prefix::m_sql_deleteItem},
        {db_tbl_mat_template::m_sql_insert, db_tbl_doc_template::m_sql_insert, db_tbl_sup_template::m_sql_insert},
        {db_tbl_mat_template::m_sql_query, db_tbl_doc_template::m_sql_query, db_tbl_sup_template::m_sql_query},
    };
    // Replaces each "tbl_mat_", 8 bytes long, and goes on searching from the same place. That ends
    // because the new name does not contain the old one.
    const auto renamed = [](std::string text, const std::string& to) {
        for (size_t at = text.find("tbl_mat_"); at != std::string::npos; at = text.find("tbl_mat_", at))
            text.replace(at, 8, to);
        return text;
    };
    for (const auto& f : families)
    {
        EXPECT_EQ(f.document, renamed(f.material, "tbl_doc_"));
        EXPECT_EQ(f.supplier, renamed(f.material, "tbl_sup_"));
    }

    const std::vector<std::string> prefixColumns = {"prefix", "name", "template", "remark", "sample",
                                                    "unique_attribute"};
    EXPECT_EQ((std::vector<std::string>{db_tbl_mat_prefix::m_colName_prefix, db_tbl_mat_prefix::m_colName_name,
                                        db_tbl_mat_prefix::m_colName_template, db_tbl_mat_prefix::m_colName_remark,
                                        db_tbl_mat_prefix::m_colName_sample,
                                        db_tbl_mat_prefix::m_colName_uniqueAttribute}),
              prefixColumns);
    // Takes the names in turn from the supplier and the document table, three from each.
    EXPECT_EQ((std::vector<std::string>{db_tbl_sup_prefix::m_colName_prefix, db_tbl_doc_prefix::m_colName_name,
                                        db_tbl_sup_prefix::m_colName_template, db_tbl_doc_prefix::m_colName_remark,
                                        db_tbl_sup_prefix::m_colName_sample,
                                        db_tbl_doc_prefix::m_colName_uniqueAttribute}),
              prefixColumns);
    for (const std::string* column : {&db_tbl_mat_template::m_colName_template, &db_tbl_doc_template::m_colName_template,
                                      &db_tbl_sup_template::m_colName_template})
        EXPECT_EQ(*column, "template");
}

TEST_F(EditorStatements, ANewDatabaseHasNoPrefixesTheDefaultKindListsAndNineWorkflows)
{
    for (const auto& holder : prefixHolders)
    {
        kx_statement query(db(), holder.query);
        ASSERT_TRUE(query.isPrepared()) << holder.table << ": " << query.errorMessage();
        // The column count comes from the prepared statement, so it can be checked although there
        // are no rows.
        EXPECT_EQ(query.columnCount(), 6);
        EXPECT_EQ(query.step(), SQLITE_DONE) << holder.table;
    }

    // The stored lists hold the kind tables' letters and names, in table order.
    for (const auto& list : kindLists)
    {
        const auto stored = newestKindList(list);
        ASSERT_EQ(stored.size(), 1u) << list.table;
        const auto items = nlohmann::json::parse(stored[0]);
        // Stops the test if the lengths differ, because the loop indexes both kind tables by the
        // position in the stored list.
        ASSERT_EQ(items.size(), std::char_traits<char>::length(list.letters)) << list.table;
        for (size_t i = 0; i < items.size(); ++i)
        {
            EXPECT_EQ(items[i].at("id").get<int>(), list.letters[i]) << list.table << " " << i;
            EXPECT_EQ(wxString::FromUTF8(items[i].at("name").get<std::string>()), list.names[i])
                << list.table << " " << i;
        }
    }

    const auto workflows = rowsOf(db_tbl_workflow::m_sql_queryAllItem);
    ASSERT_EQ(workflows.size(), 9u);
    std::vector<std::string> numbers;
    for (const auto& row : workflows)
    {
        // The columns are the number, the name, the JSON document and the save time.
        ASSERT_EQ(row.size(), 4u);
        numbers.push_back(row[0]);
        const auto document = nlohmann::json::parse(row[2]);
        // The document repeats the number and the name, and both have to agree with the row's own
        // columns.
        EXPECT_EQ(std::to_string(document.at("workflow_template_id").get<int>()), row[0]);
        EXPECT_EQ(document.at("workflow_template_name").get<std::string>(), row[1]);
    }
    // The numbers are sorted as text, which is why "-100" comes before "-2" in the expected list.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<std::string>{"-1", "-100", "-101", "-102", "-2", "-200", "-201", "-202", "-3"}));

    // All the numbers a new database comes with are negative, so the largest is -1.
    EXPECT_EQ(rowsOf(db_tbl_workflow::m_sql_getMaxTemplate), (std::vector<std::vector<std::string>>{{"-1"}}));
}

// Newest is decided for each prefix by the save second. An older row is hidden, while rows that
// share the newest second are all returned.
TEST_F(EditorStatements, APrefixQueryGivesEveryRowOfEachPrefixsNewestSecond)
{
    for (const auto& holder : prefixHolders)
    {
        SCOPED_TRACE(holder.table);
        const PrefixRow first = prefixRow("P01", "first");
        const PrefixRow second = prefixRow("P01", "second");
        const PrefixRow sameSecond = prefixRow("P01", "same second");
        const PrefixRow other = prefixRow("", "empty prefix");
        // Written out by hand because prefixRow takes plain texts and cannot make a NULL prefix.
        const PrefixRow noPrefix = {std::nullopt, "no prefix", "P", "", "", ""};

        ASSERT_EQ(savePrefix(holder, first), SQLITE_DONE);
        stampLastInsert(holder.table, "2024-05-01 10:00:00");
        ASSERT_EQ(savePrefix(holder, second), SQLITE_DONE);
        stampLastInsert(holder.table, "2024-05-01 10:00:01");
        ASSERT_EQ(savePrefix(holder, other), SQLITE_DONE);
        ASSERT_EQ(savePrefix(holder, noPrefix), SQLITE_DONE);
        // "first" is one second older than "second" and drops out. An empty prefix is a key like
        // any other, but the row whose prefix is NULL is not returned.
        EXPECT_EQ(sorted(rowsOf(holder.query)), sorted({asText(second), asText(other)}));

        // Two saves within one second: both are the newest.
        ASSERT_EQ(savePrefix(holder, sameSecond), SQLITE_DONE);
        stampLastInsert(holder.table, "2024-05-01 10:00:01");
        EXPECT_EQ(sorted(rowsOf(holder.query)), sorted({asText(second), asText(sameSecond), asText(other)}));
    }
}

TEST_F(EditorStatements, SavingContentThatIsStoredAlreadyIsRefused)
{
    for (const auto& holder : prefixHolders)
    {
        SCOPED_TRACE(holder.table);
        const PrefixRow a = prefixRow("P01", "A");
        const PrefixRow b = prefixRow("P01", "B");
        // Unstamped on purpose: being refused depends on the content alone, whatever the save
        // times are.
        EXPECT_EQ(savePrefix(holder, a), SQLITE_DONE);
        EXPECT_EQ(savePrefix(holder, b), SQLITE_DONE);
        // The first row is history, but still counts for the unique index.
        EXPECT_EQ(savePrefix(holder, a), SQLITE_CONSTRAINT);

        // NULLs are distinct to the index, and name and kind may not be NULL.
        const PrefixRow withNull = {"P02", "N", "P", std::nullopt, "", ""};
        // Stored twice although the content is the same, because one of its cells is NULL.
        EXPECT_EQ(savePrefix(holder, withNull), SQLITE_DONE);
        EXPECT_EQ(savePrefix(holder, withNull), SQLITE_DONE);
        EXPECT_EQ(savePrefix(holder, {"P03", std::nullopt, "P", "", "", ""}), SQLITE_CONSTRAINT);
        EXPECT_EQ(savePrefix(holder, {"P03", "N", std::nullopt, "", "", ""}), SQLITE_CONSTRAINT);
        // The four rows are A, B and the two with a NULL remark. The repeated A and the two rows
        // with a missing name or kind left nothing behind.
        EXPECT_EQ(columnOf(std::string("select count(*) from ") + holder.table), std::vector<std::string>{"4"});
    }

    // Workflows follow the same rule: a changed document is a new version, but going back to the
    // document of the first save is refused, since that row is still there.
    EXPECT_EQ(saveWorkflow(1, "review", R"({"a":1})"), SQLITE_DONE);
    EXPECT_EQ(saveWorkflow(1, "review", R"({"a":2})"), SQLITE_DONE);
    EXPECT_EQ(saveWorkflow(1, "review", R"({"a":1})"), SQLITE_CONSTRAINT);
}

TEST_F(EditorStatements, DeletingAKeyRemovesItsWholeHistory)
{
    for (const auto& holder : prefixHolders)
    {
        SCOPED_TRACE(holder.table);
        ASSERT_EQ(savePrefix(holder, prefixRow("P01", "A")), SQLITE_DONE);
        ASSERT_EQ(savePrefix(holder, prefixRow("P01", "B")), SQLITE_DONE);
        ASSERT_EQ(savePrefix(holder, prefixRow("P02", "kept")), SQLITE_DONE);

        EXPECT_EQ(runWithText(holder.remove, "@prefix", "P01"), SQLITE_DONE);
        // If only the newest P01 row were deleted, the query would now return its older row "A".
        EXPECT_EQ(rowsOf(holder.query), (std::vector<std::vector<std::string>>{asText(prefixRow("P02", "kept"))}));
        EXPECT_EQ(columnOf(std::string("select count(*) from ") + holder.table), std::vector<std::string>{"1"});

        // Deleting a prefix that does not exist succeeds and changes no rows, so the result code
        // alone does not tell whether anything was deleted.
        EXPECT_EQ(runWithText(holder.remove, "@prefix", "absent"), SQLITE_DONE);
        EXPECT_EQ(sqlite3_changes(db()), 0);
    }

    // Adds a second version to a workflow that a new database already has, so the delete has two
    // rows to remove.
    ASSERT_EQ(saveWorkflow(-1, "renamed", R"({"a":1})"), SQLITE_DONE);
    EXPECT_EQ(deleteWorkflow(-1), SQLITE_DONE);
    // Has to be read straight after the delete, as it reports on the connection's latest change.
    EXPECT_EQ(sqlite3_changes(db()), 2);
    const auto numbers = columnOf(db_tbl_workflow::m_sql_queryAllItem);
    EXPECT_EQ(numbers.size(), 8u);
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), "-1"), 0);
    // With -1 gone, -2 is the largest of the numbers left.
    EXPECT_EQ(rowsOf(db_tbl_workflow::m_sql_getMaxTemplate), (std::vector<std::vector<std::string>>{{"-2"}}));
}

TEST_F(EditorStatements, AWorkflowQueryGivesTheNewestVersionOfEachTemplate)
{
    // Moves the existing version into the past, so that the one saved next can be newer by exactly
    // one second.
    kx_statement age(db(), "update tbl_workflow set log_time='2000-01-01 00:00:00' where workflow_template=-202");
    ASSERT_EQ(age.step(), SQLITE_DONE);
    ASSERT_EQ(saveWorkflow(-202, "newer", R"({"b":1})"), SQLITE_DONE);
    stampLastInsert("tbl_workflow", "2000-01-01 00:00:01");
    // A number not used before, so it adds a template where the save above only added a version.
    ASSERT_EQ(saveWorkflow(7, "seventh", R"({"c":1})"), SQLITE_DONE);

    const auto rows = rowsOf(db_tbl_workflow::m_sql_queryAllItem);
    // Nine templates from the new database plus number 7. The second version of -202 must not add
    // a row.
    ASSERT_EQ(rows.size(), 10u);
    const auto newest = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row[0] == "-202"; });
    ASSERT_NE(newest, rows.end());
    EXPECT_EQ(*newest, (std::vector<std::string>{"-202", "newer", R"({"b":1})", "2000-01-01 00:00:01"}));
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const auto& row) { return row[0] == "-202"; }), 1);
    EXPECT_EQ(rowsOf(db_tbl_workflow::m_sql_getMaxTemplate), (std::vector<std::vector<std::string>>{{"7"}}));
}

TEST_F(EditorStatements, AnEmptyWorkflowTableHasNoLargestNumber)
{
    // The numbers are collected in full before the loop starts, so deleting rows does not disturb
    // a running query.
    for (const auto& number : columnOf(db_tbl_workflow::m_sql_queryAllItem))
        ASSERT_EQ(deleteWorkflow(std::stoll(number)), SQLITE_DONE);
    EXPECT_TRUE(rowsOf(db_tbl_workflow::m_sql_queryAllItem).empty());

    kx_statement largest(db(), db_tbl_workflow::m_sql_getMaxTemplate);
    // The query still gives one row when the table is empty, and its value is NULL. Code that
    // numbers a new template has to check for NULL, not for a missing row.
    ASSERT_EQ(largest.step(), SQLITE_ROW);
    EXPECT_EQ(largest.columnCount(), 1);
    EXPECT_TRUE(largest.columnIsNull(0));
    EXPECT_EQ(largest.step(), SQLITE_DONE);
}

// Kind lists have no key: each save holds the complete list, and the newest row replaces the
// earlier ones as a whole.
TEST_F(EditorStatements, AKindListIsSavedAgainAsANewRowAndTheNewestIsRead)
{
    for (const auto& list : kindLists)
    {
        SCOPED_TRACE(list.table);
        const std::string stored = newestKindList(list).at(0);
        // Dates the default list back, leaving room for a later save that is still older than the
        // one made at the current time.
        kx_statement age(db(), std::string("update ") + list.table + " set log_time='2000-01-01 00:00:00'");
        ASSERT_EQ(age.step(), SQLITE_DONE);

        // Unchanged, it is simply stored again.
        EXPECT_EQ(runWithText(list.insert, "@template", stored), SQLITE_DONE);
        // One second after the default list. The changed list below keeps its real save time and
        // is therefore the newest.
        stampLastInsert(list.table, "2000-01-01 00:00:01");
        const std::string changed = R"([{"id":80,"name":"外购件"}])";
        EXPECT_EQ(runWithText(list.insert, "@template", changed), SQLITE_DONE);

        EXPECT_EQ(newestKindList(list), std::vector<std::string>{changed});
        // The default list, its unchanged copy and the changed list: unlike the prefix tables,
        // this one accepts content it already holds.
        EXPECT_EQ(columnOf(std::string("select count(*) from ") + list.table), std::vector<std::string>{"3"});
    }
}
