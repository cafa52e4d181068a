/*
 * Loads project and settings XML files into a Document and writes them back, with small helpers
 * that read and build elements. load sorts a file into Missing, Loaded or Malformed and keeps the
 * reason for the user. save refuses text XML cannot carry before it serialises the document and
 * replaces the file atomically.
 */
#include "core/base/xml_file.h"

#include "core/base/atomic_file.h"
#include "core/base/bounded_file.h"
#include "core/base/file_messages.h"
#include "core/base/xml_text.h"

#include <sstream>
#include <vector>

namespace mirvane::xml {

void load(const std::filesystem::path& path, Document& out)
{
    // Clearing first means a failed load never leaves the previous tree or error behind.
    out.doc.reset();
    out.error = Status::success();
    const FileRead read = read_bounded_file(path, kProjectFileLimit);
    if (read.state == FileReadState::Missing) {
        out.state = LoadState::Missing;
        return;
    }
    if (read.state != FileReadState::Read) {
        out.state = LoadState::Malformed;
        out.error = file_read_problem(path, read, kProjectFileLimit);
        return;
    }
    const std::string& bytes = read.bytes;
    // Declarations, comments, processing instructions and doctype are kept as nodes, and
    // whitespace-only text that is an element's sole content is kept too, so a value made of
    // spaces survives a load.
    const unsigned options = pugi::parse_default | pugi::parse_declaration | pugi::parse_comments | pugi::parse_pi |
                             pugi::parse_doctype | pugi::parse_ws_pcdata_single;
    const pugi::xml_parse_result result = out.doc.load_buffer(bytes.data(), bytes.size(), options, pugi::encoding_auto);
    // A successful parse with no top-level node reports that no element was found; a parse error
    // adds pugixml's description and the byte offset of the error.
    if (!result || !out.doc.first_child()) {
        out.state = LoadState::Malformed;
        out.doc.reset();
        using namespace file_messages;
        std::vector<MessagePiece> pieces{kTheFile, path_text(path), kNotValidXml};
        if (result)
            pieces.emplace_back(kNoXmlElement);
        else
            pieces.insert(pieces.end(),
                          {result.description(), kAtByte, std::to_string(result.offset), kClosingBracket});
        out.error = Status::failure(std::move(pieces));
        return;
    }
    out.state = LoadState::Loaded;
}

std::string child_text(pugi::xml_node parent, const char* name, const std::string& fallback)
{
    const pugi::xml_node child = parent.child(name);
    // A child that is present but empty gives an empty string, not the fallback.
    if (!child) return fallback;
    return child.text().get();
}

std::string attribute_text(pugi::xml_node node, const char* name, const std::string& fallback)
{
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return fallback;
    return attribute.value();
}

pugi::xml_node reset_with_root(pugi::xml_document& doc, const char* root_name, const std::string& version_comment)
{
    doc.reset();
    pugi::xml_node root = doc.append_child(root_name);
    // The comment goes after the root, so on reload the root is still the first top-level node,
    // which is what Document::root returns.
    if (!version_comment.empty()) doc.append_child(pugi::node_comment).set_value(version_comment.c_str());
    return root;
}

pugi::xml_node add_text_element(pugi::xml_node parent, const char* name, const std::string& text)
{
    pugi::xml_node node = parent.append_child(name);
    node.text().set(text.c_str());
    return node;
}

std::string to_string(const pugi::xml_document& doc)
{
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

Status save(const pugi::xml_document& doc, const std::filesystem::path& path)
{
    // The check runs before serialising, so bad text leaves the existing file as it was; this
    // failure carries English text only, with no message pieces.
    if (Status text = check_document_text(doc); !text)
        return Status::failure("The file " + path_text(path) + " is not written: " + text.message);
    return write_file_atomically(path, to_string(doc));
}

} // namespace mirvane::xml
