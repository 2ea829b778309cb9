/*
 * Lets a test check a logger's output as level and text pairs, held in a sink that lives as long
 * as the capture.
 */
#pragma once

#include <spdlog/common.h>

#include <memory>
#include <string>
#include <vector>

namespace spdlog { class logger; }

// has() compares whole lines with this equality, so a part of the text does not match.
struct LogLine
{
    spdlog::level::level_enum level;
    std::string text;

    bool operator==(const LogLine& other) const { return level == other.level && text == other.text; }
};

// Records what one logger writes while the capture lives.
class LogCapture
{
public:
    explicit LogCapture(std::shared_ptr<spdlog::logger> logger);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    std::vector<std::string> texts() const;
    bool has(spdlog::level::level_enum level, const std::string& text) const;
    void clear();

private:
    class Sink;
    std::shared_ptr<spdlog::logger> m_logger;
    // Shared with the logger, whose sink list holds shared pointers.
    std::shared_ptr<Sink> m_sink;
};

void PrintTo(const LogLine& line, std::ostream* os);
