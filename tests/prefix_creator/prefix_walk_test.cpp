// One walk through the material prefix tab of the real main window, with
// the real editor libraries: a prefix with two attributes is made, saved,
// read back, copied, edited, previewed and deleted.
#include "ctUniqueAttributeManager.h"
#include "dialog_script.h"
#include "dlg_show_uniqueAttribute.h"
#include "dlg_uniqueAttribute.h"
#include "find_window.h"
#include "kx_prefixCreator.h"
#include "kx_prefixDetail.h"
#include "kx_sqlite.h"
#include "list_event.h"
#include "main_window_fixture.h"
#include "partUniqueAttribute.h"
#include "prefix_test_support.h"
#include "query_rows.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dataview.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

using Rows = std::vector<std::vector<std::string>>;

namespace
{
// Picks an entry as a user would. SetSelection sends no event, so the selection event is built and
// sent by hand; without it, code that reacts to a choice would not run. The search is
// case-sensitive.
void choose(wxComboBox* combo, const wxString& text)
{
    const int index = combo->FindString(text, true);
    ASSERT_NE(index, wxNOT_FOUND) << text.utf8_str();
    combo->SetSelection(index);
    wxCommandEvent event(wxEVT_COMBOBOX, combo->GetId());
    event.SetInt(index);
    event.SetString(text);
    event.SetEventObject(combo);
    combo->ProcessWindowEvent(event);
}

// Looks only at direct children of the dialog and returns null when no radio button has the label.
wxRadioButton* radioLabelled(wxWindow* dialog, const wxString& label)
{
    for (wxWindow* child : dialog->GetChildren())
        if (auto* radio = dynamic_cast<wxRadioButton*>(child); radio && radio->GetLabel() == label)
            return radio;
    return nullptr;
}

// What the user types into the definition dialog.
struct Definition
{
    wxString name;
    wxString kind;
    bool nullAllowed;
    wxString remark;
    std::vector<wxString> candidates;
};

// Answers the definition dialog as a user fills it and confirms it; every
// candidate is typed into the text-entry dialog of the add button.
void scriptDefinition(DialogScript& script, const Definition& definition)
{
    // The definition is copied into the answer, which runs later, when the dialog opens. The
    // script is held by reference, as the answer adds further answers to it, so it must live until
    // the dialog is closed.
    script.answerWith([&script, definition](wxDialog* dialog) {
        EXPECT_NE(dynamic_cast<dlg_uniqueAttribute*>(dialog), nullptr);
        // The dialog's text fields are told apart by their form: the multi-line one takes the
        // remark and a single-line one the name. Hidden ones are left alone.
        for (wxWindow* child : dialog->GetChildren())
            if (auto* text = dynamic_cast<wxTextCtrl*>(child); text && text->IsShown())
                text->SetValue(text->IsMultiLine() ? definition.remark : definition.name);
        choose(findWindow<wxComboBox>(dialog, 10), definition.kind);
        radioLabelled(dialog, definition.nullAllowed ? wxS("允许为空") : wxS("不能为空"))->SetValue(true);
        for (const wxString& candidate : definition.candidates)
        {
            // The text answer is queued just before the click that opens the text-entry dialog,
            // one for every candidate.
            script.answerText(candidate);
            click(findWindow<wxBitmapButton>(dialog, 20));
        }
        click(dialog->FindWindow(wxID_OK));
        return wxID_OK;
    });
}

// Runs on the main window and keeps pointers to its first notebook page, the prefix list on it and
// the detail form. The main window owns them all.
class PrefixWalk : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // A fatal failure in the base class only leaves that function, so without this check the
        // lines below would use a frame that may not be there.
        if (HasFatalFailure())
            return;
        auto* notebook = dynamic_cast<wxNotebook*>(m_frame->FindWindow(1));
        ASSERT_NE(notebook, nullptr);
        m_page = dynamic_cast<kx_prefixCreator*>(notebook->GetPage(0));
        ASSERT_NE(m_page, nullptr);
        m_list = findWindow<wxDataViewListCtrl>(m_page, 20);
        m_form = findWindow<kx_prefixDetail>(m_page);
        ASSERT_TRUE(m_list && m_form);
    }

    wxWindow* pageButton(int id) const { return findWindow<wxBitmapButton>(m_page, id); }
    wxWindow* formButton(int id) const { return findWindow<wxBitmapButton>(m_form, id); }
    wxTextCtrl* field(const wchar_t* label) const
    {
        return dynamic_cast<wxTextCtrl*>(fieldBeside(m_form, label));
    }
    // Turns a prefix into the row that shows it, by its place in the first column. If the prefix
    // is not listed, only this helper is left early and the test goes on, marked as failed.
    void selectListed(const std::string& prefix)
    {
        const std::vector<std::string> listed = cellsInColumn(m_list, 0);
        const auto found = std::find(listed.begin(), listed.end(), prefix);
        ASSERT_NE(found, listed.end()) << prefix;
        selectRow(m_list, static_cast<int>(found - listed.begin()));
    }

    kx_prefixCreator* m_page = nullptr;
    wxDataViewListCtrl* m_list = nullptr;
    kx_prefixDetail* m_form = nullptr;
};
} // namespace

