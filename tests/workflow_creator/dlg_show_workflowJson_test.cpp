/*
 * Checks the dialog that shows a workflow document as indented, read-only text. The tests call
 * setJson and then look at three places: the text box, the log lines and, through DialogScript,
 * the message box. Text that can be read fills the view in silence; text that cannot gives one box
 * and one log line and leaves the view empty.
 */
#include "dialog_script.h"
#include "dlg_show_workflowJson.h"
#include "log_capture.h"
#include "sizer_placing.h"
#include "workflow_creator_log.h"
#include "workflow_test_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <wx/textctrl.h>

using spdlog::level::err;

namespace
{
class JsonView : public testing::Test
{
protected:
    JsonView()
        : m_dialog(nullptr, wxID_ANY, wxS("流程元数据"), wxDefaultPosition, wxDefaultSize,
                   wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX, wxDialogNameStr)
    {
    }

    wxTextCtrl* text()
    {
        for (wxWindow* child : m_dialog.GetChildren())
            if (auto* box = dynamic_cast<wxTextCtrl*>(child))
                return box;
        ADD_FAILURE() << "no text box";
        return nullptr;
    }

    std::string shown() { return shownJson(&m_dialog).utf8_string(); }

    dlg_show_workflowJson m_dialog;
    // Declared after m_dialog, so capturing starts once the dialog has been built and the tests
    // see only what setJson logs.
    LogCapture m_log{workflowCreatorLogger()};
};

// Builds the expected log line from the JSON library's own exception, so the wording of its
// messages is not copied here. It serves the texts on which the dialog reports the same error as
// the library. The number overflow and the nesting limit have their lines spelled out in the table
// instead.
std::string parseErrorLine(const std::string& text)
{
    try
    {
        const nlohmann::json parsed = nlohmann::json::parse(text);
        (void)parsed;
    }
    catch (const nlohmann::json::parse_error& error)
    {
        return "Parse error:" + std::string(error.what()) + " .Error at position:" + std::to_string(error.byte);
    }
    return "parsed";
}
} // namespace

TEST_F(JsonView, IsAReadOnlyTextViewOfSixHundredByFourHundred)
{
    // The constructor was given wxDefaultSize, so the 600 by 400 comes from the dialog itself.
    EXPECT_EQ(m_dialog.GetSize(), wxSize(600, 400));
    EXPECT_FALSE(m_dialog.IsShown());
    ASSERT_NE(text(), nullptr);
    EXPECT_TRUE(text()->IsMultiLine());
    EXPECT_FALSE(text()->IsEditable());
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(placingsOf(m_dialog.GetSizer()), (std::vector<Placing>{{1, wxEXPAND | wxALL, m_dialog.FromDIP(5)}}));
}

TEST_F(JsonView, ShowsADocumentIndentedByFourWithSortedKeysAndChineseAsCharacters)
{
    m_dialog.setJson(wxString::FromUTF8(
        R"({"workflow_template_name":"流程","workflow_nodes":[{"node_name":"起点","node_id":"1","node_executor":null}],"workflow_template_id":3})"));
    EXPECT_EQ(shown(), "{\n"
                       "    \"workflow_nodes\": [\n"
                       "        {\n"
                       "            \"node_executor\": null,\n"
                       "            \"node_id\": \"1\",\n"
                       "            \"node_name\": \"起点\"\n"
                       "        }\n"
                       "    ],\n"
                       "    \"workflow_template_id\": 3,\n"
                       "    \"workflow_template_name\": \"流程\"\n"
                       "}");
    EXPECT_TRUE(m_log.lines().empty());
    EXPECT_FALSE(m_dialog.IsShown()) << "setting the text shows nothing";
}

TEST_F(JsonView, TextThatCannotBeReadIsReportedAndEmptiesTheView)
{
    // The 33rd bracket is refused as soon as it is reached, so 33 levels and 100,000 levels give
    // the same position and the same line.
    const std::string deeperThan32 = "Parse error:[json.exception.parse_error.101] parse error at byte 33: syntax "
                                     "error - nesting deeper than 32 levels .Error at position:33";
    const struct
    {
        const char* what;
        std::string text;
        const char* message;
        std::string line;
    } cases[] = {
        {"malformed", "{\"a\":", "特有属性解析错误", parseErrorLine("{\"a\":")},
        {"empty", "", "特有属性解析错误", parseErrorLine("")},
        {"a number beyond a double", "[1e999]", "特有属性解析错误",
         "Parse error:[json.exception.parse_error.101] parse error at byte 6: number overflow parsing '1e999' "
         ".Error at position:6"},
        // Printing recurses once per level: deep text would end the program.
        {"nested deeper than 32 levels", std::string(33, '[') + std::string(33, ']'), "特有属性解析错误",
         deeperThan32},
        {"nested 100,000 levels", std::string(100000, '[') + std::string(100000, ']'), "特有属性解析错误",
         deeperThan32},
    };
    for (const auto& c : cases)
    {
        // Fills the view first: without this, an empty view at the end would not show that the
        // failing call had cleared it. The log is emptied afterwards, so the single expected line
        // belongs to that call.
        m_dialog.setJson("[1]");
        ASSERT_FALSE(shown().empty());
        m_log.clear();
        DialogScript script;
        // The box is modal, so its answer must be queued before setJson is called.
        script.answerMessage(wxID_OK);
        m_dialog.setJson(wxString::FromUTF8(c.text));
        const ShownDialog& box = script.only();
        EXPECT_EQ(box.message, wxString::FromUTF8(c.message)) << c.what;
        EXPECT_EQ(box.caption, wxS("解析错误"));
        EXPECT_EQ(box.style, wxOK | wxCENTRE | wxICON_NONE) << "no icon";
        EXPECT_EQ(m_log.lines(), (std::vector<LogLine>{{err, c.line}})) << c.what;
        EXPECT_TRUE(shown().empty()) << c.what;
    }
}
