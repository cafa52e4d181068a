/*
 * Wraps a one-table check into an editor check that passes the first table and the message texts.
 */
#include "core/tables/table_editor_spec.h"

namespace mirvane {

std::function<Status(const ConstRuleTablePtrs&, const CheckContext&)> single_table_check(TableCheck check)
{
    return [check](const ConstRuleTablePtrs& tables, const CheckContext& context) {
        return check(*tables.at(0), context.texts);
    };
}

} // namespace mirvane
