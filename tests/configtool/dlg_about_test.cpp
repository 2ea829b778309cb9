/*
 * Builds the real about dialog and reads its child windows back to check texts, layout, the copy
 * button and two failure cases. makeAbout constructs the dialog, gridCells finds the label and
 * value controls of its information panel, and gridRows turns those into texts that the tests
 * compare with version_info.h and wxResource. The dialog's texts come from the resource store, so
 * the fixture opens that store before each test. The system clipboard is shared by the two copy
 * tests, and each closes it again after opening it.
 */
#include "click.h"
#include "dialog_script.h"
#include "dlg_about.h"
#include "other_top_window.h"
#include "temp_dir.h"
#include "version_info.h"
#include "wxResource.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dataview.h>
#include <wx/hyperlink.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>
#include <regex>

namespace
{
// The dialog has no parent window, so these tests need no main window; the caller owns it and its
// destruction ends the test's use of every child pointer.
std::unique_ptr<dlg_about> makeAbout()
{
    return std::make_unique<dlg_about>(nullptr, wxID_ANY, "vantrel-Zenna", wxDefaultPosition, wxDefaultSize,
                                       wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER,
                                       wxDialogNameStr);
}

// Looks at direct children only and gives the first that is a Window or derives from it, or null.
// With several of one class, the order in which they were added to the parent decides.
template <typename Window> Window* childOf(const wxWindow* parent)
{
    for (wxWindow* child : parent->GetChildren())
        if (auto* window = dynamic_cast<Window*>(child))
            return window;
    return nullptr;
}

// The information grid's label and value controls, row by row: a label and
// a text or link control each. A grid that is missing or not built so fails
// the test and gives the rows found up to there.
std::vector<std::pair<const wxStaticText*, const wxWindow*>> gridCells(const dlg_about& dialog)
{
    std::vector<std::pair<const wxStaticText*, const wxWindow*>> cells;
    const wxPanel* panel = childOf<wxPanel>(&dialog);
    if (!panel)
    {
        ADD_FAILURE() << "no information panel";
        return cells;
    }
    const wxWindowList& children = panel->GetChildren();
    for (auto it = children.begin(); it != children.end(); ++it)
    {
        const auto* label = dynamic_cast<const wxStaticText*>(*it);
        // The iterator moves a second time here, so one pass takes a label and its value. With an
        // odd number of children the last value is null, both casts below give null too, and the
        // row is reported instead of reading past the end.
        const wxWindow* value = ++it == children.end() ? nullptr : *it;
        const bool isValue = dynamic_cast<const wxHyperlinkCtrl*>(value) || dynamic_cast<const wxTextCtrl*>(value);
        if (!label || !isValue)
        {
            ADD_FAILURE() << "row " << cells.size() + 1 << " is not a label and a value control";
            break;
        }
        cells.emplace_back(label, value);
    }
    return cells;
}

// The information grid as label and value texts, row by row.
std::vector<std::pair<wxString, wxString>> gridRows(const dlg_about& dialog)
{
    std::vector<std::pair<wxString, wxString>> rows;
    for (const auto& [labelControl, valueControl] : gridCells(dialog))
    {
        const wxString label = labelControl->GetLabel();
        if (auto* link = dynamic_cast<const wxHyperlinkCtrl*>(valueControl))
        {
            EXPECT_EQ(link->GetLabel(), link->GetURL()) << "a link shows its own address";
            rows.emplace_back(label, link->GetURL());
        }
        else
        {
            // gridCells lets through only links and text controls, so a value that is no link must
            // be a text control and the cast cannot give null.
            auto* text = dynamic_cast<const wxTextCtrl*>(valueControl);
            EXPECT_FALSE(text->IsEditable()) << label;
            rows.emplace_back(label, text->GetValue());
        }
    }
    return rows;
}

// Opening the store for each test, not once for the suite, matters because the last test closes
// it; with no store the licence and readme pages would be empty.
class AboutDialog : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(wxResource::init(wxString::FromUTF8(TEST_RESOURCE_DB))); }
};
} // namespace

