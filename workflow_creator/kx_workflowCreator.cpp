/*
 * Keeps the page that lists the stored workflow templates beside a form made of a head and step
 * panels. Selecting a row fills the form disabled, as a read-only view; new, copy and edit enable
 * it, lock the toolbar and set m_operationStatus to something other than OS_BROWSE. Saving turns
 * the form into a JSON document, inserts it as a row and reads the list again. The list and
 * m_unreadableColumns run in parallel by row number, so they are cleared and filled together.
 * Handlers settle what can fail, such as the number for a new template, before they touch the
 * form.
 */
#include "kx_workflowCreator.h"

#include "dlg_show_workflowJson.h"
#include "event.h"
#include "kx_attributeReading.h"
#include "kx_jsonFault.h"
#include "kx_messageBox.h"
#include "kx_sqlPool.h"
#include "kx_sqlite.h"
#include "kx_statement.h"
#include "kx_workflow_head.h"
#include "kx_workflow_step.h"
#include "tp_workflow.h"
#include "wxResource.h"

#include <spdlog/spdlog.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/dataview.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/wupdlock.h>

#include <algorithm>
#include <array>
#include <limits>

namespace
{
// The event table binds the list's selection and activation events by this id, so the control must
// be created with it.
constexpr int listId = 20;
constexpr int iconHeight = 32;
constexpr int toolbarBorder = 5;
constexpr int buttonBorder = 5;
constexpr int scrollRate = 10;
constexpr int formGap = 20;
constexpr int sashPosition = 300;
constexpr int minimumPaneSize = 300;
// The list's columns, as the query names them.
constexpr std::array<const char*, 3> listColumns{"workflow_template", "workflow_name", "workflow"};

// wxString::FromUTF8 gives an empty string for bytes that are not valid UTF-8. A damaged column
// would therefore look merely blank in the list, which is why the loading loop records such
// columns separately.
wxString fromDatabase(const std::string& message)
{
    return wxString::FromUTF8(message);
}

// The largest number as stored, 0 when none is. SQLite ranks every text and
// blob above all numbers, so such a maximum says nothing of the integers in
// use, and a real one stands between two of them: numbering after either
// could take a number in use.
std::optional<std::int64_t> storedNumber(const kx_statement& query)
{
    const int type = query.columnType(0);
    if (type == SQLITE_INTEGER)
        return query.columnInt64(0);
    if (type == SQLITE_NULL)
        return 0;
    // Integer and null have returned by now, so of SQLite's five storage classes only text, blob
    // and real are left to name.
    const char* stored = type == SQLITE_TEXT ? "text" : type == SQLITE_BLOB ? "a blob" : "a real";
    SPDLOG_ERROR("The largest template number is stored as {}, not as an integer", stored);
    return std::nullopt;
}
} // namespace

// The buttons and the list sit in child windows, and their command events climb the parent chain
// to this table. Step events are accepted from any id, because the step panels are made at run
// time.
wxBEGIN_EVENT_TABLE(kx_workflowCreator, wxPanel)
    EVT_BUTTON(wxID_NEW, kx_workflowCreator::onClick_btn_new)
    EVT_BUTTON(wxID_COPY, kx_workflowCreator::onClick_btn_copy)
    EVT_BUTTON(wxID_EDIT, kx_workflowCreator::onClick_btn_edit)
    EVT_BUTTON(wxID_DELETE, kx_workflowCreator::onClick_btn_delete)
    EVT_COMMAND(wxID_ANY, EVENT_CREATE_NEW_STEP, kx_workflowCreator::onCreateNewStep)
    EVT_COMMAND(wxID_ANY, EVENT_DELETE_STEP, kx_workflowCreator::onDeleteStep)
    EVT_DATAVIEW_SELECTION_CHANGED(listId, kx_workflowCreator::onSelected_dvl_workflowList)
    EVT_DATAVIEW_ITEM_ACTIVATED(listId, kx_workflowCreator::onDoubleClick_dvl_workflowList)
    EVT_BUTTON(wxID_SAVE, kx_workflowCreator::onClick_btn_save)
    EVT_BUTTON(wxID_NO, kx_workflowCreator::onClick_btn_abort)
wxEND_EVENT_TABLE()

