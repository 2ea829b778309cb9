/*
 * Looks up SVG pictures and texts by key in a SQLite file and draws the pictures as bitmaps. init
 * must succeed before any lookup: it puts the one shared read-only connection in m_dataBase, which
 * the lookups use until close. A picture goes from findByKey through renderSvg, where a size rule
 * turns the document's own proportions into a pixel size, and then through toImage to wxWidgets.
 * The checks of a file never touch the shared connection, so they also work before init.
 */
#include "wxResource.h"

#include "kx_statement.h"

#include <librsvg/rsvg.h>
#include <sodium.h>
#include <spdlog/spdlog.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/stdpaths.h>

#include <limits>
#include <stdexcept>

namespace
{
// Kept here, before the store's handle, so that the handle's deleter can
// still log while the library unloads.
const std::shared_ptr<spdlog::logger> closingLogger = spdlog::default_logger();

// Runs as the deleter of m_dataBase: on close, when init replaces an open connection, and at
// unload.
void closeStore(sqlite3* db)
{
    if (!db)
        return;
    sqlite3_close(db);
    SPDLOG_LOGGER_INFO(closingLogger, "resource sqlite data base has been closed");
}

const std::string queryImage = "select image from tbl_image where id=@id";
const std::string queryText = "select text from tbl_text where id=@id";
const std::string queryImageCount = "select count(*) from tbl_image";

// Steps `query` (selecting by "@id") to the row of `key`; a statement that
// did not prepare, or a key without a row, is logged with the caller's lines.
bool findByKey(kx_statement& query, const std::string& key, const char* prepareFailure, const char* noRow)
{
    if (!query.isPrepared())
    {
        // The format arrives as a parameter, so it is checked only at run time: prepareFailure has
        // room for one argument, noRow for two.
        SPDLOG_ERROR(fmt::runtime(prepareFailure), query.errorMessage());
        return false;
    }
    query.bindText("@id", key);
    if (query.step() != SQLITE_ROW)
    {
        // A query that finished without a row and one that failed while stepping both end here;
        // the SQLite message tells them apart.
        SPDLOG_ERROR(fmt::runtime(noRow), query.sql(), query.errorMessage());
        return false;
    }
    // The statement still stands on the found row, so the caller can read its columns at once.
    return true;
}

// The default is relative to the working directory, whereas init builds its own from the
// executable's directory.
std::string pathOrDefault(const wxString& path)
{
    return path.empty() ? wxResource::m_resourceFullFileName : std::string(path.utf8_str());
}

struct GObjectUnref
{
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct SurfaceDestroy
{
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoDestroy
{
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

// Prefers the size the document states in pixels and falls back to its viewBox. A viewBox of "0 0
// 24 12" without a width and height gives 24 and 12, which is enough because the size rules use
// only the ratio. False means that neither was found.
bool intrinsicSize(RsvgHandle* handle, float& width, float& height)
{
    gdouble w = 0, h = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h))
    {
        width = static_cast<float>(w);
        height = static_cast<float>(h);
        return true;
    }
    gboolean hasViewBox = FALSE;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    width = static_cast<float>(viewBox.width);
    height = static_cast<float>(viewBox.height);
    return hasViewBox;
}

// cairo keeps premultiplied B, G, R, A words; wxImage wants straight RGB and
// a separate alpha plane.
wxImage toImage(cairo_surface_t* surface, int width, int height)
{
    wxImage image(width, height, true);
    // Allocates the alpha plane; without it GetAlpha would return null.
    image.SetAlpha();
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    // Rows may be padded, so each one is found by the stride and not by width * 4.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y)
    {
        const unsigned char* row = pixels + static_cast<size_t>(y) * stride;
        for (int x = 0; x < width; ++x, rgb += 3, ++alpha)
        {
            const unsigned a = row[x * 4 + 3];
            // Divides the alpha out again, rounding to nearest: a = 128 and c = 64 give (16320 +
            // 64) / 128 = 128. Premultiplied colour never exceeds its alpha, so the result stays
            // within 255. Fully transparent pixels become black instead of dividing by zero.
            const auto straight = [a](unsigned c) {
                return static_cast<unsigned char>(a ? (c * 255 + a / 2) / a : 0);
            };
            rgb[0] = straight(row[x * 4 + 2]);
            rgb[1] = straight(row[x * 4 + 1]);
            rgb[2] = straight(row[x * 4 + 0]);
            *alpha = static_cast<unsigned char>(a);
        }
    }
    return image;
}
} // namespace

// Null until init succeeds, and again after close.
wxResource::Handle wxResource::m_dataBase{nullptr, closeStore};
std::string wxResource::m_resourceFileName = "resource.db";
std::string wxResource::m_resourceFullFileName = "./resource/resource.db";
std::string wxResource::m_imageTableName = "tbl_image";
std::string wxResource::m_textTableName = "tbl_text";
std::string wxResource::m_soundTableName = "tbl_sound";
// Copies the three names above, so it has to be defined after them; changing one of them later
// does not change this array.
std::string wxResource::m_allTableNames[3] = {m_imageTableName, m_textTableName, m_soundTableName};
// Must equal the length of m_allTableNames, because isTableExist compares the number of tables
// found with it.
const int32_t wxResource::m_qtyTableNames = 3;
// SQLite creates sqlite_sequence itself for AUTOINCREMENT columns; counting it would upset the
// comparison in isTableExist.
std::string wxResource::m_sql_getAllTable =
    "select name from sqlite_master where type ='table' and name!='sqlite_sequence'";

bool wxResource::init(const wxString& path)
{
    wxString file = path;
    if (file.empty())
    {
        const wxFileName executable(wxStandardPaths::Get().GetExecutablePath());
        // GetPath is asked for the drive but not for a closing separator, so the literal starts
        // with one.
        file = executable.GetPath(wxPATH_GET_VOLUME) + "/resource/resource.db";
    }
    const std::string fileName(file.utf8_str());
    sqlite3* db = kx_openConnection(fileName, SQLITE_OPEN_READONLY);
    if (!db)
    {
        SPDLOG_CRITICAL("Failed to open data base file:{}", fileName);
        return false;
    }
    // An earlier connection is closed only now that the new one is open; a failed init leaves it
    // in use.
    m_dataBase.reset(db);
    return true;
}

void wxResource::close()
{
    SPDLOG_INFO("Resource sqlite data base is being closed");
    // closeStore logs a second line, but only if a connection was open.
    m_dataBase.reset();
}

// A missing key and a stored empty text look the same to the caller; only the log shows the
// difference.
std::string wxResource::loadText(const std::string& key)
{
    kx_statement query(m_dataBase.get(), queryText);
    if (!findByKey(query, key, "Faild to find the text:{}", "Faild to find the text:{},msg={}"))
        return "";
    return query.columnText(0);
}

// Gives the first column of the first row of a complete statement; nothing is bound, so `sql` must
// carry its own values.
wxMemoryBuffer wxResource::loadData(const std::string& sql)
{
    kx_statement query(m_dataBase.get(), sql);
    if (!query.isPrepared())
    {
        SPDLOG_ERROR("Faild to find the resource:{}", query.errorMessage());
        return wxMemoryBuffer();
    }
    if (query.step() != SQLITE_ROW)
    {
        SPDLOG_ERROR("Faild to find the resource:{}>>{}", sql, query.errorMessage());
        return wxMemoryBuffer();
    }
    const std::string bytes = query.columnBytes(0);
    wxMemoryBuffer buffer(bytes.size() + 1);
    buffer.AppendData(bytes.data(), bytes.size());
    // The closing zero lets the data be read as a C string, but it counts in the buffer's length:
    // 10 stored bytes give 11. An empty value therefore gives length 1, a failure length 0.
    buffer.AppendByte(0);
    return buffer;
}

wxBitmap wxResource::loadSvgByKey(const std::string& key, const SizeRule& sizeFor)
{
    kx_statement query(m_dataBase.get(), queryImage);
    if (!findByKey(query, key, "Faild to find the resource:{}", "Faild to find the resource:{},msg={}"))
        return wxBitmap();
    if (query.columnIsNull(0))
    {
        SPDLOG_ERROR("Failed to render SVG to bitmap");
        return wxBitmap();
    }
    return renderSvg(query.columnBytes(0), sizeFor);
}

namespace
{
// The side that is not given follows the picture's aspect ratio, computed in
// single precision and truncated. A side too large for an int counts as 0,
// which no picture can be drawn at.
int truncatedSide(float side)
{
    // The limit rounds up to 2147483648 as a float, so the comparison must be strict: converting a
    // value outside int's range is undefined. NaN fails the comparison too and gives 0.
    return side < static_cast<float>(std::numeric_limits<int>::max()) ? static_cast<int>(side) : 0;
}

wxSize sizeForWidth(int width, float docWidth, float docHeight)
{
    // For a 24 by 10 document and width 100 this is 100 * 10 / 24 = 41.67, cut to 41. renderSvg
    // has already ruled out a zero divisor.
    return wxSize(width, truncatedSide(static_cast<float>(width) * docHeight / docWidth));
}

wxSize sizeForHeight(int height, float docWidth, float docHeight)
{
    return wxSize(truncatedSide(static_cast<float>(height) * docWidth / docHeight), height);
}
} // namespace

wxBitmap wxResource::loadSvgBaseWidth(const std::string& key, int width)
{
    // The document's proportions are known only after parsing, so the wanted width travels down as
    // a rule that renderSvg calls.
    return loadSvgByKey(key, [width](float w, float h) { return sizeForWidth(width, w, h); });
}

wxBitmap wxResource::loadSvgBaseHeight(const std::string& key, int height)
{
    return loadSvgByKey(key, [height](float w, float h) { return sizeForHeight(height, w, h); });
}

// Needs no open store, since the SVG text comes from the caller.
wxBitmap wxResource::loadSvgBaseWidthFromMem(const std::string& svg, int width)
{
    return renderSvg(svg, [width](float w, float h) { return sizeForWidth(width, w, h); });
}

wxBitmap wxResource::loadSvgBaseHeightFromMem(const std::string& svg, int height)
{
    return renderSvg(svg, [height](float w, float h) { return sizeForHeight(height, w, h); });
}

wxBitmap wxResource::renderSvg(const std::string& svg, const SizeRule& sizeFor)
{
    std::unique_ptr<RsvgHandle, GObjectUnref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr));
    if (!handle)
    {
        SPDLOG_ERROR("Failed to load SVG from memory");
        return wxBitmap();
    }
    // Has to precede the size query: physical units are converted with it, so one inch counts as
    // 96 pixels.
    rsvg_handle_set_dpi(handle.get(), 96);

    float docWidth = 0, docHeight = 0;
    // The rule divides by these values, so it is called only when both are positive; otherwise the
    // 0 by 0 size fails the next check.
    const bool sized = intrinsicSize(handle.get(), docWidth, docHeight) && docWidth > 0 && docHeight > 0;
    const wxSize size = sized ? sizeFor(docWidth, docHeight) : wxSize();
    // Also catches a side truncated to nothing: a 1000 by 5 document at width 100 would be 0.5
    // pixels high.
    if (size.x < 1 || size.y < 1)
    {
        SPDLOG_ERROR("Failed to render SVG to bitmap");
        return wxBitmap();
    }

    // cairo returns an error surface rather than null when creation fails, and drawing calls on it
    // do nothing, so one status check before rendering is enough.
    std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y));
    std::unique_ptr<cairo_t, CairoDestroy> cr(cairo_create(surface.get()));
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr.get());
    // Restores cairo's normal drawing mode after the surface has been cleared to transparent.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);

    const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
    GError* error = nullptr;
    const bool rendered = cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS &&
                          rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error);
    g_clear_error(&error);
    if (!rendered)
    {
        SPDLOG_ERROR("Failed to render SVG to bitmap");
        return wxBitmap();
    }
    // cairo requires pending drawing to be finished before the pixels are read directly.
    cairo_surface_flush(surface.get());
    return wxBitmap(toImage(surface.get(), size.x, size.y));
}