TEST_F(PrefixWalk, MakesSavesCopiesEditsPreviewsAndDeletesAMaterialPrefix)
{
    const std::string path = file("walk.db");
    tool(wxID_NEW, path);
    ASSERT_NE(kx_sqlite::getDatabase(), nullptr);

    // A new prefix with two attributes.
    click(pageButton(wxID_NEW));
    field(L"编码前缀")->SetValue("WK01");
    field(L"编码名称")->SetValue(wxS("紧固件"));
    choose(dynamic_cast<wxComboBox*>(fieldBeside(m_form, wxS("模板"))), wxS("外购件"));
    field(L"备注")->SetValue(wxS("螺钉与螺母"));
    field(L"示例")->SetValue("M3");
    // The first attribute is free text that may stay empty; the second takes a number from two
    // candidates and needs a value, which the preview's check relies on further down.
    for (const Definition& definition :
         {Definition{wxS("尺寸"), wxS("文字输入型"), true, wxS("外形尺寸"), {}},
          Definition{wxS("长度"), wxS("数字选择型"), false, wxS("长度档位"), {"5", "12"}}})
    {
        DialogScript script;
        scriptDefinition(script, definition);
        click(formButton(wxID_ADD));
        // Handles what the click left in the event queue while the script is still in scope.
        wxTheApp->ProcessPendingEvents();
    }
    click(findWindow<wxButton>(m_page, wxID_SAVE));

    // What the dialogs must lead to: the candidates typed as "5" and "12" are stored as JSON
    // numbers for the number kind, and the free-text attribute has null for its candidates.
    const std::string attributes =
        R"([{"allow_null":true,"candidate_item":null,"multi_value":false,"name":"尺寸","regular_expression":null,)"
        R"("remark":"外形尺寸","type":16,"value":null},)"
        R"({"allow_null":false,"candidate_item":[5,12],"multi_value":false,"name":"长度","regular_expression":null,)"
        R"("remark":"长度档位","type":2,"value":null}])";
    const Connection reader = secondConnection(path);
    const std::string stored = "select prefix, name, template, remark, sample, unique_attribute from tbl_mat_prefix "
                               "order by log_time";
    EXPECT_EQ(rowsOf(stored, reader.get()), (Rows{{"WK01", "紧固件", "P", "螺钉与螺母", "M3", attributes}}));

    // Opened again, the list shows it; a copy answered No stores nothing.
    tool(wxID_OPEN, path);
    ASSERT_EQ(cellsInColumn(m_list, 0), std::vector<std::string>{"WK01"});
    selectListed("WK01");
    click(pageButton(wxID_COPY));
    {
        DialogScript script;
        // The copy has the prefix of the stored entry, so saving asks first; after No the table
        // must still have a single row.
        script.answerMessage(wxID_NO);
        click(findWindow<wxButton>(m_page, wxID_SAVE));
        EXPECT_EQ(script.only().caption, wxS("前缀已存在"));
    }
    EXPECT_EQ(rowsOf(stored, reader.get()).size(), 1u);
    {
        DialogScript script;
        script.answerMessage(wxID_YES);
        click(findWindow<wxButton>(m_page, wxID_NO));
    }

    // An edit is a second version, listed instead of the first (which is
    // dated back so that the two do not share a second).
    execute(reader.get(), "update tbl_mat_prefix set log_time = datetime(log_time, '-1 minute')");
    // The rows are now a minute apart, so the version saved next is clearly the newer one.
    selectListed("WK01");
    click(pageButton(wxID_EDIT));
    field(L"备注")->SetValue(wxS("螺钉、螺母与垫圈"));
    click(findWindow<wxButton>(m_page, wxID_SAVE));
    // Both versions stay in the table, while the list shows only the newer one: two rows stored,
    // one listed.
    EXPECT_EQ(rowsOf(stored, reader.get()).size(), 2u);
    ASSERT_EQ(m_list->GetItemCount(), 1);
    // Column 3 is the remark, which was changed; column 5 holds the attributes, which the edit
    // must carry over unchanged.
    EXPECT_EQ(cellsOf(m_list)[0][3], "螺钉、螺母与垫圈");
    EXPECT_EQ(cellsOf(m_list)[0][5], attributes);

    // The preview shows the stored JSON indented by 4 and a value row per
    // attribute; its check fails, for the length needs a value.
    selectListed("WK01");
    {
        DialogScript script;
        script.answerWith([&](wxDialog* dialog) {
            EXPECT_NE(dynamic_cast<dlg_show_uniqueAttribute*>(dialog), nullptr);
            wxString text;
            for (wxWindow* child : dialog->GetChildren())
                if (auto* control = dynamic_cast<wxTextCtrl*>(child); control && control->IsMultiLine())
                    text = control->GetValue();
            // Parsing the expected text and dumping it with an indent of 4 compares the layout
            // too, not just the content.
            EXPECT_EQ(text.utf8_string(), nlohmann::json::parse(attributes).dump(4));
            auto* valueForm = findWindow<ctUniqueAttributeManager>(dialog);
            EXPECT_EQ(valueForm ? valueForm->GetChildren().size() : 0u, 2u);
            // Set inside the preview's answer, since the check opens its message box while the
            // preview is still on screen.
            script.answerMessage(wxID_OK);
            EXPECT_EQ(findWindow<wxButton>(dialog, 5000)->GetLabel(), wxS("检查"));
            click(findWindow<wxButton>(dialog, 5000));
            return wxID_CANCEL;
        });
        activateSelection(m_list);
        // The preview is entry 0 and the message box it opened entry 1; the size is asserted first
        // because the next line indexes into the list.
        ASSERT_EQ(script.shown().size(), 2u);
        EXPECT_EQ(script.shown()[1].message, wxS("数据有效性检查未通过，请重试"));
    }

    // A delete removes both versions.
    selectListed("WK01");
    {
        DialogScript script;
        script.answerMessage(wxID_YES);
        // Under the page the id 10 belongs both to the form's attribute list and to this delete
        // button, so the search has to ask for a bitmap button.
        click(pageButton(10));
    }
    EXPECT_TRUE(rowsOf(stored, reader.get()).empty());
    EXPECT_EQ(m_list->GetItemCount(), 0);
}
