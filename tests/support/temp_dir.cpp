#include "temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace
{
// Names the running test's folder to its process and to the children it
// starts.
const char* const testFolderVariable = "ZENNA_TEST_FOLDER";

// A new directory in `parent`; an empty path when it cannot be made.
std::filesystem::path freshDirectory(const std::filesystem::path& parent)
{
    std::string pattern = (parent / "zenna-test-XXXXXX").string();
    return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}
} // namespace

TempDir::TempDir()
{
    const char* testFolder = std::getenv(testFolderVariable);
    m_path = freshDirectory(testFolder ? std::filesystem::path(testFolder) : std::filesystem::temp_directory_path());
    if (m_path.empty())
        throw std::runtime_error("cannot create a temporary directory");
}

TempDir::~TempDir()
{
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void TestTempRoot::OnTestStart(const testing::TestInfo&)
{
    if (std::getenv(testFolderVariable))
        return;
    // A folder that cannot be made leaves the test's directories where they
    // were: TempDir reports what fails there.
    m_root = freshDirectory(std::filesystem::temp_directory_path());
    if (!m_root.empty())
        setenv(testFolderVariable, m_root.c_str(), 1);
}

void TestTempRoot::OnTestEnd(const testing::TestInfo&)
{
    if (m_root.empty())
        return;
    unsetenv(testFolderVariable);
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
    m_root.clear();
}

void FileTest::SetUp()
{
    const auto privateHome = dir() / "home";
    std::filesystem::create_directory(privateHome);
    m_home.emplace("HOME", privateHome.c_str());
    m_oldCwd = std::filesystem::current_path();
    std::filesystem::current_path(dir());
}

void FileTest::TearDown()
{
    std::filesystem::current_path(m_oldCwd);
    m_home.reset();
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
