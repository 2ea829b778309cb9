#include "kx_prefixDetail.h"

#include "dlg_uniqueAttribute.h"
#include "kx_attributeJson.h"
#include "kx_catalogue.h"
#include "kx_kindList.h"
#include "kx_messageBox.h"
#include "kx_prefixInfo.h"
#include "kx_prefixMessages.h"
#include "kx_sqlite.h"
#include "kx_statement.h"
#include "kx_uniqueAttribute.h"
#include "wxResource.h"

#include <spdlog/spdlog.h>
#include <wx/bmpbuttn.h>
#include <wx/combobox.h>
#include <wx/dataobj.h>
#include <wx/dataview.h>
#include <wx/log.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wupdlock.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace
{
constexpr int attributeListId = 10;

// The 33 characters a prefix may use: digits and capitals without I, O and Z.
constexpr char prefixAlphabet[] = "0123456789ABCDEFGHJKLMNPQRSTUVWXY";

bool isPrefixCharacter(char c)
{
    return c != '\0' && std::strchr(prefixAlphabet, c) != nullptr;
}

bool usesPrefixAlphabetOnly(const std::string& prefix)
{
    for (char c : prefix)
        if (!isPrefixCharacter(c))
            return false;
    return true;
}

wxVector<wxVariant> variantsOf(const kx_attributeJson::Row& row)
{
    wxVector<wxVariant> values;
    for (const wxString& cell : row)
        values.push_back(wxVariant(cell));
    return values;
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
    Create(parent, id, pos, size, style, name);

    const int gap = FromDIP(5);
    const int h = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPixelSize().GetHeight();
    const wxSize textAreaSize = FromDIP(wxSize(30 * h, 4 * h));
    SetMinSize(textAreaSize);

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

    grid->AddGrowableCol(1, 0);
    grid->AddGrowableRow(5, 0);
}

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
    btn_edit_attribute = addButton(wxID_EDIT, "YTEU004", wxS("编辑选中的特有属性条目"));
    btn_delete_attribute = addButton(wxID_DELETE, "YTEU003", wxS("删除选中的特有属性条目"));
    btn_edit_attribute->Disable();
    btn_delete_attribute->Disable();

    dvl_uniqueAttribute = new wxDataViewListCtrl(pnl_uniqueAttribute, attributeListId, wxDefaultPosition,
                                                 wxDefaultSize, wxDV_ROW_LINES);
    wxDataViewColumn** const columns[] = {&col_attributeName,   &col_attributeType,   &col_regularExpression,
                                          &col_candidateItem,   &col_attributeRemark, &col_allowNull};
    const wxString headers[] = {wxS("特有属性名称"), wxS("特有属性类型"), wxS("正则表达式"),
                                wxS("候选项"),       wxS("备注"),         wxS("允许为空")};
    for (size_t c = 0; c < std::size(headers); ++c)
        *columns[c] = dvl_uniqueAttribute->AppendTextColumn(headers[c], wxDATAVIEW_CELL_INERT, wxCOL_WIDTH_AUTOSIZE,
                                                            wxALIGN_LEFT, wxDATAVIEW_COL_RESIZABLE);
    dvl_uniqueAttribute->EnableDragSource(wxDF_UNICODETEXT);
    dvl_uniqueAttribute->EnableDropTarget(wxDF_UNICODETEXT);
    panelSizer->Add(dvl_uniqueAttribute, 1, wxEXPAND | wxBOTTOM | wxRIGHT | wxLEFT, gap);
}

kx_prefixDetail::~kx_prefixDetail() = default;

void kx_prefixDetail::setOperationStatus(tp_operationStatus status)
{
    if (status == m_operationStatus)
        return;
    m_operationStatus = status;
    if (status == static_cast<tp_operationStatus>(2))
        return;
    const bool editable = status == OS_NEW || status == OS_EDIT;
    txt_prefix->SetEditable(editable);
    txt_name->SetEditable(editable);
    cmb_template->Enable(editable);
    txt_remark->SetEditable(editable);
    txt_sample->SetEditable(editable);
    btn_add_attribute->Enable(editable);
    btn_edit_attribute->Enable(editable);
    btn_delete_attribute->Enable(editable);
}

