#pragma once

// Answers the message boxes a benchmark expects with OK, and counts them;
// any other dialog goes on to the hook that reports it.
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

class AnsweredBoxes : public wxModalDialogHook
{
public:
    AnsweredBoxes() { Register(); }

    int count() const { return m_count; }

protected:
    int Enter(wxDialog* dialog) override
    {
        if (!dynamic_cast<wxMessageDialog*>(dialog))
            return wxID_NONE;
        ++m_count;
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

private:
    int m_count = 0;
};
