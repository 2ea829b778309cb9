/*
 * Pins enum values, the letter and name tables of three template classes, the fields of a prefix
 * record and the order of four event types. KindTable puts the three classes behind function
 * pointers and references, so that one loop can check the material, document and supplier tables
 * alike. Each table pairs its letters and names by index: a row moved in one array has to move in
 * the others and in the expected names here. Enum sizes and values are checked while compiling,
 * the rest at run time.
 */
#include "event.h"
#include "kx_prefixInfo.h"
#include "kx_uniqueAttribute.h"
#include "lc_documentTemplate.h"
#include "lc_materialTemplate.h"
#include "lc_supplyerTemplate.h"
#include "tp_partType.h"

#include <gtest/gtest.h>
#include <wx/timer.h>

#include <set>
#include <string>
#include <vector>

// A changed size or value stops the build here. The numbers are not consecutive throughout:
// OS_BROWSE is 3 and follows 1, so they cannot be derived from the position in the list.
static_assert(sizeof(tp_partType) == 4 && sizeof(tp_operationStatus) == 4);
static_assert(NOTHING == 0 && MATERIAL == 1 && DOCUMENT == 2 && SUPPLIER == 3);
static_assert(OS_NEW == 0 && OS_EDIT == 1 && OS_BROWSE == 3);

namespace
{
// The first six fields after the name lead to the class under test or, for the last two, hold the
// expected texts; the number of expected names sets how many rows the loops visit.
struct KindTable
{
    const char* name;
    wxString (*getText)(char);
    char (*getValue)(const wxString&);
    // A reference, like the pointers below, binds without reading the string. It therefore does
    // not matter whether the class's statics are constructed before or after this table; a copy
    // made here could be taken too early.
    const wxString& typeName;
    const wxString* texts;
    const char* letters;
    const char* expectedTypeName;
    std::vector<const char*> expectedNames;
};

// The names stand in row order, matching the letters P, S, W, E, M. The last two are easily
// swapped: E is the semi-finished assembly and M the finished one.
const KindTable material{"material",
                         &lc_materialTemplate::getText,
                         &lc_materialTemplate::getValue,
                         lc_materialTemplate::m_typeName,
                         lc_materialTemplate::m_text,
                         lc_materialTemplate::m_value,
                         "物料",
                         {"外购件", "自制件", "PCBA焊接件", "半成品组装件", "组装件"}};
const KindTable document{"document",
                         &lc_documentTemplate::getText,
                         &lc_documentTemplate::getValue,
                         lc_documentTemplate::m_typeName,
                         lc_documentTemplate::m_text,
                         lc_documentTemplate::m_value,
                         "文档",
                         {"需求规格书", "规格书", "自述文件", "质量控制要点", "装配图", "印刷文件", "标准作业指导书",
                          "标准检验指导书", "用户手册", "快速手册", "维修手册", "施工指导书", "机械结构图纸",
                          "PCB图纸", "贴片加工文件", "文档模板", "流程用文件", "测试指导书", "报告", "PCB原理图",
                          "PCB Layout文件", "证书", "标准规范"}};
const KindTable supplier{"supplier",
                         &lc_supplyerTemplate::getText,
                         &lc_supplyerTemplate::getValue,
                         lc_supplyerTemplate::m_typeName,
                         lc_supplyerTemplate::m_text,
                         lc_supplyerTemplate::m_value,
                         "供应商",
                         {"贸易型", "制造加工型", "来料加工型", "设计型", "咨询型"}};
const KindTable* const kindTables[] = {&material, &document, &supplier};

wxString utf8(const char* text)
{
    return wxString::FromUTF8(text);
}
} // namespace

// A non-ASCII text built through the narrow-string path comes out empty,
// silently; every Chinese static must have survived its construction.
TEST(SharedTexts, NoChineseStaticIsEmpty)
{
    std::vector<const wxString*> statics = {&kx_uniqueAttribute::m_allowNullText,
                                            &kx_uniqueAttribute::m_notAllowNullText};
    for (const wxString& text : kx_uniqueAttribute::m_unique_attribute_text)
        statics.push_back(&text);
    for (const KindTable* table : kindTables)
    {
        statics.push_back(&table->typeName);
        // Stores addresses, not copies, so the check further down looks at the static objects
        // themselves.
        for (size_t i = 0; i < table->expectedNames.size(); ++i)
            statics.push_back(&table->texts[i]);
    }
    for (const wxString* text : statics)
        EXPECT_FALSE(text->empty());
}

