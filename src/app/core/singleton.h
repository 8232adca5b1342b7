#pragma once

namespace pq {

// Gives a global service exactly one instance. The instance is created on the
// first call to get(); the process-wide construction order is fixed by the
// static initialisation list, which calls get() for each service in turn.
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
