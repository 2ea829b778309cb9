/*
 * Gives the template tests their common ground: a table describing each catalogue, helpers that
 * read and fill a panel's list, a second database connection, and the set-up and tear-down of
 * TemplateTest. Tests take a Catalogue, make its panel and compare the rows shown or stored with
 * the entry. The database connection is a static of kx_sqlite, shared by all tests in the process,
 * so it is dropped both before and after each one.
 */
#include "kind_list_fixture.h"

#include "find_window.h"
#include "kx_docTplCreator.h"
#include "kx_matTplCreator.h"
#include "kx_sqlite.h"
#include "kx_supTplCreator.h"
#include "kx_templateCreator.h"
#include "query_rows.h"
#include "template_event.h"
#include "wxResource.h"

#include <wx/dataview.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

void PrintTo(const KindRow& row, std::ostream* os)
{
    *os << "[\"" << row.name << "\", \"" << row.id << "\"]";
}

namespace
{
// Gives the different panel classes one function signature, so that a Catalogue can name its
// maker. The parent window owns the panel.
template <class Panel>
kx_tplCreator* makePanel(wxWindow* parent)
{
    return new Panel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, wxPanelNameStr);
}
} // namespace

const std::vector<Catalogue>& catalogues()
{
    // Built on the first call and kept, so references to entries stay valid. In the JSON an id is
    // a character code, in the rows it is the character: 80 for "外购件" is "P", 77 for "组装件" is "M".
    // The count and the two rows of an entry must be changed along with its JSON.
    static const std::vector<Catalogue> all = {
        {"material", MATERIAL, "tbl_mat_template", makePanel<kx_matTplCreator>, "物料模板", 5, {"外购件", "P"},
         {"组装件", "M"},
         R"([{"id":80,"name":"外购件"},{"id":83,"name":"自制件"},{"id":87,"name":"PCBA焊接件"},)"
         R"({"id":69,"name":"半成品组装件"},{"id":77,"name":"组装件"}])",
         "Fail to inquire material template infomation:", "读取物料模板信息失败", "Fail to parse material template:",
         "写入物料模板信息失败", "绑定物料编码模板信息失败", false, true, false, true, EVENT_NEW_MAT_TEMPLATE,
         EVENT_EDIT_MAT_TEMPLATE},
        {"document", DOCUMENT, "tbl_doc_template", makePanel<kx_docTplCreator>, "文档模板", 23,
         {"需求规格书", "A"}, {"标准规范", "Y"},
         R"([{"id":65,"name":"需求规格书"},{"id":66,"name":"规格书"},{"id":67,"name":"自述文件"},)"
         R"({"id":68,"name":"质量控制要点"},{"id":69,"name":"装配图"},{"id":70,"name":"印刷文件"},)"
         R"({"id":71,"name":"标准作业指导书"},{"id":72,"name":"标准检验指导书"},{"id":74,"name":"用户手册"},)"
         R"({"id":75,"name":"快速手册"},{"id":76,"name":"维修手册"},{"id":77,"name":"施工指导书"},)"
         R"({"id":78,"name":"机械结构图纸"},{"id":80,"name":"PCB图纸"},{"id":81,"name":"贴片加工文件"},)"
         R"({"id":82,"name":"文档模板"},{"id":83,"name":"流程用文件"},{"id":84,"name":"测试指导书"},)"
         R"({"id":85,"name":"报告"},{"id":86,"name":"PCB原理图"},{"id":87,"name":"PCB Layout文件"},)"
         R"({"id":88,"name":"证书"},{"id":89,"name":"标准规范"}])",
         "Fail to inquire document template infomation:", "读取文档模板信息失败", "Fail to parse document template:",
         "写入文档模板信息失败", "绑定文档编码模板信息失败", true, false, true, false, EVENT_NEW_DOC_TEMPLATE,
         EVENT_EDIT_DOC_TEMPLATE},
        {"supplier", SUPPLIER, "tbl_sup_template", makePanel<kx_supTplCreator>, "供应商模板", 5, {"贸易型", "T"},
         {"咨询型", "C"},
         R"([{"id":84,"name":"贸易型"},{"id":77,"name":"制造加工型"},{"id":80,"name":"来料加工型"},)"
         R"({"id":68,"name":"设计型"},{"id":67,"name":"咨询型"}])",
         "Fail to inquire supplyer template infomation:", "读取供应商模板信息失败", "Fail to parse supplyer template:",
         "写入供应商模板信息失败", "绑定供应商编码模板信息失败", false, false, true, false, EVENT_NEW_SUP_TEMPLATE,
         EVENT_EDIT_SUP_TEMPLATE},
    };
    return all;
}

