/*
 * Maps a catalogue to one constant record of its statements and kind conversions, so callers need
 * not branch on the catalogue.
 */
#include "kx_partTables.h"

#include "kx_lookup.h"
#include "kx_sqlPool.h"
#include "lc_documentTemplate.h"
#include "lc_materialTemplate.h"
#include "lc_supplyerTemplate.h"

namespace
{
template <class KindTable>
bool isKindNameOf(const wxString& name)
{
    // The '\0' fallback marks an unknown name; getValue would answer the first letter instead.
    return pairedOr(KindTable::m_text, KindTable::m_value, name, '\0') != '\0';
}

template <class PrefixTable, class KindListTable, class KindTable>
const kx_partTables tablesOf{
    // Matched to the struct by position: the four statements share a type, so swapping two would
    // still compile.
    PrefixTable::m_sql_queryAllItem, PrefixTable::m_sql_insertNewItem, PrefixTable::m_sql_deleteItem,
    KindListTable::m_sql_query,      KindTable::getText,               KindTable::getValue,
    isKindNameOf<KindTable>,
};
} // namespace

const kx_partTables* partTablesOf(tp_partType partType)
{
    switch (partType)
    {
    case MATERIAL:
        return &tablesOf<db_tbl_mat_prefix, db_tbl_mat_template, lc_materialTemplate>;
    case DOCUMENT:
        return &tablesOf<db_tbl_doc_prefix, db_tbl_doc_template, lc_documentTemplate>;
    case SUPPLIER:
        return &tablesOf<db_tbl_sup_prefix, db_tbl_sup_template, lc_supplyerTemplate>;
    default:
        return nullptr;
    }
}
