/*
 * Hangs an extra sink on a logger and keeps a copy of each message that reaches it. The logger's
 * other sinks go on working, and messages below the logger's level never arrive here. The sink
 * list has no lock of its own, so a capture must begin and end while no other thread uses the
 * logger.
 */
#include "log_capture.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>

#include <algorithm>
#include <mutex>
#include <ostream>

class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex>
{
public:
    std::vector<LogLine> lines() const
    {
        std::lock_guard<std::mutex> lock(m_linesMutex);
        return m_lines;
    }

    void clear()
    {
        std::lock_guard<std::mutex> lock(m_linesMutex);
        m_lines.clear();
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override
    {
        std::lock_guard<std::mutex> lock(m_linesMutex);
        // The payload is the bare message without the pattern's time or level. It only views the
        // caller's buffer, hence the copy.
        m_lines.push_back({msg.level, std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}

private:
    // Mutable so that the const lines() can lock it; the base class's own mutex is not.
    mutable std::mutex m_linesMutex;
    std::vector<LogLine> m_lines;
};

LogCapture::LogCapture(std::shared_ptr<spdlog::logger> logger)
    : m_logger(std::move(logger)), m_sink(std::make_shared<Sink>())
{
    m_logger->sinks().push_back(m_sink);
}

LogCapture::~LogCapture()
{
    auto& sinks = m_logger->sinks();
    // Removes this sink alone, so other captures on the same logger stay.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), m_sink), sinks.end());
}

std::vector<LogLine> LogCapture::lines() const
{
    return m_sink->lines();
}

std::vector<std::string> LogCapture::texts() const
{
    std::vector<std::string> texts;
    for (const LogLine& line : lines())
        texts.push_back(line.text);
    return texts;
}

bool LogCapture::has(spdlog::level::level_enum level, const std::string& text) const
{
    const auto all = lines();
    return std::find(all.begin(), all.end(), LogLine{level, text}) != all.end();
}

void LogCapture::clear()
{
    m_sink->clear();
}

void PrintTo(const LogLine& line, std::ostream* os)
{
    *os << spdlog::level::to_string_view(line.level).data() << ": " << line.text;
}
