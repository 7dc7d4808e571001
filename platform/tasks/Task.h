#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/tasks/Runtime.h"
#include "platform/tasks/TaskStatus.h"

namespace Tasks {

// An object whose coroutines must not outlive it gives them its life token:
// a member coroutine of such a class is bound to its object automatically.
template <class T>
concept HasLifeToken = requires(const T& t) {
  { t.LifeToken() } -> std::convertible_to<std::weak_ptr<const void>>;
};

namespace detail {

class StateBase {
 public:
  StateBase() = default;
  StateBase(const StateBase&) = delete;
  StateBase& operator=(const StateBase&) = delete;
  ~StateBase() {
    if (status_ == TaskStatus::Faulted && !errorObserved_) Runtime::ReportUnobservedFault(error_);
  }

  TaskStatus Status() const { return status_; }
  bool IsDone() const { return status_ != TaskStatus::Pending; }

  std::exception_ptr Error() {
    errorObserved_ = true;
    return error_;
  }

  void AddWaiter(FrameId id) { waiters_.push_back(id); }

  // Sets the outcome once; later calls are ignored.
  bool Complete(TaskStatus status, std::exception_ptr error = nullptr) {
    if (IsDone()) return false;
    status_ = status;
    error_ = std::move(error);
    return true;
  }

  // inlineResume: continue the waiters now; otherwise at the next pump.
  void WakeWaiters(bool inlineResume) {
    auto waiters = std::move(waiters_);
    waiters_.clear();
    for (FrameId id : waiters) {
      if (inlineResume) {
        Runtime::Resume(id);
      } else {
        Runtime::Post(id);
      }
    }
  }

  void RethrowIfFailed() {
    if (status_ == TaskStatus::Faulted) std::rethrow_exception(Error());
    if (status_ == TaskStatus::Cancelled) throw CancelledError();
  }

 private:
  TaskStatus status_ = TaskStatus::Pending;
  std::exception_ptr error_;
  bool errorObserved_ = false;
  std::vector<FrameId> waiters_;
};

template <class T>
class State : public StateBase {
 public:
  std::optional<T> value;
};

template <>
class State<void> : public StateBase {};

// Shared by every promise: registration, owner binding, outcome on exit.
class PromiseBase {
 public:
  PromiseBase() = default;
  template <class First, class... Rest>
  explicit PromiseBase(First& first, Rest&...) {
    if constexpr (HasLifeToken<std::remove_cvref_t<First>>) {
      owner_ = first.LifeToken();
      hasOwner_ = true;
    }
  }

  FrameId Id() const { return id_; }

  std::suspend_never initial_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { error_ = std::current_exception(); }

 protected:
  void RegisterFrame(std::coroutine_handle<> frame) { id_ = Runtime::Register(frame, owner_, hasOwner_); }

  // Called by the destructor: a frame destroyed before it finished is cancelled.
  void Leave(StateBase& state) {
    Runtime::Unregister(id_);
    if (state.Complete(TaskStatus::Cancelled)) state.WakeWaiters(false);
  }

  // The outcome of a frame that ran to its end.
  void Settle(StateBase& state) {
    if (!error_) {
      state.Complete(TaskStatus::Succeeded);
      return;
    }
    try {
      std::rethrow_exception(error_);
    } catch (const CancelledError&) {
      state.Complete(TaskStatus::Cancelled);
    } catch (...) {
      state.Complete(TaskStatus::Faulted, error_);
    }
  }

  std::exception_ptr error_;

 private:
  FrameId id_ = 0;
  std::weak_ptr<const void> owner_;
  bool hasOwner_ = false;
};

template <class StatePtr>
struct FinalAwaiter {
  StatePtr state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> frame) noexcept {
    auto keep = state;  // the frame (and its copy of the state) goes away first
    frame.destroy();
    keep->WakeWaiters(true);
  }
  void await_resume() const noexcept {}
};

template <class T>
struct TaskAwaiter {
  std::shared_ptr<State<T>> state;

  bool await_ready() const noexcept { return !state || state->IsDone(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> awaiting) {
    state->AddWaiter(awaiting.promise().Id());
  }
  T await_resume() {
    if constexpr (std::is_void_v<T>) {
      if (state) state->RethrowIfFailed();
    } else {
      state->RethrowIfFailed();
      return *state->value;
    }
  }
};

}  // namespace detail

// A value that completes later: the result of a coroutine (started at once,
// running until its first wait) or of a TaskSource. Copies share one outcome.
// An empty task (default-constructed) counts as finished.
template <class T = void>
class Task {
 public:
  struct promise_type;

  Task() = default;

  TaskStatus Status() const { return state_ ? state_->Status() : TaskStatus::Succeeded; }
  bool IsDone() const { return !state_ || state_->IsDone(); }
  bool IsEmpty() const { return !state_; }
  bool Succeeded() const { return Status() == TaskStatus::Succeeded; }
  std::exception_ptr Error() const { return state_ ? state_->Error() : nullptr; }

  // The value of a succeeded task.
  const auto& Result() const requires(!std::is_void_v<T>) { return *state_->value; }

  auto operator co_await() const { return detail::TaskAwaiter<T>{state_}; }

  explicit Task(std::shared_ptr<detail::State<T>> state) : state_(std::move(state)) {}

 private:
  std::shared_ptr<detail::State<T>> state_;
};

template <class T>
struct Task<T>::promise_type : detail::PromiseBase {
  using detail::PromiseBase::PromiseBase;
  std::shared_ptr<detail::State<T>> state = std::make_shared<detail::State<T>>();

  ~promise_type() { Leave(*state); }
  Task<T> get_return_object() {
    RegisterFrame(std::coroutine_handle<promise_type>::from_promise(*this));
    return Task<T>(state);
  }
  auto final_suspend() noexcept {
    Settle(*state);
    return detail::FinalAwaiter<std::shared_ptr<detail::State<T>>>{state};
  }
  template <class V>
  void return_value(V&& v) {
    state->value.emplace(std::forward<V>(v));
  }
};

template <>
struct Task<void>::promise_type : detail::PromiseBase {
  using detail::PromiseBase::PromiseBase;
  std::shared_ptr<detail::State<void>> state = std::make_shared<detail::State<void>>();

  ~promise_type() { Leave(*state); }
  Task<void> get_return_object() {
    RegisterFrame(std::coroutine_handle<promise_type>::from_promise(*this));
    return Task<void>(state);
  }
  auto final_suspend() noexcept {
    Settle(*state);
    return detail::FinalAwaiter<std::shared_ptr<detail::State<void>>>{state};
  }
  void return_void() {}
};

// Completes a task by hand (loads, callbacks of outside services).
template <class T = void>
class TaskSource {
 public:
  TaskSource() : state_(std::make_shared<detail::State<T>>()) {}

  Task<T> GetTask() const { return Task<T>(state_); }
  bool IsDone() const { return state_->IsDone(); }

  template <class... V>
  void SetResult(V&&... v) {
    if (state_->IsDone()) return;
    if constexpr (!std::is_void_v<T>) state_->value.emplace(std::forward<V>(v)...);
    state_->Complete(TaskStatus::Succeeded);
    state_->WakeWaiters(true);
  }
  void SetException(std::exception_ptr error) {
    if (state_->Complete(TaskStatus::Faulted, std::move(error))) state_->WakeWaiters(true);
  }
  void SetCancelled() {
    if (state_->Complete(TaskStatus::Cancelled)) state_->WakeWaiters(true);
  }

 private:
  std::shared_ptr<detail::State<T>> state_;
};

}  // namespace Tasks
