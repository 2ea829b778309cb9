#include "dialog_script.h"
#include "kind_list_fixture.h"
#include "kx_docTplCreator.h"
#include "kx_matTplCreator.h"
#include "kx_sqlite.h"
#include "kx_supTplCreator.h"
#include "kx_templateCreator.h"
#include "query_rows.h"
#include "wx_log_capture.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <functional>

using spdlog::level::err;
using spdlog::level::info;

namespace
{
const LogLine successLine{info, "Success to create all default template(material document supplyer)"};

class TemplatePage : public TemplateTest
{
protected:
    kx_templateCreator* makePage()
    {
        return new kx_templateCreator(m_frame.get(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                      wxPanelNameStr);
    }

    // Saves with the page's button; a box that comes is confirmed and given back.
    std::vector<ShownDialog> save(kx_templateCreator* page, std::size_t boxes)
    {
        DialogScript script;
        for (std::size_t i = 0; i < boxes; ++i)
            script.answerMessage(wxID_OK);
        click(page->FindWindow(kx_templateCreator::m_id_btn_save));
        return script.shown();
    }

    // The number of stored lists of each catalogue; 0 where its table is gone.
    std::vector<std::size_t> storedCounts()
    {
        std::vector<std::size_t> counts;
        for (const Catalogue& catalogue : catalogues())
        {
            // Selecting from a dropped table would be an SQL error, so sqlite_master is asked
            // first.
            const bool exists =
                !columnOf(std::string("select name from sqlite_master where name = '") + catalogue.table + "'").empty();
            counts.push_back(exists ? stored(catalogue.table).size() : 0);
        }
        return counts;
    }

    void expectSuccessBox(const ShownDialog& box) const
    {
        EXPECT_EQ(box.message, wxS("已成功保存数据，现在你将无法再对模板进行编辑"));
        EXPECT_EQ(box.caption, wxS("保存成功"));
        EXPECT_EQ(box.style, wxOK | wxICON_INFORMATION);
        EXPECT_EQ(box.parent, m_frame.get());
    }
};
} // namespace

TEST_F(TemplatePage, StacksTheInstructionsTheSaveButtonAndTheThreePanels)
{
    // No database is held here; building the page works without one and leaves the lists empty.
    kx_templateCreator* page = makePage();
    wxSizer* sizer = page->GetSizer();
    ASSERT_NE(sizer, nullptr);
    ASSERT_EQ(sizer->GetItemCount(), 3u);

    auto* help = dynamic_cast<wxTextCtrl*>(sizer->GetItem(size_t{0})->GetWindow());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->GetValue().utf8_string(),
              "填写方法:\n1，推荐直接点击填充按钮，使用预设的方案进行模板类型填充\n2，使用添加按钮添加一行值\n注意事项：\n"
              "1，在创建编码模板类型时，务必全盘规划之后再动手，一旦创建模板分类不能更改\n"
              "2，如已经创建完模板但不满足要求，请使用新建按钮重新创建一个编码分类文件\n"
              "3，手动创建的模板ID必须是一个正整数，且小于500");
    EXPECT_TRUE(help->IsMultiLine());
    EXPECT_FALSE(help->IsEditable());

    auto* save = dynamic_cast<wxButton*>(sizer->GetItem(size_t{1})->GetWindow());
    ASSERT_NE(save, nullptr);
    // The literal pins the number itself; a comparison with m_id_btn_save would follow a changed
    // constant.
    EXPECT_EQ(save->GetId(), 5003);
    EXPECT_EQ(save->GetLabel(), wxS("保存"));

    // The instructions and the panels share the height 1 : 2, the panels the
    // width equally, 5 pixels apart.
    const int border = page->FromDIP(5);
    // Only the first two borders scale with the display. At 200 percent FromDIP(5) can give 10,
    // while the row of panels keeps a border of 5.
    const Placing column[] = {{1, wxEXPAND | wxALL, border}, {0, wxALL, border}, {2, wxEXPAND | wxALL, 5}};
    for (std::size_t i = 0; i < std::size(column); ++i)
    {
        SCOPED_TRACE(i);
        expectPlacing(sizer->GetItem(i), column[i]);
    }
    const std::vector<kx_tplCreator*> panels = panelsOf(page);
    ASSERT_EQ(panels.size(), 3u);
    EXPECT_NE(dynamic_cast<kx_matTplCreator*>(panels[0]), nullptr);
    EXPECT_NE(dynamic_cast<kx_docTplCreator*>(panels[1]), nullptr);
    EXPECT_NE(dynamic_cast<kx_supTplCreator*>(panels[2]), nullptr);
    wxSizer* row = sizer->GetItem(size_t{2})->GetSizer();
    ASSERT_NE(row, nullptr);
    const Placing panelPlacing[] = {{1, wxEXPAND, 0}, {1, wxEXPAND | wxLEFT, 5}, {1, wxEXPAND | wxLEFT, 5}};
    for (std::size_t i = 0; i < panels.size(); ++i)
    {
        SCOPED_TRACE(catalogues()[i].label);
        EXPECT_EQ(row->GetItem(i)->GetWindow(), panels[i]);
        expectPlacing(row->GetItem(i), panelPlacing[i]);
        EXPECT_TRUE(rowsShown(panels[i]).empty());
    }
}

