/*
 * Drives the template dialog through clicks, closes and focus events, and checks what follows: the
 * events queued to its parent, the text left in its fields and whether it is still shown. An
 * ItemReceiver is the parent of the dialogs made here; it turns each record posted to it into a
 * PostedItem that can be compared. Queued events arrive only once ProcessPendingEvents runs, so a
 * test clicks, runs the queue and then compares. The first test instead examines the dialogs that
 * the catalogue panels make for themselves.
 */
#include "dlg_template.h"
#include "kind_list_fixture.h"
#include "kx_tplCreator.h"
#include "template_event.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valnum.h>

#include <cstdint>
#include <memory>

namespace
{
const long dialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER;

// A copy of one event and its record, with the strings in UTF-8. Tests compare these because the
// record itself is gone once receive returns.
struct PostedItem
{
    wxEventType type;
    int id;
    std::uint32_t index;
    std::string name;
    std::string value;

    bool operator==(const PostedItem& other) const
    {
        return type == other.type && id == other.id && index == other.index && name == other.name &&
               value == other.value;
    }
};

void PrintTo(const PostedItem& item, std::ostream* os)
{
    *os << "{type " << item.type << ", id " << item.id << ", index " << item.index << ", \"" << item.name
        << "\", \"" << item.value << "\"}";
}

// Stands in for a kind-list panel: takes every item posted to it and, as a
// panel does, deletes the record.
class ItemReceiver : public wxPanel
{
public:
    explicit ItemReceiver(wxWindow* parent) : wxPanel(parent)
    {
        // These are plain wxEventType values, which carry no event class; the wxEventTypeTag tells
        // Bind that receive takes a wxCommandEvent.
        for (const wxEventType* type : {&EVENT_NEW_MAT_TEMPLATE, &EVENT_EDIT_MAT_TEMPLATE, &EVENT_NEW_DOC_TEMPLATE,
                                        &EVENT_EDIT_DOC_TEMPLATE, &EVENT_NEW_SUP_TEMPLATE, &EVENT_EDIT_SUP_TEMPLATE})
            Bind(wxEventTypeTag<wxCommandEvent>(*type), &ItemReceiver::receive, this);
    }

    std::vector<PostedItem> received;

private:
    void receive(wxCommandEvent& event)
    {
        // Ownership is taken before anything is checked, so the record is freed however this
        // function is left. The client data is an untyped pointer: the cast holds only while the
        // poster sends a templateItemInfo.
        const std::unique_ptr<templateItemInfo> item(static_cast<templateItemInfo*>(event.GetClientData()));
        ASSERT_NE(item, nullptr);
        received.push_back({event.GetEventType(), event.GetId(), item->m_index, item->m_name.utf8_string(),
                            item->m_value.utf8_string()});
    }
};

class ItemDialog : public TemplateTest
{
protected:
    // Each call makes a new receiver, so `received` starts empty and m_receiver means the latest
    // one. Earlier receivers and their dialogs stay children of m_frame, which destroys them with
    // itself.
    dlg_template* makeDialog(tp_partType partType)
    {
        m_receiver = new ItemReceiver(m_frame.get());
        return new dlg_template(partType, m_receiver, wxID_ANY, wxS("编码模板编辑"), wxDefaultPosition, wxDefaultSize,
                                dialogStyle, wxDialogNameStr);
    }

    // The texts come in the order of fieldsOf: the name first, then the value.
    static std::vector<std::string> fieldTexts(const wxDialog* dialog)
    {
        std::vector<std::string> texts;
        for (const wxTextCtrl* field : fieldsOf(dialog))
            texts.push_back(field->GetValue().utf8_string());
        return texts;
    }

    ItemReceiver* m_receiver = nullptr;
};
} // namespace

