/*
 * Keeps coroutine frames in one process-wide table by id, so a stale id is simply not found.
 * Resume and DropIfOrphaned check the owner before the frame may run again; Post and Pump delay
 * resuming through a first-in first-out queue. The table has no lock, so calls must not overlap
 * between threads.
 */
#include "platform/tasks/Runtime.h"

#include <deque>
#include <map>
#include <vector>

namespace Tasks {
namespace {

struct Frame {
  std::coroutine_handle<> handle;
  std::weak_ptr<const void> owner;
  // An empty weak_ptr also reads as expired; this flag tells a frame without an owner from one
  // whose owner died.
  bool hasOwner = false;
};

struct RuntimeState {
  std::map<FrameId, Frame> frames;
  std::deque<FrameId> posted;
  FrameId nextId = 1;
  std::function<void(std::exception_ptr)> faultHandler;
};

RuntimeState& State() {
  static RuntimeState state;
  return state;
}

}  // namespace

FrameId Runtime::Register(std::coroutine_handle<> frame, std::weak_ptr<const void> owner, bool hasOwner) {
  auto& s = State();
  // Ids count up and are not reused, so an old id cannot reach a newer frame.
  const FrameId id = s.nextId++;
  s.frames.emplace(id, Frame{frame, std::move(owner), hasOwner});
  return id;
}

void Runtime::Unregister(FrameId id) { State().frames.erase(id); }

bool Runtime::IsAlive(FrameId id) { return State().frames.count(id) != 0; }

void Runtime::Resume(FrameId id) {
  auto& s = State();
  auto it = s.frames.find(id);
  if (it == s.frames.end()) return;
  // Copied, because the coroutine may finish while it runs and erase its map entry.
  const Frame frame = it->second;
  if (frame.hasOwner && frame.owner.expired()) {
    frame.handle.destroy();
    return;
  }
  frame.handle.resume();
}

bool Runtime::DropIfOrphaned(FrameId id) {
  auto& s = State();
  auto it = s.frames.find(id);
  if (it == s.frames.end()) return true;
  if (!it->second.hasOwner || !it->second.owner.expired()) return false;
  it->second.handle.destroy();
  return true;
}

void Runtime::Post(FrameId id) { State().posted.push_back(id); }

void Runtime::Pump() {
  auto& s = State();
  // A frame that posts itself on every resume would keep this loop from ending.
  while (!s.posted.empty()) {
    const FrameId id = s.posted.front();
    s.posted.pop_front();
    Resume(id);
  }
}

void Runtime::DestroyAll() {
  auto& s = State();
  s.posted.clear();
  // Takes the first entry afresh each time, since destroying one frame may erase others too.
  while (!s.frames.empty()) {
    const auto handle = s.frames.begin()->second.handle;
    handle.destroy();  // the promise unregisters itself
  }
  s.posted.clear();
}

std::size_t Runtime::LiveFrames() { return State().frames.size(); }

void Runtime::SetUnobservedFaultHandler(std::function<void(std::exception_ptr)> handler) {
  State().faultHandler = std::move(handler);
}

void Runtime::ReportUnobservedFault(std::exception_ptr error) {
  auto& handler = State().faultHandler;
  if (handler) handler(error);
}

}  // namespace Tasks
