/*
 * Checks how a kx_uniqueAttribute record is turned into a row of six text cells and into JSON, and
 * how JSON is read back into a record. The helpers build records of a given kind, flatten a row
 * into strings and compare two records field by field. The kind decides how candidates are
 * written: as numbers, as texts, as null or not at all, so most tables vary the kind. Reading is
 * stricter than writing, since toObject raises a parse_error for malformed text and a type_error
 * for a key of the wrong type, and a record with number candidates does not read back.
 */
#include "comma_locale.h"
#include "kx_uniqueAttribute.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <iostream>
#include <string>
#include <vector>

using nlohmann::json;

namespace
{
// Building a wxString straight from a char pointer decodes it by the current locale, which would
// garble the Chinese texts wherever that locale is not UTF-8. Texts with characters beyond ASCII
// therefore go through here.
wxString utf8(const char* text)
{
    return wxString::FromUTF8(text);
}

wxArrayString candidates(std::initializer_list<const char*> texts)
{
    wxArrayString items;
    for (const char* text : texts)
        items.push_back(utf8(text));
    return items;
}

kx_uniqueAttribute attribute(tp_unique_attribute_type type, std::initializer_list<const char*> items = {})
{
    kx_uniqueAttribute a;
    a.m_type = type;
    a.m_candidateItems = candidates(items);
    return a;
}

// Also checks, for each cell it passes on, that the variant holds a string and carries no name. A
// cell given as a number or a bool fails here, before any test compares its text.
std::vector<wxString> cellsOf(const kx_uniqueAttribute& a)
{
    std::vector<wxString> cells;
    for (const wxVariant& cell : a.toRowData())
    {
        EXPECT_EQ(cell.GetType(), "string");
        EXPECT_TRUE(cell.GetName().empty());
        cells.push_back(cell.GetString());
    }
    return cells;
}

// Compares each field on its own so that a failure names the field that differs. The candidates
// are copied into vectors, which compare element by element and are printed by the test library.
void expectSameRecord(const kx_uniqueAttribute& actual, const kx_uniqueAttribute& expected)
{
    EXPECT_EQ(actual.m_name, expected.m_name);
    EXPECT_EQ(actual.m_type, expected.m_type);
    EXPECT_EQ(actual.m_multiValue, expected.m_multiValue);
    EXPECT_EQ(actual.m_regularExpression, expected.m_regularExpression);
    EXPECT_EQ(std::vector<wxString>(actual.m_candidateItems.begin(), actual.m_candidateItems.end()),
              std::vector<wxString>(expected.m_candidateItems.begin(), expected.m_candidateItems.end()));
    EXPECT_EQ(actual.m_remark, expected.m_remark);
    EXPECT_EQ(actual.m_allowNull, expected.m_allowNull);
    EXPECT_EQ(actual.m_value, expected.m_value);
}

} // namespace

TEST(UniqueAttributeKinds, TextsAndValuesMapToEachOtherBooleanBeingTheFallback)
{
    EXPECT_EQ(kx_uniqueAttribute::m_qty_unique_attribute, 5u);
    const tp_unique_attribute_type order[] = {UA_BOOLEAN, UA_NUMBER_SELECT, UA_NUMBER_INPUT, UA_TEXT_SELECT,
                                              UA_TEXT_INPUT};
    const char* const texts[] = {"布尔型", "数字选择型", "数字输入型", "文字选择型", "文字输入型"};
    for (size_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(kx_uniqueAttribute::m_unique_attribute_value[i], order[i]);
        EXPECT_EQ(kx_uniqueAttribute::m_unique_attribute_text[i], utf8(texts[i]));
        EXPECT_EQ(kx_uniqueAttribute::getTypeValue(utf8(texts[i])), order[i]);
        EXPECT_EQ(kx_uniqueAttribute::getTypeName(order[i]), utf8(texts[i]));
    }
    // These numbers are what toJson writes under "type", as the 8, 2, 16 and 32 in the JSON tests
    // show. Renumbering the kinds would change the meaning of records already stored.
    EXPECT_EQ(int(UA_NUMBER_SELECT), 2);
    EXPECT_EQ(int(UA_TEXT_INPUT), 16);
    EXPECT_EQ(int(UA_BOOLEAN), 32);

    // The match is exact: a trailing space, a shortened text or the constant's name falls back to
    // Boolean instead of raising an error.
    for (const char* other : {"", "文字输入型 ", "布尔", "UA_TEXT_INPUT"})
        EXPECT_EQ(kx_uniqueAttribute::getTypeValue(utf8(other)), UA_BOOLEAN) << other;
    // Values between the kinds, and two kinds joined as in 2 | 4, have no text of their own and
    // take the Boolean one. The row of a record with an unknown kind can therefore still be shown.
    for (int other : {0, 1, 6, 64, -1, 2 | 4})
        EXPECT_EQ(kx_uniqueAttribute::getTypeName(static_cast<tp_unique_attribute_type>(other)), utf8("布尔型"))
            << other;

    EXPECT_EQ(kx_uniqueAttribute::m_allowNullText, utf8("允许为空"));
    EXPECT_EQ(kx_uniqueAttribute::m_notAllowNullText, utf8("不能为空"));
    EXPECT_TRUE(kx_uniqueAttribute::m_allowNullValue);
    EXPECT_FALSE(kx_uniqueAttribute::m_notAllowNullValue);
}

