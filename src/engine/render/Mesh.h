#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

/// A mesh's data as far as the headless engine keeps it: its name, vertices and bounds. Meshes named
/// in scene files are shared: every filter naming one mesh holds the same object.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string value) { name_ = std::move(value); }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> value) { vertices_ = std::move(value); }
    /// The bounding box (as last calculated or set).
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& value) { bounds_ = value; }
    /// The bounds around the vertices (an empty box at the origin without vertices).
    void RecalculateBounds();

    /// The shared mesh of this name, made on first use.
    static std::shared_ptr<Mesh> Shared(std::string_view name);
    /// Forgets the shared meshes (engine reset).
    static void ClearShared();

private:
    std::string name_;
    std::vector<Vector3> vertices_;
    Bounds bounds_;
};

}  // namespace engine
