// The display of their own that placement tests run on: a window manager
// places windows there as on a user's desktop.
#include "dialog_script.h"
#include "window_manager.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/frame.h>

#include <cstdlib>

namespace
{
wxPoint centreOf(const wxRect& rect)
{
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}
} // namespace

TEST(WindowManager, RunsOnTheDisplayOfTheTest)
{
    EXPECT_TRUE(windowManagerRuns());
}

TEST(WindowManager, PlacesADialogMadeWhenUsedAndCentredOnItsParent)
{
    ASSERT_TRUE(windowManagerRuns());
    wxFrame parent(nullptr, wxID_ANY, "parent", wxDefaultPosition, wxSize(640, 480));
    placedOnScreen(&parent);
    // Away from the corner, where a dialog the manager did not centre lands.
    parent.Move(400, 300);
    const wxRect parentRect = placedOnScreen(&parent);
    ASSERT_GT(parentRect.x, 300);

    wxDialog dialog(&parent, wxID_ANY, "dialog", wxDefaultPosition, wxSize(300, 200));
    dialog.Centre(wxBOTH);
    wxRect dialogRect;
    DialogScript dialogs;
    dialogs.answerWith([&](wxDialog* shown) {
        dialogRect = placedOnScreen(shown);
        shown->Hide();
        return wxID_OK;
    });
    dialog.ShowModal();

    const wxPoint offset = centreOf(dialogRect) - centreOf(parentRect);
    EXPECT_LE(std::abs(offset.x), 30) << "dialog at " << dialogRect.x << "," << dialogRect.y;
    EXPECT_LE(std::abs(offset.y), 30) << "dialog at " << dialogRect.x << "," << dialogRect.y;
}
