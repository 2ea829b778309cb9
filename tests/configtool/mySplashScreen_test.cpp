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
// How long the handling beyond the two-second wait may take on a loaded
// machine (tests run in parallel, also under the address sanitizer); well
// below the two seconds a wrong wait would add.
constexpr auto handlingMargin = 1s;

class SplashScreen : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wxResource::init(wxString::FromUTF8(TEST_RESOURCE_DB)));
        const wxBitmap picture = wxResource::loadSvgBaseWidth("YTEU011", 600);
        // The splash takes its start time while it is made: it lies between
        // these two.
        m_beforeMade = Clock::now();
        m_splash = new mySplashScreen(picture);
        m_made = Clock::now();
    }

    void TearDown() override
    {
        if (m_splash && !wxTheApp->IsScheduledForDestruction(m_splash))
            m_splash->Destroy();
        // Deletes the windows that were destroyed.
        wxTheApp->ProcessIdle();
    }

    // Delivers the ready event and tells when its handling ended.
    Clock::time_point deliverReady(wxWindow* mainWindow) const
    {
        wxCommandEvent ready(EVENT_MAIN_FRAME_READY, wxID_ANY);
        ready.SetClientData(mainWindow);
        wxPostEvent(m_splash, ready);
        wxTheApp->ProcessPendingEvents();
        return Clock::now();
    }

    Clock::time_point m_beforeMade;
    Clock::time_point m_made;
    mySplashScreen* m_splash = nullptr;
    std::unique_ptr<wxFrame> m_mainWindow = std::make_unique<wxFrame>(nullptr, wxID_ANY, "main");
};
} // namespace

TEST_F(SplashScreen, ShowsThePictureCentredAboveOtherWindowsWithoutTimeOut)
{
    EXPECT_TRUE(m_splash->IsShown());
    EXPECT_EQ(m_splash->GetSplashWindow()->GetBitmap().GetWidth(), 600);
    // The toolkit adds wxFRAME_NO_TASKBAR to every splash window itself.
    const long style = wxSIMPLE_BORDER | wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP;
    EXPECT_EQ(m_splash->GetWindowStyleFlag() & style, style);
    EXPECT_EQ(m_splash->GetSplashStyle(), wxSPLASH_CENTRE_ON_SCREEN);
    EXPECT_EQ(m_splash->GetTimeout(), 0);
}

TEST_F(SplashScreen, ShowsTheMainWindowNoSoonerThanTwoSecondsAfterItAppeared)
{
    const auto shownAt = deliverReady(m_mainWindow.get());
    EXPECT_GE(shownAt - m_beforeMade, 2s);
    EXPECT_LT(shownAt - m_made, 2s + handlingMargin);
    EXPECT_TRUE(m_mainWindow->IsShown());
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(m_splash));
}

TEST_F(SplashScreen, ShowsALateMainWindowAtOnce)
{
    std::this_thread::sleep_until(m_made + 2100ms);
    const auto readyAt = Clock::now();
    EXPECT_LT(deliverReady(m_mainWindow.get()) - readyAt, handlingMargin);
    EXPECT_TRUE(m_mainWindow->IsShown());
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(m_splash));
}

TEST_F(SplashScreen, StaysWhenTheEventCarriesNoWindow)
{
    LogCapture log{spdlog::default_logger()};
    const auto postedAt = Clock::now();
    EXPECT_LT(deliverReady(nullptr) - postedAt, handlingMargin) << "no wait for a window that will not come";
    EXPECT_EQ(log.lines(),
              (std::vector<LogLine>{{spdlog::level::err, "The event does not contain a valid window pointer"}}));
    EXPECT_TRUE(m_splash->IsShown());
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(m_splash));
    EXPECT_FALSE(m_mainWindow->IsShown());
}
