/*
 * Drives the dialog that previews a JSON text of attributes, once as value rows in a form and once
 * as indented text. setJson() feeds both views and replaces what they held; on a text that cannot
 * be read it returns false, shows a message box, logs one error and leaves both views empty. The
 * check button asks the form whether its values are valid and reports by message box. These boxes
 * are modal, so a DialogScript with its answer has to be in place before the call that opens one.
 */
#include "ctUniqueAttributeManager.h"
#include "dialog_script.h"
#include "dlg_show_uniqueAttribute.h"
#include "find_window.h"
#include "log_capture.h"
#include "partUniqueAttribute.h"
#include "prefix_creator_log.h"
#include "window_probe.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <string>

using nlohmann::json;

namespace
{
// Both values are null, so the form does not pass its check as loaded; the test of the check
// button relies on this.
const std::string kTwoAttributes =
    R"([{"allow_null":false,"candidate_item":["红","蓝"],"multi_value":false,"name":"颜色",)"
    R"("regular_expression":null,"remark":"外壳","type":8,"value":null},)"
    R"({"allow_null":true,"candidate_item":null,"multi_value":false,"name":"长度",)"
    R"("regular_expression":null,"remark":"mm","type":4,"value":null}])";

class PreviewDialog : public ResourceTest
{
public:
    void SetUp() override
    {
        ResourceTest::SetUp();
        m_page = new wxFrame(nullptr, wxID_ANY, "page");
        m_dialog = new dlg_show_uniqueAttribute(m_page, wxID_ANY, wxS("特有属性"), wxDefaultPosition, wxDefaultSize,
                                                wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX,
                                                wxDialogNameStr);
    }

    // The dialog is a child of the page and is destroyed along with it, so it must not be deleted
    // here as well.
    void TearDown() override { delete m_page; }

    // at(0) throws when the dialog has no such child, so a test fails there instead of going on
    // with a null pointer.
    ctUniqueAttributeManager* form() const { return childrenOf<ctUniqueAttributeManager>(m_dialog).at(0); }
    wxTextCtrl* text() const { return childrenOf<wxTextCtrl>(m_dialog).at(0); }
    // Asked for anew each time, because setJson() replaces the rows and pointers from before it
    // are no longer good.
    std::vector<partUniqueAttribute*> rows() const { return childrenOf<partUniqueAttribute>(form()); }

    wxFrame* m_page = nullptr;
    dlg_show_uniqueAttribute* m_dialog = nullptr;
};

TEST_F(PreviewDialog, HoldsTheValueFormTheCheckButtonAndTheTextFromTopToBottom)
{
    EXPECT_EQ(m_dialog->GetSize(), m_dialog->FromDIP(wxSize(800, 600)));
    EXPECT_EQ(m_dialog->GetTitle(), wxS("特有属性"));
    const wxSizerItemList& items = m_dialog->GetSizer()->GetChildren();
    ASSERT_EQ(items.size(), 3u);
    auto item = items.begin();
    EXPECT_EQ((*item)->GetWindow(), form());
    // The form and the text both have proportion 1 and share the spare height equally, while the
    // button between them, with 0, keeps its own height.
    EXPECT_EQ((*item)->GetProportion(), 1);
    EXPECT_EQ((*item)->GetFlag(), wxEXPAND | wxALL);
    ++item;
    auto* check = byId<wxButton>(m_dialog, 5000);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ((*item)->GetWindow(), check);
    EXPECT_EQ(check->GetLabel(), wxS("检查"));
    EXPECT_EQ((*item)->GetProportion(), 0);
    EXPECT_EQ((*item)->GetFlag(), wxALIGN_RIGHT | wxALL);
    ++item;
    EXPECT_EQ((*item)->GetWindow(), text());
    EXPECT_EQ((*item)->GetProportion(), 1);
    EXPECT_TRUE(text()->IsMultiLine());
    EXPECT_FALSE(text()->IsEditable());
    for (const wxSizerItem* each : items)
        EXPECT_EQ(each->GetBorder(), m_dialog->FromDIP(5));
}

TEST_F(PreviewDialog, ShowsTheAttributesAsValueRowsAndAsTextIndentedByFour)
{
    EXPECT_TRUE(m_dialog->setJson(wxString::FromUTF8(kTwoAttributes)));
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows()[0]->getName(), wxS("颜色"));
    EXPECT_EQ(rows()[1]->getName(), wxS("长度"));
    const std::string pretty = text()->GetValue().utf8_string();
    // Compared with the parsed text written out again, not with the stored text, which has no line
    // breaks.
    EXPECT_EQ(pretty, json::parse(kTwoAttributes).dump(4));
    // The name lies two levels deep, in an object within the array, hence eight spaces. The
    // comparison above uses the library on both sides; this one holds the layout and the plain
    // UTF-8 characters to a fixed text.
    EXPECT_NE(pretty.find("\n        \"name\": \"颜色\""), std::string::npos) << "unescaped, four spaces a level";

