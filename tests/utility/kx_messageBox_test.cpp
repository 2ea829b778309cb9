#include "kx_messageBox.h"

#include "dialog_script.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <functional>
#include <type_traits>
#include <utility>

namespace
{
// Whether kx_showBox / kx_askYesNo take these message and caption types.
template <class Message, class Caption, class = void>
struct ShowsBox : std::false_type
{
};
template <class Message, class Caption>
struct ShowsBox<Message, Caption,
                std::void_t<decltype(kx_showBox(std::declval<Message>(), std::declval<Caption>(),
                                                tp_boxIcon::error, nullptr))>> : std::true_type
{
};
template <class Message, class Caption, class = void>
struct AsksYesNo : std::false_type
{
};
template <class Message, class Caption>
struct AsksYesNo<Message, Caption,
                 std::void_t<decltype(kx_askYesNo(std::declval<Message>(), std::declval<Caption>(), nullptr))>>
    : std::true_type
{
};

// A narrow text reaches wxString through the C locale and shows as an
// empty box; it must not compile.
static_assert(ShowsBox<wxString, wxString>::value && ShowsBox<const wchar_t*, const wchar_t*>::value);
static_assert(!ShowsBox<const char*, wxString>::value && !ShowsBox<wxString, const char*>::value &&
              !ShowsBox<const char*, const char*>::value && !ShowsBox<const char (&)[3], const wchar_t*>::value);
static_assert(AsksYesNo<wxString, wxString>::value);
static_assert(!AsksYesNo<const char*, wxString>::value && !AsksYesNo<wxString, const char*>::value &&
              !AsksYesNo<const char*, const char*>::value);

// A box takes only a shown window as its parent; a box given none gets the
// program's main window from the toolkit, here `m_main`.
class MessageBoxes : public testing::Test
{
protected:
    void SetUp() override
    {
        m_owner = new wxFrame(nullptr, wxID_ANY, "owner");
        m_owner->Show();
        m_main = new wxFrame(nullptr, wxID_ANY, "main");
        m_main->Show();
        wxTheApp->SetTopWindow(m_main);
    }
    void TearDown() override
    {
        wxTheApp->SetTopWindow(nullptr);
        delete m_main;
        delete m_owner;
    }

    wxFrame* m_owner = nullptr;
    wxFrame* m_main = nullptr;
};

const wxString message = wxS("无法写入");
const wxString caption = wxS("错误");

TEST_F(MessageBoxes, EachBoxShowsItsTextCaptionStyleAndParent)
{
    const wxString insertRefused = wxS("插入的数据不满足条件，可能是如下原因之一:\n"
                                       "1，编码前缀不能与现有编码前缀重复\n"
                                       "2，编码名称和编码模板不能为空\n"
                                       "3，与既有数据完全一样");
    struct Case
    {
        const char* what;
        std::function<void(wxWindow* owner)> show;
        wxString message;
        wxString caption;
        long style;
        bool owned;
    };
    const Case cases[] = {
        {"error", [](wxWindow* owner) { kx_showBox(message, caption, tp_boxIcon::error, owner); }, message, caption,
         wxOK | wxICON_ERROR | wxCENTRE, true},
        {"exclamation", [](wxWindow* owner) { kx_showBox(message, caption, tp_boxIcon::exclamation, owner); },
         message, caption, wxOK | wxICON_EXCLAMATION | wxCENTRE, true},
        {"information", [](wxWindow*) { kx_showBox(message, caption, tp_boxIcon::information, nullptr); }, message,
         caption, wxOK | wxICON_INFORMATION | wxCENTRE, false},
        {"no icon", [](wxWindow*) { kx_showBox(message, caption, tp_boxIcon::none, nullptr); }, message, caption,
         wxOK | wxCENTRE | wxICON_NONE, false},
        {"uncentred", [](wxWindow* owner) { kx_showUncentredBox(message, caption, tp_boxIcon::information, owner); },
         message, caption, wxOK | wxICON_INFORMATION, true},
        {"check failure", [](wxWindow* owner) { kx_showCheckFailure(message, tp_boxIcon::exclamation, owner); },
         message, wxS("数据有效性校验失败"), wxOK | wxICON_EXCLAMATION | wxCENTRE, true},
        {"file write failure", [](wxWindow* owner) { kx_showFileWriteFailure(owner); },
         wxS("无法写入数据到文件，请检查后重试"), wxS("错误"), wxOK | wxICON_ERROR | wxCENTRE, true},
        {"insert refused", [](wxWindow* owner) { kx_showInsertRefused(owner); }, insertRefused, wxS("写入数据失败"),
         wxOK | wxICON_ERROR | wxCENTRE, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        DialogScript script;
        script.answerMessage(wxID_OK);
        c.show(m_owner);
        expectBox(script.only(), c.message, c.caption, c.style, c.owned ? m_owner : m_main);
    }
}

TEST_F(MessageBoxes, AQuestionIsAnsweredYesOnlyByYes)
{
    const std::pair<int, bool> answers[] = {{wxID_YES, true}, {wxID_NO, false}, {wxID_CANCEL, false}};
    for (const auto& [answer, yes] : answers)
    {
        DialogScript script;
        script.answerMessage(answer);
        EXPECT_EQ(kx_askYesNo(message, caption, m_owner), yes) << answer;
        expectBox(script.only(), message, caption, wxYES_NO | wxICON_EXCLAMATION | wxCENTRE, m_owner);
    }
}
} // namespace
