/*
 * Shows one catalogue's kinds as rows of name and ID text, and moves them between the list
 * control, the item dialog and the database. The control itself holds the rows: save reads them
 * back out of it as one JSON text and inserts that, while reload empties it and fills it from the
 * stored text. Items typed in the dialog come back as events and change the list in
 * recv_templateInfo. The traits picked by part type supply the SQL, the message texts and the
 * choice of logs. storedIdOf and idTextOf must stay matched, or a reloaded list would save
 * different ids.
 */
#include "kx_tplCreator.h"

#include "dlg_template.h"
#include "kx_catalogue.h"
#include "kx_kindList.h"
#include "kx_kindListTraits.h"
#include "kx_messageBox.h"
#include "kx_sqlite.h"
#include "kx_statement.h"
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

#include <cstdint>
#include <memory>

namespace
{
// The stored id: the first byte of the ID text's UTF-8 form as a signed
// byte, which readers take as the kind's letter.
int storedIdOf(const wxString& idText)
{
    const wxScopedCharBuffer utf8 = idText.utf8_str();
    if (utf8.length() == 0)
        return 0;
    // Only the first byte counts: "A" gives 65, "12" gives 49, and "é" (C3 A9) gives 195 - 256 =
    // -61. The casts make the result the same whether plain char is signed or not.
    return static_cast<std::int8_t>(static_cast<unsigned char>(utf8[0]));
}

// The name as UTF-8, or empty when it has no UTF-8 form: wx encodes a lone
// surrogate without complaint into bytes that the JSON writer refuses.
std::string storableName(const wxString& name)
{
    std::string utf8 = name.utf8_string();
    // A trial dump finds bad UTF-8 name by name, so one such name is saved empty instead of the
    // exception breaking off the whole save.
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
    // A two-byte lead carries the character's top five bits: 0xC3 gives 3 << 6 = 0xC0, which
    // encodes as C3 80.
    if (code < 0xE0)
        return character(std::uint32_t{code & 0x1Fu} << 6);
    // 0xE4 gives 4 << 12 = 0x4000, encoded E4 80 80. 0xE0 needs its own case because the shift
    // would give 0; the lowest character it begins is 0x800.
    if (code < 0xF0)
        return character(code == 0xE0 ? 0x800u : std::uint32_t{code & 0x0Fu} << 12);
    // 0xF1 gives 1 << 18 = 0x40000. For 0xF0 the shift would again give 0, so its lowest
    // character, 0x10000, is written out.
    return character(code == 0xF0 ? 0x10000u : std::uint32_t{code & 0x07u} << 18);
}

// The order must match the columns: the other methods read the name from column 0 and the ID text
// from column 1.
wxVector<wxVariant> rowOf(const wxString& name, const wxString& value)
{
    wxVector<wxVariant> row;
    row.push_back(wxVariant(name));
    row.push_back(wxVariant(value));
    return row;
}

// The newest stored list of a template table: the step's result, and the
// text when a row came back.
struct NewestList
{
    // A SQLite step code: SQLITE_ROW comes with text, any other code with the connection's message
    // in error.
    int result;
    std::string text;
    std::string error;
};

// Takes a single step, so the query must put the newest list first. The text is returned as a
// string of its own, which outlives the statement.
NewestList readNewestList(const std::string& querySql)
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
    : wxPanel(parent, id, pos, size, style, name), m_kind(kindListTraitsOf(partType))
{
    const wxBitmap addIcon = wxResource::loadSvgBaseHeight("YTEU006", 32);
    const wxBitmap editIcon = wxResource::loadSvgBaseHeight("YTEU004", 32);
    const wxBitmap deleteIcon = wxResource::loadSvgBaseHeight("YTEU003", 32);
    const wxBitmap fillIcon = wxResource::loadSvgBaseHeight("YTEU007", 32);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(m_kind.heading)), 0, 0, 0);

    auto* bar = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_THEME);
    auto* barSizer = new wxBoxSizer(wxHORIZONTAL);
    // The buttons are children of the bar, but their click events travel up to this panel, where
    // the event table handles them.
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

    // Both columns are editable in place, and save reads the cells, so such changes are stored
    // too.
    dvl = new wxDataViewListCtrl(this, m_id_dvl, wxDefaultPosition, wxDefaultSize, wxDV_ROW_LINES);
    for (const char* title : {"模板名称", "模板ID"})
        dvl->AppendTextColumn(wxString::FromUTF8(title), wxDATAVIEW_CELL_EDITABLE, wxCOL_WIDTH_DEFAULT, wxALIGN_LEFT,
                              wxDATAVIEW_COL_RESIZABLE);
    sizer->Add(dvl, 1, wxEXPAND, 0);
    SetSizer(sizer);

    // The panel is the dialog's parent, so it receives the posted items and destroys the dialog
    // with itself. Both take the part type from the same catalogue, which keeps the event types
    // they send and expect equal.
    m_itemDialog = new dlg_template(m_kind.catalogue->partType, this, wxID_ANY, wxS("编码模板编辑"),
                                    wxDefaultPosition, wxDefaultSize,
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
    // The count is signed; a negative one is turned into 0 because the cast would make it a huge
    // row number.
    return dvl->GetItemCount() > 0 ? static_cast<unsigned>(dvl->GetItemCount()) : 0;
}

void kx_tplCreator::appendRow(const wxString& name, const wxString& value)
{
    dvl->AppendItem(rowOf(name, value));
}

void kx_tplCreator::onClick_btn_fill(wxCommandEvent&)
{
    // Replaces whatever the list holds, so filling twice does not double the rows.
    dvl->DeleteAllItems();
    const kx_catalogue& catalogue = *m_kind.catalogue;
    // Names and letters are parallel arrays of kindCount entries; each letter becomes a
    // one-character ID text.
    for (std::size_t i = 0; i < catalogue.kindCount; ++i)
        appendRow(catalogue.kindNames[i], wxString(catalogue.kindLetters[i], 1));
}

