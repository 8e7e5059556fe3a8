// The letter rows of the game's keyboard for each language. They decide what a player can type, so
// the level packs are checked against them as well as the keyboard being built from them.
#pragma once

#include <array>
#include <string_view>

#include "rules/models/locale.h"

namespace Vantle::Models {

// Three rows, top to bottom; each character is one key, left to right, in upper case.
using KeyboardLayout = std::array<std::u16string_view, 3>;

inline constexpr KeyboardLayout AZERTYLayout{u"AZERTYUIOP", u"QSDFGHJKLM", u"WXCVBN"};
inline constexpr KeyboardLayout QWERTYLayout{u"QWERTYUIOP", u"ASDFGHJKL", u"ZXCVBNM"};
inline constexpr KeyboardLayout GERMAN_QWERTZLayout{u"QWERTZUIOPÜ", u"ASDFGHJKLÖÄ", u"YXCVBNMß"};
inline constexpr KeyboardLayout TURKISH_QLayout{u"QWERTYUIOPĞÜ", u"ASDFGHJKLŞİ", u"ZXCVBNMÖÇ"};
inline constexpr KeyboardLayout RUSSIAN_JCUKENLayout{u"ЙЦУКЕНГШЩЗХЪ", u"ФЫВАПРОЛДЖЭ", u"ЯЧСМИТЬБЮ"};
inline constexpr KeyboardLayout LATINAMERICA_SPANISH_QWERTYLayout{u"QWERTYUIOP", u"ASDFGHJKLÑ", u"ZXCVBNM"};

// The layout of the locale's language (QWERTY for any language without one of its own; Spanish
// has its Ñ only in Latin America).
const KeyboardLayout& LayoutForLocale(const Locale& locale);

}  // namespace Vantle::Models
