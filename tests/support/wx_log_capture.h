#pragma once

#include <wx/log.h>

#include <string>
#include <vector>

struct WxLogLine
{
    wxLogLevel level;
    std::string text;  // UTF-8

    bool operator==(const WxLogLine& other) const { return level == other.level && text == other.text; }
};

// Records what goes to the toolkit's log (wxLogError and friends) while the
// capture lives, instead of the test binary's stderr target.
class WxLogCapture
{
public:
    WxLogCapture();
    ~WxLogCapture();
    WxLogCapture(const WxLogCapture&) = delete;
    WxLogCapture& operator=(const WxLogCapture&) = delete;

    const std::vector<WxLogLine>& lines() const;
    std::vector<std::string> errors() const;  // the texts of wxLOG_Error lines
    void clear();

private:
    class Target;
    Target* m_target;  // owned by the toolkit's log while active
    wxLog* m_previous;
};

void PrintTo(const WxLogLine& line, std::ostream* os);
