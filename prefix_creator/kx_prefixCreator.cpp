#include "kx_prefixCreator.h"

#include "dlg_show_uniqueAttribute.h"
#include "kx_catalogue.h"
#include "kx_jsonFault.h"
#include "kx_messageBox.h"
#include "kx_prefixDetail.h"
#include "kx_prefixInfo.h"
#include "kx_prefixListRows.h"
#include "kx_prefixMessages.h"
#include "kx_sqlite.h"
#include "kx_statement.h"
#include "kx_storedJson.h"
#include "wxResource.h"

#include <spdlog/spdlog.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/dataview.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/wupdlock.h>

namespace
{
constexpr int deleteButtonId = 10;
constexpr int prefixListId = 20;
// The most attributes the preview makes value rows for. Measured with
// bench/prefix_creator on a 15-core machine: 1,000 rows show in 2 to 3.5 s;
// the toolkit's cost per row grows with the rows already made, and 2,000
// took 8 s. A prefix of 45,000 attributes never finished.
constexpr std::size_t largestPreviewedAttributes = 1000;

void showDeleteFailure(wxWindow* parent)
{
    kx_showBox(wxS("遇到未知错误"), wxS("写入数据失败"), tp_boxIcon::error, parent);
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(kx_prefixCreator, wxPanel)
    EVT_BUTTON(wxID_NEW, kx_prefixCreator::onClick_btn_new)
    EVT_BUTTON(wxID_COPY, kx_prefixCreator::onClick_btn_copy)
    EVT_BUTTON(wxID_EDIT, kx_prefixCreator::onClick_btn_edit)
    EVT_BUTTON(deleteButtonId, kx_prefixCreator::onClick_btn_delete)
    EVT_BUTTON(wxID_SAVE, kx_prefixCreator::onClick_btn_save)
    EVT_BUTTON(wxID_NO, kx_prefixCreator::onClick_btn_abort)
    EVT_DATAVIEW_SELECTION_CHANGED(prefixListId, kx_prefixCreator::onSelected_dvl_prefixList)
    EVT_DATAVIEW_ITEM_ACTIVATED(prefixListId, kx_prefixCreator::onDoubleClick_dvl_prefixList)
wxEND_EVENT_TABLE()
// clang-format on

kx_prefixCreator::kx_prefixCreator(wxWindow* parent, tp_partType partType, int id, const wxPoint& pos,
                                   const wxSize& size, long style, const wxString& name)
    : m_partType(partType)
{
    Create(parent, id, pos, size, style, name);
    const int border = FromDIP(5);

    m_mainSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(m_mainSizer);

    pnl_toolbar = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_THEME);
    m_mainSizer->Add(pnl_toolbar, 0, wxTOP | wxLEFT, border);
    createToolbar();

    spl_main = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_3D, "splitter");
    m_mainSizer->Add(spl_main, 1, wxEXPAND, 0);
    createList();
    createDetailPanel(border);

    spl_main->SplitVertically(dvl_prefixList, pnl_detail);
    spl_main->SetSashPosition(300, true);
    spl_main->SetMinimumPaneSize(300);
    spl_main->SetSashGravity(0.5);
}

void kx_prefixCreator::createToolbar()
{
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    pnl_toolbar->SetSizer(sizer);
    const auto addButton = [&](int id, const std::string& key, const wxString& tooltip) {
        // The page's icons are not scaled for the display.
        auto* button = new wxBitmapButton(pnl_toolbar, id, wxResource::loadSvgBaseHeight(key, 32), wxDefaultPosition,
                                          wxDefaultSize, 0);
        button->SetToolTip(tooltip);
        sizer->Add(button, 0, 0, 0);
        return button;
    };
    btn_new = addButton(wxID_NEW, "YTEU006", wxS("创建一个新条目"));
    btn_copy = addButton(wxID_COPY, "YTEU005", wxS("复制选中的条目到编辑区，根据已有的条目快速创建新条目"));
    btn_edit = addButton(wxID_EDIT, "YTEU004", wxS("编辑选中的条目"));
    btn_delete = addButton(deleteButtonId, "YTEU003", wxS("删除选中的条目"));
    // Only New works without a selected row, so the other three start disabled.
    enableToolbar(true, false);
}