// -1 means the count failed; 0 is a valid answer for an empty table.
int32_t wxResource::getQtyImage()
{
    kx_statement query(m_dataBase.get(), queryImageCount);
    if (!query.isPrepared())
    {
        SPDLOG_ERROR("Faild to prepare:{}<<{}", queryImageCount, query.errorMessage());
        return -1;
    }
    if (query.step() != SQLITE_ROW)
    {
        SPDLOG_ERROR("Faild to step:{}<<{}", queryImageCount, query.errorMessage());
        return -1;
    }
    return static_cast<int32_t>(query.columnInt64(0));
}

bool wxResource::isFileExist(const wxString& path)
{
    const std::string file = pathOrDefault(path);
    const bool exists = wxFile::Exists(wxString::FromUTF8(file));
    if (!exists)
        SPDLOG_ERROR("The resource file:{} is not exist", file);
    return exists;
}

bool wxResource::isFileReadable(const wxString& path)
{
    const std::string file = pathOrDefault(path);
    sqlite3* db = kx_openConnection(file, SQLITE_OPEN_READONLY);
    if (!db)
    {
        SPDLOG_ERROR("Failed to open sqlite data base:{}", file);
        return false;
    }
    // This connection served only as a trial and is not handed to m_dataBase.
    sqlite3_close(db);
    return true;
}

