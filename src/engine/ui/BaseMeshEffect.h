#pragma once

#include "engine/ui/IMeshModifier.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

class Graphic;

/// The base of mesh effects: a component next to a graphic that rewrites the graphic's mesh each time
/// it is rebuilt. Enabling, disabling or changing an effect marks the graphic's mesh dirty.
class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
public:
    /// The graphic on the same object, or null.
    Graphic* graphic() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDidApplyAnimationProperties() override;

protected:
    /// Marks the graphic's mesh for rebuilding (after a setting changed).
    void SetGraphicDirty() const;
};

}  // namespace engine::ui
