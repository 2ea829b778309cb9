/*
 * Builds one record per part type from the static members of three pairs of table classes and a
 * kind class, and hands out pointers into a single static array. The records refer to those
 * tables' texts and arrays.
 */
#include "kx_catalogue.h"

#include "kx_lookup.h"
#include "kx_sqlPool.h"
#include "lc_documentTemplate.h"
#include "lc_materialTemplate.h"
#include "lc_supplyerTemplate.h"

#include <iterator>

namespace
{
template <class KindTable>
bool isKindNameOf(const wxString& name)
{
    // pairedOr never returns a letter array's terminator, so '\0' can only mean that no name
    // matched.
    return pairedOr(KindTable::m_text, KindTable::m_value, name, '\0') != '\0';
}

template <class PrefixTable, class KindListTable, class KindTable>
kx_catalogue catalogueOf(tp_partType partType)
{
    return {partType,
            PrefixTable::m_sql_queryAllItem,
            PrefixTable::m_sql_insertNewItem,
            PrefixTable::m_sql_deleteItem,
            KindListTable::m_sql_query,
            KindListTable::m_sql_insert,
            KindTable::m_text,
            KindTable::m_value,
            std::size(KindTable::m_text),
            KindTable::getText,
            KindTable::getValue,
            isKindNameOf<KindTable>};
}
} // namespace

const kx_catalogue* kx_catalogueOf(tp_partType partType)
{
    // kx_entryOf picks by position, so the order must stay material, document, supplier: DOCUMENT
    // gets entry 1.
    static const kx_catalogue catalogues[] = {
        catalogueOf<db_tbl_mat_prefix, db_tbl_mat_template, lc_materialTemplate>(MATERIAL),
        catalogueOf<db_tbl_doc_prefix, db_tbl_doc_template, lc_documentTemplate>(DOCUMENT),
        catalogueOf<db_tbl_sup_prefix, db_tbl_sup_template, lc_supplyerTemplate>(SUPPLIER),
    };
    return kx_entryOf(catalogues, partType);
}
