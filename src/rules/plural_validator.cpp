/*
 * Matches a guess to an answer that differs from it only by a plural, singular or spelling rule of
 * the language. ValidateAnswer tries the three rule groups in turn; each group picks a rule by
 * language code, and the rule rewrites the ending of the guess or folds certain letters before
 * searching the answers. The rules work on spelling alone, without a dictionary, so a rewritten
 * guess counts only if it equals an answer. Nothing is stored between calls, and -1 passes through
 * each level as "no match".
 */
#include "rules/plural_validator.h"

#include <algorithm>
#include <initializer_list>

#include "rules/models/latin_american_spanish.h"

namespace Vantle::Controllers {
namespace {

using Answers = PluralValidator::Answers;

// Scans from the front, so of duplicate answers the first wins. The index refers to the span as
// passed in.
std::int32_t LookUp(std::u16string_view text, Answers answers) {
    const auto found = std::find(answers.begin(), answers.end(), text);
    return found == answers.end() ? -1 : static_cast<std::int32_t>(found - answers.begin());
}

bool EndsWithAny(std::u16string_view text, std::initializer_list<std::u16string_view> endings) {
    return std::any_of(endings.begin(), endings.end(), [&](std::u16string_view e) { return text.ends_with(e); });
}

// The guess without its last `count` units, followed by `ending`, looked up.
std::int32_t LookUpRewritten(std::u16string_view candidate, std::size_t count, std::u16string_view ending,
                             Answers answers) {
    // `count` must not exceed the length of the guess, or the subtraction wraps around. Callers
    // ensure this by testing the ending, or that the guess is not empty, beforehand.
    std::u16string rewritten(candidate.substr(0, candidate.size() - count));
    rewritten += ending;
    return LookUp(rewritten, answers);
}

std::int32_t LookUpStripped(std::u16string_view candidate, std::size_t count, Answers answers) {
    return LookUp(candidate.substr(0, candidate.size() - count), answers);
}

std::u16string Replaced(std::u16string_view text, char16_t from, std::u16string_view to) {
    std::u16string out;
    out.reserve(text.size());
    for (char16_t unit : text) {
        if (unit == from) {
            out += to;
        } else {
            out += unit;
        }
    }
    return out;
}

// Whether `text` with every `from` replaced by `to` equals `replaced`, without making the copy: a
// guess is compared so with every answer and alternative of a level.
bool EqualsReplaced(std::u16string_view text, char16_t from, std::u16string_view to, std::u16string_view replaced) {
    // `at` counts the units of `replaced` matched so far and never passes its end, so the
    // subtraction below cannot wrap. For "straße" against "strasse", four letters bring it to 4, ß
    // matches "ss" and brings it to 6, and "e" ends at 7, the full length. The final comparison
    // refuses a `replaced` that has units left over.
    std::size_t at = 0;
    for (const char16_t& unit : text) {
        const std::u16string_view piece = unit == from ? to : std::u16string_view(&unit, 1);
        if (replaced.size() - at < piece.size() || replaced.substr(at, piece.size()) != piece) return false;
        at += piece.size();
    }
    return at == replaced.size();
}

// Looks the guess up among the answers after the same replacement in every text.
std::int32_t LookUpReplaced(std::u16string_view candidate, Answers answers, char16_t from, std::u16string_view to) {
    // The guess is rewritten once, outside the loop; the answers are compared in place.
    const std::u16string guess = Replaced(candidate, from, to);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (EqualsReplaced(answers[i], from, to, guess)) return static_cast<std::int32_t>(i);
    }
    return -1;
}

// Length is counted in UTF-16 units.
bool TooShort(std::u16string_view candidate, std::size_t minimum) { return candidate.size() < minimum; }

}  // namespace

// The order decides when several rules could match different answers. A guess under four units
// gets -1 from the first two groups and still reaches the custom rules.
std::int32_t PluralValidator::ValidateAnswer(std::u16string_view candidate, Answers availableAnswers,
                                             const Models::Locale& locale) {
    std::int32_t index = ValidatePlurals(candidate, availableAnswers, locale);
    if (index < 0) index = ValidateSingulars(candidate, availableAnswers, locale);
    if (index < 0) index = ValidateCustomRules(candidate, availableAnswers, locale);
    return index;
}

