/*
 * Holds the fields of one prefix entry and stores them as a new row of its catalogue. The page
 * fills the form through fillItem, or leaves it cleared for a new entry, sets the operation status
 * to open or lock the fields, then calls validityCheck and insertItemIntoDb in that order, as the
 * insert repeats none of the checks. The kind choices are read from the database by
 * fillTemplateCtrl, while the letter that is stored comes from the catalogue's fixed kind table,
 * so a kind must be known to both before it can be saved.
 */
#include "kx_prefixDetail.h"

#include "kx_catalogue.h"
#include "kx_kindList.h"
#include "kx_messageBox.h"
#include "kx_prefixInfo.h"
#include "kx_prefixMessages.h"
#include "kx_sqlite.h"
#include "kx_statement.h"
#include "wxResource.h"

#include <spdlog/spdlog.h>
#include <wx/bmpbuttn.h>
#include <wx/combobox.h>
#include <wx/dataview.h>
#include <wx/log.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstring>

namespace
{
constexpr int attributeListId = 10;

// The 33 characters a prefix may use: digits and capitals without I, O and Z.
constexpr char prefixAlphabet[] = "0123456789ABCDEFGHJKLMNPQRSTUVWXY";

bool isPrefixCharacter(char c)
{
    // strchr also finds the terminator of the alphabet, so a null character would pass without the
    // first test.
    return c != '\0' && std::strchr(prefixAlphabet, c) != nullptr;
}

// Works on UTF-8 bytes: a character outside ASCII has no byte in the alphabet and is refused. An
// empty prefix passes here, and validityCheck has a rule of its own for it.
bool usesPrefixAlphabetOnly(const std::string& prefix)
{
    for (char c : prefix)
        if (!isPrefixCharacter(c))
            return false;
    return true;
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(kx_prefixDetail, wxPanel)
    EVT_DATAVIEW_SELECTION_CHANGED(attributeListId, kx_prefixDetail::onSelected_dvl_uniqueAttribute)
    EVT_DATAVIEW_ITEM_BEGIN_DRAG(attributeListId, kx_prefixDetail::onDrag_dvl_uniqueAttribute)
    EVT_DATAVIEW_ITEM_DROP_POSSIBLE(attributeListId, kx_prefixDetail::onDropPossible_dvl_uniqueAttribute)
    EVT_DATAVIEW_ITEM_DROP(attributeListId, kx_prefixDetail::onDrop_dvl_uniqueAttribute)
    EVT_DATAVIEW_ITEM_ACTIVATED(attributeListId, kx_prefixDetail::onDoubleClick_dvl_uniqueAttribute)
    EVT_BUTTON(wxID_ADD, kx_prefixDetail::onClick_btn_add_attribute)
    EVT_BUTTON(wxID_EDIT, kx_prefixDetail::onClick_btn_edit_attribute)
    EVT_BUTTON(wxID_DELETE, kx_prefixDetail::onClick_btn_delete_attribute)
    EVT_COMMAND(wxID_ANY, EVENT_NEW_UNIQUE_ATTRIBUTE, kx_prefixDetail::recv_uniqueAttribute)
    EVT_COMMAND(wxID_ANY, EVENT_UPDATE_UNIQUE_ATTRIBUTE, kx_prefixDetail::recv_uniqueAttribute)
    EVT_COMMAND(wxID_ANY, EVENT_QUIT_EDIT_UNIQUE_ATTRIBUTE, kx_prefixDetail::recv_uniqueAttribute)
wxEND_EVENT_TABLE()
// clang-format on

kx_prefixDetail::kx_prefixDetail(wxWindow* parent, tp_partType partType, int id, const wxPoint& pos,
                                 const wxSize& size, long style, const wxString& name)
    : m_partType(partType)
{
    // The window comes into being here, not in the initializer list; the controls below need it as
    // their parent.
    Create(parent, id, pos, size, style, name);

    const int gap = FromDIP(5);
    const int h = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPixelSize().GetHeight();
    const wxSize textAreaSize = FromDIP(wxSize(30 * h, 4 * h));
    SetMinSize(textAreaSize);

    // Six rows of a label and its field. The grid fills from left to right, so each label must be
    // added just before its field, and the order of the calls is the order on screen.
    auto* grid = new wxFlexGridSizer(6, 2, gap, gap);
    SetSizer(grid);

    const auto addLabel = [&](const wxString& text, int alignment) {
        grid->Add(new wxStaticText(this, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0), 0,
                  alignment | wxALIGN_RIGHT | wxLEFT, gap);
    };
    const auto addText = [&](const wxString& label, long textStyle, int alignment, int flags) {
        addLabel(label, alignment);
        auto* text = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, textStyle);
        grid->Add(text, 0, flags, 0);
        return text;
    };

    txt_prefix = addText(wxS("编码前缀"), 0, wxALIGN_CENTER_VERTICAL, 0);
    txt_name = addText(wxS("编码名称"), 0, wxALIGN_CENTER_VERTICAL, 0);
    txt_name->SetMinSize(wxSize(FromDIP(30 * h), -1));

    addLabel(wxS("模板"), wxALIGN_CENTER_VERTICAL);
    // Read-only, so the selection is one of the listed names or empty, never typed text.
    cmb_template = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                  wxCB_READONLY);
    grid->Add(cmb_template, 0, 0, 0);