TEST_F(TemplatePage, ReloadShowsTheThreeStoredKindLists)
{
    holdNewDatabase();
    kx_templateCreator* page = makePage();
    page->reloadDataIntoList();
    const std::vector<kx_tplCreator*> panels = panelsOf(page);
    for (std::size_t i = 0; i < panels.size(); ++i)
    {
        const Catalogue& catalogue = catalogues()[i];
        const std::vector<KindRow> rows = rowsShown(panels[i]);
        ASSERT_EQ(rows.size(), catalogue.presetCount) << catalogue.label;
        EXPECT_EQ(rows.front(), catalogue.firstPreset);
        EXPECT_EQ(rows.back(), catalogue.lastPreset);
    }
}

TEST_F(TemplatePage, EverySaveStoresAllThreeListsAndReportsSuccess)
{
    holdNewDatabase();
    kx_templateCreator* page = makePage();
    const std::vector<kx_tplCreator*> panels = panelsOf(page);
    click(panels[1]->FindWindow(kx_tplCreator::m_id_btn_fill));
    const std::vector<KindRow> documents = rowsShown(panels[1]);

    for (int round = 1; round <= 2; ++round)
    {
        SCOPED_TRACE(round);
        m_log.clear();
        const std::vector<ShownDialog> boxes = save(page, 1);
        ASSERT_EQ(boxes.size(), 1u);
        expectSuccessBox(boxes[0]);
        EXPECT_EQ(m_log.lines(), std::vector<LogLine>{successLine});
    }
    // After the default row, two saves each.
    EXPECT_EQ(stored("tbl_mat_template"), (std::vector<std::string>{stored("tbl_mat_template")[0], "[]", "[]"}));
    EXPECT_EQ(stored("tbl_doc_template"),
              (std::vector<std::string>{stored("tbl_doc_template")[0], catalogues()[1].filledJson,
                                        catalogues()[1].filledJson}));
    EXPECT_EQ(stored("tbl_sup_template").size(), 3u);
    // Nothing is locked: the lists stay as they were.
    EXPECT_EQ(rowsShown(panels[1]), documents);
    EXPECT_TRUE(panels[1]->FindWindow(kx_tplCreator::m_id_btn_fill)->IsEnabled());
}

namespace
{
// The faults stop the save at different stages: a missing table when the statement is prepared, a
// long text when it is bound, a trigger or a lock when it is stepped.
enum class Fault { missingTable, tooLongToBind, refusedByTrigger, busy };

struct SaveFailure
{
    const char* label;
    Fault fault;
    int failing;  // the catalogue whose panel fails; -1: all three
};

class TemplatePageSaveFailure : public TemplatePage, public testing::WithParamInterface<SaveFailure>
{
protected:
    // Breaks the held database for the failing panel; what it gives back
    // keeps it broken while it lives.
    std::unique_ptr<OtherConnection> arrange(const SaveFailure& failure, const std::string& table)
    {
        switch (failure.fault)
        {
        case Fault::missingTable:
            execute("drop table " + table);
            break;
        // The limit holds for this connection and counts bytes. An unfilled panel saves "[]", 2
        // bytes, and passes; each filled list is over 100.
        case Fault::tooLongToBind:
            // Longer than the filled list, longer than an empty one.
            sqlite3_limit(kx_sqlite::getDatabase(), SQLITE_LIMIT_LENGTH, 100);
            break;
        // raise(abort) in a before-insert trigger makes the step fail with the given message. The
        // trigger sits on one table, so the other panels still insert.
        case Fault::refusedByTrigger:
            execute("create trigger refuse before insert on " + table + " begin select raise(abort, 'refused'); end");
            break;
        // BEGIN IMMEDIATE takes the write lock for the whole file but lets others read, so all
        // three inserts fail while storedCounts still works. The path has to be the default of
        // holdNewDatabase.
        case Fault::busy:
            return std::make_unique<OtherConnection>("kinds.db", "BEGIN IMMEDIATE");
        }
        return nullptr;
    }

    struct Expected
    {
        std::vector<LogLine> lines;
        std::vector<std::string> toolkitErrors;
        std::vector<std::pair<std::string, std::string>> boxes;  // message, caption
    };

