/*
 * Copies the current resource tree into a temporary directory, points the engine at the copy, and
 * puts the old root back on destruction. Write changes the copy and then resets the resource
 * layer; AddPopup builds a template and goes through Write.
 */
#include "ui/StandInTemplates.h"

#include <filesystem>
#include <fstream>

#include "engine/io/Resources.h"

namespace uitest {

namespace fs = std::filesystem;

StandInTemplates::StandInTemplates() : previousRoot_(engine::Resources::Root()) {
    const fs::path from = previousRoot_;
    std::error_code ec;
    // The walk yields a directory before its contents, so the target folder exists when its files
    // are copied.
    for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path to = fs::path(dir_.path()) / fs::relative(it->path(), from);
        if (it->is_directory()) {
            fs::create_directories(to, ec);
        } else {
            // Copied, not linked: the resource index takes a file's name from its resolved path.
            fs::copy_file(it->path(), to, ec);
        }
    }
    engine::Resources::SetRoot(dir_.path());
}

StandInTemplates::~StandInTemplates() {
    // Runs before dir_ is destroyed, as members go after the destructor's body.
    engine::Resources::SetRoot(previousRoot_);
}

void StandInTemplates::Write(std::string_view relativePath, std::string_view text) {
    const fs::path file = fs::path(dir_.path()) / std::string(relativePath);
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    fs::remove(file, ec);
    // The temporary stream closes at the end of this statement, so the text is written out before
    // Reset.
    std::ofstream(file, std::ios::binary) << text;
    engine::Resources::Reset();
}

void StandInTemplates::AddPopup(std::string_view name) {
    const std::string n(name);
    Write("Prefabs/UGUI/Popups/" + n + ".json",
          R"({"name": ")" + n + R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
 "components": [{"Canvas": {"overrideSorting": true, "sortingOrder": 110}}, {"GraphicRaycaster": {}},
                {"CanvasGroup": {}}, {"UIBaseScreen": {}}],
 "children": [{"name": "Close", "rect": {"sizeDelta": [300, 100]},
   "components": [{"Image": {}}, {"UIButtonChangeScreen": {"screenChangeType": "ClosePopup"}}]}]})");
}

}  // namespace uitest