    txt_remark = addText(wxS("备注"), wxTE_MULTILINE, 0, wxEXPAND);
    txt_remark->SetMinSize(textAreaSize);
    txt_sample = addText(wxS("示例"), wxTE_MULTILINE, 0, wxEXPAND);
    txt_sample->SetMinSize(textAreaSize);

    addLabel(wxS("特有属性列表"), 0);
    pnl_uniqueAttribute = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_THEME);
    grid->Add(pnl_uniqueAttribute, 1, wxEXPAND | wxRIGHT, gap);
    createAttributePanel(gap);

    // Indices count from zero: column 1 holds the fields and row 5 the attribute list, which take
    // the room a larger window gives.
    grid->AddGrowableCol(1, 0);
    grid->AddGrowableRow(5, 0);
}

// Needs pnl_uniqueAttribute to exist, as the buttons and the list are its children. Their events
// travel up from that panel to the event table of this form.
void kx_prefixDetail::createAttributePanel(int gap)
{
    auto* panelSizer = new wxBoxSizer(wxVERTICAL);
    pnl_uniqueAttribute->SetSizer(panelSizer);
    auto* toolbar = new wxBoxSizer(wxHORIZONTAL);
    panelSizer->Add(toolbar, 0, wxTOP | wxLEFT, gap);

    const auto addButton = [&](int id, const std::string& key, const wxString& tooltip) {
        auto* button = new wxBitmapButton(pnl_uniqueAttribute, id, wxResource::loadSvgBaseHeight(key, FromDIP(32)),
                                          wxDefaultPosition, wxDefaultSize, 0);
        button->SetToolTip(tooltip);
        toolbar->Add(button, 0, 0, 0);
        return button;
    };
    btn_add_attribute = addButton(wxID_ADD, "YTEU006", wxS("为编码添加一条特有属性"));
    // The page's own edit button has the id wxID_EDIT too. A click here reaches this form's table
    // first; if its handler skipped the event, it would travel on and open the selected prefix.
    btn_edit_attribute = addButton(wxID_EDIT, "YTEU004", wxS("编辑选中的特有属性条目"));
    btn_delete_attribute = addButton(wxID_DELETE, "YTEU003", wxS("删除选中的特有属性条目"));
    btn_edit_attribute->Disable();
    btn_delete_attribute->Disable();

    dvl_uniqueAttribute = new wxDataViewListCtrl(pnl_uniqueAttribute, attributeListId, wxDefaultPosition,
                                                 wxDefaultSize, wxDV_ROW_LINES);
    wxDataViewColumn** const columns[] = {&col_attributeName,   &col_attributeType,   &col_regularExpression,
                                          &col_candidateItem,   &col_attributeRemark, &col_allowNull};
    // Runs parallel to the member pointers above, and the loop is bounded by this array: a new
    // column needs an entry at the same place in both.
    const wxString headers[] = {wxS("特有属性名称"), wxS("特有属性类型"), wxS("正则表达式"),
                                wxS("候选项"),       wxS("备注"),         wxS("允许为空")};
    for (size_t c = 0; c < std::size(headers); ++c)
        *columns[c] = dvl_uniqueAttribute->AppendTextColumn(headers[c], wxDATAVIEW_CELL_INERT, wxCOL_WIDTH_AUTOSIZE,
                                                            wxALIGN_LEFT, wxDATAVIEW_COL_RESIZABLE);
    // The list offers and accepts the same format; without that a row dragged from it could not be
    // dropped back on it.
    dvl_uniqueAttribute->EnableDragSource(wxDF_UNICODETEXT);
    dvl_uniqueAttribute->EnableDropTarget(wxDF_UNICODETEXT);
    panelSizer->Add(dvl_uniqueAttribute, 1, wxEXPAND | wxBOTTOM | wxRIGHT | wxLEFT, gap);
}