TEST_F(ItemDialog, EachPanelOwnsOneHiddenWithItsTitleFieldsAndButtons)
{
    for (const Catalogue& catalogue : catalogues())
    {
        SCOPED_TRACE(catalogue.label);
        wxWindow* panel = catalogue.make(m_frame.get());
        dlg_template* dialog = nullptr;
        for (wxWindow* child : panel->GetChildren())
            if (auto* found = dynamic_cast<dlg_template*>(child))
                dialog = found;
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_EQ(dialog->GetTitle(), wxS("编码模板编辑"));
        // Masked, so that the dialog may carry further style flags but must have every one of
        // these.
        EXPECT_EQ(dialog->GetWindowStyleFlag() & dialogStyle, dialogStyle);

        std::vector<std::string> labels;
        for (const wxWindow* child : dialog->GetChildren())
            if (auto* label = dynamic_cast<const wxStaticText*>(child))
                labels.push_back(label->GetLabel().utf8_string());
        EXPECT_EQ(labels, (std::vector<std::string>{"模板名称", "模板值"}));

        const struct
        {
            int id;
            const char* label;
        } buttons[] = {{dlg_template::m_id_btn_ok, "确定"}, {dlg_template::m_id_btn_cancel, "取消"}};
        for (const auto& expected : buttons)
        {
            // FindWindow gives null for an unknown id and the cast gives null for another kind of
            // window, so the assertion below covers both.
            auto* button = dynamic_cast<wxButton*>(dialog->FindWindow(expected.id));
            ASSERT_NE(button, nullptr) << expected.id;
            EXPECT_EQ(button->GetLabel().utf8_string(), expected.label);
        }

        const std::vector<wxTextCtrl*> fields = fieldsOf(dialog);
        ASSERT_EQ(fields.size(), 2u);
        EXPECT_TRUE(fields[0]->IsEmpty());
        EXPECT_EQ(fields[0]->GetValidator(), nullptr);
        // The cast succeeds only for a validator of exactly this number type; a signed one would
        // give null. The limits checked here don't keep 0 or 600 out of the field, as the last
        // test shows.
        auto* validator = dynamic_cast<wxIntegerValidator<unsigned int>*>(fields[1]->GetValidator());
        ASSERT_NE(validator, nullptr) << "an unsigned-integer validator";
        EXPECT_EQ(validator->GetMin(), 1u);
        EXPECT_EQ(validator->GetMax(), 500u);

        // Names and values in two rows; the fields take the width, the
        // buttons sit right below them.
        wxSizer* sizer = dialog->GetSizer();
        ASSERT_EQ(sizer->GetItemCount(), 2u);
        // The index is spelled size_t{0} because a bare 0 could also be a null window or sizer
        // pointer, which other overloads of GetItem take.
        expectPlacing(sizer->GetItem(size_t{0}), {1, wxEXPAND | wxALL, 5});
        expectPlacing(sizer->GetItem(size_t{1}), {0, wxALIGN_RIGHT | wxALL, 5});
        auto* grid = dynamic_cast<wxFlexGridSizer*>(sizer->GetItem(size_t{0})->GetSizer());
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->GetCols(), 2);
        EXPECT_EQ(grid->GetVGap(), 9);
        EXPECT_EQ(grid->GetHGap(), 25);
        EXPECT_TRUE(grid->IsColGrowable(1));
        EXPECT_FALSE(grid->IsColGrowable(0));
        // GetItem gives null for a field that isn't in the grid, and expectPlacing reports that as
        // a failure.
        for (wxTextCtrl* field : fields)
            expectPlacing(grid->GetItem(field), {1, wxEXPAND, 0});
    }
}

TEST_F(ItemDialog, OkQueuesTheItemByCatalogueAndStatusToTheParentAndHides)
{
    // The index expected for a new item, although every case hands the dialog index 2: OS_EDIT
    // posts that 2 back, OS_NEW posts this value in its place.
    const std::uint32_t newItem = 0xFFFFFFFFu;
    const struct
    {
        tp_partType partType;
        tp_operationStatus status;
        const wxEventType* posted;  // null: nothing is posted
        std::uint32_t index;
    } cases[] = {
        {MATERIAL, OS_NEW, &EVENT_NEW_MAT_TEMPLATE, newItem},
        {MATERIAL, OS_EDIT, &EVENT_EDIT_MAT_TEMPLATE, 2},
        {DOCUMENT, OS_NEW, &EVENT_NEW_DOC_TEMPLATE, newItem},
        {DOCUMENT, OS_EDIT, &EVENT_EDIT_DOC_TEMPLATE, 2},
        {SUPPLIER, OS_NEW, &EVENT_NEW_SUP_TEMPLATE, newItem},
        {SUPPLIER, OS_EDIT, &EVENT_EDIT_SUP_TEMPLATE, 2},
        {NOTHING, OS_NEW, nullptr, 0},
        {NOTHING, OS_EDIT, nullptr, 0},
        {MATERIAL, OS_BROWSE, nullptr, 0},
        {SUPPLIER, static_cast<tp_operationStatus>(2), nullptr, 0},
    };
    // Every case gets its own dialog and receiver, so neither status, text nor received items
    // carry over. For MATERIAL with OS_EDIT the receiver must end up with EVENT_EDIT_MAT_TEMPLATE,
    // id 0, index 2, "组装件" and "P".
    for (const auto& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "part type " << test.partType << ", status " << test.status);
        dlg_template* dialog = makeDialog(test.partType);
        dialog->Show();
        dialog->setOperationStatus(test.status);
        // A letter survives in the value field while it has no focus.
        dialog->setTemplateInfo({2, wxS("组装件"), "P"});
        click(dialog->FindWindow(dlg_template::m_id_btn_ok));
        // Checked before the queue runs: an event sent directly would already have been received
        // here.
        EXPECT_TRUE(m_receiver->received.empty()) << "queued, not sent";
        wxTheApp->ProcessPendingEvents();

        // Posting goes together with emptying and hiding. Where nothing is posted, the dialog must
        // stay open with the user's text untouched.
        if (test.posted)
        {
            EXPECT_EQ(m_receiver->received, (std::vector<PostedItem>{{*test.posted, 0, test.index, "组装件", "P"}}));
            EXPECT_FALSE(dialog->IsShown());
            EXPECT_EQ(fieldTexts(dialog), (std::vector<std::string>{"", ""}));
        }
        else
        {
            EXPECT_TRUE(m_receiver->received.empty());
            EXPECT_TRUE(dialog->IsShown());
            EXPECT_EQ(fieldTexts(dialog), (std::vector<std::string>{"组装件", "P"}));
        }
        // Cases that post nothing leave their dialog open; it must not stay on the screen during
        // the next case.
        dialog->Hide();
    }
}

