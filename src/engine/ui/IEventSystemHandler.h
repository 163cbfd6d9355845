#pragma once

namespace engine::ui {

/// The base of the UI event handler interfaces a behaviour implements to receive pointer, drag,
/// scroll and selection events.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

}  // namespace engine::ui