TEST(UniqueAttributeRow, HoldsSixTextCellsInColumnOrder)
{
    // A default record is not six empty cells: its kind is Boolean and it does not allow null, and
    // both of these show as text.
    EXPECT_EQ(cellsOf(kx_uniqueAttribute()), (std::vector<wxString>{"", utf8("布尔型"), "", "", "", utf8("不能为空")}));

    kx_uniqueAttribute filled = attribute(UA_TEXT_SELECT, {"红", "blue"});
    filled.m_name = utf8("颜色");
    filled.m_regularExpression = "^[a-z]+$";
    filled.m_remark = utf8("外观");
    filled.m_allowNull = true;
    // The value has no column, so this text must not turn up in any of the six cells.
    filled.m_value = "ignored";
    EXPECT_EQ(filled.getName(), utf8("颜色"));
    EXPECT_EQ(cellsOf(filled), (std::vector<wxString>{utf8("颜色"), utf8("文字选择型"), "^[a-z]+$",
                                                      utf8(R"(["红","blue"])"), utf8("外观"), utf8("允许为空")}));
}

TEST(UniqueAttributeRow, TheCandidateCellFollowsTheKind)
{
    const struct
    {
        kx_uniqueAttribute record;
        const char* cell;
    } cases[] = {
        {attribute(UA_NUMBER_SELECT, {"1", "2.5", "word"}), "[1,2.5,0.0]"},
        {attribute(UA_NUMBER_INPUT, {"2147483647", "2147483648", "-2147483648", "-2147483649"}),
         "[2147483647,2147483648.0,-2147483648,-2147483649.0]"},
        // Whatever the definition dialog accepts as a number keeps its value.
        {attribute(UA_NUMBER_SELECT, {"1e3", "-0.5", " 7", "+5", " -2.5", "0x10", "0x1.8p1"}),
         "[1000.0,-0.5,7,5,-2.5,16.0,3.0]"},
        {attribute(UA_NUMBER_SELECT, {"", " ", "7 ", "1,5", "nan", "inf", "1e999", "３"}),
         "[0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0]"},
        {attribute(UA_TEXT_INPUT, {"a", "中文", "1"}), R"(["a","中文","1"])"},
        {attribute(UA_TEXT_INPUT), ""},
        {attribute(UA_NUMBER_SELECT), ""},
        // Boolean and unknown kinds never get candidates from the editors;
        // stored ones still show as they are.
        {attribute(UA_BOOLEAN, {"x", "2"}), R"(["x","2"])"},
        {attribute(static_cast<tp_unique_attribute_type>(7), {"x"}), R"(["x"])"},
    };
    for (const auto& c : cases)
    {
        const auto cells = cellsOf(c.record);
        // A fatal check, because the index below would run past the end of a shorter row.
        ASSERT_EQ(cells.size(), 6u);
        EXPECT_EQ(cells[3], utf8(c.cell));
    }
}

TEST(UniqueAttributeNumbers, ReadTheSameInEveryLocale)
{
    // The locale has to be in force while the record is converted, so this object lives to the end
    // of the test. Under a decimal comma, a conversion that follows the locale would stop at the
    // point in "2.5" and print 1000.25 with a comma.
    CommaDecimalLocale comma;
    // Without such a locale on the machine the test still runs, with its reach limited to the C++
    // streams; the line in the output tells the reader so.
    if (!CommaDecimalLocale::cLibraryUsesComma())
        std::cout << "No decimal-comma locale for the C library here; C++ streams only\n";
    const kx_uniqueAttribute record = attribute(UA_NUMBER_INPUT, {"2.5", "1000.25", "3"});
    EXPECT_EQ(cellsOf(record).at(3), "[2.5,1000.25,3]");
    EXPECT_EQ(json::parse(record.toJson()).at("candidate_item"), json::parse("[2.5,1000.25,3]"));
}