// The dialog doesn't insist on a name or a value: both reach the parent as empty strings.
TEST_F(ItemDialog, OkWithEmptyFieldsStillPostsAnItem)
{
    dlg_template* dialog = makeDialog(DOCUMENT);
    dialog->setOperationStatus(OS_NEW);
    click(dialog->FindWindow(dlg_template::m_id_btn_ok));
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(m_receiver->received, (std::vector<PostedItem>{{EVENT_NEW_DOC_TEMPLATE, 0, 0xFFFFFFFFu, "", ""}}));
}

TEST_F(ItemDialog, CancelAndCloseEmptyTheFieldsAndHideWithoutPosting)
{
    dlg_template* dialog = makeDialog(MATERIAL);
    // Both ways use the same dialog, so the second pass also shows that it can be shown and filled
    // again after being cancelled.
    for (const char* way : {"cancel", "close"})
    {
        SCOPED_TRACE(way);
        dialog->Show();
        dialog->setOperationStatus(OS_NEW);
        dialog->setTemplateName(wxS("外购件"));
        dialog->setTemplateValue("80");
        if (std::string(way) == "cancel")
            click(dialog->FindWindow(dlg_template::m_id_btn_cancel));
        else
            EXPECT_TRUE(dialog->Close());
        wxTheApp->ProcessPendingEvents();

        EXPECT_TRUE(m_receiver->received.empty());
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_EQ(fieldTexts(dialog), (std::vector<std::string>{"", ""}));
        // Closing hides it; it is there for the next use.
        EXPECT_EQ(m_receiver->GetChildren().GetCount(), 1u);
        // A top-level window told to destroy itself can remain among its parent's children until
        // it is really deleted, so the count above isn't enough.
        EXPECT_FALSE(dialog->IsBeingDeleted());
    }
}

TEST_F(ItemDialog, TheValueFieldDropsANonNumberWhenItLosesFocusButKeepsNumbersOutOfRange)
{
    dlg_template* dialog = makeDialog(MATERIAL);
    wxTextCtrl* value = fieldsOf(dialog).at(1);
    // The validator's range is 1 to 500, yet "0" and "600" stay as typed; only "P", which is no
    // number at all, is emptied.
    const struct
    {
        const char* typed;
        const char* kept;
    } cases[] = {{"P", ""}, {"0", "0"}, {"600", "600"}, {"12", "12"}};
    for (const auto& test : cases)
    {
        // SetValue involves no key presses, so even a letter gets past a validator that filters
        // typing.
        value->SetValue(test.typed);
        // The event is made by hand, so the result doesn't depend on which window really has the
        // focus. ProcessWindowEvent offers it to the field's validator as it would a real one.
        wxFocusEvent leaving(wxEVT_KILL_FOCUS, value->GetId());
        leaving.SetEventObject(value);
        value->ProcessWindowEvent(leaving);
        EXPECT_EQ(value->GetValue().utf8_string(), test.kept) << test.typed;
    }
}