kx_workflowCreator::kx_workflowCreator(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long style, const wxString& name)
    : wxPanel(parent, id, pos, size, style, name)
{
    // The toolbar is added first so that it stands above the splitter. The splitter must exist
    // before the list and the detail pane, since both are created as its children and then split.
    m_mainSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(m_mainSizer);
    createToolbar();

    spl_main = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_3D, "splitter");
    m_mainSizer->Add(spl_main, 1, wxEXPAND, 0);
    createList();
    createDetail();
    spl_main->SplitVertically(dvl_workflowList, pnl_detail, sashPosition);
    spl_main->SetMinimumPaneSize(minimumPaneSize);
    // With a gravity of 0.5 both panes share a change of width equally: 100 pixels more give 50 to
    // each.
    spl_main->SetSashGravity(0.5);

    // The page opens in the browsing state: no form and no save or abort button until a row is
    // selected or a new template is begun.
    pnl_formArea->Disable();
    pnl_formArea->Hide();
    m_detailSizer->Hide(m_buttonSizer);
}

kx_workflowCreator::~kx_workflowCreator() = default;

void kx_workflowCreator::createToolbar()
{
    pnl_toolbar = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_THEME);
    m_mainSizer->Add(pnl_toolbar, 0, wxLEFT | wxTOP, FromDIP(toolbarBorder));
    pnl_toolbar->SetSizer(new wxBoxSizer(wxHORIZONTAL));
    btn_new = addToolButton(pnl_toolbar, wxID_NEW, "YTEU006", wxS("创建一个新条目"));
    btn_copy = addToolButton(pnl_toolbar, wxID_COPY, "YTEU005",
                             wxS("复制选中的条目到编辑区，根据已有的条目快速创建新条目"));
    btn_edit = addToolButton(pnl_toolbar, wxID_EDIT, "YTEU004", wxS("编辑选中的条目"));
    btn_delete = addToolButton(pnl_toolbar, wxID_DELETE, "YTEU003", wxS("删除选中的条目"));
    // These three act on a selected row, and there is none yet. The selection handler enables
    // them.
    btn_copy->Disable();
    btn_edit->Disable();
    btn_delete->Disable();
}

// The button goes into the toolbar's own sizer, so that sizer must be set before the first call.
// The icon is rendered from SVG at the scaled height, 48 pixels for 32 at 150 % scaling, instead
// of being stretched. An icon that fails to load still leaves a working button with its tooltip.
wxBitmapButton* kx_workflowCreator::addToolButton(wxWindow* toolbar, int id, const char* iconKey,
                                                  const wxString& tooltip)
{
    auto* button = new wxBitmapButton(toolbar, id, wxResource::loadSvgBaseHeight(iconKey, FromDIP(iconHeight)));
    button->SetToolTip(tooltip);
    toolbar->GetSizer()->Add(button, 0, 0, 0);
    return button;
}

// The columns must be appended in the order of listColumns: rows are filled by that index, and the
// number and the document are later read back from the list by column position.
void kx_workflowCreator::createList()
{
    dvl_workflowList = new wxDataViewListCtrl(spl_main, listId, wxDefaultPosition, wxDefaultSize, wxDV_ROW_LINES);
    col_workflowId = dvl_workflowList->AppendTextColumn(wxS("流程ID"), wxDATAVIEW_CELL_INERT, -1, wxALIGN_LEFT,
                                                        wxDATAVIEW_COL_RESIZABLE | wxDATAVIEW_COL_SORTABLE);
    col_workflowName = dvl_workflowList->AppendTextColumn(wxS("流程名称"), wxDATAVIEW_CELL_INERT, -1, wxALIGN_LEFT,
                                                          wxDATAVIEW_COL_RESIZABLE);
    col_workflowDescription = dvl_workflowList->AppendTextColumn(wxS("详细描述"), wxDATAVIEW_CELL_INERT, -1,
                                                                 wxALIGN_LEFT, wxDATAVIEW_COL_RESIZABLE);
}