TEST(KindTables, EveryLetterAndItsNameMapToEachOther)
{
    EXPECT_EQ(lc_documentTemplate::m_qtyItems, 23u);
    EXPECT_EQ(lc_supplyerTemplate::m_qtyItems, 5u);
    // The extra byte is the terminating null, 23 + 1 = 24 for documents. It lets the letters be
    // read as a C string.
    EXPECT_EQ(sizeof(lc_documentTemplate::m_value), lc_documentTemplate::m_qtyItems + 1);
    EXPECT_EQ(sizeof(lc_supplyerTemplate::m_value), lc_supplyerTemplate::m_qtyItems + 1);

    for (const KindTable* table : kindTables)
    {
        SCOPED_TRACE(table->name);
        EXPECT_EQ(table->typeName, utf8(table->expectedTypeName));
        // Fatal, because the loop indexes the letters by the number of expected names and must not
        // run past their end.
        ASSERT_EQ(std::char_traits<char>::length(table->letters), table->expectedNames.size());
        for (size_t i = 0; i < table->expectedNames.size(); ++i)
        {
            EXPECT_EQ(table->texts[i], utf8(table->expectedNames[i])) << i;
            EXPECT_EQ(table->getText(table->letters[i]), table->texts[i]) << table->letters[i];
            EXPECT_EQ(table->getValue(table->texts[i]), table->letters[i]) << i;
        }
    }
    // The loop takes its letters from the class itself and would accept a consistent exchange of
    // letters. These lines fix the actual codes.
    EXPECT_EQ(std::string(lc_materialTemplate::m_value), "PSWEM");
    EXPECT_EQ(std::string(lc_documentTemplate::m_value), "ABCDEFGHJKLMNPQRSTUVWXY");
    EXPECT_EQ(std::string(lc_supplyerTemplate::m_value), "TMPDC");
}

TEST(KindTables, EachNamedConstantHoldsTheLetterOfItsRow)
{
    using D = lc_documentTemplate;
    // Listed in row order and closed with a null, so one string comparison finds a constant with
    // the wrong letter as well as two that changed places.
    const char documents[] = {D::M_REQUIREMENT_SPECIFICATION,
                              D::M_DATA_SHEET,
                              D::M_READ_ME,
                              D::M_KEY_POINTS_QUALITY_CONTROL,
                              D::M_ASSEMBLY_DRAWING,
                              D::M_PRINTING_FILE,
                              D::M_STANDARD_OPERATING_PROCEDURE,
                              D::M_STANDARD_INSPECTION_PROCEDURE,
                              D::M_USER_MANUAL,
                              D::M_QUICK_START_MANUAL,
                              D::M_MAINTENANCE_MANUAL,
                              D::M_CONSTRUCTION_GUIDE,
                              D::M_MACHINE_DRAWING,
                              D::M_PRINTED_CIRCUIT_BOARD_DRAWING,
                              D::M_SMT_DRAWING,
                              D::M_DOCUMENT_TEMPLATE,
                              D::M_FOR_PROCESS,
                              D::M_TEST_GUIDE,
                              D::M_REPORT,
                              D::M_PCB_SCHEMATIC_DIAGRAM,
                              D::M_PCB_LAYOUT,
                              D::M_CERTIFICATE,
                              D::M_STANDARD,
                              '\0'};
    EXPECT_STREQ(documents, D::m_value);

    using S = lc_supplyerTemplate;
    const char suppliers[] = {S::M_TRADE, S::M_MANUFACTURE, S::M_ACCEPT_MATERIALS_FOR_PROCESSING, S::M_DESIGN,
                              S::M_CONSULT, '\0'};
    EXPECT_STREQ(suppliers, S::m_value);
}

