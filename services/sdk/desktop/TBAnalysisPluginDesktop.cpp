/*
 * Each analytics event becomes one JSON object, which is turned into text first and then appended
 * to the file at m_path under m_lock. The lock keeps lines from concurrent CustomEvent calls on
 * one plugin from mixing.
 */
#include "services/sdk/desktop/TBAnalysisPluginDesktop.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace TBPluginSDK::Desktop {

namespace {
nlohmann::json toJson(const TBAnalysisValue& value) {
  return std::visit(
      [](const auto& v) -> nlohmann::json {
        using V = std::decay_t<decltype(v)>;
        // The absent value has no JSON conversion of its own, so it is mapped to null by hand; the
        // other alternatives convert directly.
        if constexpr (std::is_same_v<V, std::monostate>)
          return nullptr;
        else
          return v;
      },
      value);
}
}  // namespace

void TBAnalysisPluginDesktop::CustomEvent(const std::string& eventID, const TBAnalysisParams* parameters) {
  nlohmann::json line;
  line["time"] = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  line["event"] = eventID;
  if (parameters && !parameters->empty()) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : *parameters) params[key] = toJson(value);
    line["parameters"] = std::move(params);
  } else {
    line["parameters"] = nullptr;
  }
  // Bad UTF-8 is replaced rather than losing the event.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::lock_guard lock(m_lock);
  // Declared after the lock, so the stream is flushed and closed before the lock is released.
  std::ofstream out(m_path, std::ios::app | std::ios::binary);
  out << text << '\n';
  if (!out) engine::log::Error("TBAnalysisPluginDesktop: cannot append to " + m_path);
}

}  // namespace TBPluginSDK::Desktop
