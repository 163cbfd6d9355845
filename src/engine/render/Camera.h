#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/lang/EnumTable.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

/// What a camera clears its view to before drawing.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

/// A perspective camera as data: its pose is its object's transform (it looks along +z with +y up),
/// its view spans `rect` of the screen (ui::UIScreen's size in pixels). Screen points are in pixels
/// from the bottom left, with z the distance in front of the camera along its view direction.
class Camera : public Behaviour {
public:
    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    /// The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();
    /// Every enabled camera on an active object, lowest depth first (creation order on ties).
    static const std::vector<Camera*>& allCameras();
    /// The number of those cameras.
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    /// The vertical field of view in degrees (default 60).
    float fieldOfView() const { return fieldOfView_; }
    /// Sets the field of view (clamped to 0.00001..179).
    void SetFieldOfView(float degrees);
    /// The near clip distance (default 0.3).
    float nearClipPlane() const { return near_; }
    /// Sets the near clip distance (kept above 0 and below the far one).
    void SetNearClipPlane(float value);
    /// The far clip distance (default 1000).
    float farClipPlane() const { return far_; }
    /// Sets the far clip distance (kept beyond the near one).
    void SetFarClipPlane(float value);
    /// The part of the screen the view covers, in 0..1 of its width and height (default all of it).
    const Rect& rect() const { return rect_; }
    /// Sets the viewport (clipped to the screen).
    void SetRect(const Rect& value);
    /// The viewport in pixels.
    Rect pixelRect() const;
    /// The viewport's width in pixels (at least 1).
    int pixelWidth() const;
    /// The viewport's height in pixels (at least 1).
    int pixelHeight() const;
    /// Width / height of the viewport.
    float aspect() const;

    /// What the camera clears to (default Skybox).
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags value) { clearFlags_ = value; }
    /// The colour a SolidColor camera clears to.
    const Color& backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& value) { backgroundColor_ = value; }
    /// The layers the camera sees, one bit per layer (default all).
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    /// Per layer, the distance beyond which that layer is not seen (0 = the far clip distance).
    const std::array<float, 32>& layerCullDistances() const { return layerCullDistances_; }
    /// Sets every layer's distance (negative or non-finite values are taken as 0).
    void SetLayerCullDistances(const std::array<float, 32>& distances);
    /// The drawing order among cameras (lower draws first; default -1).
    float depth() const { return depth_; }
    void SetDepth(float value);

    /// World to view space (view space looks down -z, as the projection expects).
    Matrix4x4 worldToCameraMatrix() const;
    /// View space to world.
    Matrix4x4 cameraToWorldMatrix() const;
    /// The projection: the perspective of the field of view, aspect and clip distances, unless a
    /// custom one was set.
    Matrix4x4 projectionMatrix() const;
    /// Replaces the projection (the screenshot tool renders tiles through off-centre frustums).
    void SetProjectionMatrix(const Matrix4x4& value);
    /// Goes back to the projection made from the camera's settings.
    void ResetProjectionMatrix() { customProjection_ = false; }

    /// A world point to pixels (x, y) and its distance in front of the camera (z; negative behind).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    /// A world point to the viewport's 0..1 coordinates and its distance in front of the camera.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    /// The world point at pixels (x, y), z units in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    /// The world point at viewport coordinates (x, y), z units in front of the camera.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    /// The ray from the near plane through the pixel (x, y) (z ignored).
    Ray ScreenPointToRay(const Vector3& screen) const;
    /// The ray from the near plane through viewport coordinates (x, y).
    Ray ViewportPointToRay(const Vector3& viewport) const;

    /// What decides visibility for this camera now, worked out once for many tests (copies, so a
    /// camera destroyed during a visibility pass leaves nothing dangling).
    struct View {
        std::array<Plane, 6> planes;
        Vector3 eye;
        int cullingMask = -1;
        std::array<float, 32> layerCullDistances{};
        /// Whether world bounds on `layer` are inside the view (frustum, culling mask, layer distance).
        bool Sees(const Bounds& bounds, int layer) const;
    };
    /// The camera's view as it stands.
    View MakeView() const;
    /// Whether world bounds are inside the view (frustum, culling mask and layer distance).
    bool Sees(const Bounds& bounds, int layer) const { return MakeView().Sees(bounds, layer); }

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 ViewportToView(const Vector3& viewport) const;

    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 0.0f};
    int cullingMask_ = -1;
    std::array<float, 32> layerCullDistances_{};
    float depth_ = -1.0f;
    bool customProjection_ = false;
    Matrix4x4 projection_ = Matrix4x4::identity();
    int order_ = 0;  // creation order, to sort cameras of equal depth
};

template <>
struct EnumTable<CameraClearFlags> {
    static constexpr std::pair<CameraClearFlags, const char*> entries[] = {
        {CameraClearFlags::Skybox, "Skybox"},
        {CameraClearFlags::SolidColor, "SolidColor"},
        {CameraClearFlags::Depth, "Depth"},
        {CameraClearFlags::Nothing, "Nothing"},
    };
};

}  // namespace engine
