#include "gtk_log_capture.h"

#include <glib.h>
#include <wx/app.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

// GTK logs both through g_log() and through structured logging; either way
// a record reaches the process's one log writer, where a handler for the
// domain would miss the structured ones.
struct GtkLogCapture::Writer
{
    static inline std::atomic<GtkLogCapture*> s_active{nullptr};

    static GLogWriterOutput write(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data)
    {
        GtkLogCapture* capture = s_active;
        if (capture && (level & G_LOG_LEVEL_CRITICAL) != 0 && domainOf(fields, count) == "Gtk")
        {
            std::lock_guard<std::mutex> lock(capture->m_mutex);
            capture->m_criticals.push_back(messageOf(fields, count));
        }
        return g_log_writer_default(level, fields, count, data);
    }

    // GLib takes one log writer per process, set once.
    static void install()
    {
        static const bool installed = [] {
            g_log_set_writer_func(write, nullptr, nullptr);
            return true;
        }();
        (void)installed;
    }

    static std::string domainOf(const GLogField* fields, gsize count) { return field(fields, count, "GLIB_DOMAIN"); }
    static std::string messageOf(const GLogField* fields, gsize count) { return field(fields, count, "MESSAGE"); }

    // A field's text; a length of -1 stands for a text ended by a NUL.
    static std::string field(const GLogField* fields, gsize count, const char* key)
    {
        for (gsize i = 0; i < count; ++i)
        {
            if (std::strcmp(fields[i].key, key) != 0)
                continue;
            const auto* text = static_cast<const char*>(fields[i].value);
            return fields[i].length < 0 ? std::string(text)
                                        : std::string(text, static_cast<std::size_t>(fields[i].length));
        }
        return std::string();
    }
};

GtkLogCapture::GtkLogCapture() : m_previous(Writer::s_active)
{
    Writer::install();
    Writer::s_active = this;
}

GtkLogCapture::~GtkLogCapture()
{
    Writer::s_active = m_previous;
}

std::vector<std::string> GtkLogCapture::criticals() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_criticals;
}

void layOutAndDraw()
{
    // GTK lays out and draws on its frame clock, some milliseconds after the
    // handler that changed the windows.
    for (int round = 0; round < 10; ++round)
    {
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    wxYield();
}