void kx_prefixDetail::clearFormArea()
{
    txt_prefix->Clear();
    txt_name->Clear();
    txt_remark->Clear();
    txt_sample->Clear();
    dvl_uniqueAttribute->DeleteAllItems();
}

bool kx_prefixDetail::fillItem(const kx_prefixInfo& info)
{
    txt_prefix->SetValue(info.m_prefix);
    txt_name->SetValue(info.m_name);
    // A kind the choices lack must not leave the previous row's kind chosen:
    // a save would store it.
    cmb_template->SetSelection(cmb_template->FindString(info.m_template, true));
    txt_remark->SetValue(info.m_remark);
    txt_sample->SetValue(info.m_sample);
    return readReportingFaults([&] { fillJson(info.m_uniqueAttribute); });
}

wxString kx_prefixDetail::getPrefix() const
{
    return txt_prefix->GetValue();
}

bool kx_prefixDetail::validityCheck() const
{
    const std::string prefix = txt_prefix->GetValue().utf8_string();
    const wxString kind = cmb_template->GetStringSelection();
    const kx_catalogue* const tables = kx_catalogueOf(m_partType);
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
    for (const auto& rule : rules)
        if (!rule.holds)
        {
            kx_showCheckFailure(rule.message, rule.icon, nullptr);
            return false;
        }
    return true;
}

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
    if (insert.bindText("@prefix", prefix) != SQLITE_OK)
    {
        wxLogError("Fail to bind prefix:%s", wxString::FromUTF8(insert.errorMessage()));
        showPrefixBindFailure(this);
        return false;
    }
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
        SPDLOG_ERROR(fmt::runtime(failed->failureLine), insert.errorMessage());
        kx_showFileWriteFailure(this);
        return false;
    }

    const int result = insert.step();
    if (result == SQLITE_DONE)
        return true;
    SPDLOG_ERROR("Fail to step:{}", insert.errorMessage());
    if (kx_statement::isConstraintFailure(result))
        kx_showInsertRefused(this);
    else
        kx_showFileWriteFailure(this);
    return false;
}

void kx_prefixDetail::clearTemplateCtrl()
{
    cmb_template->Clear();
}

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

char kx_prefixDetail::getTemplateValue(const std::string& name) const
{
    for (std::uint64_t i = 0; i < m_qtyTemplates; ++i)
        if (m_templateNames[i] == name)
            return m_templateIds[i];
    return '\0';
}

char kx_prefixDetail::getTemplateValue(const wxString& name) const
{
    return getTemplateValue(name.utf8_string());
}

std::string kx_prefixDetail::getTemplateName(char id) const
{
    for (std::uint64_t i = 0; i < m_qtyTemplates; ++i)
        if (m_templateIds[i] == id)
            return m_templateNames[i];
    return "null";
}

void kx_prefixDetail::setReadOnly(bool readOnly)
{
    Enable(!readOnly);
}

void kx_prefixDetail::enableBtnEditAttribute(bool enable)
{
    btn_edit_attribute->Enable(enable);
}

void kx_prefixDetail::enableBtnDeleteAttribute(bool enable)
{
    btn_delete_attribute->Enable(enable);
}

std::string kx_prefixDetail::generateJson() const
{
    return generateUniqueAttributeJson();
}

std::string kx_prefixDetail::generateUniqueAttributeJson() const
{
    std::vector<kx_attributeJson::Row> rows(static_cast<size_t>(dvl_uniqueAttribute->GetItemCount()));
    for (unsigned r = 0; r < rows.size(); ++r)
        for (unsigned c = 0; c < kx_attributeJson::CELL_COUNT; ++c)
            rows[r][c] = dvl_uniqueAttribute->GetTextValue(r, c);
    return kx_attributeJson::write(rows);
}

void kx_prefixDetail::fillJson(const wxString& text)
{
    kx_attributeJson::read(text,
                           [&](const kx_attributeJson::Row& row) { dvl_uniqueAttribute->AppendItem(variantsOf(row)); });
}