bool wxResource::isTableExist(const wxString& path)
{
    const std::string file = pathOrDefault(path);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(kx_openConnection(file, SQLITE_OPEN_READONLY), sqlite3_close);
    if (!db)
    {
        SPDLOG_ERROR("Failed to open sqlite data base:{}", file);
        return false;
    }
    char** table = nullptr;
    int rows = 0;
    int columns = 0;
    if (sqlite3_get_table(db.get(), m_sql_getAllTable.c_str(), &table, &rows, &columns, nullptr) != SQLITE_OK)
    {
        SPDLOG_ERROR("Failed to execute sql:{}", m_sql_getAllTable);
        return false;
    }
    // Frees the whole result on every return below, and before the connection closes.
    std::unique_ptr<char*, void (*)(char**)> result(table, sqlite3_free_table);
    // Table names are unique within a database, so the right count together with only known names
    // proves that each expected table is present. An additional table fails the check just as a
    // missing one does.
    if (rows != m_qtyTableNames)
    {
        SPDLOG_ERROR("The specified number of tables could not be found,{} tables found", rows);
        return false;
    }
    // Row 0 of the result holds the column name; the names follow.
    for (int row = 1; row <= rows; ++row)
    {
        const std::string name = table[row * columns] ? table[row * columns] : "";
        bool known = false;
        for (const std::string& expected : m_allTableNames)
            known = known || name == expected;
        if (!known)
        {
            SPDLOG_ERROR("Unexpected table:{}", name);
            return false;
        }
    }
    return true;
}

// Reports bad input by throwing, not with a neutral result. "4F0A" gives the two bytes 4F and 0A;
// an odd number of digits or any other character is refused.
std::vector<unsigned char> wxResource::hexToBinary(const std::string& hex)
{
    std::vector<unsigned char> bytes(hex.size() / 2 + 1);
    size_t length = 0;
    if (sodium_hex2bin(bytes.data(), bytes.size(), hex.c_str(), hex.size(), nullptr, &length, nullptr) != 0)
        throw std::runtime_error("Invalid Hex string");
    // The buffer was one byte larger than needed, so it is cut to the decoded length.
    bytes.resize(length);
    return bytes;
}

std::string wxResource::getVantrel()
{
    return ZENNA_URL_HOME;
}

std::string wxResource::getDocsVantrel()
{
    return ZENNA_URL_DOCS;
}

std::string wxResource::getForumVantrel()
{
    return ZENNA_URL_FORUM;
}
