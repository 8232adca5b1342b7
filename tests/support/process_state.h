#pragma once

// Process-wide services start each test case as a fresh process has them, so
// that a test program passes both case by case (ctest) and run whole.

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace pq::test {

// Destroys a service and builds it again in place from its default
// constructor: what it owned is released, and references to it stay valid.
template <typename T>
void renew(T& instance) {
    std::destroy_at(&instance);
    std::construct_at(&instance);
}

// The same for a service reached through T::get().
template <typename T>
void renew() {
    renew(T::get());
}

// Sets (or, given no value, removes) an environment variable for the life
// of a scope; the old value comes back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace pq::test
