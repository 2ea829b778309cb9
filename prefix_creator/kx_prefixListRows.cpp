#include "kx_prefixListRows.h"

#include "kx_catalogue.h"
#include "kx_statement.h"

namespace
{
// The names of the stored columns, in list order, for the log.
const char* const storedColumnNames[PrefixListRows::COLUMN_COUNT] = {"prefix", "name",   "template",
                                                                     "remark", "sample", "unique_attribute"};

// Bytes that are no text: a blob, or text that is not UTF-8. Read as UTF-8
// they would show as nothing; NULL and empty bytes are "" as they stand.
bool holdsUnreadableBytes(const kx_statement& query, int column)
{
    return !query.columnIsReadableText(column) && !query.columnBytes(column).empty();
}

// Unreadable bytes are shown as far as they are UTF-8, the others as
// backslash-octal escapes (a backslash as two), so the damage is visible and
// the rest stays legible.
wxString escapedTextOf(const std::string& bytes)
{
    return wxString(bytes.data(), wxMBConvUTF8(wxMBConvUTF8::MAP_INVALID_UTF8_TO_OCTAL), bytes.size());
}
} // namespace

wxObjectDataPtr<wxDataViewListStore> PrefixListRows::newStore()
{
    wxObjectDataPtr<wxDataViewListStore> store(new wxDataViewListStore);
    for (unsigned c = 0; c < COLUMN_COUNT; ++c)
        store->AppendColumn("string");
    return store;
}

PrefixListRows::Row PrefixListRows::rowOf(const kx_statement& query, const kx_catalogue& tables)
{
    Row row;
    row.cells.reserve(COLUMN_COUNT);
    for (unsigned c = 0; c < COLUMN_COUNT; ++c)
    {
        const int column = static_cast<int>(c);
        const bool unreadable = holdsUnreadableBytes(query, column);
        if (unreadable)
            row.unreadableColumns += (row.unreadableColumns.empty() ? "" : ", ") + std::string(storedColumnNames[c]);
        const std::string text = query.columnText(column);
        if (c == KIND)
            row.cells.push_back(wxVariant(tables.kindName(text.empty() ? '\0' : text[0])));
        else
            row.cells.push_back(wxVariant(unreadable ? escapedTextOf(text) : wxString::FromUTF8(text)));
    }
    return row;
}
