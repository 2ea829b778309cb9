#include "mainApp.h"

#include "kx_messageBox.h"
#include "mainFrame.h"
#include "mySplashScreen.h"
#include "wxResource.h"

#include <sodium.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/spdlog.h>
#include <wx/filefn.h>

#include <cstdio>
#include <exception>

bool mainApp::OnInit()
{
    if (!wxApp::OnInit())
        return false;
    // Comes before InitLog, so a second instance leaves without opening the log file.
    if (anotherInstanceRuns())
        return false;

    InitLog();
    SPDLOG_INFO("vantrel_Zenna BEGIN");
    SPDLOG_INFO("wxWidgets version:{}", wxString(wxVERSION_STRING).utf8_string());
    SPDLOG_INFO("cwd = {}", wxGetCwd().utf8_string());

    // sodium_init returns 1 when the library was set up already, so only a negative result is a
    // failure.
    if (sodium_init() < 0)
    {
        SPDLOG_CRITICAL("Failed to initialize libsodium!");
        return false;
    }

    wxResource::init(wxString());

    // Without the resource store there is no picture to show, and a splash
    // window cannot be built from nothing: the main window then shows at once.
    const wxBitmap picture = wxResource::loadSvgBaseWidth("YTEU011", 600);
    if (picture.IsOk())
    {
        m_splash = new mySplashScreen(picture);
        m_splash->Show();
    }

    m_frame = new mainFrame(m_splash, nullptr, wxID_ANY, wxS("vantrel-Zenna 配置信息创建工具"), wxDefaultPosition,
                            wxDefaultSize, wxDEFAULT_FRAME_STYLE | wxMAXIMIZE, wxFrameNameStr);
    if (!m_splash)
        m_frame->Show();
    SetTopWindow(m_frame);
    return true;
}

bool mainApp::anotherInstanceRuns()
{
    m_checker = std::make_unique<wxSingleInstanceChecker>();
    // A checker that cannot be created checks nothing; start-up goes on.
    if (!m_checker->CreateDefault() || !m_checker->IsAnotherRunning())
        return false;

    kx_showBox(wxS("另一个实例正在运行"), wxS("多实例检查"), tp_boxIcon::error, nullptr);
    m_checker.reset();
    return true;
}

void mainApp::InitLog()
{
    if (spdlog::get("zenna"))
    {
        SPDLOG_WARN("InitLog already initialized, skip.");
        return;
    }
    try
    {
        // The false appends to an existing file instead of emptying it at each start.
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>("zenna_log.log", false);
        auto logger = std::make_shared<spdlog::logger>("zenna", sink);
        spdlog::set_default_logger(logger);
        spdlog::set_level(spdlog::level::info);
        spdlog::set_formatter(std::make_unique<spdlog::pattern_formatter>(
            "[%H:%M:%S %z] [%^---%L---%$] [%s:%#] %v", spdlog::pattern_time_type::local, "\r\n"));
        // The level set above lets info and higher through, and all of these rank over debug, so
        // each logged message is flushed at once.
        logger->flush_on(spdlog::level::debug);
    }
    catch (const std::exception& e)
    {
        std::printf("InitLog failed: %s\n", e.what());
    }
}

bool mainApp::OnExceptionInMainLoop()
{
    try
    {
        // Rethrows the exception the toolkit is handling to learn its type; with none being
        // handled, this would end the program.
        throw;
    }
    catch (const std::exception& error)
    {
        SPDLOG_CRITICAL("An event handler failed: {}", error.what());
    }
    catch (...)
    {
        SPDLOG_CRITICAL("An event handler failed with an exception of unknown type");
    }
    return true;
}

int mainApp::OnExit()
{
    m_checker.reset();
    // Both windows were destroyed by the toolkit already.
    m_splash = nullptr;
    m_frame = nullptr;
    return wxApp::OnExit();
}