bool kx_prefixDetail::fillItemTodlg(dlg_uniqueAttribute& dialog, unsigned long long row)
{
    if (row >= static_cast<unsigned long long>(dvl_uniqueAttribute->GetItemCount()))
        return false;
    const auto r = static_cast<unsigned>(row);
    const auto cell = [&](kx_attributeJson::Cell c) { return dvl_uniqueAttribute->GetTextValue(r, c); };

    // Thawed on every way out, a failed reading included.
    const wxWindowUpdateLocker frozen(&dialog);
    dialog.setAttributeName(cell(kx_attributeJson::NAME));
    dialog.setAttributeType(cell(kx_attributeJson::TYPE));
    const tp_unique_attribute_type type = kx_uniqueAttribute::getTypeValue(cell(kx_attributeJson::TYPE));
    if (!cell(kx_attributeJson::REGULAR_EXPRESSION).empty())
        dialog.setAttributeRegularExpression(cell(kx_attributeJson::REGULAR_EXPRESSION));
    wxArrayString candidates;
    if (!readReportingFaults([&] { candidates = kx_attributeJson::candidates(cell(kx_attributeJson::CANDIDATES), type); }))
    {
        dialog.clearDlgForm();
        return false;
    }
    dialog.setAttributeAandidateItem(candidates);
    dialog.setAttributeRemark(cell(kx_attributeJson::REMARK));
    dialog.setAllowNull(cell(kx_attributeJson::ALLOW_NULL) == kx_uniqueAttribute::m_allowNullText);
    return true;
}

int kx_prefixDetail::rowNamed(const wxString& name) const
{
    const int count = dvl_uniqueAttribute->GetItemCount();
    for (int r = 0; r < count; ++r)
        if (dvl_uniqueAttribute->GetTextValue(static_cast<unsigned>(r), kx_attributeJson::NAME) == name)
            return r;
    return -1;
}

void kx_prefixDetail::onSelected_dvl_uniqueAttribute(wxDataViewEvent&)
{
    if (m_operationStatus == OS_BROWSE)
        return;
    const bool selected = dvl_uniqueAttribute->GetSelectedRow() != wxNOT_FOUND;
    btn_edit_attribute->Enable(selected);
    btn_delete_attribute->Enable(selected);
}

void kx_prefixDetail::onClick_btn_add_attribute(wxCommandEvent&)
{
    openAttributeDialog(OS_NEW, [](dlg_uniqueAttribute& dialog) {
        dialog.clearDlgForm();
        return true;
    });
}

void kx_prefixDetail::onClick_btn_edit_attribute(wxCommandEvent&)
{
    editSelectedAttribute();
}

void kx_prefixDetail::onDoubleClick_dvl_uniqueAttribute(wxDataViewEvent&)
{
    editSelectedAttribute();
}

// In OS_BROWSE the dialog only shows the attribute: it sends nothing back.
void kx_prefixDetail::editSelectedAttribute()
{
    const int row = dvl_uniqueAttribute->GetSelectedRow();
    if (row == wxNOT_FOUND)
    {
        m_editingRow = -1;
        return;
    }
    m_editingRow = row;
    openAttributeDialog(m_operationStatus == OS_BROWSE ? OS_BROWSE : OS_EDIT, [&](dlg_uniqueAttribute& dialog) {
        if (!fillItemTodlg(dialog, static_cast<unsigned long long>(row)))
            return false;
        dialog.onSelected_comboBox();
        return true;
    });
}

// A dialog of its own for each showing (why: kx_dialogSize). Its answer
// comes as an event posted to the form, so it may go once its modal loop ends.
void kx_prefixDetail::openAttributeDialog(tp_operationStatus mode,
                                          const std::function<bool(dlg_uniqueAttribute&)>& fill)
{
    dlg_uniqueAttribute dialog(this, wxID_ANY, wxS("编码特有属性"), wxDefaultPosition, wxDefaultSize,
                               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX, wxDialogNameStr);
    m_attributeDialogSize.placeCentred(dialog);
    dialog.restoreChoices(m_attributeChoices);
    dialog.setOperationStatus(mode);
    if (fill(dialog))
    {
        dialog.ShowModal();
        m_attributeDialogSize.keep(dialog);
    }
    m_attributeChoices = dialog.keptChoices();
}

