// Where the dialogs of the main window land on a desktop with a window
// manager: each opened as its user opens it, in the real main window moved
// away from the screen's corner, one after another.
#include "dialog_script.h"
#include "find_window.h"
#include "kx_prefixDetail.h"
#include "kx_sqlite.h"
#include "list_event.h"
#include "main_window_fixture.h"
#include "prefix_test_support.h"
#include "window_manager.h"

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/dataview.h>
#include <wx/dialog.h>
#include <wx/notebook.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace
{
constexpr int materialTab = 0;
constexpr int workflowTab = 3;
constexpr int pageListId = 20;
constexpr int attributeListId = 10;

class DesktopTest;

// One dialog as the user opens it, and the window it belongs centred on.
struct Opening
{
    const char* name;
    wxString title;
    std::function<void(DesktopTest&)> open;
    std::function<wxWindow*(DesktopTest&)> parent;
};

void PrintTo(const Opening& opening, std::ostream* os)
{
    *os << opening.name;
}

wxPoint centreOf(const wxRect& rect)
{
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

std::string described(const wxRect& rect)
{
    return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.width) + "x" +
           std::to_string(rect.height);
}

// The real main window on a new database with a prefix that has an
// attribute, moved away from the screen's corner, where a dialog the window
// manager did not centre lands.
class DesktopTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(windowManagerRuns());
        tool(wxID_NEW, file("placement.db"));
        ASSERT_NE(kx_sqlite::getDatabase(), nullptr);
        execute(kx_sqlite::getDatabase(),
                "insert into tbl_mat_prefix(prefix, name, template, remark, sample, unique_attribute) values("
                "'PL01', '定位销', 'P', 'r', 's', '[{\"allow_null\":true,\"candidate_item\":null,"
                "\"multi_value\":false,\"name\":\"长度\",\"regular_expression\":null,\"remark\":\"r\","
                "\"type\":16,\"value\":null}]')");
        tool(wxID_OPEN, file("placement.db"));

        // The manager restores the size from before the maximising first.
        m_frame->Maximize(false);
        placedOnScreen(m_frame.get());
        const wxRect wanted(100, 100, 900, 800);
        m_frame->SetSize(wanted);
        ASSERT_EQ(placedOnScreen(m_frame.get()).GetSize(), wanted.GetSize());
        ASSERT_GT(m_frame->GetScreenPosition().x, 50);
        ASSERT_GT(m_frame->GetScreenPosition().y, 50);
    }

public:
    using MainWindowTest::tool;

    wxWindow* page(int tab) const { return notebook()->GetPage(static_cast<size_t>(tab)); }
    wxWindow* form() const { return findWindow<kx_prefixDetail>(page(materialTab)); }
    wxDataViewListCtrl* list(wxWindow* parent, int id) const { return findWindow<wxDataViewListCtrl>(parent, id); }
    wxWindow* frame() const { return m_frame.get(); }

    // What a click on the tab does.
    void showTab(int tab)
    {
        notebook()->SetSelection(static_cast<size_t>(tab));
        wxYield();
    }

    // What a double click on the first row of the page's list does.
    void openFirstRow(int tab)
    {
        showTab(tab);
        selectRow(list(page(tab), pageListId), 0);
        activateSelection(list(page(tab), pageListId));
    }

protected:
    // Opens the dialog as the user does and, once the window manager has
    // placed it, hands it to `use` and closes it with its close box. Gives
    // where it was placed.
    wxRect openAndClose(const Opening& opening, const std::function<void(wxDialog*)>& use = nullptr)
    {
        wxRect placed;
        wxString title;
        DialogScript script;
        script.answerWith([&](wxDialog* dialog) {
            title = dialog->GetTitle();
            placed = placedOnScreen(dialog);
            if (use)
                use(dialog);
            dialog->Close();
            return wxID_CANCEL;
        });
        opening.open(*this);
        EXPECT_EQ(script.shown().size(), 1u);
        EXPECT_EQ(title, opening.title);
        return placed;
    }

    void expectCentredOnParent(const Opening& opening, const wxRect& placed)
    {
        const wxRect parent = opening.parent(*this)->GetScreenRect();
        const wxPoint offset = centreOf(placed) - centreOf(parent);
        EXPECT_TRUE(std::abs(offset.x) <= 30 && std::abs(offset.y) <= 30)
            << "at " << described(placed) << " over " << described(parent);
    }

private:
    wxNotebook* notebook() const { return dynamic_cast<wxNotebook*>(m_frame->FindWindow(1)); }
};

