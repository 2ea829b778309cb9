/*
 * Checks wxResource, which hands out SVG pictures, texts and raw blobs from a SQLite store. The
 * open store is held between calls, and several tests close or replace it, so the fixture opens
 * the real one before a test and again after it. The utility logger is captured, and most tests
 * compare the returned value together with the logged lines. Databases made in a temporary
 * directory supply rows and table sets that the real store lacks. Hex decoding needs no store and
 * is tested without the fixture.
 */
#include "log_capture.h"
#include "query_rows.h"
#include "temp_dir.h"
#include "utility_log.h"
#include "wxResource.h"

#include <gtest/gtest.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <wx/image.h>

#include <stdexcept>

using spdlog::level::critical;
using spdlog::level::err;
using spdlog::level::info;

namespace
{
// The empty tables of a store. Tests append their own inserts, or one more table to make the set
// wrong.
const char* const storeTables = "create table tbl_image(id text primary key, image blob);"
                                "create table tbl_text(id text primary key, text text);"
                                "create table tbl_sound(id text primary key, sound blob);";

// The size text is pasted into the root tag as attributes, so a case can give width and height or
// only a viewBox. An empty body still makes a document that can be drawn.
std::string svg(const std::string& size, const std::string& body = "")
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + ">" + body + "</svg>";
}

class ResourceStore : public FileTest
{
protected:
    void SetUp() override
    {
        FileTest::SetUp();
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against a
        // store that did not open.
        ASSERT_TRUE(wxResource::init(wxString::FromUTF8(TEST_RESOURCE_DB)));
        // Opening a store logs that the one held before was closed. Without the clear, that line
        // would show up in tests that compare the whole log.
        m_log.clear();
    }
    void TearDown() override
    {
        // A test may leave the store closed or pointing at its own file. Opening the real one
        // first releases that file before the base class tears down.
        wxResource::init(wxString::FromUTF8(TEST_RESOURCE_DB));
        FileTest::TearDown();
    }

    LogCapture m_log{utilityLogger()};
};
} // namespace

TEST_F(ResourceStore, EveryPictureRendersAtTheSizesTheWindowsAskFor)
{
    // YTEU011 is left out because it is wider than high. It is loaded by width below.
    for (const char* key : {"YTEU001", "YTEU002", "YTEU003", "YTEU004", "YTEU005", "YTEU006", "YTEU007", "YTEU008",
                            "YTEU009", "YTEU010", "YTEU012"})
    {
        const wxBitmap icon = wxResource::loadSvgBaseHeight(key, 32);
        ASSERT_TRUE(icon.IsOk()) << key;
        // Only the height is given, so a width of 32 also shows that the picture is square.
        EXPECT_EQ(icon.GetSize(), wxSize(32, 32)) << key;
        EXPECT_TRUE(icon.HasAlpha()) << key;
        EXPECT_TRUE(wxResource::loadSvgBaseHeight(key, 16).IsOk()) << key;
    }
    const wxBitmap splash = wxResource::loadSvgBaseWidth("YTEU011", 600);
    ASSERT_TRUE(splash.IsOk());
    EXPECT_EQ(splash.GetWidth(), 600);
    EXPECT_GT(splash.GetWidth(), splash.GetHeight());
    // The eleven square pictures and the splash make 12 rows.
    EXPECT_EQ(wxResource::getQtyImage(), 12);
    EXPECT_TRUE(m_log.lines().empty());
}

TEST_F(ResourceStore, TheMissingSideFollowsTheAspectRatioTruncated)
{
    // The missing side is the given side times the picture's ratio, cut to a whole number: width
    // 10 for a 3 by 7 picture gives 10 * 7 / 3 = 23.3, so 23. The last two rows have no width or
    // height, so their ratio has to come from the viewBox.
    const struct
    {
        std::string size;
        bool byWidth;
        int given;
        wxSize expected;
    } cases[] = {
        {"width=\"3\" height=\"7\"", true, 10, {10, 23}},
        {"width=\"200\" height=\"100\"", true, 600, {600, 300}},
        {"width=\"24\" height=\"24\"", false, 32, {32, 32}},
        {"viewBox=\"0 0 3 7\"", false, 7, {3, 7}},
        {"viewBox=\"0 0 7 3\"", false, 10, {23, 10}},
    };
    for (const auto& c : cases)
    {
        const wxBitmap bitmap = c.byWidth ? wxResource::loadSvgBaseWidthFromMem(svg(c.size), c.given)
                                          : wxResource::loadSvgBaseHeightFromMem(svg(c.size), c.given);
        ASSERT_TRUE(bitmap.IsOk()) << c.size;
        EXPECT_EQ(bitmap.GetSize(), c.expected) << c.size;
    }
}

