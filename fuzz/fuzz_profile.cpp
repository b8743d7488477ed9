// Profile files: parsing any text never fails, and a key written is read back with the value
// written while every other key keeps its value.
#include <fuzzer/FuzzedDataProvider.h>
#include <strings.h>

#include <cstdlib>
#include <string>

#include "settings/profile.h"

using namespace orvanta;

namespace {

// A name or value the profile format can hold: one line, no blanks at its ends.
std::string Clean(std::string s, bool isName) {
  std::string out;
  for (const char c : s) {
    if (c == '\r' || c == '\n' || c == '\0') continue;
    if (isName && (c == '=' || c == '[' || c == ']' || c == ';')) continue;
    out += c;
  }
  const auto b = out.find_first_not_of(" \t");
  if (b == std::string::npos) return isName ? "k" : "";
  out = out.substr(b, out.find_last_not_of(" \t") - b + 1);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string section = Clean(in.ConsumeRandomLengthString(16), true);
  const std::string key = Clean(in.ConsumeRandomLengthString(16), true);
  const std::string value = Clean(in.ConsumeRandomLengthString(32), false);
  const std::string otherSection = Clean(in.ConsumeRandomLengthString(16), true);
  const std::string otherKey = Clean(in.ConsumeRandomLengthString(16), true);
  const std::string text = in.ConsumeRemainingBytesAsString();

  ProfileDocument doc(text);
  const auto otherBefore = doc.Get(otherSection, otherKey);
  doc.Set(section, key, value);
  const ProfileDocument again(doc.Text());
  if (again.Get(section, key) != value) std::abort();
  const bool same = strcasecmp(section.c_str(), otherSection.c_str()) == 0 &&
                    strcasecmp(key.c_str(), otherKey.c_str()) == 0;
  if (!same && again.Get(otherSection, otherKey) != otherBefore) std::abort();
  return 0;
}
