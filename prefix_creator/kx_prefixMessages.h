#pragma once

#include <wx/string.h>

#include <functional>

class wxWindow;

// The message boxes the prefix editor shows for failures and questions.

// An error box (OK, error icon, centred).
void showErrorBox(const wxString& message, const wxString& caption, wxWindow* parent);
// A hint about a field (OK, exclamation icon, centred).
void showHintBox(const wxString& message, const wxString& caption, wxWindow* parent);
// A Yes/No question (exclamation icon, centred); true only for Yes.
bool askYesNo(const wxString& message, const wxString& caption, wxWindow* parent);

// The box of stored unique attributes that cannot be read (no parent).
void showUnreadableAttributes();

// Runs `read`, which reads stored unique-attribute JSON. A fault of the text
// is shown in a box and logged, by its kind (malformed, mistyped, other), and
// gives false.
bool readReportingFaults(const std::function<void()>& read);
