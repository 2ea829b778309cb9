#pragma once

#include <memory>

class wxFrame;

// The toolkit gives a dialog made without a parent the active window, or
// else the application's top window, as its parent. While one of these lives,
// another shown frame is both, so that a dialog given a window of the test as
// its parent can be told from one given none.
class OtherTopWindow
{
public:
    OtherTopWindow();
    ~OtherTopWindow();
    OtherTopWindow(const OtherTopWindow&) = delete;
    OtherTopWindow& operator=(const OtherTopWindow&) = delete;

    wxFrame* get() const { return m_frame.get(); }

private:
    std::unique_ptr<wxFrame> m_frame;
};
