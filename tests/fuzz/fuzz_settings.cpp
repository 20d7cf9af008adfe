// libFuzzer target: any bytes as the settings file's text. The reader gives the booleans or
// "damaged", never crashes; what it gives survives a write and a read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/store.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > engine::kMaxSettingsBytes) return 0;  // the file reader calls these damaged unread
  const auto values = engine::parseSettings(std::string(reinterpret_cast<const char*>(data), size));
  if (!values) return 0;
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : *values) doc[key] = value;
  const auto again = engine::parseSettings(doc.dump(2));
  if (!again || *again != *values) std::abort();
  return 0;
}
