/*
 * Keeps the enabled cameras in one shared list, sorted by depth, and converts points between
 * world, view, viewport and screen space. Screen conversions go through viewport coordinates (0 to
 * 1 across the camera's rect), and those go through view space, so the rect, projection and pose
 * each enter at one stage. The pose is read from the transform on each call, so nothing here goes
 * stale when the object moves. For culling, MakeView takes a snapshot that Sees then tests boxes
 * against.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/GeometryUtility.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/UIScreen.h"

namespace engine {

namespace {

struct CameraList : EngineSystem {
    std::vector<Camera*> enabled;
    int created = 0;
    // Only the creation counter restarts; enabled cameras leave the list through OnDisable or
    // their destructor.
    void OnReset() override { created = 0; }
};

CameraList& L() {
    static CameraList list;
    static bool registered = false;
    if (!registered) {
        registered = true;
        Engine::AddSystem(&list);
    }
    return list;
}

float Finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

// Properties are bound to the setters, so values applied by name get the same clamping as calls
// from code.
const bool registered = [] {
    ComponentRegistry::Register<Camera>("Camera")
        .Property("fieldOfView", &Camera::SetFieldOfView)
        .Property("nearClipPlane", &Camera::SetNearClipPlane)
        .Property("farClipPlane", &Camera::SetFarClipPlane)
        .Property("rect", &Camera::SetRect)
        .Property("clearFlags", &Camera::SetClearFlags)
        .Property("backgroundColor", &Camera::SetBackgroundColor)
        .Property("cullingMask", &Camera::SetCullingMask)
        .Property("depth", &Camera::SetDepth);
    return true;
}();

}  // namespace

Camera::Camera() : order_(L().created++) {}

// A copy takes its own creation number, so it sorts after its source at equal depth, and it joins
// the list only when OnEnable runs.
Camera::Camera(const Camera& other)
    : Behaviour(other),
      fieldOfView_(other.fieldOfView_),
      near_(other.near_),
      far_(other.far_),
      rect_(other.rect_),
      clearFlags_(other.clearFlags_),
      backgroundColor_(other.backgroundColor_),
      cullingMask_(other.cullingMask_),
      layerCullDistances_(other.layerCullDistances_),
      depth_(other.depth_),
      customProjection_(other.customProjection_),
      projection_(other.projection_),
      order_(L().created++) {}

Camera::~Camera() {
    // Erasing here as well as in OnDisable leaves no dangling pointer in the list; erasing an
    // absent camera does nothing.
    std::erase(L().enabled, this);
}

// With several tagged cameras enabled, the one with the lowest depth wins, then the one created
// first.
Camera* Camera::main() {
    for (Camera* c : L().enabled)
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

// This is the live list: enabling, disabling or changing the depth of a camera while iterating
// over it invalidates the iterators.
const std::vector<Camera*>& Camera::allCameras() {
    return L().enabled;
}

void Camera::OnEnable() {
    auto& list = L().enabled;
    if (std::find(list.begin(), list.end(), this) != list.end()) return;
    // Inserts before the first camera that must come later. With depths 0 and 1 listed, a newer
    // camera of depth 0 lands between them.
    auto at = std::find_if(list.begin(), list.end(), [this](const Camera* c) {
        return c->depth_ > depth_ || (c->depth_ == depth_ && c->order_ > order_);
    });
    list.insert(at, this);
}

void Camera::OnDisable() {
    std::erase(L().enabled, this);
}

void Camera::SetFieldOfView(float degrees) {
    fieldOfView_ = std::clamp(Finite(degrees, fieldOfView_), 0.00001f, 179.0f);
}

// The limit is the far plane stored now, so call order matters: with far at 100, asking for 200
// gives 99.9.
void Camera::SetNearClipPlane(float value) {
    value = Finite(value, near_);
    near_ = std::clamp(value, 0.0001f, far_ * 0.999f);
}

void Camera::SetFarClipPlane(float value) {
    value = Finite(value, far_);
    far_ = std::max(value, near_ * 1.001f);
}

void Camera::SetRect(const Rect& value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.width) ||
        !std::isfinite(value.height))
        return;
    // Clips the edges rather than the size: x 0.75 with width 0.5 ends at 1, leaving width 0.25.
    // Using x0 and y0 as lower bounds for the far edges keeps the size from going negative.
    const float x0 = std::clamp(value.xMin(), 0.0f, 1.0f);
    const float y0 = std::clamp(value.yMin(), 0.0f, 1.0f);
    const float x1 = std::clamp(value.xMax(), x0, 1.0f);
    const float y1 = std::clamp(value.yMax(), y0, 1.0f);
    rect_ = Rect::MinMaxRect(x0, y0, x1, y1);
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(ui::UIScreen::width());
    const float h = static_cast<float>(ui::UIScreen::height());
    return Rect(rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h);
}

int Camera::pixelWidth() const {
    // At least one pixel, even for an empty rect.
    return std::max(1, static_cast<int>(std::lround(pixelRect().width)));
}
int Camera::pixelHeight() const {
    return std::max(1, static_cast<int>(std::lround(pixelRect().height)));
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.width > 0.0f && r.height > 0.0f ? r.width / r.height : 1.0f;
}

void Camera::SetLayerCullDistances(const std::array<float, 32>& distances) {
    // Zero means no distance limit for the layer, which is also what negative and non-finite
    // entries become.
    for (size_t i = 0; i < distances.size(); ++i)
        layerCullDistances_[i] = std::isfinite(distances[i]) ? std::max(0.0f, distances[i]) : 0.0f;
}

void Camera::SetDepth(float value) {
    value = Finite(value, depth_);
    if (value == depth_) return;
    depth_ = value;
    if (isActiveAndEnabled()) {
        // Leaving and rejoining moves the camera to its new sorted place; depth_ must already hold
        // the new value. A disabled camera is placed when it is next enabled.
        OnDisable();
        OnEnable();
    }
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The object looks along +z, view space along -z: flip z after the inverse pose.
    const Transform* t = transform();
    // Unit scale keeps the object's own scale out of the view.
    return Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) *
           Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    const Transform* t = transform();
    // The flip is its own inverse, so applying it first and the pose second undoes
    // worldToCameraMatrix.
    return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()) *
           Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f));
}

Matrix4x4 Camera::projectionMatrix() const {
    // Once a custom matrix is set, the field of view, aspect and clip planes no longer shape the
    // projection.
    if (customProjection_) return projection_;
    return Matrix4x4::Perspective(fieldOfView_, aspect(), near_, far_);
}

void Camera::SetProjectionMatrix(const Matrix4x4& value) {
    projection_ = value;
    customProjection_ = true;
}

// The returned z is the distance along the camera's forward axis, negative behind it; x and y map
// from -1..1 to 0..1, so 0.5 becomes 0.75.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    // Offset and turn rather than a 4x4 inverse: fewer digits lost for points near the camera.
    const Transform* t = transform();
    Vector3 view = Quaternion::Inverse(t->rotation()) * (world - t->position());
    view.z = -view.z;
    const Vector4 clip = projectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
    // The divide is impossible here, so the viewport centre stands in.
    if (clip.w == 0.0f) return Vector3(0.5f, 0.5f, -view.z);
    return Vector3((clip.x / clip.w + 1.0f) * 0.5f, (clip.y / clip.w + 1.0f) * 0.5f, -view.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    const Rect r = pixelRect();
    return Vector3(r.x + v.x * r.width, r.y + v.y * r.height, v.z);
}

// Takes z as the distance ahead and returns a view-space point. With a 90 degree field of view, y
// 0.75 and z 10, ny is 0.5, halfHeight is 10, and the result has y 5 and z -10.
Vector3 Camera::ViewportToView(const Vector3& viewport) const {
    const float nx = viewport.x * 2.0f - 1.0f;
    const float ny = viewport.y * 2.0f - 1.0f;
    if (!customProjection_) {
        // Straight from the field of view: exact, where unprojecting loses digits to the far plane.
        const float halfHeight = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad) * viewport.z;
        return Vector3(nx * halfHeight * aspect(), ny * halfHeight, -viewport.z);
    }
    // Unproject the pixel's line between the near and far planes, then take its point at depth z;
    // this holds for off-centre projections too.
    const Matrix4x4 inv = projectionMatrix().inverse();
    auto unproject = [&](float nz) {
        const Vector4 p = inv * Vector4(nx, ny, nz, 1.0f);
        return p.w != 0.0f ? Vector3(p.x / p.w, p.y / p.w, p.z / p.w) : Vector3(p.x, p.y, p.z);
    };
    const Vector3 a = unproject(-1.0f);
    const Vector3 b = unproject(1.0f);
    // Both ends at one depth leave no slope to interpolate on, and the division below would be by
    // zero.
    if (b.z == a.z) return a;
    const float t = (-viewport.z - a.z) / (b.z - a.z);
    return a + (b - a) * t;
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    Vector3 view = ViewportToView(viewport);
    // Back from view space to the object's +z forward, so that the rotation applies directly.
    view.z = -view.z;
    const Transform* t = transform();
    return t->position() + t->rotation() * view;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Rect r = pixelRect();
    // An empty rect divides by 1 instead of 0, keeping the result finite.
    const float w = r.width > 0.0f ? r.width : 1.0f;
    const float h = r.height > 0.0f ? r.height : 1.0f;
    return ViewportToWorldPoint(Vector3((screen.x - r.x) / w, (screen.y - r.y) / h, screen.z));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    // The ray starts on the near plane, not at the camera's position. Taking two points rather
    // than assuming lines through the eye also suits custom projections.
    const Vector3 from = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, near_));
    const Vector3 to = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, far_));
    return Ray(from, to - from);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const Rect r = pixelRect();
    const float w = r.width > 0.0f ? r.width : 1.0f;
    const float h = r.height > 0.0f ? r.height : 1.0f;
    // The z of the screen point is ignored, as the ray picks its own depths.
    return ViewportPointToRay(Vector3((screen.x - r.x) / w, (screen.y - r.y) / h, 0.0f));
}

Camera::View Camera::MakeView() const {
    View v;
    // Projection times view yields planes in world space, so Sees can test world boxes without
    // transforming them.
    v.planes = GeometryUtility::CalculateFrustumPlanes(projectionMatrix() * worldToCameraMatrix());
    v.eye = transform()->position();
    v.cullingMask = cullingMask_;
    v.layerCullDistances = layerCullDistances_;
    return v;
}

bool Camera::View::Sees(const Bounds& bounds, int layer) const {
    // The range check must come first: it guards both the shift and the array index below.
    if (layer < 0 || layer > 31 || (cullingMask & (1 << layer)) == 0) return false;
    const float cull = layerCullDistances[static_cast<size_t>(layer)];
    // Compared squared to avoid a root: a limit of 50 rejects boxes beyond 2500. This runs before
    // the costlier plane test.
    if (cull > 0.0f && bounds.SqrDistance(eye) > cull * cull) return false;
    return GeometryUtility::TestPlanesAABB(planes, bounds);
}

}  // namespace engine
