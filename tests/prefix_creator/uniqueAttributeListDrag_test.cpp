// Moving attribute rows as a user does: real drags with the pointer, dropped
// on a row, on the line GTK draws between two rows, or below the rows.
#include "find_window.h"
#include "kx_prefixDetail.h"
#include "pointer_drag.h"
#include "prefix_test_support.h"
#include "window_manager.h"
#include "wxResource.h"

#include <gtest/gtest.h>
#include <wx/dataview.h>
#include <wx/frame.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Where on the list the row is let go.
enum class Spot
{
    middle,      // of the row
    topEdge,     // of the row, inside its cell
    bottomEdge,  // of the row, inside its cell
    lineAbove,   // the separator between the row and the one above it
    belowRows,   // the empty part of the list, under the row (the last one)
};

std::string where(Spot spot, const std::string& row)
{
    switch (spot)
    {
    case Spot::middle: return "on the middle of " + row;
    case Spot::topEdge: return "on the top edge of " + row;
    case Spot::bottomEdge: return "on the bottom edge of " + row;
    case Spot::lineAbove: return "on the line above " + row;
    case Spot::belowRows: break;
    }
    return "below the rows";
}

class AttributeListDrag : public testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(wxResource::init(wxString::FromUTF8(TEST_RESOURCE_DB))); }

    void SetUp() override
    {
        ASSERT_TRUE(windowManagerRuns());
        m_frame = std::make_unique<wxFrame>(nullptr, wxID_ANY, "attributes", wxDefaultPosition, wxSize(800, 600));
        m_form = new kx_prefixDetail(m_frame.get(), MATERIAL, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxTAB_TRAVERSAL, wxPanelNameStr);
        m_list = findWindow<wxDataViewListCtrl>(m_form, 10);
        ASSERT_NE(m_list, nullptr);
        placedOnScreen(m_frame.get());
        m_list->Bind(wxEVT_DATAVIEW_ITEM_BEGIN_DRAG, [this](wxDataViewEvent& event) {
            ++m_dragsBegun;
            event.Skip();
        });
        m_list->Bind(wxEVT_DATAVIEW_ITEM_DROP, [this](wxDataViewEvent& event) {
            ++m_drops;
            event.Skip();
        });
    }

    // Fills the list and waits until GTK has laid its rows out, one below
    // the other.
    void fill(const std::string& text)
    {
        m_form->fillJson(wxString::FromUTF8(text));
        const auto laidOut = [&] {
            for (int row = 1; row < m_list->GetItemCount(); ++row)
                if (cellOf(row).y <= cellOf(row - 1).y || cellOf(row).IsEmpty())
                    return false;
            return true;
        };
        ASSERT_TRUE(runEventsUntil(laidOut, std::chrono::seconds(5)));
    }
    wxRect cellOf(int row) const { return m_list->GetItemRect(m_list->RowToItem(static_cast<unsigned>(row))); }
    std::vector<std::string> names() const { return cellsInColumn(m_list, 0); }
    int rowNamed(const std::string& name) const
    {
        const auto all = names();
        return static_cast<int>(std::find(all.begin(), all.end(), name) - all.begin());
    }

    // A point of the first column's cell of `row`, on the screen.
    wxPoint pointOn(int row, Spot spot) const
    {
        const wxRect cell = cellOf(row);
        const int x = cell.x + 20;
        switch (spot)
        {
        case Spot::middle: return m_list->ClientToScreen({x, cell.y + cell.height / 2});
        case Spot::topEdge: return m_list->ClientToScreen({x, cell.y + 1});
        case Spot::bottomEdge: return m_list->ClientToScreen({x, cell.y + cell.height - 2});
        case Spot::lineAbove: return m_list->ClientToScreen({x, cell.y - 1});
        case Spot::belowRows: break;
        }
        return m_list->ClientToScreen({x, cell.y + 3 * cell.height});
    }

    // Drags row `row` by its middle to `to`; false when no drop came.
    bool dragRow(int row, const wxPoint& to)
    {
        const int drops = m_drops;
        return dragWithPointer(pointOn(row, Spot::middle), to, [&] { return m_drops > drops; });
    }

    std::unique_ptr<wxFrame> m_frame;
    kx_prefixDetail* m_form = nullptr;
    wxDataViewListCtrl* m_list = nullptr;
    int m_dragsBegun = 0;
    int m_drops = 0;
};

const char* const threeRows = R"([{"name":"A","type":16,"remark":"a"},)"
                              R"({"name":"B","type":8,"candidate_item":["x"],"allow_null":true},)"
                              R"({"name":"C","type":2,"candidate_item":[1,2.5]}])";
} // namespace

TEST_F(AttributeListDrag, PutsTheRowAfterTheRowItIsDroppedOnAndBeforeTheLowerRowOfALine)
{
    const struct
    {
        const char* dragged;
        const char* onto;
        Spot spot;
        std::vector<std::string> names;
    } cases[] = {
        {"A", "C", Spot::middle, {"B", "C", "A"}},
        {"C", "A", Spot::middle, {"A", "C", "B"}},
        {"A", "B", Spot::middle, {"B", "A", "C"}},
        {"B", "B", Spot::middle, {"A", "B", "C"}},  // onto itself
        {"A", "C", Spot::topEdge, {"B", "A", "C"}},
        {"C", "B", Spot::topEdge, {"A", "C", "B"}},
        {"C", "A", Spot::topEdge, {"C", "A", "B"}},  // above the first row
        {"B", "B", Spot::topEdge, {"A", "B", "C"}},
        {"A", "B", Spot::bottomEdge, {"B", "A", "C"}},
        {"C", "A", Spot::bottomEdge, {"A", "C", "B"}},
        {"A", "C", Spot::bottomEdge, {"B", "C", "A"}},  // under the last row
        {"C", "B", Spot::lineAbove, {"A", "C", "B"}},
        {"A", "C", Spot::lineAbove, {"B", "A", "C"}},
        {"A", "C", Spot::belowRows, {"B", "C", "A"}},
        {"C", "C", Spot::belowRows, {"A", "B", "C"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.dragged << " dropped " << where(c.spot, c.onto));
        m_form->clearFormArea();
        fill(threeRows);
        const auto before = cellsOf(m_list);
        const int begun = m_dragsBegun;

        const bool dropped = dragRow(rowNamed(c.dragged), pointOn(rowNamed(c.onto), c.spot));

        EXPECT_EQ(m_dragsBegun, begun + 1) << "the pointer started no drag";
        EXPECT_TRUE(dropped) << "the list was given no drop";
        EXPECT_EQ(names(), c.names);
        const auto after = cellsOf(m_list);
        for (const auto& row : before)
            EXPECT_NE(std::find(after.begin(), after.end(), row), after.end()) << "cells travel with the row";
    }
}