void kx_prefixCreator::createList()
{
    dvl_prefixList =
        new wxDataViewListCtrl(spl_main, prefixListId, wxDefaultPosition, wxDefaultSize, wxDV_ROW_LINES);
    wxDataViewColumn** const columns[] = {&col_prefix, &col_name,   &col_template,
                                          &col_remark, &col_sample, &col_uniqueAttribute};
    const wxString headers[] = {wxS("前缀"), wxS("名称"), wxS("模板"), wxS("备注"), wxS("示例"), wxS("特有属性")};
    for (unsigned c = 0; c < PrefixListRows::COLUMN_COUNT; ++c)
    {
        const int flags = c == PrefixListRows::PREFIX ? wxDATAVIEW_COL_RESIZABLE | wxDATAVIEW_COL_SORTABLE
                                                      : wxDATAVIEW_COL_RESIZABLE;
        *columns[c] = dvl_prefixList->AppendTextColumn(headers[c], wxDATAVIEW_CELL_INERT, wxCOL_WIDTH_AUTOSIZE,
                                                       wxALIGN_LEFT, flags);
    }
}

void kx_prefixCreator::createDetailPanel(int border)
{
    pnl_detail = new wxPanel(spl_main, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_THEME);
    m_detailSizer = new wxBoxSizer(wxVERTICAL);
    pnl_detail->SetSizer(m_detailSizer);

    m_detailForm = new kx_prefixDetail(pnl_detail, m_partType, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       wxTAB_TRAVERSAL, wxPanelNameStr);
    m_detailForm->setOperationStatus(OS_BROWSE);
    m_detailSizer->Add(m_detailForm, 1, wxEXPAND, 0);

    btn_save = new wxButton(pnl_detail, wxID_SAVE, wxS("保存"));
    btn_abort = new wxButton(pnl_detail, wxID_NO, wxS("放弃"));
    // This sizer places buttons by their standard ids, wxID_SAVE as the affirmative and wxID_NO as
    // the negative one, and lays them out in the platform's order. Realize does that placing, so
    // it has to follow both AddButton calls.
    m_buttonSizer = new wxStdDialogButtonSizer;
    m_buttonSizer->AddButton(btn_save);
    m_buttonSizer->AddButton(btn_abort);
    m_buttonSizer->Realize();
    m_detailSizer->Add(m_buttonSizer, 0, wxALIGN_RIGHT | wxTOP | wxBOTTOM, border);
    showForm(false, false);
}

// Nothing to delete by hand: the controls and the preview dialog are child windows, and each sizer
// belongs to its window or to the sizer that holds it.
kx_prefixCreator::~kx_prefixCreator() = default;

void kx_prefixCreator::enableToolbar(bool newButton, bool others)
{
    btn_new->Enable(newButton);
    btn_copy->Enable(others);
    btn_edit->Enable(others);
    btn_delete->Enable(others);
}

void kx_prefixCreator::showForm(bool form, bool buttonRow)
{
    m_detailForm->Show(form);
    m_detailSizer->Show(m_buttonSizer, buttonRow, true);
    // A hidden button row gives up its space only when the panel is laid out again.
    pnl_detail->Layout();
}

// Browsing with no row shown: the form is empty and hidden.
void kx_prefixCreator::browseNothing()
{
    m_detailForm->clearFormArea();
    showForm(false, false);
}

wxString kx_prefixCreator::cellText(int row, unsigned column) const
{
    return dvl_prefixList->GetTextValue(static_cast<unsigned>(row), column);
}

