#pragma once

// The prefix detail form's fields, found by their labels as the user finds
// them; shared by the tests and the benchmarks, header-only, so that a
// benchmark can use it without the test framework.
#include "find_window.h"

#include <wx/combobox.h>
#include <wx/textctrl.h>

struct PrefixFormFields
{
    explicit PrefixFormFields(const wxWindow* form)
        : prefix(findFieldBeside<wxTextCtrl>(form, wxS("编码前缀"))),
          name(findFieldBeside<wxTextCtrl>(form, wxS("编码名称"))),
          kind(findFieldBeside<wxComboBox>(form, wxS("模板"))),
          remark(findFieldBeside<wxTextCtrl>(form, wxS("备注"))),
          sample(findFieldBeside<wxTextCtrl>(form, wxS("示例")))
    {
    }

    // Whether every field is there, each of its kind.
    bool found() const { return prefix && name && kind && remark && sample; }

    wxTextCtrl* prefix;
    wxTextCtrl* name;
    wxComboBox* kind;
    wxTextCtrl* remark;
    wxTextCtrl* sample;
};
