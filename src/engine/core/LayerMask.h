#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A set of layers as a bit mask, and the names of the 32 layers.
struct LayerMask {
    int value = 0;
    /// The layer numbered by `name`, or -1.
    static int NameToLayer(std::string_view name);
    /// The name of a layer, or an empty text.
    static std::string LayerToName(int layer);
    /// Names a layer (the game names its layers at start-up; 0, 1, 2, 4 and 5 carry the usual names).
    static void SetLayerName(int layer, std::string_view name);
    /// The mask of the named layers (unknown names are skipped).
    template <class... Names>
    static int GetMask(Names... names) {
        int mask = 0;
        ((mask |= Bit(NameToLayer(names))), ...);
        return mask;
    }
    /// Whether `layer` is in the mask.
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1) != 0; }

private:
    static int Bit(int layer) { return layer >= 0 && layer < 32 ? (1 << layer) : 0; }
};

}  // namespace engine
