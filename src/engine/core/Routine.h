#pragma once

#include <any>
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace engine {

class Yield;

struct FrameWait {};
inline constexpr FrameWait NextFrame{};

/// A wait in game time, which follows the time scale.
struct Seconds {
    constexpr Seconds(float seconds) : Value(seconds) {}
    float Value;
    bool IgnoresTimeScale = false;
};

constexpr Seconds RealSeconds(float seconds) {
    Seconds wait(seconds);
    wait.IgnoresTimeScale = true;
    return wait;
}

/// A coroutine that the engine steps once a frame. It may `co_yield`:
///  - `NextFrame`, `Seconds(s)` or `RealSeconds(s)`;
///  - another Routine, which runs to its end first, starting at once;
///  - anything with `IsDone()`: a RoutineHandle, a Tween, a SceneLoad;
///  - an enumeration or a number, for a routine that steps this one by hand (the engine just waits a frame).
/// Take arguments by value, never make a capturing lambda a coroutine, and name a temporary that owns memory (a string,
/// a lambda, a braced record) before using it inside `co_yield`: g++ 12 can destroy those twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine();

    /// Runs up to the next yield; false once the routine has ended. Its exception comes out here.
    bool MoveNext();
    /// What the last step yielded. Pass it on with `co_yield routine.TakeCurrent()`.
    const Yield& Current() const;
    Yield TakeCurrent();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

template <class T>
concept Finishing = requires(const T& work) {
    { work.IsDone() } -> std::same_as<bool>;
};

/// What one step of a routine asks for.
class Yield {
public:
    using Condition = std::function<bool()>;

    Yield() = default;
    Yield(FrameWait) {}
    Yield(Seconds wait) : What(wait) {}
    Yield(Routine nested) : What(std::move(nested)) {}
    template <Finishing T>
    Yield(T work) : What(Condition([work] { return work.IsDone(); })) {}
    template <class T>
    requires std::is_enum_v<T> || std::is_arithmetic_v<T> Yield(T value) : What(std::any(value)) {}

    /// The yielded value if it is a T, else null.
    template <class T>
    const T* As() const {
        return std::any_cast<T>(std::get_if<std::any>(&What));
    }

    std::variant<FrameWait, Seconds, Routine, Condition, std::any> What;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    template <class T>
    std::suspend_always yield_value(T&& value) {
        current = Yield(std::forward<T>(value));
        return {};
    }
    std::suspend_always yield_value(FrameWait);
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Yield current;
    std::exception_ptr failure;
};

struct RunningRoutine;

/// A started routine or timer. Dropping the handle does not stop it; an empty handle is done.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : _running(std::move(running)) {}

    bool IsDone() const;
    void Stop();

private:
    std::weak_ptr<RunningRoutine> _running;
};

}  // namespace engine
