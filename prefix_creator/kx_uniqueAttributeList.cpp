// The prefix form's list of unique attributes: its JSON, the definition
// dialog that adds, edits and shows them, and the reordering by drag and drop.
#include "kx_prefixDetail.h"

#include "dlg_uniqueAttribute.h"
#include "kx_attributeJson.h"
#include "kx_messageBox.h"
#include "kx_prefixMessages.h"
#include "kx_uniqueAttribute.h"

#include <wx/bmpbuttn.h>
#include <wx/dataobj.h>
#include <wx/dataview.h>
#include <wx/wupdlock.h>

#include <memory>
#include <optional>
#include <vector>

namespace
{
wxVector<wxVariant> variantsOf(const kx_attributeJson::Row& row)
{
    wxVector<wxVariant> values;
    for (const wxString& cell : row)
        values.push_back(wxVariant(cell));
    return values;
}

std::unique_ptr<kx_uniqueAttribute> recordOf(const wxCommandEvent& event)
{
    return std::unique_ptr<kx_uniqueAttribute>(static_cast<kx_uniqueAttribute*>(event.GetClientData()));
}

void showDuplicateName(wxWindow* parent)
{
    kx_showBox(wxS("正在创建一个与已有条目的名称重复的条目"), wxS("错误"), tp_boxIcon::error, parent);
}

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