std::string catalogueName(const testing::TestParamInfo<int>& info)
{
    // The test parameter is a position in catalogues(); at() throws for one outside it, including
    // a negative one, which the cast makes huge. The label becomes part of a test name, so it must
    // stay free of spaces and punctuation.
    return catalogues().at(static_cast<std::size_t>(info.param)).label;
}

wxDataViewListCtrl* listOf(const wxWindow* panel)
{
    // Null when the panel has no window with this id, or one of another type.
    return dynamic_cast<wxDataViewListCtrl*>(panel->FindWindow(kx_tplCreator::m_id_dvl));
}

std::vector<KindRow> rowsShown(const wxWindow* panel)
{
    const wxDataViewListCtrl* list = listOf(panel);
    std::vector<KindRow> rows;
    for (int row = 0; row < list->GetItemCount(); ++row)
    {
        const auto index = static_cast<unsigned>(row);
        rows.push_back({list->GetTextValue(index, 0).utf8_string(), list->GetTextValue(index, 1).utf8_string()});
    }
    return rows;
}

void showRows(wxWindow* panel, const std::vector<KindRow>& rows)
{
    // Writes to the list control directly, so the stored template is left as it was and the list
    // can differ from it.
    wxDataViewListCtrl* list = listOf(panel);
    list->DeleteAllItems();
    for (const KindRow& row : rows)
    {
        wxVector<wxVariant> values;
        values.push_back(wxVariant(wxString::FromUTF8(row.name)));
        values.push_back(wxVariant(wxString::FromUTF8(row.id)));
        list->AppendItem(values);
    }
}

std::vector<kx_tplCreator*> panelsOf(const kx_templateCreator* page)
{
    return childrenOf<kx_tplCreator>(page);
}

std::vector<wxTextCtrl*> fieldsOf(const wxDialog* dialog)
{
    return childrenOf<wxTextCtrl>(dialog);
}

void expectPlacing(const wxSizerItem* item, const Placing& expected)
{
    // The assertion leaves only this function, before placingOf would dereference the null; the
    // calling test carries on.
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(placingOf(item), expected);
}

OtherConnection::OtherConnection(const std::string& path, const std::string& begin)
    : m_db(nullptr)
{
    // Opened without SQLITE_OPEN_CREATE, so the file must already exist. The checks are EXPECT
    // because ASSERT returns from its function in a way a constructor doesn't allow.
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(m_db, begin.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(m_db);
}

OtherConnection::~OtherConnection()
{
    // Ends what `begin` started. The result is ignored, since without an open transaction this
    // merely reports an error.
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(m_db);
}

void TemplateTest::SetUp()
{
    FileTest::SetUp();
    // A failure here skips the test body but not TearDown, where resetting members that were never
    // made does nothing.
    ASSERT_TRUE(wxResource::init(wxString::FromUTF8(TEST_RESOURCE_DB)));
    kx_sqlite::m_sqlite.reset();
    m_frame = std::make_unique<wxFrame>(nullptr, wxID_ANY, "kind lists");
    // Shown, so that boxes can take it as their parent.
    m_frame->Show();
    // Made after m_frame is shown, so that this window is the last to take the focus.
    m_otherWindow = std::make_unique<OtherTopWindow>();
}

void TemplateTest::TearDown()
{
    // The reverse of SetUp: the windows go while the database is still held, and the connection
    // goes before the directory with its files is left.
    m_otherWindow.reset();
    m_frame.reset();
    kx_sqlite::m_sqlite.reset();
    FileTest::TearDown();
}

void TemplateTest::holdNewDatabase(const std::string& path)
{
    ASSERT_TRUE(kx_sqlite::createNewSqlite(path));
    // Drops whatever making the database logged, so that a test sees only its own lines.
    m_log.clear();
}

void TemplateTest::execute(const std::string& sql)
{
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(kx_sqlite::getDatabase(), sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << sql << ": " << (error ? error : "");
    // SQLite allocates the message, so it must be freed here; null, after a success, is accepted.
    sqlite3_free(error);
}

std::vector<std::string> TemplateTest::stored(const std::string& table) const
{
    // Without a connection argument columnOf reads the held database, so changes not yet committed
    // there show up too.
    return columnOf("select template from " + table + " order by id");
}
