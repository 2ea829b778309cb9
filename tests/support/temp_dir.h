#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A fresh directory for one test, removed afterwards.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string file(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

// Base for tests that touch files: each gets its own directory, a private
// HOME inside it, and that directory as the working directory.
class FileTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::string file(const std::string& name) const { return m_dir.file(name); }
    const std::filesystem::path& dir() const { return m_dir.path(); }

private:
    TempDir m_dir;
    std::string m_oldHome;
    bool m_hadHome = false;
    std::filesystem::path m_oldCwd;
};

// Writes `content` to `path` as it stands.
void writeFile(const std::string& path, const std::string& content);
std::string readFile(const std::string& path);
