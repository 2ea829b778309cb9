#pragma once

#include "scoped_variable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

// A fresh directory for one test, removed afterwards. Within a test it lies
// in the test's folder (TestTempRoot), elsewhere in the temporary directory.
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
    std::optional<ScopedVariable> m_home;
    std::filesystem::path m_oldCwd;
};

// Gives each test one folder that holds every temporary directory of the
// test, made when the test starts and removed with all it holds when it ends.
// A death test's child runs the test again in a process of its own, which
// ends without unwinding: the directories it made would stay. The child
// takes its parent's folder instead (it inherits the parent's environment),
// so the parent removes them too, however the child ended.
class TestTempRoot : public testing::EmptyTestEventListener
{
public:
    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestEnd(const testing::TestInfo& test) override;

private:
    std::filesystem::path m_root;  // empty where the folder is a parent's
};

// Writes `content` to `path` as it stands.
void writeFile(const std::string& path, const std::string& content);
std::string readFile(const std::string& path);
