/*
 * Swaps the toolkit's active log target for one that stores messages, then puts the old one back.
 * Captures that overlap must end in reverse order.
 */
#include "wx_log_capture.h"

#include <ostream>

class WxLogCapture::Target : public wxLog
{
public:
    std::vector<WxLogLine> m_lines;

protected:
    // The message as logged, without the time stamp and level prefix that
    // formatting would add.
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
    {
        m_lines.push_back({level, msg.utf8_string()});
    }
};

// The old target is not deleted by the swap, only handed back to be kept.
WxLogCapture::WxLogCapture()
    : m_target(new Target), m_previous(wxLog::SetActiveTarget(m_target))
{
}

WxLogCapture::~WxLogCapture()
{
    // Restored before the delete, so the log never points to a destroyed target.
    wxLog::SetActiveTarget(m_previous);
    delete m_target;
}

const std::vector<WxLogLine>& WxLogCapture::lines() const
{
    return m_target->m_lines;
}

std::vector<std::string> WxLogCapture::errors() const
{
    std::vector<std::string> texts;
    for (const auto& line : m_target->m_lines)
        if (line.level == wxLOG_Error)
            texts.push_back(line.text);
    return texts;
}

void WxLogCapture::clear()
{
    m_target->m_lines.clear();
}

void PrintTo(const WxLogLine& line, std::ostream* os)
{
    *os << "{level " << line.level << ", \"" << line.text << "\"}";
}