std::int32_t PluralValidator::ValidatePlurals(std::u16string_view candidate, Answers availableAnswers,
                                              const Models::Locale& locale) {
    if (TooShort(candidate, ANSWER_MINIMAL_LENGTH)) return -1;
    const std::string& language = locale.languageCode();
    // Spanish has its own rule only for the Latin American codes, which is why the full code with
    // the country is tested. Other Spanish locales fall through to the default rule, like French
    // and English.
    if (language == "es" && Models::IsLatinAmericanSpanish(locale.Code())) {
        return ValidatePlurals_LatinAmericanSpanish(candidate, availableAnswers);
    }
    if (language == "it") return ValidatePlurals_Italian(candidate, availableAnswers);
    if (language == "tr") return ValidatePlurals_Turkish(candidate, availableAnswers);
    if (language == "ru") return ValidatePlurals_Russian(candidate, availableAnswers);
    if (language == "de") return ValidatePlurals_German(candidate, availableAnswers);
    if (language == "pt") return ValidatePlurals_Portuguese(candidate, availableAnswers);
    if (language == "nl") return ValidatePlurals_Dutch(candidate, availableAnswers);
    return ValidatePlurals_Default(candidate, availableAnswers);
}

// Runs after the plural rules in ValidateAnswer, so a guess ending in "s" has already been tried
// without it. Languages other than French and English get -1.
std::int32_t PluralValidator::ValidateSingulars(std::u16string_view candidate, Answers availableAnswers,
                                                const Models::Locale& locale) {
    if (TooShort(candidate, ANSWER_MINIMAL_LENGTH)) return -1;
    const std::string& language = locale.languageCode();
    if (language == "fr" || language == "en") return ValidateSingulars_Default(candidate, availableAnswers);
    return -1;
}

std::int32_t PluralValidator::ValidateCustomRules(std::u16string_view candidate, Answers availableAnswers,
                                                  const Models::Locale& locale) {
    const std::string& language = locale.languageCode();
    if (language == "tr") return ValidateCustomRules_Turkish(candidate, availableAnswers);
    if (language == "de") return ValidateCustomRules_German(candidate, availableAnswers);
    return -1;
}

// "maisons" finds "maison".
std::int32_t PluralValidator::ValidatePlurals_Default(std::u16string_view candidate, Answers availableAnswers) {
    if (candidate.ends_with(u"s")) return LookUpStripped(candidate, 1, availableAnswers);
    return -1;
}

std::int32_t PluralValidator::ValidatePlurals_LatinAmericanSpanish(std::u16string_view candidate,
                                                                   Answers availableAnswers) {
    if (TooShort(candidate, 3)) return -1;
    // The longest ending goes first, since a word in "ces" also ends in "es" and "s": "luces"
    // becomes "luz", where the next rule would give "luc". The first ending that matches decides
    // alone, so "flores" is looked up as "flor" and nothing else.
    if (candidate.ends_with(u"ces")) return LookUpRewritten(candidate, 3, u"z", availableAnswers);
    if (candidate.ends_with(u"es")) return LookUpStripped(candidate, 2, availableAnswers);
    if (candidate.ends_with(u"s")) return LookUpStripped(candidate, 1, availableAnswers);
    return -1;
}

std::int32_t PluralValidator::ValidatePlurals_Italian(std::u16string_view candidate, Answers availableAnswers) {
    // "case" finds "casa".
    if (candidate.ends_with(u"e")) return LookUpRewritten(candidate, 1, u"a", availableAnswers);
    if (candidate.ends_with(u"i")) {
        // An ending in "i" can come from two singulars, so both are tried, "o" first: "libri"
        // finds "libro" at once, while "fiori" fails as "fioro" and then finds "fiore".
        const std::int32_t masculine = LookUpRewritten(candidate, 1, u"o", availableAnswers);
        return masculine >= 0 ? masculine : LookUpRewritten(candidate, 1, u"e", availableAnswers);
    }
    return -1;
}

std::int32_t PluralValidator::ValidatePlurals_Turkish(std::u16string_view candidate, Answers availableAnswers) {
    if (TooShort(candidate, 3)) return -1;
    // Both forms of the suffix are three units long, so one cut serves them: "kitaplar" becomes
    // "kitap".
    if (EndsWithAny(candidate, {u"lar", u"ler"})) return LookUpStripped(candidate, 3, availableAnswers);
    return -1;
}

std::int32_t PluralValidator::ValidatePlurals_Russian(std::u16string_view candidate, Answers availableAnswers) {
    // back() on an empty text is undefined, and this method can be called directly, without the
    // length check of ValidatePlurals.
    if (candidate.empty()) return -1;
    const char16_t last = candidate.back();
    if (std::find(_russianPluralEndings.begin(), _russianPluralEndings.end(), last) == _russianPluralEndings.end()) {
        return -1;
    }
    // The bare stem comes first: "столы" finds "стол".
    const std::int32_t stripped = LookUpStripped(candidate, 1, availableAnswers);
    if (stripped >= 0) return stripped;
    // Otherwise the last letter is exchanged for each listed ending in turn: "книги" fails as
    // "книг" and then finds "книга", while "ночи" is found only at the last entry, as "ночь". The
    // array order matters only if the answers hold several such forms.
    for (char16_t ending : _russianVowelsAndSoftSign) {
        const std::int32_t index = LookUpRewritten(candidate, 1, std::u16string_view(&ending, 1), availableAnswers);
        if (index >= 0) return index;
    }
    return -1;
}

