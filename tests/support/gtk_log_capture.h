#pragma once

#include <mutex>
#include <string>
#include <vector>

// Records the critical lines GTK logs (log domain "Gtk") while the capture
// lives; they still go to stderr as well. GTK writes one where a widget is
// laid out against its rules, a size below its minimum or a hidden widget
// sized, which the program otherwise survives without a word.
class GtkLogCapture
{
public:
    GtkLogCapture();
    ~GtkLogCapture();
    GtkLogCapture(const GtkLogCapture&) = delete;
    GtkLogCapture& operator=(const GtkLogCapture&) = delete;

    // The texts of the critical lines, in the order they were logged.
    std::vector<std::string> criticals() const;

private:
    struct Writer;

    mutable std::mutex m_mutex;
    std::vector<std::string> m_criticals;
    GtkLogCapture* m_previous;
};

// Lets the toolkit run the layout and drawing it has pending, as the event
// loop does once a handler has returned: GTK sizes widgets only then.
void layOutAndDraw();