void kx_tplCreator::onClick_btn_add(wxCommandEvent&)
{
    // The status has to be set before the dialog opens, because OK reads it to choose the event.
    // The new row arrives by that event, not as a result of ShowModal.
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
    // The row number travels with the item through the dialog and comes back in the edit event.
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
    // The selected row is gone, so the buttons that act on a selection go off.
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
    // Takes ownership at once, so the item is freed on every way out, even for an unknown event
    // type. The data must therefore be a templateItemInfo made with new and handed to one
    // receiver.
    const std::unique_ptr<templateItemInfo> item(static_cast<templateItemInfo*>(event.GetClientData()));
    if (m_kind.logsReceivedItems)
        SPDLOG_ERROR("recv_templateInfo");
    if (!item)
        return;
    const TemplateEventTypes* types = templateEventTypesOf(m_kind.catalogue->partType);
    if (event.GetEventType() == types->newItem)
        appendRow(item->m_name, item->m_value);
    // An index past the end names no row (and crashes the list on GTK).
    else if (event.GetEventType() == types->editItem && item->m_index < rowCount())
    {
        // The row is replaced by deleting and inserting at the same index. This also holds for the
        // last one: with 5 rows and index 4, 4 remain and the insert at 4 appends.
        dvl->DeleteItem(item->m_index);
        dvl->InsertItem(item->m_index, rowOf(item->m_name, item->m_value));
    }
}

std::string kx_tplCreator::kindListJson() const
{
    // Starting from an array makes an empty list save as [] and not as null. A row "Bolt" with ID
    // text "A" becomes {"id":65,"name":"Bolt"}.
    nlohmann::json list = nlohmann::json::array();
    for (unsigned row = 0; row < rowCount(); ++row)
        list.push_back({{"id", storedIdOf(dvl->GetTextValue(row, 1))},
                        {"name", storableName(dvl->GetTextValue(row, 0))}});
    return list.dump();
}

// Inserts the whole list as one new row and returns true only when the insert ran to its end. Each
// failure is logged, shown in a box and returned as false.
bool kx_tplCreator::save()
{
    const auto showWriteFailure = [this] {
        kx_showBox(wxString::FromUTF8(m_kind.writeFailureBox), wxS("写入数据失败"), tp_boxIcon::error, this);
    };
    // Declared before the statement, so the bound text outlives it.
    const std::string document = kindListJson();
    kx_statement insert(kx_sqlite::getDatabase(), m_kind.catalogue->kindListInsert);
    if (!insert.isPrepared())
    {
        const std::string error = insert.errorMessage();
        if (logsToLibrary(m_kind.prepareFailureLog))
            SPDLOG_ERROR("Fail to prepare:{}", error);
        if (logsToToolkit(m_kind.prepareFailureLog))
            wxLogError("Fail to prepare:%s", wxString::FromUTF8(error));
        showWriteFailure();
        return false;
    }
    // The name must match the parameter in the catalogue's insert SQL.
    if (insert.bindText("@template", document) != SQLITE_OK)
    {
        const std::string error = insert.errorMessage();
        if (logsToLibrary(m_kind.bindFailureLog))
            SPDLOG_ERROR("Fail to bind prefix:{}", error);
        if (logsToToolkit(m_kind.bindFailureLog))
            wxLogError("Fail to bind prefix:%s", wxString::FromUTF8(error));
        kx_showBox(wxString::FromUTF8(m_kind.bindFailureBox), wxS("数据操作失败"), tp_boxIcon::error, this);
        return false;
    }
    const int result = insert.step();
    // An insert yields no rows, so SQLITE_DONE is its success code.
    if (result == SQLITE_DONE)
        return true;
    SPDLOG_ERROR("Fail to step:{}", insert.errorMessage());
    // A constraint failure means the database refused the row, which gets a message of its own;
    // other errors share the general write failure.
    if (kx_statement::isConstraintFailure(result))
        kx_showInsertRefused(this);
    else
        showWriteFailure();
    return false;
}

void kx_tplCreator::reloadDataIntoList()
{
    // Emptied before the read, so a failed read or a missing list leaves no old rows on show.
    dvl->DeleteAllItems();
    const NewestList stored = readNewestList(m_kind.catalogue->kindListQuery);
    // No row means that no list has been stored yet, which is a normal state and gives no message.
    if (stored.result == SQLITE_DONE)
        return;
    if (stored.result != SQLITE_ROW)
    {
        // The format comes from the traits at run time, so it needs fmt::runtime to get past the
        // compile-time format check.
        SPDLOG_ERROR(fmt::runtime(m_kind.readFailureLine), stored.error);
        kx_showBox(wxString::FromUTF8(m_kind.readFailureBox), wxS("读取失败"), tp_boxIcon::error, this);
        return;
    }
    showList(stored.text);
}

// A stored text that cannot be read leaves the list empty; its line says why.
void kx_tplCreator::showList(const std::string& storedText)
{
    const tp_kindListReading list = kx_readKindList(storedText);
    // The fault is checked before any row is added, so a text with a fault does not appear in
    // part.
    if (list.fault)
    {
        SPDLOG_ERROR(fmt::runtime(m_kind.parseFailureLine), list.fault->description);
        return;
    }
    // Rows keep the stored order. A kind whose code has no ID text still gets its row, with that
    // cell empty.
    for (const tp_kind& kind : list.kinds)
        appendRow(wxString::FromUTF8(kind.name), idTextOf(kind.code));
}