kx_prefixDetail::~kx_prefixDetail() = default;

void kx_prefixDetail::setOperationStatus(tp_operationStatus status)
{
    // A repeated status changes nothing, so button states set since the last change survive, as
    // when the page sets OS_BROWSE for each row selected.
    if (status == m_operationStatus)
        return;
    m_operationStatus = status;
    // This status is recorded but leaves the controls as the previous one set them.
    if (status == static_cast<tp_operationStatus>(2))
        return;
    const bool editable = status == OS_NEW || status == OS_EDIT;
    // Text fields turn read-only instead of disabled, so their text can still be selected and
    // copied while browsing.
    txt_prefix->SetEditable(editable);
    txt_name->SetEditable(editable);
    cmb_template->Enable(editable);
    txt_remark->SetEditable(editable);
    txt_sample->SetEditable(editable);
    btn_add_attribute->Enable(editable);
    // These two follow the status alone, not whether a row is selected. The page therefore
    // disables them again right after it opens an entry.
    btn_edit_attribute->Enable(editable);
    btn_delete_attribute->Enable(editable);
}

// Leaves the kind choice and the operation status alone; fillItem sets the kind for the row it
// shows.
void kx_prefixDetail::clearFormArea()
{
    txt_prefix->Clear();
    txt_name->Clear();
    txt_remark->Clear();
    txt_sample->Clear();
    dvl_uniqueAttribute->DeleteAllItems();
}

// Expects a cleared form: the page calls clearFormArea before it on both of its paths.
bool kx_prefixDetail::fillItem(const kx_prefixInfo& info)
{
    txt_prefix->SetValue(info.m_prefix);
    txt_name->SetValue(info.m_name);
    // A kind the choices lack must not leave the previous row's kind chosen:
    // a save would store it.
    cmb_template->SetSelection(cmb_template->FindString(info.m_template, true));
    txt_remark->SetValue(info.m_remark);
    txt_sample->SetValue(info.m_sample);
    // Comes last, so the plain fields are already shown when the attributes turn out unreadable.
    // The false result then keeps openSelectedEntry from opening the entry for saving.
    return readReportingFaults([&] { fillJson(info.m_uniqueAttribute); });
}

// Reads the live field, so onClick_btn_save takes its copy before clearFormArea empties it and
// uses that copy to find the saved row.
wxString kx_prefixDetail::getPrefix() const
{
    return txt_prefix->GetValue();
}

