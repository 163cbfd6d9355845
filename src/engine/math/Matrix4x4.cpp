/*
 * Implements element access, inversion, products and the building of transforms and projections
 * over one column-major array. The accessors that take an index check it through ValidIndex, while
 * the arithmetic reads the array directly. Translate, Rotate, Scale and LookAt are all special
 * cases of TRS and so share its layout, whereas the projections fill in a zeroed matrix
 * themselves. Matrix results are built in a separate local, so an operand may also be the variable
 * that receives the result.
 */
#include "engine/math/Matrix4x4.h"

#include <string>
#include <utility>

#include "engine/core/Debug.h"

namespace engine {

namespace {
// Where writes through a bad index land, so that they corrupt nothing.
thread_local float scratch = 0.0f;

bool ValidIndex(int index, int count, const char* what) {
    if (index >= 0 && index < count) return true;
    Debug::LogError(std::string("Matrix4x4: ") + what + " index out of range");
    return false;
}
}  // namespace

float Matrix4x4::operator()(int row, int column) const {
    // The row is tested first and short-circuits, so a call with two bad indices logs once.
    if (!ValidIndex(row, 4, "row") || !ValidIndex(column, 4, "column")) return 0.0f;
    return m[column * 4 + row];
}

float& Matrix4x4::operator()(int row, int column) {
    // Clearing scratch on each bad access keeps an earlier stray write from being read back.
    // References from several bad accesses on one thread all point to this same slot.
    if (!ValidIndex(row, 4, "row") || !ValidIndex(column, 4, "column")) return scratch = 0.0f;
    return m[column * 4 + row];
}

float Matrix4x4::operator[](int index) const {
    return ValidIndex(index, 16, "element") ? m[index] : 0.0f;
}

float& Matrix4x4::operator[](int index) {
    return ValidIndex(index, 16, "element") ? m[index] : (scratch = 0.0f);
}

Vector4 Matrix4x4::GetColumn(int index) const {
    if (!ValidIndex(index, 4, "column")) return Vector4::zero();
    const float* c = &m[index * 4];
    return {c[0], c[1], c[2], c[3]};
}

Vector4 Matrix4x4::GetRow(int index) const {
    if (!ValidIndex(index, 4, "row")) return Vector4::zero();
    // Neighbours in a row lie four floats apart; row 1 is elements 1, 5, 9 and 13.
    return {m[index], m[4 + index], m[8 + index], m[12 + index]};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    if (!ValidIndex(index, 4, "column")) return;
    float* c = &m[index * 4];
    c[0] = column.x;
    c[1] = column.y;
    c[2] = column.z;
    c[3] = column.w;
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    if (!ValidIndex(index, 4, "row")) return;
    m[index] = row.x;
    m[4 + index] = row.y;
    m[8 + index] = row.z;
    m[12 + index] = row.w;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Gauss-Jordan with partial pivoting, in double: a float projection matrix loses most of its
    // far-plane precision otherwise.
    double a[4][8];
    // Lays out the matrix on the left and the identity on the right, switching to row-major so
    // that row operations run along the second index. Reducing the left half to the identity turns
    // the right half into the inverse.
    for (int row = 0; row < 4; ++row) {
        for (int c = 0; c < 4; ++c) {
            a[row][c] = m[c * 4 + row];
            a[row][c + 4] = row == c ? 1.0 : 0.0;
        }
    }
    // After pass c, columns 0 to c of the left half are those of the identity, and later passes
    // leave them so.
    for (int c = 0; c < 4; ++c) {
        int pivot = c;
        for (int row = c + 1; row < 4; ++row) {
            // Dividing by the largest remaining entry keeps rounding errors small, and finds a
            // usable row when the diagonal entry is zero.
            if (std::fabs(a[row][c]) > std::fabs(a[pivot][c])) pivot = row;
        }
        // A zero-scaled object is ordinary (pop-in animations), so a singular matrix is no error.
        if (a[pivot][c] == 0.0 || !std::isfinite(a[pivot][c])) return zero();
        // The swap covers all eight columns, so the right half records it and no reordering is
        // needed at the end.
        if (pivot != c) {
            for (int k = 0; k < 8; ++k)
                std::swap(a[pivot][k], a[c][k]);
        }
        const double scale = 1.0 / a[c][c];
        for (int k = 0; k < 8; ++k)
            a[c][k] *= scale;
        for (int row = 0; row < 4; ++row) {
            if (row == c || a[row][c] == 0.0) continue;
            // Copied first because the loop overwrites a[row][c] when k reaches c; reading it in
            // place would spoil the later columns.
            const double factor = a[row][c];
            for (int k = 0; k < 8; ++k)
                a[row][k] -= factor * a[c][k];
        }
    }
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int c = 0; c < 4; ++c)
            r.m[c * 4 + row] = static_cast<float>(a[row][c + 4]);
    }
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row)
            r.m[row * 4 + c] = m[c * 4 + row];
    }
    return r;
}

