#pragma once

// Answers the message boxes a benchmark expects with `answer` (OK unless
// given), and counts them; any other dialog goes on to the hook that reports
// it.
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

class AnsweredBoxes : public wxModalDialogHook
{
public:
    explicit AnsweredBoxes(int answer = wxID_OK) : m_answer(answer) { Register(); }

    int count() const { return m_count; }

protected:
    int Enter(wxDialog* dialog) override
    {
        if (!dynamic_cast<wxMessageDialog*>(dialog))
            return wxID_NONE;
        ++m_count;
        return m_answer;
    }
    void Exit(wxDialog*) override {}

private:
    int m_answer;
    int m_count = 0;
};