TEST_F(ResourceStore, PixelsKeepTheirColourAtPartialCoverage)
{
    // The width of 4 equals the document's own, so one unit is one pixel: columns 0 and 1 are
    // half-transparent red, columns 2 and 3 opaque blue.
    const wxBitmap bitmap = wxResource::loadSvgBaseWidthFromMem(
        svg("width=\"4\" height=\"2\"",
            "<rect width=\"2\" height=\"2\" fill=\"#ff0000\" fill-opacity=\"0.5\"/>"
            "<rect x=\"2\" width=\"2\" height=\"2\" fill=\"#0080ff\"/>"),
        4);
    ASSERT_TRUE(bitmap.IsOk());
    const wxImage image = bitmap.ConvertToImage();
    ASSERT_TRUE(image.HasAlpha());
    // Red stays at 255 although the pixel is half covered. Colour already multiplied by alpha
    // would read about 128 here.
    EXPECT_EQ(image.GetRed(0, 0), 255);
    EXPECT_EQ(image.GetGreen(0, 0), 0);
    // 0.5 * 255 is 127.5, so rounding either way must pass.
    EXPECT_NEAR(image.GetAlpha(0, 0), 128, 1);
    EXPECT_EQ(image.GetRed(3, 1), 0);
    EXPECT_EQ(image.GetGreen(3, 1), 128);
    EXPECT_EQ(image.GetBlue(3, 1), 255);
    EXPECT_EQ(image.GetAlpha(3, 1), 255);
}

TEST_F(ResourceStore, PicturesThatCannotBeDrawnGiveAnInvalidBitmap)
{
    // Only the first document fails to parse; the others load but have no usable size. A 1000 by 1
    // picture at width 10 would be 0.01 high, which is cut to 0. A 1 by 100000000 picture at width
    // 600 would be 60000000000 high, more than a 32-bit int can hold.
    const struct
    {
        std::string document;
        int width;
        const char* line;
    } cases[] = {
        {"this is no picture", 10, "Failed to load SVG from memory"},
        {svg("width=\"0\" height=\"10\""), 10, "Failed to render SVG to bitmap"},
        {svg("width=\"10\" height=\"0\""), 10, "Failed to render SVG to bitmap"},
        {svg("width=\"1000\" height=\"1\""), 10, "Failed to render SVG to bitmap"},
        {svg("width=\"10\" height=\"10\""), 0, "Failed to render SVG to bitmap"},
        {svg("width=\"1\" height=\"100000000\""), 600, "Failed to render SVG to bitmap"},
    };
    for (const auto& c : cases)
    {
        m_log.clear();
        EXPECT_FALSE(wxResource::loadSvgBaseWidthFromMem(c.document, c.width).IsOk()) << c.document;
        EXPECT_EQ(m_log.lines(), (std::vector<LogLine>{{err, c.line}})) << c.document;
    }
}

