// Runs the real program on the test's display, with the test's private home
// and working directory, and watches its windows through the X server the
// way a window manager would.
#include "temp_dir.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <thread>

extern char** environ;

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace
{
const std::string mainTitle = "vantrel-Zenna 配置信息创建工具";
const std::string instanceBoxTitle = "多实例检查";

// Polls `found` until it gives a value or `limit` has passed.
template <typename T>
std::optional<T> waitFor(std::chrono::milliseconds limit, const std::function<std::optional<T>()>& found)
{
    const auto end = Clock::now() + limit;
    do
    {
        if (auto value = found())
            return value;
        std::this_thread::sleep_for(50ms);
    } while (Clock::now() < end);
    return std::nullopt;
}

// One started program; a program the test did not see end is killed.
class Program
{
public:
    Program()
    {
        const std::string path = TEST_BIN_DIR "/kx_configtool";
        char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
        if (posix_spawn(&m_pid, path.c_str(), nullptr, nullptr, argv, environ) != 0)
            m_pid = -1;
    }
    ~Program()
    {
        if (m_pid > 0 && !m_status)
        {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    pid_t pid() const { return m_pid; }

    // The wait status, once the program has ended within `limit`.
    std::optional<int> waitForEnd(std::chrono::milliseconds limit)
    {
        m_status = waitFor<int>(limit, [this]() -> std::optional<int> {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid)
                return status;
            return std::nullopt;
        });
        return m_status;
    }

private:
    pid_t m_pid = -1;
    std::optional<int> m_status;
};

class XServer
{
public:
    XServer() : m_display(XOpenDisplay(nullptr)) {}
    ~XServer()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool connected() const { return m_display != nullptr; }

    // A viewable window of the process whose title passes `wanted`, searched
    // in the whole window tree: a reparenting window manager puts each
    // program window inside a frame of its own.
    std::optional<Window> windowOf(pid_t pid, const std::function<bool(const std::string&)>& wanted)
    {
        const IgnoredErrors vanishingWindows(m_display);
        return findBelow(DefaultRootWindow(m_display), [&](Window window) {
            return viewable(window) && pidOf(window) == pid && wanted(titleOf(window));
        });
    }

    std::optional<Window> waitForWindow(pid_t pid, const std::function<bool(const std::string&)>& wanted,
                                        std::chrono::milliseconds limit = 20s)
    {
        return waitFor<Window>(limit, [&] { return windowOf(pid, wanted); });
    }

    // What the close button of a window manager sends.
    void askToClose(Window window)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = atom("WM_PROTOCOLS");
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(atom("WM_DELETE_WINDOW"));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, window, False, NoEventMask, &event);
        XFlush(m_display);
    }

private:
    // Other clients' windows may go away while they are looked at; the
    // requests about them then fail, which is no fault of the test.
    class IgnoredErrors
    {
    public:
        explicit IgnoredErrors(Display* display)
            : m_display(display), m_previous(XSetErrorHandler([](Display*, XErrorEvent*) { return 0; }))
        {
        }
        ~IgnoredErrors()
        {
            XSync(m_display, False);
            XSetErrorHandler(m_previous);
        }
        IgnoredErrors(const IgnoredErrors&) = delete;
        IgnoredErrors& operator=(const IgnoredErrors&) = delete;

    private:
        Display* m_display;
        XErrorHandler m_previous;
    };

    // The first window below `window`, at any depth, that `matches`.
    std::optional<Window> findBelow(Window window, const std::function<bool(Window)>& matches)
    {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(m_display, window, &root, &parent, &children, &count))
            return std::nullopt;
        std::optional<Window> found;
        for (unsigned i = 0; i < count && !found; ++i)
            found = matches(children[i]) ? std::optional<Window>(children[i]) : findBelow(children[i], matches);
        XFree(children);
        return found;
    }

    Atom atom(const char* name) { return XInternAtom(m_display, name, False); }

    bool viewable(Window window)
    {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(m_display, window, &attributes) && attributes.map_state == IsViewable;
    }

    // The property's bytes, or nothing when the window has none of that type.
    std::optional<std::string> property(Window window, const char* name, Atom type)
    {
        Atom actualType = 0;
        int format = 0;
        unsigned long items = 0, remaining = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(m_display, window, atom(name), 0, 1024, False, type, &actualType, &format, &items,
                               &remaining, &data) != Success)
            return std::nullopt;
        std::optional<std::string> value;
        if (data && actualType == type)
            value = std::string(reinterpret_cast<char*>(data), items * (format / 8));
        XFree(data);
        return value;
    }

    pid_t pidOf(Window window)
    {
        Atom actualType = 0;
        int format = 0;
        unsigned long items = 0, remaining = 0;
        unsigned char* data = nullptr;
        pid_t pid = 0;
        if (XGetWindowProperty(m_display, window, atom("_NET_WM_PID"), 0, 1, False, XA_CARDINAL, &actualType, &format,
                               &items, &remaining, &data) == Success &&
            data && items == 1)
            pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
        return pid;
    }

    std::string titleOf(Window window)
    {
        return property(window, "_NET_WM_NAME", atom("UTF8_STRING")).value_or("");
    }

    Display* m_display;
};

std::string startRecords()
{
    const std::string record = R"(\[\d\d:\d\d:\d\d [+-]\d\d:\d\d\] \[---I---\] \[mainApp\.cpp:\d+\] )";
    return record + "vantrel_Zenna BEGIN\r\n" + record + R"(wxWidgets version:wxWidgets \d+\.\d+\.\d+)" + "\r\n" +
           record + "cwd = " + std::filesystem::current_path().string() + "\r\n";
}

class RealProgram : public FileTest
{
};
} // namespace

TEST_F(RealProgram, StartsRefusesASecondInstanceAndEndsWhenItsWindowIsClosed)
{
    XServer server;
    ASSERT_TRUE(server.connected()) << "no display";
    const std::string logPath = file("zenna_log.log");
    writeFile(logPath, "an earlier run\r\n");

    Program first;
    ASSERT_GT(first.pid(), 0);
    // The splash comes first; the main window follows about two seconds later.
    const auto splash = server.waitForWindow(first.pid(), [](const std::string& title) { return title != mainTitle; });
    ASSERT_TRUE(splash) << "no splash window";
    const auto splashSeen = Clock::now();
    const auto window = server.waitForWindow(first.pid(), [](const std::string& title) { return title == mainTitle; });
    ASSERT_TRUE(window) << "no main window";
    EXPECT_GT(Clock::now() - splashSeen, 1s);

    const std::string log = readFile(logPath);
    EXPECT_TRUE(std::regex_match(log, std::regex("an earlier run\r\n" + startRecords()))) << log;

    {
        // The second start finds the first one's lock under the same home and
        // shows the single-instance box. It waits for that box to be
        // answered, as a user would; closing the box ends it.
        Program second;
        const auto box =
            server.waitForWindow(second.pid(), [](const std::string& title) { return title == instanceBoxTitle; });
        ASSERT_TRUE(box) << "no single-instance box";
        server.askToClose(*box);
        const auto status = second.waitForEnd(10s);
        ASSERT_TRUE(status) << "the second instance did not end";
        ASSERT_TRUE(WIFEXITED(*status));
        EXPECT_NE(WEXITSTATUS(*status), 0) << "a start that was refused is no success";
        EXPECT_EQ(readFile(logPath), log) << "the second instance writes no log line";
    }

    server.askToClose(*window);
    const auto status = first.waitForEnd(10s);
    ASSERT_TRUE(status) << "closing the main window did not end the program";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}