bool kx_prefixDetail::validityCheck() const
{
    // The length rule counts UTF-8 bytes, which equal characters for the allowed alphabet:
    // "ABCD1234" has 8 and passes, "ABCD12345" has 9 and fails.
    const std::string prefix = txt_prefix->GetValue().utf8_string();
    const wxString kind = cmb_template->GetStringSelection();
    const kx_catalogue* const tables = kx_catalogueOf(m_partType);
    // All conditions are evaluated while this table is built, before the first box, so each must
    // bear every input; hence the test of tables for null inside the kind rule.
    const struct
    {
        bool holds;
        const wchar_t* message;
        tp_boxIcon icon;
    } rules[] = {
        {!prefix.empty(), L"前缀不能为空", tp_boxIcon::exclamation},
        {prefix.size() <= 8, L"编码前缀不能超过8位", tp_boxIcon::error},
        {usesPrefixAlphabetOnly(prefix), L"编码前缀必须是数字或大写字母，且排除了易混淆字母，详情请阅读帮助文档",
         tp_boxIcon::error},
        {!txt_name->GetValue().empty(), L"名称不能为空", tp_boxIcon::exclamation},
        // The stored letter comes from the fixed kind table: a name it does
        // not know would be stored as its first kind.
        {!kind.empty() && tables && tables->isKindName(kind), L"必须选择一个编码模板", tp_boxIcon::exclamation},
        {!txt_remark->GetValue().empty(), L"备注不能为空，你可以备注上该编码的使用范围和注意事项！",
         tp_boxIcon::exclamation},
        {!txt_sample->GetValue().empty(), L"示例不能为空，你可以举例哪些物料属于该编码！", tp_boxIcon::exclamation},
    };
    // Reports just the first broken rule in table order: with prefix and name both empty, the user
    // is told of the prefix.
    for (const auto& rule : rules)
        if (!rule.holds)
        {
            kx_showCheckFailure(rule.message, rule.icon, nullptr);
            return false;
        }
    return true;
}

// Returns true only when the row was stored. On false the page keeps the entry open as typed; the
// failures of the statement itself have been shown in a box by then.
bool kx_prefixDetail::insertItemIntoDb()
{
    const std::string prefix = txt_prefix->GetValue().utf8_string();
    const std::string name = txt_name->GetValue().utf8_string();
    const wxString kind = cmb_template->GetStringSelection();
    const std::string remark = txt_remark->GetValue().utf8_string();
    const std::string sample = txt_sample->GetValue().utf8_string();
    const std::string attributes = generateUniqueAttributeJson();

    if (m_partType == NOTHING)
    {
        SPDLOG_ERROR("The part type can not be NOTHING");
        return false;
    }
    const kx_catalogue* const tables = kx_catalogueOf(m_partType);
    if (!tables)
        return false;

    kx_statement insert(kx_sqlite::getDatabase(), tables->prefixInsert);
    if (!insert.isPrepared())
    {
        SPDLOG_ERROR("Fail to prepare:{}", insert.errorMessage());
        kx_showFileWriteFailure(this);
        return false;
    }
    // Bound apart from the other values because its failure has a message box of its own.
    if (insert.bindText("@prefix", prefix) != SQLITE_OK)
    {
        wxLogError("Fail to bind prefix:%s", wxString::FromUTF8(insert.errorMessage()));
        showPrefixBindFailure(this);
        return false;
    }
    // Pairs each parameter with its value and the log line for its failure. The kind goes in as a
    // text of one letter, not under its name.
    const struct
    {
        const char* parameter;
        kx_statement::ParameterValue value;
        const char* failureLine;
    } binds[] = {
        {"@name", name, "Fail to bind name:{}"},
        {"@template", std::string(1, tables->kindLetter(kind)), "Fail to bind template:{}"},
        {"@remark", remark, "Fail to bind remark:{}"},
        {"@sample", sample, "Fail to bind sample:{}"},
        {"@unique_attribute", attributes, "Fail to bind unique_attribute:{}"},
    };
    if (const auto* failed = insert.bindInOrder(binds))
    {
        // The format text is picked at run time, so fmt::runtime is needed to get past the
        // compile-time check of format strings.
        SPDLOG_ERROR(fmt::runtime(failed->failureLine), insert.errorMessage());
        kx_showFileWriteFailure(this);
        return false;
    }

    // An insert of this kind yields no row, so SQLITE_DONE is its success.
    const int result = insert.step();
    if (result == SQLITE_DONE)
        return true;
    SPDLOG_ERROR("Fail to step:{}", insert.errorMessage());
    // A broken constraint means the database refused this row, which the user is told differently
    // from a file that could not be written.
    if (kx_statement::isConstraintFailure(result))
        kx_showInsertRefused(this);
    else
        kx_showFileWriteFailure(this);
    return false;
}

