#pragma once

#include <string>
#include <string_view>

#include "support/EngineTest.h"

namespace uitest {

/// The game's resources with a few stand-in popup templates beside them: the resource root points at a
/// mirror of the real one (each file copied) while the object lives, so a test can see a popup that the
/// game opens but does not author yet stay in the queue.
class StandInTemplates {
public:
    StandInTemplates();
    ~StandInTemplates();
    StandInTemplates(const StandInTemplates&) = delete;
    StandInTemplates& operator=(const StandInTemplates&) = delete;

    /// A plain popup "Prefabs/UGUI/Popups/<name>" with a close button.
    void AddPopup(std::string_view name);
    /// Any resource file.
    void Write(std::string_view relativePath, std::string_view text);

private:
    testsupport::TempDir dir_;
    std::string previousRoot_;
};

}  // namespace uitest
