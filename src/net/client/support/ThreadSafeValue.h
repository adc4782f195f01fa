#pragma once

#include <mutex>
#include <utility>

namespace pawlora::gameserver {

/// One value behind a lock of its own. It takes no other lock, so it may be used while holding any.
template <class T>
class ThreadSafeValue {
public:
    explicit ThreadSafeValue(T value = {}) : _value(std::move(value)) {}

    T Value() const {
        std::scoped_lock lock(_mutex);
        return _value;
    }

    void SetValue(T value) {
        std::scoped_lock lock(_mutex);
        _value = std::move(value);
    }

private:
    mutable std::mutex _mutex;
    T _value;
};

}  // namespace pawlora::gameserver