void kx_workflowCreator::createDetail()
{
    pnl_detail = new wxPanel(spl_main, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_THEME);
    m_detailSizer = new wxBoxSizer(wxVERTICAL);
    pnl_detail->SetSizer(m_detailSizer);

    pnl_formArea = new wxScrolledWindow(pnl_detail, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                        wxVSCROLL | wxHSCROLL | wxBORDER_THEME);
    m_detailSizer->Add(pnl_formArea, 1, wxEXPAND, 0);
    // Whenever a window joins or leaves the form area, the toolkit looks for
    // a child that could take the focus. Below a disabled area (the read-only
    // view) no panel can, and it would search the whole form each time: its
    // square in all. This hidden child, first of all, ends every search.
    auto* focusAnchor = new wxWindow(pnl_formArea, wxID_ANY, wxDefaultPosition, wxSize(0, 0));
    focusAnchor->Hide();
    pnl_formArea->SetScrollRate(FromDIP(scrollRate), FromDIP(scrollRate));
    m_formSizer = new wxBoxSizer(wxVERTICAL);
    pnl_formArea->SetSizerAndFit(m_formSizer);
    stepGap = FromDIP(formGap);

    btn_save = new wxButton(pnl_detail, wxID_SAVE, wxS("保存"));
    btn_abort = new wxButton(pnl_detail, wxID_NO, wxS("放弃"));
    m_buttonSizer = new wxStdDialogButtonSizer();
    // The button sizer sorts its buttons by id, wxID_SAVE as the affirmative one and wxID_NO as
    // the negative one. It places them only in Realize, which therefore follows both additions.
    m_buttonSizer->AddButton(btn_save);
    m_buttonSizer->AddButton(btn_abort);
    m_buttonSizer->Realize();
    m_detailSizer->Add(m_buttonSizer, 0, wxALIGN_RIGHT | wxRIGHT | wxTOP | wxBOTTOM, FromDIP(buttonBorder));
}

// ---------------------------------------------------------------------------
// The list and the database

void kx_workflowCreator::reloadDataIntoList()
{
    // An open or merely hidden form may belong to a row that the new list no longer has, so it
    // goes first. Testing the status alone would miss the read-only view, which has panels while
    // browsing.
    if (m_operationStatus != OS_BROWSE || !formPanels().empty())
        dropForm();
    clearPrefixList();

    kx_statement query(kx_sqlite::getDatabase(), db_tbl_workflow::m_sql_queryAllItem);
    int result = query.prepareResult();
    // A failed prepare skips the loop and leaves its own code in result, so the test at the end
    // reports it together with a step that failed midway. Rows read before such a failure stay in
    // the list.
    if (query.isPrepared())
    {
        wxVector<wxVariant> row(listColumns.size());
        while ((result = query.step()) == SQLITE_ROW)
        {
            // Each column as stored, the number too: a delete reads it back
            // from here.
            std::string unreadable;
            // The names of bad columns are joined with commas for the log: a row whose name and
            // document are both unreadable gives "workflow_name,workflow", and a sound row gives
            // the empty text.
            for (std::size_t c = 0; c < listColumns.size(); ++c)
            {
                const int column = static_cast<int>(c);
                // Before the text is read: reading it converts a blob, whose
                // type is then no longer known.
                if (!query.columnIsReadableText(column))
                    unreadable += (unreadable.empty() ? "" : ",") + std::string(listColumns[c]);
                row[c] = fromDatabase(query.columnText(column));
            }
            // Each row adds one entry to both containers, the empty text included. Skipping sound
            // rows would shift the entries behind them to the wrong rows.
            dvl_workflowList->AppendItem(row);
            m_unreadableColumns.push_back(std::move(unreadable));
        }
    }
    if (result != SQLITE_DONE)
    {
        SPDLOG_ERROR("Fail to inquire workflow infomation:{}", query.errorMessage());
        kx_showBox(wxS("读取流程模板信息失败"), wxS("操作失败"), tp_boxIcon::error, this);
    }
}

void kx_workflowCreator::clearPrefixList()
{
    dvl_workflowList->DeleteAllItems();
    m_unreadableColumns.clear();
}

