#pragma once

#include "core/base/status.h"

#include <pugixml.hpp>

#include <filesystem>
#include <string>

namespace mirvane::xml {

enum class LoadState { Missing, Loaded, Malformed };

// A project or settings file as read from disk. Declaration, comment and
// processing-instruction nodes are kept, so `root()` is truly the first
// top-level node: a file that starts with a declaration or comment gives a
// root that is not an element, and every value then takes its default.
struct Document {
    LoadState state = LoadState::Missing;
    pugi::xml_document doc;
    Status error; // for Malformed: names the file and what is wrong with it

    pugi::xml_node root() const { return doc.first_child(); }
    bool missing() const { return state == LoadState::Missing; }
    bool malformed() const { return state == LoadState::Malformed; }
};

// Loads `path`; a missing file is not an error. A file that is there but
// cannot be used (not a regular file, unreadable, larger than the project-file
// limit, empty or not well-formed) is Malformed, with the reason in `error`.
void load(const std::filesystem::path& path, Document& out);

// Text of the first child element named `name`; `fallback` when there is none.
std::string child_text(pugi::xml_node parent, const char* name, const std::string& fallback = {});

// Value of attribute `name`; `fallback` when the attribute is missing.
std::string attribute_text(pugi::xml_node node, const char* name, const std::string& fallback = {});

// Clears `doc`, adds the root element and, when `version_comment` is not
// empty, a comment right after the root. Returns the root.
pugi::xml_node reset_with_root(pugi::xml_document& doc, const char* root_name, const std::string& version_comment);

// Adds <name>text</name> under parent.
pugi::xml_node add_text_element(pugi::xml_node parent, const char* name, const std::string& text);

// Serialises without declaration or indentation, in UTF-8.
std::string to_string(const pugi::xml_document& doc);

// Checks every name and value (check_document_text), then to_string and an
// atomic write; text XML cannot carry leaves the file untouched.
Status save(const pugi::xml_document& doc, const std::filesystem::path& path);

} // namespace mirvane::xml