void kx_prefixDetail::onClick_btn_delete_attribute(wxCommandEvent&)
{
    if (!kx_askYesNo(wxS("删除后无法恢复，请确认是否删除"), wxS("警告"), this))
        return;
    const int row = dvl_uniqueAttribute->GetSelectedRow();
    if (row == wxNOT_FOUND)
        return;
    dvl_uniqueAttribute->DeleteItem(static_cast<unsigned>(row));
    btn_delete_attribute->Disable();
}

void kx_prefixDetail::recv_uniqueAttribute(wxCommandEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == EVENT_NEW_UNIQUE_ATTRIBUTE)
        receiveNewAttribute(event);
    else if (type == EVENT_UPDATE_UNIQUE_ATTRIBUTE)
        receiveUpdatedAttribute(event);
    else if (type == EVENT_QUIT_EDIT_UNIQUE_ATTRIBUTE)
    {
        btn_delete_attribute->Disable();
        btn_edit_attribute->Disable();
    }
    else
        event.Skip();
}

namespace
{
std::unique_ptr<kx_uniqueAttribute> recordOf(const wxCommandEvent& event)
{
    return std::unique_ptr<kx_uniqueAttribute>(static_cast<kx_uniqueAttribute*>(event.GetClientData()));
}

void showDuplicateName(wxWindow* parent)
{
    kx_showBox(wxS("正在创建一个与已有条目的名称重复的条目"), wxS("错误"), tp_boxIcon::error, parent);
}
} // namespace

void kx_prefixDetail::receiveNewAttribute(wxCommandEvent& event)
{
    const std::unique_ptr<kx_uniqueAttribute> record = recordOf(event);
    if (!record)
        return;
    if (rowNamed(record->getName()) != -1)
    {
        showDuplicateName(this);
        return;
    }
    dvl_uniqueAttribute->AppendItem(record->toRowData());
    btn_edit_attribute->Disable();
    btn_delete_attribute->Disable();
}

// Names stay unique: an update may keep its own row's name but not take
// another row's.
void kx_prefixDetail::receiveUpdatedAttribute(wxCommandEvent& event)
{
    const std::unique_ptr<kx_uniqueAttribute> record = recordOf(event);
    if (!record || m_editingRow < 0 || m_editingRow >= dvl_uniqueAttribute->GetItemCount())
        return;
    const wxString name = record->getName();
    const int count = dvl_uniqueAttribute->GetItemCount();
    for (int r = 0; r < count; ++r)
        if (r != m_editingRow && dvl_uniqueAttribute->GetTextValue(static_cast<unsigned>(r), kx_attributeJson::NAME) == name)
        {
            showDuplicateName(this);
            return;
        }
    const auto row = static_cast<unsigned>(m_editingRow);
    dvl_uniqueAttribute->DeleteItem(row);
    dvl_uniqueAttribute->InsertItem(row, record->toRowData());
    btn_edit_attribute->Disable();
    btn_delete_attribute->Disable();
}

void kx_prefixDetail::onDrag_dvl_uniqueAttribute(wxDataViewEvent& event)
{
    // A drag begun with nothing selected takes the row it started on.
    int row = dvl_uniqueAttribute->GetSelectedRow();
    if (row == wxNOT_FOUND)
        row = dvl_uniqueAttribute->ItemToRow(event.GetItem());
    if (row == wxNOT_FOUND)
    {
        event.Veto();
        return;
    }
    event.SetDataObject(
        new wxTextDataObject(dvl_uniqueAttribute->GetTextValue(static_cast<unsigned>(row), kx_attributeJson::NAME)));
    event.SetDragFlags(wxDrag_AllowMove);
}

void kx_prefixDetail::onDropPossible_dvl_uniqueAttribute(wxDataViewEvent& event)
{
    if (event.GetDataFormat() != wxDataFormat(wxDF_UNICODETEXT))
    {
        event.Veto();
        return;
    }
    event.SetDropEffect(wxDragMove);
}