bool kx_workflowCreator::rowCanBeOpened(int row) const
{
    // What the list shows of such a column is empty or other than stored:
    // a form made from it and saved would store that as the newest version.
    const auto at = static_cast<std::size_t>(row);
    // A row without an entry counts as readable. Callers rule out wxNOT_FOUND beforehand, since -1
    // would become a huge index here and pass this test.
    if (at >= m_unreadableColumns.size() || m_unreadableColumns[at].empty())
        return true;
    const std::string& unreadable = m_unreadableColumns[at];
    SPDLOG_ERROR("Row {} of the workflow list, template \"{}\", cannot be read: {} holds a blob or text that is "
                 "not UTF-8",
                 row, dvl_workflowList->GetTextValue(static_cast<unsigned int>(row), m_numberColumn).utf8_string(),
                 unreadable);
    kx_showJsonFault(tp_jsonFaultKind::parse);
    return false;
}

// The row is the position in the list's store, not on the screen, so sorting by the number column
// does not change it. That keeps it valid both for GetTextValue and as an index into
// m_unreadableColumns.
int kx_workflowCreator::selectedRow() const
{
    const wxDataViewItem item = dvl_workflowList->GetSelection();
    return item.IsOk() ? dvl_workflowList->ItemToRow(item) : wxNOT_FOUND;
}

std::optional<std::int32_t> kx_workflowCreator::templateNumberOfRow(int row) const
{
    // A number beyond 32 bits would be cut to another template's.
    const std::optional<std::int32_t> number =
        kx_attributeReading::integer(dvl_workflowList->GetTextValue(static_cast<unsigned int>(row), m_numberColumn));
    // The user is told here, so a caller that gets no number simply returns.
    if (!number)
        kx_showBox(wxS("无法获取选中行的流程模板信息"), wxS("操作失败"), tp_boxIcon::error, nullptr);
    return number;
}

// Keeps "no template yet" (0) apart from "could not find out" (nullopt). If a failed query also
// gave 0, numbering would start again at 1 and meet existing templates. Failures are only logged
// here; newTemplateNumber shows the box.
std::optional<std::int64_t> kx_workflowCreator::getMaxworkflowTemplateNumber()
{
    kx_statement query(kx_sqlite::getDatabase(), db_tbl_workflow::m_sql_getMaxTemplate);
    if (!query.isPrepared())
    {
        SPDLOG_ERROR("Fail to get max workflow template:{}", query.errorMessage());
        return std::nullopt;
    }
    const int result = query.step();
    if (result == SQLITE_ROW)
        return storedNumber(query);
    if (result == SQLITE_DONE)
    {
        SPDLOG_INFO("No data was queried");
        return 0;
    }
    SPDLOG_ERROR("Failed to query the maximum template number:{}", query.errorMessage());
    return std::nullopt;
}

std::optional<int> kx_workflowCreator::newTemplateNumber()
{
    // The presets have negative numbers; user templates count from 1.
    const std::optional<std::int64_t> largest = getMaxworkflowTemplateNumber();
    // The comparison guarantees that adding 1 still fits 32 bits. A largest number of 7 gives 8;
    // with presets only, say -3, the maximum with 0 gives 1; 2147483647 gives no number at all.
    if (largest && *largest < std::numeric_limits<std::int32_t>::max())
        return static_cast<int>(std::max<std::int64_t>(*largest, 0) + 1);
    if (largest)
        SPDLOG_ERROR("The largest template number {} leaves no number for a new template", *largest);
    // Numbering on anyway would save into a template that exists.
    kx_showBox(wxS("获取最大模板编号值失败"), wxS("操作失败"), tp_boxIcon::error, this);
    return std::nullopt;
}

