#include "kx_statement.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>

namespace
{
// A database in memory with one table of one row.
class Statement : public testing::Test
{
protected:
    void SetUp() override
    {
        sqlite3* db = nullptr;
        const int opened = sqlite3_open(":memory:", &db);
        // Takes ownership before the check, because SQLite usually returns a handle that needs
        // closing even when opening fails.
        m_db.reset(db);
        ASSERT_EQ(opened, SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(m_db.get(), "create table t(a text, b blob, c integer); "
                                           "insert into t values('text', x'00ff', 7);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }

    // Every column read fails the test through the toolkit's assertion.
    static void expectEveryReadRefused(const kx_statement& query)
    {
        EXPECT_FALSE(query.hasRow());
        EXPECT_NONFATAL_FAILURE(query.columnText(0), "no current row");
        EXPECT_NONFATAL_FAILURE(query.columnBytes(1), "no current row");
        EXPECT_NONFATAL_FAILURE(query.columnInt64(2), "no current row");
        EXPECT_NONFATAL_FAILURE(query.columnIsNull(0), "no current row");
        EXPECT_NONFATAL_FAILURE(query.columnType(0), "no current row");
        EXPECT_NONFATAL_FAILURE(query.columnIsReadableText(0), "no current row");
    }

    // Outlives the statements, which are local to the test bodies; sqlite3_close refuses while one
    // is unfinalized.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_db{nullptr, sqlite3_close};
};

const std::string selectAll = "select a, b, c from t";
} // namespace

TEST_F(Statement, ColumnsAreReadOnlyWhileARowIsCurrent)
{
    kx_statement query(m_db.get(), selectAll);
    ASSERT_TRUE(query.isPrepared());
    expectEveryReadRefused(query);

    ASSERT_EQ(query.step(), SQLITE_ROW);
    EXPECT_TRUE(query.hasRow());
    EXPECT_EQ(query.columnText(0), "text");
    // The length is given because the blob starts with a zero byte, which would end a plain C
    // string.
    EXPECT_EQ(query.columnBytes(1), std::string("\x00\xff", 2));
    EXPECT_EQ(query.columnInt64(2), 7);
    EXPECT_FALSE(query.columnIsNull(0));

    // The table has one row, so the second step finishes.
    ASSERT_EQ(query.step(), SQLITE_DONE);
    expectEveryReadRefused(query);
}

TEST_F(Statement, AStatementThatDidNotPrepareHasNoRowAndNoText)
{
    kx_statement query(m_db.get(), "select nothing from nowhere");
    EXPECT_FALSE(query.isPrepared());
    // Stepping without a prepared statement gives an error code instead of crashing.
    EXPECT_EQ(query.step(), SQLITE_MISUSE);
    expectEveryReadRefused(query);
    EXPECT_EQ(query.sql(), "");
}

TEST_F(Statement, GivesItsSqlText)
{
    const std::string insert = "insert into t(a) values(@a)";
    EXPECT_EQ(kx_statement(m_db.get(), selectAll).sql(), selectAll);
    // The parameter comes back as written, not replaced by a value.
    EXPECT_EQ(kx_statement(m_db.get(), insert).sql(), insert);
}

TEST_F(Statement, TellsStoredTextFromBytesThatShowAsNothing)
{
    struct Case
    {
        const char* value;  // an SQL expression
        int type;
        bool readable;
    };
    const Case cases[] = {
        {"null", SQLITE_NULL, true},
        {"42", SQLITE_INTEGER, true},
        {"2.5", SQLITE_FLOAT, true},
        {"''", SQLITE_TEXT, true},
        {"'plain'", SQLITE_TEXT, true},
        {"'ç¼ç  ð'", SQLITE_TEXT, true},  // two CJK characters and an emoji
        {"cast(x'5b7b226e616d65223a22ff227d5d' as text)", SQLITE_TEXT, false},  // a stray 0xff
        {"cast(x'c0af' as text)", SQLITE_TEXT, false},                          // overlong '/'
        {"cast(x'eda080' as text)", SQLITE_TEXT, false},                        // a surrogate
        {"cast(x'f4908080' as text)", SQLITE_TEXT, false},                      // beyond U+10FFFF
        {"cast(x'e7bc' as text)", SQLITE_TEXT, false},                          // cut short
        {"x'6869'", SQLITE_BLOB, false},
        {"x''", SQLITE_BLOB, false},
    };
    for (const Case& c : cases)
    {
        kx_statement query(m_db.get(), std::string("select ") + c.value);
        ASSERT_EQ(query.step(), SQLITE_ROW) << c.value;
        EXPECT_EQ(query.columnType(0), c.type) << c.value;
        EXPECT_EQ(query.columnIsReadableText(0), c.readable) << c.value;
    }
}

TEST_F(Statement, CountsTheRowsTheLatestWriteChanged)
{
    ASSERT_EQ(sqlite3_exec(m_db.get(), "insert into t(a) values('second')", nullptr, nullptr, nullptr), SQLITE_OK);
    const struct
    {
        const char* sql;
        int changed;
    } writes[] = {
        {"delete from t where a = 'none such'", 0},
        {"update t set c = 1", 2},
        {"delete from t where a = 'text'", 1},
    };
    for (const auto& write : writes)
    {
        kx_statement statement(m_db.get(), write.sql);
        ASSERT_EQ(statement.step(), SQLITE_DONE) << write.sql;
        EXPECT_EQ(statement.changes(), write.changed) << write.sql;
    }
}

TEST_F(Statement, TellsAWriteTheConstraintsRefusedFromOtherFailures)
{
    ASSERT_EQ(sqlite3_exec(m_db.get(), "create table u(k text primary key, v text not null check(v <> 'x'))",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(m_db.get(), "insert into u values('k', 'v')", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_extended_result_codes(m_db.get(), 1);
    const struct
    {
        const char* sql;
        bool refused;
    } writes[] = {
        {"insert into u values('k', 'w')", true},   // a second primary key
        {"insert into u values('n', null)", true},  // not null
        {"insert into u values('c', 'x')", true},   // check
        {"insert into u values('ok', 'w')", false}, // done
        {"select k from u", false},                 // a row
        {"insert into nowhere values(1)", false},   // no statement
    };
    for (const auto& write : writes)
    {
        kx_statement statement(m_db.get(), write.sql);
        EXPECT_EQ(kx_statement::isConstraintFailure(statement.step()), write.refused) << write.sql;
    }
    // Without extended codes on the connection.
    EXPECT_TRUE(kx_statement::isConstraintFailure(SQLITE_CONSTRAINT));
}

TEST_F(Statement, BindsAListInOrderAndStopsAtTheFirstBindThatFails)
{
    struct Binding
    {
        const char* parameter;
        kx_statement::ParameterValue value;
    };
    const std::string insertSql = "insert into t(a, c) values(@a, @c)";
    const std::string lastRow = "select typeof(a), a, typeof(c), c from t order by rowid desc limit 1";
    const auto stored = [&] {
        kx_statement query(m_db.get(), lastRow);
        EXPECT_EQ(query.step(), SQLITE_ROW);
        return query.columnText(0) + " " + query.columnText(1) + " " + query.columnText(2) + " " +
               query.columnText(3);
    };

    const Binding all[] = {{"@a", std::string("x")}, {"@c", sqlite3_int64{5000000000}}};
    kx_statement insert(m_db.get(), insertSql);
    EXPECT_EQ(insert.bindInOrder(all), nullptr);
    ASSERT_EQ(insert.step(), SQLITE_DONE);
    EXPECT_EQ(stored(), "text x integer 5000000000");

    const Binding stopping[] = {{"@a", std::string("y")}, {"@missing", sqlite3_int64{1}}, {"@c", sqlite3_int64{2}}};
    kx_statement second(m_db.get(), insertSql);
    EXPECT_EQ(second.bindInOrder(stopping), &stopping[1]);
    EXPECT_EQ(second.errorMessage(), "column index out of range");
    ASSERT_EQ(second.step(), SQLITE_DONE);
    EXPECT_EQ(stored(), "text y null ") << "the binds after the failed one are not made";

    kx_statement unprepared(m_db.get(), "insert into nowhere values(@a)");
    EXPECT_EQ(unprepared.bindInOrder(all), &all[0]);
}