namespace
{
// Where a drop puts the moved row: after the row `row` when it lands on it,
// else before the row `row`; a `row` past the last row means the end.
struct DropPlace
{
    int row;
    bool onto;
};

// What the user points at, as GTK marks it while the row is dragged: within
// a quarter of a row's height from its top or bottom edge, the line between
// it and the row above or below; in between, the row itself. None when the
// pointer is on no row of the list.
std::optional<DropPlace> placeUnderPointer(const wxDataViewListCtrl* list)
{
    const wxPoint at = list->ScreenToClient(wxGetMousePosition());
    if (!wxRect(list->GetClientSize()).Contains(at))
        return std::nullopt;
    wxDataViewItem item;
    wxDataViewColumn* column = nullptr;
    list->HitTest(at, item, column);
    const int row = list->ItemToRow(item);
    if (row == wxNOT_FOUND)
        return std::nullopt;
    // The separator lines GTK counts to a row lie outside its cell: they
    // fall into the edge bands.
    const wxRect cell = list->GetItemRect(item);
    if (4 * (at.y - cell.y) < cell.height)
        return DropPlace{row, false};
    if (4 * (cell.y + cell.height - at.y) <= cell.height)
        return DropPlace{row + 1, false};
    return DropPlace{row, true};
}

// The place the event's own fields name: the row dropped on, else the
// proposed index; the end when they name neither.
std::optional<DropPlace> placeNamedBy(const wxDataViewListCtrl* list, const wxDataViewEvent& event)
{
    const int count = list->GetItemCount();
    if (event.GetItem().IsOk())
    {
        const int onto = list->ItemToRow(event.GetItem());
        if (onto == wxNOT_FOUND)
            return std::nullopt;
        return DropPlace{onto, true};
    }
    const int proposed = event.GetProposedDropIndex();
    return DropPlace{proposed < 0 || proposed >= count ? count : proposed, false};
}
} // namespace

void kx_prefixDetail::onDrop_dvl_uniqueAttribute(wxDataViewEvent& event)
{
    if (event.GetDataFormat() != wxDataFormat(wxDF_UNICODETEXT))
    {
        event.Veto();
        return;
    }
    wxTextDataObject dropped;
    if (event.GetDataBuffer())
        dropped.SetData(wxDataFormat(wxDF_UNICODETEXT), event.GetDataSize(), event.GetDataBuffer());
    const wxString text = dropped.GetText();

    const int source = rowNamed(text);
    if (source == wxNOT_FOUND)
        return;
    // wxGTK names the wrong row for a drop on a row or on the line beside it,
    // and proposes no index: where the pointer is on a row, it decides.
    std::optional<DropPlace> place = placeUnderPointer(dvl_uniqueAttribute);
    if (!place)
        place = placeNamedBy(dvl_uniqueAttribute, event);
    if (!place)
        return;
    if (place->row >= dvl_uniqueAttribute->GetItemCount())
    {
        moveAttributeRow(source, text, nullptr, 0);
        return;
    }
    // Onto a row the moved row follows it; between rows it goes before the
    // lower one.
    const wxString neighbour =
        dvl_uniqueAttribute->GetTextValue(static_cast<unsigned>(place->row), kx_attributeJson::NAME);
    if (neighbour != text)
        moveAttributeRow(source, text, &neighbour, place->onto ? 1 : 0);
}

void kx_prefixDetail::moveAttributeRow(int source, const wxString& name, const wxString* neighbour, int offset)
{
    wxVector<wxVariant> moved;
    moved.push_back(wxVariant(name));
    for (unsigned c = kx_attributeJson::TYPE; c < kx_attributeJson::CELL_COUNT; ++c)
        moved.push_back(wxVariant(dvl_uniqueAttribute->GetTextValue(static_cast<unsigned>(source), c)));
    dvl_uniqueAttribute->DeleteItem(static_cast<unsigned>(source));

    const int count = dvl_uniqueAttribute->GetItemCount();
    const int found = neighbour ? rowNamed(*neighbour) : wxNOT_FOUND;
    const int at = found == wxNOT_FOUND ? count : std::min(found + offset, count);
    dvl_uniqueAttribute->InsertItem(static_cast<unsigned>(at), moved);
}
