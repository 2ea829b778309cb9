#pragma once

#include "click.h"

#include <gtest/gtest.h>
#include <wx/colour.h>
#include <wx/string.h>
#include <wx/window.h>

#include <vector>

class wxComboBox;
class wxListBox;
class wxMenu;

// The descendant of `parent` with the id, as the class asked for (null when
// there is none or it is of another class).
template <class Window> Window* byId(const wxWindow* parent, int id)
{
    return dynamic_cast<Window*>(parent->FindWindow(id));
}

// The user picks entry `index` of a combo box or a list box.
void choose(wxComboBox* combo, int index);
void choose(wxListBox* list, int index);

// Clicks `button`, which opens a pop-up menu of `invoker`, and closes the
// menu as soon as it is open; gives the labels of its items as the menu
// holds them ("&&" for a shown "&").
std::vector<wxString> popupLabelsAfterClick(wxWindow* invoker, wxWindow* button);

// The value rows and the definition dialog draw icons of the resource store.
class ResourceTest : public testing::Test
{
protected:
    void SetUp() override;
};

void PrintTo(const wxString& text, std::ostream* os);