    static void add(Expected& expected, const SaveFailure& failure, const Catalogue& catalogue)
    {
        const std::string table = catalogue.table;
        switch (failure.fault)
        {
        // The document catalogue expects the same text twice, in the library's log and among the
        // toolkit errors; the other two expect it only in the log.
        case Fault::missingTable:
            expected.lines.push_back({err, "Fail to prepare:no such table: " + table});
            if (catalogue.prepareFailureToToolkit)
                expected.toolkitErrors.push_back("Fail to prepare:no such table: " + table);
            expected.boxes.emplace_back(catalogue.writeFailureBox, "写入数据失败");
            break;
        // Material expects the text in the library's log only, document and supplier among the
        // toolkit errors only.
        case Fault::tooLongToBind:
            if (catalogue.bindFailureLine)
                expected.lines.push_back({err, "Fail to bind prefix:string or blob too big"});
            if (catalogue.bindFailureToToolkit)
                expected.toolkitErrors.push_back("Fail to bind prefix:string or blob too big");
            expected.boxes.emplace_back(catalogue.bindFailureBox, "数据操作失败");
            break;
        case Fault::refusedByTrigger:
            expected.lines.push_back({err, "Fail to step:refused"});
            expected.boxes.emplace_back("插入的数据不满足条件，可能是如下原因之一:\n1，编码前缀不能与现有编码前缀重复\n"
                                        "2，编码名称和编码模板不能为空\n3，与既有数据完全一样",
                                        "写入数据失败");
            break;
        case Fault::busy:
            expected.lines.push_back({err, "Fail to step:database is locked"});
            expected.boxes.emplace_back(catalogue.writeFailureBox, "写入数据失败");
            break;
        }
    }
};

std::string saveFailureName(const testing::TestParamInfo<SaveFailure>& info)
{
    return info.param.label;
}

void PrintTo(const SaveFailure& failure, std::ostream* os)
{
    *os << failure.label;
}
} // namespace

// The number is an index into catalogues(). A lock hits the whole database, so its row names no
// single panel and uses -1.
INSTANTIATE_TEST_SUITE_P(
    Faults, TemplatePageSaveFailure,
    testing::Values(SaveFailure{"MaterialTableMissing", Fault::missingTable, 0},
                    SaveFailure{"DocumentTableMissing", Fault::missingTable, 1},
                    SaveFailure{"SupplierTableMissing", Fault::missingTable, 2},
                    SaveFailure{"MaterialListTooLongToBind", Fault::tooLongToBind, 0},
                    SaveFailure{"DocumentListTooLongToBind", Fault::tooLongToBind, 1},
                    SaveFailure{"SupplierListTooLongToBind", Fault::tooLongToBind, 2},
                    SaveFailure{"MaterialInsertRefused", Fault::refusedByTrigger, 0},
                    SaveFailure{"SupplierInsertRefused", Fault::refusedByTrigger, 2},
                    SaveFailure{"DatabaseBusy", Fault::busy, -1}),
    saveFailureName);

// A failing panel reports itself and stores nothing; the panels after it
// still store theirs, and no success is claimed.
TEST_P(TemplatePageSaveFailure, ReportsTheFailingPanelAndStillSavesTheOthers)
{
    const SaveFailure& failure = GetParam();
    holdNewDatabase();
    kx_templateCreator* page = makePage();
    const std::vector<kx_tplCreator*> panels = panelsOf(page);
    Expected expected;
    std::vector<std::size_t> counts = storedCounts();
    for (std::size_t i = 0; i < panels.size(); ++i)
    {
        const bool fails = failure.failing < 0 || static_cast<std::size_t>(failure.failing) == i;
        if (!fails)
        {
            ++counts[i];
            continue;
        }
        click(panels[i]->FindWindow(kx_tplCreator::m_id_btn_fill));
        add(expected, failure, catalogues()[i]);
        if (failure.fault == Fault::missingTable)
            counts[i] = 0;
    }
    const auto lock = arrange(failure, failure.failing < 0 ? "" : catalogues()[failure.failing].table);

    WxLogCapture toolkitLog;
    const std::vector<ShownDialog> boxes = save(page, expected.boxes.size());
    EXPECT_EQ(m_log.lines(), expected.lines);
    EXPECT_EQ(toolkitLog.errors(), expected.toolkitErrors);
    ASSERT_EQ(boxes.size(), expected.boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i)
    {
        EXPECT_EQ(boxes[i].message.utf8_string(), expected.boxes[i].first);
        EXPECT_EQ(boxes[i].caption.utf8_string(), expected.boxes[i].second);
        EXPECT_EQ(boxes[i].style, wxOK | wxICON_ERROR | wxCENTRE);
        EXPECT_EQ(boxes[i].parent, m_frame.get());
    }

    sqlite3_limit(kx_sqlite::getDatabase(), SQLITE_LIMIT_LENGTH, 1000000);
    EXPECT_EQ(storedCounts(), counts);
}