    // A second text replaces the first one's rows and values.
    EXPECT_TRUE(m_dialog->setJson(R"([{"allow_null":true,"candidate_item":null,"multi_value":false,"name":"X",)"
                                  R"("regular_expression":null,"remark":"","type":16,"value":null}])"));
    // One row, not three: the two of the first text are gone.
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->getName(), "X");
}

TEST_F(PreviewDialog, TheCheckButtonReportsWhetherEveryValueIsValid)
{
    ASSERT_TRUE(m_dialog->setJson(wxString::FromUTF8(kTwoAttributes)));
    // The script is made anew for each click, so only() speaks of the box of that click and not of
    // an earlier one.
    const auto expectCheckSays = [this](const wxString& message, long style) {
        DialogScript script;
        script.answerMessage(wxID_OK);
        click(byId<wxButton>(m_dialog, 5000));
        EXPECT_EQ(script.only().message, message);
        EXPECT_EQ(script.only().caption, wxS("有效性检查"));
        EXPECT_EQ(script.only().style, style);
    };
    // An empty text is not among the candidates of the first row, and it is no number for the
    // second, although that one allows null.
    expectCheckSays(wxS("数据有效性检查未通过，请重试"), wxOK | wxICON_ERROR | wxCENTRE);
    // Filled in the rows themselves, not by a new setJson(), so the button has to judge what the
    // fields hold now.
    rows()[0]->fillForm("蓝");
    rows()[1]->fillForm("12.5");
    expectCheckSays(wxS("数据有效性检查通过"), wxOK | wxICON_INFORMATION | wxCENTRE);
}

TEST_F(PreviewDialog, StoredTextThatCannotBeReadIsReportedLoggedAndLeavesTheDialogEmpty)
{
    struct Case
    {
        const char* what;
        std::string text;
        const char* message;
        std::string logLine;
    };
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The box gives a short message by the kind of error, and the log line carries the library's
    // own text. Parse errors add the position: in "[{"name":}" the brace is the tenth character,
    // in the deep text the 33rd bracket is the first beyond the limit, and in "[1e999]" the number
    // ends at byte 6.
    const Case cases[] = {
        {"malformed", "[{\"name\":}", "特有属性解析错误",
         "Parse error:[json.exception.parse_error.101] parse error at line 1, column 10: syntax error while "
         "parsing value - unexpected '}'; expected '[', '{', or a literal.Error at position:10"},
        {"deep", deep, "特有属性解析错误",
         "Parse error:[json.exception.parse_error.101] parse error at byte 33: syntax error - nesting deeper than "
         "32 levels.Error at position:33"},
        {"mistyped", R"([{"name":1}])", "读取特有属性时发生类型错误",
         "Type error:[json.exception.type_error.302] type must be string, but is number"},
        {"missing", R"([{"name":"A","type":2}])", "读取特有属性时发生类型错误",
         "Type error:[json.exception.type_error.302] key 'regular_expression' is missing"},
        {"huge type",
         R"([{"name":"A","type":4294967296,"regular_expression":null,"multi_value":false,"candidate_item":null,)"
         R"("remark":"","allow_null":false,"value":null}])",
         "读取特有属性时发生类型错误",
         "Type error:[json.exception.type_error.302] type must be a 32-bit number, but is 4294967296"},
        {"number beyond a double", "[1e999]", "特有属性解析错误",
         "Parse error:[json.exception.parse_error.101] parse error at byte 6: number overflow parsing '1e999'.Error at "
         "position:6"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Loads a readable text first, so that the empty views at the end are the work of the
        // failing call. It comes before the log capture, which then holds lines of the failing
        // call alone.
        ASSERT_TRUE(m_dialog->setJson(wxString::FromUTF8(kTwoAttributes)));
        LogCapture log(prefixCreatorLogger());
        DialogScript script;
        script.answerMessage(wxID_OK);

        EXPECT_FALSE(m_dialog->setJson(wxString::FromUTF8(c.text)));

        const ShownDialog& box = script.only();
        EXPECT_EQ(box.message, wxString::FromUTF8(c.message));
        EXPECT_EQ(box.caption, wxS("解析错误"));
        EXPECT_EQ(box.style, wxOK | wxCENTRE | wxICON_NONE);
        // The whole list is compared, so a second line or another level fails as well.
        EXPECT_EQ(log.lines(), (std::vector<LogLine>{{spdlog::level::err, c.logLine}}));
        EXPECT_TRUE(text()->IsEmpty()) << "neither the previous text nor a part of this one stays";
        EXPECT_TRUE(rows().empty());
    }
}
} // namespace
