#pragma once

namespace mavrel {

// Sets a run flag for a scope and gives it back its earlier value on the way
// out, however the scope is left: a command run inside another (a load that
// re-lays rails) keeps the flag its caller set.
class FlagGuard {
public:
    FlagGuard(bool& flag, bool value) : flag_(flag), saved_(flag) { flag_ = value; }
    ~FlagGuard() { flag_ = saved_; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& flag_;
    bool saved_;
};

}  // namespace mavrel