bool kx_workflowCreator::insertItemIntoDb()
{
    // The form is read once, and the number and name columns are taken from the resulting
    // document, so the row's columns and its JSON cannot disagree.
    const nlohmann::json document = generateJsonObjectFromForm();
    const std::int64_t number = document.at(tl_workflow_template::m_key_workflow_template_id).get<std::int64_t>();
    const std::string name = document.at(tl_workflow_template::m_key_workflow_template_name).get<std::string>();
    // The text is compact, without line breaks. The replace handler writes the Unicode replacement
    // character for invalid UTF-8, where the default handler would throw out of the save.
    const std::string text = document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    kx_statement insert(kx_sqlite::getDatabase(), db_tbl_workflow::m_sql_insert);
    if (!insert.isPrepared())
    {
        SPDLOG_ERROR("Fail to prepare:{}", insert.errorMessage());
        kx_showFileWriteFailure(this);
        return false;
    }
    // A failed bind is logged and shown with its own texts; the box's caption
    // carries SQLite's message.
    const struct
    {
        const std::string& parameter;
        kx_statement::ParameterValue value;
        const char* logLine;
        wxString message;
        wxString captionFormat;
    } binds[] = {
        {db_tbl_workflow::m_colName_atTemplate, sqlite3_int64{number}, "Fail to bind workflow_template_id:{}",
         wxS("绑定流程模板失败"), wxS("绑定流程模板失败%s")},
        {db_tbl_workflow::m_colName_atName, name, "Fail to bind workflow_name:{}", wxS("绑定流程名称失败"),
         wxS("绑定流程名称失败：%s")},
        {db_tbl_workflow::m_colName_atWorkflow, text, "Fail to bind workflowe:{}", wxS("绑定流程内容失败"),
         wxS("绑定流程内容失败：%s")},
    };
    // The result points to the entry whose bind failed, or is null when all succeeded, so the
    // matching log line and box texts come straight from the table.
    if (const auto* failed = insert.bindInOrder(binds))
    {
        const std::string error = insert.errorMessage();
        // The format is picked at run time, so it has to be wrapped in fmt::runtime; fmt otherwise
        // expects a format string it can check while compiling.
        SPDLOG_ERROR(fmt::runtime(failed->logLine), error);
        kx_showBox(failed->message, wxString::Format(failed->captionFormat, fromDatabase(error)), tp_boxIcon::error,
                   this);
        return false;
    }

    const int result = insert.step();
    if (result == SQLITE_DONE)
        return true;
    SPDLOG_ERROR("Fail to step:{}", insert.errorMessage());
    // A constraint failure gets its own box because the user can cure it by changing the entry.
    // Other failures are reported as a failed write.
    if (kx_statement::isConstraintFailure(result))
        kx_showBox(wxS("插入的数据不满足条件：\n流程模板、流程名称、流程内容三者的组合不能与既有条目重复"),
                   wxS("写入数据失败"), tp_boxIcon::error, this);
    else
        kx_showFileWriteFailure(this);
    return false;
}

// Gives true only when at least one row was really removed. Each path to false has already shown
// its box, so the caller adds none.
bool kx_workflowCreator::deleteTemplate(int number)
{
    const auto unknownFailure = [this] { kx_showBox(wxS("遇到未知错误"), wxS("操作失败"), tp_boxIcon::error, this); };
    kx_statement remove(kx_sqlite::getDatabase(), db_tbl_workflow::m_sql_deleteItem);
    if (!remove.isPrepared())
    {
        SPDLOG_ERROR("Fail to prepare:{}", remove.errorMessage());
        unknownFailure();
        return false;
    }
    // SQLite treats a parameter that was never bound as NULL, and no stored number compares equal
    // to NULL.
    if (remove.bindInt64(db_tbl_workflow::m_colName_atTemplate, number) != SQLITE_OK)
    {
        // Stepping now would delete the rows of no template and look done.
        SPDLOG_ERROR("Fail to bind prefix:{}", remove.errorMessage());
        kx_showBox(wxS("删除流程时失败：无法绑定指定的流程模板信息"), wxS("操作失败"), tp_boxIcon::error, this);
        return false;
    }
    if (remove.step() == SQLITE_DONE)
    {
        // The rows may be gone already, or hold the number as other than an
        // integer: the template in the list was not deleted.
        if (remove.changes() > 0)
            return true;
        SPDLOG_ERROR("Fail to delete:no row of workflow template {} was found", number);
        unknownFailure();
        return false;
    }
    SPDLOG_ERROR("Fail to step:{}", remove.errorMessage());
    unknownFailure();
    return false;
}

// ---------------------------------------------------------------------------
// Page states

void kx_workflowCreator::showEditingView()
{
    for (wxWindow* button : {btn_new, btn_copy, btn_edit, btn_delete})
        button->Disable();
    // Showing through the sizer brings both buttons back as one group; the Layout call below then
    // makes room for them under the form.
    m_detailSizer->Show(m_buttonSizer);
    pnl_formArea->Enable();
    pnl_formArea->Show();
    pnl_detail->Layout();
}

