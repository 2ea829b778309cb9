#include "event.h"
#include "log_capture.h"
#include "mySplashScreen.h"
#include "wxResource.h"

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <chrono>
#include <memory>
#include <thread>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace
{
class SplashScreen : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wxResource::init(wxString::FromUTF8(TEST_RESOURCE_DB)));
        m_created = Clock::now();
        m_splash = new mySplashScreen(wxResource::loadSvgBaseWidth("YTEU011", 600));
    }

    void TearDown() override
    {
        if (!wxTheApp->IsScheduledForDestruction(m_splash))
            m_splash->Destroy();
        // Deletes the windows that were destroyed.
        wxTheApp->ProcessIdle();
    }

    // Delivers the ready event and tells how long after the splash was made
    // its handling ended.
    Clock::duration deliverReady(wxWindow* mainWindow)
    {
        wxCommandEvent ready(EVENT_MAIN_FRAME_READY, wxID_ANY);
        ready.SetClientData(mainWindow);
        wxPostEvent(m_splash, ready);
        wxTheApp->ProcessPendingEvents();
        return Clock::now() - m_created;
    }

    Clock::time_point m_created;
    mySplashScreen* m_splash = nullptr;
    std::unique_ptr<wxFrame> m_mainWindow = std::make_unique<wxFrame>(nullptr, wxID_ANY, "main");
};
} // namespace

TEST_F(SplashScreen, ShowsTheMainWindowNoSoonerThanTwoSecondsAfterItAppeared)
{
    EXPECT_TRUE(m_splash->IsShown());
    EXPECT_EQ(m_splash->GetSplashWindow()->GetBitmap().GetWidth(), 600);

    const auto shownAfter = deliverReady(m_mainWindow.get());
    EXPECT_GE(shownAfter, 2s);
    EXPECT_LT(shownAfter, 2500ms);
    EXPECT_TRUE(m_mainWindow->IsShown());
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(m_splash));
}

TEST_F(SplashScreen, ShowsALateMainWindowAtOnce)
{
    std::this_thread::sleep_for(2100ms);
    const auto readyAt = Clock::now();
    deliverReady(m_mainWindow.get());
    EXPECT_LT(Clock::now() - readyAt, 300ms);
    EXPECT_TRUE(m_mainWindow->IsShown());
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(m_splash));
}

TEST_F(SplashScreen, StaysWhenTheEventCarriesNoWindow)
{
    LogCapture log{spdlog::default_logger()};
    const auto handledAfter = deliverReady(nullptr);
    EXPECT_LT(handledAfter, 1s);
    EXPECT_EQ(log.lines(),
              (std::vector<LogLine>{{spdlog::level::err, "The event does not contain a valid window pointer"}}));
    EXPECT_TRUE(m_splash->IsShown());
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(m_splash));
    EXPECT_FALSE(m_mainWindow->IsShown());
}
