/*
 * Plays the user's part for controls and pop-up menus. Each action sends the matching event
 * synchronously, so the effects of the handlers can be checked as soon as the call returns.
 */
#include "window_probe.h"

#include "wxResource.h"

#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/menu.h>

#include <dlfcn.h>

#include <ostream>

void choose(wxComboBox* combo, int index)
{
    ASSERT_NE(combo, nullptr);
    // Setting the selection from code sends no event, so the handlers hear of the choice only
    // through the one built below.
    combo->SetSelection(index);
    wxCommandEvent event(wxEVT_COMBOBOX, combo->GetId());
    event.SetEventObject(combo);
    event.SetInt(index);
    combo->GetEventHandler()->ProcessEvent(event);
}

void choose(wxListBox* list, int index)
{
    ASSERT_NE(list, nullptr);
    list->SetSelection(index);
    wxCommandEvent event(wxEVT_LISTBOX, list->GetId());
    event.SetEventObject(list);
    event.SetInt(index);
    list->GetEventHandler()->ProcessEvent(event);
}

std::vector<wxString> popupLabelsAfterClick(wxWindow* invoker, wxWindow* button)
{
    // The pop-up runs a loop of its own that no modal hook sees; GTK's own
    // call closes it. The toolkit links GTK, so the call is at hand.
    using Popdown = void (*)(void*);
    static const auto popdown = reinterpret_cast<Popdown>(dlsym(RTLD_DEFAULT, "gtk_menu_popdown"));
    std::vector<wxString> labels;
    if (!popdown)
    {
        ADD_FAILURE() << "GTK's gtk_menu_popdown is not loaded";
        return labels;
    }
    bool opened = false;
    const auto onOpen = [&](wxMenuEvent& event) {
        // Lets other handlers of the menu opening run as well.
        event.Skip();
        wxMenu* menu = event.GetMenu();
        // Only the first menu counts: a later opening adds no labels and queues no second close.
        if (!menu || opened)
            return;
        opened = true;
        for (const wxMenuItem* item : menu->GetMenuItems())
            labels.push_back(item->GetItemLabel());
        // Queued so that the menu is closed from the event loop after this handler has returned,
        // not in the middle of opening.
        wxTheApp->CallAfter([menu] { popdown(menu->m_menu); });
    };
    invoker->Bind(wxEVT_MENU_OPEN, onOpen);
    click(button);
    // The handler refers to locals of this function, so it must not stay bound. Unbind recognises
    // it by the same functor object, which is why it has a name.
    invoker->Unbind(wxEVT_MENU_OPEN, onOpen);
    EXPECT_TRUE(opened) << "no pop-up menu opened";
    return labels;
}

void ResourceTest::SetUp()
{
    // A fatal failure during set-up keeps GoogleTest from running the test body.
    ASSERT_TRUE(wxResource::init(wxString::FromUTF8(TEST_RESOURCE_DB)));
}

// GoogleTest picks this overload by argument lookup when it prints a wxString in a failure.
void PrintTo(const wxString& text, std::ostream* os)
{
    *os << '"' << text.utf8_string() << '"';
}
