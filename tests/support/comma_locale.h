#pragma once

#include "scoped_variable.h"
#include "temp_dir.h"

#include <locale>
#include <memory>
#include <optional>
#include <string>

class wxLocale;

// A decimal comma for the whole process while it lives: for C++ streams,
// for the C library and for the toolkit's locale, which its number fields
// follow. The machine may have no such locale installed; then one is
// compiled for the test, where the locale sources are at hand.
class CommaDecimalLocale
{
public:
    CommaDecimalLocale();
    ~CommaDecimalLocale();
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    static bool cLibraryUsesComma();
    static bool toolkitUsesComma();

private:
    TempDir m_dir;
    std::locale m_cpp;
    std::string m_c;
    std::optional<ScopedVariable> m_locPath;
    std::unique_ptr<wxLocale> m_toolkit;
};