TEST_F(ResourceStore, MissingKeysAndValuesGiveNeutralResults)
{
    // The picture and text loaders log their own wording, followed by the statement and SQLite's
    // message for a query that has run out of rows.
    EXPECT_FALSE(wxResource::loadSvgBaseHeight("NOSUCHKEY", 32).IsOk());
    EXPECT_EQ(wxResource::loadText("NOSUCHKEY"), "");
    EXPECT_EQ(m_log.lines(),
              (std::vector<LogLine>{{err, "Faild to find the resource:select image from tbl_image where id=@id,msg=no more rows available"},
                                    {err, "Faild to find the text:select text from tbl_text where id=@id,msg=no more rows available"}}));

    const std::string path = file("store.db");
    // NULL values stand for rows that exist but hold nothing, which must be told apart from
    // missing keys. The blob x'3132333435' is the five characters 12345.
    makeDatabase(path, std::string(storeTables) +
                        "insert into tbl_text values('NULLTEXT', NULL);"
                        "insert into tbl_image values('NULLIMAGE', NULL);"
                        "insert into tbl_image values('FIVE', x'3132333435');");
    ASSERT_TRUE(wxResource::init(wxString::FromUTF8(path)));
    m_log.clear();

    // The row is found, so a NULL text gives an empty string without a log line. The NULL picture
    // passes the lookup too and fails only at rendering, which leaves the single line expected
    // below.
    EXPECT_EQ(wxResource::loadText("NULLTEXT"), "");
    EXPECT_FALSE(wxResource::loadSvgBaseHeight("NULLIMAGE", 32).IsOk());
    EXPECT_EQ(m_log.lines(), (std::vector<LogLine>{{err, "Failed to render SVG to bitmap"}}));

    const wxMemoryBuffer five = wxResource::loadData("select image from tbl_image where id='FIVE'");
    // Five bytes are stored but the length is 6, because the buffer ends with a zero that is
    // counted. Code that uses the length as the blob's size must allow for it.
    ASSERT_EQ(five.GetDataLen(), 6u);
    EXPECT_EQ(std::string(static_cast<const char*>(five.GetData()), 6), std::string("12345\0", 6));

    m_log.clear();
    // The first statement runs but finds no row; the second cannot be prepared. Both give an empty
    // buffer, and only the first logs the statement, before the >> mark.
    EXPECT_EQ(wxResource::loadData("select image from tbl_image where id='NONE'").GetDataLen(), 0u);
    EXPECT_EQ(wxResource::loadData("select image from nowhere").GetDataLen(), 0u);
    EXPECT_EQ(m_log.texts(),
              (std::vector<std::string>{"Faild to find the resource:select image from tbl_image where id='NONE'>>no more rows available",
                                        "Faild to find the resource:no such table: nowhere"}));
}

TEST_F(ResourceStore, TextsComeBackAsUtf8)
{
    const std::string licence = wxResource::loadText("HKTG0001");
    const std::string readme = wxResource::loadText("HKTG0004");
    EXPECT_NE(licence.find("librsvg"), std::string::npos);
    EXPECT_NE(licence.find("fmt"), std::string::npos);
    EXPECT_NE(readme.find("配置数据库"), std::string::npos);
    // FromUTF8 gives an empty string for bytes that are not valid UTF-8, so this checks the
    // encoding of the whole text.
    EXPECT_FALSE(wxString::FromUTF8(readme).empty());
}

TEST_F(ResourceStore, WithoutAStoreEveryRequestFailsAtPrepare)
{
    wxResource::close();
    EXPECT_EQ(m_log.texts(), (std::vector<std::string>{"Resource sqlite data base is being closed",
                                                       "resource sqlite data base has been closed"}));
    // The default place is beside the running program, where tests keep no store.
    m_log.clear();
    EXPECT_FALSE(wxResource::init(wxString()));
    // Just one line: no store was open, so none is reported as closed.
    ASSERT_EQ(m_log.lines().size(), 1u);
    EXPECT_EQ(m_log.lines()[0].level, critical);
    // rfind with start position 0 can match only at the beginning, which makes this a prefix test.
    EXPECT_EQ(m_log.texts()[0].rfind("Failed to open data base file:", 0), 0u);
    EXPECT_NE(m_log.texts()[0].find("/resource/resource.db"), std::string::npos);

    m_log.clear();
    EXPECT_FALSE(wxResource::loadSvgBaseHeight("YTEU001", 32).IsOk());
    EXPECT_FALSE(wxResource::loadSvgBaseWidth("YTEU011", 600).IsOk());
    EXPECT_EQ(wxResource::loadText("HKTG0001"), "");
    // A failed count gives -1, so it can't be mistaken for an empty table.
    EXPECT_EQ(wxResource::getQtyImage(), -1);
    const auto texts = m_log.texts();
    // The four requests above leave one line apiece, in call order, so the indexes below match the
    // calls.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].rfind("Faild to find the resource:", 0), 0u);
    EXPECT_EQ(texts[2].rfind("Faild to find the text:", 0), 0u);
    EXPECT_EQ(texts[3].rfind("Faild to prepare:select count(*) from tbl_image<<", 0), 0u);
}

TEST_F(ResourceStore, TheStoreIsClosedAndLoggedAtProcessExit)
{
    // The block runs in a child process whose stderr is matched against the pattern, hence the
    // added stderr sink. std::exit destroys static objects, and the closing line has to be logged
    // during that. The parent's store and sinks are untouched.
    EXPECT_EXIT(
        {
            utilityLogger()->sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
            std::exit(0);
        },
        testing::ExitedWithCode(0), "resource sqlite data base has been closed");
}

