#pragma once

namespace pq {

// Gives a global service exactly one instance, a function-local static that
// is built on the first call to get() and destroyed at exit in the reverse
// order of construction. The program builds every service before main, in
// the fixed order of app/static_objects.cpp, so that at run time get() only
// returns the instance (the language's one-byte initialisation guard aside).
// Tests that do not link that list get each instance at its first use.
template <typename T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& get() {
        static T instance;
        return instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
};

}  // namespace pq
