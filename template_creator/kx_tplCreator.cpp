#include "kx_tplCreator.h"

#include "dlg_template.h"
#include "kx_messageBox.h"
#include "kx_parseJson.h"
#include "kx_sqlPool.h"
#include "kx_sqlite.h"
#include "kx_statement.h"
#include "lc_documentTemplate.h"
#include "lc_materialTemplate.h"
#include "lc_supplyerTemplate.h"
#include "templateItemInfo.h"
#include "template_event.h"
#include "wxResource.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>
#include <wx/bmpbuttn.h>
#include <wx/dataview.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// What tells the three catalogues' panels apart.
struct kindListTraits
{
    // Where a failure of the save is written: the library's log, the
    // toolkit's error log, or both.
    struct failureLog
    {
        bool line;
        bool toolkit;
    };

    tp_partType partType;
    const char* heading;
    const wxString* presetNames;
    const char* presetLetters;
    std::size_t presetCount;
    const std::string& insertSql;
    const std::string& querySql;
    failureLog prepareFailure;
    failureLog bindFailure;
    const char* bindFailureBox;
    const char* writeFailureBox;
    bool logsReceivedItems;
    const char* readFailureLine;
    const char* readFailureBox;
    const char* parseFailureLine;
};

namespace
{
const kindListTraits& traitsOf(tp_partType partType)
{
    static const kindListTraits kinds[] = {
        {MATERIAL, "物料模板", lc_materialTemplate::m_text, lc_materialTemplate::m_value,
         std::size(lc_materialTemplate::m_text), db_tbl_mat_template::m_sql_insert, db_tbl_mat_template::m_sql_query,
         {true, false}, {true, false}, "绑定物料编码模板信息失败", "写入物料模板信息失败", true,
         "Fail to inquire material template infomation:{}", "读取物料模板信息失败",
         "Fail to parse material template:{}"},
        {DOCUMENT, "文档模板", lc_documentTemplate::m_text, lc_documentTemplate::m_value,
         lc_documentTemplate::m_qtyItems, db_tbl_doc_template::m_sql_insert, db_tbl_doc_template::m_sql_query,
         {true, true}, {false, true}, "绑定文档编码模板信息失败", "写入文档模板信息失败", false,
         "Fail to inquire document template infomation:{}", "读取文档模板信息失败",
         "Fail to parse document template:{}"},
        {SUPPLIER, "供应商模板", lc_supplyerTemplate::m_text, lc_supplyerTemplate::m_value,
         lc_supplyerTemplate::m_qtyItems, db_tbl_sup_template::m_sql_insert, db_tbl_sup_template::m_sql_query,
         {true, false}, {false, true}, "绑定供应商编码模板信息失败", "写入供应商模板信息失败", false,
         "Fail to inquire supplyer template infomation:{}", "读取供应商模板信息失败",
         "Fail to parse supplyer template:{}"},
    };
    for (const kindListTraits& kind : kinds)
        if (kind.partType == partType)
            return kind;
    wxFAIL_MSG("a kind-list panel serves materials, documents or suppliers");
    return kinds[0];
}

// The stored id: the first byte of the ID text's UTF-8 form as a signed
// byte, which readers take as the kind's letter.
int storedIdOf(const wxString& idText)
{
    const wxScopedCharBuffer utf8 = idText.utf8_str();
    if (utf8.length() == 0)
        return 0;
    return static_cast<std::int8_t>(static_cast<unsigned char>(utf8[0]));
}

// The name as UTF-8, or empty when it has no UTF-8 form: wx encodes a lone
// surrogate without complaint into bytes that the JSON writer refuses.
std::string storableName(const wxString& name)
{
    std::string utf8 = name.utf8_string();
    try
    {
        (void)nlohmann::json(utf8).dump();
    }
    catch (const nlohmann::json::type_error&)
    {
        return std::string();
    }
    return utf8;
}

// The ID text shown for a stored code, chosen so that saving the list again
// stores the same id: the character itself below 128, otherwise the lowest
// character whose UTF-8 form begins with that byte. Bytes that begin no
// character (continuation bytes, overlong and out-of-range leads) show
// nothing.
wxString idTextOf(std::uint8_t code)
{
    auto character = [](std::uint32_t value) { return wxString(wxUniChar(value)); };
    if (code == 0 || (code >= 0x80 && code < 0xC2) || code > 0xF4)
        return wxString();
    if (code < 0x80)
        return character(code);
    if (code < 0xE0)
        return character(std::uint32_t{code & 0x1Fu} << 6);
    if (code < 0xF0)
        return character(code == 0xE0 ? 0x800u : std::uint32_t{code & 0x0Fu} << 12);
    return character(code == 0xF0 ? 0x10000u : std::uint32_t{code & 0x07u} << 18);
}

// The low 8 bits of a stored id: a floating value is truncated toward
// zero, false is 0 and true 1.
std::optional<std::uint8_t> codeOf(const nlohmann::json& id)
{
    if (id.is_boolean())
        return id.get<bool>() ? 1 : 0;
    if (id.is_number_unsigned())
        return static_cast<std::uint8_t>(id.get<std::uint64_t>() & 0xFFu);
    if (id.is_number_integer())
        return static_cast<std::uint8_t>(static_cast<std::uint64_t>(id.get<std::int64_t>()) & 0xFFu);
    if (id.is_number_float())
    {
        // fmod is exact, also for values far beyond any integer type.
        const double low = std::fmod(std::trunc(id.get<double>()), 256.0);
        return static_cast<std::uint8_t>(static_cast<int>(low) & 0xFF);
    }
    return std::nullopt;
}

using kindRows = std::vector<std::pair<wxString, wxString>>;

wxVector<wxVariant> rowOf(const wxString& name, const wxString& value)
{
    wxVector<wxVariant> row;
    row.push_back(wxVariant(name));
    row.push_back(wxVariant(value));
    return row;
}

// The rows of a stored kind list, or why it cannot be shown. An array gives
// its elements in order, an object its member values in key order, null
// nothing.
std::string readKindList(const std::string& text, kindRows& rows)
{
    nlohmann::json document;
    try
    {
        document = kx_parseJson(text);
    }
    catch (const nlohmann::json::exception& error)
    {
        return error.what();
    }
    if (!document.is_array() && !document.is_object() && !document.is_null())
        return std::string("the document is a ") + document.type_name();

    std::size_t index = 0;
    for (const nlohmann::json& element : document)
    {
        const std::string where = "element " + std::to_string(index++);
        if (!element.is_object())
            return where + " is not an object";
        const auto name = element.find("name");
        if (name == element.end() || !name->is_string())
            return where + " has no string \"name\"";
        const auto id = element.find("id");
        const std::optional<std::uint8_t> code = id == element.end() ? std::nullopt : codeOf(*id);
        if (!code)
            return where + " has no numeric \"id\"";
        rows.emplace_back(wxString::FromUTF8(name->get_ref<const std::string&>()), idTextOf(*code));
    }
    return std::string();
}

// The newest stored list of a template table: the step's result, and the
// text when a row came back.
struct newestList
{
    int result;
    std::string text;
    std::string error;
};

newestList readNewestList(const std::string& querySql)
{
    kx_statement query(kx_sqlite::getDatabase(), querySql);
    // A statement that failed to prepare steps to SQLITE_MISUSE, keeping the
    // connection's message of the prepare.
    const int result = query.step();
    if (result == SQLITE_ROW)
        return {result, query.columnText(0), std::string()};
    return {result, std::string(), query.errorMessage()};
}
} // namespace

