#pragma once

#include <wx/colour.h>
#include <wx/string.h>
#include <wx/timer.h>

#include <cstdint>

class wxEvtHandler;
class wxWindow;

// Makes the field that failed a validity check blink red, seven ticks of
// 300 ms. The panel owning it routes its timer's events to tick().
class kx_fieldBlink
{
public:
    kx_fieldBlink(wxEvtHandler* owner, int timerId);
    kx_fieldBlink(const kx_fieldBlink&) = delete;
    kx_fieldBlink& operator=(const kx_fieldBlink&) = delete;

    // The colour a field returns to between and after the red ticks.
    void setNormalColour(const wxColour& colour) { m_normalColour = colour; }

    // Shows the failure box, starts `field` blinking and gives false, for a
    // check to return.
    bool refuse(wxWindow* field, const wxString& message);
    void start(wxWindow* field);
    void tick();

private:
    void paint(const wxColour& colour);

    wxTimer m_timer;
    wxWindow* m_blinkTarget = nullptr;
    std::uint64_t m_blinkCount = 0;
    wxColour m_normalColour;
};