TEST_F(AboutDialog, ShowsTheProgramsFactsRowByRow)
{
    const auto dialog = makeAbout();
    const auto rows = gridRows(*dialog);
    const std::vector<std::pair<wxString, wxString>> expected = {
        {wxS("软件名称"), wxS("vantrel数据定制工具")},
        {wxS("软件代号"), "Zenna"},
        {wxS("软件版本"), TEST_PROJECT_VERSION},
        {wxS("svn版本"), wxString::Format("%u", version::source_revision)},
        {wxS("构建日期"), wxString::Format("%u.%u.%u", version::build_year, version::build_month, version::build_day)},
        {wxS("官网"), wxString::FromUTF8(wxResource::getVantrel())},
        {wxS("官方文档网址"), wxString::FromUTF8(wxResource::getDocsVantrel())},
        {wxS("求助与问题反馈"), wxString::FromUTF8(wxResource::getForumVantrel())},
        {wxS("操作系统信息"), wxGetOsDescription()},
    };
    EXPECT_EQ(rows, expected);
    // The comparison above lets the test go on after a mismatch, so this stops it before rows[3]
    // and rows[4] are read from a list that may be shorter.
    ASSERT_EQ(rows.size(), expected.size());

    // Dates are shown without leading zeros.
    EXPECT_TRUE(std::regex_match(rows[4].second.ToStdString(), std::regex(R"([1-9]\d{3}\.[1-9]\d?\.[1-9]\d?)")))
        << rows[4].second;
    EXPECT_GE(version::build_year, 2024u);
    // The revision is either a lone 0 or a number without a leading zero: "0" and "1204" match,
    // "012" and an empty text do not.
    EXPECT_TRUE(std::regex_match(rows[3].second.ToStdString(), std::regex(R"(0|[1-9]\d*)"))) << rows[3].second;
}

TEST_F(AboutDialog, HasTheLicenceAndReadmeTextsAndTheLibraryTable)
{
    const auto dialog = makeAbout();
    // The size is given in device-independent pixels; at a scale of 150% on a platform that scales
    // them, 800 by 600 becomes 1200 by 900.
    EXPECT_EQ(dialog->GetSize(), dialog->FromDIP(wxSize(800, 600)));
    const wxNotebook* pages = childOf<wxNotebook>(dialog.get());
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->GetPageCount(), 3u);
    EXPECT_EQ(pages->GetPageText(0), wxS("本软件许可证"));
    EXPECT_EQ(pages->GetPageText(1), wxS("本软件自述"));
    EXPECT_EQ(pages->GetPageText(2), wxS("第三方软件许可证"));

    const wxString licence = dynamic_cast<wxTextCtrl*>(pages->GetPage(0))->GetValue();
    EXPECT_EQ(licence, wxString::FromUTF8(wxResource::loadText("HKTG0001")));
    // Two empty texts would also pass the comparison above, so the page must be shown to hold
    // something.
    EXPECT_FALSE(licence.empty());
    for (const char* library : {"librsvg", "fmt"})
        EXPECT_NE(licence.find(library), wxString::npos) << "the licence text names " << library;
    EXPECT_EQ(dynamic_cast<wxTextCtrl*>(pages->GetPage(1))->GetValue(),
              wxString::FromUTF8(wxResource::loadText("HKTG0004")));

    auto* table = dynamic_cast<wxDataViewListCtrl*>(pages->GetPage(2));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetColumnCount(), 3u);
    EXPECT_EQ(table->GetColumn(0)->GetTitle(), wxS("库名称"));
    EXPECT_EQ(table->GetColumn(1)->GetTitle(), wxS("官网"));
    EXPECT_EQ(table->GetColumn(2)->GetTitle(), "license");
    const std::pair<wxString, wxString> libraries[] = {
        {"wxWidgets", "wxWindows Library Licence"}, {"SQLite", "Public Domain"},  {"spdlog", "The MIT License"},
        {"nlohmann json", "The MIT License"},       {"libsodium", "ISC license"},
    };
    // The row count is settled before the loop, so each row index below exists and a library added
    // to the dialog has to be added to the list here as well.
    ASSERT_EQ(table->GetItemCount(), static_cast<int>(std::size(libraries)));
    for (unsigned row = 0; row < std::size(libraries); ++row)
    {
        EXPECT_EQ(table->GetTextValue(row, 0), libraries[row].first);
        EXPECT_TRUE(table->GetTextValue(row, 1).StartsWith("https://")) << table->GetTextValue(row, 1);
        EXPECT_EQ(table->GetTextValue(row, 2), libraries[row].second);
    }
}

