/*
 * Gathers the scene, popups and shown elements into one JSON value, then writes it by hand-placed
 * line breaks around compact pieces. Key order is kept by using ordered_json throughout.
 */
#include "platform/engine/headless/UiDump.h"

#include <fstream>

#include "platform/engine/headless/Numbers.h"
#include "platform/engine/headless/OnScreen.h"
#include "platform/engine/headless/ScreenPoints.h"
#include "platform/engine/headless/UiElements.h"

namespace Engine {

nlohmann::ordered_json UiDump() {
  nlohmann::ordered_json dump;
  dump["scene"] = OnScreen::Scene();
  dump["popups"] = nlohmann::ordered_json::array();
  for (const auto& popup : OnScreen::Popups()) dump["popups"].push_back({{"name", popup.name}, {"path", popup.path}});
  dump["elements"] = nlohmann::ordered_json::array();
  for (const auto& e : ShownElements()) {
    // Element rectangles have y up, while the dump counts from the top.
    const Rect r = ToTopLeft(e.rect);
    dump["elements"].push_back(
        {{"path", e.path},
         {"text", e.text},
         {"rect",
          {{"x", Hundredths(r.x)}, {"y", Hundredths(r.y)}, {"w", Hundredths(r.width)}, {"h", Hundredths(r.height)}}},
         {"interactable", e.interactable},
         {"enabled", e.enabled}});
  }
  return dump;
}

bool WriteUiDump(const std::string& path) {
  auto line = [](const nlohmann::ordered_json& j) {
    // Bytes that are not valid UTF-8 are replaced; the default handler would throw and lose the
    // dump. The -1 keeps each value on one line.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  const auto dump = UiDump();
  std::ofstream out(path, std::ios::out | std::ios::trunc);
  // One element a line, so dumps read and compare well.
  out << "{\n  \"scene\": " << line(dump["scene"]) << ",\n  \"popups\": " << line(dump["popups"])
      << ",\n  \"elements\": [";
  const auto& elements = dump["elements"];
  for (std::size_t i = 0; i < elements.size(); ++i) out << (i ? ",\n    " : "\n    ") << line(elements[i]);
  out << (elements.empty() ? "]\n}\n" : "\n  ]\n}\n");
  // A failed open leaves the stream in a failed state that later writes do not clear, so it still
  // shows here.
  return static_cast<bool>(out);
}

}  // namespace Engine