TEST_F(ResourceStore, AFailedInitKeepsTheStoreHeldBeforeAndASuccessfulOneReplacesIt)
{
    EXPECT_FALSE(wxResource::init(wxString::FromUTF8(file("absent/resource.db"))));
    // The picture can only come from the store that was open before the failed call.
    EXPECT_TRUE(wxResource::loadSvgBaseHeight("YTEU008", 32).IsOk());

    m_log.clear();
    EXPECT_TRUE(wxResource::init(wxString::FromUTF8(TEST_RESOURCE_DB)));
    // Opening the same path again still closes the earlier handle, and a successful open logs
    // nothing of its own.
    EXPECT_EQ(m_log.lines(), (std::vector<LogLine>{{info, "resource sqlite data base has been closed"}}));
}

TEST_F(ResourceStore, TheFileChecksTellAValidStoreFromOthers)
{
    const wxString real = wxString::FromUTF8(TEST_RESOURCE_DB);
    EXPECT_TRUE(wxResource::isFileExist(real));
    EXPECT_TRUE(wxResource::isFileReadable(real));
    EXPECT_TRUE(wxResource::isTableExist(real));

    const std::string fourTables = file("four.db");
    // The three right names plus one more: this fails on the count, 4 instead of 3.
    makeDatabase(fourTables, std::string(storeTables) + "create table tbl_extra(id text);");
    const std::string strangeTable = file("strange.db");
    // The count is right here, so the check goes on to the names and stops at tbl_music.
    makeDatabase(strangeTable, "create table tbl_image(id text); create table tbl_text(id text);"
                            "create table tbl_music(id text);");
    const std::string absent = file("absent.db");
    const std::string noDatabase = file("notes.db");
    // SQLite reads a file's header only when the first statement runs. Opening this file therefore
    // succeeds, and the failure is logged for the statement instead.
    writeFile(noDatabase, std::string(4096, 'x'));

    m_log.clear();
    EXPECT_FALSE(wxResource::isTableExist(wxString::FromUTF8(fourTables)));
    EXPECT_FALSE(wxResource::isTableExist(wxString::FromUTF8(strangeTable)));
    EXPECT_FALSE(wxResource::isFileExist(wxString::FromUTF8(absent)));
    EXPECT_FALSE(wxResource::isFileReadable(wxString::FromUTF8(absent)));
    EXPECT_FALSE(wxResource::isTableExist(wxString::FromUTF8(noDatabase)));
    EXPECT_EQ(m_log.texts(), (std::vector<std::string>{
                                 "The specified number of tables could not be found,4 tables found",
                                 "Unexpected table:tbl_music",
                                 "The resource file:" + absent + " is not exist",
                                 "Failed to open sqlite data base:" + absent,
                                 "Failed to execute sql:" + wxResource::m_sql_getAllTable,
                             }));

    // An empty path means the default place relative to the working directory.
    std::filesystem::create_directory(dir() / "resource");
    // The call below gets no path, so it finds this copy only when dir() is the working directory.
    std::filesystem::copy_file(TEST_RESOURCE_DB, dir() / "resource" / "resource.db");
    EXPECT_TRUE(wxResource::isTableExist());
}

TEST(ResourceHex, DecodesWholePairsOfDigitsOnly)
{
    // Two digits make one byte, in either case: aB gives 0xab and 0f gives 0x0f.
    EXPECT_EQ(wxResource::hexToBinary("aB0f"), (std::vector<unsigned char>{0xab, 0x0f}));
    EXPECT_EQ(wxResource::hexToBinary(""), std::vector<unsigned char>{});
    // An odd number of digits, no digits at all, a pair whose second character alone is wrong, and
    // a space. A parser that stops at the first bad character would take 0g as 0.
    for (const char* bad : {"abc", "zz", "0g", "ab cd"})
    {
        // Caught by hand rather than with EXPECT_THROW, so that the message can be compared as
        // well.
        try
        {
            wxResource::hexToBinary(bad);
            ADD_FAILURE() << bad << " was accepted";
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_STREQ(error.what(), "Invalid Hex string") << bad;
        }
    }
}
