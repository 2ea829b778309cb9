/*
 * Gives each file test a directory of its own and puts the process's HOME and working directory
 * back afterwards. TearDown leaves the directory before the fixture's TempDir member removes it.
 */
#include "temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

TempDir::TempDir()
{
    // mkdtemp overwrites the X's in place, so the string must be writable.
    std::string pattern = (std::filesystem::temp_directory_path() / "zenna-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary directory");
    m_path = pattern;
}

TempDir::~TempDir()
{
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void FileTest::SetUp()
{
    const char* home = std::getenv("HOME");
    // Tells an unset HOME from an empty one, so TearDown restores either.
    m_hadHome = home != nullptr;
    m_oldHome = home ? home : "";
    const auto privateHome = dir() / "home";
    std::filesystem::create_directory(privateHome);
    setenv("HOME", privateHome.c_str(), 1);
    m_oldCwd = std::filesystem::current_path();
    std::filesystem::current_path(dir());
}

void FileTest::TearDown()
{
    std::filesystem::current_path(m_oldCwd);
    if (m_hadHome)
        setenv("HOME", m_oldHome.c_str(), 1);
    else
        unsetenv("HOME");
}

void writeFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary);
    out << content;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