wxBEGIN_EVENT_TABLE(kx_tplCreator, wxPanel)
    EVT_BUTTON(kx_tplCreator::m_id_btn_add, kx_tplCreator::onClick_btn_add)
    EVT_BUTTON(kx_tplCreator::m_id_btn_delete, kx_tplCreator::onClick_btn_delete)
    EVT_BUTTON(kx_tplCreator::m_id_btn_edit, kx_tplCreator::onClick_btn_edit)
    EVT_BUTTON(kx_tplCreator::m_id_btn_fill, kx_tplCreator::onClick_btn_fill)
    EVT_DATAVIEW_SELECTION_CHANGED(kx_tplCreator::m_id_dvl, kx_tplCreator::onSelected_dvl)
    EVT_DATAVIEW_ITEM_ACTIVATED(kx_tplCreator::m_id_dvl, kx_tplCreator::onDoubleClick_dvl)
wxEND_EVENT_TABLE()

kx_tplCreator::kx_tplCreator(tp_partType partType, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                             const wxSize& size, long style, const wxString& name)
    : wxPanel(parent, id, pos, size, style, name), m_kind(traitsOf(partType))
{
    const wxBitmap addIcon = wxResource::loadSvgBaseHeight("YTEU006", 32);
    const wxBitmap editIcon = wxResource::loadSvgBaseHeight("YTEU004", 32);
    const wxBitmap deleteIcon = wxResource::loadSvgBaseHeight("YTEU003", 32);
    const wxBitmap fillIcon = wxResource::loadSvgBaseHeight("YTEU007", 32);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(m_kind.heading)), 0, 0, 0);

    auto* bar = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_THEME);
    auto* barSizer = new wxBoxSizer(wxHORIZONTAL);
    auto addButton = [&](int buttonId, const wxBitmap& icon, const char* tooltip, bool enabled) {
        auto* button = new wxBitmapButton(bar, buttonId, icon, wxDefaultPosition, wxDefaultSize, 0);
        button->SetToolTip(wxString::FromUTF8(tooltip));
        button->Enable(enabled);
        barSizer->Add(button, 0, 0, 0);
        return button;
    };
    // Adding, editing and deleting single items stay off: the list is meant
    // to be filled from the built-in kinds.
    btn_fill = addButton(m_id_btn_fill, fillIcon, "使用预设内容填充", true);
    btn_add = addButton(m_id_btn_add, addIcon, "添加一个条目", false);
    btn_edit = addButton(m_id_btn_edit, editIcon, "编辑选中条目", false);
    btn_delete = addButton(m_id_btn_delete, deleteIcon, "删除选中条目", false);
    bar->SetSizer(barSizer);
    sizer->Add(bar, 0, 0, 0);

    dvl = new wxDataViewListCtrl(this, m_id_dvl, wxDefaultPosition, wxDefaultSize, wxDV_ROW_LINES);
    for (const char* title : {"模板名称", "模板ID"})
        dvl->AppendTextColumn(wxString::FromUTF8(title), wxDATAVIEW_CELL_EDITABLE, wxCOL_WIDTH_DEFAULT, wxALIGN_LEFT,
                              wxDATAVIEW_COL_RESIZABLE);
    sizer->Add(dvl, 1, wxEXPAND, 0);
    SetSizer(sizer);

    m_itemDialog = new dlg_template(m_kind.partType, this, wxID_ANY, wxS("编码模板编辑"), wxDefaultPosition,
                                    wxDefaultSize,
                                    wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER,
                                    wxDialogNameStr);
}