std::int32_t PluralValidator::ValidatePlurals_German(std::u16string_view candidate, Answers availableAnswers) {
    if (TooShort(candidate, 3)) return -1;
    // Longer endings must be tested first: "freundinnen" loses "nen" and becomes "freundin", where
    // the "en" rule would leave "freundinn". Likewise "frauen" loses "en" to give "frau" before
    // the single "n" is considered.
    if (EndsWithAny(candidate, {u"men", u"nen"})) return LookUpStripped(candidate, 3, availableAnswers);
    if (EndsWithAny(candidate, {u"en", u"er"})) return LookUpStripped(candidate, 2, availableAnswers);
    if (EndsWithAny(candidate, {u"e", u"n"})) return LookUpStripped(candidate, 1, availableAnswers);
    return -1;
}

std::int32_t PluralValidator::ValidatePlurals_Portuguese(std::u16string_view candidate, Answers availableAnswers) {
    if (TooShort(candidate, 3)) return -1;
    // Only the "es" is removed, since the consonant before it belongs to the singular: "flores"
    // becomes "flor".
    if (EndsWithAny(candidate, {u"res", u"zes", u"les", u"nes"})) return LookUpStripped(candidate, 2, availableAnswers);
    // "animais" loses "is" and gains "l", giving "animal".
    if (candidate.ends_with(u"is")) return LookUpRewritten(candidate, 2, u"l", availableAnswers);
    if (candidate.ends_with(u"ns")) {
        // "homens" finds "homem" here; a word whose singular ends in "n" needs the second try, as
        // "hifens" fails as "hifem" and then finds "hifen".
        const std::int32_t withM = LookUpRewritten(candidate, 2, u"m", availableAnswers);
        return withM >= 0 ? withM : LookUpStripped(candidate, 1, availableAnswers);
    }
    // Endings and replacement are written without accents because the texts are normalised:
    // "leoes" becomes "leao" and "maos" becomes "mao".
    if (EndsWithAny(candidate, {u"aos", u"oes", u"aes"})) return LookUpRewritten(candidate, 3, u"ao", availableAnswers);
    return -1;
}

std::int32_t PluralValidator::ValidatePlurals_Dutch(std::u16string_view candidate, Answers availableAnswers) {
    if (TooShort(candidate, 4)) return -1;
    // Must precede the "en" rule, which would turn "kinderen" into "kinder" instead of "kind".
    if (candidate.ends_with(u"eren")) return LookUpStripped(candidate, 4, availableAnswers);
    if (candidate.ends_with(u"eaus")) return LookUpStripped(candidate, 1, availableAnswers);
    // These endings lose just the "s", as in "tafels" to "tafel". A final "s" after other letters
    // is not treated as a plural unless the rules for "eaus" or "es" apply.
    if (EndsWithAny(candidate, {u"ers", u"els", u"ens", u"ems", u"ies", u"ays", u"eys", u"iys", u"oys", u"uys"})) {
        return LookUpStripped(candidate, 1, availableAnswers);
    }
    if (candidate.ends_with(u"en")) return LookUpStripped(candidate, 2, availableAnswers);
    if (candidate.ends_with(u"es")) return LookUpStripped(candidate, 1, availableAnswers);
    return -1;
}

std::int32_t PluralValidator::ValidateSingulars_Default(std::u16string_view candidate, Answers availableAnswers) {
    // Nothing is cut; the "s" is simply added, so "maison" finds "maisons".
    return LookUpRewritten(candidate, 0, u"s", availableAnswers);
}

std::int32_t PluralValidator::ValidateCustomRules_Turkish(std::u16string_view candidate, Answers availableAnswers) {
    // Without either letter the guess stays the same after folding and could only equal an
    // identical answer, so the search is skipped.
    if (candidate.find_first_of(u"\u0131i") == std::u16string_view::npos) return -1;
    // Dotless letters become dotted in the guess and the answers alike, so "kapi" finds "kapı" and
    // the reverse works too.
    return LookUpReplaced(candidate, availableAnswers, u'\u0131', u"i");
}

std::int32_t PluralValidator::ValidateCustomRules_German(std::u16string_view candidate, Answers availableAnswers) {
    const auto hasSharpS = [](std::u16string_view text) { return text.find(u'ß') != std::u16string_view::npos; };
    // The answers must be checked as well as the guess: "fuss" has no ß itself but has to find
    // "fuß". Only when ß occurs on neither side would the replacement change nothing, and the
    // search can be skipped.
    if (!hasSharpS(candidate) && std::none_of(availableAnswers.begin(), availableAnswers.end(),
                                              [&](const std::u16string& a) { return hasSharpS(a); })) {
        return -1;
    }
    return LookUpReplaced(candidate, availableAnswers, u'ß', u"ss");
}

}  // namespace Vantle::Controllers
