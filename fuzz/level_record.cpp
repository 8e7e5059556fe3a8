// Arbitrary bytes as a level record, as the decrypted content of each mode and as the decrypted
// alternatives: a record either builds a level or fails with one of the documented errors, and
// judging a guess against what it built never fails.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "rules/models/content_key.h"
#include "rules/models/level.h"
#include "rules/models/level_error.h"
#include "rules/models/locale.h"
#include "rules/answer_judge.h"
#include "rules/toolkit.h"
#include "platform/base/crypto.h"

namespace {

using Vantle::Models::Level;
using Vantle::Models::LevelResponse;

// The guess is converted and preprocessed once, then judged under each of the eight languages, so
// a failure tied to a single locale can show.
void Judge(const Level& level, std::string_view guessBytes) {
    const std::u16string guess = Vantle::Appendix::Toolkit::PreprocessString(Platform::Text::ToUtf16(guessBytes));
    for (const char* language : {"en", "es", "it", "tr", "ru", "de", "pt", "nl"}) {
        const Vantle::Models::Locale locale(language, "MX");
        const auto match =
            Vantle::Controllers::JudgeAnswer(guess, level.PreprocessAnswers(), locale, level.PreprocessAlternatives());
        // The size is cast to signed so that a negative index passes; compared as unsigned, -1
        // would look huge and trap. With seven answers, 6 passes and 7 traps.
        if (match.index >= static_cast<std::int32_t>(level.PreprocessAnswers().size())) __builtin_trap();
    }
}

// Only these three error types are absorbed; anything else thrown escapes and stops the fuzzer,
// just as a failed check does.
void Build(const LevelResponse& response, std::string_view guessBytes) {
    try {
        const Level level(response);
        if (level.State() != Level::Type::Learning && level.Answers().size() != Level::AnswerCount) __builtin_trap();
        Judge(level, guessBytes);
    } catch (const Vantle::Models::LevelError&) {
    } catch (const std::invalid_argument&) {
    } catch (const Platform::Crypto::CryptoError&) {
    }
}

// This needs its own catch because the record is parsed before the try block in Build is entered.
void FromRecord(std::string_view text) {
    try {
        Build(LevelResponse::FromJson(text), text);
    } catch (const Vantle::Models::LevelError&) {
    }
}

// Encrypts under the content key so that the fuzzed text itself comes out of the level's
// decryption; raw bytes would seldom pass as valid ciphertext.
std::string Encrypted(std::string_view plainText) {
    const auto key = Vantle::Appendix::Toolkit::HexStringToBytes(Vantle::Models::ContentKey);
    const std::span<const std::uint8_t> plain(reinterpret_cast<const std::uint8_t*>(plainText.data()), plainText.size());
    return Platform::Crypto::EncodeBase64(Platform::Crypto::EncryptAesEcb(key, plain));
}

void FromContent(std::string_view content) {
    LevelResponse response;
    response.answers = Encrypted(content);
    response.prejoker = 1000;
    for (const char* mode : {"normal", "predictive", "learning"}) {
        response.mode = mode;
        // The guess is the text before the first comma, so "chat,chien" gives "chat"; without a
        // comma, find returns npos and the whole text is the guess.
        Build(response, content.substr(0, content.find(',')));
    }
}

void FromAlternatives(std::string_view alternatives) {
    LevelResponse response;
    response.mode = "normal";
    // The answers stay fixed so that only the alternatives vary.
    response.answers = Encrypted("chat,chien,poisson,lapin,oiseau,hamster,tortue");
    response.alternatives = Encrypted(alternatives);
    // substr clamps the length, so a text under 40 bytes is used whole.
    Build(response, alternatives.substr(0, 40));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    FromRecord(text);
    FromContent(text);
    FromAlternatives(text);
    return 0;
}