TEST(UniqueAttributeJson, WritesOneSortedCompactObject)
{
    // A Boolean record has null for its candidates, whereas a select or input kind without any has
    // an empty array, as the first case below shows. Empty optional texts become null, but an
    // empty name stays an empty string.
    const char* const defaultRecord = R"({"allow_null":false,"candidate_item":null,"multi_value":false,"name":"",)"
                                      R"("regular_expression":null,"remark":null,"type":32,"value":null})";
    EXPECT_EQ(kx_uniqueAttribute().toJson(), defaultRecord);

    kx_uniqueAttribute textSelect = attribute(UA_TEXT_SELECT);
    textSelect.m_multiValue = true;
    textSelect.m_name = utf8("颜色");
    textSelect.m_allowNull = true;

    kx_uniqueAttribute numbers = attribute(UA_NUMBER_SELECT, {"1", "2.5", "x"});
    numbers.m_regularExpression = "\\d+";
    numbers.m_remark = utf8("备注");
    numbers.m_value = "1";

    kx_uniqueAttribute texts = attribute(UA_TEXT_INPUT, {"甲", "\"q\""});

    const struct
    {
        // A reference member bound to a temporary in a braced aggregate keeps that temporary alive
        // as long as the aggregate, so the records built inside the table are still valid in the
        // loop. Filling the table in any other way would lose that.
        const kx_uniqueAttribute& record;
        const char* json;
    } cases[] = {
        {textSelect, R"({"allow_null":true,"candidate_item":[],"multi_value":false,"name":"颜色",)"
                     R"("regular_expression":null,"remark":null,"type":8,"value":null})"},
        {numbers, R"({"allow_null":false,"candidate_item":[1,2.5,0.0],"multi_value":false,"name":"",)"
                  R"("regular_expression":"\\d+","remark":"备注","type":2,"value":"1"})"},
        {texts, R"({"allow_null":false,"candidate_item":["甲","\"q\""],"multi_value":false,"name":"",)"
                R"("regular_expression":null,"remark":null,"type":16,"value":null})"},
        {attribute(static_cast<tp_unique_attribute_type>(7), {"x"}),
         R"({"allow_null":false,"multi_value":false,"name":"","regular_expression":null,"remark":null,)"
         R"("type":7,"value":null})"},
        {attribute(UA_BOOLEAN, {"x"}), defaultRecord},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.record.toJson(), c.json);
}

// A wxString can hold a lone surrogate, which JSON text cannot express, and the JSON library
// raises an error by default when it prints invalid UTF-8. One bad character must not cost the
// user the whole record, so it is replaced. The expected literal is split before its last letter
// because b is a hex digit and would join the escape in front of it.
TEST(UniqueAttributeJson, TextWithoutAUtf8FormDoesNotStopTheRecord)
{
    wxString broken = "ab";
    broken.insert(1, 1, wxUniChar(0xD800)); // a lone surrogate
    kx_uniqueAttribute record = attribute(UA_TEXT_SELECT);
    record.m_name = broken;
    record.m_remark = broken;
    record.m_regularExpression = broken;
    record.m_value = broken;
    record.m_candidateItems.push_back(broken);

    std::string text;
    ASSERT_NO_THROW(text = record.toJson());
    // Parsing refuses invalid UTF-8, so getting past this line already shows that the written text
    // is well formed.
    const json written = json::parse(text);
    // Each of the three bytes the surrogate turns into becomes U+FFFD.
    const std::string replaced = "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "b";
    for (const char* key : {"name", "remark", "regular_expression", "value"})
        EXPECT_EQ(written.at(key), replaced) << key;
    EXPECT_EQ(written.at("candidate_item"), json::array({replaced}));

    std::vector<wxString> cells;
    ASSERT_NO_THROW(cells = cellsOf(record));
    EXPECT_EQ(cells.at(3), wxString::FromUTF8("[\"" + replaced + "\"]"));
}

