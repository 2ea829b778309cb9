#include "click.h"

#include "button_event.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The button as a reader of the failure finds it: its id, and its label or
// its tooltip (an icon button has only the tooltip).
std::string nameOf(const wxWindow* button)
{
    std::string name = "id " + std::to_string(button->GetId());
    if (!button->GetLabel().empty())
        name += " \"" + button->GetLabel().utf8_string() + '"';
    if (!button->GetToolTipText().empty())
        name += " (tooltip \"" + button->GetToolTipText().utf8_string() + "\")";
    return name;
}
} // namespace

void click(wxWindow* button)
{
    ASSERT_NE(button, nullptr) << "there is no button to click";
    ASSERT_TRUE(canBeClicked(button)) << "a disabled button cannot be clicked: " << nameOf(button);
    sendButtonEvent(button);
}