// Empties the control, and with it the selection, but not the names and letters kept for the
// lookups.
void kx_prefixDetail::clearTemplateCtrl()
{
    cmb_template->Clear();
}

// Appends to the control, so clearTemplateCtrl must come first: two fills with three kinds and no
// clearing between them would list six. Choices are added only after a complete reading.
void kx_prefixDetail::fillTemplateCtrl()
{
    if (m_partType == NOTHING)
    {
        SPDLOG_ERROR("The part type can not be NOTHING");
        return;
    }
    const kx_catalogue* const tables = kx_catalogueOf(m_partType);
    if (!tables)
        return;

    // Declared outside the block so that it outlives the statement, which is gone before the list
    // is parsed.
    std::string text;
    {
        kx_statement query(kx_sqlite::getDatabase(), tables->kindListQuery);
        if (!query.isPrepared())
        {
            SPDLOG_ERROR("Fail to prepare sql:{}", query.errorMessage());
            showPrefixReadFailure(this);
            return;
        }
        const int result = query.step();
        if (result == SQLITE_ROW)
        {
            // The text is taken before the next step, which ends the life of SQLite's column data.
            // A query without any row is no error: the text stays empty and the choices are left
            // alone.
            text = query.columnText(0);
            query.step();
        }
        else if (result != SQLITE_DONE)
        {
            SPDLOG_ERROR("Fail to step:{}", query.errorMessage());
            showPrefixReadFailure(this);
            return;
        }
    }
    if (text.empty())
        return;

    // The list is read whole before anything is kept, so a fault anywhere
    // leaves the choices as they were.
    const tp_kindListReading list = kx_readKindList(text);
    if (list.fault)
    {
        SPDLOG_ERROR("Fail to read the kind list:{}", list.fault->jsonError);
        showPrefixReadFailure(this);
        return;
    }
    // Names and letters share their index, and m_qtyTemplates bounds the lookups over both, so the
    // three must change together.
    m_templateNames.clear();
    m_templateIds.clear();
    for (const tp_kind& kind : list.kinds)
    {
        m_templateNames.push_back(kind.name);
        m_templateIds.push_back(static_cast<char>(kind.code));
    }
    m_qtyTemplates = m_templateNames.size();
    for (const std::string& name : m_templateNames)
        cmb_template->Append(wxString::FromUTF8(name));
}

// Searches the kinds last read from the database, not the fixed table that insertItemIntoDb uses.
// The first match wins, and an unknown name gives a null character.
char kx_prefixDetail::getTemplateValue(const std::string& name) const
{
    for (std::uint64_t i = 0; i < m_qtyTemplates; ++i)
        if (m_templateNames[i] == name)
            return m_templateIds[i];
    return '\0';
}

// The kept names are UTF-8, so the name must be converted before it is compared.
char kx_prefixDetail::getTemplateValue(const wxString& name) const
{
    return getTemplateValue(name.utf8_string());
}

// The reverse lookup over the same pairs; an unknown letter gives the text "null", not an empty
// one.
std::string kx_prefixDetail::getTemplateName(char id) const
{
    for (std::uint64_t i = 0; i < m_qtyTemplates; ++i)
        if (m_templateIds[i] == id)
            return m_templateNames[i];
    return "null";
}

// Disables the whole form with its children, so nothing in it takes input. This is separate from
// the operation status: enabled again, each control returns to the state it had of its own.
void kx_prefixDetail::setReadOnly(bool readOnly)
{
    Enable(!readOnly);
}

// Must follow setOperationStatus when both are called, as a change of status sets the button anew.
void kx_prefixDetail::enableBtnEditAttribute(bool enable)
{
    btn_edit_attribute->Enable(enable);
}

// The same order applies here as for the edit button.
void kx_prefixDetail::enableBtnDeleteAttribute(bool enable)
{
    btn_delete_attribute->Enable(enable);
}
