#pragma once

#include <functional>

class wxWindow;

// The message boxes that only the prefix editor shows.

// The prefix list or the kind choices could not be read.
void showPrefixReadFailure(wxWindow* parent);
// A prefix could not be bound to its insert or delete.
void showPrefixBindFailure(wxWindow* parent);

// Runs `read`, which reads stored unique-attribute JSON. A fault of the text
// is shown in a box and logged, by its kind (malformed, mistyped, other), and
// gives false.
bool readReportingFaults(const std::function<void()>& read);
