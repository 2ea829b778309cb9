#include "kx_fieldBlink.h"

#include "kx_messageBox.h"

#include <wx/window.h>

namespace
{
constexpr int tickMilliseconds = 300;
// Counted from 0, even ticks paint red and odd ones normal; the blink ends
// after tick 6, which turns back to normal at once.
constexpr std::uint64_t lastTick = 6;
} // namespace

kx_fieldBlink::kx_fieldBlink(wxEvtHandler* owner, int timerId) : m_timer(owner, timerId)
{
}

bool kx_fieldBlink::refuse(wxWindow* field, const wxString& message)
{
    kx_showCheckFailure(message, tp_boxIcon::error, nullptr);
    start(field);
    return false;
}

void kx_fieldBlink::start(wxWindow* field)
{
    // A field left in the middle of its blink would otherwise stay red.
    if (m_blinkTarget && m_blinkTarget != field)
        paint(m_normalColour);
    m_blinkTarget = field;
    m_timer.Start(tickMilliseconds, wxTIMER_CONTINUOUS);
}

void kx_fieldBlink::tick()
{
    if (!m_blinkTarget)
        return;
    paint(m_blinkCount % 2 == 1 ? m_normalColour : *wxRED);
    ++m_blinkCount;
    if (m_blinkCount > lastTick)
    {
        m_timer.Stop();
        paint(m_normalColour);
        m_blinkCount = 0;
    }
}

void kx_fieldBlink::paint(const wxColour& colour)
{
    m_blinkTarget->SetBackgroundColour(colour);
    m_blinkTarget->Refresh();
}