float Matrix4x4::determinant() const {
    const float* a = m;
    // Expands by pairs of rows: the s terms are the 2x2 minors of rows 0 and 1, the c terms those
    // of rows 2 and 3. Each s is multiplied by the c built from the two columns it leaves out, so
    // s0 (columns 0 and 1) meets c5 (columns 2 and 3).
    const float s0 = a[0] * a[5] - a[4] * a[1];
    const float s1 = a[0] * a[9] - a[8] * a[1];
    const float s2 = a[0] * a[13] - a[12] * a[1];
    const float s3 = a[4] * a[9] - a[8] * a[5];
    const float s4 = a[4] * a[13] - a[12] * a[5];
    const float s5 = a[8] * a[13] - a[12] * a[9];
    const float c5 = a[10] * a[15] - a[14] * a[11];
    const float c4 = a[6] * a[15] - a[14] * a[7];
    const float c3 = a[6] * a[11] - a[10] * a[7];
    const float c2 = a[2] * a[15] - a[14] * a[3];
    const float c1 = a[2] * a[11] - a[10] * a[3];
    const float c0 = a[2] * a[7] - a[6] * a[3];
    return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
}

bool Matrix4x4::isIdentity() const {
    // Exact comparison, so a product that is the identity only up to rounding gives false;
    // operator== is the tolerant test.
    return Equals(identity());
}

bool Matrix4x4::Equals(const Matrix4x4& other) const {
    for (int i = 0; i < 16; ++i) {
        if (m[i] != other.m[i]) return false;
    }
    return true;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
    const float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
    const float z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
    const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    // A point on the camera plane has no projection; zero beats infinities downstream.
    if (w == 0.0f) return Vector3::zero();
    return {x / w, y / w, z / w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    // Row 3 is never read, so a projection matrix needs MultiplyPoint instead.
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // The formulas below give a pure rotation only for a unit quaternion; any other length would
    // add scale or skew.
    const Quaternion q = rotation.normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    // Each of the first three columns is a rotated axis times that axis's scale, which is what
    // makes scale apply before rotation. Elements 3, 7 and 11 keep their initial zero, so w stays
    // 1 for points.
    r.m[0] = (1.0f - 2.0f * (yy + zz)) * scale.x;
    r.m[1] = 2.0f * (xy + wz) * scale.x;
    r.m[2] = 2.0f * (xz - wy) * scale.x;
    r.m[4] = 2.0f * (xy - wz) * scale.y;
    r.m[5] = (1.0f - 2.0f * (xx + zz)) * scale.y;
    r.m[6] = 2.0f * (yz + wx) * scale.y;
    r.m[8] = 2.0f * (xz + wy) * scale.z;
    r.m[9] = 2.0f * (yz - wx) * scale.z;
    r.m[10] = (1.0f - 2.0f * (xx + yy)) * scale.z;
    r.m[12] = position.x;
    r.m[13] = position.y;
    r.m[14] = position.z;
    r.m[15] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& position) {
    return TRS(position, Quaternion::identity(), Vector3::one());
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    return TRS(Vector3::zero(), rotation, Vector3::one());
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
    return TRS(Vector3::zero(), Quaternion::identity(), scale);
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    // The negated comparisons also reject a NaN fov or aspect, which a plain "out of range" test
    // would let through.
    if (!(fov > 0.0f && fov < 180.0f) || !(aspect > 0.0f) || zNear == zFar) {
        Debug::LogError("Matrix4x4::Perspective: needs 0 < fov < 180, aspect > 0 and near != far");
        return identity();
    }
    // A fov of 90 gives f = 1, so a point as far above the axis as it is ahead lands on the top
    // edge of the view.
    const float f = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    const float depth = zNear - zFar;
    Matrix4x4 r;
    r.m[0] = f / aspect;
    r.m[5] = f;
    // With near 1 and far 3, m[10] is -2 and m[14] is -3. A point at z = -1 gets clip z -1 and w
    // 1, hence -1 after the divide; one at z = -3 gets 3 and 3, hence 1.
    r.m[10] = (zFar + zNear) / depth;
    r.m[11] = -1.0f;
    r.m[14] = 2.0f * zFar * zNear / depth;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    if (left == right || bottom == top || zNear == zFar) {
        Debug::LogError("Matrix4x4::Ortho: the view box is empty");
        return identity();
    }
    Matrix4x4 r;
    r.m[0] = 2.0f / (right - left);
    r.m[5] = 2.0f / (top - bottom);
    // The negative sign turns the -z view direction into increasing depth: with near 1 and far 3,
    // z = -1 maps to -1 and z = -3 to 1.
    r.m[10] = -2.0f / (zFar - zNear);
    r.m[12] = -(right + left) / (right - left);
    r.m[13] = -(top + bottom) / (top - bottom);
    r.m[14] = -(zFar + zNear) / (zFar - zNear);
    r.m[15] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            // Row of lhs times column of rhs, with k stepping along the row and down the column.
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += lhs.m[k * 4 + row] * rhs.m[c * 4 + k];
            r.m[c * 4 + row] = sum;
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& lhs, const Vector4& v) {
    const float* a = lhs.m;
    return {a[0] * v.x + a[4] * v.y + a[8] * v.z + a[12] * v.w,
            a[1] * v.x + a[5] * v.y + a[9] * v.z + a[13] * v.w,
            a[2] * v.x + a[6] * v.y + a[10] * v.z + a[14] * v.w,
            a[3] * v.x + a[7] * v.y + a[11] * v.z + a[15] * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c) {
        // Compares by column with Vector4's tolerance, so matrices that Equals tells apart can
        // still be equal here.
        if (a.GetColumn(c) != b.GetColumn(c)) return false;
    }
    return true;
}

}  // namespace engine
