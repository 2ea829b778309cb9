#pragma once

#include "utility_export.h"

#include <sqlite3.h>
#include <wx/bitmap.h>
#include <wx/buffer.h>
#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The read-only store of the program's SVG pictures and long texts, opened
// once at start-up. Every failure is logged and gives a neutral result: an
// invalid bitmap, an empty text or buffer, false or -1.
class UTILITY_EXPORT wxResource
{
public:
    wxResource() {}
    ~wxResource() {}

    using Handle = std::unique_ptr<sqlite3, void (*)(sqlite3*)>;

    static Handle m_dataBase;
    static std::string m_resourceFileName;
    static std::string m_resourceFullFileName;
    static std::string m_imageTableName;
    static std::string m_textTableName;
    static std::string m_soundTableName;
    static std::string m_allTableNames[3];
    static const int32_t m_qtyTableNames;
    static std::string m_sql_getAllTable;

    static bool init(const wxString& path);
    static void close();

    static std::string loadText(const std::string& key);
    static wxMemoryBuffer loadData(const std::string& sql);

    static wxBitmap loadSvgBaseWidth(const std::string& key, int width);
    static wxBitmap loadSvgBaseHeight(const std::string& key, int height);
    static wxBitmap loadSvgBaseWidthFromMem(const std::string& svg, int width);
    static wxBitmap loadSvgBaseHeightFromMem(const std::string& svg, int height);

    static int32_t getQtyImage();

    static bool isFileExist(const wxString& path = wxString());
    static bool isFileReadable(const wxString& path = wxString());
    static bool isTableExist(const wxString& path = wxString());

    static std::vector<unsigned char> hexToBinary(const std::string& hex);

    static std::string getVantrel();
    static std::string getDocsVantrel();
    static std::string getForumVantrel();

private:
    // Given the picture's own width and height, the size to render it at.
    using SizeRule = std::function<wxSize(float width, float height)>;

    static wxBitmap loadSvgByKey(const std::string& key, const SizeRule& sizeFor);
    static wxBitmap renderSvg(const std::string& svg, const SizeRule& sizeFor);
};
