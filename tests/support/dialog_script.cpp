/*
 * Answers modal dialogs in place of a user through the toolkit's modal hook. ShowModal calls Enter
 * first, and any result but wxID_NONE becomes its return value without the dialog being shown. The
 * script records a description of the dialog, takes the next answer from the front of its queue
 * and applies it; the expect functions then compare the recorded descriptions.
 */
#include "dialog_script.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include <chrono>
#include <thread>

namespace
{
// Leaves the chooser at `path` as a user's pick leaves it. GTK's chooser
// takes a path in its own time (until then it reports none); one closed
// before that goes on working on it afterwards, on parts already gone, and
// logs critical lines the code under test did not cause.
void choose(wxFileDialogBase* chooser, const wxString& path)
{
    chooser->SetPath(path);
    // The wait is bounded: if the chooser still reports no path after two seconds, the script goes
    // on with its answer.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (chooser->GetPath().empty() && std::chrono::steady_clock::now() < deadline)
    {
        // The argument true makes a nested yield return quietly instead of raising an assertion.
        wxTheApp->Yield(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
} // namespace

ShownDialog describeDialog(wxDialog* dialog)
{
    ShownDialog shown;
    shown.className = dialog->GetClassInfo()->GetClassName();
    shown.caption = dialog->GetTitle();
    shown.style = dialog->GetWindowStyle();
    shown.parent = dialog->GetParent();
    // A dialog matching none of these classes keeps Kind::other and an empty message, so only
    // answerWith can answer it.
    if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog))
    {
        shown.kind = ShownDialog::Kind::message;
        shown.message = box->GetMessage();
        // A message box holds its own caption and style flags, which replace the general window
        // values read above.
        shown.caption = box->GetCaption();
        shown.style = box->GetMessageDialogStyle();
    }
    else if (auto* file = dynamic_cast<wxFileDialogBase*>(dialog))
    {
        shown.kind = ShownDialog::Kind::file;
        shown.message = file->GetMessage();
        shown.wildcard = file->GetWildcard();
    }
    else if (auto* entry = dynamic_cast<wxTextEntryDialog*>(dialog))
    {
        shown.kind = ShownDialog::Kind::textEntry;
        shown.value = entry->GetValue();
    }
    return shown;
}

void expectDialog(const ShownDialog& shown, const wxString& title, const wxWindow* parent, long style)
{
    EXPECT_EQ(shown.caption, title);
    EXPECT_EQ(shown.parent, parent) << "of " << title.utf8_str();
    // Only the flags asked for are compared: A|B passes against a dialog with A|B|C, and a style
    // of 0 always passes. expectBox compares the whole style instead.
    EXPECT_EQ(shown.style & style, style) << "of " << title.utf8_str();
}

void expectBox(const ShownDialog& box, const wxString& message, const wxString& caption, long style,
               const wxWindow* parent)
{
    EXPECT_EQ(box.kind, ShownDialog::Kind::message);
    EXPECT_EQ(box.message, message);
    EXPECT_EQ(box.caption, caption);
    EXPECT_EQ(box.style, style) << "for " << message.utf8_str();
    EXPECT_EQ(box.parent, parent) << "for " << message.utf8_str();
}

DialogScript::DialogScript()
{
    // The newest hook is asked first, so a script takes precedence over a guard registered before
    // it.
    Register();
}

DialogScript::~DialogScript()
{
    // Taken out of the hook chain before the members go, so that no dialog reaches a
    // half-destroyed script.
    Unregister();
    EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " scripted dialog answer(s) were never used";
}

DialogScript& DialogScript::answerMessage(int id)
{
    m_answers.push_back({ShownDialog::Kind::message, id, wxString()});
    return *this;
}

DialogScript& DialogScript::answerFile(const wxString& path)
{
    m_answers.push_back({ShownDialog::Kind::file, wxID_OK, path});
    return *this;
}

DialogScript& DialogScript::cancelFile()
{
    m_answers.push_back({ShownDialog::Kind::file, wxID_CANCEL, wxString()});
    return *this;
}

DialogScript& DialogScript::answerText(const wxString& text)
{
    m_answers.push_back({ShownDialog::Kind::textEntry, wxID_OK, text});
    return *this;
}

DialogScript& DialogScript::cancelText()
{
    m_answers.push_back({ShownDialog::Kind::textEntry, wxID_CANCEL, wxString()});
    return *this;
}

DialogScript& DialogScript::answerWith(std::function<int(wxDialog*)> respond)
{
    // The kind and id are placeholders that Enter ignores when respond is set, so respond must not
    // be empty. If it returns wxID_NONE, the hook declines and the dialog goes on to the next hook
    // or to the screen.
    m_answers.push_back({ShownDialog::Kind::other, wxID_NONE, wxString(), std::move(respond)});
    return *this;
}

const ShownDialog& DialogScript::only() const
{
    // Static, so the returned reference stays valid when no dialog was recorded.
    static const ShownDialog none;
    EXPECT_EQ(m_shown.size(), 1u) << "expected exactly one dialog";
    return m_shown.empty() ? none : m_shown.front();
}

int DialogScript::Enter(wxDialog* dialog)
{
    // Recorded before any check, so unscripted and mismatched dialogs also show up in shown().
    m_shown.push_back(describeDialog(dialog));
    const ShownDialog& shown = m_shown.back();
    if (m_answers.empty())
    {
        ADD_FAILURE() << "Unscripted dialog " << shown.className << ": \"" << shown.message.utf8_str() << "\"";
        return wxID_CANCEL;
    }
    // Copied and removed before it is used, because respond may open another dialog: that one
    // re-enters here and must meet the next answer.
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    // The mismatched answer is already used up. With a message and then a file scripted, a file
    // dialog coming first takes the message answer, and a message box after it meets the file
    // answer and fails too.
    if (!answer.respond && answer.kind != shown.kind)
    {
        ADD_FAILURE() << "Dialog " << shown.className << " came where another kind was scripted";
        return wxID_CANCEL;
    }
    if (answer.respond)
        return answer.respond(dialog);
    // The cast holds because the kinds matched, and describeDialog sets that kind only after a
    // successful dynamic_cast. A cancelled dialog is left untouched.
    if (answer.id == wxID_OK && answer.kind == ShownDialog::Kind::file)
        choose(static_cast<wxFileDialogBase*>(dialog), answer.text);
    if (answer.id == wxID_OK && answer.kind == ShownDialog::Kind::textEntry)
        static_cast<wxTextEntryDialog*>(dialog)->SetValue(answer.text);
    return answer.id;
}

int UnexpectedDialogGuard::Enter(wxDialog* dialog)
{
    const ShownDialog shown = describeDialog(dialog);
    ADD_FAILURE() << "Unexpected modal dialog " << shown.className << " \"" << shown.caption.utf8_str()
                  << "\": \"" << shown.message.utf8_str() << "\"";
    // Any id but wxID_NONE keeps the dialog from showing; the code under test sees it as cancelled
    // by the user.
    return wxID_CANCEL;
}
