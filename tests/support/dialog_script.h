#pragma once

#include <wx/modalhook.h>
#include <wx/string.h>

#include <deque>
#include <functional>
#include <vector>

class wxDialog;
class wxWindow;

// What a test learns about one modal dialog the code under test opened.
struct ShownDialog
{
    enum class Kind { message, file, textEntry, other };

    Kind kind = Kind::other;
    wxString className;
    wxString message;
    wxString caption;
    long style = 0;
    wxWindow* parent = nullptr;
    wxString wildcard;  // file dialogs
    wxString value;     // text-entry dialogs: the value offered
};

// Answers the modal dialogs of one test, in order, and records each of them.
// A dialog beyond the script, or of another kind than scripted, fails the
// test and is cancelled; an answer left unused fails it at the end.
class DialogScript : public wxModalDialogHook
{
public:
    DialogScript();
    ~DialogScript() override;

    // wxID_OK, wxID_YES, wxID_NO or wxID_CANCEL for a message box.
    DialogScript& answerMessage(int id);
    DialogScript& answerFile(const wxString& path);
    DialogScript& cancelFile();
    DialogScript& answerText(const wxString& text);
    DialogScript& cancelText();
    // Any dialog, of any kind: `respond` sees it fully built, just before it
    // would show, and returns the id that ShowModal hands back.
    DialogScript& answerWith(std::function<int(wxDialog*)> respond);

    const std::vector<ShownDialog>& shown() const { return m_shown; }
    const ShownDialog& only() const;

protected:
    int Enter(wxDialog* dialog) override;

private:
    struct Answer
    {
        ShownDialog::Kind kind;
        int id;
        wxString text;
        std::function<int(wxDialog*)> respond = nullptr;
    };

    std::deque<Answer> m_answers;
    std::vector<ShownDialog> m_shown;
};

// Fails and cancels every modal dialog that no test script expected, so a
// stray box cannot hang the test run.
class UnexpectedDialogGuard : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override;
};

ShownDialog describeDialog(wxDialog* dialog);

// Fails the test unless `shown` has the title `title`, the parent `parent`
// and every flag of `style`.
void expectDialog(const ShownDialog& shown, const wxString& title, const wxWindow* parent, long style);

// Fails the test unless `box` is a message box with exactly this message,
// caption, style and parent. `parent`: the top-level window the box was shown
// over. The toolkit gives a box of a window inside a frame that frame, and a
// box without a parent the active window.
void expectBox(const ShownDialog& box, const wxString& message, const wxString& caption, long style,
               const wxWindow* parent);
