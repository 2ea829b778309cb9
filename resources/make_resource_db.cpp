// Writes the program's resource store from the pictures and texts kept as
// files in the source tree:
//   make_resource_db OUTPUT [--image KEY FILE]... [--text KEY FILE]...
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

namespace
{
// sqlite3_close refuses a connection that still has open statements. insert finalizes its own
// before returning, so none is left when this runs.
struct Close
{
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct Finalize
{
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};

// Binary mode keeps the bytes as they are, with no line-end translation. content is untouched when
// the file cannot be opened.
bool readFile(const std::string& path, std::string& content)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// The SQL must take the key as ?1 and the value as ?2. A key already in the table breaks the
// primary key, so the step does not reach SQLITE_DONE and the result is false.
bool insert(sqlite3* db, const std::string& sql, const std::string& key, const std::string& value, bool asBlob)
{
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK)
        return false;
    std::unique_ptr<sqlite3_stmt, Finalize> stmt(raw);
    // The explicit length keeps zero bytes inside the value, which pictures commonly contain; the
    // key is bound up to its terminator.
    const int length = static_cast<int>(value.size());
    const int bound = asBlob ? sqlite3_bind_blob(raw, 2, value.data(), length, SQLITE_TRANSIENT)
                             : sqlite3_bind_text(raw, 2, value.data(), length, SQLITE_TRANSIENT);
    return sqlite3_bind_text(raw, 1, key.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK && bound == SQLITE_OK &&
           sqlite3_step(raw) == SQLITE_DONE;
}

// sqlite3_errmsg describes the connection's latest fault, so callers pass null when the failure
// did not come from SQLite. The result serves as the exit code.
int fail(sqlite3* db, const std::string& what)
{
    std::cerr << "make_resource_db: " << what << (db ? std::string(": ") + sqlite3_errmsg(db) : "") << "\n";
    return 1;
}
} // namespace

int main(int argc, char** argv)
{
    // Each entry takes three words: argc 2 means no entries and 5 means one, while 4 leaves a
    // remainder of 2 and shows the usage.
    if (argc < 2 || (argc - 2) % 3 != 0)
        return fail(nullptr, "usage: make_resource_db OUTPUT [--image|--text KEY FILE]...");

    const std::string output = argv[1];
    // An old store would make "create table" fail. The result is ignored because the file may
    // simply not exist yet.
    std::remove(output.c_str());
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(output.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the check, since SQLite can hand out a handle even when opening fails, and that
    // handle must be closed too.
    std::unique_ptr<sqlite3, Close> db(raw);
    if (opened != SQLITE_OK)
        return fail(raw, "cannot create " + output);

    const char* schema = "create table tbl_image(id text primary key, image blob);"
                         "create table tbl_text(id text primary key, text text);"
                         "create table tbl_sound(id text primary key, sound blob);";
    if (sqlite3_exec(raw, schema, nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail(raw, "cannot create the tables");

    // No transaction is opened, so each insert commits by itself and a later failure leaves the
    // earlier entries in the file.
    for (int i = 2; i < argc; i += 3)
    {
        const std::string kind = argv[i];
        const std::string key = argv[i + 1];
        std::string content;
        if (!readFile(argv[i + 2], content))
            return fail(nullptr, std::string("cannot read ") + argv[i + 2]);
        bool ok = false;
        if (kind == "--image")
            ok = insert(raw, "insert into tbl_image(id, image) values(?1, ?2)", key, content, true);
        else if (kind == "--text")
            ok = insert(raw, "insert into tbl_text(id, text) values(?1, ?2)", key, content, false);
        else
            return fail(nullptr, "unknown kind " + kind);
        if (!ok)
            return fail(raw, "cannot store " + key);
    }
    return 0;
}