TEST(KindTables, AnUnknownLetterOrNameGivesTheFirstKind)
{
    const struct
    {
        const KindTable& table;
        char letter;
        const char* name;
    } letters[] = {
        {material, 'E', "半成品组装件"}, {material, 'A', "外购件"},     {material, '\0', "外购件"},
        {material, 'p', "外购件"},       {document, 'I', "需求规格书"}, {document, 'O', "需求规格书"},
        {document, 'Y', "标准规范"},     {document, '\0', "需求规格书"}, {document, 'Z', "需求规格书"},
        {supplier, 'C', "咨询型"},       {supplier, '\0', "贸易型"},    {supplier, '\xE5', "贸易型"},
    };
    for (const auto& c : letters)
        EXPECT_EQ(c.table.getText(c.letter), utf8(c.name)) << c.table.name << " " << int(c.letter);

    // Names must match in full, including case and blanks. A name from another table is unknown
    // too: the first material name gives 'A' when looked up among the documents.
    const struct
    {
        const KindTable& table;
        const char* name;
        char letter;
    } names[] = {
        {supplier, "咨询型", 'C'},        {supplier, "", 'T'},          {supplier, "咨询型 ", 'T'},
        {document, "PCB Layout文件", 'W'}, {document, "pcb layout文件", 'A'}, {document, "外购件", 'A'},
        {material, "组装件", 'M'},        {material, "组装", 'P'},
    };
    for (const auto& c : names)
        EXPECT_EQ(c.table.getValue(utf8(c.name)), c.letter) << c.table.name << " " << c.name;
}

TEST(PrefixInfo, StartsEmptyAndCopiesEveryField)
{
    const kx_prefixInfo empty;
    for (const wxString* field : {&empty.m_prefix, &empty.m_name, &empty.m_template, &empty.m_remark,
                                  &empty.m_sample, &empty.m_uniqueAttribute})
        EXPECT_TRUE(field->empty());

    kx_prefixInfo info;
    info.m_prefix = "P01";
    info.m_name = utf8("电阻");
    info.m_template = utf8("外购件");
    info.m_remark = "r";
    info.m_sample = "P01-0001";
    info.m_uniqueAttribute = "[]";
    const kx_prefixInfo copy = info;
    // Both lists name the six fields in the same order. A new field has to be added to both, or a
    // copy that drops it goes unnoticed.
    EXPECT_EQ((std::vector<wxString>{copy.m_prefix, copy.m_name, copy.m_template, copy.m_remark, copy.m_sample,
                                     copy.m_uniqueAttribute}),
              (std::vector<wxString>{"P01", utf8("电阻"), utf8("外购件"), "r", "P01-0001", "[]"}));
}

TEST(SharedEvents, FourOwnTypesMadeInOrder)
{
    const wxEventType own[] = {EVENT_MAIN_FRAME_READY, EVENT_WORKFLOW_NODE_SELECTED, EVENT_CREATE_NEW_STEP,
                               EVENT_DELETE_STEP};
    // A set drops duplicates, so a size of 4 means that no two types are equal.
    EXPECT_EQ(std::set<wxEventType>(std::begin(own), std::end(own)).size(), 4u);
    // wxNewEventType hands out rising numbers, so ascending values show that the four were created
    // in this order. The last check of the test builds on it: a number above EVENT_DELETE_STEP is
    // then above the other three as well.
    for (size_t i = 1; i < 4; ++i)
        EXPECT_LT(own[i - 1], own[i]) << i;

    const wxEventType toolkit[] = {wxEVT_NULL,         wxEVT_ANY,     wxEVT_BUTTON,   wxEVT_MENU,
                                   wxEVT_TEXT,         wxEVT_TIMER,   wxEVT_IDLE,     wxEVT_SIZE,
                                   wxEVT_PAINT,        wxEVT_CLOSE_WINDOW, wxEVT_CHOICE, wxEVT_THREAD,
                                   wxEVT_ASYNC_METHOD_CALL};
    for (wxEventType type : own)
        for (wxEventType theirs : toolkit)
            EXPECT_NE(type, theirs);
    // Types made later, as the editor libraries make theirs, never meet these four.
    EXPECT_GT(wxNewEventType(), EVENT_DELETE_STEP);
}
