/*
 * Switches off root's override of file permissions for the calling thread and restores it on
 * destruction. The constructor saves the effective capability words and clears two bits; the
 * destructor writes the words back, so it must run on the same thread.
 */
#include "support/FileAccessCheck.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

namespace {

constexpr unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool Get(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool Set(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};  // 0: this thread only
    return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

FileAccessCheck::FileAccessCheck() {
    if (::geteuid() != 0) {
        // An ordinary user has nothing to drop, so dropped_ stays false and the destructor does
        // nothing.
        active_ = true;
        return;
    }
    __user_cap_data_struct data[2]{};
    if (!Get(data)) return;
    saved_[0] = data[0].effective;
    saved_[1] = data[1].effective;
    // Both bits lie in the first word. Only the effective set changes; the permitted set keeps
    // them, which is what allows the destructor to raise them again.
    data[0].effective &= ~kOverrides;
    dropped_ = Set(data);
    active_ = dropped_;
}

FileAccessCheck::~FileAccessCheck() {
    if (!dropped_) return;
    __user_cap_data_struct data[2]{};
    if (!Get(data)) return;
    data[0].effective = saved_[0];
    data[1].effective = saved_[1];
    Set(data);
}

}  // namespace testsupport
