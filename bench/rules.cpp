// The rules run once per guess and once per level load, on the main thread between two frames:
// judging a guess must stay well under 5 µs, also against seven answers with ten alternatives
// each, and building a level under 50 µs.
#include <benchmark/benchmark.h>

#include <span>
#include <string>
#include <vector>

#include "rules/models/answer_alternatives.h"
#include "rules/models/content_key.h"
#include "rules/models/level.h"
#include "rules/models/locale.h"
#include "rules/answer_judge.h"
#include "rules/toolkit.h"
#include "platform/base/crypto.h"

namespace {

using Vantle::Appendix::Toolkit;
using Vantle::Models::Level;
using Vantle::Models::LevelResponse;

const char* const Answers = "Crème Brûlée,Baguette,Fromage de chèvre,Weißwein,Béret,Croissant,Chocolatine";

std::string EncryptedAnswers() {
    const std::string_view plain(Answers);
    const auto key = Toolkit::HexStringToBytes(Vantle::Models::ContentKey);
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size());
    return Platform::Crypto::EncodeBase64(Platform::Crypto::EncryptAesEcb(key, bytes));
}

std::string RecordText() {
    LevelResponse response;
    response.id = "bench";
    response.lang = "fr";
    response.media = "Un dîner en France";
    response.mode = "normal";
    response.prejoker = 3;
    response.answers = EncryptedAnswers();
    return response.ToJson();
}

void NormaliseAccentedGuess(benchmark::State& state) {
    const std::u16string guess = u"Crème Brûlée Flambée";  // 20 code units
    for (auto _ : state) benchmark::DoNotOptimize(Toolkit::PreprocessString(guess));
}
BENCHMARK(NormaliseAccentedGuess)->Repetitions(5)->ReportAggregatesOnly(true);

void DistanceOfTwelveUnits(benchmark::State& state) {
    const std::u16string a = u"chocolatines";
    const std::u16string b = u"chocolatiens";
    for (auto _ : state) benchmark::DoNotOptimize(Toolkit::DamerauLevenshteinDistance(a, b));
}
BENCHMARK(DistanceOfTwelveUnits)->Repetitions(5)->ReportAggregatesOnly(true);

// A wrong guess tries every rule; in German an answer with ß makes every answer rewritten.
void JudgeWrongGuess(benchmark::State& state) {
    const Level level(LevelResponse::FromJson(RecordText()));
    const Vantle::Models::Locale locale(state.range(0) == 0 ? "fr" : "de", "FR");
    const std::u16string guess = Toolkit::PreprocessString(u"Camemberts");
    for (auto _ : state) benchmark::DoNotOptimize(Vantle::Controllers::JudgeAnswer(guess, level.PreprocessAnswers(), locale));
}
BENCHMARK(JudgeWrongGuess)->Arg(0)->Arg(1)->Repetitions(5)->ReportAggregatesOnly(true);

// What the engine does per guess: normalise the typed text, then judge it.
void NormaliseAndJudgeTypo(benchmark::State& state) {
    const Level level(LevelResponse::FromJson(RecordText()));
    const Vantle::Models::Locale locale("fr", "FR");
    for (auto _ : state) {
        const std::u16string guess = Toolkit::PreprocessString(u"Chocolatyne");
        benchmark::DoNotOptimize(Vantle::Controllers::JudgeAnswer(guess, level.PreprocessAnswers(), locale));
    }
}
BENCHMARK(NormaliseAndJudgeTypo)->Repetitions(5)->ReportAggregatesOnly(true);

// Seven answers of ten alternatives each, as a level of a full pack may have them.
Vantle::Models::AlternativeForms TenAlternativesEach(const Vantle::Models::Locale& locale) {
    Vantle::Models::AlternativeLists lists;
    for (int answer = 0; answer < 7; ++answer) {
        std::vector<std::u16string> alternatives;
        for (int k = 0; k < 10; ++k) {
            alternatives.push_back(u"Spécialité du terroir numéro " + Platform::Text::ToUtf16(std::to_string(answer * 10 + k)));
        }
        lists.push_back(std::move(alternatives));
    }
    return Vantle::Models::AlternativeForms::Of(lists, locale.Culture());
}

// The slowest path: a wrong guess goes through every rule on the answers, then on the seventy
// alternatives; in Turkish a guess with an i rewrites every alternative, in German one with ß.
void JudgeWrongGuessAgainstAlternatives(benchmark::State& state) {
    const Level level(LevelResponse::FromJson(RecordText()));
    const char* const languages[] = {"fr", "de", "tr", "ru"};
    const Vantle::Models::Locale locale(languages[state.range(0)], "FR");
    const auto alternatives = TenAlternativesEach(locale);
    const std::u16string guess = Toolkit::PreprocessString(u"Camemberts fermiers à la ßauce", locale.Culture());
    for (auto _ : state) {
        benchmark::DoNotOptimize(Vantle::Controllers::JudgeAnswer(guess, level.PreprocessAnswers(), locale, alternatives));
    }
}
BENCHMARK(JudgeWrongGuessAgainstAlternatives)->DenseRange(0, 3)->Repetitions(5)->ReportAggregatesOnly(true);

void BuildLevelFromRecordText(benchmark::State& state) {
    const std::string text = RecordText();
    for (auto _ : state) benchmark::DoNotOptimize(Level(LevelResponse::FromJson(text)));
}
BENCHMARK(BuildLevelFromRecordText)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