// The flag tells text that is not JSON from JSON of the wrong shape, which callers can tell apart
// by the exception's type. The number 4294967328 is 2 to the 32nd plus 32: cut to 32 bits it would
// pass as the Boolean kind, so it has to be refused rather than converted. A multi_value of 0 is
// refused as well, since a number does not stand in for a bool.
TEST(UniqueAttributeJson, ReadingRefusesMalformedTextAndMistypedKeys)
{
    const std::string valid = R"("name":"n","type":32,"multi_value":false,"allow_null":false)";
    const struct
    {
        std::string text;
        bool parseError; // else a type error
    } cases[] = {
        {"", true},
        {"{", true},
        {"{" + valid + " /* note */}", true},
        // Numbers beyond the range of a double are malformed text.
        {R"({"name":"n","type":1e949,"multi_value":false,"allow_null":false})", true},
        {"{" + valid + R"(,"candidate_item":["a",1e949]})", true},
        {"{" + valid + R"(,"value":-1e949})", true},
        {R"({"type":32,"multi_value":false,"allow_null":false})", false},
        {R"({"name":null,"type":32,"multi_value":false,"allow_null":false})", false},
        {R"({"name":"n","type":"32","multi_value":false,"allow_null":false})", false},
        {R"({"name":"n","multi_value":false,"allow_null":false})", false},
        {R"({"name":"n","type":32,"allow_null":false})", false},
        {R"({"name":"n","type":32,"multi_value":0,"allow_null":false})", false},
        {R"({"name":"n","type":32,"multi_value":false})", false},
        {"{" + valid + R"(,"candidate_item":["a",1]})", false},
        {"{" + valid + R"(,"candidate_item":7})", false},
        {"{" + valid + R"(,"remark":5})", false},
        {"{" + valid + R"(,"regular_expression":[]})", false},
        {"{" + valid + R"(,"value":true})", false},
        {"[{" + valid + "}]", false},
        {"null", false},
        {"\"text\"", false},
        // A kind beyond 32 bits has no value to take.
        {R"({"name":"n","type":4294967328,"multi_value":false,"allow_null":false})", false},
        {R"({"name":"n","type":-2147483649,"multi_value":false,"allow_null":false})", false},
        {R"({"name":"n","type":1e300,"multi_value":false,"allow_null":false})", false},
    };
    for (const auto& c : cases)
    {
        if (c.parseError)
            EXPECT_THROW(kx_uniqueAttribute::toObject(c.text), json::parse_error) << c.text;
        else
            EXPECT_THROW(kx_uniqueAttribute::toObject(c.text), json::type_error) << c.text;
    }
}

TEST(UniqueAttributeJson, ReadingLeavesNullOrMissingOptionalKeysEmpty)
{
    // The first text gives each optional key as null and the second leaves them out; both must
    // produce the same record.
    for (const char* text : {R"({"name":"颜色","type":8,"multi_value":true,"allow_null":true,)"
                             R"("regular_expression":null,"candidate_item":null,"remark":null,"value":null})",
                             R"({"allow_null":true,"multi_value":true,"name":"颜色","type":8})"})
    {
        kx_uniqueAttribute expected;
        expected.m_name = utf8("颜色");
        expected.m_type = UA_TEXT_SELECT;
        expected.m_multiValue = true;
        expected.m_allowNull = true;
        expectSameRecord(kx_uniqueAttribute::toObject(text), expected);
    }

    // The kind is taken as it stands, even one outside the five.
    EXPECT_EQ(kx_uniqueAttribute::toObject(R"({"name":"","type":7,"multi_value":false,"allow_null":false})").m_type,
              7);

    // Candidates may also be stored as one string, which gives one item, or as an object, whose
    // values are taken in the order of the sorted keys: z before a in the text still gives "2" and
    // then "1".
    const struct
    {
        const char* candidates;
        std::vector<wxString> items;
    } forms[] = {
        {R"(["b","a","中"])", {"b", "a", utf8("中")}},
        {R"("lone")", {"lone"}},
        {R"({"z":"1","a":"2"})", {"2", "1"}},
        {R"([])", {}},
    };
    for (const auto& form : forms)
    {
        const auto record = kx_uniqueAttribute::toObject(
            std::string(R"({"name":"n","type":8,"multi_value":false,"allow_null":false,"candidate_item":)") +
            form.candidates + "}");
        EXPECT_EQ(std::vector<wxString>(record.m_candidateItems.begin(), record.m_candidateItems.end()), form.items)
            << form.candidates;
    }
}

TEST(UniqueAttributeJson, WhatIsWrittenReadsBackSaveForNumberCandidates)
{
    // An empty candidate, a quote and a backslash are included because they are what a faulty
    // escape would lose or change on the way through the text.
    kx_uniqueAttribute text = attribute(UA_TEXT_SELECT, {"红", "", "\"q\\"});
    text.m_name = utf8("颜色");
    text.m_regularExpression = "^.+$";
    text.m_remark = utf8("外观");
    text.m_allowNull = true;
    text.m_value = utf8("红");
    text.m_multiValue = true;

    kx_uniqueAttribute boolean;
    boolean.m_name = "flag";

    for (const kx_uniqueAttribute& written : {text, boolean})
    {
        kx_uniqueAttribute expected = written;
        // toJson writes multi_value as false whatever the field holds, so a record that had it set
        // comes back without it.
        expected.m_multiValue = false;
        expectSameRecord(kx_uniqueAttribute::toObject(written.toJson()), expected);
    }

    // Number candidates are written as JSON numbers, and toObject takes strings as candidates,
    // hence the type_error. With no candidates the array is empty and nothing in it can have the
    // wrong type.
    EXPECT_THROW(kx_uniqueAttribute::toObject(attribute(UA_NUMBER_SELECT, {"1", "2"}).toJson()), json::type_error);
    EXPECT_NO_THROW(kx_uniqueAttribute::toObject(attribute(UA_NUMBER_SELECT).toJson()));
}