void kx_prefixCreator::reloadDataIntoList()
{
    clearPrefixList();
    // The cleared list sends no selection change: a row of the database read
    // before must not stay in the form.
    if (m_operationStatus == OS_BROWSE)
        browseNothing();

    if (m_partType == NOTHING)
    {
        SPDLOG_CRITICAL("The part type can not be NOTHING");
        return;
    }
    const kx_catalogue* const tables = kx_catalogueOf(m_partType);
    if (!tables)
        return;

    {
        kx_statement query(kx_sqlite::getDatabase(), tables->prefixListQuery);
        if (!query.isPrepared())
        {
            SPDLOG_ERROR("Fail to prepare sql:{}", tables->prefixListQuery);
            showPrefixReadFailure(this);
            return;
        }
        // The rows go into a store of their own that the emptied list then
        // takes over at once: told of each row on its own, the list takes
        // several times as long.
        const wxObjectDataPtr<wxDataViewListStore> store = PrefixListRows::newStore();
        int result;
        while ((result = query.step()) == SQLITE_ROW)
        {
            PrefixListRows::Row row = PrefixListRows::rowOf(query, *tables);
            store->AppendItem(row.cells);
            m_unreadableColumns.push_back(std::move(row.unreadableColumns));
        }
        dvl_prefixList->AssociateModel(store.get());
        // A read cut short still refreshes the kind choices below: they must
        // not stay those of the database read before.
        if (result != SQLITE_DONE)
        {
            SPDLOG_ERROR("Fail to step:{}", query.errorMessage());
            showPrefixReadFailure(this);
        }
    }
    m_detailForm->clearTemplateCtrl();
    m_detailForm->fillTemplateCtrl();
}

void kx_prefixCreator::clearTemplateCtrl()
{
    m_detailForm->clearTemplateCtrl();
}

void kx_prefixCreator::fillTemplateCtrl()
{
    m_detailForm->fillTemplateCtrl();
}

void kx_prefixCreator::clearPrefixList()
{
    dvl_prefixList->DeleteAllItems();
    m_unreadableColumns.clear();
}

bool kx_prefixCreator::refuseUnreadableRow(int row) const
{
    const auto r = static_cast<size_t>(row);
    if (r >= m_unreadableColumns.size() || m_unreadableColumns[r].empty())
        return false;
    SPDLOG_ERROR("Unreadable stored text in the row of prefix {}: {}",
                 cellText(row, PrefixListRows::PREFIX).utf8_string(), m_unreadableColumns[r]);
    kx_showJsonFault(tp_jsonFaultKind::parse);
    return true;
}

bool kx_prefixCreator::fillItemToFromArea(unsigned long long row)
{
    if (row >= static_cast<unsigned long long>(dvl_prefixList->GetItemCount()))
        return false;
    const int r = static_cast<int>(row);
    kx_prefixInfo info;
    info.m_prefix = cellText(r, PrefixListRows::PREFIX);
    info.m_name = cellText(r, PrefixListRows::NAME);
    info.m_template = cellText(r, PrefixListRows::KIND);
    info.m_remark = cellText(r, PrefixListRows::REMARK);
    info.m_sample = cellText(r, PrefixListRows::SAMPLE);
    info.m_uniqueAttribute = cellText(r, PrefixListRows::UNIQUE_ATTRIBUTE);
    return m_detailForm->fillItem(info);
}

void kx_prefixCreator::onClick_btn_new(wxCommandEvent&)
{
    enableToolbar(false, false);
    m_detailForm->clearFormArea();
    m_operationStatus = OS_NEW;
    m_detailForm->setOperationStatus(OS_NEW);
    // Called after the mode is set, so both attribute buttons end up disabled whatever the mode
    // did to them.
    m_detailForm->enableBtnEditAttribute(false);
    m_detailForm->enableBtnDeleteAttribute(false);
    showForm(true, true);
}

void kx_prefixCreator::onClick_btn_copy(wxCommandEvent&)
{
    openSelectedEntry(OS_NEW);
}

void kx_prefixCreator::onClick_btn_edit(wxCommandEvent&)
{
    openSelectedEntry(OS_EDIT);
}

