#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace Tasks {

using FrameId = std::uint64_t;

// Keeps every suspended coroutine frame of the process by id, so a frame is
// resumed only while it exists and while the object that owns it is alive.
// A frame whose owner has died is destroyed instead of resumed: its task ends
// cancelled and nothing calls back into the dead object.
class Runtime {
 public:
  static FrameId Register(std::coroutine_handle<> frame, std::weak_ptr<const void> owner, bool hasOwner);
  static void Unregister(FrameId id);
  static bool IsAlive(FrameId id);

  // Resumes the frame now (or destroys it when its owner is gone).
  static void Resume(FrameId id);
  // Destroys the frame when its owner has died; true when the frame is gone.
  static bool DropIfOrphaned(FrameId id);
  // Resumes the frame at the next Pump.
  static void Post(FrameId id);
  // Resumes every posted frame, including frames posted meanwhile.
  static void Pump();

  // Destroys every frame still suspended (end of the run, test tear-down).
  static void DestroyAll();
  static std::size_t LiveFrames();

  // Where faults that no one observed are reported (the engine logs them).
  static void SetUnobservedFaultHandler(std::function<void(std::exception_ptr)> handler);
  static void ReportUnobservedFault(std::exception_ptr error);
};

}  // namespace Tasks
