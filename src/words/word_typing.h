// How the word in play is typed, key by key. Each way of typing a word is one implementation of
// WordTyping, chosen by the game's TypingMode when the word comes up (typing_mode.h): the word
// list and the game ask it and know no input mode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "keyboard/keyboard_layout.h"

namespace orvanta {

// A key as it reaches the word in play: the character it typed (0 for none, a key the desktop's
// layout gives no character) and the key of the picture it was pressed on, known by its place
// (index -1 when the place is not known).
struct TypedKey {
  char32_t ch = 0;
  PressedKey key;
};

class WordTyping {
 public:
  virtual ~WordTyping() = default;

  // The reading as shown (the keys typed so far and the rest, in romaji or in kana), and how
  // many of its leading characters are typed.
  virtual const std::string& Shown() const = 0;
  virtual int32_t TypedChars() const = 0;
  // True when the last accepted key changed the rest of what is shown: it chose another spelling
  // than the one shown.
  virtual bool ShownChanged() const = 0;

  // The key to press next and the Shift key it needs; no key for a character that no key types,
  // and once the word is typed.
  virtual KeyStroke NextStroke() const = 0;
  // True when the next key is judged by its place on the keyboard and Shift, as the kana printed
  // on it (kana input); false when by the character it types.
  virtual bool ByPlace() const = 0;
  // The kana (hiragana: "し", "きゃ") the next key belongs to; empty for none, as for a Latin
  // letter or a digit.
  virtual std::string_view ExpectedKana() const = 0;

  // True when the key is the next one: it is then typed and the cursor moves on. A refused key
  // changes nothing.
  virtual bool Type(const TypedKey& key) = 0;
  // The kana the last accepted key went into (the one it finished, or the one its letters are
  // still spelling); empty for none.
  virtual std::string_view LastKana() const = 0;
  // The keys accepted so far; the cursor stands on the one after them.
  virtual int32_t KeysTyped() const = 0;
  // True once the last key of the word is typed.
  virtual bool Finished() const = 0;

  // True when some of the word is typed on the kana keys (kana input); false for a word typed
  // wholly in romaji.
  virtual bool TypedInKana() const = 0;
};

}  // namespace orvanta