// A copy keeps every field, prefix included: the save's duplicate question
// catches a prefix left unchanged.
void kx_prefixCreator::openSelectedEntry(tp_operationStatus status)
{
    const int row = dvl_prefixList->GetSelectedRow();
    // The row stays on show; saved, its escaped texts would replace the
    // stored bytes as the newest version.
    if (row == wxNOT_FOUND || refuseUnreadableRow(row))
        return;
    enableToolbar(false, false);
    m_detailForm->clearFormArea();
    if (!fillItemToFromArea(static_cast<unsigned long long>(row)))
    {
        // Only part of the attributes could be read: saving them would make
        // the partial list the newest version. The row stays on show.
        enableToolbar(true, true);
        showForm(true, false);
        return;
    }
    m_operationStatus = status;
    m_editedPrefix = status == OS_EDIT ? cellText(row, PrefixListRows::PREFIX) : wxString();
    m_detailForm->setOperationStatus(status);
    m_detailForm->enableBtnEditAttribute(false);
    m_detailForm->enableBtnDeleteAttribute(false);
    showForm(true, true);
}

bool kx_prefixCreator::deletePrefix(const std::string& prefix)
{
    if (m_partType == NOTHING)
    {
        SPDLOG_CRITICAL("The part type can not be nothing");
        return false;
    }
    const kx_catalogue* const tables = kx_catalogueOf(m_partType);
    if (!tables)
        return false;

    kx_statement remove(kx_sqlite::getDatabase(), tables->prefixDelete);
    if (!remove.isPrepared())
    {
        SPDLOG_ERROR("Fail to prepare:{}", remove.errorMessage());
        showDeleteFailure(this);
        return false;
    }
    if (remove.bindText("@prefix", prefix) != SQLITE_OK)
    {
        SPDLOG_ERROR("Fail to bind prefix:{}", remove.errorMessage());
        showPrefixBindFailure(this);
        return false;
    }
    if (remove.step() != SQLITE_DONE)
    {
        SPDLOG_ERROR("Fail to step:{}", remove.errorMessage());
        showDeleteFailure(this);
        return false;
    }
    // The prefix is stored in other bytes than listed, or another program
    // has deleted its rows meanwhile.
    if (remove.changes() == 0)
    {
        SPDLOG_ERROR("Fail to delete:no stored row has the prefix {}", prefix);
        showDeleteFailure(this);
    }
    return true;
}

void kx_prefixCreator::onClick_btn_delete(wxCommandEvent&)
{
    if (!kx_askYesNo(wxS("删除后无法恢复，请确认是否删除"), wxS("警告"), this))
        return;
    const int row = dvl_prefixList->GetSelectedRow();
    if (row == wxNOT_FOUND)
        return;
    if (!deletePrefix(cellText(row, PrefixListRows::PREFIX).utf8_string()))
        return;
    clearPrefixList();
    showForm(false, false);
    reloadDataIntoList();
}

bool kx_prefixCreator::confirmListedPrefix(const wxString& prefix) const
{
    const int count = dvl_prefixList->GetItemCount();
    for (int r = 0; r < count; ++r)
        if (cellText(r, PrefixListRows::PREFIX) == prefix &&
            !kx_askYesNo(wxString::Format(wxS("新建的编码前缀%s已经存在，请确认是否覆盖既有前缀信息"), prefix),
                         wxS("前缀已存在"), nullptr))
            return false;
    return true;
}

void kx_prefixCreator::onClick_btn_save(wxCommandEvent&)
{
    if (!m_detailForm->validityCheck())
        return;
    // An edit saved under its own prefix adds a version of it; under another
    // listed prefix it replaces that prefix's newest version, like a new entry.
    const wxString prefix = m_detailForm->getPrefix();
    const bool asksForListed =
        m_operationStatus == OS_NEW || (m_operationStatus == OS_EDIT && prefix != m_editedPrefix);
    if (asksForListed && !confirmListedPrefix(prefix))
        return;
    // A row that was not stored keeps the entry open as it was typed.
    if (!m_detailForm->insertItemIntoDb())
        return;

    m_detailForm->clearFormArea();
    reloadDataIntoList();
    m_operationStatus = OS_BROWSE;
    enableToolbar(true, true);
    showForm(false, false);
    m_detailForm->setOperationStatus(OS_BROWSE);

    const int count = dvl_prefixList->GetItemCount();
    for (int r = 0; r < count; ++r)
        if (cellText(r, PrefixListRows::PREFIX) == prefix)
        {
            dvl_prefixList->EnsureVisible(dvl_prefixList->RowToItem(r));
            break;
        }
}

