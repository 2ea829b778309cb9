/*
 * Puts a fresh form in a shown frame for each test and reads back what the form made of stored
 * definitions. Input goes in as JSON: definition builds one object, textOf joins objects into the
 * array text, and the form turns that text into rows. The row helpers then find the windows among
 * the form's children, so SetUp must have run before they are used.
 */
#pragma once

#include "ctUniqueAttributeManager.h"
#include "find_window.h"
#include "partUniqueAttribute.h"
#include "window_probe.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <wx/bmpbuttn.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

inline constexpr int ID_SHOW_CANDIDATES = 5102;
inline const wxColour kPink(255, 216, 216);
inline const wxColour kWhite(255, 255, 255);

// One stored definition with every key present.
inline nlohmann::json definition(int type, nlohmann::json candidates = nullptr, nlohmann::json value = nullptr,
                                 bool allowNull = false, const std::string& name = "A")
{
    // Each inner pair starts with a string, so the JSON library makes this an object and not an
    // array of arrays. A nullptr default becomes a JSON null: the key stays present.
    return {{"allow_null", allowNull}, {"candidate_item", std::move(candidates)}, {"multi_value", false},
            {"name", name},            {"regular_expression", nullptr},          {"remark", "R"},
            {"type", type},            {"value", std::move(value)}};
}

// The stored text of a prefix with these definitions.
inline std::string textOf(std::initializer_list<nlohmann::json> definitions)
{
    // Starting from an explicit array makes an empty list give "[]"; a default-constructed value
    // would give "null".
    nlohmann::json all = nlohmann::json::array();
    for (const nlohmann::json& one : definitions)
        all.push_back(one);
    return all.dump();
}

// A value form in a shown window, filled from stored definitions.
class ValueForm : public ResourceTest
{
public:
    void SetUp() override
    {
        ResourceTest::SetUp();
        m_frame = new wxFrame(nullptr, wxID_ANY, "preview");
        m_frame->Show();
        m_form = makeForm(OS_NEW);
    }

    // The frame deletes its child windows, the form among them. A plain delete does this at once,
    // where Destroy would leave a top-level window to a later idle moment.
    void TearDown() override { delete m_frame; }

    ctUniqueAttributeManager* makeForm(tp_operationStatus status)
    {
        auto* form = new ctUniqueAttributeManager(m_frame, status, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                  wxTAB_TRAVERSAL, wxPanelNameStr);
        // SetSizer deletes the sizer set before, so after a second call only the newest form is
        // laid out; earlier forms stay children of the frame. The caller assigns m_form itself if
        // the helpers are to look at the new one.
        m_frame->SetSizer(new wxBoxSizer(wxVERTICAL));
        m_frame->GetSizer()->Add(form, 1, wxEXPAND);
        return form;
    }

    std::vector<partUniqueAttribute*> rows() const { return childrenOf<partUniqueAttribute>(m_form); }
    partUniqueAttribute* onlyRow() const
    {
        // A check that does not return, since the ASSERT macros need a void function. With two
        // rows the test fails but the first is still returned.
        EXPECT_EQ(rows().size(), 1u);
        return rows().empty() ? nullptr : rows().front();
    }
    static wxTextCtrl* fieldOf(const partUniqueAttribute* row)
    {
        // Searches direct children only, while buttonOf also finds a button nested deeper.
        const auto fields = childrenOf<wxTextCtrl>(row);
        return fields.empty() ? nullptr : fields.front();
    }
    static wxBitmapButton* buttonOf(const partUniqueAttribute* row)
    {
        return byId<wxBitmapButton>(row, ID_SHOW_CANDIDATES);
    }
    // The texts the candidate pop-up offers.
    static std::vector<wxString> candidatesOf(partUniqueAttribute* row)
    {
        return popupLabelsAfterClick(row, buttonOf(row));
    }
    // The row made from one definition; its field's text.
    wxString shownValue(const nlohmann::json& one)
    {
        // onlyRow expects exactly one row, so those of an earlier call must go first.
        m_form->clearForm();
        m_form->generateForm(textOf({one}));
        const wxTextCtrl* field = fieldOf(onlyRow());
        return field ? field->GetValue() : "(no field)";
    }

    wxFrame* m_frame = nullptr;
    ctUniqueAttributeManager* m_form = nullptr;
};
