/*
 * Clears three capability bits from the calling thread's effective set and later restores the
 * saved words. The constructor and the destructor must run on the same thread, since both calls
 * act on the caller.
 */
#include "support/ThreadWithoutOverride.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace TestSupport {
namespace {

constexpr unsigned overrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

bool get(__user_cap_data_struct (&data)[2])
{
    // Version 3 spreads the capability bits over two 32-bit words, hence the array of two; pid 0
    // means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool set(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

}

ThreadWithoutOverride::ThreadWithoutOverride()
{
    __user_cap_data_struct data[2] = {};
    if (!get(data))
        return;
    saved_[0] = data[0].effective;
    saved_[1] = data[1].effective;
    // Nothing to remove: `changed_` stays false, so the destructor leaves the set alone.
    if (!(data[0].effective & overrides)) {
        holds_ = true;
        return;
    }
    data[0].effective &= ~overrides;
    changed_ = set(data);
    holds_ = changed_;
}

ThreadWithoutOverride::~ThreadWithoutOverride()
{
    if (!changed_)
        return;
    __user_cap_data_struct data[2] = {};
    if (!get(data))
        return;
    data[0].effective = saved_[0];
    data[1].effective = saved_[1];
    set(data);
}

}