const Opening jsonView{"JsonView", wxS("流程元数据"),
                       [](DesktopTest& test) { test.openFirstRow(workflowTab); },
                       [](DesktopTest& test) { return test.page(workflowTab); }};

const Opening preview{"Preview", wxS("特有属性"),
                      [](DesktopTest& test) { test.openFirstRow(materialTab); },
                      [](DesktopTest& test) { return test.page(materialTab); }};

// A double click on the attribute of a prefix shown read-only.
const Opening viewedDefinition{"DefinitionOfAShownAttribute", wxS("编码特有属性"),
                               [](DesktopTest& test) {
                                   test.showTab(materialTab);
                                   selectRow(test.list(test.page(materialTab), pageListId), 0);
                                   wxDataViewListCtrl* attributes = test.list(test.form(), attributeListId);
                                   selectRow(attributes, 0);
                                   activateSelection(attributes);
                               },
                               [](DesktopTest& test) { return test.form(); }};

const Opening newDefinition{"DefinitionOfANewAttribute", wxS("编码特有属性"),
                            [](DesktopTest& test) {
                                test.showTab(materialTab);
                                click(findWindow<wxBitmapButton>(test.page(materialTab), wxID_NEW));
                                click(findWindow<wxBitmapButton>(test.form(), wxID_ADD));
                            },
                            [](DesktopTest& test) { return test.form(); }};

const Opening about{"About", wxS("vantrel-Zenna"), [](DesktopTest& test) { test.tool(wxID_ABOUT); },
                    [](DesktopTest& test) { return test.frame(); }};

struct Sequence
{
    const char* name;
    std::vector<Opening> openings;
};

void PrintTo(const Sequence& sequence, std::ostream* os)
{
    *os << sequence.name;
}

class DialogPlacement : public DesktopTest, public testing::WithParamInterface<Sequence>
{
};

const Sequence sequences[] = {
    {"TheJsonViewTwice", {jsonView, jsonView}},
    {"ThePreviewTwice", {preview, preview}},
    {"TheDefinitionDialogTwice", {viewedDefinition, viewedDefinition}},
    {"TheDefinitionDialogReadOnlyThenForANewAttribute", {viewedDefinition, newDefinition}},
    {"ThePreviewAfterTheJsonView", {jsonView, preview}},
    {"AboutAfterTheJsonView", {jsonView, about}},
    {"AboutAfterThePreview", {preview, about}},
    {"AboutAfterTheDefinitionDialog", {newDefinition, about}},
};

TEST_P(DialogPlacement, EachDialogOpensCentredOnItsParent)
{
    for (const Opening& opening : GetParam().openings)
    {
        SCOPED_TRACE(opening.name);
        expectCentredOnParent(opening, openAndClose(opening));
    }
}

std::string sequenceName(const testing::TestParamInfo<Sequence>& sequence)
{
    return sequence.param.name;
}

INSTANTIATE_TEST_SUITE_P(Sequences, DialogPlacement, testing::ValuesIn(sequences), sequenceName);

// Each showing has a dialog of its own; the size the user left the last one
// with, and whether it was maximised, are its owner's to keep.
class KeptDialogSize : public DesktopTest, public testing::WithParamInterface<Opening>
{
};

TEST_P(KeptDialogSize, ADialogOpensAsTheUserLeftTheOneBefore)
{
    const Opening& opening = GetParam();
    wxSize enlarged;
    openAndClose(opening, [&](wxDialog* dialog) {
        const wxSize wanted = dialog->GetSize() + wxSize(100, 40);
        dialog->SetSize(wanted);
        enlarged = placedOnScreen(dialog).GetSize();
        EXPECT_EQ(enlarged, wanted);
    });
    bool maximised = false;
    const wxRect again = openAndClose(opening, [&](wxDialog* dialog) {
        dialog->Maximize();
        placedOnScreen(dialog);
        maximised = dialog->IsMaximized();
    });
    EXPECT_EQ(again.GetSize(), enlarged);
    expectCentredOnParent(opening, again);
    ASSERT_TRUE(maximised);

    bool maximisedAgain = false;
    openAndClose(opening, [&](wxDialog* dialog) { maximisedAgain = dialog->IsMaximized(); });
    EXPECT_TRUE(maximisedAgain);
}

std::string openingName(const testing::TestParamInfo<Opening>& opening)
{
    return opening.param.name;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, KeptDialogSize, testing::Values(jsonView, preview, viewedDefinition), openingName);
} // namespace
