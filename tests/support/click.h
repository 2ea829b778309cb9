#pragma once

class wxWindow;

// A user's click on `button`. A missing or disabled button cannot be
// clicked: that fails the test, naming the button, and sends nothing.
void click(wxWindow* button);
