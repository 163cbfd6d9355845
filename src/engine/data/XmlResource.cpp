/*
 * Reads XML from a resource or a text into the caller's document and logs what went wrong; Load
 * fetches the text and hands it to Parse.
 */
#include "engine/data/XmlResource.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"

namespace engine {

bool XmlResource::Load(std::string_view resourcePath, pugi::xml_document& doc) {
    // Emptied first, so a missing resource leaves no earlier content behind.
    doc.reset();
    auto text = Resources::LoadText(resourcePath);
    if (!text) {
        Debug::LogError("XML resource '" + std::string(resourcePath) + "' is missing");
        return false;
    }
    return Parse(*text, doc, "XML resource '" + std::string(resourcePath) + "'");
}

bool XmlResource::Parse(std::string_view text, pugi::xml_document& doc, std::string_view source) {
    doc.reset();
    const pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
    if (!result) {
        Debug::LogError(std::string(source) + " is not valid XML: " + result.description() + " at offset " +
                        std::to_string(result.offset));
        // pugixml keeps the nodes read before an error; they are discarded here.
        doc.reset();
        return false;
    }
    return true;
}

}  // namespace engine
