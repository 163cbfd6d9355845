#pragma once

/// A 32-bit mask read and written bit by bit; the bit number is taken modulo 32.
class IntMask {
public:
    /// One bit of the mask, writable.
    class Bit {
    public:
        /// Sets or clears the bit.
        Bit& operator=(bool on) {
            owner_.Set(bit_, on);
            return *this;
        }
        /// Whether the bit is set.
        operator bool() const { return owner_.Get(bit_); }

    private:
        friend class IntMask;
        Bit(IntMask& owner, int bit) : owner_(owner), bit_(bit) {}
        IntMask& owner_;
        int bit_;
    };

    /// A mask with the bits of `i`.
    IntMask(int i = 0) : mask(i) {}
    /// The bits as an integer.
    operator int() const { return mask; }
    /// Bit `bit` (mod 32).
    bool operator[](int bit) const { return Get(bit); }
    /// Bit `bit` (mod 32), writable.
    Bit operator[](int bit) { return Bit(*this, bit); }

    /// The bits.
    int mask;

private:
    static unsigned BitOf(int bit) { return 1u << (static_cast<unsigned>(bit) & 31u); }
    bool Get(int bit) const { return (static_cast<unsigned>(mask) & BitOf(bit)) != 0; }
    void Set(int bit, bool on) {
        const unsigned bits =
            on ? (static_cast<unsigned>(mask) | BitOf(bit)) : (static_cast<unsigned>(mask) & ~BitOf(bit));
        mask = static_cast<int>(bits);
    }
};