// Hides the form but does not destroy its panels; clearFormArea does that. Copy, edit and delete
// stay disabled until the selection handler enables them for a row.
void kx_workflowCreator::showBrowsingView()
{
    m_operationStatus = OS_BROWSE;
    btn_new->Enable();
    for (wxWindow* button : {btn_copy, btn_edit, btn_delete})
        button->Disable();
    pnl_formArea->Hide();
    m_detailSizer->Hide(m_buttonSizer);
    pnl_detail->Layout();
}

void kx_workflowCreator::dropForm()
{
    clearFormArea();
    showBrowsingView();
}

void kx_workflowCreator::onClick_btn_new(wxCommandEvent&)
{
    // The number comes first: when none can be had, the page is left exactly as it was.
    const std::optional<int> number = newTemplateNumber();
    if (!number)
        return;
    // Holds back repainting until the handler returns, so the form is not seen being taken down
    // and built up panel by panel.
    wxWindowUpdateLocker noRedraw(pnl_detail);
    m_operationStatus = OS_NEW;
    clearFormArea();
    auto* head = new kx_workflow_head(pnl_formArea, 0, wxS("流程名称"));
    head->setOperationStatus(OS_NEW);
    head->setWorkflowTemplateNumber(*number);
    addToForm(head);
    // A new form starts with one step holding one node, so there is something to fill in from the
    // outset.
    auto* firstStep = new kx_workflow_step(pnl_formArea, 1);
    firstStep->addNode();
    addToForm(firstStep);
    firstStep->setAsFirstStep(true);
    showEditingView();
}

void kx_workflowCreator::onClick_btn_copy(wxCommandEvent&)
{
    const int row = selectedRow();
    // The tests run from left to right, so -1 for "no row" is ruled out before the row is cast to
    // an unsigned number.
    if (row == wxNOT_FOUND || !rowCanBeOpened(row) || !formCanShow(static_cast<std::uint64_t>(row)))
        return;
    const std::optional<int> number = newTemplateNumber();
    if (!number)
        return;
    wxWindowUpdateLocker noRedraw(pnl_detail);
    clearFormArea();
    m_operationStatus = OS_NEW;
    // Filling the form brings in the number of the copied document. It is replaced just below, as
    // the copy would otherwise be saved under the original template.
    fillItemToFromArea(static_cast<std::uint64_t>(row), OS_NEW);
    // A document that could not be read leaves no head to number.
    if (kx_workflow_head* head = findHead())
        head->setWorkflowTemplateNumber(*number);
    showEditingView();
}

void kx_workflowCreator::onClick_btn_edit(wxCommandEvent&)
{
    const int row = selectedRow();
    if (row == wxNOT_FOUND || !rowCanBeOpened(row) || !formCanShow(static_cast<std::uint64_t>(row)))
        return;
    // The edit is saved as the newest row of the row's template, whatever
    // number its document holds: that number may be another template's.
    const std::optional<std::int32_t> number = templateNumberOfRow(row);
    if (!number)
        return;
    // The form is the one the selection handler filled, so it is not built again here. For a row
    // numbered 5 whose document says 9, the head is set to 5 before editing starts. No head means
    // the document could not be read.
    if (kx_workflow_head* head = findHead(); head && head->getWorkflowTemplate() != *number)
    {
        SPDLOG_WARN("The document stored under workflow template {} names template {}; the edit is saved under {}",
                    *number, head->getWorkflowTemplate(), *number);
        head->setWorkflowTemplateNumber(*number);
    }
    m_operationStatus = OS_EDIT;
    showEditingView();
}

void kx_workflowCreator::onClick_btn_abort(wxCommandEvent&)
{
    if (!kx_askYesNo(wxS("请确认是否放弃编辑区的内容"), wxS("警告"), this))
        return;
    // Only the view changes here. The discarded panels stay hidden until the next selection, new
    // template or reload clears them.
    showBrowsingView();
}