void kx_prefixCreator::onClick_btn_abort(wxCommandEvent&)
{
    if (m_operationStatus != OS_BROWSE &&
        !kx_askYesNo(wxS("本操作会清除表单区的数据，是否继续?"), wxS("警告"), this))
        return;
    m_detailForm->clearFormArea();
    m_operationStatus = OS_BROWSE;
    m_detailForm->setOperationStatus(OS_BROWSE);
    enableToolbar(true, false);
    showForm(false, false);
}

void kx_prefixCreator::onSelected_dvl_prefixList(wxDataViewEvent&)
{
    if (dvl_prefixList->GetItemCount() == 0)
    {
        // Disabled one by one because enableToolbar would also decide about New, which keeps its
        // state here.
        btn_copy->Disable();
        btn_edit->Disable();
        btn_delete->Disable();
        showForm(false, false);
        return;
    }
    const bool editing = m_operationStatus == OS_NEW || m_operationStatus == OS_EDIT;
    if (editing)
    {
        // The entry being edited stays in the form.
        enableToolbar(false, false);
        return;
    }
    if (m_operationStatus != OS_BROWSE)
        return;

    const int row = dvl_prefixList->GetSelectedRow();
    // The selection can also be taken away, and then the form must not go on showing the previous
    // row.
    if (row == wxNOT_FOUND)
    {
        enableToolbar(true, false);
        browseNothing();
        return;
    }
    enableToolbar(true, true);
    // Shown before the panel freezes: wxGTK crashes on a later change of a
    // multi-line text that first appeared inside a frozen window.
    m_detailForm->Show();
    // Done directly rather than through showForm, whose layout would run before the form is
    // filled; the single layout follows below.
    m_detailSizer->Show(m_buttonSizer, false, true);
    // Holds back repainting until the method returns, so clearing and refilling the form appear as
    // one change.
    const wxWindowUpdateLocker frozen(pnl_detail);
    m_detailForm->clearFormArea();
    // A row whose attributes cannot be read shows those read before the fault.
    fillItemToFromArea(static_cast<unsigned long long>(row));
    pnl_detail->Layout();
    // Repeated after the fill, so that the form's controls end in their browsing state.
    m_detailForm->setOperationStatus(OS_BROWSE);
}

bool kx_prefixCreator::previewCanShow(int row, const wxString& attributes)
{
    std::size_t count = 0;
    try
    {
        // One value row per element of an array or member of an object, and
        // one for a lone value, as the preview makes them.
        count = kx_storedJson::parse(attributes.utf8_string()).size();
    }
    catch (const std::exception&)
    {
        // The preview reports what cannot be read.
        return true;
    }
    if (count <= largestPreviewedAttributes)
        return true;
    SPDLOG_WARN("The prefix {} holds {} unique attributes, more than the {} the preview shows",
                cellText(row, PrefixListRows::PREFIX).utf8_string(), count, largestPreviewedAttributes);
    kx_showBox(wxString::Format(wxS("特有属性过多，无法预览：共%llu个属性，最多可预览%llu个"),
                                static_cast<unsigned long long>(count),
                                static_cast<unsigned long long>(largestPreviewedAttributes)),
               wxS("预览失败"), tp_boxIcon::error, this);
    return false;
}

void kx_prefixCreator::onDoubleClick_dvl_prefixList(wxDataViewEvent&)
{
    if (m_operationStatus != OS_BROWSE)
        return;
    const int row = dvl_prefixList->GetSelectedRow();
    if (row == wxNOT_FOUND)
        return;
    const wxString attributes = cellText(row, PrefixListRows::UNIQUE_ATTRIBUTE);
    if (attributes.length() < 4 || !previewCanShow(row, attributes))
        return;
    // A dialog of its own for each showing (why: kx_dialogSize).
    dlg_show_uniqueAttribute preview(this, wxID_ANY, wxS("特有属性"), wxDefaultPosition, wxDefaultSize,
                                     wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX, wxDialogNameStr);
    m_previewSize.placeCentred(preview);
    if (!preview.setJson(attributes))
        return;
    preview.ShowModal();
    m_previewSize.keep(preview);
}
