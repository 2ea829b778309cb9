#pragma once

#include "kx_uniqueAttribute.h"
#include "prefix_creator_export.h"
#include "tp_partType.h"

#include <nlohmann/json.hpp>
#include <wx/arrstr.h>
#include <wx/panel.h>

#include <string>

class wxBitmapButton;
class wxBoxSizer;
class wxStaticText;
class wxTextCtrl;

// The keys of a unique-attribute object that a value row reads and writes.
struct PREFIX_CREATOR_EXPORT stPartUniqueAttribute
{
    static const std::string m_key_name;
    static const std::string m_key_type;
    static const std::string m_key_multiValue;
    static const std::string m_key_regularExpression;
    static const std::string m_key_candidateItem;
    static const std::string m_key_remark;
    static const std::string m_key_allowNull;
    static const std::string m_key_value;
};

// One row of the value form: the attribute's name and a field for its value,
// with a pop-up of candidates for the choice kinds and the boolean kind. A
// row of a kind outside the five shows only its name and has no value.
class PREFIX_CREATOR_EXPORT partUniqueAttribute : public wxPanel
{
public:
    // `definition` is one attribute object; every key must be present. A
    // missing or mistyped key raises the JSON library's type error before
    // any window is made.
    partUniqueAttribute(wxWindow* parent, const nlohmann::json& definition, tp_operationStatus status, int id,
                        const wxPoint& pos, const wxSize& size, long style, const wxString& name);
    ~partUniqueAttribute() override;

    wxString getName() const;
    void clearForm();
    void setOperationStatus(tp_operationStatus status);
    // Colours the field pink when its value is invalid, white when valid.
    bool validityCheck();
    nlohmann::json genJson() const;
    // Sets the value field to the UTF-8 text.
    void fillForm(const std::string& value);

    static constexpr char m_false_string[] = "false";
    static constexpr char m_true_string[] = "true";

private:
    void readDefinition(const nlohmann::json& definition);
    void readCandidates(const nlohmann::json& candidates);
    static wxArrayString booleanCandidates();
    void makeValueField(bool readOnly, const wxString& text, const wxString& tooltip);
    void placeItems();
    void showCandidates(wxCommandEvent& event);
    // A choice from the candidate pop-up: the item's id is the candidate's index.
    void chooseCandidate(wxCommandEvent& event);

    wxStaticText* lbl_attributeName = nullptr;
    wxTextCtrl* txt_value = nullptr;
    wxBitmapButton* btn_showCandidates = nullptr;
    wxBoxSizer* m_sizer = nullptr;
    wxString m_name;
    tp_unique_attribute_type m_type = UA_BOOLEAN;
    wxArrayString m_candidateItems;
    wxString m_regularExpression;
    bool m_allowNull = true;
    bool m_multiValue = false;
    wxString m_remark;
    wxString m_value;
    tp_operationStatus m_operationStatus;
};
