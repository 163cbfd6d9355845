#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace engine {

/// A 4x4 float matrix stored column-major; it transforms column vectors (M * v), so in A * B the
/// right-hand matrix applies first. Projections follow the common OpenGL-style convention: view
/// space looks down -z and clip space z runs from -w (near) to w (far).
struct Matrix4x4 {
    /// Elements in column-major order: m[column * 4 + row].
    float m[16] = {};

    /// (row, column) element; a bad index logs an error and reads 0.
    float operator()(int row, int column) const;
    /// Writable (row, column) element; a bad index logs an error and writes to a scratch value.
    float& operator()(int row, int column);
    /// Element by column-major index 0..15; a bad index logs an error and reads 0.
    float operator[](int index) const;
    /// Writable element by column-major index; a bad index logs an error and writes to a scratch value.
    float& operator[](int index);

    /// All elements zero.
    static constexpr Matrix4x4 zero() { return {}; }
    /// The identity matrix.
    static constexpr Matrix4x4 identity() {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }

    /// A column (0..3); a bad index logs an error and gives zero.
    Vector4 GetColumn(int index) const;
    /// A row (0..3); a bad index logs an error and gives zero.
    Vector4 GetRow(int index) const;
    /// Replaces a column (0..3); a bad index logs an error and changes nothing.
    void SetColumn(int index, const Vector4& column);
    /// Replaces a row (0..3); a bad index logs an error and changes nothing.
    void SetRow(int index, const Vector4& row);

    /// The inverse, or zero when the matrix is singular.
    Matrix4x4 inverse() const;
    /// The transpose.
    Matrix4x4 transpose() const;
    /// The determinant.
    float determinant() const;
    /// Whether this is exactly the identity.
    bool isIdentity() const;
    /// Exact element-wise equality.
    bool Equals(const Matrix4x4& other) const;

    /// Transforms a point with the full matrix, dividing by the resulting w (projections).
    Vector3 MultiplyPoint(const Vector3& point) const;
    /// Transforms a point by the upper 3x4 part (affine transforms; faster than MultiplyPoint).
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    /// Transforms a direction by the upper 3x3 part, ignoring translation.
    Vector3 MultiplyVector(const Vector3& vector) const;

    /// The inverse of m, or zero when m is singular.
    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
    /// The transpose of m.
    static Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }
    /// The determinant of m.
    static float Determinant(const Matrix4x4& m) { return m.determinant(); }
    /// T * R * S: scales a point, then rotates it, then moves it.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    /// A translation.
    static Matrix4x4 Translate(const Vector3& position);
    /// A rotation.
    static Matrix4x4 Rotate(const Quaternion& rotation);
    /// A scale along the axes.
    static Matrix4x4 Scale(const Vector3& scale);
    /// A perspective projection: vertical field of view in degrees, width / height, clip distances;
    /// invalid parameters log an error and give identity.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    /// An orthographic projection of the given view-space box; an empty box logs an error and
    /// gives identity.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    /// Object-to-world matrix placed at `from` whose +z looks at `to` with y towards `up` (as
    /// TRS(from, LookRotation(to - from, up), one)); the inverse of a view matrix, not a view matrix.
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);
};

/// Matrix product: the result applies rhs first, then lhs.
Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
/// Transforms a 4D column vector.
Vector4 operator*(const Matrix4x4& lhs, const Vector4& v);
/// Approximate equality: every column equal as a Vector4 (squared distance under 1e-10).
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
/// Negation of the approximate equality.
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}

}  // namespace engine