kx_tplCreator::~kx_tplCreator() = default;

void kx_tplCreator::setOperationStatus(tp_operationStatus status)
{
    m_operationStatus = status;
}

unsigned kx_tplCreator::rowCount() const
{
    return dvl->GetItemCount() > 0 ? static_cast<unsigned>(dvl->GetItemCount()) : 0;
}

void kx_tplCreator::appendRow(const wxString& name, const wxString& value)
{
    dvl->AppendItem(rowOf(name, value));
}

void kx_tplCreator::onClick_btn_fill(wxCommandEvent&)
{
    dvl->DeleteAllItems();
    for (std::size_t i = 0; i < m_kind.presetCount; ++i)
        appendRow(m_kind.presetNames[i], wxString(m_kind.presetLetters[i], 1));
}

void kx_tplCreator::onClick_btn_add(wxCommandEvent&)
{
    m_itemDialog->setOperationStatus(OS_NEW);
    m_itemDialog->Centre(wxBOTH);
    m_itemDialog->clearDlgForm();
    m_itemDialog->ShowModal();
}

void kx_tplCreator::onClick_btn_edit(wxCommandEvent&)
{
    const int row = dvl->GetSelectedRow();
    if (row == wxNOT_FOUND)
        return;
    const auto index = static_cast<unsigned>(row);
    const templateItemInfo info{index, dvl->GetTextValue(index, 0), dvl->GetTextValue(index, 1)};
    m_itemDialog->setOperationStatus(OS_EDIT);
    m_itemDialog->setTemplateInfo(info);
    m_itemDialog->Centre(wxBOTH);
    m_itemDialog->ShowModal();
}

