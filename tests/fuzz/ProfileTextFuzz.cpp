// A stored profile text, read by the profile's rules and through the store as a load does.
#include <cstring>
#include <string>

#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzTargets.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8Text.h"
#include "profile/Profile.h"
#include "profile/ProfileField.h"
#include "profile/ProfileText.h"

namespace bs::fuzz {

namespace {
bool sameBits(const PlResObj& a, const PlResObj& b) {
  // Written and read back, every field must come back exactly (-0 and +0 apart).
  std::string textA = ProfileText::write(a);
  std::string textB = ProfileText::write(b);
  return textA == textB;
}
}  // namespace

void fuzzProfileText(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  ProfileText::Parsed parsed = ProfileText::parse(text);
  // What was read is written as text that reads back the same, with no error.
  ProfileText::Parsed again = ProfileText::parse(ProfileText::write(parsed.record));
  if (!again.ok() || !sameBits(again.record, parsed.record)) __builtin_trap();

  // As a load at start finds it in the store: whatever it is, no field is lost silently.
  FuzzGame& game = fuzzGame();
  // A new store now and then keeps the quarantine (read whole below) small.
  static int inputs = 0;
  if (++inputs % 200 == 0) game.freshStore();
  if (!game.store->setText(Profile::kKey, text)) return;
  game.engine.log().clear();
  Profile::LoadProfile();
  // Whatever the text holds, the lines about it stay single lines of UTF-8 text.
  for (const Log::Line& line : game.engine.log().lines()) {
    if (!Utf8Text::valid(line.text) || line.text.find_first_of("\n\r") != std::string::npos) __builtin_trap();
  }
  if (!sameBits(Profile::record(), parsed.record)) __builtin_trap();
  bool kept = false;
  for (const PreferenceStore::QuarantinedText& entry : game.store->quarantined()) kept = kept || entry.text == text;
  if (parsed.ok() == kept) __builtin_trap();
}

}  // namespace bs::fuzz