// Measures the dialog twice, before and after enlarging it, and compares growth instead of
// absolute sizes, which depend on fonts and scaling.
TEST_F(AboutDialog, GivesTheRoomOfALargerDialogToTheValueColumnAndTheNotebook)
{
    const auto dialog = makeAbout();
    // A dialog that was never shown may not have been laid out yet, so the starting widths are
    // only meaningful after an explicit layout.
    dialog->Layout();
    const wxNotebook* pages = childOf<wxNotebook>(dialog.get());
    ASSERT_NE(pages, nullptr);
    const auto cells = gridCells(*dialog);
    std::vector<int> valueWidths;
    for (const auto& cell : cells)
        valueWidths.push_back(cell.second->GetSize().x);
    const int notebookHeight = pages->GetSize().y;
    const wxSize clientSize = dialog->GetClientSize();

    dialog->SetSize(dialog->GetSize() + dialog->FromDIP(wxSize(400, 300)));
    dialog->Layout();
    // The growth is taken from the client area as it really became, not from the 400 by 300 asked
    // for. If it grew by 400 across, every value control must be 400 wider, which leaves the label
    // column as it was.
    const wxSize extra = dialog->GetClientSize() - clientSize;
    ASSERT_GT(extra.x, 0);
    ASSERT_GT(extra.y, 0);
    for (size_t row = 0; row < cells.size(); ++row)
        EXPECT_EQ(cells[row].second->GetSize().x - valueWidths[row], extra.x) << cells[row].first->GetLabel();
    EXPECT_EQ(pages->GetSize().y - notebookHeight, extra.y);

    const wxWindow* copy = dialog->FindWindow(10052);
    ASSERT_NE(copy, nullptr);
    // GetRight is the last pixel inside the rectangle, so one is added to get the edge: a button
    // at x 700 that is 100 wide gives 799, and 800 is compared with the client width.
    EXPECT_NEAR(copy->GetRect().GetRight() + 1, dialog->GetClientSize().x, 1) << "the copy button keeps to the right";
}

TEST_F(AboutDialog, CopiesSixLabelledLinesToTheClipboard)
{
    const auto dialog = makeAbout();
    const auto rows = gridRows(*dialog);
    ASSERT_EQ(rows.size(), 9u);
    click(dialog->FindWindow(10052));

    ASSERT_TRUE(wxTheClipboard->Open());
    wxTextDataObject data;
    EXPECT_TRUE(wxTheClipboard->GetData(data));
    wxTheClipboard->Close();
    // The copied text is not the grid joined up: the three address rows, 5 to 7, are left out, and
    // the revision and system lines carry labels of their own.
    EXPECT_EQ(data.GetText(), wxS("软件名称：vantrel数据定制工具\n软件代号：Zenna\n软件版本：") + rows[2].second +
                                  wxS("\nSVN版本：") + rows[3].second + wxS("\n构建日期：") + rows[4].second +
                                  wxS("\n系统信息：") + wxGetOsDescription());
}

TEST_F(AboutDialog, AClipboardThatCannotBeOpenedGivesABox)
{
    ASSERT_TRUE(wxTheClipboard->Open());
    const auto dialog = makeAbout();
    // Shown, as it is when its button is pressed: the toolkit makes no hidden
    // window a box's parent.
    dialog->Show();
    // With a second top window about, a box that was given no parent could end up on that one, so
    // the parent check below tells the two cases apart.
    const OtherTopWindow otherWindow;
    DialogScript script;
    script.answerMessage(wxID_OK);
    // Held open here, the clipboard cannot be opened again; the toolkit also
    // asserts on that. Data put on the clipboard now would be a second
    // assertion ("clipboard not open").
    EXPECT_NONFATAL_FAILURE(click(dialog->FindWindow(10052)), "clipboard already open");
    wxTheClipboard->Close();

    const ShownDialog& box = script.only();
    EXPECT_EQ(box.kind, ShownDialog::Kind::message);
    EXPECT_EQ(box.message, wxS("无法打开剪贴板进行操作"));
    EXPECT_EQ(box.caption, wxS("操作失败"));
    EXPECT_EQ(box.style, wxOK | wxICON_ERROR | wxCENTRE);
    EXPECT_EQ(box.parent, dialog.get());
}

TEST_F(AboutDialog, OpensWithEmptyTextPagesWithoutTheResourceStore)
{
    // The store has to be closed before the dialog is built, since SetUp has just opened it. The
    // library table still has its five rows, so it does not depend on the store.
    wxResource::close();
    const auto dialog = makeAbout();
    const wxNotebook* pages = childOf<wxNotebook>(dialog.get());
    EXPECT_TRUE(dynamic_cast<wxTextCtrl*>(pages->GetPage(0))->GetValue().empty());
    EXPECT_TRUE(dynamic_cast<wxTextCtrl*>(pages->GetPage(1))->GetValue().empty());
    EXPECT_EQ(dynamic_cast<wxDataViewListCtrl*>(pages->GetPage(2))->GetItemCount(), 5);
}