void kx_tplCreator::onClick_btn_delete(wxCommandEvent&)
{
    const int row = dvl->GetSelectedRow();
    if (row == wxNOT_FOUND)
        return;
    dvl->DeleteItem(static_cast<unsigned>(row));
    btn_edit->Disable();
    btn_delete->Disable();
}

void kx_tplCreator::onSelected_dvl(wxDataViewEvent&)
{
}

void kx_tplCreator::onDoubleClick_dvl(wxDataViewEvent&)
{
}

void kx_tplCreator::recv_templateInfo(wxCommandEvent& event)
{
    const std::unique_ptr<templateItemInfo> item(static_cast<templateItemInfo*>(event.GetClientData()));
    if (m_kind.logsReceivedItems)
        SPDLOG_ERROR("recv_templateInfo");
    if (!item)
        return;
    const templateEventTypes* types = templateEventTypesOf(m_kind.partType);
    if (event.GetEventType() == types->newItem)
        appendRow(item->m_name, item->m_value);
    // An index past the end names no row (and crashes the list on GTK).
    else if (event.GetEventType() == types->editItem && item->m_index < rowCount())
    {
        dvl->DeleteItem(item->m_index);
        dvl->InsertItem(item->m_index, rowOf(item->m_name, item->m_value));
    }
}

std::string kx_tplCreator::kindListJson() const
{
    nlohmann::json list = nlohmann::json::array();
    for (unsigned row = 0; row < rowCount(); ++row)
        list.push_back({{"id", storedIdOf(dvl->GetTextValue(row, 1))},
                        {"name", storableName(dvl->GetTextValue(row, 0))}});
    return list.dump();
}

bool kx_tplCreator::save()
{
    const std::string document = kindListJson();
    kx_statement insert(kx_sqlite::getDatabase(), m_kind.insertSql);
    if (!insert.isPrepared())
    {
        const std::string error = insert.errorMessage();
        if (m_kind.prepareFailure.line)
            SPDLOG_ERROR("Fail to prepare:{}", error);
        if (m_kind.prepareFailure.toolkit)
            wxLogError("Fail to prepare:%s", wxString::FromUTF8(error));
        kx_showBox(wxString::FromUTF8(m_kind.writeFailureBox), wxS("写入数据失败"), tp_boxIcon::error, this);
        return false;
    }
    if (insert.bindText("@template", document) != SQLITE_OK)
    {
        const std::string error = insert.errorMessage();
        if (m_kind.bindFailure.line)
            SPDLOG_ERROR("Fail to bind prefix:{}", error);
        if (m_kind.bindFailure.toolkit)
            wxLogError("Fail to bind prefix:%s", wxString::FromUTF8(error));
        kx_showBox(wxString::FromUTF8(m_kind.bindFailureBox), wxS("数据操作失败"), tp_boxIcon::error, this);
        return false;
    }
    const int result = insert.step();
    if (result == SQLITE_DONE)
        return true;
    SPDLOG_ERROR("Fail to step:{}", insert.errorMessage());
    if (kx_statement::isConstraintFailure(result))
        kx_showInsertRefused(this);
    else
        kx_showBox(wxString::FromUTF8(m_kind.writeFailureBox), wxS("写入数据失败"), tp_boxIcon::error, this);
    return false;
}

void kx_tplCreator::reloadDataIntoList()
{
    dvl->DeleteAllItems();
    const newestList stored = readNewestList(m_kind.querySql);
    if (stored.result == SQLITE_DONE)
        return;
    if (stored.result != SQLITE_ROW)
    {
        SPDLOG_ERROR(fmt::runtime(m_kind.readFailureLine), stored.error);
        kx_showBox(wxString::FromUTF8(m_kind.readFailureBox), wxS("读取失败"), tp_boxIcon::error, this);
        return;
    }
    showList(stored.text);
}

// A stored text that cannot be read leaves the list empty; its line says why.
void kx_tplCreator::showList(const std::string& storedText)
{
    kindRows rows;
    const std::string failure = readKindList(storedText, rows);
    if (!failure.empty())
    {
        SPDLOG_ERROR(fmt::runtime(m_kind.parseFailureLine), failure);
        return;
    }
    for (const auto& [name, value] : rows)
        appendRow(name, value);
}
