#pragma once

#include <pugixml.hpp>
#include <string_view>

namespace engine {

/// Loads XML documents (pugixml, used as it stands) with errors in the engine's log.
class XmlResource {
public:
    /// Loads Resources/<path>.xml into `doc`; false (doc emptied, logged) when absent or malformed.
    static bool Load(std::string_view resourcePath, pugi::xml_document& doc);
    /// Parses an XML text into `doc`; false (doc emptied, logged with `source`) when malformed.
    static bool Parse(std::string_view text, pugi::xml_document& doc, std::string_view source = "XML text");
};

}  // namespace engine