void kx_workflowCreator::onSelected_dvl_workflowList(wxDataViewEvent&)
{
    // With no rows left there is nothing to act on, so this returns before any row is looked up.
    if (dvl_workflowList->GetItemCount() == 0)
    {
        for (wxWindow* button : {btn_copy, btn_edit, btn_delete})
            button->Disable();
        pnl_formArea->Hide();
        m_detailSizer->Hide(m_buttonSizer);
        return;
    }
    if (m_operationStatus != OS_BROWSE)
    {
        // The entry being edited stays; the toolbar stays locked.
        for (wxWindow* button : {btn_new, btn_copy, btn_edit, btn_delete})
            button->Disable();
        return;
    }
    const int row = selectedRow();
    if (row == wxNOT_FOUND)
    {
        showBrowsingView();
        return;
    }
    for (wxWindow* button : {btn_new, btn_copy, btn_edit, btn_delete})
        button->Enable();
    // Nothing of the previous row stays behind the box of a row too large
    // to show; that row can still be viewed as text, or deleted.
    clearFormArea();
    if (!formCanShow(static_cast<std::uint64_t>(row)))
        return;
    wxWindowUpdateLocker noRedraw(pnl_detail);
    fillItemToFromArea(static_cast<std::uint64_t>(row), OS_BROWSE);
    // Disabling the scrolled window disables everything inside it, which turns the editing form
    // into a read-only view. showEditingView enables the same window again.
    pnl_formArea->Disable();
    pnl_formArea->Show();
    pnl_detail->Layout();
}

void kx_workflowCreator::onDoubleClick_dvl_workflowList(wxDataViewEvent&)
{
    const int row = selectedRow();
    if (m_operationStatus != OS_BROWSE || row == wxNOT_FOUND)
        return;
    // A dialog of its own for each showing (why: kx_dialogSize).
    dlg_show_workflowJson preview(this, wxID_ANY, wxS("流程元数据"), wxDefaultPosition, wxDefaultSize,
                                  wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX, wxDialogNameStr);
    m_previewSize.placeCentred(preview);
    // The text comes from the list, not from a new query. It is set before ShowModal because that
    // call blocks until the dialog is closed, so the box for an unreadable document appears ahead
    // of the dialog.
    preview.setJson(dvl_workflowList->GetTextValue(static_cast<unsigned int>(row), m_documentColumn));
    preview.ShowModal();
    m_previewSize.keep(preview);
}

void kx_workflowCreator::onClick_btn_delete(wxCommandEvent&)
{
    const int row = selectedRow();
    if (row == wxNOT_FOUND)
        return;
    const std::optional<std::int32_t> number = templateNumberOfRow(row);
    if (!number)
        return;
    // Presets carry negative numbers and are refused before the user is asked to confirm anything.
    if (*number < 0)
    {
        kx_showBox(wxS("不能删除系统预置流程"), wxS("操作失败"), tp_boxIcon::error, nullptr);
        return;
    }
    if (!kx_askYesNo(wxS("请确认是否删除选中条目，删除后将无法恢复"), wxS("删除操作"), this))
        return;
    if (!deleteTemplate(*number))
        return;
    clearPrefixList();
    clearFormArea();
    reloadDataIntoList();
}

void kx_workflowCreator::onClick_btn_save(wxCommandEvent&)
{
    // The insert runs only for a form that passed its check. If either fails, the form stays open
    // with what was entered.
    if (!validityCheck() || !insertItemIntoDb())
        return;
    // The number is read from the form's panels, so it must be taken before clearFormArea removes
    // them.
    const wxString saved =
        wxString::Format("%d", generateJsonObjectFromForm().at(tl_workflow_template::m_key_workflow_template_id)
                                   .get<int>());
    clearFormArea();
    clearPrefixList();
    // The status is still that of the edit here, so the reload also drops the form and returns the
    // page to browsing.
    reloadDataIntoList();
    showBrowsingView();
    Layout();
    // The number column holds plain decimal text, so template 12 is found as "12". The first
    // matching row is scrolled into view but not selected.
    for (int row = 0; row < dvl_workflowList->GetItemCount(); ++row)
        if (dvl_workflowList->GetTextValue(static_cast<unsigned int>(row), m_numberColumn) == saved)
        {
            dvl_workflowList->EnsureVisible(dvl_workflowList->RowToItem(row));
            break;
        }
}
