// libFuzzer target: any bytes as a command line, split into arguments at NUL bytes. Reading
// must end in a run record, the help text or one line of error, never crash or throw.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/desktop/options.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words{"fish-carousel"};
  std::string word;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word.push_back(static_cast<char>(data[i]));
    }
  }
  if (!word.empty()) words.push_back(word);
  std::vector<const char*> argv;
  for (const std::string& w : words) argv.push_back(w.c_str());
  RunOptions options;
  std::string message;
  const ParseOutcome outcome = parseOptions(static_cast<int>(argv.size()), argv.data(), options, message);
  if (outcome == ParseOutcome::Error && (message.empty() || message.find('\n') != std::string::npos)) std::abort();
  if (outcome == ParseOutcome::Run) {
    if (options.width < 1 || options.height < 1 || options.width > 16384 || options.height > 16384) std::abort();
    if (options.seconds && (*options.seconds < 0 || *options.seconds > kMaxGameSeconds)) std::abort();
    (void)runFrames(options);  // never called with a time out of range
  }
  return 0;
}
