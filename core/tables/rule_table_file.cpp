/*
 * Reads and writes rule tables as XML through pugixml. Under one root element, each table's rows
 * sit either directly under the root or inside a named group element, one element per row and one
 * attribute per stored column. Reading fills rows from 1 in element order, up to capacity, into
 * tables the caller has already reset. Writing stops each table at its first row whose trimmed key
 * cell is empty. File output and text output share build_document.
 */
#include "core/tables/rule_table_file.h"

#include "core/base/text_codec.h"
#include "core/base/xml_file.h"

#include <cstddef>

namespace mirvane {

namespace {

void read_row(pugi::xml_node file_row, RuleTable& table, int r)
{
    for (int c = 1; c < table.column_count(); ++c) {
        const ColumnSpec& column = table.column(c);
        // Columns without an attribute are never stored, so they keep the text that reset or
        // prepare gave them.
        if (column.attribute.empty()) continue;
        // load_as overrides the file, and the attribute is never read.
        if (column.load_as) {
            table.set_cell(r, c, *column.load_as);
        } else {
            // An absent attribute gives the column's missing text.
            table.set_cell(r, c, xml::attribute_text(file_row, column.attribute.c_str(), column.missing));
        }
    }
}

void read_table(pugi::xml_node container, const RuleFileTable& layout, RuleTable& table)
{
    int r = 1;
    // Stops at capacity and drops any extra file rows: 12 row elements into a 10-row table fill
    // rows 1..10.
    for (pugi::xml_node child = container.first_child(); child && r < table.row_count(); child = child.next_sibling()) {
        // Comments and text nodes take no row, and any element counts as a row whatever its name.
        if (child.type() != pugi::node_element) continue;
        read_row(child, table, r);
        // after_row sees each loaded row after its attributes are in place.
        if (layout.after_row) layout.after_row(child, table, r);
        ++r;
    }
}

void write_table(pugi::xml_node container, const RuleTable& table)
{
    for (int r = 1; r < table.row_count(); ++r) {
        // The first empty key ends the table, so rules below a blank row are not written.
        if (trim(table.cell(r, table.shape().key_column)).empty()) break;
        pugi::xml_node row = container.append_child("row");
        for (int c = 1; c < table.column_count(); ++c) {
            const ColumnSpec& column = table.column(c);
            if (column.attribute.empty()) continue;
            // save_as writes the same text for that column in every row.
            const std::string& text = column.save_as ? *column.save_as : table.cell(r, c);
            row.append_attribute(column.attribute.c_str()).set_value(text.c_str());
        }
    }
}

void build_document(pugi::xml_document& doc, const RuleFileSpec& shape, const std::vector<const RuleTable*>& tables)
{
    pugi::xml_node root = xml::reset_with_root(doc, shape.root.c_str(), shape.version_comment);
    // Spec tables and given tables are paired up to the shorter of the two lists.
    for (std::size_t t = 0; t < shape.tables.size() && t < tables.size(); ++t) {
        const std::string& group = shape.tables[t].group;
        write_table(group.empty() ? root : root.append_child(group.c_str()), *tables[t]);
    }
}

} // namespace

Status read_rule_file(const std::filesystem::path& file, const RuleFileSpec& shape,
                      const std::vector<RuleTable*>& tables)
{
    xml::Document document;
    xml::load(file, document);
    // A malformed file fails before any table is touched.
    if (document.malformed()) return document.error;
    // A missing file is a success and leaves the tables as reset and prepared.
    if (document.missing()) return Status::success();
    const pugi::xml_node root = document.root();
    for (std::size_t t = 0; t < shape.tables.size() && t < tables.size(); ++t) {
        const RuleFileTable& layout = shape.tables[t];
        const pugi::xml_node container = layout.group.empty() ? root : root.child(layout.group.c_str());
        // A missing group element leaves that table untouched.
        if (container) read_table(container, layout, *tables[t]);
    }
    return Status::success();
}

std::string rule_file_text(const RuleFileSpec& shape, const std::vector<const RuleTable*>& tables)
{
    pugi::xml_document doc;
    build_document(doc, shape, tables);
    return xml::to_string(doc);
}

Status write_rule_file(const std::filesystem::path& file, const RuleFileSpec& shape,
                       const std::vector<const RuleTable*>& tables)
{
    pugi::xml_document doc;
    build_document(doc, shape, tables);
    return xml::save(doc, file);
}

} // namespace mirvane
