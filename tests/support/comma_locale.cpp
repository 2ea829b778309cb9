#include "comma_locale.h"

#include <wx/intl.h>
#include <wx/numformatter.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>

namespace
{
constexpr const char* commaLocale = "de_DE.UTF-8";

struct Comma : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
};

bool useCommaLocale()
{
    return std::setlocale(LC_NUMERIC, commaLocale) != nullptr;
}
} // namespace

CommaDecimalLocale::CommaDecimalLocale()
    : m_cpp(std::locale::global(std::locale(std::locale::classic(), new Comma)))
    , m_c(std::setlocale(LC_NUMERIC, nullptr))
{
    if (!useCommaLocale())
    {
        if (!std::filesystem::exists("/usr/share/i18n/locales/de_DE"))
            return;
        const std::string compiled = m_dir.file(commaLocale);
        if (std::system(("localedef -i de_DE -f UTF-8 '" + compiled + "' >/dev/null 2>&1").c_str()) != 0)
            return;
        m_locPath.emplace("LOCPATH", m_dir.path().c_str());
        if (!useCommaLocale())
            return;
    }
    // Only a locale the C library has: the toolkit reports any other as an error.
    m_toolkit = std::make_unique<wxLocale>();
    m_toolkit->Init(wxS("Deutsch"), wxS("de_DE"), commaLocale, false);
}

CommaDecimalLocale::~CommaDecimalLocale()
{
    // The toolkit's locale gives back the whole C locale it found, the
    // comma included: it goes first.
    m_toolkit.reset();
    std::setlocale(LC_NUMERIC, m_c.c_str());
    m_locPath.reset();
    std::locale::global(m_cpp);
}

bool CommaDecimalLocale::cLibraryUsesComma()
{
    return std::localeconv()->decimal_point == std::string(",");
}

bool CommaDecimalLocale::toolkitUsesComma()
{
    return wxNumberFormatter::GetDecimalSeparator() == ',';
}
