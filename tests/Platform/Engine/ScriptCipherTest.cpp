// The attached games' script files: the cipher, its framing and what may be run.
#include <gmock/gmock.h>

#include "Platform/Engine/Script/Cipher.h"
#include "Support/ScriptCipher.h"

namespace {

using namespace engine::script;
using support::encipherScript;

// Enciphers short texts with the test helper and checks that the reading side, from cipherKey
// through decipher to scriptSource, gives them back or refuses them. decipher answers with an
// empty optional on damage, while scriptSource hands back a text and an error. A key given as
// letters has to pass through cipherKey before either can use it.
constexpr std::string_view KEY = "pelmarx";

TEST(ScriptCipher, MatchesTheCipherOfTheTextbook) {
  // Two zero words under the zero key encipher to these.
  const std::string file = std::string(CIPHER_SIGN) + std::string("\xab\x04\x37\x05\x80\x8c\x5d\x57", 8);
  EXPECT_EQ(decipher(file, CipherKey{}), "");
}

TEST(ScriptCipher, TextsComeBackExactly) {
  const CipherKey key = cipherKey(KEY).value();
  // The lengths fall on and beside the four-byte words: 4 bytes fill one, 5 spill into a second,
  // 1001 make 250 and one byte over. The text that ends in a zero byte shows that padding cannot
  // be told from text by trimming zeros.
  for (const std::string& text : {std::string(), std::string("a"), std::string("abcd"), std::string("abcde"),
                                  std::string("x\0\0y\0", 5), std::string(1001, 'q')}) {
    EXPECT_EQ(decipher(encipherScript(text, KEY), key), text) << text.size();
    EXPECT_EQ(scriptSource(encipherScript(text, KEY), key).text, text) << text.size();
  }
}

// The letters are packed lowest byte first: 'a' is 0x61 and ends the word 0x64636261.
TEST(ScriptCipher, KeysAreSevenLowerCaseLetters) {
  EXPECT_TRUE(cipherKey("abcdefg"));
  for (const char* key : {"", "abcdef", "abcdefgh", "Abcdefg", "abc1efg", "abc efg"})
    EXPECT_FALSE(cipherKey(key)) << key;
  // "abcdefg" and a zero byte, then zeros.
  EXPECT_EQ(cipherKey("abcdefg"), (CipherKey{0x64636261, 0x00676665, 0, 0}));
}

TEST(ScriptCipher, DamageOrAWrongKeyIsRefused) {
  const CipherKey key = cipherKey(KEY).value();
  const std::string good = encipherScript("print('hello, table')", KEY);
  std::string flipped = good;
  flipped[12] ^= 1;
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"another key", encipherScript("print('hello, table')", "otherky")},
      {"a flipped byte", flipped},
      {"cut by a byte", good.substr(0, good.size() - 1)},
      {"cut by a word", good.substr(0, good.size() - 4)},
      {"one word", good.substr(0, CIPHER_SIGN.size() + 4)},
      {"the sign alone", std::string(CIPHER_SIGN)},
  };
  for (const auto& [what, file] : cases) {
    EXPECT_EQ(decipher(file, key), std::nullopt) << what;
    EXPECT_NE(scriptSource(file, key).error, "") << what;
  }
}

TEST(ScriptCipher, PlainSourceRunsAndCompiledChunksNever) {
  const CipherKey key = cipherKey(KEY).value();
  EXPECT_EQ(scriptSource("print(1)", std::nullopt).text, "print(1)");
  EXPECT_EQ(scriptSource("print(1)", std::nullopt).error, "");
  EXPECT_NE(scriptSource("\x1bLuaQ\0", key).error, "");
  // The escape byte and "Lua" open a compiled chunk, so the deciphered text has to be looked at
  // too.
  EXPECT_NE(scriptSource(encipherScript("\x1bLuaQ", KEY), key).error, "") << "enciphered or not";
  EXPECT_NE(scriptSource(encipherScript("print(1)", KEY), std::nullopt).error, "") << "without the key";
}

}  // namespace
